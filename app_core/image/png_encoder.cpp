#include "app_core/image/png_encoder.h"

#include <QtConcurrent/QtConcurrentMap>
#include <QtEndian>
#include <libdeflate.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace pexiltrove {

namespace {

constexpr std::uint8_t kFilterUp = 2;

void appendBigEndian(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void appendChunk(QByteArray& out, const char* type, const char* data, qsizetype size)
{
    appendBigEndian(out, quint32(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    if (size > 0) out.append(data, size);
    const auto* body = reinterpret_cast<const std::uint8_t*>(out.constData() + start);
    appendBigEndian(out, libdeflate_crc32(0, body, std::size_t(size + 4)));
}

// One row as straight RGBA bytes.
void straightRgbaRow(const QImage& image, int y, std::uint8_t* out)
{
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int width = image.width();  // QImage::width() is not inlined
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = qUnpremultiply(row[x]);
        out[4 * x] = std::uint8_t(qRed(pixel));
        out[4 * x + 1] = std::uint8_t(qGreen(pixel));
        out[4 * x + 2] = std::uint8_t(qBlue(pixel));
        out[4 * x + 3] = std::uint8_t(qAlpha(pixel));
    }
}

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

}  // namespace

PngEncoder::PngEncoder(int width, int height, int level)
    : width_(width),
      height_(height),
      level_(level),
      filteredSize_((std::size_t(width) * 4 + 1) * std::size_t(height)),
      filtered_(allocateHuge(filteredSize_)),
      lastRow_(std::size_t(width) * 4, 0)
{
    if (!filtered_) throw std::runtime_error("Unable to encode image.");
}

// Every row is stored with the Up filter: cheap, and it removes most of what
// flat backgrounds and gradients repeat from row to row.
void PngEncoder::addRows(const QImage& image, int first, int end)
{
    const std::size_t rowBytes = std::size_t(width_) * 4;
    std::vector<std::uint8_t> previous(rowBytes, 0);
    std::vector<std::uint8_t> current(rowBytes);
    if (first > 0) straightRgbaRow(image, first - 1, previous.data());
    for (int y = first; y < end; ++y) {
        straightRgbaRow(image, y, current.data());
        std::uint8_t* out = &filtered_[(rowBytes + 1) * std::size_t(y)];
        out[0] = kFilterUp;
        for (std::size_t i = 0; i < rowBytes; ++i) out[1 + i] = std::uint8_t(current[i] - previous[i]);
        std::swap(previous, current);
    }
}

void PngEncoder::appendRows(const QImage& band)
{
    const std::size_t rowBytes = std::size_t(width_) * 4;
    std::vector<std::uint8_t> current(rowBytes);
    for (int y = 0; y < band.height() && appended_ < height_; ++y, ++appended_) {
        straightRgbaRow(band, y, current.data());
        std::uint8_t* out = &filtered_[(rowBytes + 1) * std::size_t(appended_)];
        out[0] = kFilterUp;
        for (std::size_t i = 0; i < rowBytes; ++i) out[1 + i] = std::uint8_t(current[i] - lastRow_[i]);
        std::swap(lastRow_, current);
    }
}

QByteArray PngEncoder::finish()
{
    const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(libdeflate_alloc_compressor(level_));
    if (!compressor) throw std::runtime_error("Unable to encode image.");
    // Left uninitialised: only the pages the compressor writes are ever touched.
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), filteredSize_);
    const std::unique_ptr<std::uint8_t[]> compressed(new std::uint8_t[bound]);
    const std::size_t compressedSize =
        libdeflate_zlib_compress(compressor.get(), filtered_.get(), filteredSize_, compressed.get(), bound);
    if (compressedSize == 0) throw std::runtime_error("Unable to encode image.");

    QByteArray png;
    png.reserve(qsizetype(compressedSize) + 64);
    png.append("\x89PNG\r\n\x1a\n", 8);
    char header[13];
    qToBigEndian(quint32(width_), header);
    qToBigEndian(quint32(height_), header + 4);
    header[8] = 8;   // bits per channel
    header[9] = 6;   // RGBA
    header[10] = 0;  // deflate
    header[11] = 0;  // adaptive filtering
    header[12] = 0;  // not interlaced
    appendChunk(png, "IHDR", header, 13);
    appendChunk(png, "IDAT", reinterpret_cast<const char*>(compressed.get()), qsizetype(compressedSize));
    appendChunk(png, "IEND", nullptr, 0);
    return png;
}

QByteArray PngEncoder::encode(const QImage& input, int level)
{
    if (input.isNull()) throw std::runtime_error("Unable to encode image.");
    const QImage image = input.format() == QImage::Format_ARGB32_Premultiplied
                             ? input
                             : input.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    PngEncoder encoder(image.width(), image.height(), level);
    constexpr int kBands = 8;
    std::vector<std::pair<int, int>> bands;
    for (int band = 0; band < kBands; ++band) {
        bands.emplace_back(image.height() * band / kBands, image.height() * (band + 1) / kBands);
    }
    QtConcurrent::blockingMap(bands, [&](const std::pair<int, int>& rows) { encoder.addRows(image, rows.first, rows.second); });
    return encoder.finish();
}

}  // namespace pexiltrove
