/*
 * Checks the brand mark, the wordmark and icon built on it, and the application theme, mostly by
 * painting into images and reading pixels back. Geometry is compared with points on a 64-unit
 * grid, so a 128-pixel square shows each unit as two pixels. The theme tests change the palette
 * and style sheet of the one shared application, so each applies the theme it needs first. The
 * last test also needs a window that can become active, because it looks at real keyboard focus.
 */
#include "theme/app_theme.h"
#include "theme/brand_mark.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTest>
#include <QPushButton>
#include <gtest/gtest.h>

namespace pexiltrove {

namespace {

// The image is cleared first because a new QImage holds undefined pixels; afterwards alpha alone
// tells whether something was drawn. Passing a transparent colour leaves that part of the mark
// out.
QImage paintMark(QSize size, QColor bracket, QColor bar)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    BrandMarkPainter(bracket, bar).paint(painter, QSizeF(size));
    return image;
}

// Walks the path's elements and rebuilds the points and corner controls it was drawn from, so a
// changed coordinate fails at its own index and not as a vague difference in pixels.
TEST(BrandMark, BracketPathFollowsTheGridPointByPoint)
{
    // On-curve points in order, and the control point of each quadratic corner.
    const QPointF points[] = {{29, 7},  {16, 7},  {7, 16},  {7, 34},  {10, 37}, {13, 37}, {16, 34},
                              {16, 19}, {19, 16}, {29, 16}, {32, 13}, {32, 10}, {29, 7}};
    const struct {
        int after;  // the corner ends at points[after]
        QPointF control;
    } corners[] = {{2, {7, 7}}, {4, {7, 37}}, {6, {16, 37}}, {8, {16, 16}}, {10, {32, 16}}, {12, {32, 7}}};

    const QPainterPath path = BrandMarkPainter::bracketPath();
    std::vector<QPointF> onCurve;
    std::vector<std::pair<std::size_t, QPointF>> controls;  // quadratic controls recovered from the cubics
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || e.isLineTo()) {
            onCurve.emplace_back(e.x, e.y);
        } else if (e.isCurveTo()) {
            const QPointF start = onCurve.back();
            const QPointF c1(e.x, e.y);
            // A cubic takes three elements: this one with the first control, then the second
            // control, then the end point. The loop skips the other two below.
            const QPainterPath::Element end = path.elementAt(i + 2);
            onCurve.emplace_back(end.x, end.y);
            // Qt stores a quadratic as a cubic whose first control lies two thirds of the way to
            // the quadratic's control, so multiplying by 1.5 recovers it. For the first corner,
            // from (16, 7) with control (7, 7), the cubic has (10, 7), and 16 - 6 * 1.5 = 7. The
            // index saved with it is that of the corner's end point.
            controls.emplace_back(onCurve.size() - 1, start + (c1 - start) * 1.5);
            i += 2;
        }
    }
    // closeSubpath may add a final line back to the start.
    if (onCurve.size() == std::size(points) + 1 && onCurve.back() == onCurve.front()) onCurve.pop_back();
    // The counts are asserted, not merely expected, because the loops after them index both lists
    // together.
    ASSERT_EQ(onCurve.size(), std::size(points));
    for (std::size_t i = 0; i < onCurve.size(); ++i) EXPECT_EQ(onCurve[i], points[i]) << i;
    ASSERT_EQ(controls.size(), std::size(corners));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(controls[i].first, std::size_t(corners[i].after));
        EXPECT_NEAR(controls[i].second.x(), corners[i].control.x(), 1e-9);
        EXPECT_NEAR(controls[i].second.y(), corners[i].control.y(), 1e-9);
    }
}

// The brackets are painted alone first, since the bar would break the symmetry being tested.
TEST(BrandMark, BracketsArePointSymmetric_TheBarIsNot)
{
    const QImage brackets = paintMark({128, 128}, Qt::black, Qt::transparent);
    const QImage turned = brackets.transformed(QTransform().rotate(180));
    int differing = 0;
    // Counts pixels, not the size of the difference. A gap of up to 2 in alpha is allowed, as
    // antialiased edges may round differently once turned.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) differing += std::abs(qAlpha(brackets.pixel(x, y)) - qAlpha(turned.pixel(x, y))) > 2;
    EXPECT_EQ(differing, 0);

    const QImage withBar = paintMark({128, 128}, Qt::black, Qt::black);
    EXPECT_NE(withBar, withBar.transformed(QTransform().rotate(180)));
    EXPECT_EQ(qAlpha(withBar.pixel(96, 28)), 255);  // the bar's centre, (48, 14) on the grid
    // A half turn takes (96, 28) to (128 - 96, 128 - 28) = (32, 100).
    EXPECT_EQ(qAlpha(withBar.pixel(32, 100)), 0);   // nothing at its mirror image
}

