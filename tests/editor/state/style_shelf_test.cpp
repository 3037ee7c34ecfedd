#include "app_core/format_error.h"
#include "editor/data/style_codec.h"
#include "editor/state/editor_styles.h"
#include "editor/state/style_shelf.h"
#include "support/editor_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace pexiltrove {
namespace {

QStringList names(const StyleShelf& shelf)
{
    QStringList out;
    for (const auto& entry : shelf.state().entries) {
        out.append(entry.style ? entry.style->name : QStringLiteral("damaged ") + QFileInfo(entry.path).fileName());
    }
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class StyleShelfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A deleted style goes to the trash under the data folder: this test's own.
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    }

    QTemporaryDir home;
    QString folder = home.filePath("data/styles");
};

TEST_F(StyleShelfTest, SavedDuplicatedRenamedMovedAndDeleted_AlwaysAsTheFilesSay)
{
    StyleShelf shelf(folder);
    EXPECT_TRUE(shelf.state().entries.empty());
    const EditorSettings look{.padding = 0.2, .cropLeft = 0.3, .rotation = 1};
    const QString dark = shelf.save(QStringLiteral("  Docs dark "), look);
    const QString light = shelf.save(QStringLiteral("Docs light"), look.copyWith({.padding = 0.05}));
    EXPECT_EQ(names(shelf), (QStringList{"Docs light", "Docs dark"})) << "a new style comes first";
    const StyleCodec::EditorStyle saved = StyleLibrary::readFile(dark);
    EXPECT_EQ(saved.settings.padding, 0.2);
    EXPECT_FALSE(saved.settings.cropLeft || saved.settings.rotation) << "the image's framing is not the style's";

    const QString copy = shelf.duplicate(dark);
    shelf.duplicate(dark);
    EXPECT_EQ(names(shelf), (QStringList{"Docs dark copy 2", "Docs dark copy", "Docs light", "Docs dark"}));
    EXPECT_EQ(StyleLibrary::readFile(copy).settings.padding, 0.2);

    shelf.rename(light, QStringLiteral("Light"));
    EXPECT_EQ(QFileInfo(light).fileName(), "docs-light.pexiltrove-style") << "renaming keeps the file";
    shelf.move(dark, 0);
    shelf.move(light, 99);
    EXPECT_EQ(names(shelf), (QStringList{"Docs dark", "Docs dark copy 2", "Docs dark copy", "Light"}));
    EXPECT_EQ(names(StyleShelf(folder)), names(shelf)) << "the order outlives the app";

    shelf.setDefault(copy);
    EXPECT_EQ(shelf.defaultStyle()->padding, 0.2);
    EXPECT_EQ(StyleShelf(folder).state().defaultFile, QFileInfo(copy).fileName());
    shelf.remove(copy);
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(StyleLibrary::readFile(home.filePath("data/Trash/files/") + QFileInfo(copy).fileName()).name, "Docs dark copy")
        << "in the trash, to be got back";
    EXPECT_TRUE(QFile::exists(home.filePath("data/Trash/info/") + QFileInfo(copy).fileName() + ".trashinfo"));
    EXPECT_EQ(names(shelf), (QStringList{"Docs dark", "Docs dark copy 2", "Light"}));
    EXPECT_FALSE(shelf.defaultStyle()) << "the default went with it";

    for (const QString& blank : {QString(), QStringLiteral("   "), QString(101, QLatin1Char('x')), QStringLiteral("two\nlines"),
                                 QStringLiteral("a\ttab")}) {
        EXPECT_THROW(shelf.save(blank, look), FormatError);
        EXPECT_THROW(shelf.rename(dark, blank), FormatError);
    }
    EXPECT_EQ(shelf.state().entries.size(), 3u);
}

