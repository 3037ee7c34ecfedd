#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>

#include <array>
#include <vector>

namespace pexiltrove::testimages {

// Wide RGB spaces as matrix profiles, made the way their standards define them.
enum class WideSpace { DisplayP3, AdobeRgb };
QByteArray profileOf(WideSpace space);

// A printer-like CMYK profile (a table from inks to Lab) whose inks mix as
// cmykAsSrgb says: not the naive inversion a decoder without it would use.
QByteArray cmykProfile();
QColor cmykAsSrgb(double c, double m, double y, double k);

// Files whose numbers are `image`'s, tagged with `icc`.
QByteArray pngWithProfile(const QImage& image, const QByteArray& icc);
// The profile split over `segments` APP2 segments (more where it needs them), written in the order given
// by `order` (sequence numbers from 1) when it is not empty.
QByteArray jpegWithProfile(const QImage& image, const QByteArray& icc, int segments = 1, std::vector<int> order = {});
QByteArray webpWithProfile(const QImage& image, const QByteArray& icc);
// A 16-bit PNG of `image` (RGBA64) with gAMA (the file gamma) and cHRM
// (white, red, green, blue as xy), and no other colour chunk.
QByteArray png16WithGamma(const QImage& image, double fileGamma, const std::array<QPointF, 4>& chromaticities);
// A PNG of `image` with an sRGB chunk.
QByteArray pngTaggedSrgb(const QImage& image);
// A CMYK JPEG of one ink mix, stored inverted with Adobe's marker, as
// Adobe's applications write it, tagged with `icc`.
QByteArray cmykJpeg(QSize size, double c, double m, double y, double k, const QByteArray& icc);

}  // namespace pexiltrove::testimages
