// Journeys with the drawing tools: objects drawn on the picture through the
// real window, picked up again, undone, exported, kept in the session.
#include "app_core/image/image_loader.h"
#include "editor/data/local_project_loader.h"
#include "editor/render/annotation_painter.h"
#include "editor/render/composition_export.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/state/shot_cards.h"
#include "editor/ui/canvas/annotation_layer.h"
#include "editor/ui/canvas/canvas_stage.h"
#include "editor/ui/canvas/editor_canvas.h"
#include "editor/ui/command_table.h"
#include "editor/ui/editor_commands.h"
#include "editor/ui/editor_page.h"
#include "editor/ui/inspector/editor_inspector.h"
#include "editor/ui/export/export_dialog.h"
#include "editor/ui/export/export_drag.h"
#include "journeys/drawing_steps.h"
#include "journeys/journey.h"
#include "support/images.h"
#include "support/codes_and_faces.h"
#include "support/private_screens.h"
#include "editor/privacy/codes.h"
#include "editor/privacy/faces.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>

namespace pexiltrove {
namespace {

// Plays whole user journeys with the drawing tools: keys, clicks and drags are sent to the running
// window, and the result is read back from the editor's state, the clipboard, the files written
// and the session. Points are given in picture pixels and mapped to the layer by onStage before
// the mouse uses them. The window answers in its own time, so a step that changes something is
// followed by an until() on the state it should lead to. Each run() ends with quit(), and the
// session and the saved files are compared after that.
class DrawingJourneys : public JourneyTest {
protected:
    // The shot opened and the window idle: the layer drawn on.
    QCoro::Task<AnnotationLayer*> shotOnStage()
    {
        // Both are asked for in one check: a source may be there while the editor is still busy
        // with it, and a point mapped or a key sent then could meet a window that is about to
        // change.
        co_await until([this] { return state().source && !state().busy; }, "the shot");
        co_await idle();
        // A plain pointer to the canvas's own layer. The journeys use it inside the run() that
        // fetched it, not after quit().
        co_return page().canvas()->annotationLayer();
    }
};

// The objects keep their places in the list throughout: arrow 0, step 1, text 2. The later
// selections, undos and counts lean on that order, so a new object drawn in between has to be
// undone again or the numbers below adjusted.
TEST_F(DrawingJourneys, DrawAnArrowAStepAndText_PickOneUpDeleteUndo_ExportAndKeep)
{
    const QString shot = imageFile("shot.png", {400, 300});
    launch({shot});
    // The coroutine reads its captures through the lambda object, not from its own frame, so that
    // object has to live until the task is done.
    run([&, this]() -> QCoro::Task<> {
        AnnotationLayer* layer = co_await shotOnStage();
        // Inside the coroutine a check that must stop the journey throws JourneyFailure: the
        // ASSERT macros of GoogleTest contain a plain return, which a coroutine does not allow.
        // EXPECT is used where the journey can go on.
        if (!page().canvas()->toolStrip()->isVisible()) throw JourneyFailure("no drawing tools beside the picture");
        // Mapped anew at each call, so a point stays right for the view as it is at that moment.
        const auto stagePoint = [layer](QPointF source) { return onStage(layer, source); };

        // A: an arrow dragged across the picture.
        co_await key(QKeySequence(Qt::Key_A));
        // Stops here if the tool is wrong, because the drag below would then draw or move
        // something else.
        if (layer->tool() != Annotation::Kind::Arrow) throw JourneyFailure("A did not take the arrow");
        drag(layer, stagePoint({60, 60}), stagePoint({300, 200}));
        // state().annotations is null while nothing is drawn, so the first wait tests the pointer
        // too. Once the arrow exists, the waits that follow read the size directly.
        co_await until([this] { return state().annotations && state().annotations->size() == 1; }, "the arrow");
        // A copy, not a reference: it is compared as a whole with the arrow that comes back after
        // Delete and undo.
        const Annotation arrow = state().annotations->front();
        EXPECT_EQ(arrow.kind, Annotation::Kind::Arrow);
        // The mouse works in whole widget pixels and the picture may be shown scaled, so a point
        // can come back a little off; 3 picture pixels are allowed.
        EXPECT_NEAR(arrow.from.x(), 60, 3);
        EXPECT_NEAR(arrow.to.y(), 200, 3);
        EXPECT_EQ(state().undoName, "Drawing") << "the drag is one step";

        // N: a numbered step where the user clicks.
        co_await key(QKeySequence(Qt::Key_N));
        QTest::mouseClick(layer, Qt::LeftButton, Qt::NoModifier, stagePoint({100, 250}));
        co_await until([this] { return state().annotations->size() == 2; }, "the step");
        EXPECT_EQ(state().annotations->back().kind, Annotation::Kind::Step);

        // T: text typed where the user clicks.
        co_await key(QKeySequence(Qt::Key_T));
        QTest::mouseClick(layer, Qt::LeftButton, Qt::NoModifier, stagePoint({200, 40}));
        co_await until([layer] { return layer->textEditor() != nullptr; }, "the text field");
        // The keys go to the text field itself, not to the layer; Return then ends the typing and
        // the text becomes the third object.
        QTest::keyClicks(layer->textEditor(), "Click Save");
        QTest::keyClick(layer->textEditor(), Qt::Key_Return);
        co_await until([this] { return state().annotations->size() == 3; }, "the text");
        EXPECT_EQ(state().annotations->back().text, "Click Save");

        // Listed in the Image tab, named as they are; picked from the list, deleted with its key, undone.
        page().inspector()->tapTab(1);
        // Found by its object name, so renaming the list in the inspector breaks this lookup and
        // the one in the callout journey.
        auto* list = page().inspector()->findChild<QListWidget*>("objects-list");
        if (!list || !list->isVisible()) throw JourneyFailure("no Objects list in the Image tab");
        QStringList named;
        for (int i = 0; i < list->count(); ++i) named.append(list->item(i)->text());
        EXPECT_EQ(named, (QStringList{"Arrow", "Step 1", "Text: Click Save"}));
        list->setFocus();
        // The rows run in the order of the annotations, as the names above show, so row 1 is the
        // step and must give index 1 as the selection on the canvas.
        list->setCurrentRow(1);
        EXPECT_EQ(layer->selection(), Selection{1}) << "picked up on the canvas too";
        // Sent to the list and not to the layer: the list has to handle Delete on its own.
        QTest::keyClick(list, Qt::Key_Delete);
        co_await until([this] { return state().annotations->size() == 2; }, "the step deleted from the list");
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_Z));
        co_await until([this] { return state().annotations->size() == 3; }, "the step back");
        page().inspector()->tapTab(0);
        // The list had the focus; it goes back to the canvas before the next tool key.
        layer->setFocus();

        // V, a click on the arrow, Delete; then Ctrl+Z brings it back.
        co_await key(QKeySequence(Qt::Key_V));
        // (180, 130) is the middle of the arrow: halfway from 60 to 300 across and from 60 to 200
        // down. The click therefore lands on its shaft, away from both ends.
        QTest::mouseClick(layer, Qt::LeftButton, Qt::NoModifier, stagePoint({180, 130}));
        // Delete acts on whatever is selected, so a wrong pick has to end the journey before the
        // key is sent.
        if (layer->selection() != Selection{0}) throw JourneyFailure("the click did not pick up the arrow");
        QTest::keyClick(layer, Qt::Key_Delete);
        co_await until([this] { return state().annotations->size() == 2; }, "the arrow deleted");
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_Z));
        co_await until([this] { return state().annotations->size() == 3; }, "the arrow back");
        // Undo must put the arrow back in its old place at the front, equal in every compared
        // value, not add a similar one at the end.
        EXPECT_EQ(state().annotations->front(), arrow);

