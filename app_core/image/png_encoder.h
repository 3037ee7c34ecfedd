#pragma once

#include "app_core/image/huge_pages.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

namespace pexiltrove {

// PNG files of 8-bit straight RGBA, tagged sRGB (or with a profile given), compressed with libdeflate: several times
// faster than Qt's writer at about the same size. Rows can be added in bands
// as they are drawn; the compression itself runs in finish().
//
// libdeflate compresses the whole image at once, so it holds every filtered
// row (4 bytes a pixel). Beyond ordinary canvases (a 3x export is 151 MP)
// that is hundreds of megabytes: there, Streaming compresses each band with
// zlib as it arrives and keeps only the compressed file.
class PngEncoder {
public:
    // Measured fastest on exports, and smaller than level 1 (bench/README.md).
    static constexpr int kDefaultLevel = 4;
    // Where streaming starts paying for its slower compressor: above a 4096² canvas.
    static constexpr qint64 kStreamAbovePixels = 4096LL * 4096;
    enum class Mode { Whole, Streaming };

    // Streaming takes its rows through appendRows() only.
    PngEncoder(int width, int height, int level = kDefaultLevel, Mode mode = Mode::Whole);
    ~PngEncoder();

    // Rows [first, end) of `image`, premultiplied ARGB32 and `width` wide. The
    // row above `first` must already hold its final pixels. Disjoint bands may
    // be added from several threads at once.
    void addRows(const QImage& image, int first, int end);
    // The next rows, in order from the top, each band in an image of its own
    // (`width` wide, premultiplied ARGB32). Not to be mixed with addRows().
    void appendRows(const QImage& band);
    // The ICC profile the numbers are in; without one the file says sRGB.
    void setProfile(QByteArray icc);
    // Once every row is in: the file. Throws std::runtime_error on failure.
    QByteArray finish();

    // The whole image at once, its bands prepared in parallel.
    static QByteArray encode(const QImage& image, int level = kDefaultLevel);

private:
    void deflateRow(const std::uint8_t* filtered, std::size_t size, bool last);

    struct Stream;
    int width_;
    int height_;
    int level_;
    std::size_t filteredSize_;
    HugeBuffer filtered_;  // every row: a filter byte, then the filtered RGBA; written before it is read
    int appended_ = 0;
    std::vector<std::uint8_t> lastRow_;  // the straight RGBA of the row above the next band
    std::unique_ptr<Stream> stream_;     // Streaming: the zlib stream and what it has written
    QByteArray profile_;
};

}  // namespace pexiltrove
