#pragma once

#include <QString>
#include <stdexcept>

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
