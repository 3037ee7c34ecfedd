/*
 * Turns an image into JPEG bytes with a single TurboJPEG call. The input is brought to
 * premultiplied ARGB32, flattened onto white because JPEG has no alpha, compressed, and copied
 * into a QByteArray. Two deleters tie the compressor handle and the library's output buffer to
 * their scopes, so a throw releases them as well.
 */
#include "app_core/image/jpeg_encoder.h"

#include "app_core/image/decoded_image.h"

#include <turbojpeg.h>

#include <memory>
#include <stdexcept>

namespace {

struct HandleDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};

struct BufferDeleter {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

// Premultiplied pixels over white: each channel gains what alpha leaves uncovered.
QImage overWhite(QImage image)
{
    if (allPixelsOpaque(image)) return image;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        // scanLine() detaches shared pixel data, so the caller's image keeps its own pixels.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = row[x];
            // A premultiplied channel does not exceed alpha, so the sums stay within 255: pure red
            // at alpha 128 is (128, 0, 0), cover is 127, and the result is (255, 127, 127).
            const int cover = 255 - qAlpha(p);
            row[x] = qRgba(qRed(p) + cover, qGreen(p) + cover, qBlue(p) + cover, 255);
        }
    }
    return image;
}

}  // namespace

QByteArray JpegEncoder::encode(const QImage& input, int quality)
{
    if (input.isNull()) throw std::runtime_error("Unable to encode image.");
    QImage image = input.format() == QImage::Format_ARGB32_Premultiplied
                       ? input
                       : input.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image = overWhite(image);

    const std::unique_ptr<void, HandleDeleter> handle(tjInitCompress());
    if (!handle) throw std::runtime_error("Unable to start the JPEG encoder.");
    // A null pointer makes TurboJPEG allocate the buffer, hence tjFree.
    unsigned char* output = nullptr;
    unsigned long size = 0;
    // ARGB32 is BGRA in memory on little-endian machines; on big-endian ARGB.
    const int pixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRA : TJPF_ARGB;
    // The accurate DCT: the fast one loses detail at high quality settings.
    const int failed = tjCompress2(handle.get(), image.constBits(), image.width(), int(image.bytesPerLine()),
                                   image.height(), pixelFormat, &output, &size, TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
    // Taken over before the result is checked, so a buffer left by a failed call is freed too.
    const std::unique_ptr<unsigned char, BufferDeleter> owned(output);
    if (failed != 0) throw std::runtime_error(std::string("JPEG encoding failed: ") + tjGetErrorStr2(handle.get()));
    return QByteArray(reinterpret_cast<const char*>(output), qsizetype(size));
}
