// A numbered step: a disc of its colour with its number, one more than the
// step before unless it says its own.
#include "editor/objects/kinds.h"
#include "editor/objects/object_geometry.h"
#include "editor/objects/object_io.h"
#include "editor/objects/steps.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pexiltrove {

// Carries a step between its stored form and an Annotation, then measures, hits and draws it
// through the kStep table at the end. The step's own number is optional and stays empty when the
// file gives none; paint and describe show the number handed to them, not the stored one.
// readStepNumber and stepRadius stand outside the unnamed namespace because steps.h offers them to
// callouts too.
std::optional<int> readStepNumber(ObjectReader& r)
{
    if (!r.has("number")) return std::nullopt;
    // A whole number, however it is written: 7, 7.0 or 7e0 (a project's reader hands them all on as 7.0).
    const double number = r.number("number", 0, stepNumberMessage());
    // The range is tested in negated form so that NaN, which fails every comparison, is refused
    // too. 2.5 is in range but differs from its floor, 2, and is refused as well.
    if (!(number >= 1 && number <= ObjectLimits::kStepNumber) || number != std::floor(number)) r.refuse(stepNumberMessage());
    return int(number);
}

double stepRadius(double size)
{
    return size * 0.75;
}

namespace {

void read(ObjectReader& r, Annotation& a)
{
    a.at = r.point("at");
    a.number = readStepNumber(r);
    a.size = r.number("size", Annotation::kDefaultTextSize, sizeMessage());
}

void write(ObjectWriter& w, const Annotation& a)
{
    w.point("at", a.at);
    // Left out when empty, so that a step numbered by its place is still so after a reload.
    if (a.number) w.integer("number", *a.number);
    if (a.size != Annotation::kDefaultTextSize) w.number("size", a.size);
}

void check(ObjectRules& rules, const Annotation& a)
{
    rules.point(a.at, "at");
    rules.stepNumber(a.number);
    rules.aboveZero(a.size, ObjectLimits::kTextSize, "size");
}

QRectF bounds(const Annotation& a)
{
    // The rim's width here must match the pen in paint, or the outline could fall outside the
    // bounds. At size 24 the disc's radius is 18 and the rim 2, giving a box 40 wide; below size
    // 12 the rim stays at 1.
    const double radius = stepRadius(a.size) + std::max(1.0, a.size / 12);
    return QRectF(a.at.x() - radius, a.at.y() - radius, 2 * radius, 2 * radius);
}

bool hits(const Annotation& a, QPointF at, double, double tolerance)
{
    // The box is tested, not the disc, so its corners count as hits.
    return bounds(a).adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(at);
}

void paint(const ObjectPaint& p, const Annotation& a)
{
    const double radius = stepRadius(a.size);
    const QColor fill = QColor::fromRgba(a.color);
    p.painter.setPen(QPen(Qt::white, std::max(1.0, a.size / 12)));
    p.painter.setBrush(fill);
    p.painter.drawEllipse(a.at, radius, radius);
    paintNumber(p.painter, a.at, radius, a.size, p.number.value_or(1), fill);
}

bool always(const Annotation&) { return true; }

QString describe(const Annotation&, std::optional<int> number)
{
    return number ? QCoreApplication::translate("ObjectKinds", "Step %1").arg(*number) : QCoreApplication::translate("ObjectKinds", "Step");
}

}  // namespace

const ObjectKind kinds::kStep{
    .kind = Annotation::Kind::Step, .key = "step", .name = QT_TRANSLATE_NOOP("ObjectKinds", "Step"),
    .toolName = QT_TRANSLATE_NOOP("ObjectKinds", "Numbered step"), .icon = "looks_one", .toolKey = Qt::Key_N,
    .fileColour = Annotation::kDefaultColor, .toolColour = Annotation::kDefaultColor, .controls = unsigned(StyleControl::Size),
    .placedByClick = true, .numbered = always,
    .read = read, .write = write, .check = check, .bounds = bounds, .hits = hits, .handles = noHandles,
    .withHandle = noHandle, .dragged = draggedWhole, .drawn = placedAt, .paint = paint, .describe = describe};

}  // namespace pexiltrove
