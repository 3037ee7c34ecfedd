#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

namespace pexiltrove {

// The one failure that carries a message meant for the user. Every other
// failure is shown with the generic message.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    [[nodiscard]] const QString& message() const { return message_; }

private:
    QString message_;
};

// What the user is told about a failure: a FormatError's own message, the
// generic one for anything else.
QString userMessage(const std::exception_ptr& failure);

}  // namespace pexiltrove
