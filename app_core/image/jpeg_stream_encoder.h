#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>

namespace pexiltrove {

// The quality of every JPEG the editor writes.
inline constexpr int kJpegQuality = 95;

// A JPEG written a band of rows at a time, so that an image can be encoded
// while the rows below are still being drawn. Writes the same file as
// TurboJPEG's one-shot encoder: baseline, JFIF 1.01 with 1:1 density and no units, 4:4:4, the
// standard Huffman tables; then the ICC profile the numbers are in (sRGB's
// unless another is given). The rows must be opaque premultiplied ARGB32.
class JpegStreamEncoder {
public:
    JpegStreamEncoder(int width, int height, int quality, const QByteArray& profile = {});
    ~JpegStreamEncoder();
    JpegStreamEncoder(const JpegStreamEncoder&) = delete;
    JpegStreamEncoder& operator=(const JpegStreamEncoder&) = delete;

    // Rows [first, end) of `image`, which is width pixels wide; rows go in order.
    void writeRows(const QImage& image, int first, int end);
    // After the last row: the file.
    QByteArray finish();

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace pexiltrove
