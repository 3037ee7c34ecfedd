#pragma once

#include "app_core/channels/method_channel.h"

#include <QCoroTask>
#include <optional>

namespace pexiltrove {

// The window title names the image being edited.
class DesktopWindowController {
public:
    explicit DesktopWindowController(MethodChannel window) : window_(std::move(window)) {}

    // "name — Pexiltrove" without the name's last extension, or the app's
    // own title when there is no name left. A host without the window
    // channel is no failure; any other failure propagates.
    QCoro::Task<> setDocumentName(std::optional<QString> name) const;

    static QString titleFor(const std::optional<QString>& name);

private:
    MethodChannel window_;
};

}  // namespace pexiltrove
