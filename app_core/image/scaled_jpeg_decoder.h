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

}  // namespace pexiltrove::ScaledJpegDecoder
