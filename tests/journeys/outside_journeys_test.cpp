// Journeys from outside the window — the clipboard, a drop, a file argument,
// a second launch — and quitting in the middle of things.
#include "editor/state/editor_page_cubit.h"
#include "editor/ui/canvas/editor_canvas.h"
#include "editor/ui/controls/studio_field.h"
#include "editor/ui/editor_page.h"
#include "editor/ui/export/export_dialog.h"
#include "editor/ui/inspector/editor_inspector.h"
#include "journeys/journey.h"
#include "shell/entry.h"
#include "support/images.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QUrl>

namespace pexiltrove {
namespace {

// The journeys here share one shape: image files are made before launch(), a coroutine given to
// run() drives the window and ends in quit(), and session() is read only after run() has returned,
// when the last save is over.
class OutsideJourneys : public JourneyTest {
protected:
    // `pexiltrove FILE` started again, as from a file manager: it hands the
    // file over and ends.
    QCoro::Task<int> secondLaunch(const QString& file)
    {
        // Shared with the condition below, whose lambda holds its own copy, so the process object
        // lives as long as either of them may still ask for its state.
        auto process = std::make_shared<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // A leak report at exit would turn the exit code non-zero in a sanitizer build, and the
        // callers compare that code with 0.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        process->setProcessEnvironment(environment);
        process->start(PEXILTROVE_HOST_PATH, {file});
        // Awaited, not blocked on with waitForFinished(): the first instance runs in this very
        // process and needs its event loop turning to take the file.
        auto ended = until([process] { return process->state() == QProcess::NotRunning; }, "the second launch to end");
        co_await ended;
        // exitCode() means something only after a normal exit, so a crash becomes -1 and fails the
        // callers' comparison with 0.
        co_return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    }

};

TEST_F(OutsideJourneys, AFileArgument_APaste_AndADrop)
{
    const QString first = imageFile("first.png", {40, 30});
    const QString dropped = imageFile("dropped.png", {32, 64});
    launch({first});
    run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the file argument");
        EXPECT_EQ(state().source->name, "first.png");

        // Has no parent and is not deleted here, since the clipboard takes ownership in
        // setMimeData().
        auto* copied = new QMimeData;
        copied->setData("image/png", testimages::encoded({64, 48}));
        QApplication::clipboard()->setMimeData(copied);
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_V));
        // Raw image data carries no file name, so the paste is recognised by the name the app
        // gives it. The first wait has already made sure that there is a source to ask.
        co_await until([this] { return state().source->name == "Clipboard.png"; }, "the pasted image");
        co_await idle();
        // The three images differ in size (40 × 30, 64 × 48, 32 × 64), so the size shows that the
        // picture itself was replaced and not just its name.
        EXPECT_EQ(state().image->size(), QSize(64, 48));

        // Dragged from a file manager and let go over the canvas.
        EXPECT_TRUE(dropOnCanvas({dropped}));
        co_await until([this] { return state().source->name == "dropped.png"; }, "the dropped image");
        co_await idle();
        EXPECT_EQ(state().image->size(), QSize(32, 64));
        quit();
    });
    ASSERT_TRUE(session());
    // Three images were opened in turn, and the session holds the last one.
    EXPECT_EQ(session()->name, "dropped.png");
}

TEST_F(OutsideJourneys, ASecondLaunchHandsItsFileOver_WhileADialogIsOpenItWaitsItsTurn)
{
    const QString first = imageFile("first.png", {40, 30});
    const QString second = imageFile("second.png", {50, 20});
    const QString third = imageFile("third.png", {20, 50});
    launch({first});
    run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the file argument");
        // The exit code tells only how the second process ended. Whether the first instance opened
        // the file is a wait of its own, on the next line.
        EXPECT_EQ(co_await secondLaunch(second), 0);
        co_await until([this] { return state().source->name == "second.png"; }, "the handed-over file");
        co_await idle();

        co_await key(QKeySequence(Qt::CTRL | Qt::Key_O));
        QFileDialog* dialog = co_await fileDialog();
        // The second process still ends with 0 while the dialog is open: handing over is not held
        // up, only the opening of the file is.
        EXPECT_EQ(co_await secondLaunch(third), 0);
        EXPECT_EQ(state().source->name, "second.png") << "not while the dialog is open";
        pressEscape(dialog);
        // No further launch happens here: closing the dialog is enough to let the waiting file in.
        co_await until([this] { return state().source->name == "third.png"; }, "the file that waited");
        co_await idle();
        EXPECT_EQ(state().image->size(), QSize(20, 50));
        quit();
    });
}

TEST_F(OutsideJourneys, QuittingDuringADialog_KeepsTheLastEdit_AndEndsInTime)
{
    const QString first = imageFile("first.png", {40, 30});
    launch({first});
    const auto quitting = run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the file argument");
        co_await typeWidth(1000);
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_O));
        // The dialog is awaited only to be sure it is open when quit() comes, so the result is
        // dropped.
        co_await fileDialog();
        quit();  // within the autosave delay of the edit
    });
    // run() returns a duration, which must stay under the limit for the final save even though
    // nobody answered the dialog.
    EXPECT_LT(quitting, kFinalSaveLimit);
    ASSERT_TRUE(session());
    EXPECT_EQ(session()->settings.width, 1000);
}

TEST_F(OutsideJourneys, QuittingDuringAnExport_KeepsTheLastEdit_AndEndsInTime)
{
    const QString first = imageFile("first.png", {40, 30});
    launch({first});
    const auto quitting = run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the file argument");
        co_await typeWidth(4096);
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_E));
        click(button(co_await exportDialog(), "Save image"));
        // Without this wait quit() could come before the export has begun, and the journey would
        // test an ordinary quit.
        co_await until([this] { return state().busy; }, "the export to start");
        quit();  // while the canvas is being rendered
    });
    EXPECT_LT(quitting, kFinalSaveLimit);
    ASSERT_TRUE(session());
    // The width typed before the export must reach the session although the export was
    // interrupted.
    EXPECT_EQ(session()->settings.width, 4096);
}

}  // namespace
}  // namespace pexiltrove
