#pragma once

#include "app_core/image/decoded_image.h"
#include "editor/model/editor_settings.h"

#include <cstdint>

namespace pexiltrove {

// Background colours that suit a picture, the same every time for the same
// pixels.
//
// A picture with a flat margin (a window captured on a plain backdrop) gets
// that margin's colour as a solid background, so the padding continues it.
// Any other gets a gradient from a light tint to a mid tone of its dominant
// colour: the picture's pixels are grouped by k-means in OKLab, where
// distances follow what the eye sees, and the largest group with some colour
// in it wins (a grey picture gets a quiet grey-blue). The tones are set in
// OKLCh, lightness and chroma chosen and the hue kept, so the pair always
// reads as a gentle gradient, like the presets.
struct PickedColours {
    std::int64_t colorA = 0;
    std::int64_t colorB = 0;
    bool gradient = true;
    bool fromMargin = false;

    // The settings with these colours as the background.
    [[nodiscard]] EditorSettings appliedTo(const EditorSettings& settings) const
    {
        return settings.copyWith({.colorA = colorA, .colorB = colorB, .gradient = gradient, .transparent = false,
                                  .backdrop = std::int64_t(BackdropKind::Colours)});
    }
};

PickedColours pickColours(const DecodedImage& image);

// OKLCh of an opaque sRGB colour: lightness 0..1, chroma, hue in degrees 0..360.
struct Lch {
    double l = 0;
    double c = 0;
    double h = 0;
};
Lch toLch(QRgb colour);

}  // namespace pexiltrove
