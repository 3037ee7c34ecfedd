#pragma once

#include <QByteArray>
#include <QPointF>

#include <array>
#include <optional>

namespace pexiltrove {

// What an image file says about the colours of its numbers, read from its
// headers without decoding a pixel.
struct EmbeddedColour {
    // An ICC profile as stored (PNG iCCP, JPEG APP2 over one or more
    // segments, WebP ICCP).
    QByteArray icc;
    // The file said it had one that cannot be put together (a JPEG's
    // segments missing or out of order, a PNG's that does not inflate).
    bool iccDamaged = false;
    // PNG's sRGB chunk.
    bool srgb = false;
    // PNG's gAMA: the file gamma (0.45455 for a 2.2 display gamma); 0 when absent.
    double gamma = 0;
    // PNG's cHRM: white point, red, green and blue, as CIE xy.
    std::optional<std::array<QPointF, 4>> chromaticities;

    [[nodiscard]] bool isTagged() const { return !icc.isEmpty() || iccDamaged || srgb || gamma > 0 || chromaticities; }
    friend bool operator==(const EmbeddedColour&, const EmbeddedColour&) = default;
};

// The colour information of a PNG, JPEG or WebP file; nothing for others.
EmbeddedColour embeddedColour(const QByteArray& bytes);

}  // namespace pexiltrove
