/*
 * Draws the brand mark from one bracket outline and a tilted bar, and reuses that drawing in three
 * widgets. The mark goes through BrandMarkPainter::paint, which scales a 64-unit grid to the size
 * it is given, so the icon and the wordmark only move the painter first. One static method paints
 * the icon's tile for both the widget and the pixmap. The widget grows around a tile of fixed
 * side, while the pixmap shrinks the tile into a fixed side; both repeat the shadow's blur and
 * drop factors, which have to stay equal.
 */
#include "theme/brand_mark.h"

#include "editor/render/blur.h"
#include "theme/app_theme.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <numbers>

namespace pexiltrove {

namespace {

constexpr double kGrid = 64.0;
constexpr int kWordmarkMark = 37;
constexpr int kWordmarkGap = 7;
constexpr int kWordmarkTextSize = 23;
constexpr double kWordmarkSpacing = -1.035;

}  // namespace

// Both arms are 9 units thick: the upright one runs from x 7 to 16. Each quadTo takes the sharp
// corner as its control point, so the curve from (16, 7) to (7, 16) through (7, 7) rounds the
// outer corner.
QPainterPath BrandMarkPainter::bracketPath()
{
    QPainterPath path;
    path.moveTo(29, 7);
    path.lineTo(16, 7);
    path.quadTo(7, 7, 7, 16);
    path.lineTo(7, 34);
    path.quadTo(7, 37, 10, 37);
    path.lineTo(13, 37);
    path.quadTo(16, 37, 16, 34);
    path.lineTo(16, 19);
    path.quadTo(16, 16, 19, 16);
    path.lineTo(29, 16);
    path.quadTo(32, 16, 32, 13);
    path.lineTo(32, 10);
    path.quadTo(32, 7, 29, 7);
    path.closeSubpath();
    return path;
}

void BrandMarkPainter::paint(QPainter& painter, QSizeF size) const
{
    static const QPainterPath bracket = bracketPath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double k = std::min(size.width(), size.height()) / kGrid;
    // Centres the grid in what the shorter side leaves over: an area of 128 x 64 gives k = 1 and a
    // shift of 32 to the right.
    painter.translate((size.width() - kGrid * k) / 2.0, (size.height() - kGrid * k) / 2.0);
    painter.scale(k, k);
    painter.fillPath(bracket, bracket_);

    painter.save();
    // Together with the rotation this maps (x, y) to (64 - x, 64 - y): the corner at (7, 7) lands
    // on (57, 57). The inner save and restore keep the bar out of the turned frame.
    painter.translate(kGrid, kGrid);
    painter.rotate(180.0);
    painter.fillPath(bracket, bracket_);
    painter.restore();

    painter.translate(48, 14);
    painter.rotate(45.0);
    QPainterPath bar;
    bar.addRoundedRect(QRectF(QPointF(-4, -8.5), QPointF(4, 8.5)), 1.5, 1.5);
    painter.fillPath(bar, bar_);
    painter.restore();
}

BrandMark::BrandMark(int side, QColor bracket, QColor bar, QWidget* parent)
    : QWidget(parent), painter_(bracket, bar)
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
}

void BrandMark::setColors(QColor bracket, QColor bar)
{
    const BrandMarkPainter next(bracket, bar);
    // Compared before the assignment, after which the two would be equal and no repaint would
    // follow.
    const bool changed = next.shouldRepaint(painter_);
    painter_ = next;
    if (changed) update();
}

void BrandMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter_.paint(painter, QSizeF(size()));
}

BrandIcon::BrandIcon(int side, QWidget* parent) : QWidget(parent), side_(side)
{
    const int margin = shadowMargin(side);
    setFixedSize(side + 2 * margin, side + 2 * margin);
    setAttribute(Qt::WA_TranslucentBackground);
}

