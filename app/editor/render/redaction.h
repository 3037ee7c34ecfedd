#pragma once

#include "app_core/image/decoded_image.h"
#include "editor/model/annotation.h"

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <functional>

namespace pexiltrove {

// Redactions are burned into the source before anything else reads it: the
// preview's levels, the blurred backdrop, colours from the image, the shadow
// that follows it, every export and the files that keep the project. What a
// box covers is never read, so whatever it was, the result is the same.
namespace Redaction {

// The whole pixels a redaction of `rect` (source pixels) covers on `pixels`,
// which show the source through `toPixels`: the box taken out to whole pixels
// and kept inside the image.
QRect coveredBox(const QRectF& rect, const std::function<QRectF(const QRectF&)>& toPixels, const QSize& pixels);

// `pixels` with the redactions among `annotations` burned in at `boxes` (one
// per redaction, in order): a flat colour, or a mosaic whose cells take their
// colours only from a band of kBand pixels around the box that no box covers,
// with noise seeded by the box. Nothing inside any box is read.
inline constexpr int kBand = 3;
QImage burned(QImage pixels, const Annotations& redactions, const std::vector<QRect>& boxes);

// The image with every redaction among `annotations` burned in, or none
// when there is no redaction. A reduced image is burned in its own pixels.
ImageHandle burnedCopy(const DecodedImage& image, const Annotations& annotations,
                       DecodedImage::MipLevels mipLevels = DecodedImage::MipLevels::Now);
// The same, or `image` itself when there is no redaction.
ImageHandle redacted(const ImageHandle& image, const Annotations& annotations,
                     DecodedImage::MipLevels mipLevels = DecodedImage::MipLevels::Now);

// A redaction's key: the same for the same box, cover and colour. A burned
// copy keeps the keys of what it burned (DecodedImage::burnedKeys).
std::uint64_t keyOf(const Annotation& redaction);
// The redactions among `annotations` that `image` does not have burned in
// (all of them without an image): while a burn is still being made, what
// draws the image covers these itself.
Annotations notBurnedInto(const Annotations& annotations, const DecodedImage* image);

// The bytes a saved project keeps for a source with redactions: the whole
// image decoded from `original`, burned, as a PNG. `original` itself when
// there is none. Throws what the decode says.
QByteArray redactedBytes(const QByteArray& original, const Annotations& annotations);

}  // namespace Redaction
}  // namespace pexiltrove
