/*
 * Drives the editor's canvas widget through real and synthetic input events and checks what the
 * user sees, what reaches the actions and what is rendered. Where only the requests matter, a
 * recorder takes the place of the actions; elsewhere they act on a real state holder. The canvas
 * doesn't follow that holder by itself: a test either subscribes and passes each state on, or
 * calls setState after every change, and without that the widgets keep showing the old state.
 * Visibility, layout and pixel checks come after the window has been exposed. Rendering checks
 * compare grabbed widgets with exported images, or count how often the preview rendered.
 */
#include "editor/ui/canvas/canvas_overlays.h"
#include "editor/ui/canvas/canvas_stage.h"
#include "editor/ui/canvas/composition_preview.h"
#include "editor/ui/canvas/crop_overlay.h"
#include "editor/model/crop_frame.h"
#include "editor/ui/canvas/editor_canvas.h"
#include "editor/state/shot_cards.h"
#include "editor/ui/export/export_drag.h"
#include "editor/ui/canvas/empty_canvas.h"
#include "editor/ui/controls/tabular_label.h"
#include "editor/render/composition_layout.h"
#include "editor/render/composition_export.h"
#include "support/editor_fixture.h"
#include "support/no_actions.h"
#include "theme/app_theme.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFile>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

#include <set>

#include <cmath>

namespace pexiltrove {
namespace {

// Records what the canvas asked for.
class RecordingActions final : public NoActions {
public:
    // Only the path is kept and nothing is opened, so tests can drop files that don't exist.
    void dropImage(const QString& path) override { dropped.append(path); }
    void importImage() override { ++imports; }
    void sample() override { ++samples; }

    QStringList dropped;
    int imports = 0;
    int samples = 0;
};

// A PNG with detail in every pixel: gradients and a fine grid.
QByteArray detailedPng(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // Red and green wrap around about every 37 and 51 pixels, and blue flips in cells of 8: (8, 0)
    // gives 230, (8, 8) gives 40. Such sharp changes make a shifted or differently scaled picture
    // show up in a pixel comparison.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x ^ y) & 8) ? 230 : 40));
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer writes straight into `png`, and must be open for writing before the image is
    // saved to it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return png;
}

// Left at their defaults, the image and the source are null, which is enough for rules that look
// only at settings and at which source is set.
EditorPageState stateWith(const EditorSettings& settings, ImageHandle image = {},
                          std::shared_ptr<const ImageSource> source = {})
{
    EditorPageState state;
    state.settings = settings;
    state.image = std::move(image);
    state.source = std::move(source);
    return state;
}

// Looks the label up by object name and dereferences it unchecked, so renaming the label in the
// canvas crashes the tests that read it.
QString zoomLevel(const EditorCanvas& canvas)
{
    return canvas.findChild<TabularLabel*>(QStringLiteral("zoom-level"))->text();
}

// The canvas in a window of its own, laid out at `size`.
void showAt(EditorCanvas& canvas, QSize size)
{
    canvas.resize(size);
    canvas.show();
    // A failed assertion here returns from this helper only; the calling test records the failure
    // but carries on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
}

// Gives each test actions that work on the fixture's own cubit, so that a click in the canvas
// changes the state the test reads through state().
class EditorCanvasTest : public EditorFixture {
protected:
    void SetUp() override
    {
        // The base has to be set up first, because the next line dereferences the cubit.
        EditorFixture::SetUp();
        actions = std::make_unique<CubitActions>(*cubit);
    }

