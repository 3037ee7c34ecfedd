/*
 * Exercises the reading, replacing, error-wording and clean-up helpers on real files, in temporary
 * folders that go away when a test ends. Refusals are checked by exception type and, where the
 * cause can be told, by its exact text. Failed replacements are also checked for what stays on
 * disk: the old bytes, with no temporary beside them. One test stages a full disk by swapping the
 * shared detail::writeCall for FullDisk::write, and has to put the real function back before it
 * ends.
 */
#include "app_core/format_error.h"
#include "app_core/io/file_errors.h"
#include "app_core/io/file_io.h"
#include "support/processes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace pexiltrove {
namespace {

TEST(FileIo, WithoutLastExtension_DropsOnlyTheLastDotPart)
{
    // The cut is made at the last dot of the whole string, with no regard for slashes: "a.b/c"
    // gives "a". A leading dot counts, so ".png" leaves nothing, but a dot with nothing after it
    // stays, as in "shot.". A "%1" in a name must come through untouched.
    const struct {
        const char* name;
        const char* stem;
    } cases[] = {
        {"shot.png", "shot"},           {"shot.final.png", "shot.final"}, {"shot", "shot"},
        {".png", ""},                   {"shot.", "shot."},                {"a.b/c", "a"},
        {"Clipboard.png", "Clipboard"}, {"%1.png", "%1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutLastExtension(QString::fromUtf8(c.name)), QString::fromUtf8(c.stem)) << c.name;
    }
}

TEST(FileIo, ReadFileLimited_ReadsUpToTheLimitAndRefusesMore)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(10, 'x'));
    // QFile buffers what it writes; closing puts the ten bytes on disk before they are read back.
    file.close();

    // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9, using the
    // caller's own text.
    EXPECT_EQ(readFileLimited(path, 10, QStringLiteral("too large")), QByteArray(10, 'x'));
    try {
        readFileLimited(path, 9, QStringLiteral("too large"));
        ADD_FAILURE() << "no failure";
    } catch (const FormatError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("too large"));
    }
    EXPECT_THROW(readFileLimited(folder.filePath(QStringLiteral("missing")), 10, QString()), std::runtime_error);
}

TEST(FileIo, WriteFileReplacing_ReplacesWholeOrLeavesTheOldFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.png"));
    writeFileReplacing(path, "first");
    writeFileReplacing(path, "second");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("second"));
    // The parent folder does not exist; the writer is expected to fail and not to create it.
    EXPECT_THROW(writeFileReplacing(folder.filePath(QStringLiteral("missing/out.png")), "x"), std::runtime_error);
}

// An unreadable or missing file also gives an empty array, so compare the result with non-empty
// bytes, or a lost file would look like an empty one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates a file that is already there. A failed ASSERT returns from this helper alone, so the
// calling test carries on; the bytes are flushed when `file` is destroyed.
void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A named pipe with no writer would block the reader for ever; a device never
// ends. Both are refused at once, with a message of their own.
TEST(FileIo, ReadFileLimited_RefusesAnythingButARegularFile_AtOnce)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("f.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {fifo, notAFileMessage()},
        {QStringLiteral("/dev/zero"), notAFileMessage()},
        {folder.path(), folderNotFileMessage()},
        {folder.filePath(QStringLiteral("missing.png")), QStringLiteral("The file was not found.")},
    };
    for (const auto& c : cases) {
        try {
            // The limit is 1 MiB, so reading /dev/zero up to it would end in "too large"; getting
            // the other message shows that the kind of file was checked first.
            readFileLimited(c.path, 1 << 20, QStringLiteral("too large"));
            ADD_FAILURE() << "no failure for " << c.path.toStdString();
        } catch (const FormatError& error) {
            EXPECT_EQ(error.message(), c.message) << c.path.toStdString();
        }
    }
}

