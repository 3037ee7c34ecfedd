#include "host/clipboard_handler.h"

#include "app_core/channels/channel_names.h"
#include "app_media/clipboard_image.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <xcb/xcb.h>

#include <cstdlib>

namespace pexiltrove {

namespace {

const QString kPng = QStringLiteral("image/png");

// X11: a clipboard manager (freedesktop's protocol) owns the CLIPBOARD_MANAGER selection.
bool clipboardManagerRunning()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return true;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return true;
    const QByteArray name = "CLIPBOARD_MANAGER";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()), nullptr);
    if (!atom) return true;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    const bool running = owner && owner->owner != XCB_NONE;
    std::free(owner);
    std::free(atom);
    return running;
}

MethodReply readImage()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return MethodSuccess{};
    // Read the PNG bytes first: QClipboard::image() is null when only they were set.
    if (data->hasFormat(kPng)) {
        const QByteArray png = data->data(kPng);
        if (!png.isEmpty()) return MethodSuccess{png};
    }
    const QByteArray converted = clipboardImageAsPng(*data);
    if (converted.isEmpty()) return MethodSuccess{};
    return MethodSuccess{converted};
}

MethodReply writeImage(const QVariant& argument)
{
    if (argument.typeId() != QMetaType::QByteArray) {
        return MethodError{QStringLiteral("invalid-data"), QStringLiteral("Expected PNG bytes.")};
    }
    const QByteArray bytes = argument.toByteArray();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    auto* data = new QMimeData;
    data->setData(kPng, bytes);
    clipboard->setMimeData(data);
    const QMimeData* now = clipboard->mimeData();
    if (!now || !now->hasFormat(kPng)) {
        return MethodError{QStringLiteral("clipboard"), QStringLiteral("Could not copy image.")};
    }
    // Whether the copy outlives the app: on X11 a copy lasts as long as its
    // owner, unless a clipboard manager takes it over when the app quits
    // (Qt hands it over then). Elsewhere the platform keeps it.
    return MethodSuccess{QVariant(clipboardManagerRunning())};
}

}  // namespace

MethodReply handleClipboardCall(const MethodCall& call)
{
    if (call.method == Channels::readImage()) return readImage();
    if (call.method == Channels::writeImage()) return writeImage(call.argument);
    return MethodNotImplemented{};
}

}  // namespace pexiltrove
