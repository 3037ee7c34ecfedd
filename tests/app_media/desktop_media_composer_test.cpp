/*
 * Drives DesktopMediaComposer with its surroundings replaced: FakeFileDialogs answers the file
 * panels, and a handler on an in-process channel plays the clipboard. Each test sets the next
 * answer, awaits one composer call and then checks both the result and what the composer asked
 * for. File reads and writes are real, inside a temporary folder made for each test. Size limits
 * are tested as pairs, the largest accepted size and one byte more.
 */
#include "app_core/format_error.h"
#include "app_media/desktop_media_composer.h"
#include "support/await.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "app_core/limits.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace pexiltrove {

namespace {

// Answers the panels with a chosen path (or a cancel) and records what was asked.
class FakeFileDialogs final : public FileDialogs {
public:
    QCoro::Task<std::optional<QString>> openFile(DialogPlace place, std::vector<FileTypeGroup> groups) override
    {
        // Kept for the test to compare after the call, since the composer alone decides the place
        // and the file types.
        askedPlace = place;
        askedGroups = groups;
        ++opens;
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> saveFile(DialogPlace place, std::vector<FileTypeGroup> groups,
                                                 QString suggestedName) override
    {
        askedPlace = place;
        askedGroups = groups;
        suggested = suggestedName;
        ++saves;
        co_return answer;
    }

    // Stays in force for each later call until changed. Empty means the user cancelled, which is
    // also how every test begins.
    std::optional<QString> answer;
    std::optional<DialogPlace> askedPlace;
    std::vector<FileTypeGroup> askedGroups;
    QString suggested;
    int opens = 0;
    int saves = 0;
};

class DesktopMediaComposerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Replies are read from the fixture's fields at call time, so a test can change
        // clipboardHolds or clipboardError between two calls without registering the handler
        // again.
        clipboard.setMethodCallHandler([this](const MethodCall& call) -> MethodReply {
            calls.push_back(call);
            if (call.method == "readImage") return MethodSuccess{clipboardHolds};
            // Both branches are spelled as MethodReply because the conditional operator needs a
            // common type, and MethodError and MethodSuccess have none.
            if (call.method == "writeImage") return clipboardError ? MethodReply{*clipboardError} : MethodReply{MethodSuccess{}};
            return MethodNotImplemented{};
        });
    }

    QString path(const QString& name) const { return folder.path() + "/" + name; }

    // A file of `size` bytes without writing them: sparse, so limits cost nothing.
    QString sparseFile(const QString& name, qint64 size) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return file.fileName();
    }

    // Gives the message of a FormatError, or an empty string when the task ends normally. Other
    // exceptions pass through and fail the test, so a wrong kind of failure is not mistaken for a
    // refused size.
    QString formatErrorOf(QCoro::Task<std::optional<ImageSource>> task)
    {
        try {
            await(task);
        } catch (const FormatError& error) {
            return error.message();
        }
        return {};
    }

    // The order of these members matters: clipboard is built on messenger, and composer on
    // clipboard and dialogs, so each must be declared after what it uses. Destruction then runs
    // the other way round.
    QTemporaryDir folder;
    Messenger messenger;
    MethodChannel clipboard{messenger, QStringLiteral("app.pexiltrove/clipboard")};
    QVariant clipboardHolds;
    std::optional<MethodError> clipboardError;
    std::vector<MethodCall> calls;
    std::shared_ptr<FakeFileDialogs> dialogs = std::make_shared<FakeFileDialogs>();
    DesktopMediaComposer composer{clipboard, dialogs};
};

TEST_F(DesktopMediaComposerTest, PasteImage_NamesTheClipboardBytesAndKeepsTheLimit)
{
    EXPECT_FALSE(await(composer.pasteImage()));  // nothing on the clipboard: no error

    // 32 × 1024 × 1024 = 33,554,432 bytes is the largest image accepted; the limit itself is still
    // allowed. The same number bounds picked files further down.
    clipboardHolds = QByteArray(33'554'432, 'x');
    const auto pasted = await(composer.pasteImage());
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->name, "Clipboard.png");
    EXPECT_EQ(pasted->bytes.size(), 33'554'432);

    // One byte over the limit gives an error with a message, unlike an empty clipboard, which
    // gives no image and no error.
    clipboardHolds = QByteArray(33'554'433, 'x');
    EXPECT_EQ(formatErrorOf(composer.pasteImage()), "Clipboard image exceeds 32 MB.");
}

