#include "editor/render/composition_renderer.h"

#include "app_core/image/colour_conversion.h"

#include "editor/render/annotation_painter.h"

#include "app_core/typeface.h"
#include "editor/render/area_resample.h"
#include "editor/render/blur.h"
#include "editor/render/composition_layout.h"
#include "editor/render/image_backdrop.h"
#include "editor/render/rect_pieces.h"
#include "editor/render/render_cache.h"
#include "editor/render/shadow_mask.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace pexiltrove {
namespace {

constexpr double kBlurredSaturation = 1.25;
constexpr double kShadowSigmaBase = 0.006;
constexpr double kShadowSigmaPerStrength = 0.025;
constexpr double kTitleFontShare = 0.32;
constexpr double kTitleReserve = 5.0;
constexpr double kAddressShare = 0.64;  // the address field's height, of the bar's
constexpr QRgb kTitleBarFill = 0xFFFAF8F4;
constexpr QRgb kTitleColour = 0xFF746B65;
constexpr QRgb kButtonColours[] = {0xFFE88475, 0xFFE7BF70, 0xFF9CB997};
constexpr QRgb kAddressFill = 0xFFECE9E4;
constexpr QRgb kDarkBarFill = 0xFF2B2A2E;
constexpr QRgb kDarkTitleColour = 0xFFB9B4AF;
constexpr QRgb kDarkAddressFill = 0xFF1D1C20;
// A phone's body, its rim, and its camera.
constexpr QRgb kPhoneBody = 0xFFE2E3E7;
constexpr QRgb kPhoneRim = 0xFFC6C8CE;
constexpr QRgb kPhoneCamera = 0xFF9A9CA3;
constexpr QRgb kDarkPhoneBody = 0xFF1C1C1F;
constexpr QRgb kDarkPhoneRim = 0xFF3A3A3F;
constexpr QRgb kDarkPhoneCamera = 0xFF0A0A0C;

// The frame's own colours in the numbers of the space the composition is
// drawn in: sRGB's, or Display P3's for an export that keeps wide colour.
struct FrameColours {
    QColor bar;
    QColor title;
    std::array<QColor, 3> buttons;
    QColor address;
    QColor body;
    QColor rim;
    QColor camera;
};

const FrameColours& frameColours(bool displayP3, bool dark)
{
    const auto inSpace = [](ColourConversion::Space space, bool dark) {
        const auto colour = [space](QRgb srgb) { return ColourConversion::fromSrgb(QColor::fromRgba(srgb), space); };
        return FrameColours{colour(dark ? kDarkBarFill : kTitleBarFill),
                            colour(dark ? kDarkTitleColour : kTitleColour),
                            {colour(kButtonColours[0]), colour(kButtonColours[1]), colour(kButtonColours[2])},
                            colour(dark ? kDarkAddressFill : kAddressFill),
                            colour(dark ? kDarkPhoneBody : kPhoneBody),
                            colour(dark ? kDarkPhoneRim : kPhoneRim),
                            colour(dark ? kDarkPhoneCamera : kPhoneCamera)};
    };
    static const FrameColours srgb[] = {inSpace(ColourConversion::Space::Srgb, false),
                                        inSpace(ColourConversion::Space::Srgb, true)};
    if (!displayP3) return srgb[dark ? 1 : 0];
    static const FrameColours p3[] = {inSpace(ColourConversion::Space::DisplayP3, false),
                                      inSpace(ColourConversion::Space::DisplayP3, true)};
    return p3[dark ? 1 : 0];
}
// The title is laid out at this size and scaled, so that fractional sizes
// keep their exact proportions at every scale.
constexpr double kTitleLayoutPixels = 100.0;

// How many device pixels one unit of the painter's current transform covers.
double deviceScale(const QPainter& painter)
{
    return std::sqrt(std::abs(painter.combinedTransform().determinant()));
}

QColor argb(std::int64_t value)
{
    return QColor::fromRgba(QRgb(quint32(value)));
}

// `hidden`: an area that the opaque card will cover; not worth filling.
void paintBackground(QPainter& painter, QSizeF size, const EditorSettings& s, const QRectF& hidden)
{
    if (s.transparent) return;
    const QRectF area(QPointF(0, 0), size);
    if (!s.gradient) {
        forEachPieceOutside(area, hidden, [&](const QRectF& piece) { painter.fillRect(piece, argb(s.colorA)); });
        return;
    }
    const double theta = s.angle * std::numbers::pi / 180.0;
    const QPointF direction(std::cos(theta), std::sin(theta));
    // Half the canvas's extent along the direction: the far corners get the exact end colours.
    const double half = (size.width() * std::abs(direction.x()) + size.height() * std::abs(direction.y())) / 2.0;
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    QLinearGradient gradient(centre - half * direction, centre + half * direction);
    gradient.setColorAt(0.0, argb(s.colorA));
    gradient.setColorAt(1.0, argb(s.colorB));
    gradient.setSpread(QGradient::PadSpread);
    const QBrush brush(gradient);
    forEachPieceOutside(area, hidden, [&](const QRectF& piece) { painter.fillRect(piece, brush); });
}

// The shadow's offset: exact along the axes, so that the default (straight
// down) draws the very pixels it always has.
QPointF shadowOffset(const EditorSettings& s, double unit)
{
    const double distance = s.shadowDistance * unit;
    const double angle = std::fmod(s.shadowAngle, 360.0);
    if (angle == 0.0) return {distance, 0};
    if (angle == 90.0) return {0, distance};
    if (angle == 180.0) return {-distance, 0};
    if (angle == 270.0) return {0, -distance};
    const double theta = angle * std::numbers::pi / 180.0;
    return {distance * std::cos(theta), distance * std::sin(theta)};
}

double shadowSigma(const EditorSettings& s, double unit)
{
    return (kShadowSigmaBase + kShadowSigmaPerStrength * s.shadow) * s.shadowSoftness * unit;
}

void drawImageInBox(QPainter& painter, const CompositionLayout& layout, const DecodedImage& image,
                    const EditorSettings& s, bool fine, bool fromFull = false);

// The shadow cast by the image's own alpha, on a grid of about sigma / 2.
ShadowMask alphaShadow(const CompositionLayout& layout, const DecodedImage& image, const EditorSettings& s,
                       QSizeF size, double sigma)
{
    const QRectF& box = layout.imageBox;
    const double margin = 3.0 * sigma + 1.0;
    const double step = std::max({1.0, sigma / 2.0, layout.unit / 2048.0});
    const int width = int(std::ceil((box.width() + 2 * margin) / step));
    const int height = int(std::ceil((box.height() + 2 * margin) / step));
    if (width <= 0 || height <= 0) return {};
    const QRectF target(box.left() - margin, box.top() - margin, width * step, height * step);
    const QByteArray key = RenderCache::key(
        "alpha-shadow", image.image().cacheKey(),
        {size.width(), size.height(), box.x(), box.y(), box.width(), box.height(), s.cropLeft, s.cropTop, s.cropRight,
         s.cropBottom, double(s.rotation), s.fill ? 1.0 : 0.0, s.alignX, s.alignY, sigma, double(s.shadowColor)});
    if (QImage kept = RenderCache::find(key); !kept.isNull()) return ShadowMask{kept, target};

    QImage coverage(width, height, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    {
        QPainter painter(&coverage);
        painter.scale(1.0 / step, 1.0 / step);
        painter.translate(-target.topLeft());
        drawImageInBox(painter, layout, image, s, false);
    }
    blurCoverage(coverage, sigma / step, argb(s.shadowColor));
    RenderCache::keep(key, coverage);
    return ShadowMask{coverage, target};
}

void paintShadow(QPainter& painter, const CompositionLayout& layout, const DecodedImage& image, const EditorSettings& s,
                 QSizeF size, const QRectF& hidden)
{
    if (s.shadow <= 0) return;
    const double sigma = shadowSigma(s, layout.unit);
    const QPointF offset = shadowOffset(s, layout.unit);
    // A cut-out casts its own outline; a card with a frame or round corners
    // is a box whatever the picture.
    const bool followsImage =
        s.shadowFollowsImage && !s.browserFrame && layout.cornerRadius <= 0 && !image.isOpaque() && layout.contentScale > 0;
    if (!followsImage && sigma * deviceScale(painter) < 0.5) {
        // No blur to speak of: the card's own outline, moved, anti-aliased.
        painter.save();
        painter.setOpacity(0.5 * s.shadow);
        QPainterPath shape;
        shape.addRoundedRect(layout.card.translated(offset), layout.cornerRadius, layout.cornerRadius);
        painter.fillPath(shape, argb(s.shadowColor));
        painter.restore();
        return;
    }
    ShadowMask mask;
    if (followsImage) {
        mask = alphaShadow(layout, image, s, size, sigma);
        mask.target.translate(offset);
    } else {
        mask = ShadowMask::build(layout.card.translated(offset), layout.cornerRadius, sigma, argb(s.shadowColor));
    }
    if (mask.image.isNull()) return;
    painter.save();
    painter.setOpacity(0.5 * s.shadow);
    mask.draw(painter, hidden);
    painter.restore();
}

// The border: a band of its width inside the card's rounded outline, the
// inner edge rounded by what is left of the radius.
void paintBorder(QPainter& painter, const CompositionLayout& layout, const EditorSettings& s)
{
    if (s.borderWidth <= 0 || s.borderOpacity <= 0) return;
    const QRectF& card = layout.card;
    const double width = std::min(s.borderWidth * layout.unit, std::min(card.width(), card.height()) / 2.0);
    if (width <= 0) return;
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRoundedRect(card, layout.cornerRadius, layout.cornerRadius);
    const double inner = std::max(0.0, layout.cornerRadius - width);
    ring.addRoundedRect(card.adjusted(width, width, -width, -width), inner, inner);
    QColor colour = argb(s.borderColor);
    colour.setAlphaF(float(s.borderOpacity));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ring, colour);
    painter.restore();
}

// The part of the card that an opaque image and title bar are sure to cover:
// clear of the rounded corners (an inset of 0.3 r keeps the rectangle's
// corners inside the arcs) and of the anti-aliased fringe of the edges.
QRectF hiddenByCard(const QPainter& painter, const CompositionLayout& layout)
{
    const double inset = 0.3 * layout.cornerRadius + 2.0 / std::max(deviceScale(painter), 1e-6);
    const QRectF inner = layout.card.adjusted(inset, inset, -inset, -inset);
    return inner.isValid() ? inner : QRectF();
}

QPainterPath cardPath(const CompositionLayout& layout)
{
    QPainterPath card;
    card.addRoundedRect(layout.card, layout.cornerRadius, layout.cornerRadius);
    return card;
}

// Whether the painter maps to the device by scale and translation only: the
// corner layers and the bar's pixel row need it; anything else (never used
// here) keeps the simple clip.
bool axisAligned(const QPainter& painter)
{
    const QTransform t = painter.deviceTransform();
    return t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0;
}

// Makes the painter's coordinates the device's pixels, also on a device with
// a pixel ratio (which resetTransform() would leave in place).
void useDevicePixels(QPainter& painter)
{
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
}

// The image's top edge moved to the start of the first device pixel row the
// image fills without anti-aliasing (the first row whose centre it covers),
// back in the painter's coordinates.
double imageTopInDevicePixels(const QPainter& painter, const CompositionLayout& layout)
{
    const double top = layout.imageBox.top();
    if (!axisAligned(painter)) return top;
    const QTransform t = painter.deviceTransform();
    const double device = t.map(QPointF(0, top)).y();
    const double row = std::ceil(device - 0.5);
    return t.inverted().map(QPointF(0, row)).y();
}

// A line of the bar's text, scaled from a fixed layout size so that it keeps
// its proportions at every scale; cut with an ellipsis to fit `box`, centred
// in it or from its left.
void drawBarText(QPainter& painter, const QString& text, const QRectF& box, bool centred, const QColor& colour,
                 double barHeight)
{
    if (text.isEmpty() || box.width() <= 0) return;
    const double scale = kTitleFontShare * barHeight / kTitleLayoutPixels;
    QFont font = typeface();
    font.setPixelSize(int(kTitleLayoutPixels));
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, box.width() / scale);
    if (shown.isEmpty()) return;
    const double width = std::min(metrics.horizontalAdvance(shown) * scale, box.width());
    const double height = metrics.height() * scale;
    painter.save();
    painter.translate(centred ? box.center().x() - width / 2.0 : box.left(), box.top() + (box.height() - height) / 2.0);
    painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(colour);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(QPointF(0, metrics.ascent()), shown);
    painter.restore();
}

