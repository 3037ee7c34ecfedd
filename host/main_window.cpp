/*
 * Sets up the one window and what the library needs from its host. The constructor first fits the
 * window to the screen, then fills plugins_ and puts the clipboard and window handlers on
 * messenger_. HostApp passes both members to the library after construction, so they have to be
 * complete by then.
 */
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

// Runs one registration and turns any exception into a warning. Each registration assigns its
// member of plugins_ last, so one that throws leaves that member as it was.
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

MainWindow::Placement MainWindow::placement(const QRect& available)
{
    // At least 1 by 1, so a screen smaller than the frame allowance still gives a valid size. The
    // minimum is cut to this room as well, otherwise it could force the window past the screen's
    // edge.
    const QSize room = (available.size() - kFrameAllowance).expandedTo(QSize(1, 1));
    const QSize minimum = kMinimumSize.boundedTo(room);
    const QSize size = kContentSize.boundedTo(room).expandedTo(minimum);
    // The window with its frame is centred; the frame's sides are half the
    // allowance's width each, its title bar the rest of its height.
    QRect frame(QPoint(), size + kFrameAllowance);
    frame.moveCenter(available.center());
    const int side = kFrameAllowance.width() / 2;
    // The geometry excludes the frame. Were the allowance 10 by 40, the side would be 5 and the
    // content would start 35 below the frame's top, leaving 5 under it.
    return {QRect(frame.topLeft() + QPoint(side, kFrameAllowance.height() - side), size), minimum};
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    resize(kContentSize);
    setMinimumSize(kMinimumSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const Placement place = placement(screen->availableGeometry());
        // Before setGeometry, which would otherwise enlarge the window to the old minimum on a
        // small screen.
        setMinimumSize(place.minimum);
        setGeometry(place.geometry);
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
