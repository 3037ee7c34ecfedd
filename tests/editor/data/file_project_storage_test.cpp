/*
 * Exercises the storage that keeps the editor's session in one file, against real folders on disk.
 * The usual path is initialize, then read and write; around it the tests set up what can go wrong:
 * leftover temporary files, planted links, a full disk, a read-only mount, and something else
 * standing where the file or its folder should be. Results are checked both through the storage
 * and by looking at the disk directly, past the storage.
 */
#include "editor/data/file_project_storage.h"
#include "support/await.h"
#include "app_core/format_error.h"
#include "app_core/limits.h"
#include "app_core/io/file_io.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/mount.h>
#include <sys/stat.h>

namespace pexiltrove {

namespace {

// A file that cannot be opened gives the same empty bytes as an empty one, so compare only with
// content that is not empty.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Uses lstat, so a link reports its own mode and not its target's. On failure it returns 07777, a
// value the 0777 mask can never give, so a missing path cannot pass for an expected mode.
unsigned mode(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 07777U;
}

// Built anew for each test, so nothing carries over between them. The order of the members
// matters: the folder's path comes from root, and storage from the folder. The parents of the
// folder do not exist until a test or initialize makes them.
class FileProjectStorageTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString folder = root.path() + QStringLiteral("/support/app/studio");
    FileProjectStorage storage{folder};
};

TEST_F(FileProjectStorageTest, Initialize_CreatesMissingParentsAndAcceptsAnExistingFolder)
{
    await(storage.initialize());
    EXPECT_TRUE(QDir(folder).exists());
    // A second call on the same object must do no harm.
    await(storage.initialize());
    EXPECT_EQ(storage.file(), folder + "/session.pexiltrove");
    EXPECT_EQ(mode(folder), 0700U) << "made here: the user's own";
    EXPECT_EQ(storage.access(), SessionAccess::Writable);
}

TEST_F(FileProjectStorageTest, AFileWhereAFolderMustBe_IsNamed)
{
    // Only the outer folder is made; a file then takes the name of the next one down, so the
    // message must name that file and not the deeper folder that was asked for.
    ASSERT_TRUE(QDir(root.path()).mkpath("support"));
    QFile blocker(root.path() + "/support/app");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        await(storage.initialize());
        ADD_FAILURE() << "made a folder through a file";
    } catch (const FormatError& error) {
        EXPECT_EQ(error.message(), "“" + blocker.fileName() + "” is a file where the app keeps its folder: move it away, then try again.");
    }
    EXPECT_EQ(QFileInfo(blocker.fileName()).size(), 0) << "the file is left as it was";
}

TEST_F(FileProjectStorageTest, Read_YieldsNothingBeforeTheFirstWrite_ThenTheLastBytes)
{
    await(storage.initialize());
    // Nothing written yet is an empty result, not an error.
    EXPECT_FALSE(await(storage.read()));
    await(storage.write(QByteArray("first")));
    await(storage.write(QByteArray("second, longer")));
    EXPECT_EQ(await(storage.read()), QByteArray("second, longer"));
    await(storage.write(QByteArray("3")));
    EXPECT_EQ(await(storage.read()), QByteArray("3"));  // truncated, not overlaid
    // Hidden files are listed too, because the names of temporary files can begin with a dot. The
    // lock file stays beside the session.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"session.lock", "session.pexiltrove"}))
        << "no temporary file left";
    EXPECT_EQ(mode(storage.file()), 0600U);
}

TEST_F(FileProjectStorageTest, LeftoverTemporaryFiles_AreIgnoredAndClearedAtTheStart)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    // The first two names count as leftovers, the third does not. All were made just now, so in
    // the session's own folder age does not matter, unlike in the other folders.
    put(folder + "/session.pexiltrove.tmp", QByteArray("half a write from an older version"));
    put(folder + "/.pexiltrove-a1B2c3", QByteArray("half a write cut off by a crash"));
    put(folder + "/.pexiltrove-notes", QByteArray("not ours: another name"));
    await(storage.initialize());
    // Half a write is never taken for the session.
    EXPECT_FALSE(await(storage.read()));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{".pexiltrove-notes", "session.lock"}));
    await(storage.write(QByteArray("fresh")));
    EXPECT_EQ(contents(storage.file()), QByteArray("fresh"));
}

