// A redaction: a box over what the picture must not show, burned into the
// picture before anything reads it (editor/render/redaction), a flat
// colour or a mosaic made only of what lies around it.
#include "editor/objects/kinds.h"
#include "editor/objects/object_geometry.h"
#include "editor/objects/object_io.h"

#include <QCoreApplication>

namespace pexiltrove {
namespace {

void read(ObjectReader& r, Annotation& a)
{
    a.rect = r.rect("rect");
    a.cover = r.choice("style", {"solid", "pixels"}, 0) == 1 ? Annotation::Cover::Pixels : Annotation::Cover::Solid;
}

void write(ObjectWriter& w, const Annotation& a)
{
    w.rect("rect", a.rect);
    if (a.cover == Annotation::Cover::Pixels) w.name("style", "pixels");
}

void check(ObjectRules& rules, const Annotation& a) { rules.rect(a.rect, "rect"); }

// Burned in, or covered by the painter over everything until it is.
void paint(const ObjectPaint&, const Annotation&) {}

QString describe(const Annotation&, std::optional<int>) { return QCoreApplication::translate("ObjectKinds", "Redaction"); }

}  // namespace

const ObjectKind kinds::kRedact{
    .kind = Annotation::Kind::Redact, .key = "redact", .name = QT_TRANSLATE_NOOP("ObjectKinds", "Redaction"),
    .toolName = QT_TRANSLATE_NOOP("ObjectKinds", "Redact"), .icon = "visibility_off", .toolKey = Qt::Key_X,
    .fileColour = Annotation::kRedactColor, .toolColour = Annotation::kRedactColor, .controls = unsigned(StyleControl::Cover),
    .read = read, .write = write, .check = check, .bounds = boxBounds, .hits = hitsBox, .handles = boxHandles,
    .withHandle = withBoxCorner, .dragged = draggedWhole, .drawn = drawnBox, .paint = paint, .describe = describe};

}  // namespace pexiltrove
