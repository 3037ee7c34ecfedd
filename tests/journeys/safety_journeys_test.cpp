// Journeys where the machine works against the user: a named pipe where a
// file should be, a session folder that cannot be written, a disk that fills
// up. Nothing hangs and no work goes without the user being asked.
#include "app_core/io/file_errors.h"
#include "app_core/io/file_io.h"
#include "editor/data/local_project_loader.h"
#include "editor/data/project_composer.h"
#include "editor/state/editor_page_cubit.h"
#include "journeys/journey.h"
#include "shell/entry.h"
#include "shell/quit_guard.h"
#include "support/images.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

#include <cerrno>
#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>

namespace pexiltrove {
namespace {

// Looks through the top-level windows by object name and gives null when no question is showing. A
// hidden box does not count, so one already answered is not taken for a new one. The cast relies
// on that name being used for a QMessageBox only.
QMessageBox* quitQuestion()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("quit-question") && widget->isVisible()) return static_cast<QMessageBox*>(widget);
    }
    return nullptr;
}

class SafetyJourneys : public JourneyTest {
protected:
    // Runs even when an ASSERT has ended the test early, so the real write function always comes
    // back. The hook is shared by the whole process: left in place, it would give the next test a
    // full disk too.
    void TearDown() override
    {
        JourneyTest::TearDown();
        detail::writeCall = realWrite_;
        if (!mounted_.isEmpty()) ::umount(mounted_.constData());
    }

    QCoro::Task<QMessageBox*> question()
    {
        auto asked = until([] { return quitQuestion() != nullptr; }, QStringLiteral("the question before quitting"));
        co_await asked;
        // The condition yields only true or false, so the box is looked up again once the wait is
        // over.
        co_return quitQuestion();
    }

    // Puts an image on the clipboard and presses Ctrl+V, then waits for an image of that size. The
    // size must differ from the image already open, or the wait ends before the paste has arrived:
    // 64 × 48 over an earlier 30 × 20 works, 30 × 20 over itself would not.
    QCoro::Task<> paste(QSize size)
    {
        auto* copied = new QMimeData;
        copied->setData("image/png", testimages::encoded(size));
        QApplication::clipboard()->setMimeData(copied);
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_V));
        auto pasted = until([this, size] { return state().image && state().image->size() == size; }, "the pasted image");
        co_await pasted;
    }

    // Every write fails as on a full disk until `restoreWrites`.
    void fillTheDisk()
    {
        // Fails the way write(2) does, with -1 and the reason in errno. Only writes made through
        // this hook are affected; the test's own QFile still reaches the disk.
        detail::writeCall = [](int, const void*, unsigned long) -> long {
            errno = ENOSPC;
            return -1;
        };
    }
    void restoreWrites() { detail::writeCall = realWrite_; }

    // A read-only mount over `folder`, where the test may make one.
    bool makeReadOnly(const QString& folder)
    {
        const QByteArray path = QFile::encodeName(folder);
        // The folder is first bound onto itself, which gives it a mount of its own to change
        // without touching the file system around it. This needs privileges, and false lets the
        // test skip where they are lacking.
        if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0) return false;
        // Noted before the second step, so that TearDown also unmounts when the remount fails.
        mounted_ = path;
        // Linux ignores the read-only flag in the call that makes a bind mount, hence a second
        // call to set it.
        return ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }

    [[nodiscard]] QString studio() const { return path("data/Pexiltrove/Pexiltrove/studio"); }

private:
    // Taken when the fixture is built, before a test body can replace the hook. Each test gets a
    // new fixture, so this relies on the previous TearDown having restored it.
    detail::WriteCall realWrite_ = detail::writeCall;
    // Empty as long as nothing is mounted, and then TearDown has nothing to unmount.
    QByteArray mounted_;
};

TEST_F(SafetyJourneys, ANamedPipe_AsArgumentImportOrHandOver_IsRefusedAtOnce)
{
    const QString pipe = path("pipe.png");
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. Code that simply opened it would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString first = imageFile("first.png", {40, 30});
    launch({pipe});
    const auto quitting = run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return !errorText().isEmpty(); }, "the pipe refused");
        co_await idle();
        EXPECT_EQ(errorText(), notAFileMessage());
        EXPECT_FALSE(state().image);

        co_await key(QKeySequence(Qt::CTRL | Qt::Key_O));
        choose(co_await fileDialog(), first);
        co_await until([this] { return state().image != nullptr; }, "the image");
        co_await idle();
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_O));
        choose(co_await fileDialog(), pipe);
        co_await until([this] { return !errorText().isEmpty(); }, "the pipe refused");
        co_await idle();
        EXPECT_EQ(errorText(), notAFileMessage());
        // A refused import leaves the open image where it was.
        EXPECT_EQ(state().source->name, "first.png");
        quit();
    });
    EXPECT_LT(quitting, kFinalSaveLimit);
}

