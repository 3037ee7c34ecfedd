#include "editor/model/style_presets.h"
#include "editor/state/editor_actions.h"
#include "editor/ui/rail/preset_rail.h"
#include "editor/ui/rail/source_card.h"
#include "editor/ui/rail/thumbnail_cache.h"
#include "support/editor_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

constexpr int kCobalt = 0;
constexpr int kMidnight = 7;

TEST(SelectedPreset, FollowsTheColoursOfAGradient)
{
    const EditorSettings fresh;
    const struct {
        const char* what;
        EditorSettings settings;
        std::optional<int> preset;
    } cases[] = {
        {"fresh", fresh, kCobalt},
        {"transparent", fresh.copyWith({.transparent = true}), std::nullopt},
        {"solid", fresh.copyWith({.gradient = false}), std::nullopt},
        {"another angle", fresh.copyWith({.angle = 40}), kCobalt},
        {"custom colours", fresh.copyWith({.colorA = 0xFF010203}), std::nullopt},
        {"midnight", fresh.copyWith({.colorA = 0xFF55556F, .colorB = 0xFF252C38}), kMidnight},
        {"blurred image behind", fresh.copyWith({.backdrop = 2}), std::nullopt},
        {"a preset over a blurred image", kColorPresets[kMidnight].appliedTo(fresh.copyWith({.backdrop = 2})), kMidnight},
    };
    for (const auto& c : cases) EXPECT_EQ(selectedPreset(c.settings), c.preset) << c.what;
}

class PresetRailTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        actions = std::make_unique<CubitActions>(*cubit);
        rail = std::make_unique<PresetRail>(*cubit, *actions);
        following = cubit->listen([this](const EditorPageState& s) { rail->setState(s); });
        rail->setState(state());
        rail->resize(PresetRail::kWidth, 900);
        rail->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rail.get()));
    }

    void TearDown() override
    {
        following.reset();
        rail.reset();
        EditorFixture::TearDown();
    }

    void tap(int preset) const { QTest::mouseClick(rail->tile(preset), Qt::LeftButton); }

    std::unique_ptr<CubitActions> actions;
    std::unique_ptr<PresetRail> rail;
    Subscription following;
};

TEST_F(PresetRailTest, WithoutAnImage_CobaltIsSelectedAndThereIsNoSourceCard)
{
    EXPECT_TRUE(rail->tile(kCobalt)->isChecked());
    EXPECT_FALSE(rail->sourceCard()->isVisible());
    QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(rail->tile(kCobalt));
    EXPECT_EQ(tile->text(QAccessible::Name), QStringLiteral("Cobalt background"));
    EXPECT_TRUE(tile->state().checked);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(rail->tile(kMidnight))->text(QAccessible::Name),
              QStringLiteral("Midnight background"));
}

TEST_F(PresetRailTest, ApplyingAPreset_SetsFiveFieldsAndKeepsTheRest)
{
    givenImage();
    cubit->update(state().settings.copyWith(
        {.angle = 40, .browserFrame = true, .frameTitle = QStringLiteral("Notes"), .cropLeft = 0.1, .fill = true}));
    tap(kMidnight);
    const EditorSettings& s = state().settings;
    EXPECT_EQ(s.colorA, 0xFF55556F);
    EXPECT_EQ(s.colorB, 0xFF252C38);
    EXPECT_EQ(s.angle, 135.0);
    EXPECT_TRUE(s.browserFrame);
    EXPECT_EQ(s.frameTitle, QStringLiteral("Notes"));
    EXPECT_EQ(s.cropLeft, 0.1);
    EXPECT_TRUE(s.fill);
    EXPECT_TRUE(rail->tile(kMidnight)->isChecked());
    EXPECT_FALSE(rail->tile(kCobalt)->isChecked());

    // The angle changed keeps the selection; applying again resets it; at 135 it adds nothing.
    cubit->update(state().settings.copyWith({.angle = 60}));
    EXPECT_TRUE(rail->tile(kMidnight)->isChecked());
    tap(kMidnight);
    EXPECT_EQ(state().settings.angle, 135.0);
    int steps = 0;
    const EditorSettings before = state().settings;
    tap(kMidnight);
    EXPECT_EQ(state().settings, before);
    while (state().canUndo) {
        cubit->undo();
        ++steps;
    }
    EXPECT_EQ(steps, 4) << "the edit, Midnight, the angle, Midnight again; the last tap none";
}