        // Picked up again, it takes a colour from the style bar: one step, and the next arrow's too.
        QTest::mouseClick(layer, Qt::LeftButton, Qt::NoModifier, stagePoint({180, 130}));
        QWidget* styleBar = page().canvas()->styleBar();
        if (!styleBar->isVisible()) throw JourneyFailure("no style bar for the selected arrow");
        // The swatches are told apart by their accessible names, the same names a screen reader
        // gets.
        QAbstractButton* blue = nullptr;
        for (QAbstractButton* swatch : styleBar->findChildren<QAbstractButton*>()) {
            if (swatch->accessibleName() == "Blue") blue = swatch;
        }
        if (!blue) throw JourneyFailure("no blue in the palette");
        click(blue);
        // The exact value matters further on: the second arrow and the arrow kept in the session
        // are compared with this same colour.
        co_await until([this] { return state().annotations->front().color == 0xFF1E88E5; }, "the arrow blue");
        EXPECT_TRUE(blue->isChecked());
        for (QAbstractButton* width : styleBar->findChildren<QAbstractButton*>()) {
            if (width->accessibleName() == "Medium") {
                EXPECT_TRUE(width->isChecked()) << "the arrow's width, as drawn";
            }
        }
        // Its head dragged by the handle: that end alone moves.
        const QPointF tail = state().annotations->front().from;
        // The drag starts from the head as stored, mapped back to the stage, so it meets the
        // handle even if the first drag ended a pixel off (300, 200).
        drag(layer, stagePoint(state().annotations->front().to), stagePoint({340, 260}));
        // The head starts near x = 300, some 40 pixels short of the goal, so this cannot pass
        // before the drag has taken effect.
        co_await until([this] { return std::abs(state().annotations->front().to.x() - 340) < 3; }, "the arrow's head moved");
        EXPECT_EQ(state().annotations->front().from, tail);
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_Z));
        // One undo takes back the move and leaves the blue, which was a step of its own. The
        // colour checks at the end depend on that.
        co_await until([this] { return std::abs(state().annotations->front().to.x() - 300) < 3; }, "the head back");

        // Copied and pasted inside the app: the objects', not the image's, Ctrl+C and Ctrl+V.
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_C));
        // The arrow is still selected, so the copy before this took the object. The paste adds it
        // at the end of the list, which is why it is looked for at back().
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_V));
        co_await until([this] { return state().annotations->size() == 4; }, "the arrow pasted");
        EXPECT_EQ(state().annotations->back().kind, Annotation::Kind::Arrow);
        EXPECT_GT(state().annotations->back().from.x(), state().annotations->front().from.x()) << "beside the one copied";
        EXPECT_EQ(state().source->name, "shot.png") << "no image was pasted";
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_Z));
        co_await until([this] { return state().annotations->size() == 3; }, "the paste undone");
        // This point is on the arrow again only because the head went back to (300, 200). With the
        // head at (340, 260) the shaft would pass x = 180 at about y = 146, some 16 pixels lower.
        QTest::mouseClick(layer, Qt::LeftButton, Qt::NoModifier, stagePoint({180, 130}));

        co_await key(QKeySequence(Qt::Key_A));
        drag(layer, stagePoint({40, 280}), stagePoint({120, 220}));
        co_await until([this] { return state().annotations->size() == 4; }, "a second arrow");
        // The colour was chosen for a selected arrow, not for the tool, and still has to carry
        // over to the next one drawn.
        EXPECT_EQ(state().annotations->back().color, 0xFF1E88E5) << "the tool keeps its last colour";
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_Z));
        // Taken back so that three objects are left for the export and the session to be compared
        // with.
        co_await until([this] { return state().annotations->size() == 3; }, "the second arrow undone");
        co_await key(QKeySequence(Qt::Key_Escape));

        // Exported with them; kept in the session.
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        // Waited for before Return is sent, so that the key meets the open dialog and leads on to
        // the file dialog.
        ExportDialog* exporting = co_await exportDialog();
        (void)exporting;
        co_await key(QKeySequence(Qt::Key_Return));
        QFileDialog* dialog = co_await fileDialog();
        choose(dialog, path("drawn.png"));
        // The file is read back after the run, so the window has to be done with the export before
        // it is closed.
        co_await idle();
        quit();
    });
    // Read after quit(), so this is what the next start would find.
    const std::optional<EditorProject> kept = session();
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->annotations.size(), 3u);
    EXPECT_EQ(kept->annotations.front().color, 0xFF1E88E5);
    const ImageHandle image = ImageLoader::loadNow(kept->bytes);
    QFile written(path("drawn.png"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The picture is drawn again from the session alone and must match the export byte for byte.
    // That holds only if the session kept the picture, the settings and the objects that shaped
    // the file, and if the encoder gives equal bytes for equal pixels.
    EXPECT_EQ(written.readAll(),
              CompositionExport::renderAndEncode(*image, kept->settings, ExportFormat::Png, nullptr, {}, &kept->annotations));
}

// Follows a single callout, index 0 throughout, while its words and its body change and its tip
// must not. The tip is compared exactly with the copy taken right after drawing, so even a small
// shift fails.
TEST_F(DrawingJourneys, ACalloutDrawnFromItsSpotToItsBody_NumberedThenWorded_KeptInTheSession)
{
    const QString shot = imageFile("shot.png", {400, 300});
    launch({shot});
    run([&, this]() -> QCoro::Task<> {
        AnnotationLayer* layer = co_await shotOnStage();
        const auto at = [layer](QPointF source) { return onStage(layer, source); };

        co_await key(QKeySequence(Qt::Key_K));
        if (layer->tool() != Annotation::Kind::Callout) throw JourneyFailure("K did not take the callout");
        // The drag runs the other way round from an arrow's: it begins at the tip, so (80, 220)
        // ends up in `to`, and the body sits in `at`, where the button was let go at (220, 100).
        drag(layer, at({80, 220}), at({220, 100}));
        co_await until([this] { return state().annotations && state().annotations->size() == 1; }, "the callout");
        const Annotation drawn = state().annotations->front();
        EXPECT_EQ(drawn.kind, Annotation::Kind::Callout);
        EXPECT_NEAR(drawn.to.x(), 80, 3) << "its tip where the drag began";
        EXPECT_NEAR(drawn.at.y(), 100, 3) << "its body where it ended";

        page().inspector()->tapTab(1);
        auto* list = page().inspector()->findChild<QListWidget*>("objects-list");
        // item(0) is null in an empty list, so the count is settled before the row is read.
        if (!list || list->count() != 1) throw JourneyFailure("the callout is not listed");
        EXPECT_EQ(list->item(0)->text(), "Callout 1") << "numbered while it has no words";
        page().inspector()->tapTab(0);
        layer->setFocus();

        // A double-click on its body gives it words in place of the number.
        QTest::mouseDClick(layer, Qt::LeftButton, Qt::NoModifier, at({220, 100}));
        co_await until([layer] { return layer->textEditor() != nullptr; }, "the callout's text field");
        QTest::keyClicks(layer->textEditor(), "Open here");
        QTest::keyClick(layer->textEditor(), Qt::Key_Return);
        // Waits for the words on the same object at the front; the double-click must edit this
        // callout, not add another.
        co_await until([this] { return state().annotations->front().text == "Open here"; }, "the callout worded");
        EXPECT_EQ(state().annotations->front().to, drawn.to) << "still pointing at its spot";

        // Its body dragged away: the tip stays.
        co_await key(QKeySequence(Qt::Key_V));
        // The body is taken at its middle and moved by 40 pixels right and 40 up. The V before
        // this makes the drag pick the callout up instead of using the drawing tool.
        drag(layer, at({220, 100}), at({260, 60}));
        co_await until([this] { return std::abs(state().annotations->front().at.x() - 260) < 3; }, "the body moved");
        EXPECT_EQ(state().annotations->front().to, drawn.to);
        co_await idle();
        quit();
    });
    const std::optional<EditorProject> kept = session();
    ASSERT_TRUE(kept);
    // Still one object: neither the double-click nor the second drag may have left another callout
    // behind.
    ASSERT_EQ(kept->annotations.size(), 1u);
    EXPECT_EQ(kept->annotations.front().kind, Annotation::Kind::Callout);
    EXPECT_EQ(kept->annotations.front().text, "Open here");
}

// `drawn` is the state the steps return to: boxes at 0 and 1, text at 2. The move and both size
// changes are undone again, but the restacking stays, so from there on the text is at index 0 and
// the final comparison has to allow for it.
TEST_F(DrawingJourneys, SeveralPickedUpTogether_MovedRestackedAndSizedAsOneStepEach)
{
    const QString shot = imageFile("shot.png", {400, 300});
    launch({shot});
    run([&, this]() -> QCoro::Task<> {
        AnnotationLayer* layer = co_await shotOnStage();
        const auto at = [layer](QPointF source) { return onStage(layer, source); };
        layer->setFocus();
        // Two boxes and a text.
        co_await key(QKeySequence(Qt::Key_R));
        drag(layer, at({40, 40}), at({120, 100}));
        // R is pressed once for both boxes, so the tool has to stay taken after the first is
        // drawn.
        drag(layer, at({200, 40}), at({280, 100}));
        co_await key(QKeySequence(Qt::Key_T));
        QTest::mouseClick(layer, Qt::LeftButton, Qt::NoModifier, at({60, 200}));
        co_await until([layer] { return layer->textEditor() != nullptr; }, "the text field");
        QTest::keyClicks(layer->textEditor(), "Save");
        QTest::keyClick(layer->textEditor(), Qt::Key_Return);
        co_await until([this] { return state().annotations && state().annotations->size() == 3; }, "three objects");
        EXPECT_EQ(layer->selection(), Selection{2}) << "a text just set is picked up";
        // Copies the list itself, not the pointer to it, so later changes to the state leave this
        // picture of it alone.
        const Annotations drawn = *state().annotations;

        // Shift+click picks up a second box; a drag on one moves both, one step.
        co_await key(QKeySequence(Qt::Key_V));
        // On the left edge of the first box, halfway down: x = 40, and y = 70 between 40 and 100.
        // The Shift+click meets the second box's left edge at x = 200 in the same way.
        QTest::mouseClick(layer, Qt::LeftButton, Qt::NoModifier, at({40, 70}));
        QTest::mouseClick(layer, Qt::LeftButton, Qt::ShiftModifier, at({200, 70}));
        if (layer->selection() != Selection{0, 1}) throw JourneyFailure("Shift+click did not add the second box");
        drag(layer, at({40, 70}), at({60, 90}));
        // The drag moves by 20 each way, so the second box should go from x = 200 to 220. Asking
        // for more than 210 leaves room for rounding yet cannot be true before the move.
        co_await until([this] { return state().annotations->at(1).rect.x() > 210; }, "both moved");
        EXPECT_NEAR(state().annotations->at(0).rect.x(), 60, 2);
        EXPECT_EQ(state().annotations->at(2), drawn[2]) << "the text stayed";
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_Z));
        // The whole list is compared after a single Ctrl+Z. If each box had its own step, one
        // would still be moved and this wait would fail.
        co_await until([&] { return *state().annotations == drawn; }, "the move undone in one step");

        // A band from nothing over the picture picks up what lies wholly inside it.
        QTest::mouseClick(layer, Qt::LeftButton, Qt::NoModifier, at({380, 280}));
        if (!layer->selection().empty()) throw JourneyFailure("a click on nothing kept the selection");
        // The band covers y from 150 to 290. The text set at (60, 200) fits inside it, while both
        // boxes end at y = 100 and stay out.
        drag(layer, at({20, 150}), at({390, 290}));
        if (layer->selection() != Selection{2}) throw JourneyFailure("the band did not pick up the text alone");
        // The text sent back under both boxes, then its size chosen in the style bar.
        layer->setFocus();
        QTest::keyClick(layer, Qt::Key_BracketLeft, Qt::ControlModifier);
        // Each press moves the text one place back, from 2 to 1 and then from 1 to 0, so two are
        // needed to pass both boxes.
        QTest::keyClick(layer, Qt::Key_BracketLeft, Qt::ControlModifier);
        co_await until([this] { return state().annotations->front().kind == Annotation::Kind::Text; }, "the text at the back");
        EXPECT_EQ(layer->selection(), Selection{0}) << "the selection follows it";
        QAbstractButton* large = nullptr;
        for (QAbstractButton* button : page().canvas()->styleBar()->findChildren<QAbstractButton*>()) {
            // A button of this name that is hidden does not count: it has to be on offer for the
            // selected text.
            if (button->accessibleName() == "Large" && button->isVisible()) large = button;
        }
        if (!large) throw JourneyFailure("no text sizes in the style bar for a text");
        const double before = state().annotations->front().size;
        click(large);
        co_await until([&] { return state().annotations->front().size > before; }, "the text larger");
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_Z));
        // Exact equality of doubles is fine here, because undo brings back the stored size instead
        // of working it out again. The slider's undo below is held to the same value.
        co_await until([&] { return state().annotations->front().size == before; }, "the size undone");
        // The slider dragged along: every value shows at once, and it is one step.
        auto* slider = page().canvas()->styleBar()->findChild<QSlider*>("style-slider");
        if (!slider || !slider->isVisible()) throw JourneyFailure("no size slider");
        // QSlider keeps its own initStyleOption protected, so the option is filled by hand.
        // initFrom sets just what all widgets share; without the range and the position the style
        // would place the handle for another value, and the press would miss it.
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = Qt::Horizontal;
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = option.sliderValue = slider->value();
        const QPoint handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
        // Pressed at the middle of the handle, so the slider takes hold of it instead of stepping
        // as it may for a press on the groove.
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
        for (int dx = 10; dx <= 40; dx += 10) {
            // In a move event Qt reports no button as the cause and lists the held one separately.
            // Without the left button in that second place the slider would not treat this as a
            // drag.
            QMouseEvent move(QEvent::MouseMove, handle + QPoint(dx, 0), slider->mapToGlobal(handle + QPoint(dx, 0)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            // sendEvent has the event handled before it returns and does not take it over, so an
            // event on the stack will do.
            QCoreApplication::sendEvent(slider, &move);
        }
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handle + QPoint(40, 0));
        co_await until([&] { return state().annotations->front().size > before * 1.5; }, "the text grown by the slider");
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_Z));
        // The pointer moved four times, by 10, 20, 30 and 40 pixels. A step for each of them would
        // leave an in-between size after one undo, and this wait would fail.
        co_await until([&] { return state().annotations->front().size == before; }, "the slider's drag undone in one step");

        // With Space held the left button pans, even from an object.
        const QPoint onBox = at({60, 70});
        // The picture point now under this spot of the widget. When the stage pans, the spot stays
        // and another picture point slides under it.
        const QPointF sourceBefore = layer->toSource(onBox);
        layer->setFocus();
        QTest::keyPress(layer, Qt::Key_Space);
        drag(layer, onBox, onBox + QPoint(40, 30));
        // Let go after the drag is over, since it is the held key that turns the drag into a pan.
        QTest::keyRelease(layer, Qt::Key_Space);
        // A drag by (40, 30) is 50 widget pixels long. At a scale of s that is 50 / s picture
        // pixels, which is above 20 for any scale under 2.5.
        co_await until([&] { return QLineF(layer->toSource(onBox), sourceBefore).length() > 20; }, "the stage panned");
        EXPECT_EQ(*state().annotations, [&] {
            // The expected list is `drawn` with the text sent back twice. The second call takes
            // the selection returned by the first, because by then the text is at index 1 and no
            // longer at 2.
            Restacked back = restacked(drawn, {2}, -1);
            return restacked(back.annotations, back.selection, -1).annotations;
        }()) << "nothing moved but the view";
        co_await key(QKeySequence(Qt::Key_Escape));
        co_await idle();
        quit();
    });
}

