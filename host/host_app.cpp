/*
 * Joins the window, the library and the sources of files: the command line, later launches and the
 * platform's event all end in bootstrap_->openFiles. bootstrap_ is therefore set before the
 * callbacks that use it are installed.
 */
#include "host/host_app.h"

#include "host/file_open_filter.h"
#include "host/single_instance.h"
#include "host/termination_signals.h"
#include "shell/entry.h"
#include "shell/pexiltrove_bootstrap.h"

#include <QApplication>

namespace pexiltrove {

HostApp::HostApp(QApplication& application, SingleInstance& instance, const QStringList& files)
    : delegate_(application)
{
    // Help first: the library puts File and Edit ahead of it.
    delegate_.installMenu(window_);
    bootstrap_ = &runPexiltrove(window_, window_.messenger(), window_.plugins());
    instance.listen([this](const QStringList& handed) {
        window_.showNormal();
        window_.raise();
        window_.activateWindow();
        bootstrap_->openFiles(handed);
    });
    bootstrap_->openFiles(files);
    // File-open events go to the application object, so the filter sits there; the window owns it
    // and deletes it.
    application.installEventFilter(new FileOpenFilter([this](const QString& path) { bootstrap_->openFiles({path}); }, &window_));
    quitOnTerminationSignals(&window_);
}

}  // namespace pexiltrove
