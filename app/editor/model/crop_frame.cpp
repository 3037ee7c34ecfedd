#include "editor/model/crop_frame.h"

#include "editor/model/crop_sides.h"

#include <algorithm>
#include <cmath>

namespace pexiltrove::CropFrame {

namespace {

constexpr double kSlack = 1e-9;  // fractions that round a hair past a limit are on it

double cutAt(const EditorSettings& settings, ShownSide side)
{
    return settings.*cropShownAt(side, settings.rotation);
}

// The edges of `rect` moved a share `t` of the way to `to`.
QRectF between(const QRectF& from, const QRectF& to, double t)
{
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return QRectF(QPointF(mix(from.left(), to.left()), mix(from.top(), to.top())),
                  QPointF(mix(from.right(), to.right()), mix(from.bottom(), to.bottom())));
}

// As far from `start` towards `wanted` as the limits allow, moving every edge
// in step (so a shape is kept).
QRectF asFarAsAllowed(const QRectF& start, const QRectF& wanted)
{
    if (withinLimits(wanted)) return wanted;
    double low = 0;
    double high = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (withinLimits(between(start, wanted, mid)) ? low : high) = mid;
    }
    return between(start, wanted, low);
}

}  // namespace

bool withinLimits(const QRectF& rect)
{
    const auto within = [](double low, double high) {
        return low >= -kSlack && low <= kMaxCut + kSlack && high >= 1 - kMaxCut - kSlack && high <= 1 + kSlack;
    };
    return within(rect.left(), rect.right()) && within(rect.top(), rect.bottom());
}

QRectF kept(const EditorSettings& settings)
{
    return QRectF(QPointF(cutAt(settings, ShownSide::Left), cutAt(settings, ShownSide::Top)),
                  QPointF(1 - cutAt(settings, ShownSide::Right), 1 - cutAt(settings, ShownSide::Bottom)));
}

EditorSettings withKept(const EditorSettings& settings, const QRectF& rect)
{
    EditorSettings next = settings;
    // Rounded to a millionth: "1 − right" must give back the 0.05 it was, not a hair off.
    const auto set = [&](ShownSide side, double cut) {
        next.*cropShownAt(side, settings.rotation) = std::round(std::clamp(cut, 0.0, kMaxCut) * 1e6) / 1e6;
    };
    set(ShownSide::Left, rect.left());
    set(ShownSide::Top, rect.top());
    set(ShownSide::Right, 1 - rect.right());
    set(ShownSide::Bottom, 1 - rect.bottom());
    return next;
}

QRectF dragged(const QRectF& start, Handle handle, QPointF delta, QSizeF shown, std::optional<double> aspect)
{
    using H = Handle;
    if (handle == H::Move) {
        // Each axis on its own: against one limit the box still slides along it.
        const double dx = std::clamp(delta.x(), std::max(-start.left(), (1 - kMaxCut) - start.right()),
                                     std::min(1 - start.right(), kMaxCut - start.left()));
        const double dy = std::clamp(delta.y(), std::max(-start.top(), (1 - kMaxCut) - start.bottom()),
                                     std::min(1 - start.bottom(), kMaxCut - start.top()));
        return start.translated(dx, dy);
    }
    const bool left = handle == H::Left || handle == H::TopLeft || handle == H::BottomLeft;
    const bool right = handle == H::Right || handle == H::TopRight || handle == H::BottomRight;
    const bool top = handle == H::Top || handle == H::TopLeft || handle == H::TopRight;
    const bool bottom = handle == H::Bottom || handle == H::BottomLeft || handle == H::BottomRight;

    if (!aspect || shown.isEmpty() || *aspect <= 0) {
        // Free: each edge moved alone, stopped at its own limits.
        QRectF rect = start;
        if (left) rect.setLeft(std::clamp(start.left() + delta.x(), 0.0, kMaxCut));
        if (right) rect.setRight(std::clamp(start.right() + delta.x(), 1 - kMaxCut, 1.0));
        if (top) rect.setTop(std::clamp(start.top() + delta.y(), 0.0, kMaxCut));
        if (bottom) rect.setBottom(std::clamp(start.bottom() + delta.y(), 1 - kMaxCut, 1.0));
        return rect;
    }

    // Width over height in fractions of the shown picture.
    const double shape = *aspect * shown.height() / shown.width();
    const bool corner = (left || right) && (top || bottom);
    double width = start.width();
    double height = start.height();
    if (left || right) width = start.width() + (left ? -delta.x() : delta.x());
    else height = start.height() + (top ? -delta.y() : delta.y());
    if (corner) {
        // The larger pull wins, so the corner follows the pointer either way.
        const double byHeight = (start.height() + (top ? -delta.y() : delta.y())) * shape;
        width = std::abs(byHeight - start.width()) > std::abs(width - start.width()) ? byHeight : width;
    }
    if (left || right) height = width / shape;
    else width = height * shape;
    width = std::max(width, 1e-6);
    height = std::max(height, 1e-6);

    QRectF wanted;
    const QPointF middle = start.center();
    const double x = left ? start.right() - width : right ? start.left() : middle.x() - width / 2;
    const double y = top ? start.bottom() - height : bottom ? start.top() : middle.y() - height / 2;
    wanted = QRectF(x, y, width, height);
    return asFarAsAllowed(start, wanted);
}

QRectF withAspect(double aspect, QSizeF shown)
{
    if (shown.isEmpty() || aspect <= 0) return QRectF(0, 0, 1, 1);
    const double shape = aspect * shown.height() / shown.width();
    // The whole width or the whole height, never less than the limits keep.
    double width = shape >= 1 ? 1.0 : shape;
    double height = shape >= 1 ? 1.0 / shape : 1.0;
    width = std::max(width, 1 - 2 * kMaxCut);
    height = std::max(height, 1 - 2 * kMaxCut);
    return QRectF(0.5 - width / 2, 0.5 - height / 2, width, height);
}

}  // namespace pexiltrove::CropFrame
