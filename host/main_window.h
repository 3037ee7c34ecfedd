#pragma once

#include "app_core/channels/method_channel.h"
#include "app_media/plugin_registry.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <functional>
#include <optional>

namespace pexiltrove {

// Runs one plug-in's registration; a failure is logged (naming the plug-in)
// and startup goes on.
void registerPlugin(const char* name, const std::function<void()>& registration);

// The application's one window: it registers the plug-ins, answers the
// clipboard and window channels and hosts the application library.
class MainWindow final : public QMainWindow {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    static constexpr QSize kContentSize{1320, 850};
    static constexpr QSize kMinimumSize{960, 700};

    explicit MainWindow(QWidget* parent = nullptr);

    [[nodiscard]] Messenger& messenger() { return messenger_; }
    [[nodiscard]] PluginRegistry& plugins() { return plugins_; }

private:
    Messenger messenger_;
    PluginRegistry plugins_;
    std::optional<MethodChannel> clipboardChannel_;
    std::optional<MethodChannel> windowChannel_;
};

}  // namespace pexiltrove
