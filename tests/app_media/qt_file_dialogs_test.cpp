/*
 * Opens real QFileDialog widgets through QtFileDialogs and plays the user from the event loop,
 * then looks at what the awaiting coroutine received. answerDialog joins the two sides: it watches
 * the task, schedules the user's action and runs the loop until the task ends or time is up. The
 * fixture moves home and configuration into a temporary folder, which the tests of DialogFolders
 * depend on. A last test covers the local paths taken from dropped data.
 */
#include "app_media/dialog_folders.h"
#include "app_media/qt_file_dialogs.h"
#include "app_media/qt_file_drop.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace pexiltrove {

namespace {

// Finds the dialog among the application's top-level widgets, since QtFileDialogs hands out no
// pointer to it. Hidden ones are passed over, so a dialog that was closed but not yet deleted does
// not count as open.
QFileDialog* openDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

// The user's side: once the dialog is up, `answer` acts on it from the event
// loop, as keys and clicks arrive; then the loop runs until the task is over.
// Nothing when it is not over within a few seconds (a wait that never wakes).
struct Outcome {
    // Set last, on success and on failure alike, so once it is true the other two fields are
    // final.
    bool finished = false;
    bool failed = false;
    // Empty both after a cancel and after a failure; failed tells the two apart.
    std::optional<QString> path;
};

Outcome answerDialog(QCoro::Task<std::optional<QString>> task, const std::function<void(QFileDialog&)>& answer)
{
    // Shared with the coroutine, which may still be suspended when the wait times out and would
    // otherwise write into a dead local.
    auto outcome = std::make_shared<Outcome>();
    // The lambda captures nothing on purpose: its closure is a temporary that dies at the end of
    // this statement, while parameters are kept in the coroutine's own frame.
    auto watching = [](QCoro::Task<std::optional<QString>> running, std::shared_ptr<Outcome> into) -> QCoro::Task<> {
        try {
            into->path = co_await running;
        } catch (const std::exception&) {
            into->failed = true;
        }
        into->finished = true;
    }(std::move(task), outcome);
    // A zero timer fires only when the event loop runs, which is inside the wait below, so the
    // action comes after the dialog has been opened.
    QTimer::singleShot(0, [&answer] {
        if (QFileDialog* dialog = openDialog()) answer(*dialog);
    });
    (void)QTest::qWaitFor([&] { return outcome->finished; }, 5000);
    return *outcome;
}

class QtFileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // Both variables are replaced before a dialog is used, so the home folder is the temporary
        // one and the user's own settings stay out of the test.
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("HOME", home.path().toUtf8());
        // Native dialogs are not made of Qt widgets, so the tests could neither find their fields
        // and buttons nor click them.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        ASSERT_TRUE(QDir(home.path()).mkpath("shots"));
        QFile file(home.filePath("shots/a.png"));
        // Opening for writing is enough to create the file, which stays empty; only its path
        // matters here.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Declared before the widgets so that the folder is removed last, and window comes before
    // dialogs, which holds a pointer to it.
    QTemporaryDir home;
    QWidget window;
    QtFileDialogs dialogs{&window};
};

TEST_F(QtFileDialogsTest, NameFiltersListEveryExtension)
{
    EXPECT_EQ(QtFileDialogs::nameFilters({{"Images", {"png", "jpg"}, {}}, {"PNG", {"png"}, {}}}),
              (QStringList{"Images (*.png *.jpg)", "PNG (*.png)"}));
}

