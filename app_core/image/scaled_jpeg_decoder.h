#pragma once

#include <QByteArray>
#include <QImage>

namespace pexiltrove::ScaledJpegDecoder {

// A JPEG's frame decoded at 1/`factor` of its size (1, 2, 4 or 8) by
// libjpeg's scaled inverse DCT, which reads every coefficient but transforms
// only the ones the smaller picture keeps: ceil(width / factor) by
// ceil(height / factor) pixels, as stored (no orientation applied), opaque
// premultiplied ARGB. Null when the file's colours are not ones it converts
// (CMYK): then the full decode is the way. ImageDecodeError when the data is
// damaged.
QImage decode(const QByteArray& bytes, int factor);

// A CMYK JPEG's ink values at 1/`factor`, as stored: the bytes C, M, Y, K of
// each 32-bit pixel (a container, not colours). `inverted` tells whether they
// are stored inverted, as Adobe's applications write them (their marker
// says so). Null for a JPEG of other colours.
QImage decodeCmyk(const QByteArray& bytes, int factor, bool& inverted);

}  // namespace pexiltrove::ScaledJpegDecoder