TEST(FileIo, FailuresSayTheirCause)
{
    // The same error can read differently by access: EISDIR asks for another name when writing,
    // but says the path is a folder when reading.
    const struct {
        int error;
        FileAccess access;
        const char* message;
    } cases[] = {
        {ENOSPC, FileAccess::Write, "The disk is full: free some space and try again."},
        {EDQUOT, FileAccess::Write, "Your disk quota is used up."},
        {EACCES, FileAccess::Write, "This folder is read-only: choose another folder."},
        {EROFS, FileAccess::Write, "This disk is read-only: choose another folder."},
        {EISDIR, FileAccess::Write, "A folder has this name: choose another name."},
        {EISDIR, FileAccess::Read, "This is a folder, not a file."},
        {ELOOP, FileAccess::Read, "The path loops through symbolic links."},
        {ENAMETOOLONG, FileAccess::Write, "The file name is too long."},
        {EACCES, FileAccess::Read, "This file cannot be read: permission denied."},
        {EBADF, FileAccess::Read, ""},  // nothing of its own: the generic message
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileErrorMessage(c.error, c.access), QString::fromUtf8(c.message)) << c.error;
    }
    QTemporaryDir folder;
    EXPECT_THROW(throwFileError(ENOSPC, FileAccess::Write, folder.filePath("a.png"), "Cannot write"), FormatError);
    // EBADF has no text of its own, so a plain runtime_error is wanted. FormatError must be caught
    // first: it is a runtime_error too, and the broader handler would swallow it.
    try {
        throwFileError(EBADF, FileAccess::Write, folder.filePath("a.png"), "Cannot write");
    } catch (const FormatError&) {
        ADD_FAILURE() << "a cause without a message is no FormatError";
    } catch (const std::runtime_error&) {
    }
}

TEST(FileIo, WriteFileReplacing_TakesNamesUpToTheLongestAFolderHolds)
{
    QTemporaryDir folder;
    // The ".png" is part of the length, so 255 means 251 letters and the extension. A temporary
    // named by lengthening the target's name could not fit in that last case.
    for (const int length : {200, 248, 255}) {
        const QString name = QString(length - 4, QLatin1Char('n')) + QStringLiteral(".png");
        writeFileReplacing(folder.filePath(name), "x");
        EXPECT_EQ(contents(folder.filePath(name)), QByteArray("x")) << length;
    }
    try {
        writeFileReplacing(folder.filePath(QString(256, QLatin1Char('n'))), "x");
        ADD_FAILURE() << "no failure";
    } catch (const FormatError& error) {
        EXPECT_EQ(error.message(), "The file name is too long.");
    }
    // The three files are those written by the loop. Temporaries start with a dot, so without
    // QDir::Hidden a leftover would go unseen.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary file left";
}

// A write that fails like a full disk after `allowed` bytes.
struct FullDisk {
    // The bytes still to be let through, shared by all calls; set it before each write under test.
    static inline long allowed = 0;
    static long write(int fd, const void* data, unsigned long size)
    {
        if (allowed <= 0) {
            errno = ENOSPC;
            return -1;
        }
        // Cuts the request to what is left, as a filling disk does: with 250 allowed, a write of
        // 500 returns 250 and the next call fails with ENOSPC.
        const long written = ::write(fd, data, std::min<unsigned long>(size, static_cast<unsigned long>(allowed)));
        allowed -= written;
        return written;
    }
};

TEST(FileIo, WriteFileReplacing_AFullDisk_FailsAndLeavesTheOldFileAndNoTemporary)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("poster.pexiltrove"));
    put(path, QByteArray(500, 'o'));
    const detail::WriteCall real = detail::writeCall;
    detail::writeCall = &FullDisk::write;
    for (const qsizetype size : {qsizetype(500), qsizetype(3 << 20)}) {
        // Half the data fits (250 bytes, then 1,572,864), so the failure comes after part of the
        // new file has been written.
        FullDisk::allowed = size / 2;
        // These are EXPECTs because a failed ASSERT would return with the fake write still
        // installed for later tests.
        EXPECT_THROW(writeFileReplacing(path, QByteArray(size, 'n')), std::runtime_error) << size;
        EXPECT_EQ(contents(path), QByteArray(500, 'o')) << size;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"poster.pexiltrove"}) << size;
    }
    FullDisk::allowed = 1 << 30;  // short writes only: the writer keeps going
    writeFileReplacing(path, QByteArray(3 << 20, 'n'));
    detail::writeCall = real;
    EXPECT_EQ(contents(path), QByteArray(3 << 20, 'n'));
}

