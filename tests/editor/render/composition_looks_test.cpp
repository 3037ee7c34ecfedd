#include "app_core/image/decoded_image.h"
#include "support/images.h"
#include "editor/render/composition_layout.h"
#include "editor/render/composition_renderer.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace pexiltrove {
namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kWhite = 0xFFFFFFFF;

DecodedImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(colour));
    return DecodedImage(image);
}

// Vertical stripes: (fraction of the width where each ends, colour).
DecodedImage stripes(QSize size, std::initializer_list<std::pair<double, QRgb>> bands)
{
    return DecodedImage(testimages::stripes(size, bands));
}

// A cut-out: an opaque disc filling the middle of a transparent square.
DecodedImage disc(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::white));
    painter.drawEllipse(QRectF(0.2 * side, 0.2 * side, 0.6 * side, 0.6 * side));
    painter.end();
    return DecodedImage(image);
}

QImage render(const EditorSettings& settings, const DecodedImage& source, const DecodedImage* picture = nullptr,
              QSize size = {1600, 1200})
{
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    CompositionRenderer::paint(painter, QSizeF(size), source, settings, CompositionRenderer::Quality::Fast, picture);
    return canvas;
}

const DecodedImage& redCard()
{
    static const DecodedImage image = filled({1000, 500}, kRed);
    return image;
}

// The alpha-weighted centre of what is drawn outside `card` (the shadow, when
// the background is transparent), relative to the card's centre.
QPointF shadowCentroid(const QImage& out, const QRectF& card)
{
    double sum = 0, x = 0, y = 0;
    for (int row = 0; row < out.height(); ++row) {
        for (int column = 0; column < out.width(); ++column) {
            if (card.adjusted(-1, -1, 1, 1).contains(QPointF(column + 0.5, row + 0.5))) continue;
            const double a = qAlpha(out.pixel(column, row));
            sum += a;
            x += a * (column + 0.5);
            y += a * (row + 0.5);
        }
    }
    return sum > 0 ? QPointF(x / sum, y / sum) - card.center() : QPointF();
}

// How many pixels left of the card the shadow still shows, along its middle row.
int spreadLeft(const QImage& out, const QRectF& card)
{
    const int row = int(card.center().y());
    int count = 0;
    for (int x = int(card.left()) - 2; x >= 0 && qAlpha(out.pixel(x, row)) > 2; --x) ++count;
    return count;
}

TEST(CompositionLooks, ShadowDirectionAndDistance_MoveTheShadowsCentre)
{
    const CompositionLayout layout = CompositionLayout::compute({400, 300}, {1000, 500}, EditorSettings{});
    const EditorSettings base{.transparent = true, .shadow = 1.0, .shadowDistance = 0.05};
    for (double angle : {0.0, 45.0, 90.0, 180.0, 270.0, 315.0}) {
        const QImage out = render(base.copyWith({.shadowAngle = angle}), redCard(), nullptr, {400, 300});
        const QPointF centre = shadowCentroid(out, layout.card);
        const double seen = std::atan2(centre.y(), centre.x()) * 180.0 / std::numbers::pi;
        const double off = std::remainder(seen - angle, 360.0);
        EXPECT_LT(std::abs(off), 8.0) << "angle " << angle << " seen " << seen;
    }
    auto reach = [&](double distance) {
        const QImage out = render(base.copyWith({.shadowDistance = distance, .shadowAngle = 0.0}), redCard(), nullptr, {400, 300});
        return shadowCentroid(out, layout.card).x();
    };
    EXPECT_LT(reach(0.02), reach(0.05));
    EXPECT_LT(reach(0.05), reach(0.1));
    EXPECT_NEAR(reach(0.0), 0.0, 0.5);  // no offset: the shadow is centred on the card
}

TEST(CompositionLooks, ShadowSoftness_WidensTheSpread_ZeroIsAHardEdge)
{
    const CompositionLayout layout = CompositionLayout::compute({1600, 1200}, {1000, 500}, EditorSettings{});
    auto out = [&](double softness) {
        return render(EditorSettings{.transparent = true, .shadow = 1.0, .shadowSoftness = softness, .shadowDistance = 0.0},
                      redCard());
    };
    const int soft = spreadLeft(out(0.5), layout.card);
    const int softer = spreadLeft(out(1.0), layout.card);
    const int softest = spreadLeft(out(3.0), layout.card);
    EXPECT_LT(soft, softer);
    EXPECT_LT(softer, softest);
    // sigma = (0.006 + 0.025) x 3 x 1200 = 111.6 px: the tail reaches beyond it.
    EXPECT_GT(softest, 112);
    const QImage hard = out(0.0);
    EXPECT_EQ(spreadLeft(hard, layout.card), 0);
    EXPECT_EQ(qAlpha(hard.pixel(int(layout.card.left()) - 2, 600)), 0);
}