// The secret of the redaction journey: magenta, found nowhere else.
bool showsTheSecret(const QImage& image)
{
    // Stops at the first match. False says just that no such pixel was found, and a null image,
    // having no rows, gives it too; where decoding may fail, isNull has to be asked as well.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The bounds leave room for small colour changes but not for the shot's ground: (232,
            // 234, 238) fails on green. An even mix of ground and magenta, about (244, 117, 247),
            // fails there as well, so a match means nearly pure magenta.
            if (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) > 200) return true;
        }
    }
    return false;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a redaction hides leaves nowhere: not the export, the copy, the saved
// project or the session; the untouched picture stays in memory for undo, and
// the next day the burned one comes back with its redaction.
TEST_F(DrawingJourneys, Redact_ExportCopySaveAndReopen_TheSecretIsNowhere)
{
    QImage shot(400, 300, QImage::Format_ARGB32_Premultiplied);
    shot.fill(QColor(232, 234, 238));
    // The painter is a temporary that ends with this statement, so the painting is finished before
    // the image is saved.
    QPainter(&shot).fillRect(QRect(100, 60, 80, 30), QColor(255, 0, 255));
    const QString file = path("secret.png");
    ASSERT_TRUE(shot.save(file));
    const QString saved = path("secret.pexiltrove");
    launch({file});
    run([&, this]() -> QCoro::Task<> {
        AnnotationLayer* layer = co_await shotOnStage();
        layer->setFocus();
        co_await key(QKeySequence(Qt::Key_X));
        // The magenta box spans 100 to 180 across and 60 to 90 down. The drag goes 10 pixels past
        // it on each side, so a point rounded on the stage still covers it whole.
        drag(layer, onStage(layer, {90, 50}), onStage(layer, {190, 100}));
        co_await until([this] { return state().annotations && state().annotations->size() == 1; }, "the redaction");
        EXPECT_EQ(state().annotations->front().kind, Annotation::Kind::Redact);
        // Burned on a worker; the window covers the box meanwhile, and its image has it burned in after.
        EXPECT_FALSE(showsTheSecret(page().canvas()->grab().toImage())) << "what the window shows";
        // The redaction is listed before its pixels are burned, so the count above does not mean
        // the image is ready. Anything that reads state().image has to wait for this flag.
        co_await until([this] { return !state().burning; }, "the burn");
        EXPECT_FALSE(showsTheSecret(state().image->image())) << "the image the window draws from";
        auto* promise = page().canvas()->styleBar()->findChild<QLabel*>("style-redact-note");
        if (!promise || !promise->isVisible()) throw JourneyFailure("the style bar does not say what a redaction does");
        EXPECT_EQ(promise->text(), "Redacted areas are removed from saved files");

        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        (void)co_await exportDialog();
        co_await key(QKeySequence(Qt::Key_Return));
        choose(co_await fileDialog(), path("exported.png"));
        // exists() tells just that the name is there, not that the file is complete; the wait for
        // idle follows, and the contents are read after quit.
        co_await until([this] { return QFile::exists(path("exported.png")); }, "the export");
        co_await idle();
        co_await key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        co_await until([this] { return statusText().startsWith("Full-resolution PNG copied to clipboard."); }, "the copy");
        // The data belongs to the clipboard and may go when its contents change, so it is decoded
        // at once and the pointer is not kept.
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        if (!copied) throw JourneyFailure("nothing on the clipboard");
        const QImage copy = QImage::fromData(copied->data("image/png"));
        EXPECT_FALSE(copy.isNull());
        EXPECT_FALSE(showsTheSecret(copy)) << "the copy";
        // Dragged out, as the canvas's handle renders it: from the image shown, and even from the untouched shot.
        for (const DecodedImage& from : {*state().image, DecodedImage(shot)}) {
            // The first pass starts from the picture with the redaction already burned in. The
            // second starts from the bare shot, so there the rendering itself has to hide the
            // secret, using nothing but the annotations passed along. The caller owns the data
            // returned.
            std::unique_ptr<QMimeData> dragged(ExportDrag::renderedData(from, state().settings, nullptr, "secret.png", {},
                                                                        state().annotations.get()));
            const QImage drop = QImage::fromData(dragged->data("image/png"));
            EXPECT_FALSE(drop.isNull());
            EXPECT_FALSE(showsTheSecret(drop)) << "the drag-out";
            // The drag carries the picture twice, as PNG data and as a file, and the receiver may
            // take either, so both are looked at.
            EXPECT_FALSE(showsTheSecret(QImage(dragged->urls().value(0).toLocalFile()))) << "the drag-out's file";
        }
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_S));
        choose(co_await fileDialog(), saved);
        co_await until([&] { return QFile::exists(saved); }, "the project");
        co_await idle();

        // Undone, the picture as it was, from memory; redone, hidden again.
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_Z));
        // One undo is enough because exporting, copying and saving added no steps of their own.
        // The wait looks at the pixels, since the untouched picture has to be back and not just
        // the box gone.
        co_await until([this] { return showsTheSecret(state().image->image()); }, "the redaction undone");
        co_await key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        // The journey must end with the secret hidden again, because the session checked below is
        // taken from this last state.
        co_await until([this] { return !showsTheSecret(state().image->image()); }, "the redaction redone");
        co_await idle();
        quit();
    });
    const QImage exported = testimages::decode(fileBytes(path("exported.png")));
    ASSERT_FALSE(exported.isNull());
    EXPECT_FALSE(showsTheSecret(exported)) << "the export";
    const EditorProject project = LocalProjectLoader::decode(fileBytes(saved));
    // The redaction stays in the project as an object even though its pixels are already burned
    // into the picture.
    ASSERT_EQ(project.annotations.size(), 1u);
    EXPECT_FALSE(showsTheSecret(testimages::decode(project.bytes))) << "the saved project";
    // The picture stored must not be the opened file carried along unchanged.
    EXPECT_NE(project.bytes, fileBytes(file));
    const std::optional<EditorProject> kept = session();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(showsTheSecret(testimages::decode(kept->bytes))) << "the session";

    // No file is named this time, so the picture and its redaction can come from nowhere but the
    // session.
    relaunch();
    run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the session restored");
        co_await idle();
        EXPECT_EQ(state().annotations ? state().annotations->size() : 0u, 1u) << "the redaction, still there to see";
        EXPECT_FALSE(showsTheSecret(state().image->image()));
        quit();
    });
}

