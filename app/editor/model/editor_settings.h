#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace pexiltrove {

inline constexpr qsizetype kMaxFrameTitleUnits = 100;
inline constexpr qsizetype kMaxFrameUrlUnits = 200;
inline constexpr double kOpaqueBlack = 4278190080.0;  // 0xFF000000
inline constexpr double kOpaqueWhite = 4294967295.0;  // 0xFFFFFFFF

// The settings of one composition, in one list: each line is a setting's
// type, name (also its key in project files and on the command line),
// default, kind, inclusive range — for a text, the range of its length in
// UTF-16 units —, presence, part and undo name. The struct's members, its
// Patch, copyWith, the hash and the fields table (editor_settings_fields.h)
// are all made from this list, so a new setting is one row here (and a
// control in the inspector).
//
// Kinds: Integer, Colour (opaque ARGB), Number, Boolean, Text.
// Presence: Required in every project file (the first format's twenty), or
//   Optional: absent, the default — which must draw exactly the picture of a
//   file from before it. A new setting is always Optional.
// Part: Look (a style carries it), Placement (fit and alignment: the picture
//   on its canvas, kept for a new image, never in a style) or Framing (crop
//   and turns: one image's own, reset for a new image, never in a style).
// Undo name: what Undo and Redo call a change of it — the group of controls a
//   user knows it by, shared by the settings of that group.
#define PEXILTROVE_EDITOR_SETTINGS(X)                                                                      \
    X(std::int64_t, width, 1600, Integer, 256, 4096, Required, Look,       /* canvas pixels */             \
      QT_TRANSLATE_NOOP("ChangeName", "Canvas size"))                                                      \
    X(std::int64_t, height, 1200, Integer, 256, 4096, Required, Look,      /* canvas pixels */             \
      QT_TRANSLATE_NOOP("ChangeName", "Canvas size"))                                                      \
    X(std::int64_t, colorA, 0xFFDCE7FF, Colour, kOpaqueBlack, kOpaqueWhite, Required, Look,                \
      QT_TRANSLATE_NOOP("ChangeName", "Background"))                                                       \
    X(std::int64_t, colorB, 0xFF5D7DFF, Colour, kOpaqueBlack, kOpaqueWhite, Required, Look,                \
      QT_TRANSLATE_NOOP("ChangeName", "Background"))                                                       \
    X(bool, gradient, true, Boolean, 0, 1, Required, Look,                                                 \
      QT_TRANSLATE_NOOP("ChangeName", "Background"))                                                       \
    X(bool, transparent, false, Boolean, 0, 1, Required, Look,             /* wins over gradient */        \
      QT_TRANSLATE_NOOP("ChangeName", "Background"))                                                       \
    X(double, angle, 135.0, Number, 0, 360, Required, Look,                /* degrees, clockwise */        \
      QT_TRANSLATE_NOOP("ChangeName", "Background"))                                                       \
    X(double, padding, 0.12, Number, 0, 0.3, Required, Look,               /* of the shorter side */       \
      QT_TRANSLATE_NOOP("ChangeName", "Padding"))                                                          \
    X(double, radius, 0.025, Number, 0, 0.12, Required, Look,              /* of the shorter side */       \
      QT_TRANSLATE_NOOP("ChangeName", "Corner radius"))                                                    \
    X(double, shadow, 0.35, Number, 0, 1, Required, Look,                  /* strength */                  \
      QT_TRANSLATE_NOOP("ChangeName", "Shadow"))                                                           \
    X(bool, browserFrame, false, Boolean, 0, 1, Required, Look,                                            \
      QT_TRANSLATE_NOOP("ChangeName", "Frame"))                                                            \
    X(QString, frameTitle, QStringLiteral("Made with care"), Text, 0, kMaxFrameTitleUnits, Required, Look, \
      QT_TRANSLATE_NOOP("ChangeName", "Frame"))                                                            \
    X(double, cropLeft, 0.0, Number, 0, 0.45, Required, Framing,           /* of the source */             \
      QT_TRANSLATE_NOOP("ChangeName", "Crop"))                                                             \
    X(double, cropTop, 0.0, Number, 0, 0.45, Required, Framing,                                            \
      QT_TRANSLATE_NOOP("ChangeName", "Crop"))                                                             \
    X(double, cropRight, 0.0, Number, 0, 0.45, Required, Framing,                                          \
      QT_TRANSLATE_NOOP("ChangeName", "Crop"))                                                             \
    X(double, cropBottom, 0.0, Number, 0, 0.45, Required, Framing,                                         \
      QT_TRANSLATE_NOOP("ChangeName", "Crop"))                                                             \
    X(std::int64_t, rotation, 0, Integer, 0, 3, Required, Framing,         /* clockwise quarter turns */   \
      QT_TRANSLATE_NOOP("ChangeName", "Rotate"))                                                           \
    X(bool, fill, false, Boolean, 0, 1, Required, Placement,                                               \
      QT_TRANSLATE_NOOP("ChangeName", "Image layout"))                                                     \
    X(double, alignX, 0.0, Number, -1, 1, Required, Placement,             /* -1 left .. 1 right */        \
      QT_TRANSLATE_NOOP("ChangeName", "Image layout"))                                                     \
    X(double, alignY, 0.0, Number, -1, 1, Required, Placement,             /* -1 top .. 1 bottom */        \
      QT_TRANSLATE_NOOP("ChangeName", "Image layout"))                                                     \
    X(double, shadowSoftness, 1.0, Number, 0, 3, Optional, Look,           /* times the strength's blur */ \
      QT_TRANSLATE_NOOP("ChangeName", "Shadow"))                                                           \
    X(double, shadowDistance, 0.015, Number, 0, 0.1, Optional, Look,       /* of the shorter side */       \
      QT_TRANSLATE_NOOP("ChangeName", "Shadow"))                                                           \
    X(double, shadowAngle, 90.0, Number, 0, 360, Optional, Look,           /* clockwise; 90 = down */      \
      QT_TRANSLATE_NOOP("ChangeName", "Shadow"))                                                           \
    X(std::int64_t, shadowColor, 0xFF000000, Colour, kOpaqueBlack, kOpaqueWhite, Optional, Look,           \
      QT_TRANSLATE_NOOP("ChangeName", "Shadow"))                                                           \
    X(bool, shadowFollowsImage, false, Boolean, 0, 1, Optional, Look,      /* a cut-out's own outline */   \
      QT_TRANSLATE_NOOP("ChangeName", "Shadow"))                                                           \
    X(double, borderWidth, 0.0, Number, 0, 0.03, Optional, Look,           /* of the shorter side */       \
      QT_TRANSLATE_NOOP("ChangeName", "Border"))                                                           \
    X(std::int64_t, borderColor, 0xFFFFFFFF, Colour, kOpaqueBlack, kOpaqueWhite, Optional, Look,           \
      QT_TRANSLATE_NOOP("ChangeName", "Border"))                                                           \
    X(double, borderOpacity, 1.0, Number, 0, 1, Optional, Look,                                            \
      QT_TRANSLATE_NOOP("ChangeName", "Border"))                                                           \
    X(std::int64_t, backdrop, 0, Integer, 0, 2, Optional, Look,            /* BackdropKind */              \
      QT_TRANSLATE_NOOP("ChangeName", "Background"))                                                       \
    X(double, backdropBlur, 0.05, Number, 0.005, 0.15, Optional, Look,    /* blurred image's sigma */      \
      QT_TRANSLATE_NOOP("ChangeName", "Background"))                                                       \
    X(double, pictureBlur, 0.0, Number, 0, 0.1, Optional, Look,            /* the picture's sigma */       \
      QT_TRANSLATE_NOOP("ChangeName", "Background"))                                                       \
    X(double, backdropDim, 0.0, Number, 0, 0.8, Optional, Look,            /* black over picture or blur */ \
      QT_TRANSLATE_NOOP("ChangeName", "Background"))                                                       \
    X(bool, originalSize, false, Boolean, 0, 1, Optional, Look,            /* width and height follow the picture */ \
      QT_TRANSLATE_NOOP("ChangeName", "Canvas size"))                                                      \
    X(std::int64_t, arrangement, 0, Integer, 0, 2, Optional, Look,         /* Arrangement, of several images */ \
      QT_TRANSLATE_NOOP("ChangeName", "Images"))                                                           \
    X(double, gap, 0.04, Number, 0, 0.1, Optional, Look,                   /* between images; of the shorter side */ \
      QT_TRANSLATE_NOOP("ChangeName", "Images"))                                                           \
    X(double, cardAlign, 0.0, Number, -1, 1, Optional, Look,               /* images of different sizes: -1 top/left */ \
      QT_TRANSLATE_NOOP("ChangeName", "Images"))                                                           \
    X(std::int64_t, frameKind, 0, Integer, 0, 2, Optional, Look,           /* FrameKind, while browserFrame is on */ \
      QT_TRANSLATE_NOOP("ChangeName", "Frame"))                                                            \
    X(bool, frameDark, false, Boolean, 0, 1, Optional, Look,                                               \
      QT_TRANSLATE_NOOP("ChangeName", "Frame"))                                                            \
    X(QString, frameUrl, QStringLiteral("example.com"), Text, 0, kMaxFrameUrlUnits, Optional, Look, /* a browser's address */ \
      QT_TRANSLATE_NOOP("ChangeName", "Frame"))

