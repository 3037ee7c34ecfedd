/*
 * Turns the first non-PNG picture on the clipboard that decodes into PNG bytes. Each offered image
 * type is tried in turn, and the in-process image is used only when none of them decodes.
 */
#include "app_media/clipboard_image.h"

#include "app_core/image/image_loader.h"
#include "app_core/limits.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>

namespace pexiltrove {
namespace {

QByteArray toPng(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A failed save may leave part of a PNG in the buffer, so empty bytes are returned instead.
    return image.save(&buffer, "png") ? png : QByteArray();
}

}  // namespace

QByteArray clipboardImageAsPng(const QMimeData& data)
{
    for (const QString& format : data.formats()) {
        if (!format.startsWith(QStringLiteral("image/")) || format == QStringLiteral("image/png")) continue;
        const QByteArray bytes = data.data(format);
        // Size is checked before decoding: 33,554,432 bytes still pass, one more moves on to the
        // next type.
        if (bytes.isEmpty() || bytes.size() > limits::kMaxImageBytes) continue;
        try {
            return toPng(ImageLoader::decodeFrame(bytes, {"tiff"}));
        } catch (const std::exception&) {
            continue;  // the next type the clipboard offers may do
        }
    }
    // Qt's in-process image, when that is all there is.
    if (data.hasImage()) {
        const QImage image = qvariant_cast<QImage>(data.imageData());
        if (!image.isNull()) return toPng(image);
    }
    return {};
}

}  // namespace pexiltrove
