#pragma once

#include "app_media/file_dialogs.h"

#include <QString>

namespace pexiltrove {

// The folder each kind of panel opens in: where the last one of its kind was
// used, kept across restarts in the app's settings; the user's Pictures
// folder (else home) the first time, or when the kept one is gone.
class DialogFolders final {
public:
    [[nodiscard]] static QString folder(DialogPlace place);
    // `chosen` is the file the user picked or saved; its folder is kept.
    static void remember(DialogPlace place, const QString& chosen);
};

}  // namespace pexiltrove
