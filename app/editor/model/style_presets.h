#pragma once

#include "editor/model/editor_settings.h"

#include <QtGlobal>

#include <array>
#include <cstdint>

namespace pexiltrove {

// The fourteen colour presets of the style library, in their order. Names are
// translated where they are shown (context "StylePresets").
struct ColorPreset {
    const char* name;
    std::int64_t colorA;
    std::int64_t colorB;

    // The settings with this look: the two colours as a gradient at 135°
    // behind the card, everything else kept.
    [[nodiscard]] EditorSettings appliedTo(const EditorSettings& settings) const
    {
        return settings.copyWith({.colorA = colorA, .colorB = colorB, .gradient = true, .transparent = false,
                                  .angle = 135.0, .backdrop = std::int64_t(BackdropKind::Colours)});
    }
};

inline constexpr std::array<ColorPreset, 14> kColorPresets{{
    {QT_TRANSLATE_NOOP("StylePresets", "Cobalt"), 0xFFDCE7FF, 0xFF5D7DFF},
    //: A colour preset: a pale icy blue.
    {QT_TRANSLATE_NOOP("StylePresets", "Ice"), 0xFFF7FAFF, 0xFFCBDCFF},
    {QT_TRANSLATE_NOOP("StylePresets", "Terracotta"), 0xFFF5C9A9, 0xFFBD654E},
    {QT_TRANSLATE_NOOP("StylePresets", "Sand"), 0xFFF5E9C7, 0xFFDCAE70},
    //: A colour preset: the grey-green of the herb.
    {QT_TRANSLATE_NOOP("StylePresets", "Sage"), 0xFFD9E4CC, 0xFF7E9A86},
    {QT_TRANSLATE_NOOP("StylePresets", "Lavender"), 0xFFE4D9EF, 0xFFA591C2},
    {QT_TRANSLATE_NOOP("StylePresets", "Glacier"), 0xFFD2E7ED, 0xFF7CA4BC},
    {QT_TRANSLATE_NOOP("StylePresets", "Midnight"), 0xFF55556F, 0xFF252C38},
    //: A colour preset: a soft pink.
    {QT_TRANSLATE_NOOP("StylePresets", "Rose"), 0xFFF8D6D2, 0xFFD78B99},
    {QT_TRANSLATE_NOOP("StylePresets", "Linen"), 0xFFF5EFE6, 0xFFE1D6C6},
    {QT_TRANSLATE_NOOP("StylePresets", "Apricot"), 0xFFF4D6A7, 0xFFD78766},
    {QT_TRANSLATE_NOOP("StylePresets", "Olive"), 0xFFE3DFBB, 0xFF9D9F76},
    //: A colour preset: the muted violet of evening.
    {QT_TRANSLATE_NOOP("StylePresets", "Dusk"), 0xFFD2BDCB, 0xFF817386},
    {QT_TRANSLATE_NOOP("StylePresets", "Graphite"), 0xFF8A929A, 0xFF394047},
}};

// The six canvas sizes.
struct CanvasPreset {
    const char* ratio;
    const char* name;
    std::int64_t width;
    std::int64_t height;
};

inline constexpr std::array<CanvasPreset, 6> kCanvasPresets{{
    //: A canvas size, 4:3.
    {"4:3", QT_TRANSLATE_NOOP("StylePresets", "Classic"), 1600, 1200},
    //: A canvas size, 16:9.
    {"16:9", QT_TRANSLATE_NOOP("StylePresets", "Wide"), 1600, 900},
    //: A canvas size, 1:1.
    {"1:1", QT_TRANSLATE_NOOP("StylePresets", "Square"), 1200, 1200},
    //: A canvas size, 4:5 upright.
    {"4:5", QT_TRANSLATE_NOOP("StylePresets", "Portrait"), 1080, 1350},
    //: A canvas size, 9:16: the tall format of social media stories.
    {"9:16", QT_TRANSLATE_NOOP("StylePresets", "Story"), 1080, 1920},
    //: A canvas size, 4:3 at 2400 × 1800.
    {"4:3", QT_TRANSLATE_NOOP("StylePresets", "Large"), 2400, 1800},
}};

// Sizes named for where the picture goes. The command line names each by its
// name in lower case, spaces as hyphens ("social-card").
inline constexpr std::array<CanvasPreset, 6> kDestinationPresets{{
    //: A canvas size for where the picture goes: the card a link shows on social media, 1200 × 630.
    {"1.91:1", QT_TRANSLATE_NOOP("StylePresets", "Social card"), 1200, 630},
    //: A canvas size for where the picture goes: a square post, 1080 × 1080.
    {"1:1", QT_TRANSLATE_NOOP("StylePresets", "Square post"), 1080, 1080},
    //: A canvas size for where the picture goes: an upright post, 1080 × 1350.
    {"4:5", QT_TRANSLATE_NOOP("StylePresets", "Portrait post"), 1080, 1350},
    //: A canvas size for where the picture goes: a wide post, 1600 × 900.
    {"16:9", QT_TRANSLATE_NOOP("StylePresets", "Wide post"), 1600, 900},
    //: A canvas size for where the picture goes: a video's thumbnail, 1280 × 720.
    {"16:9", QT_TRANSLATE_NOOP("StylePresets", "Video thumbnail"), 1280, 720},
    //: A canvas size for where the picture goes: a presentation slide, 1920 × 1080.
    {"16:9", QT_TRANSLATE_NOOP("StylePresets", "Slide"), 1920, 1080},
}};

// The command line's name of a size: "Social card" is "social-card".
inline QString canvasKey(const CanvasPreset& preset)
{
    return QString::fromLatin1(preset.name).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

// The canvas that follows the picture, drawn one to one ("Original size").
//: A canvas size: the picture drawn at its own size, 100 %.
inline constexpr CanvasPreset kOriginalCanvas{"100%", QT_TRANSLATE_NOOP("StylePresets", "Original"), 0, 0};

}  // namespace pexiltrove
