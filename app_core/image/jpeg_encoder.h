#pragma once

#include <QByteArray>
#include <QImage>

// Baseline JPEG, JFIF 1.01, 4:4:4, standard Huffman tables, through TurboJPEG.
// Pixels that are not opaque are blended over white.
class JpegEncoder {
public:
    static constexpr int kQuality = 95;

    // Throws std::runtime_error on failure.
    static QByteArray encode(const QImage& image, int quality = kQuality);
};
