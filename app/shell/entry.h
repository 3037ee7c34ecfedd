#pragma once

#include "app_core/channels/method_channel.h"
#include "app_media/plugin_registry.h"

class QMainWindow;

namespace pexiltrove {

// The library's entry: builds the application inside the host's window. The
// library reaches the host only through `messenger`'s channels and `plugins`.
void runPexiltrove(QMainWindow& window, Messenger& messenger, const PluginRegistry& plugins);

}  // namespace pexiltrove
