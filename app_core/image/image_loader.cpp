#include "app_core/image/image_loader.h"

#include "app_core/async/on_worker.h"
#include "app_core/format_error.h"
#include "app_core/image/huge_pages.h"
#include "app_core/limits.h"
#include "app_core/image/scaled_jpeg_decoder.h"
#include "app_core/image/colour_conversion.h"
#include "app_core/image/embedded_colour.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QTransform>

#include <algorithm>

namespace pexiltrove::ImageLoader {
namespace {

// Qt's allocation limit as a backstop at our pixel limit: a 40-megapixel
// frame at 8 bytes a pixel (16-bit PNG) and no more. The header check before
// decoding is what enforces the limit.
void setAllocationLimit()
{
    static const bool set = [] {
        constexpr qint64 kMiB = 1 << 20;
        QImageReader::setAllocationLimit(int((limits::kMaxImagePixels * 8 + kMiB - 1) / kMiB));
        return true;
    }();
    (void)set;
}

// The formats the app offers and those its peers decode; no other decoder
// ever sees the bytes (an icon or TIFF container can hold a frame larger
// than its header says).
bool isAccepted(const QByteArray& format, const QByteArrayList& extra)
{
    static const QByteArrayList accepted{"png", "jpeg", "jpg", "webp", "gif", "bmp"};
    return accepted.contains(format.toLower()) || extra.contains(format.toLower());
}

// A reader on `buffer` for an accepted format, chosen by the content alone.
void openReader(QImageReader& reader, QBuffer& buffer, const QByteArrayList& extra = {})
{
    const QByteArray format = QImageReader::imageFormat(&buffer);
    // An image of a kind the app does not open is told so; bytes that are no
    // image Qt knows are a damaged image, or no image at all.
    if (!format.isEmpty() && !isAccepted(format, extra)) throw FormatError(limits::unsupportedFormatMessage());
    // A project (ours are written compactly, the format first) is said to be one: "damaged" would send the user looking for a fault.
    if (format.isEmpty() && buffer.data().startsWith(R"({"format":"pexiltrove",)")) throw FormatError(limits::projectNotImageMessage());
    if (!isAccepted(format, extra)) throw ImageDecodeError("unsupported image format: " + format.toStdString());
    buffer.seek(0);
    reader.setDecideFormatFromContent(false);
    reader.setFormat(format);
    reader.setDevice(&buffer);
}

}  // namespace

void checkByteLength(qint64 length)
{
    if (length == 0) throw FormatError(limits::emptyFileMessage());
    if (length < 0 || length > limits::kMaxImageBytes) throw FormatError(limits::imageBytesMessage());
}

// Whether a JPEG runs to its end marker: one written in pieces, or cut short,
// decodes without a word from the decoders, its missing rows grey. The
// segments before the first scan are stepped over by their lengths (an EXIF
// thumbnail holds markers of its own); from there an end marker must follow
// (scan data never holds one: its 0xFF bytes are stuffed). Anything that is
// not laid out as a JPEG is left to the decoders to judge.
bool jpegEndsWhole(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 2 || p[0] != 0xFF || p[1] != 0xD8) return true;
    qsizetype at = 2;
    while (true) {
        if (at + 2 > size) return false;  // ended among the headers
        if (p[at] != 0xFF) return true;
        const unsigned char marker = p[at + 1];
        if (marker == 0xFF) {  // fill
            ++at;
            continue;
        }
        if (marker == 0xDA) break;  // the first scan
        if (marker == 0xD9) return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (at + 4 > size) return false;
        at += 2 + ((qsizetype(p[at + 2]) << 8) | p[at + 3]);
    }
    for (qsizetype i = size - 2; i > at; --i) {
        if (p[i] == 0xFF && p[i + 1] == 0xD9) return true;
    }
    return false;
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
    QImageReader reader;
    openReader(reader, buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        const QString reason = reader.errorString();
        throw ImageDecodeError("image header unreadable: " + reason.toStdString());
    }
    // A camera's quarter turn (EXIF orientations 5 to 8) swaps the upright sides.
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
}

