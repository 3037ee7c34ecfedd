#pragma once

#include <QByteArray>
#include <QImage>

namespace pexiltrove::testimages {

// TurboJPEG's one-shot encoder with the editor's settings (quality 95, 4:4:4,
// accurate DCT), tagged with the sRGB profile: what the editor's own JPEGs
// must equal byte for byte.
// `image` must be opaque.
QByteArray turboJpeg(const QImage& image);

// The editor's stream encoder over the whole image at once.
QByteArray streamJpeg(const QImage& image);

}  // namespace pexiltrove::testimages
