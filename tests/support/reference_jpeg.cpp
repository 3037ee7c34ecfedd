#include "support/reference_jpeg.h"

#include "app_core/image/jpeg_stream_encoder.h"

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
    const std::unique_ptr<unsigned char, BufferDeleter> owned(output);
    if (failed != 0) throw std::runtime_error(std::string("JPEG encoding failed: ") + tjGetErrorStr2(handle.get()));
    return QByteArray(reinterpret_cast<const char*>(output), qsizetype(size));
}

QByteArray streamJpeg(const QImage& input)
{
    const QImage image = premultiplied(input);
    JpegStreamEncoder encoder(image.width(), image.height(), kJpegQuality);
    encoder.writeRows(image, 0, image.height());
    return encoder.finish();
}

}  // namespace pexiltrove::testimages
