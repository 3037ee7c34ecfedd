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

    // Where the first window goes on a screen whose free area is `available`
    // (in logical pixels): the designed size where it fits, else as much as
    // the screen leaves beside the window manager's frame, centred; the
    // minimum gives way to a screen smaller than it.
    struct Placement {
        QRect geometry;
        QSize minimum;
    };
    static Placement placement(const QRect& available);
    // Room kept for the frame the window manager draws round the window.
    static constexpr QSize kFrameAllowance{16, 48};

    [[nodiscard]] Messenger& messenger() { return messenger_; }
    [[nodiscard]] PluginRegistry& plugins() { return plugins_; }

private:
    Messenger messenger_;
    PluginRegistry plugins_;
    std::optional<MethodChannel> clipboardChannel_;
    std::optional<MethodChannel> windowChannel_;
};

}  // namespace pexiltrove
