#include "app_core/image/image_loader.h"

#include "app_core/async/on_worker.h"
#include "app_core/format_error.h"
#include "app_core/limits.h"

#include <QBuffer>
#include <QImageReader>

namespace pexiltrove::ImageLoader {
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

}  // namespace

void checkByteLength(qint64 length)
{
    if (length <= 0 || length > limits::kMaxImageBytes) throw FormatError(limits::imageBytesMessage());
}

void checkPixelSize(QSize size)
{
    const qint64 pixels = qint64(size.width()) * qint64(size.height());
    if (pixels > limits::kMaxImagePixels || size.width() > limits::kMaxImageSide || size.height() > limits::kMaxImageSide) {
        throw FormatError(limits::imagePixelsMessage());
    }
}

QSize readSize(const QByteArray& bytes)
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
    // A camera's quarter turn (EXIF orientations 5 to 8) swaps the upright sides.
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
}

ImageHandle decode(const QByteArray& bytes)
{
    raiseAllocationLimit();
    QByteArray shared = bytes;
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Upright, as every viewer shows it: the orientation a camera wrote is applied.
    reader.setAutoTransform(true);
    QImage frame = reader.read();  // the first frame of an animation
    if (frame.isNull()) {
        throw ImageDecodeError("image decoding failed: " + reader.errorString().toStdString());
    }
    return std::make_shared<const DecodedImage>(std::move(frame));
}

ImageHandle loadNow(const QByteArray& bytes)
{
    checkByteLength(bytes.size());
    checkPixelSize(readSize(bytes));
    ImageHandle image = decode(bytes);
    // A header that understated the frame still cannot slip past the limits.
    checkPixelSize(image->size());
    return image;
}

QCoro::Task<ImageHandle> load(QByteArray bytes)
{
    auto loading = onWorker([bytes] { return loadNow(bytes); });
    co_return co_await loading;
}

}  // namespace pexiltrove::ImageLoader
