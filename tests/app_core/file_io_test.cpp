#include "app_core/format_error.h"
#include "app_core/io/file_io.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace pexiltrove {
namespace {

TEST(FileIo, WithoutLastExtension_DropsOnlyTheLastDotPart)
{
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
    file.close();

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
    EXPECT_THROW(writeFileReplacing(folder.filePath(QStringLiteral("missing/out.png")), "x"), std::runtime_error);
}

TEST(UserMessage, FormatErrorsSpeakForThemselves_EverythingElseIsGeneric)
{
    EXPECT_EQ(userMessage(std::make_exception_ptr(FormatError(QStringLiteral("Project exceeds 48 MB.")))),
              QStringLiteral("Project exceeds 48 MB."));
    const QString generic =
        QStringLiteral("Could not complete this action. Check the file format, folder access and disk space.");
    EXPECT_EQ(userMessage(std::make_exception_ptr(std::runtime_error("disk full"))), generic);
    EXPECT_EQ(userMessage(std::make_exception_ptr(42)), generic);
}

}  // namespace
}  // namespace pexiltrove