// The trash is the user's own: made private, and never followed through a link.
TEST_F(StyleShelfTest, TheTrash_IsMadePrivate_ALinkPlantedInItIsRefused)
{
    StyleShelf shelf(folder);
    const QString first = shelf.save(QStringLiteral("First"), {});
    const QString second = shelf.save(QStringLiteral("Second"), {});
    shelf.remove(first);
    for (const char* made : {"data/Trash", "data/Trash/files", "data/Trash/info"}) {
        EXPECT_EQ(QFileInfo(home.filePath(made)).permissions() & 0x0077, 0) << made << ": 0700";
    }

    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir(home.filePath("data/Trash/info")).removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere.path(), home.filePath("data/Trash/info")));
    EXPECT_THROW(shelf.remove(second), FormatError);
    EXPECT_TRUE(QFile::exists(second)) << "kept where it was";
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty()) << "nothing written through the link";
}

// A sync or a checkout may delete the folder and make it again: the shelf
// follows it all the same.
TEST_F(StyleShelfTest, AFolderDeletedAndMadeAgainFromOutside_IsFollowed)
{
    StyleShelf shelf(folder);
    shelf.save(QStringLiteral("Before"), {});
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shelf.state().entries.empty(); }, 5'000));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + "/synced.pexiltrove-style", StyleCodec::encode({.name = QStringLiteral("Synced again"), .settings = {}}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return names(shelf) == QStringList{"Synced again"}; }, 5'000))
        << names(shelf).join(", ").toStdString();
}

TEST_F(StyleShelfTest, DamagedFilesAreListedAndKept_ImportsAreChecked)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(QDir(folder).filePath("broken.pexiltrove-style"), "{\"format\": \"pexiltrove-style\", \"version\": 1, \"name\": ");
    writeFile(home.filePath("shared.pexiltrove-style"),
              StyleCodec::encode({.name = QStringLiteral("Shared"), .settings = {.padding = 0.01}}));
    writeFile(home.filePath("future.pexiltrove-style"), "{\"format\": \"pexiltrove-style\", \"version\": 2, \"name\": \"x\", \"settings\": {}}");
    StyleShelf shelf(folder);
    EXPECT_EQ(names(shelf), (QStringList{"damaged broken.pexiltrove-style"}));
    EXPECT_EQ(shelf.state().entries[0].problem, "This style is damaged or has invalid settings.");

    shelf.importFile(home.filePath("shared.pexiltrove-style"));
    EXPECT_THROW(shelf.importFile(home.filePath("future.pexiltrove-style")), FormatError);
    EXPECT_THROW(shelf.importBytes("not json"), FormatError);
    EXPECT_EQ(names(shelf), (QStringList{"Shared", "damaged broken.pexiltrove-style"}));
    EXPECT_TRUE(QFile::exists(home.filePath("shared.pexiltrove-style"))) << "imported as a copy";
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath("broken.pexiltrove-style")));
    EXPECT_THROW(shelf.duplicate(QDir(folder).filePath("broken.pexiltrove-style")), FormatError);

    // A style that arrives from outside (a sync, a checkout) shows up by itself.
    writeFile(QDir(folder).filePath("synced.pexiltrove-style"), StyleCodec::encode({.name = QStringLiteral("Synced"), .settings = {}}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return names(shelf).contains("Synced"); }, 5'000));
}

class EditorStylesTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        shelf = std::make_shared<StyleShelf>(home.filePath("styles"));
        cubit->setStyles(shelf);
        styles = cubit->styles();
    }

    QTemporaryDir home;
    EditorStyles* styles = nullptr;
    std::shared_ptr<StyleShelf> shelf;
};