TEST_F(PresetRailTest, WhileBusy_TapsChangeNothingAndReplaceIsDisabled)
{
    givenImage();
    EXPECT_TRUE(rail->sourceCard()->isVisible());
    EXPECT_TRUE(rail->replaceButton()->isEnabled());
    projects->restoreGate = std::make_shared<Gate>();
    auto restoring = cubit->restore();
    ASSERT_TRUE(state().busy);
    EXPECT_FALSE(rail->replaceButton()->isEnabled());
    tap(kMidnight);
    EXPECT_TRUE(rail->tile(kCobalt)->isChecked());
    projects->restoreGate->open();
    await(restoring);
    EXPECT_TRUE(rail->replaceButton()->isEnabled());
}

TEST_F(PresetRailTest, AnImage_BringsTheSourceCardAndLiveThumbnails)
{
    givenImage(QStringLiteral("a-rather-long-screenshot-name-from-yesterday.png"), {400, 300});
    EXPECT_TRUE(rail->sourceCard()->isVisible());
    EXPECT_EQ(rail->sourceCard()->findChild<QLabel*>(QStringLiteral("source-size"))->text(), QStringLiteral("400 × 300"));
    EXPECT_TRUE(rail->sourceCard()->findChild<QLabel*>(QStringLiteral("source-name"))->text().endsWith(QStringLiteral("…")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rail->thumbnails().isCurrent() && rail->thumbnails().thumbnail(kMidnight); }, 10'000));

    // Midnight's thumbnail: its gradient in the corners (colour A top right at 135°), the image inside.
    PresetTile* tile = rail->tile(kMidnight);
    const QImage shown = tile->grab().toImage();
    const QRectF area = tile->previewArea();
    const QColor topRight(shown.pixel(QPointF(area.right() - 4, area.top() + 4).toPoint()));
    const QColor bottomLeft(shown.pixel(QPointF(area.left() + 4, area.bottom() - 4).toPoint()));
    const QColor middle(shown.pixel(area.center().toPoint()));
    EXPECT_NEAR(topRight.red(), 0x55, 12);
    EXPECT_NEAR(bottomLeft.red(), 0x25, 12);
    EXPECT_EQ(middle, QColor(40, 120, 220)) << "the image itself";
}

TEST(ThumbnailCache, ThumbnailsCarryThePresetsLookWithALighterShadow)
{
    const EditorSettings settings{.width = 900, .padding = 0.2, .shadow = 0.9, .browserFrame = true};
    const EditorSettings thumb = ThumbnailCache::thumbnailSettings(settings, kMidnight);
    EXPECT_EQ(thumb, kColorPresets[kMidnight].appliedTo(settings).copyWith({.shadow = 0.25}));
    EXPECT_EQ(thumb.padding, 0.2);
    EXPECT_TRUE(thumb.browserFrame);
}

TEST(ThumbnailCache, ADragWaitsForOneJobAndRendersOnlyTheNewest)
{
    QImage picture(320, 200, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    const ImageHandle image = std::make_shared<const DecodedImage>(picture);
    int ready = 0;
    ThumbnailCache cache([&] { ++ready; });
    for (int i = 0; i < 30; ++i) {
        cache.request(image, EditorSettings{}.copyWith({.padding = 0.01 * i}), QSize(80, 64), 1.0, {0, 1, 2});
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache.isCurrent(); }, 10'000));
    EXPECT_LE(cache.jobsStarted(), 2) << "the first, then only the last";
    cache.request(image, EditorSettings{}.copyWith({.padding = 0.29}), QSize(80, 64), 1.0, {0, 1, 2});
    EXPECT_TRUE(cache.isCurrent()) << "the same request again costs nothing";
    ASSERT_TRUE(cache.thumbnail(2));
    EXPECT_EQ(cache.thumbnail(2)->size(), QSize(80, 64));
}

}  // namespace
}  // namespace pexiltrove
