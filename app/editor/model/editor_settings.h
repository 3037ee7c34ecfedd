#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace pexiltrove {

inline constexpr qsizetype kMaxFrameTitleUnits = 100;
inline constexpr double kOpaqueBlack = 4278190080.0;  // 0xFF000000
inline constexpr double kOpaqueWhite = 4294967295.0;  // 0xFFFFFFFF

// The settings of one composition, in one list: each line is a setting's
// type, name (also its key in project files and on the command line),
// default, kind and inclusive range — for a text, the range of its length in
// UTF-16 units. The struct's members, its Patch, copyWith, the hash and the
// fields table (editor_settings_fields.h) are all made from this list, so a
// new setting is one line here (and a control in the inspector).
//
// Kinds: Integer, Colour (opaque ARGB), Number, Boolean, Text.
#define PEXILTROVE_EDITOR_SETTINGS(X)                                                            \
    X(std::int64_t, width, 1600, Integer, 256, 4096)          /* canvas pixels */                \
    X(std::int64_t, height, 1200, Integer, 256, 4096)         /* canvas pixels */                \
    X(std::int64_t, colorA, 0xFFDCE7FF, Colour, kOpaqueBlack, kOpaqueWhite)                      \
    X(std::int64_t, colorB, 0xFF5D7DFF, Colour, kOpaqueBlack, kOpaqueWhite)                      \
    X(bool, gradient, true, Boolean, 0, 1)                                                       \
    X(bool, transparent, false, Boolean, 0, 1)                /* wins over gradient */           \
    X(double, angle, 135.0, Number, 0, 360)                   /* degrees, clockwise on screen */ \
    X(double, padding, 0.12, Number, 0, 0.3)                  /* of the shorter side */          \
    X(double, radius, 0.025, Number, 0, 0.12)                 /* of the shorter side */          \
    X(double, shadow, 0.35, Number, 0, 1)                     /* strength */                     \
    X(bool, browserFrame, false, Boolean, 0, 1)                                                  \
    X(QString, frameTitle, QStringLiteral("Made with care"), Text, 0, kMaxFrameTitleUnits)       \
    X(double, cropLeft, 0.0, Number, 0, 0.45)                 /* of the source */                \
    X(double, cropTop, 0.0, Number, 0, 0.45)                                                     \
    X(double, cropRight, 0.0, Number, 0, 0.45)                                                   \
    X(double, cropBottom, 0.0, Number, 0, 0.45)                                                  \
    X(std::int64_t, rotation, 0, Integer, 0, 3)               /* clockwise quarter turns */      \
    X(bool, fill, false, Boolean, 0, 1)                                                          \
    X(double, alignX, 0.0, Number, -1, 1)                     /* -1 left .. 1 right */           \
    X(double, alignY, 0.0, Number, -1, 1)                     /* -1 top .. 1 bottom */            \
    /* Added later: optional in project files (absent = the default, today's look). */           \
    X(double, shadowSoftness, 1.0, Number, 0, 3)              /* times the strength's own blur */ \
    X(double, shadowDistance, 0.015, Number, 0, 0.1)          /* of the shorter side */          \
    X(double, shadowAngle, 90.0, Number, 0, 360)              /* degrees, clockwise; 90 = down */ \
    X(std::int64_t, shadowColor, 0xFF000000, Colour, kOpaqueBlack, kOpaqueWhite)                 \
    X(bool, shadowFollowsImage, false, Boolean, 0, 1)         /* a cut-out's own outline */      \
    X(double, borderWidth, 0.0, Number, 0, 0.03)              /* of the shorter side */          \
    X(std::int64_t, borderColor, 0xFFFFFFFF, Colour, kOpaqueBlack, kOpaqueWhite)                 \
    X(double, borderOpacity, 1.0, Number, 0, 1)                                                  \
    X(std::int64_t, backdrop, 0, Integer, 0, 2)               /* BackdropKind */                 \
    X(double, backdropBlur, 0.05, Number, 0.005, 0.15)        /* the blurred image's, of the shorter side */ \
    X(double, pictureBlur, 0.0, Number, 0, 0.1)               /* the picture's, of the shorter side */ \
    X(double, backdropDim, 0.0, Number, 0, 0.8)               /* black over the picture or blur */

// What lies behind the card. The colours follow `gradient` and
// `transparent`; the others win over them.
enum class BackdropKind : std::int64_t { Colours = 0, Picture = 1, BlurredImage = 2 };

// A plain value: it neither clamps nor validates; whoever builds it from
// outside input keeps the ranges.
struct EditorSettings {
    static constexpr qsizetype kMaxFrameTitleUnits = pexiltrove::kMaxFrameTitleUnits;

#define PEXILTROVE_MEMBER(type, name, initial, kind, min, max) type name = initial;
    PEXILTROVE_EDITOR_SETTINGS(PEXILTROVE_MEMBER)
#undef PEXILTROVE_MEMBER

    // Replacements for copyWith; a field left empty keeps its current value.
    // (The {} initialisers keep g++ from warning about fields a designated
    // initialiser leaves out.)
    struct Patch {
#define PEXILTROVE_PATCH(type, name, initial, kind, min, max) std::optional<type> name{};
        PEXILTROVE_EDITOR_SETTINGS(PEXILTROVE_PATCH)
#undef PEXILTROVE_PATCH
    };

    [[nodiscard]] EditorSettings copyWith(const Patch& patch) const;

    friend bool operator==(const EditorSettings&, const EditorSettings&) = default;
};

}  // namespace pexiltrove

template <>
struct std::hash<pexiltrove::EditorSettings> {
    std::size_t operator()(const pexiltrove::EditorSettings& settings) const noexcept;
};
