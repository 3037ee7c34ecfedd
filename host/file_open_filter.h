#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace pexiltrove {

// The platform's "open this file" event (macOS sends one for a file opened
// with the app from the Finder) taken the same way as a file argument.
class FileOpenFilter final : public QObject {
public:
    explicit FileOpenFilter(std::function<void(const QString& path)> open, QObject* parent = nullptr)
        : QObject(parent), open_(std::move(open))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> open_;
};

}  // namespace pexiltrove
