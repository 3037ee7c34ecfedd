#pragma once

#include "app_core/channels/method_channel.h"
#include "app_media/plugin_registry.h"

#include <chrono>
#include <functional>

class QMainWindow;

namespace pexiltrove {

class PexiltroveBootstrap;

// How long quitting waits for the final autosave before the process ends anyway.
inline constexpr std::chrono::milliseconds kFinalSaveLimit{10'000};

// The library's entry: builds the application inside the host's window. The
// library reaches the host only through `messenger`'s channels and `plugins`.
// The menu bar gets File and Edit; quitting waits (bounded) for the final save.
PexiltroveBootstrap& runPexiltrove(QMainWindow& window, Messenger& messenger, const PluginRegistry& plugins);

// Runs the event loop until `work` calls the function it is given, or until
// `limit` has passed; true when the work finished in time.
bool waitForCompletion(const std::function<void(std::function<void()> done)>& work, std::chrono::milliseconds limit);

}  // namespace pexiltrove
