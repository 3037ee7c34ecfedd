#include "editor/render/composition_layout.h"

#include <algorithm>
#include <cmath>

namespace pexiltrove {

namespace {

constexpr double kTitleBarHeight = 0.034;

}  // namespace

CompositionLayout CompositionLayout::compute(QSizeF target, QSizeF imageSize, const EditorSettings& s)
{
    CompositionLayout layout;
    const double width = target.width();
    const double height = target.height();
    const double u = std::min(width, height);
    layout.unit = u;

    const double iw = imageSize.width();
    const double ih = imageSize.height();
    layout.source = QRectF(QPointF(s.cropLeft * iw, s.cropTop * ih),
                           QPointF(iw * (1.0 - s.cropRight), ih * (1.0 - s.cropBottom)));
    const double cw = layout.source.width();
    const double ch = layout.source.height();
    const bool quarterTurned = (s.rotation & 1) != 0;
    const double l = quarterTurned ? ch : cw;
    const double m = quarterTurned ? cw : ch;
    layout.content = QSizeF(l, m);

    const double inset = s.padding * u;
    layout.padded = QRectF(QPointF(inset, inset), QPointF(width - inset, height - inset));
    const QRectF& p = layout.padded;
    const double r = s.browserFrame ? kTitleBarHeight * u : 0.0;
    layout.titleBar = r;
    const QSizeF a(p.width(), std::max(p.height() - r, 1.0));
    layout.available = a;

    QSizeF box;
    if (s.fill) {
        box = a;
    } else if (l <= 0 || m <= 0 || a.width() <= 0 || a.height() <= 0) {
        box = QSizeF(0, 0);
    } else if (a.width() / a.height() > l / m) {
        box = QSizeF(l * a.height() / m, a.height());
    } else {
        box = QSizeF(a.width(), m * a.width() / l);
    }
    layout.box = box;

    const QSizeF cardSize(box.width(), box.height() + r);
    const double left = p.left() + (p.width() - cardSize.width()) / 2.0 * (1.0 + s.alignX);
    const double top = p.top() + (p.height() - cardSize.height()) / 2.0 * (1.0 + s.alignY);
    layout.card = QRectF(QPointF(left, top), cardSize);
    layout.imageBox = QRectF(left, top + r, box.width(), box.height());
    // Radii that do not fit shrink by one factor, which for equal circular
    // corners means: at most half the shorter side.
    layout.cornerRadius = std::max(0.0, std::min({s.radius * u, cardSize.width() / 2.0, cardSize.height() / 2.0}));
    if (r > 0) layout.buttonShift = buttonShiftFor(r, layout.cornerRadius);

    if (l > 0 && m > 0) {
        const double sx = box.width() / l;
        const double sy = box.height() / m;
        layout.contentScale = s.fill ? std::max(sx, sy) : std::min(sx, sy);
        const double scale = layout.contentScale;
        layout.contentShift = QPointF((box.width() - l * scale) * s.alignX / 2.0,
                                      (box.height() - m * scale) * s.alignY / 2.0);
    }
    return layout;
}

double CompositionLayout::buttonShiftFor(double bar, double radius)
{
    // A disc of radius b lies inside the corner's arc when its centre is within
    // radius - b of the arc's centre, or out of the corner's square altogether.
    const double b = kButtonRadius * bar;
    const double belowArcCentre = radius - bar / 2.0;  // from the button row up to the arc's centre
    if (radius <= b || belowArcCentre <= 0) return 0;
    const double reach = (radius - b) * (radius - b) - belowArcCentre * belowArcCentre;
    const double leftmostCentre = radius - std::sqrt(std::max(0.0, reach));
    return std::max(0.0, leftmostCentre - kFirstButtonX * bar);
}

}  // namespace pexiltrove
