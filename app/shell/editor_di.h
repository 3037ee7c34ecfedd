#pragma once

#include "app_core/channels/method_channel.h"
#include "app_media/file_dialogs.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <stdexcept>

namespace pexiltrove {

class EditorPageCubit;

// What the wiring takes from the host: its channels and two plug-ins, either
// of which may be missing when its registration failed.
struct EditorPlatform {
    Messenger* messenger = nullptr;
    std::shared_ptr<FileDialogs> fileDialogs;
    // The application's folder for support files; empty when there is none.
    std::function<QString()> applicationSupportFolder;
};

// No folder for the session: the wiring cannot build the editor.
class StorageUnavailable : public std::runtime_error {
public:
    StorageUnavailable() : std::runtime_error("no application-support folder") {}
};

namespace EditorDI {

// The editor's objects, built once and in order: storage on
// "<support folder>/studio" (not created here), the project composer over it,
// the media composer, and the state holder that owns them. Throws
// StorageUnavailable when the platform names no folder.
QCoro::Task<std::unique_ptr<EditorPageCubit>> provideEditor(EditorPlatform platform);

}  // namespace EditorDI

}  // namespace pexiltrove