// A window's title bar, or a browser's with its address; `title` is the one or the other.
void paintWindowFrame(QPainter& painter, const CompositionLayout& layout, const QString& title, const FrameColours& colours,
                      bool browser)
{
    // The bar's contents keep inside a border: they are laid out in the bar
    // less the border's band.
    const double inset = layout.barInset;
    const double barHeight = layout.titleBar - inset;
    const QRectF& card = layout.card;
    const QPointF origin = card.topLeft() + QPointF(inset, inset);
    // One anti-aliased shape (not a fill under the card's clip, whose coverage
    // would multiply with its own), ending exactly on the pixel row where the
    // image's first row begins: no seam, and no bar row under the image.
    QPainterPath barShape;
    barShape.addRect(QRectF(card.left(), card.top(), card.width(), imageTopInDevicePixels(painter, layout) - card.top()));
    painter.fillPath(cardPath(layout).intersected(barShape), colours.bar);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(colours.buttons[std::size_t(i)]);
        const QPointF centre(
            origin.x() + layout.buttonShift + (CompositionLayout::kFirstButtonX + CompositionLayout::kButtonSpacing * i) * barHeight,
            origin.y() + barHeight / 2.0);
        painter.drawEllipse(centre, CompositionLayout::kButtonRadius * barHeight, CompositionLayout::kButtonRadius * barHeight);
    }
    painter.setBrush(Qt::NoBrush);

    if (browser) {
        // An address field from past the buttons to near the right edge, the address in it.
        const double left = origin.x() + layout.buttonShift +
                            (CompositionLayout::kFirstButtonX + 2 * CompositionLayout::kButtonSpacing + 0.75) * barHeight;
        const double right = card.right() - inset - std::max(0.6 * barHeight, layout.buttonShift);
        const double height = kAddressShare * barHeight;
        if (right - left < height) return;
        const QRectF field(left, origin.y() + (barHeight - height) / 2.0, right - left, height);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.address);
        painter.drawRoundedRect(field, height / 2.0, height / 2.0);
        painter.setBrush(Qt::NoBrush);
        const double pad = 0.45 * height;
        drawBarText(painter, title, field.adjusted(pad, 0, -pad, 0), false, colours.title, barHeight);
        return;
    }
    // The title keeps clear of the buttons on both sides, shifted or not.
    const double maxWidth = std::max(0.0, card.width() - 2.0 * inset - kTitleReserve * barHeight - 2.0 * layout.buttonShift);
    drawBarText(painter, title, QRectF(card.center().x() - maxWidth / 2.0, origin.y(), maxWidth, barHeight), true,
                colours.title, barHeight);
}

