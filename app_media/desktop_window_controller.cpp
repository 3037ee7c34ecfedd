/*
 * Builds the window title from the document's name and sends it to the host over the window
 * channel.
 */
#include "app_media/desktop_window_controller.h"

#include "app_core/channels/channel_names.h"
#include "app_core/io/file_io.h"

#include <QCoreApplication>

namespace pexiltrove {

QString DesktopWindowController::titleFor(const std::optional<QString>& name)
{
    if (name) {
        // "shot.final.png" gives "shot.final", while ".png" is all extension and leaves nothing,
        // so it falls through to the app's own title.
        const QString stem = withoutLastExtension(*name);
        if (!stem.isEmpty())
            return QCoreApplication::translate("DesktopWindowController", "%1 — Pexiltrove", "window title: document — app").arg(stem);
    }
    return QCoreApplication::translate("DesktopWindowController", "Pexiltrove — Image Studio");
}

QCoro::Task<> DesktopWindowController::setDocumentName(std::optional<QString> name) const
{
    try {
        auto setting = window_.invokeMethod(Channels::setTitle(), titleFor(name));
        // Awaited inside the try, since a failure of the call can surface here.
        co_await setting;
    } catch (const MissingPluginException&) {
        // A host without the window channel keeps its own title.
    }
}

}  // namespace pexiltrove
