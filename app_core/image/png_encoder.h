#pragma once

#include <QByteArray>
#include <QImage>

// PNG files of 8-bit straight RGBA, compressed with libdeflate: several times
// faster than Qt's writer at about the same size.
class PngEncoder {
public:
    // Measured fastest on exports, and smaller than level 1 (bench/README.md).
    static constexpr int kDefaultLevel = 4;

    // Any format; converted to straight RGBA row by row. Throws std::runtime_error on failure.
    static QByteArray encode(const QImage& image, int level = kDefaultLevel);
};
