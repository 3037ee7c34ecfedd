#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

namespace pexiltrove {

// The one failure that carries a message meant for the user. Every other
// failure is shown with the generic message.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const QString& message, QString detail = {})
        : std::runtime_error(message.toStdString()), message_(message), detail_(std::move(detail)) {}

    [[nodiscard]] const QString& message() const { return message_; }
    // What exactly is wrong, where the message is general ("This project is
    // damaged…": "Annotation 2: “to” is missing."); empty when it says all.
    [[nodiscard]] const QString& detail() const { return detail_; }

private:
    QString message_;
    QString detail_;
};

// What the user is told about a failure: a FormatError's own message, the
// generic one for anything else.
QString userMessage(const std::exception_ptr& failure);
// The same with a FormatError's detail after it, for a terminal.
QString detailedMessage(const std::exception_ptr& failure);

}  // namespace pexiltrove
