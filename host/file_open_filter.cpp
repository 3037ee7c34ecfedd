/*
 * Takes file-open events, passes their paths to a callback and leaves other events to their
 * receiver.
 */
#include "host/file_open_filter.h"

#include <QFileOpenEvent>

namespace pexiltrove {

bool FileOpenFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FileOpen) return QObject::eventFilter(watched, event);
    const QString path = static_cast<QFileOpenEvent*>(event)->file();
    if (!path.isEmpty()) open_(path);
    // Handled even without a path, so the event goes no further.
    return true;
}

}  // namespace pexiltrove