// Finds a dialog among the top-level windows and gives null if none of that name is visible. The
// waits use it both ways, for a dialog to appear and for it to go, so it searches afresh at each
// call and keeps nothing.
QWidget* shownByName(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) return widget;
    }
    return nullptr;
}

// Find private text: the proposals listed, one left unchecked, the rest
// redacted as one step; Copy text then copies what is left, lines kept, and
// nothing a redaction hides.
TEST_F(DrawingJourneys, FindPrivateText_KeepOneRedactTheRest_CopyTextLeavesTheHiddenOut)
{
    // Besides the image it tells where each secret is and what it says, so the pixels under a box
    // can be checked without reading the text again.
    const testimages::PrivateScreen screen = testimages::privateScreen(14);
    const QString file = path("settings.png");
    ASSERT_TRUE(screen.image.save(file));
    launch({file});
    run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the shot");
        co_await idle();
        page().commands().action(Command::FindPrivateText)->trigger();
        co_await until([] { return shownByName("private-text") != nullptr; }, "the proposals", 60'000);
        auto* list = shownByName("private-text")->findChild<QListWidget*>("private-text-list");
        // One secret may be missed by the search: with 8 on the screen, 7 rows are enough and 6
        // are not. The size is made an int first, so that taking 1 away stays signed.
        if (!list || list->count() < int(screen.secrets.size()) - 1) throw JourneyFailure("too few proposals");
        // Nothing drawn over the list: a wrapped text keeps the lines it needs.
        for (const QLabel* label : shownByName("private-text")->findChildren<QLabel*>()) {
            EXPECT_FALSE(label->geometry().intersects(list->geometry())) << label->text().toStdString();
        }
        EXPECT_TRUE(list->item(0)->text().startsWith("E-mail address: anna.berger@example.org")) << list->item(0)->text().toStdString();
        list->item(0)->setCheckState(Qt::Unchecked);
        // Counts the rows still checked, which are the ones to be redacted, not the one left
        // alone: of 8 rows, 7. The row unchecked is the address, the screen's first secret.
        const int kept = list->count() - 1;
        click(button(shownByName("private-text"), "Redact"));
        co_await until([&] { return state().annotations && int(state().annotations->size()) == kept; }, "the redactions");
        co_await until([this] { return !state().burning; }, "the burn");
        const QImage shown = state().image->image();
        // state().image has the size of the shot, so the boxes from the test screen can be used on
        // it as they are.
        EXPECT_NE(shown.pixel(screen.secrets[0].box.center()), Annotation::kRedactColor) << "the one left unchecked";
        EXPECT_EQ(shown.pixel(screen.secrets[1].box.center()), Annotation::kRedactColor);
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_Z));
        // With nothing drawn the state goes back to a null pointer, not to an empty list.
        co_await until([this] { return !state().annotations; }, "all of them undone in one step");
        co_await key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        co_await until([&] { return state().annotations && int(state().annotations->size()) == kept; }, "and redone");

        // Emptied first, so that text left from earlier cannot pass for the copy.
        QApplication::clipboard()->clear();
        page().commands().action(Command::CopyText)->trigger();
        co_await until([this] { return statusText() == "Text copied to clipboard."; }, "the text copied", 60'000);
        const QString copied = QApplication::clipboard()->text();
        // Two things at once: the address left unchecked is still copied, and the line break after
        // it is kept.
        EXPECT_TRUE(copied.contains("Contact: anna.berger@example.org\n")) << copied.toStdString();
        EXPECT_FALSE(copied.contains("help-desk")) << "under a redaction";
        co_await idle();
        quit();
    });
}

