/*
 * Encodes one picture to JPEG along two independent routes whose bytes can then be compared. Both
 * first bring it to the same premultiplied 32-bit format and use the same quality constant. One
 * route hands the whole buffer to TurboJPEG and splices a colour profile into the result; the
 * other passes the rows to the stream encoder and returns what it finishes with.
 */
#include "support/reference_jpeg.h"

#include "app_core/image/colour_conversion.h"
#include "app_core/image/jpeg_stream_encoder.h"

#include <QtEndian>

#include <turbojpeg.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pexiltrove::testimages {
namespace {

struct HandleDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};

struct BufferDeleter {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

QImage premultiplied(const QImage& image)
{
    return image.format() == QImage::Format_ARGB32_Premultiplied ? image
                                                                  : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QByteArray turboJpeg(const QImage& input)
{
    const QImage image = premultiplied(input);
    const std::unique_ptr<void, HandleDeleter> handle(tjInitCompress());
    if (!handle) throw std::runtime_error("Unable to start the JPEG encoder.");
    unsigned char* output = nullptr;
    unsigned long size = 0;
    // ARGB32 is BGRA in memory on little-endian machines; on big-endian ARGB.
    const int pixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRA : TJPF_ARGB;
    const int failed = tjCompress2(handle.get(), image.constBits(), image.width(), int(image.bytesPerLine()),
                                   image.height(), pixelFormat, &output, &size, TJSAMP_444, kJpegQuality, TJFLAG_ACCURATEDCT);
    // Takes ownership before the check below, so the buffer is freed when that throws as well.
    const std::unique_ptr<unsigned char, BufferDeleter> owned(output);
    if (failed != 0) throw std::runtime_error(std::string("JPEG encoding failed: ") + tjGetErrorStr2(handle.get()));
    const QByteArray jpeg(reinterpret_cast<const char*>(output), qsizetype(size));
    // The sRGB profile in one APP2 segment right after JFIF's APP0, where libjpeg puts it.
    const QByteArray icc = ColourConversion::srgbProfile();
    // Marker, length, the 12-byte identifier with its null, then piece 1 of 1: 2 + 2 + 12 + 2 = 18
    // bytes. The length counts itself but not the marker, hence 16 plus the profile, which must
    // stay within 65519 bytes to fit.
    QByteArray app2("\xFF\xE2\0\0ICC_PROFILE\0\x01\x01", 18);
    qToBigEndian<quint16>(quint16(16 + icc.size()), app2.data() + 2);
    // The start-of-image and APP0 markers take 4 bytes, and the length at offset 4 counts itself:
    // a 16-byte APP0 gives 20.
    const qsizetype afterApp0 = 4 + ((quint8(jpeg[4]) << 8) | quint8(jpeg[5]));
    return jpeg.left(afterApp0) + app2 + icc + jpeg.mid(afterApp0);
}

QByteArray streamJpeg(const QImage& input)
{
    const QImage image = premultiplied(input);
    JpegStreamEncoder encoder(image.width(), image.height(), kJpegQuality);
    encoder.writeRows(image, 0, image.height());
    return encoder.finish();
}

}  // namespace pexiltrove::testimages
