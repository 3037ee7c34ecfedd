#include "host/clipboard_handler.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>

namespace pexiltrove {

namespace {

const QString kPng = QStringLiteral("image/png");

QByteArray toPng(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "png") ? png : QByteArray();
}

// Any other image the clipboard offers (TIFF, BMP, JPEG, Qt's own image),
// converted to PNG; empty when there is none or it does not decode.
QByteArray otherImageAsPng(const QMimeData& data)
{
    for (const QString& format : data.formats()) {
        if (!format.startsWith(QStringLiteral("image/")) || format == kPng) continue;
        QByteArray bytes = data.data(format);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const QImage image = QImageReader(&buffer).read();
        if (!image.isNull()) return toPng(image);
    }
    // Qt's in-process image, when that is all there is.
    if (data.hasImage()) {
        const QImage image = qvariant_cast<QImage>(data.imageData());
        if (!image.isNull()) return toPng(image);
    }
    return {};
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
    const QByteArray converted = otherImageAsPng(*data);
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
    return MethodSuccess{};
}

}  // namespace

MethodReply handleClipboardCall(const MethodCall& call)
{
    if (call.method == QStringLiteral("readImage")) return readImage();
    if (call.method == QStringLiteral("writeImage")) return writeImage(call.argument);
    return MethodNotImplemented{};
}

}  // namespace pexiltrove