TEST(CompositionLooks, ShadowColour_IsTheShadowsOwn)
{
    const QImage out = render(EditorSettings{.transparent = true, .shadow = 1.0, .shadowColor = 0xFF3050C0}, redCard());
    const QRgb below = out.pixel(800, 935);  // under the card, where the default shadow is strongest
    ASSERT_GT(qAlpha(below), 40);
    const QColor colour = QColor::fromRgba(qUnpremultiply(below));
    EXPECT_NEAR(colour.red(), 0x30, 3);
    EXPECT_NEAR(colour.green(), 0x50, 3);
    EXPECT_NEAR(colour.blue(), 0xC0, 3);
}

TEST(CompositionLooks, ShadowFollowsTheImage_CastsTheCutOutsOutline_OnlyWhereItApplies)
{
    const DecodedImage cutOut = disc(400);
    const EditorSettings base{.transparent = true, .radius = 0.0, .shadow = 1.0, .shadowSoftness = 0.3,
                              .shadowFollowsImage = true};
    const CompositionLayout layout = CompositionLayout::compute({1600, 1200}, {400, 400}, base);
    const QRectF box = layout.imageBox;  // 912 x 912, the disc's diameter 60% of it
    const QPointF corner(box.left() + 0.08 * box.width(), box.bottom() - 0.02 * box.height());  // far from the disc
    const QPointF belowDisc(box.center().x(), box.top() + 0.82 * box.height());              // just under its rim

    const QImage follows = render(base, cutOut);
    EXPECT_LT(qAlpha(follows.pixel(corner.toPoint())), 3);
    EXPECT_GT(qAlpha(follows.pixel(belowDisc.toPoint())), 40);
    // The outline is the disc's: as far below its rim as left of it, once the offset is taken off.
    const QImage centred = render(base.copyWith({.shadowDistance = 0.0}), cutOut);
    const int rim = int(0.8 * box.height());
    const int cx = int(box.center().x());
    const int cy = int(box.center().y());
    const int offsetFromRim = int(box.top()) + rim + 6;
    const int leftOfRim = int(box.left() + 0.2 * box.width()) - 6;
    EXPECT_NEAR(qAlpha(centred.pixel(cx, offsetFromRim)), qAlpha(centred.pixel(leftOfRim, cy)), 4);

    // A box again: without the switch, with round corners, with a frame, or for an opaque image.
    for (const EditorSettings& box : {base.copyWith({.shadowFollowsImage = false}), base.copyWith({.radius = 0.02}),
                                      base.copyWith({.browserFrame = true})}) {
        EXPECT_GT(qAlpha(render(box, cutOut).pixel(corner.toPoint())), 20);
    }
}

TEST(CompositionLooks, Border_IsDrawnInsideTheCardInItsColourAndOpacity)
{
    const EditorSettings bordered{.radius = 0.0, .shadow = 0.0, .borderWidth = 0.02, .borderColor = 0xFF00FF00};
    const CompositionLayout layout = CompositionLayout::compute({1600, 1200}, {1000, 500}, bordered);
    const QRectF card = layout.card;  // the border is 24 px wide
    const int y = int(card.center().y());
    const QImage out = render(bordered, redCard());
    EXPECT_EQ(out.pixel(int(card.left()) + 1, y), kGreen);
    EXPECT_EQ(out.pixel(int(card.left()) + 22, y), kGreen);
    EXPECT_EQ(out.pixel(int(card.left()) + 26, y), kRed);
    EXPECT_EQ(out.pixel(int(card.center().x()), int(card.top()) + 12), kGreen);
    EXPECT_EQ(out.pixel(int(card.center().x()), int(card.bottom()) - 12), kGreen);
    EXPECT_NE(out.pixel(int(card.left()) - 2, y), kGreen);  // nothing outside the card

    const QImage half = render(bordered.copyWith({.borderOpacity = 0.5}), redCard());
    const QRgb mixed = half.pixel(int(card.left()) + 12, y);
    EXPECT_NEAR(qRed(mixed), 128, 2);
    EXPECT_NEAR(qGreen(mixed), 128, 2);

    // Round corners: the border follows the arc, anti-aliased, and stays inside it.
    const QImage round = render(bordered.copyWith({.radius = 0.1}), redCard());
    EXPECT_NE(round.pixel(int(card.left()) + 2, int(card.top()) + 2), kGreen);  // outside the arc
    const double r = layout.unit * 0.1;
    const QPoint onArc(int(card.left() + r - r * std::cos(std::numbers::pi / 4) + 6), int(card.top() + r - r * std::sin(std::numbers::pi / 4) + 6));
    EXPECT_EQ(round.pixel(onArc), kGreen);
}