TEST_F(SafetyJourneys, AFullDisk_QuittingAsks_CancelStays_SaveProjectKeepsTheWork)
{
    launch();
    const QString saved = path("rescued.pexiltrove");
    run([&, this]() -> QCoro::Task<> {
        co_await idle();
        // Only after startup has settled, so the first write to fail is one caused by the paste.
        fillTheDisk();
        co_await paste({64, 48});
        co_await until([this] { return errorText().startsWith("Autosave failed."); }, "the failed autosave");
        co_await idle();

        co_await key(QKeySequence(Qt::CTRL | Qt::Key_Q));
        QMessageBox* asked = co_await question();
        EXPECT_EQ(asked->text(), QuitGuard::questionText());
        click(button(asked, "Cancel"));
        co_await idle();
        EXPECT_TRUE(window().isVisible()) << "still there";

        co_await key(QKeySequence(Qt::CTRL | Qt::Key_Q));
        // The second Ctrl+Q brings up the question anew, so the pointer is fetched again and not
        // kept from the cancelled one.
        asked = co_await question();
        // Done once the question is up: the app had to decide to ask while writes were still
        // failing.
        restoreWrites();  // room again, for the project
        click(button(asked, "Save project…"));
        choose(co_await fileDialog(), saved);
        // The project written, the window goes by itself.
    });
    ASSERT_TRUE(QFile::exists(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Decoded twice, first the project and then the image bytes inside it, to show that the pasted
    // picture can be read back and not merely that a file exists.
    EXPECT_EQ(testimages::decode(LocalProjectLoader::decode(file.readAll()).bytes).size(), QSize(64, 48));
}

TEST_F(SafetyJourneys, AFullDisk_QuitWithoutSaving_Quits)
{
    launch();
    run([&, this]() -> QCoro::Task<> {
        co_await idle();
        fillTheDisk();
        co_await paste({64, 48});
        co_await until([this] { return errorText().startsWith("Autosave failed."); }, "the failed autosave");
        quit();  // the window manager's close button
        // There is nothing to check after this: run() returning shows that the answer let the app
        // go.
        click(button(co_await question(), "Quit without saving"));
    });
}

// A termination signal asks nothing, unsaved work or not: the app ends in order.
TEST_F(SafetyJourneys, ATerminationSignal_EndsTheAppWithoutAsking)
{
    launch();
    bool asked = false;
    // Heard for this journey only: a later one's quit must not write into this test's frame.
    QObject listening;
    run([&, this]() -> QCoro::Task<> {
        co_await idle();
        fillTheDisk();
        co_await paste({64, 48});
        co_await until([this] { return errorText().startsWith("Autosave failed."); }, "the failed autosave");
        // Makes sure there is something to ask about, since otherwise the missing question would
        // prove nothing.
        EXPECT_TRUE(editor().workAtRisk());
        // Looks for the question at the moment the app leaves its loop, and sets the flag only if
        // one is on screen then.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &listening, [&asked] { asked = quitQuestion() != nullptr; });
        ::raise(SIGTERM);
    });
    // Here at all: the loop ended (a question would have held it to the limit).
    EXPECT_FALSE(asked);
}

TEST_F(SafetyJourneys, AReadOnlySessionFolder_IsToldAsLongAsItHolds_AndQuittingAsks)
{
    // An earlier session, then the folder made read-only.
    ASSERT_TRUE(QDir().mkpath(studio()));
    QFile session(studio() + "/session.pexiltrove");
    ASSERT_TRUE(session.open(QIODevice::WriteOnly));
    session.write(LocalProjectLoader::encode(
        EditorProject{.name = "earlier.png", .bytes = testimages::encoded({30, 20}), .settings = {}}));
    // Closing flushes the buffered bytes, so the whole session is on disk before the folder is
    // made read-only and the app reads it.
    session.close();
    if (!makeReadOnly(studio())) GTEST_SKIP() << "cannot make a read-only mount here";

    launch();
    run([&, this]() -> QCoro::Task<> {
        co_await until([this] { return state().source && !state().busy; }, "the earlier session");
        // Only the beginning is compared, which leaves room for more text after the message.
        EXPECT_TRUE(errorText().startsWith(ProjectComposer::readOnlyMessage())) << errorText().toStdString();
        co_await paste({64, 48});
        co_await idle();
        EXPECT_TRUE(errorText().startsWith(ProjectComposer::readOnlyMessage())) << "still said after a paste";
        co_await key(QKeySequence(Qt::CTRL | Qt::Key_Q));
        click(button(co_await question(), "Quit without saving"));
    });
    ASSERT_TRUE(session.open(QIODevice::ReadOnly));
    // The read-only mount is still in place here, as TearDown removes it. The old name shows that
    // neither the paste nor quitting replaced the earlier session.
    EXPECT_EQ(LocalProjectLoader::decode(session.readAll()).name, "earlier.png") << "nothing written";
}

}  // namespace
}  // namespace pexiltrove
