/*
 * Builds the closure that reads or sets one window's title, matching the method name in turn and
 * answering any other name with MethodNotImplemented.
 */
#include "host/window_handler.h"

#include "app_core/channels/channel_names.h"

#include <QPointer>
#include <QWidget>

namespace pexiltrove {

MethodHandler windowHandler(QWidget* window)
{
    return [window = QPointer<QWidget>(window)](const MethodCall& call) -> MethodReply {
        if (call.method == Channels::setTitle()) {
            if (call.argument.typeId() != QMetaType::QString) {
                return MethodError{QStringLiteral("invalid-title"), QStringLiteral("Expected a title.")};
            }
            // With the window gone nothing is set, yet the call succeeds; getTitle then answers
            // without a title.
            if (window) window->setWindowTitle(call.argument.toString());
            return MethodSuccess{};
        }
        if (call.method == Channels::getTitle()) {
            return window ? MethodSuccess{window->windowTitle()} : MethodSuccess{};
        }
        return MethodNotImplemented{};
    };
}

}  // namespace pexiltrove