// A phone's body under the picture: its rim, and a camera in the bezel
// above a tall picture or beside a wide one.
void paintPhoneBody(QPainter& painter, const CompositionLayout& layout, const FrameColours& colours)
{
    const double bezel = layout.bezel;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.body);
    painter.drawPath(cardPath(layout));
    const double rim = 0.14 * bezel;
    const QRectF inner = layout.card.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
    painter.setPen(QPen(colours.rim, rim));
    painter.setBrush(Qt::NoBrush);
    const double radius = std::max(0.0, layout.cornerRadius - rim / 2);
    painter.drawRoundedRect(inner, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.camera);
    const QRectF& card = layout.card;
    const bool portrait = layout.imageBox.height() >= layout.imageBox.width();
    const QPointF camera = portrait ? QPointF(card.center().x(), card.top() + bezel / 2) : QPointF(card.left() + bezel / 2, card.center().y());
    painter.drawEllipse(camera, 0.2 * bezel, 0.2 * bezel);
    painter.restore();
}

// The picture's own part of a frame: a phone's screen (inside its bezel,
// its corners rounded less), or the card itself.
CompositionLayout screenOf(const CompositionLayout& layout)
{
    if (layout.bezel <= 0) return layout;
    CompositionLayout screen = layout;
    screen.card = layout.imageBox;
    screen.cornerRadius = std::max(0.0, std::min({layout.cornerRadius - layout.bezel, screen.card.width() / 2.0,
                                                  screen.card.height() / 2.0}));
    return screen;
}