    std::unique_ptr<CubitActions> actions;
};

TEST(ShouldResetView, NewSourceOrCanvasSize_ResetsAndNothingElseDoes)
{
    const auto source = std::make_shared<const ImageSource>(ImageSource{.name = QStringLiteral("a.png"), .bytes = "x"});
    // Equal in name and bytes but a different object. The reset must go by which object it is, not
    // by its contents, or opening the same file again would keep the old zoom.
    const auto sameFileAgain = std::make_shared<const ImageSource>(*source);
    const EditorPageState before = stateWith(EditorSettings{}, {}, source);
    // Each row changes one thing against `before`. Rows meant not to reset pass the same source
    // pointer, so that the setting is the only difference.
    const struct {
        const char* change;
        EditorPageState after;
        bool reset;
    } cases[] = {
        {"the same file loaded again", stateWith(EditorSettings{}, {}, sameFileAgain), true},
        {"width", stateWith(EditorSettings{}.copyWith({.width = 1601}), {}, source), true},
        {"height", stateWith(EditorSettings{}.copyWith({.height = 900}), {}, source), true},
        {"colour", stateWith(EditorSettings{}.copyWith({.colorA = 0xFF000000}), {}, source), false},
        {"padding", stateWith(EditorSettings{}.copyWith({.padding = 0.2}), {}, source), false},
        {"crop", stateWith(EditorSettings{}.copyWith({.cropLeft = 0.1}), {}, source), false},
        {"busy", before.copyWith({.busy = true}), false},
    };
    // Names the changed field on failure, as the loop would otherwise not tell which row it was.
    for (const auto& c : cases) EXPECT_EQ(shouldResetView(before, c.after), c.reset) << c.change;
}

TEST_F(EditorCanvasTest, WithoutAnImage_ShowsTheEmptyStateTheSizeAndTheLockNote)
{
    RecordingActions recording;
    EditorCanvas canvas(recording);
    showAt(canvas, {1200, 800});
    // No state has been given to the canvas yet, so this is the size it starts out with.
    EXPECT_EQ(canvas.findChild<TabularLabel*>(QStringLiteral("canvas-size"))->text(), QStringLiteral("1600 × 1200"));
    auto* empty = canvas.findChild<EmptyCanvas*>(QStringLiteral("empty-canvas"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_FALSE(canvas.findChild<QToolButton*>(QStringLiteral("zoom-in"))->isVisible());
    EXPECT_FALSE(canvas.preview()->isVisible());

    // Clicks the real buttons, so the wiring from button to action is checked along with the
    // labels.
    QTest::mouseClick(empty->chooseButton(), Qt::LeftButton);
    QTest::mouseClick(empty->sampleButton(), Qt::LeftButton);
    EXPECT_EQ(recording.imports, 1);
    EXPECT_EQ(recording.samples, 1);
    EXPECT_EQ(empty->chooseButton()->text(), QStringLiteral("Choose an image"));
    EXPECT_EQ(empty->sampleButton()->text(), QStringLiteral("Explore with a sample"));
}

TEST_F(EditorCanvasTest, Sample_FromTheEmptyState_LoadsThroughTheRealStateHolder)
{
    EditorCanvas canvas(*actions);
    // Passes every new state on to the canvas. The subscription is declared after the canvas and
    // so destroyed before it, which matters because the lambda refers to the canvas.
    const Subscription following = cubit->listen([&](const EditorPageState& s) { canvas.setState(s); });
    showAt(canvas, {1200, 800});
    QTest::mouseClick(canvas.findChild<EmptyCanvas*>(QStringLiteral("empty-canvas"))->sampleButton(), Qt::LeftButton);
    // Loading finishes through the event loop, so the test has to keep it running. It waits for
    // the image and for the end of the busy state, as one alone could hold in between.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(state().image) && !state().busy; }, 10'000));
    EXPECT_TRUE(canvas.preview()->isVisible());
    EXPECT_FALSE(canvas.findChild<EmptyCanvas*>(QStringLiteral("empty-canvas"))->isVisible());
    EXPECT_TRUE(canvas.findChild<QToolButton*>(QStringLiteral("zoom-in"))->isVisible());
    // The default 1600 × 1200 output in a 1200 × 800 window, the same fit of 593 / 1200 as the
    // viewport's own worked example.
    EXPECT_EQ(zoomLevel(canvas), QStringLiteral("49%"));
}

// Every drawing tool stays on a short stage: the tools take a second column
// rather than running off its bottom.
TEST_F(EditorCanvasTest, DrawingTools_AllOnTheStage_InTwoColumnsWhereItIsShort)
{
    EditorCanvas canvas(*actions);
    const Subscription following = cubit->listen([&](const EditorPageState& s) { canvas.setState(s); });
    showAt(canvas, {1200, 800});
    QTest::mouseClick(canvas.findChild<EmptyCanvas*>(QStringLiteral("empty-canvas"))->sampleButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(state().image) && !state().busy; }, 10'000));
    // The first size leaves room for a single column, the second is too low for it. The window is
    // resized in place, so the strip has to rearrange itself rather than be built anew.
    for (const QSize size : {QSize(1200, 800), QSize(700, 420)}) {
        canvas.resize(size);
        // Lets pending layout work run; without it the buttons could still have the positions of
        // the previous size.
        QCoreApplication::processEvents();
        QWidget* strip = canvas.toolStrip();
        const QRect stage = strip->parentWidget()->rect();
        const QList<QToolButton*> tools = strip->findChildren<QToolButton*>();
        ASSERT_EQ(tools.size(), Annotation::kKindCount + 1) << "the select tool and one for each kind";
        std::set<int> columns;
        for (QToolButton* tool : tools) {
            // The button's place in the coordinates of the strip's parent, the same ones `stage`
            // is in.
            const QRect at(tool->mapTo(strip->parentWidget(), QPoint(0, 0)), tool->size());
            EXPECT_TRUE(stage.contains(at)) << tool->accessibleName().toStdString() << " at " << size.height();
            // Buttons in one column share their left edge, so the number of different x values is
            // the number of columns.
            columns.insert(at.x());
        }
        EXPECT_EQ(columns.size(), size.height() == 800 ? 1u : 2u);
        // Its sides run straight between round ends: white at its left edge, its width down.
        const QImage drawn = strip->grab().toImage();
        // A grab is in device pixels, more than the widget's own width on a high-density screen;
        // the factor turns widget coordinates into image ones.
        const double scale = double(drawn.width()) / strip->width();
        // As far down as the strip is wide is well past a round end, whose radius is at most half
        // the width. White at x = 3 therefore means the side is straight there.
        EXPECT_EQ(QColor(drawn.pixel(int(3 * scale), int(strip->width() * scale))), AppTheme::color(AppTheme::White))
            << "at " << size.height();
    }
}

TEST_F(EditorCanvasTest, ZoomControls_AndTheResetRule)
{
    givenImage();
    EditorCanvas canvas(*actions);
    // Nothing is subscribed in this test, so each change to the cubit below needs its own
    // setState.
    canvas.setState(state());
    showAt(canvas, {1200, 800});
    EXPECT_EQ(zoomLevel(canvas), QStringLiteral("49%"));
    QTest::mouseClick(canvas.findChild<QToolButton*>(QStringLiteral("zoom-in")), Qt::LeftButton);
    EXPECT_EQ(zoomLevel(canvas), QStringLiteral("62%"));
    QTest::mouseClick(canvas.findChild<QPushButton*>(QStringLiteral("zoom-actual")), Qt::LeftButton);
    EXPECT_EQ(zoomLevel(canvas), QStringLiteral("100%"));
    QTest::mouseClick(canvas.findChild<QPushButton*>(QStringLiteral("zoom-fit")), Qt::LeftButton);
    EXPECT_EQ(zoomLevel(canvas), QStringLiteral("49%"));

    // A colour, a crop and an undo keep the view; a new width resets it.
    canvas.zoomIn();
    // Two changes that must not reset the view, in one update. The undo that follows takes the
    // canvas back through the same rule in the other direction.
    cubit->update(state().settings.copyWith({.colorA = 0xFF102030, .cropTop = 0.2}));
    canvas.setState(state());
    cubit->undo();
    canvas.setState(state());
    EXPECT_EQ(zoomLevel(canvas), QStringLiteral("62%"));
    cubit->update(state().settings.copyWith({.width = 1200}));
    canvas.setState(state());
    // Back at the fit. The zoom was 1.25 steps up before, so a kept view would fail here.
    EXPECT_EQ(canvas.zoom(), 1.0);

    // The same file opened again is a new source: the view resets.
    canvas.zoomIn();
    // Gives the cubit a fresh source object with the same name and size, which counts as a change
    // even though the picture looks the same.
    givenImage();
    canvas.setState(state());
    EXPECT_EQ(canvas.zoom(), 1.0);
}

TEST_F(EditorCanvasTest, Drop_TakesTheFirstFileAndTheOverlayFollowsTheDrag)
{
    RecordingActions recording;
    EditorCanvas canvas(recording);
    showAt(canvas, {1200, 800});
    auto* overlay = canvas.findChild<QWidget*>(QStringLiteral("drop-overlay"));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/one.png")), QUrl::fromLocalFile(QStringLiteral("/tmp/two.jpg")),
                   QUrl::fromLocalFile(QStringLiteral("/tmp/three.webp"))});

    // Sent directly to the widget, so no real drag is needed. The event only points to the mime
    // data, which has to outlive it.
    QDragEnterEvent enter(QPoint(600, 400), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &enter);
    EXPECT_TRUE(canvas.isDragging());
    EXPECT_TRUE(overlay->isVisible());
    // Leaving without a drop must hide the overlay and pass nothing on.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&canvas, &leave);
    EXPECT_FALSE(canvas.isDragging());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(recording.dropped.isEmpty());

    QCoreApplication::sendEvent(&canvas, &enter);
    QDropEvent drop(QPointF(600, 400), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &drop);
    EXPECT_FALSE(overlay->isVisible());
    // Of the three files only the first is handed over, and only on the drop itself.
    EXPECT_EQ(recording.dropped, QStringList{QStringLiteral("/tmp/one.png")});
}

// Stands in for a chat window or a file manager: takes a drop, keeps what it got.
class DropTarget final : public QWidget {
public:
    // Qt delivers drag events only to widgets that accept drops.
    DropTarget() { setAcceptDrops(true); }
    QList<QUrl> urls;
    QByteArray png;

protected:
    // Accepting on entry is what a real target does to be offered the drop at all.
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        // Copied out during the event, since the mime data belongs to the drag and not to the
        // target.
        urls = event->mimeData()->urls();
        png = event->mimeData()->data(QStringLiteral("image/png"));
        event->acceptProposedAction();
    }
};

TEST_F(EditorCanvasTest, DragOut_ADropTargetGetsTheRenderedPngAsAFileAndAsData_TheHandleShowsWithAnImage)
{
    givenImage(QStringLiteral("shot.png"), {300, 200});
    EditorCanvas canvas(*actions);
    canvas.setState(state());
    showAt(canvas, {1200, 800});
    EXPECT_TRUE(canvas.findChild<QWidget*>(QStringLiteral("drag-out"))->isVisible());

    // A size different from the state's, so that the test notices if the drag renders from other
    // settings than the ones it is given.
    const EditorSettings settings = state().settings.copyWith({.width = 640, .height = 480});
    // The returned data is the caller's to delete, hence the unique_ptr.
    std::unique_ptr<QMimeData> data(ExportDrag::renderedData(*state().image, settings, nullptr, QStringLiteral("shot.png")));
    DropTarget target;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);

