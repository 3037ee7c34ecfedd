#pragma once

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>
#include <variant>

namespace pexiltrove {

// Named method channels between the application library and its host, in one
// process. A call is a method name and one value; a reply is exactly one of
// success (the value may be null), an error (code and message) or "not
// implemented". Byte arrays and strings cross as copies, so each side owns
// what it receives.

struct MethodCall {
    QString method;
    QVariant argument;
};

struct MethodSuccess {
    QVariant value;
};

struct MethodError {
    QString code;
    QString message;
};

struct MethodNotImplemented {};

using MethodReply = std::variant<MethodSuccess, MethodError, MethodNotImplemented>;
using MethodHandler = std::function<MethodReply(const MethodCall&)>;

// The library's view of an error reply.
class PlatformException : public std::runtime_error {
public:
    PlatformException(QString code, QString message)
        : std::runtime_error((code + QStringLiteral(": ") + message).toStdString()),
          code_(std::move(code)),
          message_(std::move(message))
    {
    }
    [[nodiscard]] const QString& code() const { return code_; }
    [[nodiscard]] const QString& message() const { return message_; }

private:
    QString code_;
    QString message_;
};

// No handler on the channel, or the handler does not know the method.
class MissingPluginException : public std::runtime_error {
public:
    explicit MissingPluginException(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// Routes calls to the handler installed under each channel name.
class Messenger {
public:
    // An empty handler removes the channel's handler.
    void setHandler(const QString& channel, MethodHandler handler);
    // Not implemented when the channel has no handler. Replies before it returns.
    [[nodiscard]] MethodReply send(const QString& channel, const MethodCall& call) const;

private:
    QHash<QString, MethodHandler> handlers_;
};

class MethodChannel {
public:
    MethodChannel(Messenger& messenger, QString name) : messenger_(&messenger), name_(std::move(name)) {}

    [[nodiscard]] const QString& name() const { return name_; }

    // Host side: answers the calls made on this channel.
    void setMethodCallHandler(MethodHandler handler);

    // Library side: the success value; PlatformException for an error reply,
    // MissingPluginException for "not implemented".
    QCoro::Task<QVariant> invokeMethod(QString method, QVariant argument = {}) const;

private:
    Messenger* messenger_;
    QString name_;
};

// A value as the channel's codec hands it over: byte arrays and strings copied.
QVariant copiedValue(const QVariant& value);

}  // namespace pexiltrove
