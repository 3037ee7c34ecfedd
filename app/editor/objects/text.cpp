// A text set on the picture, a line for each line break, optionally on a
// rounded pill of its colour (its ink then white or near-black).
#include "editor/objects/kinds.h"
#include "editor/objects/object_geometry.h"
#include "editor/objects/object_io.h"

#include <QCoreApplication>
#include <QPainter>

namespace pexiltrove {
namespace {

// Reads, writes, checks, measures and draws a text, with its place, words and size as the stored
// fields handled here. Both bounds and paint build a TextLayout from the annotation, so the box
// that is hit and the lines that are drawn come from the same measurements.
void read(ObjectReader& r, Annotation& a)
{
    a.at = r.point("at");
    a.text = r.text("text");
    a.size = r.number("size", Annotation::kDefaultTextSize, sizeMessage());
}

void write(ObjectWriter& w, const Annotation& a)
{
    w.point("at", a.at);
    w.text("text", a.text);
    // The default is left out, and read puts the same value back when the key is absent.
    if (a.size != Annotation::kDefaultTextSize) w.number("size", a.size);
}

void check(ObjectRules& rules, const Annotation& a)
{
    rules.point(a.at, "at");
    rules.textLength(a.text, "text");
    rules.aboveZero(a.size, ObjectLimits::kTextSize, "size");
}

QRectF bounds(const Annotation& a) { return TextLayout(a).box; }

bool hits(const Annotation& a, QPointF at, double, double tolerance)
{
    return bounds(a).adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(at);
}

void paint(const ObjectPaint& p, const Annotation& a)
{
    const TextLayout text(a);
    p.painter.setFont(text.font);
    QColor ink = QColor::fromRgba(a.color);
    if (a.fill) {
        // On a pill of its colour: legible on any picture.
        p.painter.setPen(Qt::NoPen);
        p.painter.setBrush(ink);
        // Half the height as the radius rounds the ends fully: a box 40 high gets corners of 20.
        p.painter.drawRoundedRect(text.box, text.box.height() / 2, text.box.height() / 2);
        // Changed only after the brush has taken the colour, since the pill needs the original and
        // the letters one that contrasts with it.
        ink = inkOn(ink);
    }
    p.painter.setPen(ink);
    for (int i = 0; i < text.lines.size(); ++i) {
        // drawText places the baseline, not the top, hence the ascent. With an ascent of 20 and a
        // spacing of 26, the third line's baseline lies 72 below the padded top.
        p.painter.drawText(a.at + text.pad + QPointF(0, text.ascent + text.lineSpacing * i), text.lines[i]);
    }
}

QString describe(const Annotation& a, std::optional<int>)
{
    // simplified turns line breaks and runs of spaces into single spaces, so a text of several
    // lines is described on one.
    return QCoreApplication::translate("ObjectKinds", "Text: %1").arg(a.text.simplified());
}

}  // namespace

// There are no handles because the box follows from the text and its size; a drag moves the whole.
const ObjectKind kinds::kText{
    .kind = Annotation::Kind::Text, .key = "text", .name = QT_TRANSLATE_NOOP("ObjectKinds", "Text"),
    .toolName = QT_TRANSLATE_NOOP("ObjectKinds", "Text"), .icon = "title", .toolKey = Qt::Key_T,
    .fileColour = Annotation::kDefaultColor, .toolColour = Annotation::kDefaultColor,
    .controls = StyleControl::Size | StyleControl::Fill, .fillName = QT_TRANSLATE_NOOP("ObjectKinds", "With a background"),
    .holdsText = true, .needsText = true, .placedByClick = true,
    .read = read, .write = write, .check = check, .bounds = bounds, .hits = hits, .handles = noHandles,
    .withHandle = noHandle, .dragged = draggedWhole, .drawn = placedAt, .paint = paint, .describe = describe};

}  // namespace pexiltrove
