/*
 * Runs the editor page's state holder through its restore, edit, undo, autosave and close paths,
 * with fake repositories and a hand-driven timer in place of disk and clock. A test arranges what
 * the fakes will answer, awaits a command, then compares the current state, the list of published
 * states and what reached autosave. Autosaves become due when a test advances time by 400 ms, so
 * checks on saved data come after that step. Gates keep a fake call pending until they are opened,
 * which lets a test act in the middle of a restore, a save or a close.
 */
#include "support/messages.h"
#include "app_core/format_error.h"
#include "app_core/limits.h"
#include "editor/data/local_project_storage.h"
#include "support/editor_fixture.h"
#include "support/tagged_images.h"

namespace pexiltrove {

namespace {

using namespace std::chrono_literals;

using namespace messages;

using EditorPageCubitTest = EditorFixture;

// Without an image there is no project, so flush has nothing to hand over and the autosave count
// stays at zero.
TEST_F(EditorPageCubitTest, Initially_EmptyWithWelcomeMessage_AndFlushWritesNothing)
{
    EXPECT_EQ(state(), EditorPageState{});
    EXPECT_EQ(state().message, kWelcome);
    EXPECT_FALSE(cubit->project());
    await(cubit->flush());
    EXPECT_EQ(projects->autosaveCalls, 0);
}

TEST_F(EditorPageCubitTest, Restore_LoadsTheSessionWithItsOwnSettingsAndAnnouncesIt)
{
    // Values that differ from the defaults, so a restore that dropped the stored settings and fell
    // back to defaults would fail the comparison below.
    const EditorSettings stored{.width = 800, .cropLeft = 0.2, .rotation = 1};
    const QByteArray bytes = testimages::encoded({64, 48});
    projects->stored = EditorProject{.name = QStringLiteral("Clipboard.png"), .bytes = bytes, .settings = stored};

    await(cubit->restore());

    // Checked with an assertion that ends the test, because front() on an empty vector is
    // undefined. The first published state must be the busy one, the last an idle one.
    ASSERT_FALSE(published.empty());
    EXPECT_TRUE(published.front().busy);
    EXPECT_FALSE(state().busy);
    EXPECT_FALSE(state().error.hasValue());
    EXPECT_EQ(state().message, QStringLiteral("Clipboard.png · 64 × 48"));
    EXPECT_EQ(state().settings, stored);
    // A restored session starts with an empty history: the stored settings are its starting point,
    // not a step that undo could take back.
    EXPECT_FALSE(state().canUndo);
    EXPECT_FALSE(state().canRedo);
    ASSERT_TRUE(state().image && state().source);
    EXPECT_EQ(state().image->size(), QSize(64, 48));
    // Both sides are char pointers, so this compares addresses and not contents. constData() does
    // not detach the shared QByteArray, whereas data() could make a copy and spoil the check.
    EXPECT_EQ(state().source->bytes.constData(), bytes.constData());  // shared, never copied

    // The new image reaches the session within the autosave delay.
    advance(400ms);
    // The count is asserted before the entries are indexed. Exactly one save is expected for the
    // opened image.
    ASSERT_EQ(projects->autosaved.size(), 1u);
    EXPECT_EQ(projects->autosaved[0].name, QStringLiteral("Clipboard.png"));
    EXPECT_EQ(projects->autosaved[0].settings, stored);
    EXPECT_EQ(projects->autosaved[0].bytes, bytes);
}

TEST_F(EditorPageCubitTest, Restore_WithoutSession_KeepsTheInitialState)
{
    await(cubit->restore());
    EXPECT_EQ(state(), EditorPageState{});
    EXPECT_EQ(published.size(), 2u);  // busy, then idle again
}

TEST_F(EditorPageCubitTest, Restore_Failure_ShowsItsMessageOrTheGenericOne)
{
    struct Case {
        std::exception_ptr failure;
        QString shown;
    };
    // The two kinds of failure are told apart by exception type: the text of a FormatError is
    // shown as it is, while another exception's text, here "disk on fire", is replaced by the
    // generic message.
    const Case cases[] = {
        {std::make_exception_ptr(FormatError(kDamaged)), kDamaged},
        {std::make_exception_ptr(std::runtime_error("disk on fire")), kGeneric},
    };
    // Both rounds use the same page, so the second error also has to replace the first one.
    for (const auto& c : cases) {
        projects->restoreFailure = c.failure;
        await(cubit->restore());
        EXPECT_EQ(state().error.value, c.shown);
        EXPECT_EQ(state().message, kWelcome);
        EXPECT_FALSE(state().busy);
        EXPECT_FALSE(state().image);
    }
}

TEST_F(EditorPageCubitTest, FailedLoad_KeepsImageSettingsHistoryAndMessage_ShowsOnlyTheError)
{
    givenImage(QStringLiteral("first.png"), {40, 30});
    // Makes one undoable step before the failures. The last lines of the test use it to see that
    // the history is still there.
    cubit->update(withWidth(900));
    const EditorPageState before = state();

    QByteArray tooHeavy = testimages::encoded({4, 4});
    // 32 MB is 32 × 1024 × 1024 = 33,554,432 bytes, so this pads a readable image with zeros to
    // exactly one byte over. Its pixels are few, which leaves the file size as the reason to
    // refuse it.
    tooHeavy.append(QByteArray(33'554'433 - tooHeavy.size(), '\0'));
    struct Case {
        QByteArray bytes;
        QString shown;
    };
    // Each entry breaks a different limit. In the third, 16,001 × 10 is 160,010 pixels, far below
    // 40 megapixels, so it is the side of 16,001 that exceeds 16,000.
    const Case cases[] = {
        {QByteArray(), QStringLiteral("This file is empty.")},
        {tooHeavy, QStringLiteral("Choose an image smaller than 32 MB.")},
        {testimages::pngHeaderOnly({16001, 10}),
         QStringLiteral("Choose an image up to 40 megapixels and 16,000 pixels per side.")},
        {QByteArray("GIF89a but not really"), limits::damagedImageMessage()},
    };
    for (const auto& c : cases) {
        projects->stored = EditorProject{.name = QStringLiteral("bad.png"), .bytes = c.bytes, .settings = {}};
        await(cubit->restore());
        EXPECT_EQ(state().error.value, c.shown);
        // Compares the complete state with the one before the load, changed in its error alone. A
        // busy flag left on, or an undo flag lost, would show here as well.
        EXPECT_EQ(state(), before.copyWith({.error = Wrapped<QString>(c.shown)}));
    }
    cubit->undo();
    EXPECT_EQ(state().settings, EditorSettings{});  // the history survived
}

TEST_F(EditorPageCubitTest, ABackdropPicture_IsChosenSavedRestoredAndKeptAcrossANewImage)
{
    givenImage();
    const QByteArray green = testimages::encoded({60, 40}, QColor(0, 200, 0));

    await(cubit->choosePicture());  // cancelled
    EXPECT_EQ(media->picturePicks, 1);
    EXPECT_FALSE(state().picture);
    EXPECT_EQ(state().settings.backdrop, 0);

    // From here the fake picker has an answer; above it had none, which stands for a cancelled
    // choice and changes neither the picture nor the backdrop setting.
    media->picked = ImageSource{.name = QStringLiteral("meadow.png"), .bytes = green};
    await(cubit->choosePicture());
    ASSERT_TRUE(state().picture);
    EXPECT_EQ(state().picture->size(), QSize(60, 40));
    EXPECT_EQ(state().settings.backdrop, 1);
    EXPECT_EQ(state().message, QStringLiteral("Backdrop · meadow.png · 60 × 40"));
    // The project keeps the picture's encoded bytes as they were picked, not a fresh encoding of
    // the decoded picture.
    EXPECT_EQ(cubit->project()->picture, green);
    advance(400ms);
    ASSERT_FALSE(projects->autosaved.empty());
    EXPECT_EQ(projects->autosaved.back().picture, green);

    // The switch is one step back; the picture stays for the step forward.
    cubit->undo();
    EXPECT_EQ(state().settings.backdrop, 0);
    EXPECT_TRUE(state().picture);
    cubit->redo();
    EXPECT_EQ(state().settings.backdrop, 1);

    // A new image keeps the look, picture and all.
    media->picked = ImageSource{.name = QStringLiteral("next.png"), .bytes = testimages::encoded({20, 10})};
    // Importing reads the same media->picked as choosing a backdrop does. Which command runs
    // decides whether the bytes become the image or the backdrop.
    await(cubit->importImage());
    EXPECT_EQ(state().source->name, QStringLiteral("next.png"));
    EXPECT_EQ(cubit->project()->picture, green);

    // A session with its picture opens with it; one whose picture cannot be read opens without, and says so.
    projects->stored = EditorProject{.name = "s.png", .bytes = testimages::encoded({8, 8}), .settings = {.backdrop = 1},
                                     .picture = green};
    await(cubit->restore());
    EXPECT_TRUE(state().picture);
    projects->stored = EditorProject{.name = "s.png", .bytes = testimages::encoded({8, 8}), .settings = {.backdrop = 1},
                                     .picture = "not an image"};
    await(cubit->restore());
    EXPECT_FALSE(state().picture);
    EXPECT_TRUE(state().image);
    // Only the beginning is compared, since the reason follows the colon. value_or turns a missing
    // error into an empty string, so the check fails plainly instead of reading an empty optional.
    EXPECT_TRUE(state().error.value.value_or(QString()).startsWith("The backdrop picture could not be opened: "));
    // The unreadable bytes are dropped from the project too, so a later save does not carry them
    // on.
    EXPECT_TRUE(cubit->project()->picture.isEmpty());
}

TEST_F(EditorPageCubitTest, LoadMessage_TakesTheNameLiterally)
{
    // The name holds %1 and %2, the markers QString::arg replaces. A message built with chained
    // arg calls could put the width or height into the name itself.
    givenImage(QStringLiteral("100%1 done %2.png"), {7, 5});
    EXPECT_EQ(state().message, QStringLiteral("100%1 done %2.png · 7 × 5"));
}

// A tagged picture shows converted and says nothing of it; one whose profile
// cannot be read shows as stored, and the status bar says so.
TEST_F(EditorPageCubitTest, ColourProfile_ConvertedSilently_AnUnreadableOneIsSaid)
{
    QImage stored(8, 6, QImage::Format_RGB32);
    stored.fill(QColor(200, 60, 40));
    const QByteArray p3 = testimages::profileOf(testimages::WideSpace::DisplayP3);
    projects->stored = EditorProject{.name = QStringLiteral("p3.png"), .bytes = testimages::pngWithProfile(stored, p3)};
    await(cubit->restore());
    ASSERT_TRUE(state().image);
    // The same colour needs a larger red value in sRGB than in the wider Display P3, so a stored
    // 200 becomes about 217. The tolerance of 2 allows for rounding; an unconverted picture would
    // still read 200.
    EXPECT_NEAR(qRed(state().image->image().pixel(4, 3)), 217, 2);
    EXPECT_EQ(state().message, QStringLiteral("p3.png · 8 × 6"));

    QByteArray damaged = p3;
    // Overwrites four bytes in the ICC header with four others, so the profile keeps its length
    // and differs nowhere else.
    damaged.replace(36, 4, "xxxx");
    projects->stored = EditorProject{.name = QStringLiteral("odd.png"), .bytes = testimages::pngWithProfile(stored, damaged)};
    await(cubit->restore());
    EXPECT_EQ(state().image->image().pixel(4, 3), qRgb(200, 60, 40));
    EXPECT_EQ(state().message, QStringLiteral("The picture's colour profile could not be read: its colours are shown as stored."));
}

TEST_F(EditorPageCubitTest, NewImage_ReleasesThePreviousOne)
{
    givenImage(QStringLiteral("a.png"));
    // A weak pointer watches the first image without keeping it alive. It expires when the last
    // shared handle is gone, so a handle left in the state or the history would be noticed.
    std::weak_ptr<const DecodedImage> first = state().image;
    givenImage(QStringLiteral("b.png"));
    EXPECT_TRUE(first.expired());
}

TEST_F(EditorPageCubitTest, Update_WithEqualSettings_DoesNothing)
{
    givenImage();
    const int starts = timer->starts;
    // copyWith with nothing to change gives an equal copy. The call must then publish no state,
    // add no undo step and leave the autosave timer's start count alone.
    cubit->update(state().settings.copyWith({}));
    EXPECT_TRUE(published.empty());
    EXPECT_FALSE(state().canUndo);
    EXPECT_EQ(timer->starts, starts);
}

TEST_F(EditorPageCubitTest, Update_ClearsTheErrorAndKeepsTheMessage)
{
    givenImage(QStringLiteral("keep.png"), {3, 2});
    projects->restoreFailure = std::make_exception_ptr(FormatError(kDamaged));
    // The failed restore sets an error beside the message of the opened image. The update must
    // clear the first and leave the second.
    await(cubit->restore());
    ASSERT_TRUE(state().error.hasValue());
    cubit->update(withWidth(700));
    EXPECT_FALSE(state().error.hasValue());
    EXPECT_EQ(state().message, QStringLiteral("keep.png · 3 × 2"));
}

TEST_F(EditorPageCubitTest, WhileBusy_EditsAndSecondCommandsAreIgnored_EndGestureStillWorks)
{
    givenImage();
    cubit->beginGesture();
    cubit->update(withWidth(640));
    // The restore now stops at this gate, which keeps the page busy until open() is called further
    // down.
    projects->restoreGate = std::make_shared<Gate>();
    auto first = cubit->restore();
    ASSERT_TRUE(state().busy);  // published before the first wait

    auto second = cubit->restore();
    // The refused command returns a finished future at once. One that queued behind the first
    // would still be pending here.
    EXPECT_TRUE(second.isReady());
    EXPECT_EQ(projects->restoreCalls, 2);  // givenImage's and the first one's

    cubit->update(withWidth(1000));
    cubit->reset();
    EXPECT_EQ(state().settings.width, 640);

    cubit->endGesture();  // a drag that ends during a command is still recorded
    EXPECT_TRUE(state().canUndo);
    // Undo is ignored while busy although canUndo is already true, so the width stays at 640. The
    // same call after the gate opens goes back to 1600.
    cubit->undo();
    EXPECT_EQ(state().settings.width, 640);

    projects->restoreGate->open();
    await(first);
    EXPECT_FALSE(state().busy);
    cubit->undo();
    EXPECT_EQ(state().settings.width, 1600);
}

TEST_F(EditorPageCubitTest, Reset_RestoresEveryDefaultAndCanBeUndone)
{
    const EditorSettings custom{.width = 800, .height = 300, .transparent = true, .cropLeft = 0.3, .rotation = 2};
    givenImage(QStringLiteral("x.png"), {10, 10}, custom);
    cubit->reset();
    EXPECT_EQ(state().settings, EditorSettings{});
    EXPECT_TRUE(state().canUndo);
    EXPECT_TRUE(state().image);  // the image stays
    // One undo brings back the five customised fields together, so the reset is a single step.
    cubit->undo();
    EXPECT_EQ(state().settings, custom);
}

TEST_F(EditorPageCubitTest, AutosaveFailure_ShowsItsMessage_AndTheNextChangeTriesAgain)
{
    givenImage();
    projects->autosaveFailure = std::make_exception_ptr(std::runtime_error("read-only"));
    cubit->update(withWidth(700));
    advance(400ms);
    EXPECT_EQ(state().error.value, kAutosaveFailed);
    EXPECT_TRUE(cubit->project());

    // A folder made read-only since the start is said to be so, not a full disk.
    projects->autosaveFailure = std::make_exception_ptr(SessionReadOnly());
    // The widths 700, 702 and 701 differ on purpose: an update equal to the current settings does
    // nothing and would start no autosave.
    cubit->update(withWidth(702));
    advance(400ms);
    EXPECT_EQ(state().error.value, "Autosave failed: the session folder is read-only. Use Save project to keep a copy.");

    projects->autosaveFailure = nullptr;
    cubit->update(withWidth(701));
    EXPECT_FALSE(state().error.hasValue());
    advance(400ms);
    // One entry after three attempts: the fake records a save in this list only when it succeeds.
    ASSERT_EQ(projects->autosaved.size(), 1u);
    EXPECT_EQ(projects->autosaved[0].settings.width, 701);
}

TEST_F(EditorPageCubitTest, Close_FlushesOnceEvenWhenCalledTwice)
{
    givenImage();
    cubit->update(withWidth(900));
    projects->autosaveGate = std::make_shared<Gate>();
    auto first = cubit->close();
    auto second = cubit->close();
    EXPECT_FALSE(second.isReady());  // waits for the first close, does not run again
    projects->autosaveGate->open();
    await(first);
    await(second);
    EXPECT_TRUE(cubit->isClosed());
    // The update left an autosave pending. Closing performs that save itself and cancels the
    // timer, so it is not written a second time later.
    EXPECT_EQ(projects->autosaveCalls, 1);
    EXPECT_FALSE(timer->isPending());
}

TEST_F(EditorPageCubitTest, Close_WaitsForTheSaveThatIsStillRunning)
{
    givenImage();
    projects->autosaveGate = std::make_shared<Gate>();
    projects->autosaveFailure = std::make_exception_ptr(std::runtime_error("slow disk"));
    advance(400ms);  // the timer's save starts and hangs
    ASSERT_EQ(projects->autosaveCalls, 1);
    auto closing = cubit->close();
    // Closing starts its own save while the timer's one still hangs at the gate, hence two calls.
    // It is not finished until the gate lets them go on.
    EXPECT_EQ(projects->autosaveCalls, 2);
    EXPECT_FALSE(closing.isReady());
    projects->autosaveGate->open();
    await(closing);  // failures do not keep it from closing
    EXPECT_TRUE(cubit->isClosed());
}

TEST_F(EditorPageCubitTest, Close_ReleasesTheImage)
{
    givenImage();
    std::weak_ptr<const DecodedImage> image = state().image;
    await(cubit->close());
    // The published states hold handles to the image too. Without clearing them the weak pointer
    // could not expire, whatever the page had released.
    published.clear();
    EXPECT_TRUE(image.expired());
}

TEST_F(EditorPageCubitTest, CommandStillRunningAtClose_PublishesNothingAfterwards)
{
    projects->stored = EditorProject{.name = QStringLiteral("late.png"), .bytes = testimages::encoded({5, 5}), .settings = {}};
    projects->restoreGate = std::make_shared<Gate>();
    auto restoring = cubit->restore();
    await(cubit->close());
    // Counted after the close, so states published by closing itself are included and a later
    // increase can come from the restore alone.
    const std::size_t seen = published.size();
    projects->restoreGate->open();
    await(restoring);
    EXPECT_EQ(published.size(), seen);
    EXPECT_EQ(projects->autosaveCalls, 0);
}

TEST_F(EditorPageCubitTest, AfterClose_EditsScheduleNothing)
{
    givenImage();
    await(cubit->close());
    // The save made by closing is counted first. The comparison below is then about the edit made
    // afterwards, whatever that number is.
    const int saves = projects->autosaveCalls;
    cubit->update(withWidth(300));
    advance(400ms);
    EXPECT_EQ(projects->autosaveCalls, saves);
    EXPECT_EQ(state().settings.width, 1600);
}

}  // namespace

}  // namespace pexiltrove