// The image resampled with an area filter onto the device pixels that the
// clip leaves of `destination`, and copied 1:1: no second filtering.
void drawResampled(QPainter& painter, const DecodedImage& image, const QRectF& source, int quarterTurns,
                   const QRectF& destination, bool fromFull)
{
    const QTransform toDevice = painter.deviceTransform();
    const QRectF onDevice = toDevice.mapRect(destination);
    const QRect pixels = toDevice.mapRect(painter.clipBoundingRect())
                             .toAlignedRect()
                             .intersected(onDevice.toAlignedRect())
                             .intersected(QRect(0, 0, painter.device()->width(), painter.device()->height()));
    if (pixels.isEmpty()) return;
    // From the smallest mip level that still gives each device pixel two
    // level pixels or more per side: levels are exact 2x2 averages, so the
    // result barely moves, and a 4096² source costs a quarter. An export
    // starts from the full image: one box, not a box over boxes.
    const QImage& level = fromFull ? image.image() : image.levelFor(2.0 * deviceScale(painter));
    const QRectF levelSource = image.onLevel(source, level);
    const QImage resampled = resampleArea(level, levelSource, quarterTurns, onDevice, pixels);
    painter.save();
    useDevicePixels(painter);
    painter.drawImage(pixels.topLeft(), resampled);
    painter.restore();
}

