#pragma once

#include "app_media/file_dialogs.h"

#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace pexiltrove {

// What the host registers for the library besides the channels: the open and
// save panels, the application-support folder lookup and the file-drop
// facility. A plug-in whose registration failed stays empty.
struct PluginRegistry {
    std::shared_ptr<FileDialogs> fileDialogs;
    // The application's own folder for support files; empty when the platform has none.
    std::function<QString()> applicationSupportFolder;
    // Makes a widget accept files dropped from the desktop.
    std::function<void(QWidget* target, std::function<void(const QStringList& paths)> onDrop)> acceptFileDrops;
};

}  // namespace pexiltrove
