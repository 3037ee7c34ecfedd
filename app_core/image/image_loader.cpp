#include "app_core/image/image_loader.h"

#include "app_core/async/on_worker.h"
#include "app_core/format_error.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// Qt refuses to decode more than 128 MB by default, less than a 40-megapixel
// image needs in ARGB. Our own header check is what enforces the real limit.
void raiseAllocationLimit()
{
    static const bool raised = [] {
        constexpr int kMegabytes = 256;
        if (QImageReader::allocationLimit() < kMegabytes) QImageReader::setAllocationLimit(kMegabytes);
        return true;
    }();
    (void)raised;
}

QString tooLargeMessage()
{
    return QStringLiteral("Choose an image up to 40 megapixels and 16,000 pixels per side.");
}

}  // namespace

void ImageLoader::checkByteLength(qint64 length)
{
    if (length <= 0 || length > kMaxBytes) {
        throw FormatError(QStringLiteral("Choose an image smaller than 32 MB."));
    }
}

void ImageLoader::checkPixelSize(QSize size)
{
    const qint64 pixels = qint64(size.width()) * qint64(size.height());
    if (pixels > kMaxPixels || size.width() > kMaxSide || size.height() > kMaxSide) {
        throw FormatError(tooLargeMessage());
    }
}

QSize ImageLoader::readSize(const QByteArray& bytes)
{
    QByteArray shared = bytes;  // QBuffer wants a mutable array; this copy is shallow
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        const QString reason = reader.errorString();
        throw ImageDecodeError("image header unreadable: " + reason.toStdString());
    }
    return size;
}

ImageHandle ImageLoader::decode(const QByteArray& bytes)
{
    raiseAllocationLimit();
    QByteArray shared = bytes;
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage frame = reader.read();  // the first frame of an animation
    if (frame.isNull()) {
        throw ImageDecodeError("image decoding failed: " + reader.errorString().toStdString());
    }
    return std::make_shared<const DecodedImage>(std::move(frame));
}

QCoro::Task<ImageHandle> ImageLoader::load(QByteArray bytes)
{
    checkByteLength(bytes.size());
    checkPixelSize(readSize(bytes));
    auto decoding = onWorker([bytes] { return decode(bytes); });
    ImageHandle image = co_await decoding;
    // A header that understated the frame still cannot slip past the limits.
    checkPixelSize(image->size());
    co_return image;
}
