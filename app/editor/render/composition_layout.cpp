#include "editor/render/composition_layout.h"

#include "editor/model/editor_settings_fields.h"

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
    // Every length is a fraction of the target's shorter side.
    const double unit = std::min(width, height);
    layout.unit = unit;

    const double imageWidth = imageSize.width();
    const double imageHeight = imageSize.height();
    layout.source = QRectF(QPointF(s.cropLeft * imageWidth, s.cropTop * imageHeight),
                           QPointF(imageWidth * (1.0 - s.cropRight), imageHeight * (1.0 - s.cropBottom)));
    const bool quarterTurned = (s.rotation & 1) != 0;
    // The cropped source as it stands once turned.
    const double contentWidth = quarterTurned ? layout.source.height() : layout.source.width();
    const double contentHeight = quarterTurned ? layout.source.width() : layout.source.height();
    layout.content = QSizeF(contentWidth, contentHeight);

    const double inset = s.padding * unit;
    layout.padded = QRectF(QPointF(inset, inset), QPointF(width - inset, height - inset));
    const QRectF& padded = layout.padded;
    // A border runs round the whole window, its bar too: the bar's buttons and
    // title sit inside it, so the bar grows by its width.
    const double ownBar = s.browserFrame ? kTitleBarHeight * unit : 0.0;
    const double barInset = ownBar > 0 && s.borderOpacity > 0 ? s.borderWidth * unit : 0.0;
    const double bar = ownBar + barInset;
    layout.titleBar = bar;
    layout.barInset = barInset;
    const QSizeF available(padded.width(), std::max(padded.height() - bar, 1.0));
    layout.available = available;

    QSizeF box;
    if (s.fill) {
        box = available;
    } else if (contentWidth <= 0 || contentHeight <= 0 || available.width() <= 0 || available.height() <= 0) {
        box = QSizeF(0, 0);
    } else if (available.width() / available.height() > contentWidth / contentHeight) {
        box = QSizeF(contentWidth * available.height() / contentHeight, available.height());
    } else {
        box = QSizeF(available.width(), contentHeight * available.width() / contentWidth);
    }
    const bool oneToOne = !s.fill && contentWidth > 0 && box.width() > 0 &&
                          std::abs(box.width() / contentWidth - 1.0) <= kOneToOneTolerance;
    if (oneToOne) box = QSizeF(contentWidth, contentHeight);
    layout.box = box;

    const QSizeF cardSize(box.width(), box.height() + bar);
    double left = padded.left() + (padded.width() - cardSize.width()) / 2.0 * (1.0 + s.alignX);
    double top = padded.top() + (padded.height() - cardSize.height()) / 2.0 * (1.0 + s.alignY);
    if (oneToOne) {
        // The picture's pixels on the target's: its box starts on a whole pixel.
        left = std::round(left);
        top = std::round(top + bar) - bar;
    }
    layout.card = QRectF(QPointF(left, top), cardSize);
    layout.imageBox = QRectF(left, top + bar, box.width(), box.height());
    // Radii that do not fit shrink by one factor, which for equal circular
    // corners means: at most half the shorter side.
    layout.cornerRadius = std::max(0.0, std::min({s.radius * unit, cardSize.width() / 2.0, cardSize.height() / 2.0}));
    if (bar > 0) layout.buttonShift = buttonShiftFor(ownBar, std::max(0.0, layout.cornerRadius - barInset));

    if (contentWidth > 0 && contentHeight > 0) {
        const double scaleX = box.width() / contentWidth;
        const double scaleY = box.height() / contentHeight;
        layout.contentScale = s.fill ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
        const double scale = layout.contentScale;
        layout.contentShift = QPointF((box.width() - contentWidth * scale) * s.alignX / 2.0,
                                      (box.height() - contentHeight * scale) * s.alignY / 2.0);
    }
    return layout;
}

QSize CompositionLayout::originalCanvas(const EditorSettings& s, QSizeF imageSize, double density)
{
    const bool quarterTurned = (s.rotation & 1) != 0;
    const double sourceWidth = imageSize.width() * (1.0 - s.cropLeft - s.cropRight) / density;
    const double sourceHeight = imageSize.height() * (1.0 - s.cropTop - s.cropBottom) / density;
    const double contentWidth = std::max(1.0, quarterTurned ? sourceHeight : sourceWidth);
    const double contentHeight = std::max(1.0, quarterTurned ? sourceWidth : sourceHeight);
    // The padding on each side and the bar are shares of the shorter side,
    // which is itself what is being found: one side or the other is it. The
    // picture is fitted into the room left, so sides round up, never down.
    const double p = s.padding;
    const double bar = s.browserFrame ? kTitleBarHeight + (s.borderOpacity > 0 ? s.borderWidth : 0.0) : 0.0;
    const auto up = [](double length) { return std::ceil(length - 1e-9); };
    double width = up(contentWidth / (1.0 - 2.0 * p));
    double height = up(contentHeight + (2.0 * p + bar) * width);
    if (width > height) {
        height = up(contentHeight / (1.0 - 2.0 * p - bar));
        width = up(contentWidth + 2.0 * p * height);
    }
    // The canvas's range is the settings' own.
    const EditorSettingsField& range = fieldOf(&EditorSettings::width);
    const double least = range.min;
    const double most = range.max;
    const double largest = std::max(width, height);
    const double shrink = largest > most ? most / largest : 1.0;
    const auto side = [&](double length) {
        return int(std::clamp(std::round(length * shrink), least, most));
    };
    return {side(width), side(height)};
}

EditorSettings CompositionLayout::followingPicture(const EditorSettings& settings, QSizeF imageSize, double density)
{
    if (!settings.originalSize || imageSize.isEmpty()) return settings;
    const QSize canvas = originalCanvas(settings, imageSize, density);
    return settings.copyWith({.width = canvas.width(), .height = canvas.height()});
}

double CompositionLayout::buttonShiftFor(double bar, double radius)
{
    // A disc of radius `button` lies inside the corner's arc when its centre is
    // within radius - button of the arc's centre, or out of the corner's square altogether.
    const double button = kButtonRadius * bar;
    const double belowArcCentre = radius - bar / 2.0;  // from the button row up to the arc's centre
    if (radius <= button || belowArcCentre <= 0) return 0;
    const double reach = (radius - button) * (radius - button) - belowArcCentre * belowArcCentre;
    const double leftmostCentre = radius - std::sqrt(std::max(0.0, reach));
    return std::max(0.0, leftmostCentre - kFirstButtonX * bar);
}

}  // namespace pexiltrove