// A border runs round the window frame too: the bar grows by its width and
// keeps its buttons and title whole inside it; the picture starts below.
TEST(CompositionLooks, ABorderGoesRoundTheWindowBar_ItsButtonsStayWhole)
{
    const EditorSettings framed{.radius = 0.0, .shadow = 0.0, .browserFrame = true, .frameTitle = QString()};
    const EditorSettings bordered = framed.copyWith({.borderWidth = 0.03, .borderColor = 0xFF00FF00});
    const CompositionLayout plain = CompositionLayout::compute({1600, 1200}, {1000, 500}, framed);
    const CompositionLayout layout = CompositionLayout::compute({1600, 1200}, {1000, 500}, bordered);
    EXPECT_NEAR(layout.barInset, 36, 1e-9);
    EXPECT_NEAR(layout.titleBar, plain.titleBar + 36, 1e-9);
    const QImage without = render(framed, redCard());
    const QImage with = render(bordered, redCard());
    const double bar = plain.titleBar;
    for (int i = 0; i < 3; ++i) {
        const double x = (CompositionLayout::kFirstButtonX + CompositionLayout::kButtonSpacing * i) * bar;
        const double top = (0.5 - 0.8 * CompositionLayout::kButtonRadius) * bar;  // near the dot's top edge
        const QPointF inside = layout.card.topLeft() + QPointF(layout.barInset + x, layout.barInset + top);
        const QPointF before = plain.card.topLeft() + QPointF(x, top);
        EXPECT_EQ(with.pixel(inside.toPoint()), without.pixel(before.toPoint())) << "button " << i;
        EXPECT_NE(with.pixel(inside.toPoint()), kGreen) << "button " << i;
    }
    EXPECT_EQ(with.pixel(int(layout.card.center().x()), int(layout.card.top()) + 18), kGreen);  // the band above the bar
    EXPECT_EQ(with.pixel(int(layout.card.center().x()), int(layout.imageBox.top()) + 40), kRed) << "the picture below";
}

TEST(CompositionLooks, BlurredImageBackdrop_CoversTheCanvasSmoothly_EdgesNotFaded)
{
    const DecodedImage halves = stripes({800, 600}, {{0.5, kRed}, {1.0, kBlue}});
    const QImage out = render(EditorSettings{.shadow = 0.0, .backdrop = 2}, halves);
    const QRgb left = out.pixel(3, 3);
    const QRgb right = out.pixel(1596, 1196);
    EXPECT_GT(qRed(left), 240);
    EXPECT_LT(qBlue(left), 15);
    EXPECT_GT(qBlue(right), 240);
    EXPECT_LT(qRed(right), 15);
    EXPECT_EQ(qAlpha(out.pixel(0, 0)), 255);
    // Smooth: along the top row, no step between neighbours, and the change spread over the blur.
    int worst = 0;
    int mixedPixels = 0;
    for (int x = 1; x < 1600; ++x) {
        worst = std::max(worst, std::abs(qRed(out.pixel(x, 20)) - qRed(out.pixel(x - 1, 20))));
        if (qRed(out.pixel(x, 20)) > 20 && qRed(out.pixel(x, 20)) < 235) ++mixedPixels;
    }
    EXPECT_LE(worst, 3);
    EXPECT_GT(mixedPixels, 100);  // sigma is 60 px

    // Dim darkens it by its share.
    const QImage dim = render(EditorSettings{.shadow = 0.0, .backdrop = 2, .backdropDim = 0.5}, halves);
    EXPECT_NEAR(qRed(dim.pixel(3, 3)), qRed(left) / 2, 2);
}

TEST(CompositionLooks, PictureBackdrop_IsCoverScaledAndCentred_AMissingOneLeavesTheColours)
{
    // 2:1 onto 4:3: scaled by 12, a sixth of the picture's width cut on each side.
    const DecodedImage picture = stripes({200, 100}, {{0.25, kGreen}, {0.75, kWhite}, {1.0, kBlue}});
    const EditorSettings s{.shadow = 0.0, .backdrop = 1};
    const QImage out = render(s, redCard(), &picture);
    EXPECT_EQ(out.pixel(190, 5), kGreen);
    EXPECT_EQ(out.pixel(210, 5), kWhite);
    EXPECT_EQ(out.pixel(1390, 1195), kWhite);
    EXPECT_EQ(out.pixel(1410, 1195), kBlue);

    const QImage blurred = render(s.copyWith({.pictureBlur = 0.02}), redCard(), &picture);
    EXPECT_NE(blurred.pixel(200, 5), out.pixel(200, 5));
    EXPECT_GT(qGreen(blurred.pixel(5, 5)), 240);  // the edges keep their colour

    const QImage missing = render(s, redCard(), nullptr);
    EXPECT_EQ(missing.pixel(0, 0), render(EditorSettings{.shadow = 0.0}, redCard()).pixel(0, 0));
}

}  // namespace
}  // namespace pexiltrove