TEST_F(DesktopMediaComposerTest, PickImage_OffersImagesAndReadsTheChosenFile)
{
    EXPECT_FALSE(await(composer.pickImage()));  // cancelled
    EXPECT_EQ(dialogs->askedPlace, DialogPlace::Import);
    ASSERT_EQ(dialogs->askedGroups.size(), 1u);
    EXPECT_EQ(dialogs->askedGroups[0].label, "Images");
    EXPECT_EQ(dialogs->askedGroups[0].extensions, (QStringList{"png", "jpg", "jpeg", "webp"}));
    EXPECT_EQ(dialogs->askedGroups[0].typeIdentifiers, (QStringList{"public.png", "public.jpeg", "org.webmproject.webp"}));

    // The name comes back with both its dots and without the folder.
    dialogs->answer = sparseFile(QStringLiteral("holiday.photo.jpeg"), 33'554'432);
    const auto picked = await(composer.pickImage());
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->name, "holiday.photo.jpeg");
    EXPECT_EQ(picked->bytes.size(), 33'554'432);

    dialogs->answer = sparseFile(QStringLiteral("big.png"), 33'554'433);
    // The limit is the clipboard's, but the wording differs because here the user can choose
    // another file.
    EXPECT_EQ(formatErrorOf(composer.pickImage()), "Choose an image smaller than 32 MB.");
}

TEST_F(DesktopMediaComposerTest, ReadImage_NamesByTheTextAfterTheLastSlash)
{
    QFile file(path("plain"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    EXPECT_EQ(await(composer.readImage(path("plain"))).name, "plain");
    EXPECT_EQ(DesktopMediaComposer::fileName(QStringLiteral("no-slash.png")), "no-slash.png");
    // A file that cannot be read throws, whereas a cancelled panel just yields nothing.
    EXPECT_THROW(await(composer.readImage(path("missing.png"))), std::runtime_error);
}

TEST_F(DesktopMediaComposerTest, OpenProject_ReadsUpTo48MegabytesOfTheChosenFile)
{
    EXPECT_FALSE(await(composer.openProject()));
    EXPECT_EQ(dialogs->askedPlace, DialogPlace::Project);
    ASSERT_EQ(dialogs->askedGroups.size(), 1u);
    EXPECT_EQ(dialogs->askedGroups[0].label, "Pexiltrove project");
    EXPECT_EQ(dialogs->askedGroups[0].extensions, QStringList{"pexiltrove"});

    // 48 MiB of project and a 32 MiB backdrop picture in Base64 beside it.
    ASSERT_EQ(limits::kMaxProjectFileBytes, 95'070'892);
    // The sum behind the limit: 48 MiB is 50,331,648 bytes. Base64 turns each started group of 3
    // bytes into 4 characters, so 33,554,432 bytes make 11,184,811 groups and 44,739,244
    // characters. Together that is 95,070,892, and the literal here has to change along with the
    // constant.
    dialogs->answer = sparseFile(QStringLiteral("Untitled.pexiltrove"), 95'070'892);
    const auto opened = await(composer.openProject());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->name, "Untitled.pexiltrove");
    EXPECT_EQ(opened->bytes.size(), 95'070'892);

    dialogs->answer = sparseFile(QStringLiteral("huge.pexiltrove"), 95'070'893);
    EXPECT_EQ(formatErrorOf(composer.openProject()), "Project exceeds 90 MB.");
}

TEST_F(DesktopMediaComposerTest, SaveBytes_AsksWithTheExtensionAndReplacesTheFile)
{
    // With no answer set the panel counts as cancelled, so the result is empty, yet the question
    // put to the user can still be checked.
    EXPECT_FALSE(await(composer.saveBytes(QByteArray("x"), QStringLiteral("shot-zephon.png"), QStringLiteral("png"))));
    EXPECT_EQ(dialogs->suggested, "shot-zephon.png");
    EXPECT_EQ(dialogs->askedPlace, DialogPlace::Export);
    ASSERT_EQ(dialogs->askedGroups.size(), 1u);
    EXPECT_EQ(dialogs->askedGroups[0].label, "PNG image");
    EXPECT_EQ(dialogs->askedGroups[0].extensions, QStringList{"png"});
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());  // cancel writes nothing

    const QString target = path("out.png");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Much longer than the new content, so a save that overwrote without truncating would leave a
    // tail of old bytes and fail the comparison below.
    old.write(QByteArray(5000, 'o'));
    old.close();
    dialogs->answer = target;
    EXPECT_EQ(await(composer.saveBytes(QByteArray("new"), QStringLiteral("a.png"), QStringLiteral("png"))), target);
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("new"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"out.png"});  // no temporary left

    // Projects keep a folder of their own.
    dialogs->answer.reset();
    // The extension argument selects both the place and the file type: "png" asked in Export as a
    // PNG image, "pexiltrove" asks in Project.
    await(composer.saveBytes(QByteArray("p"), QStringLiteral("Untitled.pexiltrove"), QStringLiteral("pexiltrove")));
    EXPECT_EQ(dialogs->askedPlace, DialogPlace::Project);
    EXPECT_EQ(dialogs->askedGroups[0].label, "Pexiltrove project");
}