namespace {

// The same turn as Qt's reader gives a frame (mirror and flip, then a
// clockwise quarter turn; 270 on its own), as a map of `size`'s pixels.
QTransform orientation(QImageIOHandler::Transformations turn, QSize size)
{
    const double w = size.width(), h = size.height();
    if (turn == QImageIOHandler::TransformationRotate270) return QTransform(0, -1, 1, 0, 0, w);
    QTransform map;
    if (turn.testFlag(QImageIOHandler::TransformationMirror)) map *= QTransform(-1, 0, 0, 1, w, 0);
    if (turn.testFlag(QImageIOHandler::TransformationFlip)) map *= QTransform(1, 0, 0, -1, 0, h);
    if (turn.testFlag(QImageIOHandler::TransformationRotate90)) map *= QTransform(0, 1, -1, 0, h, 0);
    return map;
}

// `pixels` turned as `orientation` maps them, a pixel at a time.
QImage oriented(QImage pixels, QImageIOHandler::Transformations turn)
{
    if (turn == QImageIOHandler::TransformationRotate270) return pixels.transformed(QTransform().rotate(270));
    pixels = std::move(pixels).mirrored(turn.testFlag(QImageIOHandler::TransformationMirror),
                                        turn.testFlag(QImageIOHandler::TransformationFlip));
    if (turn.testFlag(QImageIOHandler::TransformationRotate90)) pixels = pixels.transformed(QTransform().rotate(90));
    return pixels;
}

// A CMYK JPEG with a CMYK profile, through that profile, upright; null when
// it is no such JPEG or the profile cannot be used.
QImage decodeCmykThroughProfile(const QByteArray& bytes, QImageIOHandler::Transformations turn, int factor,
                                const EmbeddedColour& colour, ColourConversion::Space to)
{
    if (!ColourConversion::isCmykProfile(colour.icc)) return {};
    bool inverted = false;
    const QImage inks = ScaledJpegDecoder::decodeCmyk(bytes, factor, inverted);
    if (inks.isNull()) return {};
    QImage pixels = ColourConversion::cmykToSrgb(inks, inverted, colour.icc);
    if (!pixels.isNull()) ColourConversion::fromSrgb(pixels, to);
    if (pixels.isNull() || turn == QImageIOHandler::TransformationNone) return pixels;
    return oriented(std::move(pixels), turn);
}

}  // namespace

QImage decodeFrame(const QByteArray& bytes, const QByteArrayList& extraFormats, ImageColour* colour, ColourConversion::Space to)
{
    const bool inP3 = to == ColourConversion::Space::DisplayP3;
    setAllocationLimit();
    QByteArray shared = bytes;
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader;
    openReader(reader, buffer, extraFormats);
    // The frame about to be decoded is checked, not only the file's header.
    checkPixelSize(reader.size());
    const EmbeddedColour embedded = embeddedColour(bytes);
    if (reader.format() == "jpeg") {
        QImage converted = decodeCmykThroughProfile(bytes, reader.transformation(), 1, embedded, to);
        if (!converted.isNull()) {
            if (colour) *colour = ImageColour{ImageColour::Origin::Converted, false, inP3};
            return converted;
        }
    }
    // Upright, as every viewer shows it: the orientation a camera wrote is applied.
    reader.setAutoTransform(true);
    // The PNG and JPEG readers fill an image of the right size and format
    // that they are handed: one whose pages the kernel can back with huge
    // pages. A damaged header can make a reader report a format that is no
    // format at all, so the value is checked as a number first.
    QImage frame;
    if (reader.format() == "png" || reader.format() == "jpeg") {
        const int format = int(reader.imageFormat());
        if (format > int(QImage::Format_Invalid) && format < int(QImage::NImageFormats)) {
            frame = imageOnHugePages(reader.size().width(), reader.size().height(), QImage::Format(format));
        }
    }
    if (!reader.read(&frame)) frame = QImage();  // the first frame of an animation
    if (frame.isNull()) {
        throw ImageDecodeError("image decoding failed: " + reader.errorString().toStdString());
    }
    checkPixelSize(frame.size());
    // sRGB from here on: everything downstream draws and samples these numbers.
    ImageColour converted = ColourConversion::convert(frame, embedded, to);
    converted.displayP3 = inP3;
    if (colour) *colour = converted;
    frame.setColorSpace(QColorSpace());  // what Qt's reader said no longer holds: the numbers are sRGB's now
    return frame;
}