// A crash during a style's save or an export leaves a write's temporary file
// beside it: the next start that takes the session clears those an hour old,
// and leaves younger ones (a write that may still run elsewhere) and other names.
TEST_F(FileProjectStorageTest, StaleTemporaryFilesInTheOtherFolders_AreClearedByTheStartThatTakesTheSession)
{
    const QString exports = root.filePath("exports");
    ASSERT_TRUE(QDir().mkpath(exports));
    // Opened for reading and writing, which keeps the content, because setFileTime needs an open
    // file. The time is set last, as writing would renew it.
    const auto aged = [](const QString& path, int hours) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-hours * 3600), QFileDevice::FileModificationTime));
    };
    put(exports + "/.pexiltrove-Ab12Cd", QByteArray("an export cut off by kill -9"));
    aged(exports + "/.pexiltrove-Ab12Cd", 2);
    put(exports + "/.pexiltrove-Ef34Gh", QByteArray("a write running right now"));
    put(exports + "/.pexiltrove-notes", QByteArray("not ours"));
    aged(exports + "/.pexiltrove-notes", 2);

    // Constructed before the other but initialized after it: initialize decides who takes the
    // session, not the order of construction.
    FileProjectStorage second{folder, {exports}};
    FileProjectStorage first{folder, {exports}};
    await(first.initialize());
    EXPECT_EQ(QDir(exports).entryList(QDir::Files | QDir::Hidden), (QStringList{".pexiltrove-Ef34Gh", ".pexiltrove-notes"}));

    // Old enough and rightly named, so only the held session can explain that it survives.
    put(exports + "/.pexiltrove-Ij56Kl", QByteArray("another old one"));
    aged(exports + "/.pexiltrove-Ij56Kl", 2);
    await(second.initialize());  // the session is held: it clears nothing
    EXPECT_TRUE(QFile::exists(exports + "/.pexiltrove-Ij56Kl"));
}

// Links planted where the session and its temporary file go are never
// written through: their targets stay as they were, the session becomes a
// file of the user's own.
TEST_F(FileProjectStorageTest, PlantedLinks_AreNeverFollowed)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString victim = root.filePath("victim.txt");
    put(victim, QByteArray("someone else's file"));
    // Sets a known mode first, so that the check at the end does not depend on the umask.
    ASSERT_TRUE(QFile::setPermissions(victim, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::link(victim, folder + "/session.pexiltrove.tmp"));
    await(storage.initialize());
    await(storage.write(QByteArray("session one")));
    // A link cannot be made over an existing name, so this also shows that the first planted link
    // is gone by now.
    ASSERT_TRUE(QFile::link(victim, folder + "/session.pexiltrove.tmp"));  // planted again while it runs
    ASSERT_TRUE(QFile::remove(storage.file()));
    ASSERT_TRUE(QFile::link(victim, storage.file()));
    await(storage.write(QByteArray("session two")));

    EXPECT_EQ(contents(victim), QByteArray("someone else's file"));
    EXPECT_EQ(mode(victim), 0600U);
    // The write must replace the link itself; writing through it would leave a link here and
    // change the victim.
    EXPECT_FALSE(QFileInfo(storage.file()).isSymLink());
    EXPECT_EQ(contents(storage.file()), QByteArray("session two"));
    EXPECT_EQ(mode(storage.file()), 0600U);
}

