#include "host/main_window.h"

#include "app_media/qt_file_dialogs.h"
#include "app_media/qt_file_drop.h"
#include "host/clipboard_handler.h"
#include "host/window_handler.h"
#include "theme/app_theme.h"

#include <QGuiApplication>
#include <QScreen>

namespace pexiltrove {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    resize(kContentSize);
    setMinimumSize(kMinimumSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), kContentSize);
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    // Plug-ins: the file-drop facility, then the open and save panels.
    plugins_.acceptFileDrops = &QtFileDrop::attach;
    plugins_.fileDialogs = std::make_shared<QtFileDialogs>(this);

    clipboardChannel_.emplace(messenger_, QStringLiteral("app.pexiltrove/clipboard"));
    clipboardChannel_->setMethodCallHandler(&handleClipboardCall);
    windowChannel_.emplace(messenger_, QStringLiteral("app.pexiltrove/window"));
    windowChannel_->setMethodCallHandler(windowHandler(this));

    setWindowTitle(QStringLiteral("Pexiltrove — Image Studio"));
    QPalette look = palette();
    look.setColor(QPalette::Window, AppTheme::color(AppTheme::Page));
    setPalette(look);
    setAutoFillBackground(true);
}

}  // namespace pexiltrove