    // The comparison is byte for byte, so dragging out and exporting must go through the same
    // rendering and the same encoding.
    const QByteArray expected = CompositionExport::renderAndEncode(*state().image, settings, ExportFormat::Png);
    EXPECT_EQ(target.png, expected);
    ASSERT_EQ(target.urls.size(), 1);
    const QString file = target.urls.front().toLocalFile();
    EXPECT_EQ(QFileInfo(file).fileName(), suggestedExportName("shot.png", ExportFormat::Png));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected);
    // No permission bit for group or others may be set: a mode of 0600 passes, 0644 fails on both
    // read bits.
    EXPECT_EQ(written.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0)
        << "the user's own, in a folder anyone can list";

    // A second drag gets a file of its own under the same name.
    std::unique_ptr<QMimeData> again(ExportDrag::renderedData(*state().image, settings, nullptr, QStringLiteral("shot.png")));
    EXPECT_NE(again->urls().front().toLocalFile(), file);
    // The second drag must not replace or remove the first one's file, which a slow target may
    // still be reading.
    EXPECT_TRUE(QFile::exists(file));

    // The picture as it stands: with several images, every one of them.
    media->picked = ImageSource{.name = QStringLiteral("more.png"), .bytes = testimages::encoded({100, 100}, Qt::red)};
    await(cubit->shots().addImage());
    // Without two images the comparison below would prove nothing about the extra one.
    ASSERT_EQ(state().shotCount(), 2);
    // Takes the whole state rather than one image and its settings, which is how the second image
    // gets into the picture.
    std::unique_ptr<QMimeData> both(ExportDrag::renderedData(state()));
    const CompositionRenderer::Cards cards = cardsOf(state(), state().settings);
    EXPECT_EQ(both->data(QStringLiteral("image/png")),
              CompositionExport::renderAndEncode(*state().image, state().settings, ExportFormat::Png, nullptr, {}, nullptr, &cards));
    // The reverse check: if the second image were dropped on both sides, the comparison above
    // would still pass, but this one would not.
    EXPECT_NE(both->data(QStringLiteral("image/png")), CompositionExport::renderAndEncode(*state().image, state().settings, ExportFormat::Png));

    // An empty state has no image to drag, so the handle goes away again.
    canvas.setState(EditorPageState{});
    EXPECT_FALSE(canvas.findChild<QWidget*>(QStringLiteral("drag-out"))->isVisible());
}

