#pragma once

#include "host/app_delegate.h"
#include "host/main_window.h"

#include <QStringList>

class QApplication;

namespace pexiltrove {

class PexiltroveBootstrap;
class SingleInstance;

// The app as the host program builds it: the application-wide pieces, the one
// window with the library inside, the files given at start, those handed over
// by later launches and by the platform's file-open event, and the orderly end
// on termination signals. The program and the journey tests build it alike.
class HostApp final {
public:
    // `instance` already failed to hand `files` over: this process is the first.
    HostApp(QApplication& application, SingleInstance& instance, const QStringList& files);
    HostApp(const HostApp&) = delete;
    HostApp& operator=(const HostApp&) = delete;

    void show() { window_.show(); }

    [[nodiscard]] MainWindow& window() { return window_; }
    [[nodiscard]] PexiltroveBootstrap& bootstrap() { return *bootstrap_; }

private:
    AppDelegate delegate_;
    MainWindow window_;
    PexiltroveBootstrap* bootstrap_ = nullptr;
};

}  // namespace pexiltrove