TEST(FileIo, WriteFileReplacing_OnARealFullFileSystem)
{
    QTemporaryDir folder;
    const QByteArray mountPoint = QFile::encodeName(folder.path());
    // A 256-KiB tmpfs where the test may mount one (root with the capability), else skipped:
    // the seam above covers the same path.
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=256k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    const QString path = folder.filePath(QStringLiteral("poster.pexiltrove"));
    put(path, QByteArray(500, 'o'));
    // The two files ask for 255 KiB of the 256, leaving at most 1 KiB, so even the 4096-byte
    // replacement cannot fit beside the old file.
    put(folder.filePath(QStringLiteral("filler")), QByteArray(255 * 1024 - 500, 'f'));
    for (const qsizetype size : {qsizetype(4096), qsizetype(3 << 20)}) {
        EXPECT_THROW(writeFileReplacing(path, QByteArray(size, 'n')), std::runtime_error) << size;
        EXPECT_EQ(contents(path), QByteArray(500, 'o')) << size;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file left";
    }
    ::umount(mountPoint.constData());
}

TEST(FileIo, WriteFileReplacing_KeepsAReplacedFilesPermissions_NewFilesFollowTheUmask)
{
    QTemporaryDir folder;
    const QString kept = folder.filePath(QStringLiteral("kept.png"));
    put(kept, "old");
    ASSERT_TRUE(QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    writeFileReplacing(kept, "new");
    const auto mode = [](const QString& path) {
        // A failed stat gives 07777, which no mode masked with 0777 can equal, so a missing file
        // fails the comparison.
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 07777U;
    };
    EXPECT_EQ(mode(kept), 0600U);
    // The umask belongs to the whole process, so it is fixed here and restored right after the
    // write. With 022 a new file asked for as 0666 ends up 0644.
    const mode_t mask = ::umask(022);
    const QString fresh = folder.filePath(QStringLiteral("fresh.png"));
    writeFileReplacing(fresh, "new");
    ::umask(mask);
    EXPECT_EQ(mode(fresh), 0644U);
}

TEST(UserMessage, FormatErrorsSpeakForThemselves_EverythingElseIsGeneric)
{
    EXPECT_EQ(userMessage(std::make_exception_ptr(FormatError(QStringLiteral("Project exceeds 48 MB.")))),
              QStringLiteral("Project exceeds 48 MB."));
    const QString generic =
        QStringLiteral("Could not complete this action. Check the file format, folder access and disk space.");
    EXPECT_EQ(userMessage(std::make_exception_ptr(std::runtime_error("disk full"))), generic);
    // Something thrown that is no std::exception must get the generic text as well.
    EXPECT_EQ(userMessage(std::make_exception_ptr(42)), generic);
}

// What a write cut off by a kill leaves: named for its writer, so the next
// start takes it away at once when that process is gone; a running one's,
// and the older kind of name, only once untouched for the time given.
TEST(FileIo, TemporariesOfAProcessThatIsGone_GoAtOnce_OthersWhenIdle)
{
    const qint64 deadPid = testprocesses::goneProcessId();
    QTemporaryDir folder;
    // Hides the file-level put() within this test: it takes a bare name and sets the modification
    // time back, so 2 gives a file last changed 7200 seconds ago.
    const auto put = [&](const QString& name, int hoursOld) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush();  // written before it is aged, or the write would make it new again
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-hoursOld * 3600), QFileDevice::FileModificationTime));
    };
    const QString dead = QStringLiteral(".pexiltrove-%1-Ab12Cd").arg(deadPid);
    const QString running = QStringLiteral(".pexiltrove-%1-Ef34Gh").arg(QCoreApplication::applicationPid());
    const QString runningOld = QStringLiteral(".pexiltrove-1-Ij56Kl");  // init's: it runs, but this lay untouched
    put(dead, 0);
    put(running, 0);
    put(runningOld, 2);
    put(".pexiltrove-Mn78Op", 0);
    put(".pexiltrove-Qr90St", 2);
    put(".pexiltrove-notes", 2);
    // The three removed are the dead process's file despite its age of zero, and the two-hour-old
    // ones of process 1 and of the older naming. ".pexiltrove-notes" is just as old but stays, as
    // its name does not have a temporary's form.
    EXPECT_EQ(removeStaleTemporaries(folder.path(), std::chrono::hours(1)), 3);
    // Sorting by name fixes the order: a digit comes before "M", and "M" before "n".
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{running, ".pexiltrove-Mn78Op", ".pexiltrove-notes"}));
    EXPECT_EQ(temporaryWriter(running), QCoreApplication::applicationPid());
    // Zero means a temporary whose name tells no writer; an empty optional means the name is not a
    // temporary's at all.
    EXPECT_EQ(temporaryWriter(".pexiltrove-Mn78Op"), 0);
    EXPECT_EQ(temporaryWriter("shot.png"), std::nullopt);
}

}  // namespace
}  // namespace pexiltrove