// The spare 100 pixels of width leave 50 on each side, a whole number, so the centred mark can be
// compared with the square one pixel for pixel. In the tall case (160 - 100) / 2 = 30 pixels lie
// above it.
TEST(BrandMark, NonSquareArea_DrawsTheGridAtTheShorterSideCentred)
{
    const QImage wide = paintMark({200, 100}, Qt::black, Qt::blue);
    const QImage square = paintMark({100, 100}, Qt::black, Qt::blue);
    EXPECT_EQ(wide.copy(50, 0, 100, 100), square);
    for (int y = 0; y < 100; ++y) {
        // The first and last column of each side margin: 0 and 49 on the left, 150 and 199 on the
        // right.
        for (int x : {0, 49, 150, 199}) ASSERT_EQ(qAlpha(wide.pixel(x, y)), 0) << x << "," << y;
    }
    EXPECT_EQ(paintMark({100, 160}, Qt::black, Qt::blue).copy(0, 30, 100, 100), square);
}

// Colours are compared by value: a separate painter with equal colours needs no repaint, and
// changing either colour alone is enough to need one.
TEST(BrandMark, RepaintsOnlyForAnotherColour)
{
    const BrandMarkPainter blue(Qt::blue, Qt::blue);
    EXPECT_FALSE(BrandMarkPainter(Qt::blue, Qt::blue).shouldRepaint(blue));
    EXPECT_TRUE(BrandMarkPainter(Qt::black, Qt::blue).shouldRepaint(blue));
    EXPECT_TRUE(BrandMarkPainter(Qt::blue, Qt::black).shouldRepaint(blue));
}

TEST(BrandWordmark, IsOneAccessibleElementNamedPexiltrove)
{
    BrandWordmark wordmark;
    wordmark.resize(wordmark.sizeHint());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&wordmark);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Pexiltrove");
    // With no children, a screen reader meets the name once and not the mark and the text as
    // separate items.
    EXPECT_EQ(accessible->childCount(), 0);
    EXPECT_GE(wordmark.sizeHint().width(), 37 + 7 + 60);
    EXPECT_GE(wordmark.sizeHint().height(), 37);
}

TEST(BrandIcon, DrawsTheMarkOnTheTileWithRoomForItsShadow)
{
    const QPixmap icon = BrandIcon::pixmap(128);
    const QImage image = icon.toImage();
    EXPECT_EQ(image.size(), QSize(128, 128));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);  // the tile's rounded corner
    int blue = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) blue += image.pixel(x, y) == AppTheme::color(AppTheme::BrandBlue).rgba();
    EXPECT_GT(blue, 500);
    // The shadow fades out inside the bitmap: nothing is cut at its edge.
    for (const int side : {16, 32, 128, 512}) {
        const QImage sized = BrandIcon::pixmap(side).toImage();
        int edge = 0;
        for (int i = 0; i < side; ++i) {
            // Takes the strongest alpha along all four edges. At most 1 of 255 may remain, which
            // is where a shadow cut off by the bitmap would show.
            edge = std::max({edge, qAlpha(sized.pixel(i, 0)), qAlpha(sized.pixel(i, side - 1)),
                             qAlpha(sized.pixel(0, i)), qAlpha(sized.pixel(side - 1, i))});
        }
        EXPECT_LE(edge, 1) << side;
    }
    BrandIcon widget(106);
    EXPECT_EQ(widget.side(), 106);
    // The widget is wider than its tile by a shadow margin on both sides, while side() still
    // reports the tile alone.
    EXPECT_EQ(widget.width(), 106 + 2 * BrandIcon::shadowMargin(106));
}

