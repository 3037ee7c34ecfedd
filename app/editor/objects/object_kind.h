#pragma once

#include "editor/model/annotation.h"

#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <Qt>

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QPainter;

// A kind of object over the picture is one file in this folder: its key in
// files, its names, its tool, its defaults, the style controls it shows, how
// it is read, written and checked, where it lies, how it is hit, resized,
// dragged and drawn, and how a list names it. Everything else (the codec,
// the painter, the drawing layer, the tool strip, the style bar, the objects
// list) walks the table of kinds and asks the row.
namespace pexiltrove {

class DecodedImage;
class ObjectReader;
class ObjectWriter;
class ObjectRules;

// What a kind's painting is given. The painter maps source pixels to where
// they land; every length is in source pixels.
struct ObjectPaint {
    QPainter& painter;
    const DecodedImage* source;  // the (redacted) picture under the objects; null: none
    QRectF area;                 // what the painter can reach of the picture
    QRectF seen;                 // the same a little larger: cuts made there do not show
    const Annotations& all;      // every object, in drawing order
    std::size_t index;           // this one's place among them
    std::optional<int> number;   // the number it shows, for a kind in the run of steps
    const Annotations& covers;   // redactions not burned into `source` yet: covered wherever they show
};

// The controls of the style bar a kind shows (beside its colours, which every kind has).
enum class StyleControl : unsigned {
    Width = 1u << 0,  // stroke widths, and the slider sets the stroke
    Size = 1u << 1,   // text sizes, and the slider sets the size
    Fill = 1u << 2,   // filled (a text: on a pill)
    Cover = 1u << 3,  // solid or a mosaic, and what a redaction promises
    Round = 1u << 4,  // round or not
    Blur = 1u << 5,   // the rest blurred
    Line = 1u << 6,   // a line to its spot
    Shade = 1u << 7,  // the slider sets how dark the rest turns
    Zoom = 1u << 8,   // the slider sets the enlargement
};
constexpr unsigned operator|(StyleControl a, StyleControl b) { return unsigned(a) | unsigned(b); }
constexpr unsigned operator|(unsigned a, StyleControl b) { return a | unsigned(b); }
constexpr bool shows(unsigned controls, StyleControl control) { return (controls & unsigned(control)) != 0; }

struct ObjectKind {
    Annotation::Kind kind;
    const char* key;         // in files: "arrow"
    const char* name;        // for lists and screen readers (context "ObjectKinds")
    const char* toolName;    // the tool's (context "ObjectKinds")
    const char* icon;        // the tool strip's
    Qt::Key toolKey;         // the tool's single key
    QRgb fileColour;         // the colour a file means when it says none
    QRgb toolColour;         // the colour a new one is drawn in
    bool round = false;      // round unless told otherwise
    unsigned controls = 0;   // StyleControl flags
    const char* fillName = nullptr;   // the fill toggle's name where it is not "Filled" (context "ObjectKinds")
    const char* roundName = nullptr;  // the round toggle's (context "ObjectKinds")
    bool holdsText = false;  // its text is typed on the picture; a double-click edits it
    bool needsText = false;  // with no text it is no object
    bool placedByClick = false;  // a click places it; the others are drawn by a drag
    bool drawnAlong = false;     // a drag adds to it as it goes (a stroke)
    bool paintsBeyond = false;   // its painting reaches beyond its bounds (a shade over the rest)
    // Whether it shows a number in the run of steps; null: never.
    bool (*numbered)(const Annotation&) = nullptr;

    void (*read)(ObjectReader&, Annotation&);
    void (*write)(ObjectWriter&, const Annotation&);
    void (*check)(ObjectRules&, const Annotation&);
    // Where it lies, its stroke included.
    QRectF (*bounds)(const Annotation&);
    // Whether `at` is on it, `reach` away at most (a stroke's half width and
    // the tolerance), or `tolerance` away from what it covers.
    bool (*hits)(const Annotation&, QPointF at, double reach, double tolerance);
    // The points it is resized by, and it with handle `index` taken to `to`.
    std::vector<QPointF> (*handles)(const Annotation&);
    Annotation (*withHandle)(Annotation, std::size_t index, QPointF to);
    // It after a drag by `delta` that began at `pressedAt` on it; `alone`:
    // nothing else was picked up (a part of it may then move apart).
    Annotation (*dragged)(const Annotation& pressed, QPointF pressedAt, QPointF delta, bool alone);
    // A new one in the style of `style`, drawn from `start` to `end`;
    // `constrain` (Shift) keeps lines to 45° steps and boxes square;
    // `picture`: where it may put what it places beside (a lens).
    Annotation (*drawn)(Annotation style, QPointF start, QPointF end, bool constrain, const QRectF& picture);
    void (*paint)(const ObjectPaint&, const Annotation&);
    // Its name in the objects list: "Arrow", "Text: Click Save", "Step 2".
    QString (*describe)(const Annotation&, std::optional<int> number);
};

// Every kind, in the order of Annotation::Kind.
std::span<const ObjectKind* const> objectKinds();
const ObjectKind& objectKind(Annotation::Kind kind);
// The kind a file names, or none (one of a newer build).
const ObjectKind* objectKindKeyed(std::string_view key);
// A row's text for people, translated.
QString translatedKindText(const char* text);

// The number each object in the run of steps shows, in drawing order: its
// own, or one more than the one before it (the first: 1). Others get none.
std::vector<std::optional<int>> stepNumbers(const Annotations& annotations);

}  // namespace pexiltrove
