#include "editor/data/file_project_storage.h"
#include "support/await.h"
#include "app_core/format_error.h"
#include "app_core/limits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pexiltrove {

namespace {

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
    await(storage.initialize());
    EXPECT_EQ(storage.file(), folder + "/session.pexiltrove");
    EXPECT_EQ(storage.temporaryFile(), folder + "/session.pexiltrove.tmp");
}

TEST_F(FileProjectStorageTest, Read_YieldsNothingBeforeTheFirstWrite_ThenTheLastBytes)
{
    await(storage.initialize());
    EXPECT_FALSE(await(storage.read()));
    await(storage.write(QByteArray("first")));
    await(storage.write(QByteArray("second, longer")));
    EXPECT_EQ(await(storage.read()), QByteArray("second, longer"));
    await(storage.write(QByteArray("3")));
    EXPECT_EQ(await(storage.read()), QByteArray("3"));  // truncated, not overlaid
    EXPECT_FALSE(QFile::exists(storage.temporaryFile()));
}

TEST_F(FileProjectStorageTest, LeftoverTemporaryFile_IsIgnoredAndOverwritten)
{
    await(storage.initialize());
    put(storage.temporaryFile(), QByteArray("half a write from last time, much longer than the next"));
    EXPECT_FALSE(await(storage.read()));
    await(storage.write(QByteArray("fresh")));
    EXPECT_EQ(contents(storage.file()), QByteArray("fresh"));
}

TEST_F(FileProjectStorageTest, FailedWrite_LeavesThePreviousSessionAsItWas)
{
    await(storage.initialize());
    await(storage.write(QByteArray("kept")));
    // A folder where the temporary file should go makes the write fail for real.
    ASSERT_TRUE(QDir().mkpath(storage.temporaryFile()));
    EXPECT_THROW(await(storage.write(QByteArray("lost"))), std::runtime_error);
    EXPECT_EQ(contents(storage.file()), QByteArray("kept"));
    ASSERT_TRUE(QDir(storage.temporaryFile()).removeRecursively());
    await(storage.write(QByteArray("next")));
    EXPECT_EQ(contents(storage.file()), QByteArray("next"));
}

TEST_F(FileProjectStorageTest, SessionPathTakenByAFolder_FailsReadAndWrite)
{
    await(storage.initialize());
    ASSERT_TRUE(QDir().mkpath(storage.file()));
    EXPECT_THROW(await(storage.write(QByteArray("x"))), std::runtime_error);
    EXPECT_THROW(await(storage.read()), std::runtime_error);
}

TEST_F(FileProjectStorageTest, Read_StopsAtTheProjectLimit_EvenOnAFileWithoutEnd)
{
    await(storage.initialize());
    ASSERT_TRUE(QFile::link("/dev/zero", storage.file()));
    try {
        await(storage.read());
        ADD_FAILURE() << "no failure";
    } catch (const FormatError& error) {
        EXPECT_EQ(error.message(), limits::projectBytesMessage());
    }
}

TEST_F(FileProjectStorageTest, Initialize_FailsWhereAFileBlocksTheFolder)
{
    put(root.path() + "/support", QByteArray("a file, not a folder"));
    EXPECT_THROW(await(storage.initialize()), std::runtime_error);
}

}  // namespace

}  // namespace pexiltrove
