#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

#include <initializer_list>
#include <utility>

namespace pexiltrove {

namespace testimages {

// A small image of one colour, encoded in `format` ("png", "jpg", "webp", ...).
QByteArray encoded(QSize size, QColor colour = QColor(40, 120, 220), const char* format = "png");

// `image` as a JPEG of `quality` (1 to 100).
QByteArray jpeg(const QImage& image, int quality);

// Vertical stripes, premultiplied ARGB: each band is (the fraction of the
// width where it ends, its colour).
QImage stripes(QSize size, std::initializer_list<std::pair<double, QRgb>> bands);

// Decodes encoded bytes with Qt's own reader: the numbers, whatever space they say they are in.
QImage decode(const QByteArray& bytes);

// A PNG whose header claims `size` but that carries no pixels: reading the size
// works, decoding fails. Lets a limit be tested without a huge fixture.
QByteArray pngHeaderOnly(QSize size);

// `jpeg` with an EXIF block that gives its orientation (1 to 8), as cameras write it.
QByteArray withExifOrientation(const QByteArray& jpeg, int orientation);

// An icon whose directory says 1 × 1 but whose one entry is a PNG of `inside`.
QByteArray iconUnderstating(QSize inside);

// The largest difference of any colour channel between two images of one
// size, pixel for pixel (alpha aside).
int worstDifference(const QImage& a, const QImage& b);

}  // namespace testimages

}  // namespace pexiltrove
