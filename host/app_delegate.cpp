#include "host/app_delegate.h"

#include "theme/app_theme.h"
#include "theme/brand_mark.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>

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
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    QAction* about = help->addAction(QStringLiteral("About Pexiltrove"));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, [this, &window] { showAbout(&window); });
}

void AppDelegate::showAbout(QWidget* parent) const
{
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("About Pexiltrove"));
    box.setIconPixmap(BrandIcon::pixmap(96, box.devicePixelRatioF()));
    box.setText(QStringLiteral("<b>Pexiltrove — Image Studio</b>"));
    box.setInformativeText(QStringLiteral("Version %1<br>Images stay on this device.")
                               .arg(QApplication::applicationVersion()));
    box.exec();
}

QIcon AppDelegate::appIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64, 128, 256, 512}) icon.addPixmap(BrandIcon::pixmap(size));
    return icon;
}

}  // namespace pexiltrove
