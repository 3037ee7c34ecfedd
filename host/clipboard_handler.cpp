#include "host/clipboard_handler.h"

#include "app_core/channels/channel_names.h"
#include "app_media/clipboard_image.h"
#include "platform/x11_selection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace pexiltrove {

namespace {

const QString kPng = QStringLiteral("image/png");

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
    return MethodSuccess{QVariant(x11SelectionOwned("CLIPBOARD_MANAGER").value_or(true))};
}

}  // namespace

MethodReply handleClipboardCall(const MethodCall& call)
{
    if (call.method == Channels::readImage()) return readImage();
    if (call.method == Channels::writeImage()) return writeImage(call.argument);
    return MethodNotImplemented{};
}

}  // namespace pexiltrove