// A word of the user's own, added in Find private text, is found from then
// on; Copy redacted puts the picture on the clipboard with everything found
// hidden, and leaves the project as it was.
TEST_F(DrawingJourneys, YourWordAdded_CopyRedactedHidesWhatIsFound_TheProjectUntouched)
{
    const testimages::PrivateScreen screen = testimages::privateScreen(14);
    const QString file = path("settings.png");
    ASSERT_TRUE(screen.image.save(file));
    launch({file});
    run([&, this]() -> QCoro::Task<> {
        (void)co_await shotOnStage();
        page().commands().action(Command::FindPrivateText)->trigger();
        co_await until([] { return shownByName("private-text") != nullptr; }, "the proposals", 60'000);
        QWidget* dialog = shownByName("private-text");
        auto* list = dialog->findChild<QListWidget*>("private-text-list");
        // The number found without the word. The row count and the status message further down are
        // both measured against it.
        const int before = list->count();
        auto* word = dialog->findChild<QLineEdit*>("private-word");
        if (!word) throw JourneyFailure("no field for a word of one's own");
        const QString own = screen.ordinaryWords.front();
        QTest::keyClicks(word, own);
        // Enter in the field adds the word, and redacts nothing yet.
        const QPointer<QWidget> open = dialog;
        QTest::keyClick(word, Qt::Key_Return);
        // Ends on any of three outcomes, so a dialog closed by mistake is reported by name below
        // instead of as a timeout. The order matters: `open` turns null when the dialog is
        // destroyed, and the list, which is its child, is read only if the dialog is still there.
        co_await until([&] { return !open || !open->isVisible() || list->count() == before + 1; }, "the word found");
        if (!open || !open->isVisible()) throw JourneyFailure("Enter in the word's field redacted instead of adding the word");
        EXPECT_TRUE(word->text().isEmpty());
        bool listed = false;
        // Looks through all rows, because the place of the new one is not fixed.
        for (int i = 0; i < list->count(); ++i) listed = listed || list->item(i)->text() == "One of your words: " + own;
        EXPECT_TRUE(listed) << own.toStdString();
        click(button(dialog, "Cancel"));
        co_await until([] { return shownByName("private-text") == nullptr; }, "the dialog closed");
        // Cancel drops the proposals but not the word, which is still counted in the copy below.
        EXPECT_FALSE(state().annotations) << "nothing redacted on Cancel";

        QApplication::clipboard()->clear();
        co_await key(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
        // Waits for the beginning of the message alone, so a wrong number shows up in the
        // comparison that follows and not as a timeout.
        co_await until([this] { return statusText().startsWith("Copied with"); }, "the copy", 60'000);
        // Had the dialog listed 8 rows before the word was added, this would say 9.
        EXPECT_EQ(statusText(), QStringLiteral("Copied with %1 private things hidden.").arg(before + 1)) << "your word too";
        const QImage copy = QImage::fromData(QApplication::clipboard()->mimeData()->data("image/png"));
        if (copy.isNull()) throw JourneyFailure("no picture on the clipboard");
        // The copy is the finished composition, in which the picture may be placed, scaled or
        // turned. The layout is worked out for the copy's own size, and each secret's centre is
        // then carried from the shot to where it lies on the copy.
        const QTransform onCopy = sourceToTarget(editedLayout(QSizeF(copy.size()), state(), state().settings), state().settings.rotation);
        for (const auto& secret : screen.secrets) {
            EXPECT_EQ(copy.pixel(onCopy.map(QPointF(secret.box.center())).toPoint()), Annotation::kRedactColor) << secret.text.toStdString();
        }
        EXPECT_FALSE(state().annotations) << "the project keeps no redaction";
        // The hiding was done for the copy alone: no objects and no step to undo.
        EXPECT_FALSE(state().canUndo);
        co_await idle();
        quit();
    });
}

// A code that carries a sign-in link and a face: both listed in Find private
// things (the code says why it is private), redacted (the face by a mosaic),
// and neither is left in the exported file.
TEST_F(DrawingJourneys, ACodeAndAFace_ListedInFindPrivateThings_NeitherInTheExportedFile)
{
    QImage shot(900, 600, QImage::Format_RGB32);
    shot.fill(QColor(246, 247, 249));
    {
        // The painter lives in a block of its own, so it is finished before the image is searched
        // and saved.
        QPainter painter(&shot);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(14);
        painter.setFont(font);
        painter.setPen(QColor(32, 36, 44));
        painter.drawText(QPoint(40, 50), QStringLiteral("Scan to sign in on your phone"));
        painter.drawImage(QPoint(520, 80), testimages::qrCode(QStringLiteral("https://signin.example.com/login?token=9fQ2xL7vRm4sT8kZ3wYp"), 5));
        painter.drawImage(QPoint(80, 300), testimages::facePhoto());
        painter.drawText(QPoint(260, 380), QStringLiteral("Maria joined the call"));
    }
    // The same two searches judge the exported file at the end. Finding nothing there means
    // something only because they do find the code and the face here.
    ASSERT_FALSE(Privacy::findCodes(shot).empty()) << "the code reads before";
    ASSERT_FALSE(Privacy::findFaces(shot).empty()) << "and the face is found";
    const QString file = path("call.png");
    ASSERT_TRUE(shot.save(file));
    launch({file});
    run([&, this]() -> QCoro::Task<> {
        (void)co_await shotOnStage();
        page().commands().action(Command::FindPrivateText)->trigger();
        co_await until([] { return shownByName("private-text") != nullptr; }, "the findings", 60'000);
        QWidget* dialog = shownByName("private-text");
        auto* list = dialog->findChild<QListWidget*>("private-text-list");
        QStringList rows;
        for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
        // contains() on a string list compares whole rows, so the content of the code and the
        // reason given for it must both match to the letter.
        EXPECT_TRUE(rows.contains("QR code: https://signin.example.com/login?token=9fQ2xL7vRm4sT8kZ3wYp "
                                  "(It holds private text: Link with a password or token)"))
            << rows.join('\n').toStdString();
        EXPECT_TRUE(rows.contains("Face")) << rows.join('\n').toStdString();
        // Taken before the click, since the dialog and its list may be gone once Redact is
        // pressed.
        const int found = list->count();
        click(button(dialog, "Redact"));
        co_await until([&] { return state().annotations && int(state().annotations->size()) == found; }, "the redactions");
        // At least one of the redactions has to cover with pixels; which one is left open, as the
        // order of the findings is not fixed here.
        EXPECT_TRUE(std::any_of(state().annotations->begin(), state().annotations->end(),
                                [](const Annotation& a) { return a.cover == Annotation::Cover::Pixels; }))
            << "the face under a mosaic";
        co_await until([this] { return !state().burning; }, "the burn");

        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        (void)co_await exportDialog();
        co_await key(QKeySequence(Qt::Key_Return));
        choose(co_await fileDialog(), path("call-shared.png"));
        co_await until([this] { return QFile::exists(path("call-shared.png")); }, "the export");
        co_await idle();
        quit();
    });
    // Read from the file itself and not from the editor's state, so this is the picture as someone
    // else would receive it.
    const QImage exported(path("call-shared.png"));
    ASSERT_FALSE(exported.isNull());
    EXPECT_TRUE(Privacy::findCodes(exported).empty()) << "no code left to read";
    EXPECT_TRUE(Privacy::findFaces(exported).empty()) << "no face left to find";
}

}  // namespace
}  // namespace pexiltrove
