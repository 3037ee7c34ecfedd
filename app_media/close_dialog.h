#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace pexiltrove {

// Deletes a dialog that has answered and, once it is gone, gives the keys back
// to the window it came from. Without a window manager (or with one that does
// not do it) nothing would be active after it, and the window's shortcuts
// would do nothing. Nothing is taken from another window the user went to.
inline void closeDialog(QWidget* dialog)
{
    const QPointer<QWidget> opener = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    QObject::connect(dialog, &QObject::destroyed, [opener] {
        if (opener && (!QApplication::activeWindow() || !QApplication::activeWindow()->isVisible())) opener->activateWindow();
    });
    dialog->deleteLater();
}

}  // namespace pexiltrove
