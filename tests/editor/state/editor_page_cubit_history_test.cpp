#include "app_core/image/png_encoder.h"
#include "editor/render/composition_export.h"
#include "editor/render/composition_renderer.h"
#include "support/editor_fixture.h"

#include <QPainter>

namespace pexiltrove {

namespace {

using namespace std::chrono_literals;

using EditorHistoryTest = EditorFixture;

TEST_F(EditorHistoryTest, SixtyOneChanges_UndoSixtyTimes_FirstSettingsUnreachable)
{
    // Each update records the settings it replaces: first the defaults, then 1001 to 1060. That is
    // 61 entries for 60 places, so the defaults are dropped and 1001 is as far back as undo gets.
    for (int i = 1; i <= 61; ++i) cubit->update(withWidth(1000 + i));
    int undone = 0;
    while (state().canUndo) {
        cubit->undo();
        ++undone;
    }
    EXPECT_EQ(undone, 60);
    EXPECT_EQ(state().settings.width, 1001);  // the defaults fell off the bottom
    // Undo with nothing left must leave the settings as they are.
    cubit->undo();
    EXPECT_EQ(state().settings.width, 1001);
}

TEST_F(EditorHistoryTest, NewChangeAfterUndo_DiscardsRedo)
{
    cubit->update(withWidth(800));
    cubit->undo();
    ASSERT_TRUE(state().canRedo);
    // Widths 800 and 900 come from different branches of the history. Keeping the redo entry would
    // let redo jump to 800, which never followed 900.
    cubit->update(withWidth(900));
    EXPECT_FALSE(state().canRedo);
    cubit->redo();
    EXPECT_EQ(state().settings.width, 900);
}

TEST_F(EditorHistoryTest, UndoThenRedo_ReturnsExactlyAndKeepsDepths)
{
    cubit->update(withWidth(800));
    cubit->update(withWidth(900));
    cubit->update(withWidth(1000));
    cubit->undo();
    // This is width 900, with 800 and the defaults below it and 1000 above. One undo and one redo
    // must lead back to the same place.
    const EditorSettings beforeUndo = state().settings;
    cubit->undo();
    cubit->redo();
    EXPECT_EQ(state().settings, beforeUndo);
    EXPECT_TRUE(state().canUndo);
    EXPECT_TRUE(state().canRedo);
    // Two entries below, one above, as before.
    cubit->redo();
    EXPECT_FALSE(state().canRedo);
    // Three undos pass 900 and 800 and reach the defaults, which shows that the earlier round trip
    // neither lost nor doubled an entry.
    cubit->undo();
    cubit->undo();
    cubit->undo();
    EXPECT_FALSE(state().canUndo);
    EXPECT_EQ(state().settings, EditorSettings{});
}

TEST_F(EditorHistoryTest, GestureThroughFiftyValues_RecordsOneEntry)
{
    givenImage();
    // Loading the image has already started the timer, so the checks compare with this count
    // instead of zero.
    const int starts = timer->starts;
    cubit->beginGesture();
    // Padding runs from 0.005 to 0.25 in 50 distinct steps. Equal settings would be ignored, and
    // the count of published states would then fall short.
    for (int i = 1; i <= 50; ++i) cubit->update(EditorSettings{}.copyWith({.padding = i / 200.0}));
    EXPECT_EQ(published.size(), 50u);  // the preview follows every step
    EXPECT_EQ(timer->starts, starts);  // but nothing is saved mid-drag
    EXPECT_FALSE(state().canUndo);
    cubit->endGesture();
    EXPECT_TRUE(state().canUndo);
    EXPECT_EQ(timer->starts, starts + 1);
    // One undo crosses the whole drag and lands on its start, not on the 49th step.
    cubit->undo();
    EXPECT_EQ(state().settings, EditorSettings{});
    EXPECT_FALSE(state().canUndo);
}

TEST_F(EditorHistoryTest, GestureEndingWhereItBegan_RecordsNothingButSaves)
{
    givenImage();
    cubit->beginGesture();
    cubit->update(EditorSettings{}.copyWith({.shadow = 0.9}));
    cubit->beginGesture();  // a second begin keeps the first start
    // The drag is back at the defaults, where the first begin found it. Had the second begin
    // replaced that start, the shadow of 0.9 would differ from the end and an entry would be
    // recorded.
    cubit->update(EditorSettings{});
    cubit->endGesture();
    EXPECT_FALSE(state().canUndo);
    // Ending a gesture starts the save delay even when no entry was made.
    advance(400ms);
    EXPECT_EQ(projects->autosaved.size(), 1u);
}

TEST_F(EditorHistoryTest, UndoDuringGesture_AbandonsIt)
{
    cubit->update(withWidth(800));
    cubit->beginGesture();
    cubit->update(withWidth(850));
    cubit->undo();
    // The undo skips the drag's start of 800 and takes the entry below it, the default width of
    // 1600. The dragged 850 goes to redo.
    EXPECT_EQ(state().settings.width, 1600);
    EXPECT_TRUE(state().canRedo);
    // Further steps of the same drag are ordinary changes now.
    cubit->update(withWidth(860));
    // The update to 860 recorded 1600 as a normal entry and so dropped the redo to 850.
    EXPECT_FALSE(state().canRedo);
    cubit->update(withWidth(870));
    cubit->undo();
    EXPECT_EQ(state().settings.width, 860);
    cubit->endGesture();  // no gesture left: records nothing
    cubit->undo();
    EXPECT_EQ(state().settings.width, 1600);
    EXPECT_FALSE(state().canUndo);
}

TEST_F(EditorHistoryTest, TenChangesAHundredMillisecondsApart_AutosaveOnce)
{
    givenImage();
    // Changes fall at 0, 100 and so on up to 900 ms, and each restarts the 400 ms delay. A delay
    // counted from the first change would have saved during the loop.
    for (int i = 0; i < 10; ++i) {
        if (i > 0) advance(100ms);
        cubit->update(withWidth(300 + i));
    }
    advance(399ms);
    EXPECT_EQ(projects->autosaveCalls, 0);
    advance(1ms);
    ASSERT_EQ(projects->autosaved.size(), 1u);
    // The single save holds the last width, 300 + 9.
    EXPECT_EQ(projects->autosaved[0].settings.width, 309);
}

TEST_F(EditorHistoryTest, EndGestureWithoutGesture_RecordsNothingAndSchedulesSave)
{
    givenImage();
    const int starts = timer->starts;
    cubit->endGesture();
    EXPECT_FALSE(state().canUndo);
    // The timer starts although no gesture was open: endGesture asks for a save without checking
    // for one.
    EXPECT_EQ(timer->starts, starts + 1);
}

TEST_F(EditorHistoryTest, WithoutImage_ChangesAreUndoableButNothingIsSaved)
{
    cubit->update(withWidth(512));
    EXPECT_TRUE(state().canUndo);
    // The full delay passes, so a save that had been scheduled would show up here.
    advance(400ms);
    EXPECT_EQ(projects->autosaveCalls, 0);
}

// A change made before there was an image, undone once there is one: the
// settings go back, the image stays.
TEST_F(EditorHistoryTest, AChangeBeforeTheFirstImage_UndoneAfterIt_KeepsTheImage)
{
    cubit->update(withWidth(512));
    givenImage(QStringLiteral("first.png"));
    ASSERT_TRUE(state().canUndo);
    const EditorSettings opened = state().settings;
    cubit->undo();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !state().busy; }, 5'000));
    EXPECT_EQ(state().settings.width, EditorSettings{}.width);
    ASSERT_TRUE(state().source);
    EXPECT_EQ(state().source->name, QStringLiteral("first.png"));
    EXPECT_FALSE(state().canUndo);
    cubit->redo();
    EXPECT_EQ(state().settings, opened);
}

// Replacing the image is one undo step (a stray paste over an hour's work):
// undo brings the image back with its settings, redo the new one again, and
// the pending save is the image shown.
TEST_F(EditorHistoryTest, NewImage_IsOneUndoStep_AndReplacesThePendingSave)
{
    givenImage(QStringLiteral("old.png"));
    cubit->update(withWidth(800));
    cubit->update(withWidth(900));
    // Leaves width 800 with an entry on each side and a save pending, so that the new image has to
    // deal with all three.
    cubit->undo();
    ASSERT_TRUE(state().canUndo && state().canRedo && timer->isPending());
    const int cancels = timer->cancels;

    // Half of the old delay is used up. If the new image did not cancel it, the old save would run
    // 200 ms later, inside the 399 ms checked below.
    advance(200ms);
    givenImage(QStringLiteral("new.png"), {50, 20});
    EXPECT_TRUE(state().canUndo);
    EXPECT_EQ(state().undoName, QStringLiteral("Replace image"));
    EXPECT_FALSE(state().canRedo) << "the change undone before is gone, as any new change drops it";
    EXPECT_EQ(timer->cancels, cancels + 1);
    advance(399ms);
    EXPECT_EQ(projects->autosaveCalls, 0);
    advance(1ms);
    ASSERT_EQ(projects->autosaved.size(), 1u);
    EXPECT_EQ(projects->autosaved[0].name, QStringLiteral("new.png"));

    // Undoing or redoing an image replacement ends after the call returns; until then the state is
    // busy and may not yet show the other image.
    const auto settle = [this] { ASSERT_TRUE(QTest::qWaitFor([this] { return !state().busy; }, 5'000)); };
    cubit->undo();
    settle();
    EXPECT_EQ(state().source->name, QStringLiteral("old.png"));
    EXPECT_EQ(state().image->size(), QSize(40, 30));
    // The image returns with the settings it had when it was replaced, not with the defaults.
    EXPECT_EQ(state().settings.width, 800);
    EXPECT_EQ(state().message, QStringLiteral("old.png · 40 × 30"));
    EXPECT_TRUE(state().canUndo && state().canRedo);
    // Below the replacement lies the change from the default width to 800, which now names the
    // next undo.
    EXPECT_EQ(state().undoName, QStringLiteral("Canvas size"));
    EXPECT_EQ(state().redoName, QStringLiteral("Replace image"));
    // An undo is a change to save as well, so the delay starts again for the old image.
    advance(400ms);
    EXPECT_EQ(projects->autosaved.back().name, QStringLiteral("old.png")) << "the session holds what is shown";
    cubit->redo();
    settle();
    EXPECT_EQ(state().source->name, QStringLiteral("new.png"));
    EXPECT_EQ(state().image->size(), QSize(50, 20));
}

TEST_F(EditorHistoryTest, UndoAndRedo_NameWhatTheyWouldChange)
{
    givenImage();
    EXPECT_EQ(state().undoName, QString());
    cubit->update(state().settings.copyWith({.padding = 0.2}));
    EXPECT_EQ(state().undoName, QStringLiteral("Padding"));
    cubit->beginGesture();
    cubit->update(state().settings.copyWith({.cropLeft = 0.1}));
    cubit->update(state().settings.copyWith({.cropLeft = 0.2}));
    // Both crop steps are already applied, but the name still belongs to the last finished entry.
    EXPECT_EQ(state().undoName, QStringLiteral("Padding")) << "a drag is named once it ends";
    cubit->endGesture();
    EXPECT_EQ(state().undoName, QStringLiteral("Crop"));
    // Reset changes padding and crop in one go, so it gets a name of its own instead of that of
    // either field.
    cubit->reset();
    EXPECT_EQ(state().undoName, QStringLiteral("Style"));
    // The name travels with its entry: what undo offered as Style is offered by redo afterwards.
    cubit->undo();
    EXPECT_EQ(state().undoName, QStringLiteral("Crop"));
    EXPECT_EQ(state().redoName, QStringLiteral("Style"));
}

// The objects over the picture: one undo step an edit, autosaved with the
// project, gone with a new image and back with its undo.
TEST_F(EditorHistoryTest, Annotations_AreOneStepAutosavedAndBelongToTheirImage)
{
    // The stored project has one object that can be shown and names a kind that cannot, so the
    // restore must keep the first and report the second.
    projects->stored = EditorProject{.name = QStringLiteral("old.png"), .bytes = testimages::encoded({40, 30}), .settings = {},
                                     .annotations = {{.kind = Annotation::Kind::Step, .at = {5, 5}}},
                                     .skippedKinds = {QStringLiteral("sparkle")}};
    await(cubit->restore());
    projects->stored.reset();
    ASSERT_TRUE(state().annotations);
    EXPECT_EQ(state().annotations->size(), 1u);
    EXPECT_EQ(state().message, QStringLiteral("Left out objects this version does not know: sparkle."));
    // Opening a session is the starting point, not a change, so there is nothing to undo yet.
    EXPECT_FALSE(state().canUndo);

    const Annotations two{{.kind = Annotation::Kind::Step, .at = {5, 5}},
                          {.kind = Annotation::Kind::Arrow, .from = {1, 1}, .to = {20, 20}}};
    // The whole list is replaced, and the difference from the list before counts as one step.
    cubit->setAnnotations(two);
    EXPECT_EQ(*state().annotations, two);
    EXPECT_EQ(state().undoName, QStringLiteral("Drawing"));
    advance(400ms);
    ASSERT_FALSE(projects->autosaved.empty());
    EXPECT_EQ(projects->autosaved.back().annotations, two);

    givenImage(QStringLiteral("new.png"));
    EXPECT_FALSE(state().annotations) << "a new image has none";
    cubit->undo();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !state().busy; }, 5'000));
    EXPECT_EQ(state().source->name, QStringLiteral("old.png"));
    ASSERT_TRUE(state().annotations);
    EXPECT_EQ(*state().annotations, two) << "back with their image";
    // The replacement is already undone, so this undo takes back the drawing: the arrow goes and
    // the restored step object stays.
    cubit->undo();
    EXPECT_EQ(state().annotations->size(), 1u);
}

// Replaced images are kept for undo, but only the last few: each is held in memory.
TEST_F(EditorHistoryTest, OnlyTheLastFewReplacedImages_CanBeUndone)
{
    givenImage(QStringLiteral("0.png"));
    // Loading 1.png to 5.png over 0.png makes five replacements. Entries for 0.png and 1.png are
    // dropped, leaving three to walk back through.
    for (int i = 1; i <= 5; ++i) givenImage(QStringLiteral("%1.png").arg(i));
    QStringList back;
    while (state().canUndo) {
        cubit->undo();
        // The name may be read only once the undo has finished loading, and the next undo needs a
        // state that is not busy.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !state().busy; }, 5'000));
        back.append(state().source->name);
    }
    EXPECT_EQ(back, (QStringList{"4.png", "3.png", "2.png"}));
}

// Only what a project can keep is kept: a change past a limit is refused with
// a message (nothing recorded, nothing saved); redactions found beyond the
// limit share boxes, so all that was found stays covered.
TEST_F(EditorHistoryTest, ObjectsPastWhatAProjectHolds_Refused_RedactionsShareBoxesToFit)
{
    givenImage(QStringLiteral("page.png"), {400, 3000});
    Annotations full(kMaxAnnotations, Annotation{.kind = Annotation::Kind::Step, .at = {5, 5}});
    cubit->setAnnotations(full);
    ASSERT_EQ(state().annotations->size(), kMaxAnnotations);
    full.push_back({.kind = Annotation::Kind::Step});
    cubit->setAnnotations(full);
    EXPECT_EQ(state().annotations->size(), kMaxAnnotations) << "refused";
    EXPECT_EQ(state().error.value, QStringLiteral("A picture holds up to 1000 objects."));
    cubit->setAnnotations({{.kind = Annotation::Kind::Text, .text = QString(501, QLatin1Char('x'))}});
    EXPECT_EQ(state().error.value, QStringLiteral("This change cannot be kept: Annotation 1: “text” is longer than 500 characters."));
    EXPECT_EQ(state().annotations->size(), kMaxAnnotations);
    cubit->addRedactions({{.kind = Annotation::Kind::Redact, .rect = {0, 0, 10, 10}}});
    EXPECT_EQ(state().error.value, QStringLiteral("A picture holds up to 1000 objects: remove some to redact more."));

    // 1,500 findings, one a line: a thousand boxes, each line still under one.
    cubit->setAnnotations({});
    Annotations found;
    for (int line = 0; line < 1500; ++line) found.push_back({.kind = Annotation::Kind::Redact, .rect = QRectF(10, 2 * line, 50, 1.5)});
    cubit->addRedactions(found);
    ASSERT_TRUE(state().annotations);
    ASSERT_EQ(state().annotations->size(), kMaxAnnotations);
    for (const Annotation& f : found) {
        EXPECT_TRUE(std::any_of(state().annotations->begin(), state().annotations->end(),
                                [&f](const Annotation& box) { return box.rect.contains(f.rect); }));
    }
    EXPECT_EQ(state().message, QStringLiteral("1500 pieces of private text redacted in 1000 boxes: a picture holds up to 1000 objects."));
    EXPECT_FALSE(state().error.value);
}

// Redactions burn on a worker: the state says so at once, what draws the
// image covers the boxes meanwhile, and an export made then (or a box moved
// since) holds exactly the burn of what there is, nothing of what was.
TEST_F(EditorHistoryTest, RedactionsBurnOnAWorker_CoveredMeanwhile_ExportsOnlyWhatThereIs)
{
    QImage shot(120, 80, QImage::Format_ARGB32_Premultiplied);
    shot.fill(QColor(250, 250, 250));
    QPainter(&shot).fillRect(QRect(10, 10, 30, 20), QColor(255, 0, 255));
    projects->stored = EditorProject{.name = QStringLiteral("secret.png"), .bytes = PngEncoder::encode(shot), .settings = {}};
    await(cubit->restore());
    projects->stored.reset();
    const ImageHandle decoded = state().image;
    const Annotation box{.kind = Annotation::Kind::Redact, .rect = {8, 8, 34, 24}, .color = Annotation::kRedactColor};

    cubit->setAnnotations({box});
    EXPECT_TRUE(state().burning);
    EXPECT_EQ(state().image, decoded) << "not burned yet: the worker is at it";
    // Drawn as the window draws it, the box is covered already.
    const auto drawn = [this] {
        QImage canvas(120, 80, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        const EditorSettings oneToOne{.width = 120, .height = 80, .padding = 0, .radius = 0, .shadow = 0};
        CompositionRenderer::paint(painter, QSizeF(120, 80), *state().image, oneToOne, CompositionRenderer::Quality::Fast, nullptr,
                                   state().annotations.get());
        return canvas;
    };
    EXPECT_EQ(drawn().pixel(25, 20), Annotation::kRedactColor);
    EXPECT_EQ(cubit->burnedImage()->image().pixel(25, 20), Annotation::kRedactColor);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !state().burning; }, 5'000));
    EXPECT_EQ(state().image->image().pixel(25, 20), Annotation::kRedactColor);
    EXPECT_EQ(drawn().pixel(25, 20), Annotation::kRedactColor);

    // Moved off the secret, and exported before the burn is back: the old place is not burned in the file.
    Annotation moved = box;
    moved.rect.translate(60, 40);
    cubit->setAnnotations({moved});
    ASSERT_TRUE(state().burning);
    EXPECT_EQ(drawn().pixel(80, 60), Annotation::kRedactColor) << "the new place covered";
    media->saveAnswer = QStringLiteral("/tmp/out.png");
    await(cubit->files().exportImage(ExportTarget::Png, {}));
    ASSERT_EQ(media->saved.size(), 1u);
    const Annotations now{moved};
    EXPECT_EQ(media->saved[0].bytes, CompositionExport::renderAndEncode(*decoded, state().settings, ExportFormat::Png, nullptr, {}, &now));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !state().burning; }, 5'000));
    EXPECT_EQ(state().image->image().pixel(25, 20), qRgb(255, 0, 255)) << "the secret back in view, its box gone";

    // A worker that is done before it is waited for (a small picture, a busy machine): the burn lands all the same.
    detail::burnsFinishAtOnce = true;
    cubit->setAnnotations({box});
    detail::burnsFinishAtOnce = false;
    EXPECT_FALSE(state().burning);
    EXPECT_EQ(state().image->image().pixel(25, 20), Annotation::kRedactColor);
}

}  // namespace

}  // namespace pexiltrove