TEST(AppTheme, AppliesThePaletteTheTooltipDelayAndTheBundledIcons)
{
    AppTheme::apply(*qApp);
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(palette.color(QPalette::Window), QColor(0xF6, 0xF8, 0xFC));
    EXPECT_EQ(palette.color(QPalette::Highlight), QColor(0x33, 0x5C, 0xFF));
    EXPECT_EQ(palette.color(QPalette::Text), QColor(0x17, 0x24, 0x42));
    EXPECT_EQ(palette.color(QPalette::ToolTipBase), QColor(0x17, 0x24, 0x42));
    EXPECT_EQ(palette.color(QPalette::PlaceholderText), QColor(0x69, 0x75, 0x8B));
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 450);
    EXPECT_TRUE(qApp->styleSheet().contains("border-radius: 12px"));  // menus

    // The icon font comes from the app's own resources: the ligature draws a glyph.
    const QImage undo = AppTheme::icon(QStringLiteral("undo"), Qt::black, 18).pixmap(18, 18).toImage();
    int inked = 0;
    // Only pixels more than half opaque count, so faint antialiasing cannot pass for a drawn
    // glyph.
    for (int y = 0; y < undo.height(); ++y)
        for (int x = 0; x < undo.width(); ++x) inked += qAlpha(undo.pixel(x, y)) > 128;
    EXPECT_GT(inked, 20);
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Material Icons")));
}

TEST(AppTheme, PopupsAreRoundedOnlyWhereACompositorDrawsTheirCorners)
{
    for (const bool rounded : {false, true}) {
        AppTheme::apply(*qApp, rounded);
        QMenu menu;
        menu.addAction(QStringLiteral("Paste image"));
        // Applies the style now. A menu is otherwise polished only when first shown, and the
        // attribute read next could still have its earlier value.
        menu.ensurePolished();
        EXPECT_EQ(menu.testAttribute(Qt::WA_TranslucentBackground), rounded);
        EXPECT_EQ(qApp->styleSheet().contains("QMenu { border-radius: 0px; }"), !rounded);
        if (!rounded) {
            // Square and opaque: the corner pixel is the menu's own white, not see-through.
            const QImage shot = menu.grab().toImage();
            // With a 12-pixel radius this pixel would lie outside the arc: its centre is about
            // 14.8 pixels from the arc's centre at (12, 12).
            EXPECT_EQ(qAlpha(shot.pixel(1, 1)), 255);
        }
    }
    // Puts the default theme back, since the application outlives this test and the loop left its
    // own choice in place.
    AppTheme::apply(*qApp);
}

// The keyboard focus stands out (3:1, as WCAG 2.2 asks of a focus
// indicator) against everything it is drawn on, filled buttons too, and is
// not the blue that marks a selection.
TEST(AppTheme, TheFocusRing_StandsOutEverywhere_AndIsNotTheSelection)
{
    using A = AppTheme::Role;
    for (const A beside : {A::White, A::Page, A::BlueTint, A::FieldFill, A::BrandBlue, A::Hairline}) {
        EXPECT_GE(AppTheme::contrastRatio(AppTheme::focusColor(), AppTheme::color(beside)), 3.0) << int(beside);
    }
    // Anchors the formula itself: (1 + 0.05) / (0 + 0.05) = 21, the largest ratio there is.
    EXPECT_NEAR(AppTheme::contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);

    AppTheme::apply(*qApp);
    QWidget window;
    auto* filled = new QPushButton(QStringLiteral("Save image"), &window);
    // Set before the window is shown, because style sheet rules that select on a property are
    // matched when the widget is polished, not whenever the property changes.
    filled->setProperty("variant", "filled");
    filled->setGeometry(10, 10, 140, 36);
    auto* field = new QLineEdit(QStringLiteral("1600"), &window);
    field->setGeometry(10, 56, 140, 40);
    window.resize(160, 106);
    window.show();
    window.activateWindow();
    // Widgets in an inactive window do not get the focus, so without this wait the grabs below
    // could show them unfocused.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    filled->setFocus(Qt::TabFocusReason);
    const QImage shot = filled->grab().toImage();
    // The middle of the top row, away from the corners, where rounding could blend the ring with
    // what lies behind it.
    EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, 0)), AppTheme::focusColor()) << "the ring on a filled button";
    field->setFocus(Qt::TabFocusReason);
    const QImage typed = field->grab().toImage();
    // Read one row further in than on the button, so a ring only one pixel thick would fail here.
    EXPECT_EQ(QColor(typed.pixel(typed.width() / 2, 1)), AppTheme::focusColor()) << "two pixels of ring round a text field";
}

}  // namespace

}  // namespace pexiltrove
