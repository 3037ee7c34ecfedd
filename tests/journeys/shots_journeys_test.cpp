// Journeys with several images in one picture: dropped together and
// combined, arranged and reordered from the Images section, exported through
// the real dialogs, saved, and back after a restart.
#include "editor/data/local_project_loader.h"
#include "editor/render/composition_layout.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/state/shot_cards.h"
#include "editor/ui/canvas/editor_canvas.h"
#include "editor/ui/controls/studio_segments.h"
#include "editor/ui/editor_commands.h"
#include "editor/ui/editor_page.h"
#include "editor/ui/export/batch_dialog.h"
#include "editor/ui/inspector/editor_inspector.h"
#include "journeys/journey.h"
#include "support/images.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace pexiltrove {
namespace {

using ShotsJourneys = JourneyTest;

const QColor kRed(220, 40, 40);
const QColor kBlue(40, 40, 220);
const QColor kGreen(40, 180, 60);

// The colour at the middle of each card of a picture drawn with `settings`, in order.
std::vector<QRgb> cardColours(const QImage& picture, const EditorSettings& settings, const std::vector<QSize>& sizes)
{
    // Only the sizes are handed to the layout. They must come in the picture's own order, as each
    // card is placed by its position in the list.
    std::vector<CompositionLayout::Shape> shapes;
    for (const QSize& size : sizes) shapes.push_back({QSizeF(size), {}});
    std::vector<QRgb> colours;
    // The layout works in units of the settings, while the picture may have been drawn larger or
    // smaller. A picture 3200 wide under settings 1600 wide gives 2, so a card centred at (800,
    // 600) is probed at (1600, 1200). The width alone decides, so the picture must keep the
    // proportions of the settings.
    const double scale = double(picture.width()) / double(settings.width);
    for (const CompositionLayout& card : CompositionLayout::computeCards(QSizeF(settings.width, settings.height), shapes, settings)) {
        // The alpha byte is forced to opaque because QColor::rgb(), which the results are compared
        // with, gives an opaque value as well.
        colours.push_back(picture.pixel((card.imageBox.center() * scale).toPoint()) | 0xFF000000u);
    }
    return colours;
}

// One run takes the three images through the whole chain, and the order is checked four ways: on
// the preview, in the exported picture, by the count in the saved project and in the restored
// session.
TEST_F(ShotsJourneys, ThreeDroppedImages_CombinedArrangedReordered_ExportedSavedAndBackAfterARestart)
{
    // Each file has a colour and a shape of its own, so a wrong order shows up as a wrong colour
    // at a card's middle.
    const std::vector<std::pair<QString, QColor>> files{{"red.png", kRed}, {"blue.png", kBlue}, {"green.png", kGreen}};
    const std::vector<QSize> sizes{{300, 200}, {200, 300}, {240, 240}};
    QStringList paths;
    for (std::size_t i = 0; i < files.size(); ++i) {
        QFile file(path(files[i].first));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testimages::encoded(sizes[i], files[i].second));
        paths.append(file.fileName());
    }
    launch();
    // Declared outside the coroutine because the exported picture is measured against these
    // settings after the app has quit.
    EditorSettings exported;
    run([&, this]() -> QCoro::Task<> {
        co_await idle();
        // Three files dropped at once: the dialog for several, where they become one picture.
        dropOnCanvas(paths);
        BatchDialog* batch = nullptr;
        // The dialog appears some time after the drop, so the pointer is fetched anew on each poll
        // and may be null until then.
        co_await until([&] {
            batch = page().commands().batchDialog();
            return batch && batch->isVisible();
        }, "the dialog for several images");
        click(batch->combineButton());
        // The count alone is not enough: the next steps act on the editor, so its command has to
        // be finished too.
        co_await until([this] { return state().shotCount() == 3 && !state().busy; }, "the three images");
        co_await idle();

        // The Images section: a column, then the green one moved up to the top.
        page().inspector()->tapTab(1);
        auto* arrangement = page().inspector()->findChild<SegmentStrip*>("images-arrangement");
        // Missing widgets throw here instead of using ASSERT_TRUE, whose plain return statement
        // does not compile inside a coroutine.
        if (!arrangement || !arrangement->isVisible()) throw JourneyFailure("the arrangement is not shown");
        click(arrangement->option(1));  // Column
        co_await until([this] { return state().settings.arrangement == std::int64_t(Arrangement::Column); }, "a column");
        auto* list = page().inspector()->findChild<QListWidget*>("images-list");
        if (!list || list->count() != 3) throw JourneyFailure("the images are not listed");
        // The row has to be scrolled into view first, or its rectangle could lie outside the
        // viewport and the click would miss it.
        list->scrollToItem(list->item(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        co_await until([this] { return state().shotIndex == 2; }, "the green one chosen");
        auto* earlier = page().inspector()->findChild<QToolButton*>("images-earlier");
        click(earlier);
        // The choice follows the moved image, which is why the same button can be clicked again.
        // Red, blue, green becomes red, green, blue at index 1, then green, red, blue at index 0.
        co_await until([this] { return state().shotIndex == 1; }, "moved up once");
        click(earlier);
        co_await until([this] { return state().shotIndex == 0; }, "moved to the top");
        EXPECT_EQ(state().undoName, "Arrange images");
        // The canvas shows them so: each card's middle, probed on the preview.
        co_await idle();
        auto* preview = page().canvas()->findChild<QWidget*>("composition-preview");
        if (!preview) throw JourneyFailure("no preview");
        // The grab has the size of the widget on screen. Scaling it to the settings' size makes
        // the factor in cardColours 1.
        const QImage shown = preview->grab().toImage().scaled(int(state().settings.width), int(state().settings.height));
        // The sizes are listed in the new order, green, red, blue, which are 2, 0 and 1 in the
        // original list.
        EXPECT_EQ(cardColours(shown, state().settings, {sizes[2], sizes[0], sizes[1]}),
                  (std::vector<QRgb>{kGreen.rgb(), kRed.rgb(), kBlue.rgb()}));

        // Export through the dialog and the save panel.
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        (void)co_await exportDialog();
        co_await key(QKeySequence(Qt::Key_Return));
        choose(co_await fileDialog(), path("combined.png"));
        // The file may exist before the command has finished with it, so both conditions are
        // awaited.
        co_await until([this] { return QFile::exists(path("combined.png")) && !state().busy; }, "the export");
        exported = state().settings;
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_S));
        choose(co_await fileDialog(), path("three.pexiltrove"));
        co_await until([this] { return QFile::exists(path("three.pexiltrove")) && !state().busy; }, "the project");
        co_await idle();
        quit();
    });
    const QImage picture = testimages::decode([&] {
        QFile file(path("combined.png"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());
    // This has to stop the test on a mismatch, as the probes below would otherwise land on the
    // wrong places or outside the picture.
    ASSERT_EQ(picture.size(), QSize(int(exported.width), int(exported.height)));
    EXPECT_EQ(cardColours(picture, exported, {sizes[2], sizes[0], sizes[1]}),
              (std::vector<QRgb>{kGreen.rgb(), kRed.rgb(), kBlue.rgb()}));
    QFile saved(path("three.pexiltrove"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const EditorProject project = LocalProjectLoader::decode(saved.readAll());
    // Two entries stand for three images, since a project carries one image in its own name and
    // bytes, as a project with a single image does.
    EXPECT_EQ(project.shots.size(), 2u);
    EXPECT_EQ(project.settings.arrangement, std::int64_t(Arrangement::Column));

    // The next day: the same three, in the same order.
    relaunch();
    run([&, this]() -> QCoro::Task<> {
        // No file is given to this second launch, so the images can come only from what the first
        // run left behind.
        co_await until([this] { return state().shotCount() == 3 && !state().busy; }, "the session's three images");
        co_await idle();
        const CompositionRenderer::Cards cards = cardsOf(state(), state().settings);
        std::vector<QRgb> colours;
        // These pixels come from the source images, not from a drawn picture. Each image is one
        // flat colour, so any point inside it will do.
        for (const auto& card : cards) colours.push_back(card.image->image().pixel(5, 5) | 0xFF000000u);
        EXPECT_EQ(colours, (std::vector<QRgb>{kGreen.rgb(), kRed.rgb(), kBlue.rgb()}));
        quit();
    });
}

}  // namespace
}  // namespace pexiltrove