// Each way a user ends a dialog resumes the wait once, with the dialog gone
// afterwards: the answer must not be lost with a dialog deleted on close.
TEST_F(QtFileDialogsTest, EveryWayOut_ResumesOnce)
{
    const QString picked = home.filePath("shots/a.png");
    const struct {
        const char* way;
        std::function<void(QFileDialog&)> answer;
        std::optional<QString> expected;
    } cases[] = {
        {"Escape", [](QFileDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, std::nullopt},
        {"closed by the window manager", [](QFileDialog& d) { d.close(); }, std::nullopt},
        {"pasted and Open clicked",
         [&picked](QFileDialog& d) {
             // These are the object names Qt gives the parts of its own file dialog, so the lookup
             // works only with the non-native one. It is checked before use because findChild
             // returns null when nothing matches.
             auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
             auto* buttons = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
             ASSERT_TRUE(name && buttons);
             // Pasted whole: typed key by key, each prefix the completer
             // matches would join the view's selection.
             name->setText(picked);
             QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
         },
         picked},
    };
    for (const auto& c : cases) {
        const Outcome outcome = answerDialog(dialogs.openFile(DialogPlace::Import, {{"Images", {"png"}, {}}}), c.answer);
        EXPECT_TRUE(outcome.finished) << c.way;
        EXPECT_FALSE(outcome.failed) << c.way;
        EXPECT_EQ(outcome.path, c.expected) << c.way;
        // Gives the event loop a turn to carry out a deferred deletion, so the next two checks see
        // whether the dialog is really gone.
        QTest::qWait(0);
        EXPECT_FALSE(openDialog()) << c.way;
        EXPECT_TRUE(window.findChildren<QFileDialog*>().isEmpty()) << c.way;  // deleted once answered
    }
}

TEST_F(QtFileDialogsTest, ADialogDestroyedWithItsWindow_FailsInsteadOfHanging)
{
    auto owner = std::make_unique<QWidget>();
    QtFileDialogs ownDialogs(owner.get());
    // Destroying the owner takes the dialog with it, without an accept or a reject ever being
    // signalled. The wait must still end, and as a failure, so that it is not taken for a cancel.
    const Outcome outcome = answerDialog(ownDialogs.saveFile(DialogPlace::Export, {{"PNG", {"png"}, {}}}, "x.png"),
                                         [&owner](QFileDialog&) { owner.reset(); });
    EXPECT_TRUE(outcome.finished);
    EXPECT_TRUE(outcome.failed);
}

TEST_F(QtFileDialogsTest, SaveDialog_SuggestsTheNameAndTheExtension)
{
    const Outcome outcome = answerDialog(
        dialogs.saveFile(DialogPlace::Export, {{"PNG", {"png"}, {}}}, QStringLiteral("shot-zephon.png")), [](QFileDialog& d) {
            EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
            // The suffix comes from the file type offered, and Qt appends it when the user types a
            // name without one.
            EXPECT_EQ(d.defaultSuffix(), "png");
            EXPECT_EQ(d.nameFilters(), QStringList{"PNG (*.png)"});
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            EXPECT_EQ(name->text(), "shot-zephon.png");
            d.reject();
        });
    EXPECT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.path);
}

TEST_F(QtFileDialogsTest, EachKindOfDialog_OpensWhereItsLastOneWasUsed)
{
    // The first time: Pictures when there is one, else home.
    EXPECT_EQ(DialogFolders::folder(DialogPlace::Import), QDir::homePath());
    // Creating Pictures changes the answer at once, so the default is worked out on each call
    // until a folder has been kept.
    ASSERT_TRUE(QDir(home.path()).mkpath("Pictures"));
    EXPECT_EQ(DialogFolders::folder(DialogPlace::Import), home.filePath("Pictures"));

    const QString picked = home.filePath("shots/a.png");
    answerDialog(dialogs.openFile(DialogPlace::Import, {{"Images", {"png"}, {}}}), [&picked](QFileDialog& d) {
        d.selectFile(picked);
        // QFileDialog makes accept protected, so it is invoked by name through the meta-object.
        QMetaObject::invokeMethod(&d, "accept");
    });
    EXPECT_EQ(DialogFolders::folder(DialogPlace::Import), home.filePath("shots"));
    // Import has moved to shots, but Project was never used and still gives the default.
    EXPECT_EQ(DialogFolders::folder(DialogPlace::Project), home.filePath("Pictures"));  // each kind its own

    QString shownIn;
    answerDialog(dialogs.openFile(DialogPlace::Import, {{"Images", {"png"}, {}}}), [&shownIn](QFileDialog& d) {
        shownIn = d.directory().absolutePath();
        d.reject();
    });
    EXPECT_EQ(shownIn, home.filePath("shots"));
    EXPECT_EQ(DialogFolders::folder(DialogPlace::Import), home.filePath("shots"));  // a cancel keeps it

    // A kept folder that is gone falls back.
    ASSERT_TRUE(QDir(home.filePath("shots")).removeRecursively());
    // The kept folder no longer exists, so the same default applies as before the first use.
    EXPECT_EQ(DialogFolders::folder(DialogPlace::Import), home.filePath("Pictures"));
}

TEST(QtFileDrop, TakesOnlyLocalFiles)
{
    QMimeData data;
    // The web address is dropped, the two local files keep their order, and the space in "c d.jpg"
    // comes back as a plain space.
    data.setUrls({QUrl::fromLocalFile("/tmp/a.png"), QUrl("https://example.invalid/b.png"), QUrl::fromLocalFile("/tmp/c d.jpg")});
    EXPECT_EQ(QtFileDrop::localPaths(&data), (QStringList{"/tmp/a.png", "/tmp/c d.jpg"}));
    QMimeData text;
    text.setText("no files");
    EXPECT_TRUE(QtFileDrop::localPaths(&text).isEmpty());
}

}  // namespace

}  // namespace pexiltrove
