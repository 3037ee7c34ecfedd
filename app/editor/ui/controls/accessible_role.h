#pragma once

#include <QAccessibleWidget>

namespace pexiltrove {

// Gives every widget of type T (a plain QWidget subclass, which Qt would call a
// "client" area) its own role in the accessibility tree. Call it in T's
// constructor before anything else: Qt keeps an object's interface once made.
template <typename T, QAccessible::Role R>
void useAccessibleRole()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* widget = dynamic_cast<T*>(object);
            return widget ? new QAccessibleWidget(widget, R) : nullptr;
        });
        return true;
    }();
    (void)installed;
}

}  // namespace pexiltrove