// The image, cropped, turned and scaled into its box; anti-aliasing off, so
// that its straight edges are whole pixels and meet the bar without a seam.
// `fine` asks for the area filter where the image shrinks; the painter must
// then map to the device by scale and translation only.
void drawImageInBox(QPainter& painter, const CompositionLayout& layout, const DecodedImage& image,
                    const EditorSettings& s, bool fine, bool fromFull)
{
    painter.setClipRect(layout.imageBox, Qt::IntersectClip);
    painter.translate(layout.imageBox.center());
    painter.translate(layout.contentShift);
    painter.rotate(90.0 * double(s.rotation));
    painter.scale(layout.contentScale, layout.contentScale);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QRectF& source = layout.source;
    const QRectF destination(-source.width() / 2.0, -source.height() / 2.0, source.width(), source.height());
    const double scale = deviceScale(painter);
    if (fine && scale < 1.0) {
        drawResampled(painter, image, source, int(s.rotation), destination, fromFull);
        return;
    }
    // One to one, on whole pixels: copied, not filtered (a turn filtered
    // would move every value a little).
    if (scale == 1.0 && layout.contentScale == 1.0) painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Sample from the mip level closest above the scale the pixels end up at.
    const QImage& level = image.levelFor(scale);
    painter.drawImage(destination, level, image.onLevel(source, level));
}

