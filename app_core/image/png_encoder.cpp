/*
 * Builds a PNG file in memory from premultiplied ARGB32 rows, filtering each against the row above
 * and compressing them all as one zlib stream. In whole mode the filtered rows gather in one
 * buffer that finish() compresses with libdeflate; in streaming mode appendRows() feeds each row
 * to zlib at once, and finish() only wraps what came out. addRows() reads the row above from the
 * image itself, while appendRows() carries it from band to band in lastRow_. finish() comes after
 * the last row and writes header, colour information, data and end chunks in that order.
 */
#include "app_core/image/png_encoder.h"

#include "app_core/async/in_parallel.h"

#include <QtEndian>
#include <libdeflate.h>
#include <zlib.h>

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
    // The length counts the data alone, while the checksum also covers the four type bytes: IEND
    // has length 0 but a checksum over 4 bytes.
    appendBigEndian(out, quint32(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    if (size > 0) out.append(data, size);
    // Taken after the appends, since either of them may move the array's memory.
    const auto* body = reinterpret_cast<const std::uint8_t*>(out.constData() + start);
    appendBigEndian(out, libdeflate_crc32(0, body, std::size_t(size + 4)));
}

// One row as straight RGBA bytes.
void straightRgbaRow(const QImage& image, int y, std::uint8_t* out)
{
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int width = image.width();  // QImage::width() is not inlined
    for (int x = 0; x < width; ++x) {
        // PNG stores colour that is not multiplied by alpha. Writing byte by byte gives R, G, B, A
        // order on machines of either endianness.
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

struct PngEncoder::Stream {
    z_stream z{};
    QByteArray out;
    std::vector<std::uint8_t> row;  // one filtered row
};

// A filtered row is one filter byte plus four bytes a pixel, so 100 by 50 pixels take 401 * 50 =
// 20050 bytes. lastRow_ starts as zeros, which is what the Up filter assumes above the first row.
PngEncoder::PngEncoder(int width, int height, int level, Mode mode)
    : width_(width),
      height_(height),
      level_(level),
      filteredSize_((std::size_t(width) * 4 + 1) * std::size_t(height)),
      filtered_(mode == Mode::Whole ? allocateHuge(filteredSize_) : HugeBuffer{}),
      lastRow_(std::size_t(width) * 4, 0)
{
    if (mode == Mode::Streaming) {
        stream_ = std::make_unique<Stream>();
        // zlib's level 6: within a fifth of libdeflate's 4 in time here, and smaller (bench/README.md).
        if (deflateInit(&stream_->z, 6) != Z_OK) throw std::runtime_error("Unable to encode image.");
        stream_->row.resize(std::size_t(width) * 4 + 1);
        // Leaves before the check below, because filtered_ is empty in this mode.
        return;
    }
    if (!filtered_) throw std::runtime_error("Unable to encode image.");
}

PngEncoder::~PngEncoder()
{
    if (stream_) deflateEnd(&stream_->z);
}

// Feeds one filtered row to zlib. The loop repeats while input remains or the output space was
// filled, as zlib may then hold more; for the last row it runs until the stream's end is written.
void PngEncoder::deflateRow(const std::uint8_t* filtered, std::size_t size, bool last)
{
    z_stream& z = stream_->z;
    z.next_in = const_cast<Bytef*>(filtered);
    z.avail_in = uInt(size);
    const int flush = last ? Z_FINISH : Z_NO_FLUSH;
    do {
        // The output grows in steps; the part not written yet is cut off at the end.
        QByteArray& out = stream_->out;
        const qsizetype used = qsizetype(z.total_out);
        // The first row gets 1 MiB. Later, with less than 64 KiB free, the array grows by half or
        // to 1 MiB past the used part, whichever is larger. Growing may move it, so next_out is
        // set again on each turn.
        if (out.size() - used < (1 << 16)) out.resize(std::max<qsizetype>(out.size() * 3 / 2, used + (1 << 20)));
        z.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        z.avail_out = uInt(out.size() - used);
        const int result = deflate(&z, flush);
        // An extra turn with nothing left to do returns Z_BUF_ERROR, which is harmless and so is
        // not treated as a failure.
        if (result == Z_STREAM_ERROR) throw std::runtime_error("Unable to encode image.");
        if (last && result == Z_STREAM_END) break;
    } while (z.avail_in > 0 || z.avail_out == 0 || last);
}

// Every row is stored with the Up filter: cheap, and it removes most of what
// flat backgrounds and gradients repeat from row to row.
void PngEncoder::addRows(const QImage& image, int first, int end)
{
    const std::size_t rowBytes = std::size_t(width_) * 4;
    std::vector<std::uint8_t> previous(rowBytes, 0);
    std::vector<std::uint8_t> current(rowBytes);
    // Row 0 keeps the zeros. Both row buffers are local and each band writes its own range of
    // filtered_, which is what lets disjoint bands run in parallel.
    if (first > 0) straightRgbaRow(image, first - 1, previous.data());
    for (int y = first; y < end; ++y) {
        straightRgbaRow(image, y, current.data());
        std::uint8_t* out = &filtered_[(rowBytes + 1) * std::size_t(y)];
        out[0] = kFilterUp;
        // The difference wraps modulo 256: 10 below 250 is stored as 16, and a reader gets 250 +
        // 16 = 266, which wraps back to 10.
        for (std::size_t i = 0; i < rowBytes; ++i) out[1 + i] = std::uint8_t(current[i] - previous[i]);
        std::swap(previous, current);
    }
}

// Continues at row appended_, wherever the previous band stopped; rows beyond height_ are ignored.
void PngEncoder::appendRows(const QImage& band)
{
    const std::size_t rowBytes = std::size_t(width_) * 4;
    std::vector<std::uint8_t> current(rowBytes);
    for (int y = 0; y < band.height() && appended_ < height_; ++y, ++appended_) {
        straightRgbaRow(band, y, current.data());
        // Streaming reuses a single row buffer, as deflateRow() consumes all of it before
        // returning.
        std::uint8_t* out = stream_ ? stream_->row.data() : &filtered_[(rowBytes + 1) * std::size_t(appended_)];
        out[0] = kFilterUp;
        for (std::size_t i = 0; i < rowBytes; ++i) out[1 + i] = std::uint8_t(current[i] - lastRow_[i]);
        std::swap(lastRow_, current);
        // appended_ still excludes this row, hence the + 1: with a height of 10, the row at 9
        // closes the stream.
        if (stream_) deflateRow(out, rowBytes + 1, appended_ + 1 == height_);
    }
}

void PngEncoder::setProfile(QByteArray icc)
{
    profile_ = std::move(icc);
}

QByteArray PngEncoder::finish()
{
    // Declared outside the branch because data still points into it when IDAT is written.
    std::unique_ptr<std::uint8_t[]> compressed;
    std::size_t compressedSize = 0;
    const std::uint8_t* data = nullptr;
    if (stream_) {
        // Without the last row the stream was never closed. The second test refuses an image of no
        // rows, for which nothing was deflated.
        if (appended_ != height_ || stream_->z.total_out == 0) throw std::runtime_error("Unable to encode image.");
        compressedSize = std::size_t(stream_->z.total_out);
        data = reinterpret_cast<const std::uint8_t*>(stream_->out.constData());
    } else {
        const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(libdeflate_alloc_compressor(level_));
        if (!compressor) throw std::runtime_error("Unable to encode image.");
        // Left uninitialised: only the pages the compressor writes are ever touched.
        const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), filteredSize_);
        compressed.reset(new std::uint8_t[bound]);
        compressedSize = libdeflate_zlib_compress(compressor.get(), filtered_.get(), filteredSize_, compressed.get(), bound);
        if (compressedSize == 0) throw std::runtime_error("Unable to encode image.");
        data = compressed.get();
    }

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
    // What the numbers mean: sRGB, or the profile given.
    if (profile_.isEmpty()) {
        const char perceptual = 0;
        appendChunk(png, "sRGB", &perceptual, 1);
    } else {
        // compress2() takes the capacity in size and replaces it with the real length, so the
        // array is resized twice.
        uLongf size = compressBound(uLong(profile_.size()));
        // The explicit length keeps both zeros: 11 characters of name, its terminator, and the
        // method byte.
        QByteArray iccp("ICC profile\0\0", 13);  // its name, then the method: zlib
        const qsizetype start = iccp.size();
        iccp.resize(start + qsizetype(size));
        if (compress2(reinterpret_cast<Bytef*>(iccp.data() + start), &size, reinterpret_cast<const Bytef*>(profile_.constData()),
                      uLong(profile_.size()), Z_BEST_COMPRESSION) != Z_OK) {
            throw std::runtime_error("Unable to encode image.");
        }
        iccp.resize(start + qsizetype(size));
        appendChunk(png, "iCCP", iccp.constData(), iccp.size());
    }
    appendChunk(png, "IDAT", reinterpret_cast<const char*>(data), qsizetype(compressedSize));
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
    inParallel(kBands, [&](int band) {
        // Each band ends where the next begins, so no row is missed or done twice: 10 rows split
        // at 0, 1, 2, 3, 5, 6, 7, 8 and 10. With fewer than 8 rows some bands are empty.
        encoder.addRows(image, image.height() * band / kBands, image.height() * (band + 1) / kBands);
    });
    return encoder.finish();
}

}  // namespace pexiltrove