void BrandIcon::paintTile(QPainter& painter, double a)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(0, 0, a, a);
    const double radius = 0.23 * a;

    // One soft shadow of Ink at 10 %, moved down; a blur radius r is a Gaussian of sigma 0.577 r + 0.5.
    const double sigma = 0.57735 * 0.18 * a + 0.5;
    const BlurredShape shadow = blurRoundedRect(tile.translated(0, 0.065 * a), radius, sigma, AppTheme::color(AppTheme::Ink));
    // The opacity must end with the shadow, or the tile and the mark would be drawn at 10 % too.
    painter.save();
    painter.setOpacity(0.1);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shadow.target, shadow.image);
    painter.restore();

    QPainterPath shape;
    // Half a pixel in, so that the 1-pixel outline, centred on this path, ends at the tile's edge.
    shape.addRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, QColor(0xF8, 0xFA, 0xFF));
    fill.setColorAt(1, QColor(0xEE, 0xF3, 0xFF));
    painter.fillPath(shape, fill);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPath(shape);

    const double inset = 0.14 * a;
    painter.translate(inset, inset);
    const QColor blue = AppTheme::color(AppTheme::BrandBlue);
    BrandMarkPainter(blue, blue).paint(painter, QSizeF(a - 2 * inset, a - 2 * inset));
    painter.restore();
}

int BrandIcon::shadowMargin(int side)
{
    // The drop plus three sigma, rounded up, with the factors of paintTile. A side of 64 gives
    // 4.16 + 3 * 7.15 = 25.6, so 26 on each side and a widget of 116.
    return int(std::ceil(0.065 * side + 3.0 * (0.57735 * 0.18 * side + 0.5)));
}

QPixmap BrandIcon::pixmap(int side, qreal devicePixelRatio)
{
    QPixmap pixmap(QSize(side, side) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The tile takes what its shadow leaves: the shadow reaches 2.5 sigma
    // around the tile (beyond that it is under one level of 8 bits) and sits
    // 0.065 of the tile lower, so the bitmap's edge never cuts it.
    constexpr double kSigmaPerSide = 0.57735 * 0.18;  // as in paintTile
    constexpr double kReach = 2.5;
    constexpr double kDrop = 0.065;
    // Solves tile + 2 * reach = side, where reach itself grows with the tile. A side of 64 gives
    // 61.5 / 1.52, a tile of about 40.5 with a reach of about 11.8 around it.
    const double tile = (side - 2.0 * kReach * 0.5) / (1.0 + 2.0 * kReach * kSigmaPerSide);
    const double reach = kReach * (kSigmaPerSide * tile + 0.5);
    // Raised by the drop, so that the lowered shadow, not the tile, is centred from top to bottom.
    painter.translate((side - tile) / 2.0, reach - kDrop * tile);
    paintTile(painter, tile);
    return pixmap;
}

void BrandIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int margin = shadowMargin(side_);
    painter.translate(margin, margin);
    paintTile(painter, side_);
}

BrandWordmark::BrandWordmark(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Pexiltrove"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Used for measuring and for drawing alike, so the hinted width fits the text painted.
QFont BrandWordmark::nameFont() const
{
    QFont font = AppTheme::uiFont();
    font.setPixelSize(kWordmarkTextSize);
    font.setWeight(QFont::ExtraBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kWordmarkSpacing);
    return font;
}

QSize BrandWordmark::sizeHint() const
{
    const QFontMetricsF metrics(nameFont());
    const double width = kWordmarkMark + kWordmarkGap + metrics.horizontalAdvance(QStringLiteral("pexiltrove"));
    // Rounded up, since a fraction lost here would make the text's box narrower than the text.
    return QSize(int(std::ceil(width)), std::max(kWordmarkMark, int(std::ceil(metrics.height()))));
}

void BrandWordmark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double top = (height() - kWordmarkMark) / 2.0;
    painter.save();
    painter.translate(0, top);
    BrandMarkPainter(AppTheme::color(AppTheme::Ink), AppTheme::color(AppTheme::BrandBlue))
        .paint(painter, QSizeF(kWordmarkMark, kWordmarkMark));
    painter.restore();
    painter.setFont(nameFont());
    painter.setPen(AppTheme::color(AppTheme::Ink));
    const QRectF text(kWordmarkMark + kWordmarkGap, 0, width() - kWordmarkMark - kWordmarkGap, height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("pexiltrove"));
}

}  // namespace pexiltrove
