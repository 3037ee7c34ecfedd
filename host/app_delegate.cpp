#include "host/app_delegate.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleFactory>

AppDelegate::AppDelegate(QApplication& application) : QObject(&application), application_(application)
{
    // Light on every system: Fusion with its own light palette ignores the
    // platform's dark mode.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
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
    box.setIconPixmap(appIcon().pixmap(96, 96));
    box.setText(QStringLiteral("<b>Pexiltrove — Image Studio</b>"));
    box.setInformativeText(QStringLiteral("Version %1<br>Images stay on this device.")
                               .arg(QApplication::applicationVersion()));
    box.exec();
}

QIcon AppDelegate::appIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF tile(size * 0.07, size * 0.07, size * 0.86, size * 0.86);
        QLinearGradient gradient(tile.topRight(), tile.bottomLeft());
        gradient.setColorAt(0, QColor(0xDC, 0xE7, 0xFF));
        gradient.setColorAt(1, QColor(0x5D, 0x7D, 0xFF));
        QPainterPath path;
        path.addRoundedRect(tile, size * 0.2, size * 0.2);
        painter.fillPath(path, gradient);
        painter.setPen(QPen(Qt::white, size * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRoundedRect(tile.adjusted(size * 0.2, size * 0.24, -size * 0.2, -size * 0.24), size * 0.05, size * 0.05);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