// Cropping on the canvas: the whole picture with handles; a drag, a key and a
// shape are each one step to undo, and the sides are the ones shown.
TEST_F(EditorCanvasTest, CropOnCanvas_AHandleDragAKeyAndAShape_EachOneUndoStep_AsShown)
{
    // A quarter turn makes the shown sides differ from the source's, so mixing up the two would
    // give wrong numbers below.
    givenImage(QStringLiteral("shot.png"), {400, 300}, EditorSettings{.rotation = 1});
    EditorCanvas canvas(*actions);
    // Crop edits made on the canvas are written here; the subscription on the next line brings the
    // resulting state back to it.
    canvas.setSettingsSink(cubit.get());
    const Subscription following = cubit->listen([&canvas](const EditorPageState& s) { canvas.setState(s); });
    canvas.setState(state());
    showAt(canvas, {1200, 800});
    canvas.setCropping(true);
    CropOverlay* crop = canvas.cropOverlay();
    ASSERT_TRUE(crop->isVisible());
    // Focus has to move to the overlay at once, or the arrow and Enter keys would go elsewhere.
    EXPECT_TRUE(crop->hasFocus());
    EXPECT_TRUE(canvas.findChild<QWidget*>(QStringLiteral("crop-bar"))->isVisible());
    EXPECT_FALSE(canvas.findChild<QWidget*>(QStringLiteral("zoom-level"))->isVisible());
    // The whole picture, turned: 300 wide for 400 high.
    const QRectF whole = crop->keptOnStage();
    // Before any crop the kept part is the whole picture. The ratio is compared loosely because
    // the stage box may be rounded to pixels.
    EXPECT_NEAR(whole.width() / whole.height(), 300.0 / 400.0, 0.01);

    // The shown top edge dragged a quarter down cuts the source's left side.
    const QPoint top = whole.center().toPoint() - QPoint(0, int(whole.height() / 2));
    QTest::mousePress(crop, Qt::LeftButton, Qt::NoModifier, top);
    for (int step = 1; step <= 4; ++step) {
        // Built by hand so that the left button counts as held during the move. Steps of a
        // sixteenth of the height end at 4 / 16, the quarter the release is at.
        QMouseEvent move(QEvent::MouseMove, QPointF(top) + QPointF(0, whole.height() / 16 * step), crop->mapToGlobal(QPointF(top)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(crop, &move);
    }
    QTest::mouseRelease(crop, Qt::LeftButton, Qt::NoModifier, top + QPoint(0, int(whole.height() / 4)));
    // The height on the stage runs along the source's width, so a quarter of the shown height is
    // 0.25 of the source's left side. The top stays at 0.
    EXPECT_NEAR(state().settings.cropLeft, 0.25, 0.01);
    EXPECT_EQ(state().settings.cropTop, 0.0);
    EXPECT_EQ(state().undoName, QStringLiteral("Crop"));
    // Kept as measured rather than taken as 0.25, because the drag moves in whole pixels.
    const double dragged = state().settings.cropLeft;

    // The kept part moved up a step by key: a step of its own.
    QTest::keyClick(crop, Qt::Key_Up);
    // Moving up gives back one step on the source's left and takes one from its right, so the kept
    // part moves without changing size.
    EXPECT_NEAR(state().settings.cropLeft, dragged - CropOverlay::kKeyStep, 1e-6);
    EXPECT_NEAR(state().settings.cropRight, CropOverlay::kKeyStep, 1e-6);
    // The first undo takes back only the key press. The second takes back the drag as a whole,
    // though it came as four separate moves.
    cubit->undo();
    EXPECT_EQ(state().settings.cropLeft, dragged);
    cubit->undo();
    EXPECT_EQ(state().settings.cropLeft, 0.0) << "the whole drag was one step";

    // A shape is kept at once, square in pixels.
    canvas.setCropShape(EditorCanvas::CropShape::Square);
    const QRectF kept = CropFrame::kept(state().settings);
    // The kept part is in fractions of the turned picture, 300 by 400 px. Full width is 300 px, so
    // the height must be 0.75 of 400, also 300 px; half a pixel is allowed for rounding.
    EXPECT_NEAR(kept.width() * 300, kept.height() * 400, 0.5);
    EXPECT_NEAR(kept.width(), 1.0, 1e-6);

    // Enter finishes: the preview shows the crop again.
    QTest::keyClick(crop, Qt::Key_Return);
    EXPECT_FALSE(canvas.isCropping());
    EXPECT_FALSE(crop->isVisible());
    // Focus must not stay on the hidden overlay, or the next key press would miss the stage.
    EXPECT_TRUE(canvas.stage()->hasFocus()) << "back on the picture";
    EXPECT_TRUE(canvas.findChild<QWidget*>(QStringLiteral("zoom-level"))->isVisible());
}

TEST_F(EditorCanvasTest, DropWhileBusy_ChangesNothing)
{
    EditorCanvas canvas(*actions);
    showAt(canvas, {1200, 800});
    // The gate has to be in place before restore() starts. It holds the restore halfway, so the
    // state stays busy for as long as the test needs.
    projects->restoreGate = std::make_shared<Gate>();
    auto restoring = cubit->restore();
    ASSERT_TRUE(state().busy);
    canvas.setState(state());
    EXPECT_TRUE(canvas.findChild<QWidget*>(QStringLiteral("busy-bar"))->isVisible());

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/one.png"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &drop);
    // These actions would really read a dropped file, so an empty list shows that the drop was
    // turned away before that.
    EXPECT_TRUE(media->readPaths.isEmpty());
    EXPECT_FALSE(canvas.isDragging());
    // Lets the restore finish and waits for it, so that it doesn't outlive the test; the idle
    // state then takes the busy bar down.
    projects->restoreGate->open();
    await(restoring);
    canvas.setState(state());
    EXPECT_FALSE(canvas.findChild<QWidget*>(QStringLiteral("busy-bar"))->isVisible());
}

TEST_F(EditorCanvasTest, Backdrops_DotsEvery18FromEightAndCheckerCellsOf12)
{
    EditorCanvas canvas(*actions);
    showAt(canvas, {1200, 800});
    // The empty state lies over the stage and would hide the dots.
    canvas.findChild<EmptyCanvas*>(QStringLiteral("empty-canvas"))->hide();
    const QImage stage = canvas.stage()->grab().toImage();
    // Dots are centred at 8, 26, 44 and so on, which puts 17 halfway between two of them in both
    // directions: plain backdrop.
    const QRgb backdrop = stage.pixel(17, 17);
    EXPECT_EQ(QColor(backdrop), QColor(0xED, 0xF1, 0xF8));
    // Each point is the pixel just before a dot's centre: 7 for 8, 25 for 26, 43 for 44. The check
    // asks only for darker than the backdrop, as a small round dot has soft edges.
    for (const QPoint dot : {QPoint(7, 7), QPoint(25, 7), QPoint(43, 25)}) {
        EXPECT_LT(qGreen(stage.pixel(dot)), qGreen(backdrop)) << dot.x() << "," << dot.y();
    }
    // Points beside the dots in one direction or both; a wrong spacing or offset would put a dot
    // on one of them.
    for (const QPoint between : {QPoint(16, 7), QPoint(34, 16), QPoint(50, 50)}) {
        EXPECT_EQ(stage.pixel(between), backdrop) << between.x() << "," << between.y();
    }

    // A transparent composition shows the checkerboard from the box's top-left cell.
    givenImage();
    canvas.setState(state());
    cubit->update(state().settings.copyWith({.transparent = true}));
    canvas.setState(state());
    const QImage box = canvas.preview()->grab().toImage();
    const QColor tint = AppTheme::color(AppTheme::FieldFill);
    // Cells are 12 px, and a cell is tinted when its column and row add up to an even number: (3,
    // 3) is cell 0,0 and tinted, (15, 3) is 1,0 and white, (15, 15) is 1,1 and (27, 3) is 2,0,
    // both tinted.
    EXPECT_EQ(QColor(box.pixel(3, 3)), tint);
    EXPECT_EQ(QColor(box.pixel(15, 3)), QColor(Qt::white));
    EXPECT_EQ(QColor(box.pixel(15, 15)), tint);
    EXPECT_EQ(QColor(box.pixel(27, 3)), tint);
}

TEST_F(EditorCanvasTest, AtActualPixels_ThePreviewIsTheExportsOwnPixels)
{
    const EditorSettings settings{.width = 600, .height = 400, .padding = 0.05, .radius = 0.04, .browserFrame = true};
    // A stored project brings in the image and its settings together when restored, so the preview
    // and the export start from the same ones.
    projects->stored = EditorProject{.name = QStringLiteral("detail.png"), .bytes = detailedPng({700, 500}), .settings = settings};
    await(cubit->restore());
    ASSERT_TRUE(state().image);
    EditorCanvas canvas(*actions);
    canvas.setState(state());
    showAt(canvas, {1200, 800});
    canvas.actualPixels();
    ASSERT_EQ(zoomLevel(canvas), QStringLiteral("100%"));

    const QImage shown = canvas.preview()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // At 100% the preview is as large as the output, which the pixel by pixel comparison relies
    // on.
    ASSERT_EQ(shown.size(), QSize(600, 400));
    const QImage exported =
        testimages::decode(await(CompositionExport::exportImage(state().image, settings, ExportFormat::Png))).convertToFormat(QImage::Format_RGB32);
    // Adds up the differences in red, green and blue over the whole picture.
    double total = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = exported.pixel(x, y);
            total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    // An average of at most 2 levels of 255 per channel. This leaves room for small differences in
    // smoothing, while a picture shifted by a pixel would go far over with this much detail.
    EXPECT_LE(total / (600.0 * 400.0 * 3.0), 2.0);
}

// A dark solid background shows any part-covered edge pixel plainly: each
// edge of the preview is the background's colour, like the pixels inside it.
TEST_F(EditorCanvasTest, ThePreviewsEdges_AreTheCompositionsAtAnyZoom)
{
    givenImage("shot.png", {40, 30},
               EditorSettings{}.copyWith({.width = 1601, .height = 1199, .colorA = 0xFF101820, .gradient = false}));
    EditorCanvas canvas(*actions);
    canvas.setState(state());
    showAt(canvas, {1213, 807});
    // Looks at the fitted view and at three steps out. The odd canvas and window sizes make the
    // box's edges fall between pixels unless they are aligned.
    for (int step = 0; step < 4; ++step) {
        const QImage shown = canvas.preview()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor background(0x10, 0x18, 0x20);
        const int w = shown.width(), h = shown.height();
        // The middle of each edge, and two points next to corners, where two edges could both be
        // part-covered.
        for (const QPoint p : {QPoint(w - 1, h / 2), QPoint(0, h / 2), QPoint(w / 2, h - 1), QPoint(w / 2, 0),
                               QPoint(w - 1, 1), QPoint(1, h - 1)}) {
            EXPECT_EQ(QColor(shown.pixel(p)), background) << "zoom step " << step << " at " << p.x() << "," << p.y();
        }
        canvas.zoomOut();
    }
}

TEST_F(EditorCanvasTest, ShrunkImage_OnceTheViewRests_ThePreviewIsTheExportsFinePixels)
{
    const EditorSettings settings{.width = 600, .height = 400, .padding = 0.05, .radius = 0.04, .browserFrame = true};
    projects->stored = EditorProject{.name = QStringLiteral("detail.png"), .bytes = detailedPng({1400, 1000}), .settings = settings};
    await(cubit->restore());
    EditorCanvas canvas(*actions);
    canvas.setState(state());
    showAt(canvas, {1200, 800});
    canvas.actualPixels();
    CompositionPreview& preview = *canvas.preview();
    // Grabbing paints the preview, which renders the fast frame that is counted next.
    canvas.grab();
    const int fast = preview.renderCount();
    EXPECT_EQ(preview.fineCount(), 0) << "not while the view moves";
    // The fine frame comes from the event loop once the view has rested, so the test waits for it
    // instead of asking for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.fineCount() == 1; }));
    // Fine frames have a count of their own and don't raise this one.
    EXPECT_EQ(preview.renderCount(), fast);

    const QImage shown = preview.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage exported =
        testimages::decode(await(CompositionExport::exportImage(state().image, settings, ExportFormat::Png))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), exported.size());
    // The image's pixels (the buttons' anti-aliased rims may differ by a few levels).
    const QRect image = CompositionLayout::compute(QSizeF(600, 400), QSizeF(1400, 1000), settings).imageBox.toRect();
    // The largest single difference, not an average, so one wrong pixel is enough to fail; a level
    // of 1 is left for rounding.
    int worst = 0;
    for (int y = image.top(); y <= image.bottom(); ++y)
        for (int x = image.left(); x <= image.right(); ++x) {
            const QRgb a = shown.pixel(x, y), b = exported.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 1);

    // A new view: a fast frame at once, the fine one after it rests.
    canvas.zoomOut();
    canvas.grab();
    EXPECT_EQ(preview.renderCount(), fast + 1);
    // Still the earlier fine frame: moving the view must not wait for a new one.
    EXPECT_EQ(preview.fineCount(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.fineCount() == 2; }));
}

