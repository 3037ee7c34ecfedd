/*
 * Turns a widget into a drop target through an event filter, so the widget's class needs no drag
 * code. Drag and drop events that carry local files are accepted and consumed, and a drop hands
 * the paths to the callback; without such files they go on to the widget.
 */
#include "app_media/qt_file_drop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace pexiltrove {

void QtFileDrop::attach(QWidget* target, OnDrop onDrop)
{
    target->setAcceptDrops(true);
    target->installEventFilter(new QtFileDrop(target, std::move(onDrop)));
}

QStringList QtFileDrop::localPaths(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls()) return paths;
    // Remote URLs are skipped: a drop of one file and one web link gives one path.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) paths.append(url.toLocalFile());
    }
    return paths;
}

bool QtFileDrop::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!localPaths(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
        return false;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = localPaths(drop->mimeData());
        if (paths.isEmpty()) return false;
        drop->acceptProposedAction();
        onDrop_(paths);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

}  // namespace pexiltrove