TEST_F(DesktopMediaComposerTest, SaveBytes_SuggestsNoFolderParts)
{
    // Both slash and backslash count as separators, whatever the platform. From "a/b/.." only ".."
    // would remain, which names a folder, so an empty name is offered instead. Spaces and
    // non-ASCII characters stay as they are.
    const struct {
        const char* suggested;
        const char* offered;
    } cases[] = {
        {"../../x.png", "x.png"}, {"/etc/passwd", "passwd"}, {"..\\..\\y.jpg", "y.jpg"},
        {"a/b/..", ""},           {"plain.png", "plain.png"}, {"Studio notes — sample-zephon.png", "Studio notes — sample-zephon.png"},
    };
    for (const auto& c : cases) {
        // No answer is set, so each save ends as a cancel and only the suggested name matters.
        await(composer.saveBytes(QByteArray("x"), QString::fromUtf8(c.suggested), QStringLiteral("png")));
        EXPECT_EQ(dialogs->suggested, QString::fromUtf8(c.offered)) << c.suggested;
    }
}

TEST_F(DesktopMediaComposerTest, FailedSave_LeavesTheOldFileIntact)
{
    const QString target = path("keep.png");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the user's old file");
    // Closing flushes the buffered text, so the old content is really on disk before the save is
    // tried.
    old.close();
    dialogs->answer = target;

    // A file-size limit makes the write fail for real, even for root.
    std::signal(SIGXFSZ, SIG_IGN);
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error that the composer can report.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tight = previous;
    // Only the soft limit is lowered. A process may raise that again up to its hard limit, but an
    // unprivileged one could not get a lowered hard limit back.
    tight.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    // 65,536 bytes against a limit of 1,024. A non-fatal EXPECT is used so that a failure here
    // still reaches the line that restores the limit.
    EXPECT_THROW(await(composer.saveBytes(QByteArray(64 * 1024, 'n'), QStringLiteral("keep.png"), QStringLiteral("png"))),
                 std::runtime_error);
    // The limit holds for the whole process, so it has to be lifted before other tests write
    // files.
    setrlimit(RLIMIT_FSIZE, &previous);

    QFile back(target);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray("the user's old file"));
    // The failed attempt must not leave a partial or temporary file beside the old one either.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"keep.png"});
}

TEST_F(DesktopMediaComposerTest, CopyImage_WritesThroughTheChannelAndPassesFailuresOn)
{
    await(composer.copyImage(QByteArray("png bytes")));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "writeImage");
    EXPECT_EQ(calls[0].argument.toByteArray(), QByteArray("png bytes"));

    // An error reply surfaces as PlatformException with the handler still in place; with the
    // handler removed, the same call ends in MissingPluginException. Neither is swallowed.
    clipboardError = MethodError{QStringLiteral("clipboard"), QStringLiteral("Could not copy image.")};
    EXPECT_THROW(await(composer.copyImage(QByteArray("png bytes"))), PlatformException);
    messenger.setHandler(clipboard.name(), nullptr);
    EXPECT_THROW(await(composer.copyImage(QByteArray("png bytes"))), MissingPluginException);
}

}  // namespace

}  // namespace pexiltrove