TEST_F(EditorCanvasTest, RebuildWithTheSameImageSettingsAndView_RendersNothing)
{
    givenImage();
    EditorCanvas canvas(*actions);
    canvas.setState(state());
    showAt(canvas, {1200, 800});
    canvas.grab();
    const int rendered = canvas.preview()->renderCount();
    // Makes sure something was rendered, or the equal counts below would hold for a preview that
    // never draws.
    ASSERT_GT(rendered, 0);

    // Being busy, showing a message and a drag passing over change the widgets around the picture
    // but not the picture, so the finished frame has to be reused.
    canvas.setState(state().copyWith({.busy = true}));
    canvas.setState(state().copyWith({.message = QStringLiteral("something else")}));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/one.png"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &enter);
    canvas.grab();
    EXPECT_EQ(canvas.preview()->renderCount(), rendered);

    canvas.zoomIn();
    canvas.grab();
    // Shows that the count does rise for a real change, one render for a new zoom and one more for
    // new settings.
    EXPECT_EQ(canvas.preview()->renderCount(), rendered + 1);
    cubit->update(state().settings.copyWith({.padding = 0.2}));
    canvas.setState(state());
    canvas.grab();
    EXPECT_EQ(canvas.preview()->renderCount(), rendered + 2);
}

TEST_F(EditorCanvasTest, DragAndWheel_PanAndZoomWithinTheLimits)
{
    givenImage();
    EditorCanvas canvas(*actions);
    canvas.setState(state());
    showAt(canvas, {1200, 800});
    CanvasStage* stage = canvas.stage();
    const QRectF before = canvas.viewport().boxOnStage();
    QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QTest::mouseMove(stage, QPoint(460, 330));
    QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, QPoint(460, 330), 500);  // rested: no glide
    // The box moves by exactly the pointer's path, (460 - 400, 330 - 300), with nothing added
    // after the release.
    EXPECT_EQ(canvas.viewport().boxOnStage().topLeft(), before.topLeft() + QPointF(60, 30));

    for (int i = 0; i < 40; ++i) {
        // An angle of 120 is one wheel notch. With no pixel distance and no scroll phase it counts
        // as a mouse wheel, which zooms; 40 notches are more than enough to reach the limit.
        QWheelEvent wheel(QPointF(300, 200), stage->mapToGlobal(QPointF(300, 200)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(stage, &wheel);
    }
    EXPECT_EQ(canvas.zoom(), 16.0);
    EXPECT_EQ(zoomLevel(canvas), canvas.viewport().readout());

    // Two fingers on a trackpad pan instead.
    const QRectF zoomed = canvas.viewport().boxOnStage();
    // The pixel distance and the scroll phase mark this as a trackpad, and the box must follow the
    // fingers by just that distance while the zoom stays as it is.
    QWheelEvent scroll(QPointF(300, 200), stage->mapToGlobal(QPointF(300, 200)), QPoint(-25, 10), QPoint(-25, 10),
                       Qt::NoButton, Qt::NoModifier, Qt::ScrollUpdate, false);
    QCoreApplication::sendEvent(stage, &scroll);
    EXPECT_EQ(canvas.viewport().boxOnStage().topLeft(), zoomed.topLeft() + QPointF(-25, 10));
    EXPECT_EQ(canvas.zoom(), 16.0);
}

}  // namespace
}  // namespace pexiltrove