namespace {

// A JPEG at 1/`factor`, upright; null for other formats and colours the
// scaled decoder does not convert.
ImageHandle decodeReduced(const QByteArray& bytes, int factor, DecodedImage::MipLevels mipLevels, ColourConversion::Space to)
{
    QByteArray shared = bytes;
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader;
    openReader(reader, buffer);
    if (reader.format() != "jpeg") return nullptr;
    const QSize stored = reader.size();
    checkPixelSize(stored);
    const QImageIOHandler::Transformations turn = reader.transformation();
    QImage pixels = ScaledJpegDecoder::decode(bytes, factor);
    if (pixels.isNull()) return nullptr;
    ImageColour colour = ColourConversion::convert(pixels, embeddedColour(bytes), to);
    colour.displayP3 = to == ColourConversion::Space::DisplayP3;
    // The last block's pixels past the image's edge (right and bottom as
    // stored) may have turned to the start.
    const QTransform map = orientation(turn, pixels.size());
    const QRectF image = map.mapRect(QRectF(0, 0, double(stored.width()) / factor, double(stored.height()) / factor));
    if (turn != QImageIOHandler::TransformationNone) pixels = oriented(std::move(pixels), turn);
    const QSize upright = turn.testFlag(QImageIOHandler::TransformationRotate90) ? stored.transposed() : stored;
    return std::make_shared<const DecodedImage>(
        std::move(pixels), DecodedImage::Reduction{upright, factor, image.topLeft()}, mipLevels, colour);
}

}  // namespace

int reductionFor(double scale)
{
    int factor = 1;
    while (factor < 8 && scale * factor * 2 <= 0.5) factor *= 2;
    return factor;
}

int quickFrameReduction(const QByteArray& bytes)
{
    try {
        QByteArray shared = bytes;
        QBuffer buffer(&shared);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader;
        openReader(reader, buffer);
        const QSize size = reader.size();
        if (reader.format() != "jpeg" || qint64(size.width()) * size.height() < kQuickFramePixels) return 1;
        return std::max(size.width(), size.height()) / 8 >= 800 ? 8 : 4;
    } catch (...) {
        return 1;
    }
}

namespace {

ImageHandle decodeWhole(const QByteArray& bytes, DecodedImage::MipLevels mipLevels, ColourConversion::Space to)
{
    ImageColour colour;
    QImage frame = decodeFrame(bytes, {}, &colour, to);
    return std::make_shared<const DecodedImage>(std::move(frame), mipLevels, colour);
}

}  // namespace

ImageHandle decode(const QByteArray& bytes, DecodedImage::MipLevels mipLevels)
{
    return decodeWhole(bytes, mipLevels, ColourConversion::Space::Srgb);
}

ImageHandle loadNow(const QByteArray& bytes, DecodedImage::MipLevels mipLevels, int reduction, ColourConversion::Space to)
{
    checkByteLength(bytes.size());
    checkPixelSize(readSize(bytes));
    if (!jpegEndsWhole(bytes)) throw ImageDecodeError("the JPEG data ends before its end marker");
    ImageHandle image = reduction > 1 ? decodeReduced(bytes, reduction, mipLevels, to) : nullptr;
    if (!image) image = decodeWhole(bytes, mipLevels, to);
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
