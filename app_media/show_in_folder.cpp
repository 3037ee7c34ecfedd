/*
 * Asks the desktop's file manager over D-Bus to show a file, and opens the containing folder
 * through QDesktopServices when the bus is not connected or the call fails. The reply is handled
 * in a callback, so the caller is not held up.
 */
#include "app_media/show_in_folder.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace pexiltrove {

namespace {

void openFolder(const QString& file)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}

}  // namespace

void showInFolder(const QString& file)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return openFolder(file);
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString()} << QString();
    // No file manager that answers on the bus: the folder opens the usual way.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5'000));
    // The lambda keeps its own copy of the path, since the caller's string may be gone when the
    // reply comes; a timeout after 5 seconds counts as an error too.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, file] {
        if (QDBusPendingReply<>(*watcher).isError()) openFolder(file);
        watcher->deleteLater();
    });
}

}  // namespace pexiltrove