// The device pixels of the card's rounded corners where the image lies: the
// bottom ones, and the top ones below a bar that is lower than the radius.
std::vector<QRect> imageCorners(const QPainter& painter, const CompositionLayout& layout)
{
    std::vector<QRect> corners;
    const double radius = layout.cornerRadius;
    if (radius <= 0) return corners;
    const QRectF& card = layout.card;
    const QTransform toDevice = painter.deviceTransform();
    for (const QRectF& square :
         {QRectF(card.left(), card.top(), radius, radius), QRectF(card.right() - radius, card.top(), radius, radius),
          QRectF(card.left(), card.bottom() - radius, radius, radius),
          QRectF(card.right() - radius, card.bottom() - radius, radius, radius)}) {
        const QRectF inImage = square.intersected(layout.imageBox);
        if (inImage.isEmpty()) continue;
        const QRect pixels = toDevice.mapRect(inImage).toAlignedRect();
        if (!pixels.isEmpty()) corners.push_back(pixels);
    }
    return corners;
}

void paintContent(QPainter& painter, const CompositionLayout& layout, const DecodedImage& image, const EditorSettings& s,
                  bool fine, bool fromFull)
{
    if (layout.contentScale <= 0) return;
    if (!axisAligned(painter)) {
        painter.save();
        painter.setClipPath(cardPath(layout), Qt::IntersectClip);
        drawImageInBox(painter, layout, image, s, false);
        painter.restore();
        return;
    }
    // Away from the rounded corners the box's own edges are the card's.
    const std::vector<QRect> corners = imageCorners(painter, layout);
    QRegion outsideCorners(painter.deviceTransform().mapRect(layout.card).toAlignedRect().adjusted(-1, -1, 1, 1));
    for (const QRect& corner : corners) outsideCorners -= corner;
    painter.save();
    const QTransform logical = painter.worldTransform();
    useDevicePixels(painter);
    painter.setClipRegion(outsideCorners, Qt::IntersectClip);
    painter.setWorldTransform(logical);
    drawImageInBox(painter, layout, image, s, fine, fromFull);
    painter.restore();

    // Each corner: the same pixels drawn into a small layer, then everything
    // outside the rounded card taken away with one anti-aliased coverage.
    const QTransform toDevice = painter.deviceTransform();
    QPainterPath outsideCard;
    outsideCard.addRect(layout.card.adjusted(-2 * layout.cornerRadius, -2 * layout.cornerRadius,
                                             2 * layout.cornerRadius, 2 * layout.cornerRadius));
    outsideCard = outsideCard.subtracted(cardPath(layout));
    const QRect device(0, 0, painter.device()->width(), painter.device()->height());
    for (const QRect& corner : corners) {
        if (!corner.intersects(device)) continue;  // e.g. in another band of an export
        QImage layer(corner.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::SmoothPixmapTransform);
        lp.setTransform(toDevice * QTransform::fromTranslate(-corner.left(), -corner.top()));
        lp.save();
        drawImageInBox(lp, layout, image, s, fine, fromFull);
        lp.restore();
        lp.setRenderHint(QPainter::Antialiasing);
        lp.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        lp.fillPath(outsideCard, Qt::black);
        lp.end();
        painter.save();
        useDevicePixels(painter);
        painter.drawImage(corner.topLeft(), layer);
        painter.restore();
    }
}

// The objects over the picture, where its pixels are: cropped, turned and
// scaled with it, and clipped to the part of the card it fills.
void paintObjects(QPainter& painter, const CompositionLayout& layout, const EditorSettings& s, const Annotations& annotations,
                  const DecodedImage& image)
{
    painter.save();
    QPainterPath area;
    area.addRect(layout.imageBox);
    painter.setClipPath(cardPath(layout).intersected(area), Qt::IntersectClip);
    painter.setTransform(sourceToTarget(layout, s.rotation), true);
    paintAnnotations(painter, annotations, &image);
    painter.restore();
}

}  // namespace

