#pragma once

#include "app_media/file_dialogs.h"

#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace pexiltrove {

// What the host registers for the library besides the channels: the open and
// save panels and the file-drop facility.
struct PluginRegistry {
    std::shared_ptr<FileDialogs> fileDialogs;
    // Makes a widget accept files dropped from the desktop.
    std::function<void(QWidget* target, std::function<void(const QStringList& paths)> onDrop)> acceptFileDrops;
};

}  // namespace pexiltrove
