/*
 * Checks the arithmetic that fits, zooms, pans and glides a canvas box on a stage, with no widget
 * involved. Each case lays a viewport out for an area and an output size, sends it through zoom or
 * pan calls, then reads back the zoom, the percentage or the box on the stage. Zoom is relative to
 * the fit, so a zoom of 1 is the fitted view and the readout shows fit times zoom. Layout comes
 * first, since the fit and the limits on panning follow from it.
 */
#include "editor/ui/canvas/canvas_stage.h"
#include "editor/ui/canvas/canvas_viewport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pexiltrove {
namespace {

CanvasViewport laidOut(QSizeF area, QSizeF canvas)
{
    CanvasViewport viewport;
    viewport.layout(area, canvas);
    return viewport;
}

// The area loses 121 px of height, leaving 679, and margins take 86 more: 593 px for 1200 rows, a
// fit of about 0.494. The readout rounds that to 49%, and one step in, about a quarter more, gives
// 62%.
TEST(CanvasViewport, WorkedExample_1600x1200In1200x800)
{
    CanvasViewport viewport = laidOut({1200, 800}, {1600, 1200});
    EXPECT_EQ(viewport.viewport(), QSizeF(1200, 679));
    EXPECT_NEAR(viewport.fit(), 593.0 / 1200.0, 1e-12);
    EXPECT_EQ(viewport.readout(), QStringLiteral("49%"));
    viewport.zoomIn();
    EXPECT_EQ(viewport.readout(), QStringLiteral("62%"));
    viewport.actualPixels();
    EXPECT_EQ(viewport.readout(), QStringLiteral("100%"));
    EXPECT_NEAR(viewport.boxOnStage().width(), 1600, 1e-9) << "one output pixel per logical pixel";
}

// The fit is capped at 4, so 256 px are shown at most 1024 px wide. Actual pixels then needs a
// zoom of 1 / 4 = 0.25, which is exactly the lowest zoom allowed.
TEST(CanvasViewport, SmallCanvas_FitStopsAt4AndActualPixelsIsAQuarter)
{
    CanvasViewport viewport = laidOut({2000, 1500}, {256, 256});
    EXPECT_EQ(viewport.fit(), 4.0);
    EXPECT_EQ(viewport.readout(), QStringLiteral("400%"));
    viewport.actualPixels();
    EXPECT_EQ(viewport.zoom(), 0.25);
}

TEST(CanvasViewport, FitBelowASixteenth_ActualPixelsStopsAt16)
{
    CanvasViewport viewport = laidOut({300, 400}, {4096, 4096});
    // At a fit under 1/16, 100% would need a zoom above 16, so the upper limit wins and the
    // readout stays below 100%.
    ASSERT_LT(viewport.fit(), 1.0 / 16);
    viewport.actualPixels();
    EXPECT_EQ(viewport.zoom(), 16.0);
    EXPECT_LT(viewport.percent(), 100);
}

TEST(CanvasViewport, StageSmallerThanTheMargins_KeepsAPositiveBox)
{
    // The first two areas are too small both ways; the last is wide enough but too low once the
    // height outside the stage is taken off. One short side is enough to bring the fit down to its
    // floor.
    for (const QSizeF area : {QSizeF(50, 100), QSizeF(0, 0), QSizeF(1000, 120)}) {
        const CanvasViewport viewport = laidOut(area, {1600, 1200});
        EXPECT_EQ(viewport.fit(), CanvasViewport::kMinFit);
        EXPECT_GT(viewport.boxInChild().width(), 0);
    }
}

TEST(CanvasViewport, EveryZoomPath_StopsAtTheSameLimits)
{
    CanvasViewport viewport = laidOut({1200, 800}, {1600, 1200});
    for (int i = 0; i < 40; ++i) viewport.zoomIn();
    EXPECT_EQ(viewport.zoom(), 16.0);
    for (int i = 0; i < 40; ++i) viewport.zoomOut();
    EXPECT_EQ(viewport.zoom(), 0.25);
    // The wheel and pinches go through zoomAbout.
    viewport.zoomAbout({100, 100}, 1000.0);
    EXPECT_EQ(viewport.zoom(), 16.0);
    // The factor here is exp(-10000 / 200) = exp(-50), practically zero, so only the lower limit
    // can keep the zoom at 0.25.
    viewport.zoomAbout({100, 100}, CanvasStage::wheelZoomFactor(10'000));
    EXPECT_EQ(viewport.zoom(), 0.25);
}

TEST(CanvasViewport, ZoomAbout_KeepsThePointUnderTheFocusInPlace)
{
    CanvasViewport viewport = laidOut({1200, 800}, {1600, 1200});
    const QPointF focal(300, 200);
    // Mapping back through the inverse transform gives the point of the box that lies under the
    // focus. The same point must come back after the zoom, or the picture would slide away from
    // the pointer.
    const QPointF before = viewport.transform().inverted().map(focal);
    viewport.zoomAbout(focal, 2.5);
    EXPECT_NEAR(viewport.zoom(), 2.5, 1e-12);
    const QPointF after = viewport.transform().inverted().map(focal);
    EXPECT_NEAR(after.x(), before.x(), 1e-9);
    EXPECT_NEAR(after.y(), before.y(), 1e-9);
}

TEST(CanvasViewport, WheelFactor_IsExponentialInTheScrollDistance)
{
    EXPECT_DOUBLE_EQ(CanvasStage::wheelZoomFactor(0), 1.0);
    EXPECT_DOUBLE_EQ(CanvasStage::wheelZoomFactor(200), std::exp(-1.0));
    EXPECT_DOUBLE_EQ(CanvasStage::wheelZoomFactor(-100), std::exp(0.5));  // scrolling up zooms in
}

TEST(CanvasViewport, FitAndZoomIn_DiscardAPan)
{
    CanvasViewport viewport = laidOut({1200, 800}, {1600, 1200});
    viewport.zoomTo(2);
    // The box at zoom 2 before any pan; a step in and a step out cancel in scale, so any
    // difference left at the end would be the pan.
    const QRectF centred = viewport.boxOnStage();
    viewport.panBy({150, -40});
    EXPECT_NE(viewport.boxOnStage(), centred);
    viewport.zoomIn();
    viewport.zoomOut();
    EXPECT_EQ(viewport.boxOnStage(), centred);
    viewport.panBy({150, -40});
    viewport.fitToStage();
    EXPECT_TRUE(viewport.transform().isIdentity());
}

TEST(CanvasViewport, Pan_AlwaysLeavesPartOfTheBoxOnTheStage)
{
    const QRectF stage(QPointF(0, 0), laidOut({1200, 800}, {1600, 1200}).viewport());
    const struct {
        const char* view;
        double zoom;
        QPointF fling;
    } cases[] = {
        {"zoomed in, flung right and up", 2.0, {1e9, -1e9}},
        {"zoomed in, flung left and down", 4.0, {-1e9, 1e9}},
        {"zoomed out, flung right", 0.25, {1e6, 0}},
        {"zoomed out, flung up", 0.25, {0, -1e6}},
    };
    for (const auto& c : cases) {
        CanvasViewport viewport = laidOut({1200, 800}, {1600, 1200});
        viewport.zoomTo(c.zoom);
        viewport.panBy(c.fling);
        const QRectF box = viewport.boxOnStage();
        const QRectF shown = box.intersected(stage);
        // At zoom 0.25 the box is only about 198 by 148 px, so it may be smaller than the minimum
        // to keep in view. It can't show more than itself, hence the smaller of the two.
        const double keepX = std::min(CanvasViewport::kMinVisibleBox, box.width());
        const double keepY = std::min(CanvasViewport::kMinVisibleBox, box.height());
        // Passes when at least the required width is visible; more than that is cut down to keepX
        // by the inner minimum.
        EXPECT_NEAR(std::min(shown.width(), keepX), keepX, 1e-6) << c.view;
        EXPECT_NEAR(std::min(shown.height(), keepY), keepY, 1e-6) << c.view;
        // It stops there, at the bound, not short of it.
        EXPECT_LT(shown.width() + shown.height(), box.width() + box.height()) << c.view;
        EXPECT_EQ(viewport.zoom(), c.zoom) << c.view;
        // Zooming about a far corner keeps it in view too.
        viewport.zoomAbout(QPointF(0, 0), 0.3);
        EXPECT_FALSE(viewport.boxOnStage().intersected(stage).isEmpty()) << c.view;
    }
}

TEST(CanvasViewport, Glide_DecaysAsTheFrictionSays)
{
    const QPointF v0(1000, -500);
    EXPECT_EQ(CanvasViewport::glideOffset(v0, 0), QPointF(0, 0));
    const QPointF after1 = CanvasViewport::glideVelocity(v0, 1);
    EXPECT_NEAR(after1.x(), 1000 * 0.0000135, 1e-9);
    // It covers v₀ / ln(1 / 0.0000135) in all, most of it early.
    const double total = 1000 / -std::log(0.0000135);
    EXPECT_NEAR(CanvasViewport::glideOffset(v0, 10).x(), total, 1e-6);
    // After a quarter of a second 1 - 0.0000135^0.25, about 94% of the way, is already covered.
    EXPECT_GT(CanvasViewport::glideOffset(v0, 0.25).x(), 0.9 * total);
    EXPECT_LT(CanvasViewport::glideOffset(v0, 10).y(), 0);
}

}  // namespace
}  // namespace pexiltrove
