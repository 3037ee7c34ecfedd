#include "host/app_delegate.h"

#include "host/about_dialog.h"

#include "theme/app_theme.h"
#include "theme/brand_mark.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>

namespace pexiltrove {

AppDelegate::AppDelegate(QApplication& application) : QObject(&application), application_(application)
{
    // Light on every system: the theme's own palette on Fusion ignores the
    // platform's dark mode.
    AppTheme::apply(application_);
    QApplication::setWindowIcon(appIcon());
    application_.setQuitOnLastWindowClosed(true);
}

void AppDelegate::installMenu(QMainWindow& window)
{
    QMenu* help = window.menuBar()->addMenu(QCoreApplication::translate("AppDelegate", "&Help"));
    QAction* about = help->addAction(QCoreApplication::translate("AppDelegate", "About Pexiltrove"));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, [this, &window] { showAbout(&window); });
}

void AppDelegate::showAbout(QWidget* parent) const
{
    // Window-modal and not run in a loop of its own: it closes itself.
    auto* dialog = new AboutDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

QIcon AppDelegate::appIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64, 128, 256, 512}) icon.addPixmap(BrandIcon::pixmap(size));
    return icon;
}

}  // namespace pexiltrove
