/*
 * Drives the preset rail as a user would, with clicks, menus, dialogs and drops, and checks both
 * the resulting editor state and what the rail shows. Input goes from the rail through the actions
 * to the cubit, and the new state comes back to the rail by a subscription; saved styles take a
 * similar way back from the shelf. Commands and thumbnails finish later on the event loop, so the
 * tests wait for them before looking. The plain tests at the start and the end check preset
 * matching and the thumbnail cache without a rail.
 */
#include "editor/data/style_codec.h"
#include "editor/model/style_presets.h"
#include "editor/state/editor_actions.h"
#include "editor/state/style_shelf.h"
#include "editor/ui/rail/preset_rail.h"
#include "editor/ui/rail/source_card.h"
#include "editor/ui/rail/thumbnail_cache.h"
#include "support/editor_fixture.h"
#include "theme/app_theme.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>
#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

// Positions in kColorPresets, which also number the rail's tiles. The default settings carry the
// colours of preset 0, so a fresh editor has that tile selected.
constexpr int kCobalt = 0;
constexpr int kMidnight = 7;

TEST(SelectedPreset, FollowsTheColoursOfAGradient)
{
    const EditorSettings fresh;
    // The selection is worked out from the settings, not remembered. Both colours must match and
    // the gradient must be what is painted, so transparency, a solid fill or a backdrop image each
    // leave nothing selected. The angle does not count. The last row shows that applying a preset
    // also takes the backdrop out of the way, or its own tile would stay unselected.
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

// Puts a visible rail on top of the fixture's cubit and keeps it up to date the way the page
// would, by passing on every state the cubit reports.
class PresetRailTest : public EditorFixture {
protected:
    void SetUp() override
    {
        // The base comes first because the actions and the rail are built on its cubit.
        EditorFixture::SetUp();
        actions = std::make_unique<CubitActions>(*cubit);
        rail = std::make_unique<PresetRail>(*cubit, *actions);
        following = cubit->listen([this](const EditorPageState& s) { rail->setState(s); });
        // Hands over the current state directly, so the rail starts out right without waiting for
        // a first change.
        rail->setState(state());
        rail->resize(PresetRail::kWidth, 900);
        rail->show();
        // Clicks, visibility checks and grabbed pixels need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rail.get()));
    }

    void TearDown() override
    {
        // The listener uses the rail, so it has to go before the rail does; the rail in turn goes
        // before the base takes down what it was built on.
        following.reset();
        rail.reset();
        EditorFixture::TearDown();
    }

    // Clicks the middle of the tile with a real mouse event, so a disabled or covered tile would
    // show up as a failure.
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
    EXPECT_FALSE(rail->saveStyleButton()->isVisible()) << "no saved styles without them";
}

TEST_F(PresetRailTest, ApplyingAPreset_SetsFiveFieldsAndKeepsTheRest)
{
    givenImage();
    // Apart from the angle, these are values a preset must leave alone. The angle of 40 is there
    // to be replaced by the preset's 135. The whole update counts as one undo step.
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
    // Counts the history by undoing until nothing is left. Loading the image is not a step, so the
    // total is just the edits made in this test.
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
    // The gate holds the restore half way, which keeps the cubit busy for as long as the checks
    // below need. It must be opened before the await, or the wait would have nothing to end it.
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
    // The name is long enough to be cut off in the card, which is why the label is expected to end
    // in an ellipsis.
    givenImage(QStringLiteral("a-rather-long-screenshot-name-from-yesterday.png"), {400, 300});
    EXPECT_TRUE(rail->sourceCard()->isVisible());
    EXPECT_EQ(rail->sourceCard()->findChild<QLabel*>(QStringLiteral("source-size"))->text(), QStringLiteral("400 × 300"));
    EXPECT_TRUE(rail->sourceCard()->findChild<QLabel*>(QStringLiteral("source-name"))->text().endsWith(QStringLiteral("…")));
    // Thumbnails are rendered in the background. Grabbing the tile before its picture has arrived
    // would sample whatever it shows in the meantime.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rail->thumbnails().isCurrent() && rail->thumbnails().thumbnail(ThumbnailCache::presetKey(kMidnight)); }, 10'000));

    // Midnight's thumbnail: its gradient in the corners (colour A top right at 135°), the image inside.
    PresetTile* tile = rail->tile(kMidnight);
    // Samples four pixels inside the preview area to stay clear of its edge. Red runs from 0x55
    // (85) to 0x25 (37), a distance of 48, so a tolerance of 12 allows for the gradient's slope
    // and still fails if the two corners are swapped.
    const QImage shown = tile->grab().toImage();
    const QRectF area = tile->previewArea();
    const QColor topRight(shown.pixel(QPointF(area.right() - 4, area.top() + 4).toPoint()));
    const QColor bottomLeft(shown.pixel(QPointF(area.left() + 4, area.bottom() - 4).toPoint()));
    const QColor middle(shown.pixel(area.center().toPoint()));
    EXPECT_NEAR(topRight.red(), 0x55, 12);
    EXPECT_NEAR(bottomLeft.red(), 0x25, 12);
    EXPECT_EQ(middle, QColor(40, 120, 220)) << "the image itself";
}

// The "Your styles" group over real files in a folder of its own.
class RailStylesTest : public PresetRailTest {
protected:
    void SetUp() override
    {
        PresetRailTest::SetUp();
        // Where the platform honours this variable, per-user data now lands in the temporary
        // folder instead of the developer's own.
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        ASSERT_TRUE(QDir().mkpath(folder()));
        // The prefixes a, b and c fix the order of the files, and so of the tiles, while the
        // labels come from the names stored inside.
        write("a-wide.pexiltrove-style", {.name = QStringLiteral("Wide"), .settings = {.width = 2000, .colorA = 0xFF112233}});
        write("b-roomy.pexiltrove-style", {.name = QStringLiteral("Roomy"), .settings = {.padding = 0.3}});
        QFile broken(QDir(folder()).filePath("c-broken.pexiltrove-style"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // A lone brace cannot be decoded as a style. With no name to read, the tile falls back to
        // the file's name without its extension, "c-broken".
        broken.write("{");
        broken.close();
        shelf = std::make_shared<StyleShelf>(folder());
        // The cubit and the test share one shelf, so a style saved or deleted through the rail is
        // seen by both. The rail itself only receives the shelf's state, once here and then on
        // each change.
        cubit->setStyles(shelf);
        rail->setStyles(shelf->state());
        followingStyles = shelf->listen([this](const StyleShelfState& styles) { rail->setStyles(styles); });
        // Lets pending events, such as layout for the new tiles, run before a test clicks on them.
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        // This listener also uses the rail, which the parent's teardown destroys.
        followingStyles.reset();
        PresetRailTest::TearDown();
    }

    [[nodiscard]] QString folder() const { return home.filePath("styles"); }
    // The file is closed, and its content flushed, when it goes out of scope. A failed assertion
    // leaves only this helper, not the calling test.
    void write(const QString& name, const StyleCodec::EditorStyle& style) const
    {
        QFile file(QDir(folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(StyleCodec::encode(style));
    }
    // Labels in the rail's own order, so comparing the list checks the order as well as the
    // content.
    [[nodiscard]] QStringList shown() const
    {
        QStringList names;
        for (StyleTile* tile : rail->styleTiles()) names.append(tile->text());
        return names;
    }
    // Finds a tile by its exact label, or returns null. Most callers use the result at once, so
    // the name must be one the rail shows at that moment.
    [[nodiscard]] StyleTile* styleTile(const QString& name) const
    {
        for (StyleTile* tile : rail->styleTiles()) {
            if (tile->text() == name) return tile;
        }
        return nullptr;
    }
    // Lets the command the view started finish.
    void settle() const
    {
        if (!QTest::qWaitFor([this] { return !state().busy; }, 5'000)) ADD_FAILURE() << "the command did not finish";
    }
    // Picks the entry by its visible text, including the ellipsis where there is one. Settling
    // only waits until the cubit is not busy; for an entry that opens a dialog, the caller goes on
    // to fetch it with openDialog.
    void trigger(StyleTile* tile, const QString& entry)
    {
        QMenu* menu = rail->styleMenu(tile);
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) {
                action->trigger();
                settle();
                return;
            }
        }
        ADD_FAILURE() << "no menu entry " << entry.toStdString();
    }
    // Looks for a visible top-level window of the given type, as the rail hands out no pointer to
    // its dialogs. It relies on the click or menu entry returning while the dialog is still open.
    // After five seconds without one it returns null.
    template <typename Dialog>
    Dialog* openDialog() const
    {
        Dialog* found = nullptr;
        (void)QTest::qWaitFor([&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<Dialog*>(widget); dialog && dialog->isVisible()) found = dialog;
            }
            return found != nullptr;
        }, 5'000);  // the callers check what was found
        return found;
    }
    // Plays a drag by sending the enter and drop events straight to the rail, in the rail's
    // coordinates. The rail has to accept the enter event first, or the drop is not sent. The data
    // stays with the caller, who deletes it afterwards.
    void drop(QMimeData* data, QPoint at)
    {
        QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(rail.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(at), Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(rail.get(), &dropped);
        settle();
        QCoreApplication::processEvents();
    }

    // Removes itself and the files in it when the test object is destroyed.
    QTemporaryDir home;
    std::shared_ptr<StyleShelf> shelf;
    Subscription followingStyles;
};

TEST_F(RailStylesTest, TheGroupShowsTheFilesInOrder_ATapAppliesOne_ADamagedOneSaysWhyAndDoesNothing)
{
    givenImage();
    EXPECT_TRUE(rail->saveStyleButton()->isVisible());
    EXPECT_EQ(shown(), (QStringList{"Wide", "Roomy", "c-broken"}));
    StyleTile* broken = styleTile("c-broken");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(broken)->text(QAccessible::Description),
              "Damaged: This style is damaged or has invalid settings.");

    QTest::mouseClick(styleTile("Roomy"), Qt::LeftButton);
    // The whole settings are compared, so the style must bring its padding of 0.3 and leave
    // everything else at the defaults.
    EXPECT_EQ(state().settings, EditorSettings{}.copyWith({.padding = 0.3}));
    EXPECT_TRUE(styleTile("Roomy")->isChecked());
    EXPECT_FALSE(styleTile("Wide")->isChecked());
    QTest::mouseClick(broken, Qt::LeftButton);
    EXPECT_EQ(state().settings, EditorSettings{}.copyWith({.padding = 0.3}));
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath("c-broken.pexiltrove-style")));

    // Its live thumbnail: the style's colour in the corner.
    StyleTile* wide = styleTile("Wide");
    // Style thumbnails share the cache with the presets but are looked up by the tile's own key
    // instead of a preset number.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rail->thumbnails().isCurrent() && rail->thumbnails().thumbnail(wide->key()); }, 10'000));
    const QImage tile = wide->grab().toImage();
    const QRectF area = wide->previewArea();
    const QColor corner(tile.pixel(QPointF(area.right() - 4, area.top() + 4).toPoint()));
    EXPECT_NEAR(corner.red(), 0x11, 14);
    EXPECT_NEAR(corner.green(), 0x22, 14);
    EXPECT_NEAR(corner.blue(), 0x33, 14) << "the style's first colour, where the tile's own colours end";
}

TEST_F(RailStylesTest, DraggedToAnotherPlace_OrAStyleFileDroppedOnTheRail)
{
    auto* moving = new QMimeData;
    // A tile drag carries the path of its style file as UTF-8 text under the tile's own format.
    // That tells a move within the rail from a file coming from elsewhere, which arrives as a URL
    // below.
    moving->setData(StyleTile::kDragFormat, styleTile("c-broken")->path().toUtf8());
    // A point near the top left corner of the first tile, translated to the rail's coordinates.
    // Dropping there puts the moved style in front of "Wide".
    const QPoint first = styleTile("Wide")->mapTo(rail.get(), QPoint(4, 10));
    drop(moving, first);
    EXPECT_EQ(shown(), (QStringList{"c-broken", "Wide", "Roomy"}));
    delete moving;

    // Lies beside the styles folder, not in it, so the shelf does not know this file until it is
    // dropped.
    const QString outside = home.filePath("shared.pexiltrove-style");
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(StyleCodec::encode({.name = QStringLiteral("Shared"), .settings = {}}));
    file.close();
    auto* files = new QMimeData;
    files->setUrls({QUrl::fromLocalFile(outside)});
    drop(files, QPoint(20, 300));
    delete files;
    EXPECT_EQ(shown(), (QStringList{"Shared", "c-broken", "Wide", "Roomy"}));
    EXPECT_EQ(state().message, "Style added · shared.pexiltrove-style");
}

TEST_F(RailStylesTest, SaveRenameDefaultAndDelete_ThroughTheirDialogs)
{
    givenImage();
    // No style in the folder has a padding of 0.05, so the look is new and none but the saved tile
    // can match it.
    cubit->update(state().settings.copyWith({.padding = 0.05}));
    QTest::mouseClick(rail->saveStyleButton(), Qt::LeftButton);
    auto* naming = openDialog<QInputDialog>();
    ASSERT_TRUE(naming);
    // Setting the text and accepting stands in for typing a name and pressing OK.
    naming->setTextValue(QStringLiteral("Tight"));
    naming->accept();
    settle();
    EXPECT_EQ(shown(), (QStringList{"Tight", "Wide", "Roomy", "c-broken"}));
    EXPECT_TRUE(styleTile("Tight")->isChecked()) << "the current look";

    trigger(styleTile("Roomy"), QStringLiteral("Rename…"));
    auto* renaming = openDialog<QInputDialog>();
    ASSERT_TRUE(renaming);
    EXPECT_EQ(renaming->textValue(), "Roomy");
    renaming->setTextValue(QStringLiteral("Spacious"));
    renaming->accept();
    settle();
    EXPECT_EQ(shown(), (QStringList{"Tight", "Wide", "Spacious", "c-broken"}));
    EXPECT_EQ(renaming->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint), 0)
        << "a small dialog of ours: nothing to minimise or maximise";

    // Changes one value that belongs to a style and one that belongs to the image: the padding has
    // to reach the file, the crop must not.
    cubit->update(state().settings.copyWith({.padding = 0.22, .cropTop = 0.1}));
    trigger(styleTile("Spacious"), QStringLiteral("Update to current look"));
    // Reads the file back from disk, so the check covers what was written and not just what the
    // shelf holds in memory.
    const StyleCodec::EditorStyle updated = StyleLibrary::readFile(styleTile("Spacious")->path());
    EXPECT_EQ(updated.name, "Spacious");
    EXPECT_EQ(updated.settings.padding, 0.22);
    EXPECT_FALSE(updated.settings.cropTop) << "the image's framing is not the style's";
    EXPECT_EQ(state().message, "Style updated · Spacious");
    EXPECT_EQ(shown(), (QStringList{"Tight", "Wide", "Spacious", "c-broken"})) << "in its place";

    trigger(styleTile("Wide"), QStringLiteral("Use as default for new images"));
    EXPECT_TRUE(styleTile("Wide")->isDefault());
    // The default is kept as a file name, neither the full path nor the label shown on the tile.
    EXPECT_EQ(shelf->state().defaultFile, "a-wide.pexiltrove-style");

    // Deleting asks first; cancelled, the style stays.
    trigger(styleTile("Wide"), QStringLiteral("Delete…"));
    auto* asked = openDialog<QMessageBox>();
    ASSERT_TRUE(asked);
    asked->button(QMessageBox::Cancel)->click();
    settle();
    EXPECT_EQ(shown().size(), 4);
    trigger(styleTile("Wide"), QStringLiteral("Delete…"));
    asked = openDialog<QMessageBox>();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->text(), "Delete the style “Wide”?");
    for (QAbstractButton* button : asked->buttons()) EXPECT_TRUE(button->icon().isNull()) << "words, not stock pictures";
    const QImage icon = asked->iconPixmap().toImage();
    // One pixel of exactly the theme's error colour is enough. Smoothed edges blend into other
    // shades, so asking for more would be brittle.
    bool ours = false;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) ours = ours || icon.pixel(x, y) == AppTheme::Error;
    }
    EXPECT_TRUE(ours) << "the icon is drawn in our colours";
    // The delete button is found by its label, while Cancel above is a standard button that can be
    // asked for directly.
    for (QAbstractButton* button : asked->buttons()) {
        if (button->text() == QStringLiteral("Delete")) button->click();
    }
    settle();
    EXPECT_EQ(shown(), (QStringList{"Tight", "Spacious", "c-broken"}));
    EXPECT_FALSE(QFile::exists(QDir(folder()).filePath("a-wide.pexiltrove-style")));
    // The deleted style was the default chosen above, so its file name must be cleared too and not
    // point to a file that is gone.
    EXPECT_TRUE(shelf->state().defaultFile.isEmpty());
}

