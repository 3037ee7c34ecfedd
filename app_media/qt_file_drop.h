#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QMimeData;
class QWidget;

namespace pexiltrove {

// Files dragged onto a widget from the desktop: local files only, delivered
// as paths in the order they were dropped.
class QtFileDrop final : public QObject {
public:
    using OnDrop = std::function<void(const QStringList& paths)>;

    // Makes `target` accept drops; the filter lives as long as the target.
    static void attach(QWidget* target, OnDrop onDrop);

    // The local file paths a drop carries, if any.
    static QStringList localPaths(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QtFileDrop(QObject* parent, OnDrop onDrop) : QObject(parent), onDrop_(std::move(onDrop)) {}
    OnDrop onDrop_;
};

}  // namespace pexiltrove