TEST_F(EditorStylesTest, ApplyingIsOneUndoStepThatKeepsTheFraming_ANewImageStartsFromTheDefault)
{
    givenImage(QStringLiteral("shot.png"), {40, 30}, EditorSettings{.cropLeft = 0.1, .rotation = 2, .fill = true});
    const QString path = shelf->importBytes(StyleCodec::encode(
        {.name = QStringLiteral("Wide"), .settings = {.width = 2000, .padding = 0.25, .browserFrame = true}}));

    styles->apply(path);
    const EditorSettings styled = state().settings;
    EXPECT_EQ(styled, (EditorSettings{.width = 2000, .padding = 0.25, .browserFrame = true, .cropLeft = 0.1, .rotation = 2, .fill = true}));
    cubit->undo();
    EXPECT_EQ(state().settings, (EditorSettings{.cropLeft = 0.1, .rotation = 2, .fill = true}));
    EXPECT_FALSE(state().canUndo) << "one step";
    cubit->redo();
    EXPECT_EQ(state().settings, styled);

    // The default style: a new image starts from it, framed afresh.
    await(styles->change([path](StyleShelf& styles) { styles.setDefault(path); }, QStringLiteral("done")));
    EXPECT_EQ(state().message, "done");
    cubit->update(styled.copyWith({.padding = 0.02}));
    media->clipboard = ImageSource{.name = QStringLiteral("next.png"), .bytes = testimages::encoded({20, 20})};
    await(cubit->paste());
    EXPECT_EQ(state().settings, (EditorSettings{.width = 2000, .padding = 0.25, .browserFrame = true, .fill = true}));
}

TEST_F(EditorStylesTest, SaveImportOpenAndExport_GoThroughTheCommandsWithTheirMessages)
{
    givenImage();
    cubit->update(state().settings.copyWith({.padding = 0.3}));
    await(styles->save(QStringLiteral("Roomy")));
    EXPECT_EQ(state().message, "Style saved · Roomy");
    ASSERT_EQ(shelf->state().entries.size(), 1u);
    const QString roomy = shelf->state().entries[0].path;

    await(styles->save(QStringLiteral(" ")));
    EXPECT_EQ(state().error.value, "A style needs a name.");
    EXPECT_FALSE(state().busy);

    // Imported through the open panel: a damaged file is refused and nothing is added.
    media->styleFile = ImageSource{.name = QStringLiteral("bad.pexiltrove-style"), .bytes = "{}"};
    await(styles->importStyle());
    EXPECT_EQ(state().error.value, "Unsupported Pexiltrove style version.");
    media->styleFile = ImageSource{.name = QStringLiteral("tight.pexiltrove-style"),
                                   .bytes = StyleCodec::encode({.name = QStringLiteral("Tight"), .settings = {.padding = 0.0}})};
    await(styles->importStyle());
    EXPECT_EQ(state().message, "Style added · Tight");

    // Opened from outside, or dropped: a style file joins the styles, the image stays.
    const QString outside = home.filePath("outside.pexiltrove-style");
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(StyleCodec::encode({.name = QStringLiteral("From outside"), .settings = {}}));
    file.close();
    const ImageHandle image = state().image;
    await(cubit->openFile(outside));
    await(cubit->dropImage(outside));
    EXPECT_EQ(state().image, image);
    EXPECT_TRUE(media->readPaths.isEmpty()) << "never read as an image";
    EXPECT_EQ(shelf->state().entries.size(), 4u);

    // Exported byte for byte, where the save panel says.
    const QString target = home.filePath("roomy-copy.pexiltrove-style");
    media->saveAnswer = target;
    await(styles->exportStyle(roomy));
    ASSERT_EQ(media->saved.size(), 1u);
    QFile saved(roomy);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(media->saved[0].bytes, saved.readAll());
    EXPECT_EQ(media->saved[0].extension, "pexiltrove-style");
    EXPECT_EQ(state().message, "Style exported · " + target);

    // A file where the folder belongs is named as what is wrong.
    ASSERT_TRUE(QDir(home.filePath("styles")).removeRecursively());
    writeFile(home.filePath("styles"), "not a folder");
    await(styles->save(QStringLiteral("Nowhere")));
    EXPECT_EQ(state().error.value, home.filePath("styles") + " is a file, not the styles folder: move it away to keep styles.");
}

}  // namespace
}  // namespace pexiltrove
