#include "editor/data/local_project_loader.h"
#include "editor/data/style_codec.h"
#include "support/images.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

// The installed file type, compiled by shared-mime-info into a data folder of
// its own and read back through Qt's MIME database (which follows XDG_DATA_HOME).
// This suite runs in its own process: the database reads its folders on first use.
TEST(ProjectMimeType, GlobMagicAndParentMatchARealProject)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString packages = home.filePath("mime/packages");
    ASSERT_TRUE(QDir().mkpath(packages));
    ASSERT_TRUE(QFile::copy(PEXILTROVE_MIME_XML, packages + "/app.pexiltrove.Pexiltrove.xml"));
    QProcess update;
    update.start("update-mime-database", {home.filePath("mime")});
    ASSERT_TRUE(update.waitForFinished(60000)) << "update-mime-database (shared-mime-info) is needed";
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());

    const QByteArray project =
        LocalProjectLoader::encode(EditorProject{.name = "shot.png", .bytes = testimages::encoded({8, 8}), .settings = {}});
    const QMimeDatabase database;
    const QMimeType byName = database.mimeTypeForFile("holiday.pexiltrove", QMimeDatabase::MatchExtension);
    EXPECT_EQ(byName.name(), "application/vnd.pexiltrove.project+json");
    EXPECT_EQ(byName.comment(), "Pexiltrove project");
    EXPECT_TRUE(byName.inherits("application/json"));
    EXPECT_EQ(database.mimeTypeForData(project).name(), "application/vnd.pexiltrove.project+json") << "the magic";
    EXPECT_NE(database.mimeTypeForData(QByteArray(R"({"format":"other"})")).name(), byName.name());
    EXPECT_EQ(database.mimeTypeForFile("poster.png", QMimeDatabase::MatchExtension).name(), "image/png");

    // Style files: by name, and by content as written or written compactly by hand.
    const QMimeType style = database.mimeTypeForFile("docs.pexiltrove-style", QMimeDatabase::MatchExtension);
    EXPECT_EQ(style.name(), "application/vnd.pexiltrove.style+json");
    EXPECT_EQ(style.comment(), "Pexiltrove style");
    EXPECT_TRUE(style.inherits("application/json"));
    EXPECT_EQ(database.mimeTypeForData(StyleCodec::encode({.name = "Docs", .settings = {}})).name(), style.name());
    EXPECT_EQ(database.mimeTypeForData(QByteArray(R"({"format":"pexiltrove-style","version":1})")).name(), style.name());
}

}  // namespace
}  // namespace pexiltrove