namespace {

struct Placed {
    CompositionLayout layout;
    const DecodedImage* image;
    EditorSettings settings;  // the look with this image's own framing
    const Annotations* annotations;
};

void paintPlaced(QPainter& painter, QSizeF size, const std::vector<Placed>& cards, const EditorSettings& s,
                 CompositionRenderer::Quality quality, const DecodedImage* picture)
{
    const Placed& first = cards.front();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // A single card is opaque when the image is and covers its whole box:
    // always in fill mode, and in fit mode unless the box collapsed. Nothing
    // beneath it then needs drawing.
    const bool opaqueCard = cards.size() == 1 && first.image->isOpaque() && first.layout.contentScale > 0;
    const QRectF hidden = opaqueCard ? hiddenByCard(painter, first.layout) : QRectF();

    // The background's edges are the target's own: no anti-aliasing, which
    // keeps the fill on the raster engine's fast path and lets its pieces tile.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto kind = BackdropKind(s.backdrop);
    if (kind == BackdropKind::BlurredImage) {
        ImageBackdrop{.image = first.image, .source = first.layout.source, .quarterTurns = int(first.settings.rotation),
                      .sigma = s.backdropBlur * first.layout.unit, .saturation = kBlurredSaturation, .dim = s.backdropDim}
            .paint(painter, size, hidden);
    } else if (kind == BackdropKind::Picture && picture && !picture->size().isEmpty()) {
        ImageBackdrop{.image = picture, .source = QRectF(QPointF(0, 0), QSizeF(picture->size())),
                      .sigma = s.pictureBlur * first.layout.unit, .dim = s.backdropDim}
            .paint(painter, size, hidden);
    } else {
        // Also a picture backdrop whose picture is missing: the colours stand in.
        paintBackground(painter, size, s, hidden);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Every shadow first: none falls on a neighbouring card.
    for (const Placed& card : cards) paintShadow(painter, card.layout, *card.image, card.settings, size, hidden);

    const bool displayP3 = first.image->colour().displayP3;
    const FrameColours& colours = frameColours(displayP3, s.frameDark);
    const auto frame = FrameKind(s.frameKind);
    for (const Placed& card : cards) {
        if (card.layout.bezel > 0) paintPhoneBody(painter, card.layout, colours);
        const CompositionLayout screen = screenOf(card.layout);
        paintContent(painter, screen, *card.image, card.settings, quality != CompositionRenderer::Quality::Fast,
                     quality == CompositionRenderer::Quality::Export);
        if (card.annotations && !card.annotations->empty() && card.layout.contentScale > 0) {
            paintObjects(painter, screen, card.settings, *card.annotations, *card.image);
        }
        if (s.browserFrame && card.layout.titleBar > 0) {
            const bool browser = frame == FrameKind::Browser;
            paintWindowFrame(painter, card.layout, browser ? s.frameUrl : s.frameTitle, colours, browser);
        }
        paintBorder(painter, card.layout, s);
    }
    painter.restore();
}

}  // namespace

std::vector<CompositionLayout::Shape> CompositionRenderer::shapesOf(const Cards& cards)
{
    std::vector<CompositionLayout::Shape> shapes;
    for (const Card& card : cards) shapes.push_back({QSizeF(card.image->size()), card.frame});
    return shapes;
}

void CompositionRenderer::paint(QPainter& painter, QSizeF size, const DecodedImage& image, const EditorSettings& s,
                                Quality quality, const DecodedImage* picture, const Annotations* annotations,
                                const Cards* cards)
{
    if (!cards || cards->size() < 2) {
        const CompositionLayout layout = CompositionLayout::compute(size, QSizeF(image.size()), s);
        paintPlaced(painter, size, {Placed{layout, &image, s, annotations}}, s, quality, picture);
        return;
    }
    const std::vector<CompositionLayout> layouts = CompositionLayout::computeCards(size, shapesOf(*cards), s);
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < cards->size(); ++i) {
        const Card& card = (*cards)[i];
        placed.push_back({layouts[i], card.image.get(), card.frame.appliedTo(s), card.annotations.get()});
    }
    paintPlaced(painter, size, placed, s, quality, picture);
}

}  // namespace pexiltrove
