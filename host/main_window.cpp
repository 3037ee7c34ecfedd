#include "host/main_window.h"

#include "app_core/channels/channel_names.h"
#include "app_media/qt_file_dialogs.h"
#include "app_media/qt_file_drop.h"
#include "host/clipboard_handler.h"
#include "host/window_handler.h"
#include "theme/app_theme.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

namespace pexiltrove {

void registerPlugin(const char* name, const std::function<void()>& registration)
{
    try {
        registration();
    } catch (const std::exception& error) {
        qWarning("Could not register the %s plug-in: %s", name, error.what());
    } catch (...) {
        qWarning("Could not register the %s plug-in.", name);
    }
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    resize(kContentSize);
    setMinimumSize(kMinimumSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), kContentSize);
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    // Plug-ins, each on its own: one that fails is logged and the others still register.
    registerPlugin("file drop", [this] { plugins_.acceptFileDrops = &QtFileDrop::attach; });
    registerPlugin("file dialogs", [this] { plugins_.fileDialogs = std::make_shared<QtFileDialogs>(this); });
    registerPlugin("application support folder", [this] {
        plugins_.applicationSupportFolder = [] {
            return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        };
    });

    clipboardChannel_.emplace(messenger_, Channels::clipboard());
    clipboardChannel_->setMethodCallHandler(&handleClipboardCall);
    windowChannel_.emplace(messenger_, Channels::window());
    windowChannel_->setMethodCallHandler(windowHandler(this));

    setWindowTitle(tr("Pexiltrove — Image Studio"));
    QPalette look = palette();
    look.setColor(QPalette::Window, AppTheme::color(AppTheme::Page));
    setPalette(look);
    setAutoFillBackground(true);
}

}  // namespace pexiltrove
