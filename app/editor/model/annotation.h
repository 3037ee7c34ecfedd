#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QRgb>

#include <memory>
#include <optional>
#include <vector>

namespace pexiltrove {

// One object drawn over the picture, in the source image's pixels (x right,
// y down, before crop and turns), so that it stays on the content whatever
// the look does and turns and clips with the picture. It belongs to the
// image, not to the look: styles never carry it.
struct Annotation {
    // Each has its file in editor/objects/ and its row in the table of kinds.
    enum class Kind { Arrow, Line, Rect, Ellipse, Highlight, Text, Step, Pen, Redact, Spotlight, Loupe, Callout };
    static constexpr int kKindCount = int(Kind::Callout) + 1;
    // How a redaction covers what it hides: a flat colour, or a mosaic made
    // only of what lies around it.
    enum class Cover { Solid, Pixels };

    // A red that reads on white and on black screenshots alike.
    static constexpr QRgb kDefaultColor = 0xFFE5383B;
    static constexpr double kDefaultWidth = 4;
    static constexpr double kDefaultTextSize = 24;
    // A redaction's: dark, like a marker's bar over printed text.
    static constexpr QRgb kRedactColor = 0xFF172442;
    // A spotlight's shade over the rest, and a loupe's ring: white reads on
    // any picture with the ring's shadow under it.
    static constexpr QRgb kSpotlightColor = 0xFF000000;
    static constexpr QRgb kLoupeColor = 0xFFFFFFFF;
    static constexpr double kDefaultDim = 0.55;
    static constexpr double kMinZoom = 2;
    static constexpr double kMaxZoom = 4;
    Kind kind = Kind::Arrow;
    QPointF from{};                 // arrow, line
    QPointF to{};                   // arrow, line; a callout's tip
    QRectF rect{};                  // rect, ellipse, highlight, redact, spotlight; a loupe's spot
    QPointF at{};                   // text (top left), step (centre), the loupe's centre, a callout's body (centre)
    QString text{};                 // text; a callout's, when it shows one
    double size = kDefaultTextSize;  // text's height, a step's and a callout's (in pixels)
    std::optional<int> number{};    // step, a callout without text; none: the next after those before it
    std::vector<QPointF> points{};  // pen
    QRgb color = kDefaultColor;
    double width = kDefaultWidth;   // stroke, in pixels
    bool fill = false;              // rect, ellipse; text (on a pill)
    Cover cover = Cover::Solid;     // redact
    bool round = false;             // spotlight: an ellipse; loupe: a circle (else a rounded square)
    double dim = kDefaultDim;       // spotlight: how dark the rest turns, 0..1
    bool blur = false;              // spotlight: the rest blurred too
    double zoom = kMinZoom;         // loupe: its spot enlarged this many times
    bool line = false;              // loupe: a line to its spot, which is outlined

    friend bool operator==(const Annotation&, const Annotation&) = default;
};

using Annotations = std::vector<Annotation>;
// A picture holds at most this many: what a project file keeps.
inline constexpr std::size_t kMaxAnnotations = 1000;

// What an object may hold, as a file keeps it.
namespace ObjectLimits {
inline constexpr int kTextUnits = 500;
inline constexpr int kPenPoints = 10000;
inline constexpr double kTextSize = 1000;
inline constexpr double kWidth = 200;
inline constexpr int kStepNumber = 9999;
// No coordinate lies further out than this: far beyond any picture's pixels.
inline constexpr double kCoordinate = 1e6;
}  // namespace ObjectLimits
// Shared and never changed: each edit makes a new list, so a state or an undo
// step holds one by pointer and two are the same when the pointers are.
using AnnotationsHandle = std::shared_ptr<const Annotations>;


// The object with every coordinate on a hundredth of a pixel: what a hand
// draws needs no more, and the file keeps short numbers.
Annotation snapped(Annotation annotation);

// Whether any object is a redaction, and those that are, in order.
bool hasRedactions(const Annotations& annotations);
Annotations redactionsOf(const Annotations& annotations);

// Redactions joined until at most `room` are left (none when there is no
// room): neighbours on one line first, then neighbouring lines, in pairs, in
// reading order. Whatever each one covered stays covered; a joined box takes
// the first one's style.
Annotations joinedToFit(Annotations redactions, std::size_t room);

// Objects picked up together: their places in the list, ascending.
using Selection = std::vector<std::size_t>;

// The selected objects moved one place up the drawing order (`by` > 0: over
// the next one not selected) or down (`by` < 0); the others keep their order
// and the selection follows the objects. One already at the end stays.
struct Restacked {
    Annotations annotations;
    Selection selection;
};
Restacked restacked(const Annotations& annotations, const Selection& selection, int by);

}  // namespace pexiltrove
