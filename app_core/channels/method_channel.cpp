/*
 * Passes method calls by channel name to registered handlers, in the same process and on the
 * caller's thread. The messenger copies the argument on the way in and a successful value on the
 * way out, so neither end shares byte or text buffers with the other. The channel then turns the
 * reply into a value or an exception.
 */
#include "app_core/channels/method_channel.h"

#include <QVariantList>
#include <QVariantMap>

namespace pexiltrove {

QVariant copiedValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // Built from pointer and size to force a deep copy; copying the QByteArray itself would
        // only share its buffer.
        return QByteArray(bytes.constData(), bytes.size());
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        return QString(text.constData(), text.size());
    }
    case QMetaType::QVariantList: {
        QVariantList copy;
        // Recurses, so that bytes nested in lists and maps are copied too.
        for (const QVariant& item : value.toList()) copy.append(copiedValue(item));
        return copy;
    }
    case QMetaType::QVariantMap: {
        QVariantMap copy;
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) copy.insert(it.key(), copiedValue(it.value()));
        return copy;
    }
    // Other types, numbers for instance, go through as ordinary QVariant copies.
    default:
        return value;
    }
}

void Messenger::setHandler(const QString& channel, MethodHandler handler)
{
    if (handler) {
        handlers_.insert(channel, std::move(handler));
    } else {
        // An empty handler unregisters the channel, and later calls get MethodNotImplemented.
        handlers_.remove(channel);
    }
}

MethodReply Messenger::send(const QString& channel, const MethodCall& call) const
{
    const auto it = handlers_.constFind(channel);
    if (it == handlers_.constEnd()) return MethodNotImplemented{};
    MethodReply reply = (*it)(MethodCall{call.method, copiedValue(call.argument)});
    if (auto* success = std::get_if<MethodSuccess>(&reply)) success->value = copiedValue(success->value);
    return reply;
}

void MethodChannel::setMethodCallHandler(MethodHandler handler)
{
    messenger_->setHandler(name_, std::move(handler));
}

QCoro::Task<QVariant> MethodChannel::invokeMethod(QString method, QVariant argument) const
{
    // Nothing is awaited here: the handler has run to its end when send returns, and the
    // exceptions below reach whoever awaits the task.
    const MethodReply reply = messenger_->send(name_, MethodCall{method, std::move(argument)});
    if (const auto* error = std::get_if<MethodError>(&reply)) throw PlatformException(error->code, error->message);
    if (std::holds_alternative<MethodNotImplemented>(reply)) {
        throw MissingPluginException(QStringLiteral("No implementation for %1 on channel %2").arg(method, name_));
    }
    co_return std::get<MethodSuccess>(reply).value;
}

}  // namespace pexiltrove