// What lies behind the card. The colours follow `gradient` and
// `transparent`; the others win over them.
enum class BackdropKind : std::int64_t { Colours = 0, Picture = 1, BlurredImage = 2 };

// The frame round the picture while `browserFrame` is on: a window's title
// bar, a browser's bar with its address, or a phone's body.
enum class FrameKind : std::int64_t { Window = 0, Browser = 1, Phone = 2 };

// How the images of a composition of several stand: side by side, one above
// the other, or in rows of two (three from five images on).
enum class Arrangement : std::int64_t { Row = 0, Column = 1, Grid = 2 };

// A plain value: it neither clamps nor validates; whoever builds it from
// outside input keeps the ranges.
struct EditorSettings {
    static constexpr qsizetype kMaxFrameTitleUnits = pexiltrove::kMaxFrameTitleUnits;

#define PEXILTROVE_MEMBER(type, name, initial, ...) type name = initial;
    PEXILTROVE_EDITOR_SETTINGS(PEXILTROVE_MEMBER)
#undef PEXILTROVE_MEMBER

    // Replacements for copyWith; a field left empty keeps its current value.
    // (The {} initialisers keep g++ from warning about fields a designated
    // initialiser leaves out.)
    struct Patch {
#define PEXILTROVE_PATCH(type, name, ...) std::optional<type> name{};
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
