#pragma once

#include "app_core/image/embedded_colour.h"
#include "app_core/image/image_colour.h"

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace pexiltrove::ColourConversion {

// The spaces our pictures are drawn and written in.
enum class Space { Srgb, DisplayP3 };

// Turns decoded pixels whose numbers mean what `colour` says into sRGB (or
// `to`), in place, once. Relative colorimetric with black point compensation, or
// perceptual where the profile carries perceptual tables of its own (a
// printer's CMYK, a photographer's LUT profile): that is the rendering its
// maker designed for leaving its space; a matrix profile (Display P3,
// Adobe RGB) has none, and the two intents are the same there.
// Blocking; splits large images over idle workers.
ImageColour toSrgb(QImage& pixels, const EmbeddedColour& colour);
ImageColour convert(QImage& pixels, const EmbeddedColour& colour, Space to);

// sRGB numbers (premultiplied ARGB32, opaque or not) as `to`'s, in place.
void fromSrgb(QImage& pixels, Space to);
// An sRGB colour as `to`'s numbers.
QColor fromSrgb(QColor colour, Space to);

// Whether a file that says `colour` holds colours sRGB cannot show: what an
// export may keep in Display P3. Reads the profile only.
bool isWide(const EmbeddedColour& colour);

// Whether `icc` is a profile of CMYK colours.
bool isCmykProfile(const QByteArray& icc);

// A CMYK JPEG's pixels (the bytes C, M, Y, K of each 32-bit pixel; inverted,
// as Adobe's applications write them, when `inverted`) through the CMYK
// profile `icc`, as opaque sRGB; null when the profile cannot be used.
QImage cmykToSrgb(const QImage& cmyk, bool inverted, const QByteArray& icc);

// A compact sRGB profile, for files that say what their numbers mean.
QByteArray srgbProfile();
// Display P3 (P3 primaries, D65, sRGB's curve), for files drawn in it.
QByteArray displayP3Profile();
QByteArray profileOf(Space space);

}  // namespace pexiltrove::ColourConversion