TEST_F(FileProjectStorageTest, FailedWrite_LeavesThePreviousSessionAsItWas)
{
    await(storage.initialize());
    await(storage.write(QByteArray("kept")));
    // The disk fills up mid-write.
    const detail::WriteCall real = detail::writeCall;
    // Stands in for the system's write and fails as a full disk does: -1, with errno set to
    // ENOSPC.
    detail::writeCall = [](int, const void*, unsigned long) -> long {
        errno = ENOSPC;
        return -1;
    };
    EXPECT_THROW(await(storage.write(QByteArray("lost"))), std::runtime_error);
    // The hook is shared by the whole process: without this line the next write here and those of
    // later tests would fail too.
    detail::writeCall = real;
    EXPECT_EQ(contents(storage.file()), QByteArray("kept"));
    await(storage.write(QByteArray("next")));
    EXPECT_EQ(contents(storage.file()), QByteArray("next"));
}

TEST_F(FileProjectStorageTest, AFolderThatCannotBeWritten_ReadsTheSessionAndSaysSo)
{
    {
        // The block ends this object, so only its file is left when the fixture's storage starts
        // on the same folder.
        FileProjectStorage earlier(folder);
        await(earlier.initialize());
        await(earlier.write(QByteArray("kept")));
    }
    // Initialized while the folder can still be written, and placed inside it so that the mount
    // below covers it as well.
    FileProjectStorage earlierWritable(folder + "/inner");
    await(earlierWritable.initialize());
    // A read-only mount over it, where the test may make one (root with the
    // capability); root writes through mere permissions.
    const QByteArray path = QFile::encodeName(folder);
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0) GTEST_SKIP() << "cannot mount here";
    // Takes a second call because a bind mount ignores the read-only flag when it is first made.
    // The bind put the folder over itself, so only this path becomes read-only.
    const bool readOnly = ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    // The checks inside are EXPECT, not ASSERT: an ASSERT would return from the test and leave the
    // mount in place.
    if (readOnly) {
        await(storage.initialize());
        EXPECT_EQ(storage.access(), SessionAccess::ReadOnly);
        EXPECT_EQ(await(storage.read()), QByteArray("kept"));
        await(storage.write(QByteArray("skipped")));  // no failure: nothing is tried
        EXPECT_EQ(contents(storage.file()), QByteArray("kept"));
        // Writable at the start, read-only since: the write says why it failed.
        EXPECT_THROW(await(earlierWritable.write(QByteArray("lost"))), SessionReadOnly);
        EXPECT_EQ(contents(storage.file()), QByteArray("kept"));
    }
    ::umount(path.constData());
    // Skips only after the unmount, since GTEST_SKIP returns at once and the temporary folder
    // could not be removed under a mount.
    if (!readOnly) GTEST_SKIP() << "cannot make a read-only mount here";
}

TEST_F(FileProjectStorageTest, SessionPathTakenByAFolder_FailsReadAndWrite)
{
    await(storage.initialize());
    // Makes a folder under the session file's own name, which can be neither replaced by a file
    // nor read as one.
    ASSERT_TRUE(QDir().mkpath(storage.file()));
    EXPECT_THROW(await(storage.write(QByteArray("x"))), std::runtime_error);
    EXPECT_THROW(await(storage.read()), std::runtime_error);
}

TEST_F(FileProjectStorageTest, Read_RefusesWhatIsNoFile_AtOnce)
{
    await(storage.initialize());
    // A device that never ends: reading it to the end would never finish, so it must be refused by
    // what it is and not by what it holds.
    ASSERT_TRUE(QFile::link("/dev/zero", storage.file()));
    EXPECT_THROW(await(storage.read()), FormatError);
    ASSERT_TRUE(QFile::remove(storage.file()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(storage.file()).constData(), 0600), 0);
    EXPECT_THROW(await(storage.read()), FormatError);  // no writer: it would wait for ever
}

TEST_F(FileProjectStorageTest, Initialize_FailsWhereAFileBlocksTheFolder)
{
    // The blocking file stands one level higher than in the test that checks the message; here
    // only the failure counts.
    put(root.path() + "/support", QByteArray("a file, not a folder"));
    EXPECT_THROW(await(storage.initialize()), std::runtime_error);
}

}  // namespace

}  // namespace pexiltrove