TEST(ThumbnailCache, ThumbnailsCarryThePresetsLookWithALighterShadow)
{
    const EditorSettings settings{.width = 900, .padding = 0.2, .shadow = 0.9, .browserFrame = true};
    const EditorSettings thumb = ThumbnailCache::thumbnailSettings(settings, kMidnight);
    // The expected look is the preset applied to the current settings, with the shadow brought
    // down from 0.9 to 0.25. Padding and frame carry over, so the thumbnail follows the user's own
    // layout.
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
    // One set of looks stands for one position of a padding slider, with three presets to render
    // for each.
    auto looks = [](double padding) {
        std::vector<ThumbnailCache::Look> wanted;
        for (int preset : {0, 1, 2}) {
            const EditorSettings settings = EditorSettings{}.copyWith({.padding = padding});
            wanted.push_back({ThumbnailCache::presetKey(preset), ThumbnailCache::thumbnailSettings(settings, preset)});
        }
        return wanted;
    };
    // Thirty requests in a row without returning to the event loop, with padding from 0 to 0.29.
    // The first may start a job; each later one replaces the request still waiting, so positions
    // in between are never rendered.
    for (int i = 0; i < 30; ++i) cache.request(image, QSize(80, 64), 1.0, looks(0.01 * i));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache.isCurrent(); }, 10'000));
    EXPECT_LE(cache.jobsStarted(), 2) << "the first, then only the last";
    // The same image, size, scale and looks as the last request. The cache must be current at
    // once, with no wait in between.
    cache.request(image, QSize(80, 64), 1.0, looks(0.29));
    EXPECT_TRUE(cache.isCurrent()) << "the same request again costs nothing";
    ASSERT_TRUE(cache.thumbnail(ThumbnailCache::presetKey(2)));
    // At a scale of 1.0 the result has exactly the requested size, although the picture's 320 by
    // 200 has other proportions.
    EXPECT_EQ(cache.thumbnail(ThumbnailCache::presetKey(2))->size(), QSize(80, 64));
}

}  // namespace
}  // namespace pexiltrove
