/*
 * Runs the editor's commands (paste, import, drop, sample, screenshot, open, save, export) against
 * a fake media repository and checks what the user would see. A test first puts the answers into
 * `media`, such as a clipboard image, a picked file or a failure, because the command asks for
 * them while it runs. It then awaits the command and compares `state()` with the expected message,
 * settings and image. What would leave the app is read back from `media->saved` and
 * `media->copied`. The big JPEG tests also depend on a background decode, so they wait for it or
 * read the `published` states for what was shown earlier.
 */
#include "support/messages.h"
#include "app_core/format_error.h"
#include "app_core/limits.h"
#include "app_core/image/image_loader.h"
#include "editor/data/local_project_loader.h"
#include "editor/render/composition_export.h"
#include "support/editor_fixture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>

namespace pexiltrove {

namespace {

using namespace messages;

QSize decodedSize(const QByteArray& bytes)
{
    return testimages::decode(bytes).size();
}

// The name is not checked against the bytes, so a test can give the picture any file name it wants
// to see in a message.
ImageSource png(const QString& name, QSize size = {30, 20})
{
    return ImageSource{.name = name, .bytes = testimages::encoded(size)};
}

// The settings of a styled composition with a crop and a turn.
const EditorSettings kStyled{.width = 1024, .height = 768, .colorA = 0xFF112233, .gradient = false, .padding = 0.2,
                             .browserFrame = true, .frameTitle = QStringLiteral("Mine"), .cropLeft = 0.1,
                             .cropBottom = 0.2, .rotation = 3, .fill = true, .alignX = -1.0};

using EditorCommandsTest = EditorFixture;

// A new picture takes over the current look, but crop and turn belonged to the old picture and go
// back to zero.
TEST_F(EditorCommandsTest, PasteAndImport_KeepTheLookButResetCropAndTurn)
{
    givenImage(QStringLiteral("first.png"), {40, 30}, kStyled);
    // From kStyled, cropLeft goes from 0.1 to 0, cropBottom from 0.2 to 0 and rotation from 3 to
    // 0; the rest must survive.
    const EditorSettings expected = kStyled.copyWith({.cropLeft = 0.0, .cropBottom = 0.0, .rotation = 0});

    media->clipboard = png(QStringLiteral("Clipboard.png"), {64, 48});
    await(cubit->paste());
    EXPECT_EQ(state().message, QStringLiteral("Clipboard.png · 64 × 48"));
    EXPECT_EQ(state().settings, expected);

    // After the paste the settings already equal `expected`. Without this turn the check after the
    // import would pass even if the import reset nothing.
    cubit->update(state().settings.copyWith({.rotation = 1}));
    media->picked = png(QStringLiteral("picked.webp"), {10, 12});
    await(cubit->importImage());
    EXPECT_EQ(state().message, QStringLiteral("picked.webp · 10 × 12"));
    EXPECT_EQ(state().settings, expected);
    EXPECT_TRUE(state().canUndo) << "a replaced image can be brought back";

    media->fileBytes = testimages::encoded({5, 6});
    await(cubit->dropImage(QStringLiteral("/somewhere/dropped.png")));
    EXPECT_EQ(media->readPaths, QStringList{"/somewhere/dropped.png"});
    // The message shows the last part of the path: /somewhere/dropped.png becomes dropped.png.
    EXPECT_EQ(state().message, QStringLiteral("dropped.png · 5 × 6"));
}

TEST_F(EditorCommandsTest, Sample_LoadsThePoster)
{
    await(cubit->sample());
    EXPECT_EQ(state().message, QString::fromUtf8("Studio notes — sample.png · 1200 × 800"));
    EXPECT_FALSE(state().error.hasValue());
}

TEST_F(EditorCommandsTest, TakeScreenshot_OpensTheDesktopsPicture_ACancelChangesNothing_AMissingPortalIsSaid)
{
    givenImage(QStringLiteral("before.png"), {40, 30}, EditorSettings{.padding = 0.2, .cropLeft = 0.1});
    // The fake has no screenshot to give yet, which stands for the user cancelling. The request is
    // still counted.
    await(cubit->takeScreenshot());
    EXPECT_EQ(media->screenshots, 1);
    EXPECT_EQ(state().source->name, QStringLiteral("before.png")) << "cancelled: nothing changed";

    media->screenshot = ImageSource{.name = QStringLiteral("Screenshot.png"), .bytes = testimages::encoded({64, 48})};
    await(cubit->takeScreenshot());
    EXPECT_EQ(state().source->name, QStringLiteral("Screenshot.png"));
    EXPECT_EQ(state().image->width(), 64);
    // The padding of 0.2 stays and the crop of 0.1 is gone, the same rule as for a paste.
    EXPECT_EQ(state().settings, (EditorSettings{.padding = 0.2})) << "the look kept, framed as a new image";

    // The failure's own text must reach the user, and the screenshot taken before it stays open.
    media->failure = std::make_exception_ptr(FormatError(QStringLiteral("No screenshot service answered.")));
    await(cubit->takeScreenshot());
    EXPECT_EQ(state().error.value, QStringLiteral("No screenshot service answered."));
    EXPECT_EQ(state().source->name, QStringLiteral("Screenshot.png"));
}

TEST_F(EditorCommandsTest, Failures_ShowTheirMessageAndKeepEverything)
{
    givenImage(QStringLiteral("kept.png"), {40, 30}, kStyled);
    const EditorPageState before = state();
    // The parameter is `auto` so that the exception keeps its exact type: a FormatError shows its
    // own text, a std::runtime_error the generic message.
    auto fail = [](auto error) { return std::make_exception_ptr(error); };
    // One row of the table: `arrange` prepares the fake, `run` starts the command and `shown` is
    // the error expected afterwards.
    struct Case {
        const char* what;
        std::function<void(FakeMediaRepository&)> arrange;
        std::function<QCoro::Task<>(EditorPageCubit&)> run;
        QString shown;
    };
    const auto paste = [](EditorPageCubit& c) { return c.paste(); };
    const auto drop = [](EditorPageCubit& c) { return c.dropImage(QStringLiteral("/x.png")); };
    const auto import = [](EditorPageCubit& c) { return c.importImage(); };
    const auto open = [](EditorPageCubit& c) { return c.files().openProject(); };
    // The picture of 20000 × 10 has just 0.2 megapixels, so it is the limit of 16,000 pixels per
    // side that refuses it. The project holding a lone brace is JSON cut short, while the one with
    // version 2 parses but is not supported.
    const std::vector<Case> cases = {
        {"empty clipboard", [](auto&) {}, paste, QStringLiteral("Copy an image to the clipboard first.")},
        {"huge clipboard", [&](auto& m) { m.failure = fail(FormatError(QStringLiteral("Clipboard image exceeds 32 MB."))); },
         paste, QStringLiteral("Clipboard image exceeds 32 MB.")},
        {"huge file", [&](auto& m) { m.failure = fail(FormatError(QStringLiteral("Choose an image smaller than 32 MB."))); },
         drop, QStringLiteral("Choose an image smaller than 32 MB.")},
        {"not an image", [](auto& m) { m.fileBytes = QByteArray("plain text"); }, drop, limits::damagedImageMessage()},
        {"too many pixels", [](auto& m) { m.picked = ImageSource{QStringLiteral("big.png"), testimages::pngHeaderOnly({20000, 10})}; },
         import, QStringLiteral("Choose an image up to 40 megapixels and 16,000 pixels per side.")},
        {"failed panel", [&](auto& m) { m.failure = fail(std::runtime_error("panel crashed")); }, import, kGeneric},
        {"huge project", [&](auto& m) { m.failure = fail(FormatError(QStringLiteral("Project exceeds 48 MB."))); }, open,
         QStringLiteral("Project exceeds 48 MB.")},
        {"other version",
         [](auto& m) { m.projectFile = ImageSource{QStringLiteral("a.pexiltrove"), QByteArray(R"({"format":"pexiltrove","version":2})")}; },
         open, QStringLiteral("Unsupported Pexiltrove project version.")},
        {"damaged project", [](auto& m) { m.projectFile = ImageSource{QStringLiteral("a.pexiltrove"), QByteArray("{")}; }, open,
         QStringLiteral("This project is damaged or has invalid settings.")},
    };
    // The cubit is shared by all rows, but the fake is made new for each, or a failure set by one
    // row would reach the next.
    for (const auto& c : cases) {
        *media = FakeMediaRepository{};
        c.arrange(*media);
        await(c.run(*cubit));
        // Comparing the whole state shows that the error is the one thing that changed. The error
        // left by the row before is replaced, not added to.
        EXPECT_EQ(state(), before.copyWith({.error = Wrapped<QString>(c.shown)})) << c.what;
    }
}

TEST_F(EditorCommandsTest, Cancels_AreQuietAndKeepTheMessage)
{
    givenImage(QStringLiteral("kept.png"));
    const EditorPageState before = state();
    await(cubit->importImage());
    await(cubit->files().openProject());
    await(cubit->files().exportImage(ExportTarget::Png));
    await(cubit->files().saveProject());
    // The whole state is equal, so the message from opening kept.png is still there and no error
    // is shown.
    EXPECT_EQ(state(), before);
    EXPECT_EQ(media->saved.size(), 2u);  // both panels were shown
}

TEST_F(EditorCommandsTest, OpenProject_RestoresItsSettingsUnderTheStoredName)
{
    const QByteArray file = LocalProjectLoader::encode(
        EditorProject{.name = QStringLiteral("stored name.png"), .bytes = testimages::encoded({40, 20}), .settings = kStyled});
    // The file's name differs from the name stored inside, so the checks below can tell which of
    // the two is used.
    media->projectFile = ImageSource{.name = QStringLiteral("renamed on disk.pexiltrove"), .bytes = file};
    await(cubit->files().openProject());
    EXPECT_EQ(state().message, QStringLiteral("stored name.png · 40 × 20"));
    EXPECT_EQ(state().source->name, "stored name.png");
    EXPECT_EQ(state().settings, kStyled);  // crop and turn included
}

TEST_F(EditorCommandsTest, Export_SuggestsTheSourceNameWithZephonAndTheExtension)
{
    // Just the last suffix is replaced, so holiday.photo.jpeg keeps its first dot. A name without
    // a suffix is kept whole, and so is one that ends in a dot: there is nothing after it to cut.
    const struct {
        const char* source;
        ExportFormat format;
        const char* suggested;
    } cases[] = {
        {"Studio notes — sample.png", ExportFormat::Jpeg, "Studio notes — sample-zephon.jpg"},
        {"Clipboard.png", ExportFormat::Png, "Clipboard-zephon.png"},
        {"notes", ExportFormat::Png, "notes-zephon.png"},
        {"holiday.photo.jpeg", ExportFormat::Png, "holiday.photo-zephon.png"},
        {"draft.", ExportFormat::Jpeg, "draft.-zephon.jpg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(suggestedExportName(QString::fromUtf8(c.source), c.format), QString::fromUtf8(c.suggested)) << c.source;
    }
    // Upper case is accepted, and a suffix with no matching format gives an empty result.
    EXPECT_EQ(exportFormatForSuffix("JPEG"), ExportFormat::Jpeg);
    EXPECT_EQ(exportFormatForSuffix("png"), ExportFormat::Png);
    EXPECT_FALSE(exportFormatForSuffix("gif"));
}

TEST_F(EditorCommandsTest, Export_SavesTheFullSizeRenderingAndSaysWhere)
{
    // The canvas of 640 × 480 differs from the picture's 40 × 30, so the decoded size below proves
    // that the composition is exported and not the source.
    givenImage(QStringLiteral("holiday.photo.jpeg"), {40, 30}, EditorSettings{.width = 640, .height = 480});
    media->saveAnswer = QStringLiteral("/home/me/holiday.photo-zephon.jpg");
    await(cubit->files().exportImage(ExportTarget::Jpeg));
    ASSERT_EQ(media->saved.size(), 1u);
    EXPECT_EQ(media->saved[0].suggestedName, "holiday.photo-zephon.jpg");
    EXPECT_EQ(media->saved[0].extension, "jpg");
    // A JPEG stream starts with these two bytes, so the content is checked as well as the
    // extension.
    EXPECT_TRUE(media->saved[0].bytes.startsWith("\xFF\xD8"));
    EXPECT_EQ(decodedSize(media->saved[0].bytes), QSize(640, 480));
    EXPECT_EQ(state().message, QStringLiteral("Exported 640 × 480 · /home/me/holiday.photo-zephon.jpg"));
}

TEST_F(EditorCommandsTest, CopyToClipboard_SendsPngWithoutAPanel)
{
    givenImage(QStringLiteral("a.png"), {40, 30}, EditorSettings{.width = 300, .height = 256});
    await(cubit->files().exportImage(ExportTarget::Copy));
    EXPECT_TRUE(media->saved.empty());
    ASSERT_EQ(media->copied.size(), 1);
    // The PNG signature. The hex escape ends before the P, which is not a hex digit.
    EXPECT_TRUE(media->copied[0].startsWith("\x89PNG"));
    EXPECT_EQ(decodedSize(media->copied[0]), QSize(300, 256));
    EXPECT_EQ(state().message, QStringLiteral("Full-resolution PNG copied to clipboard."));

    // Nothing will keep it after the app ends: the user is told.
    media->copyOutlivesApp = false;
    await(cubit->files().exportImage(ExportTarget::Copy));
    EXPECT_EQ(state().message, QStringLiteral("Full-resolution PNG copied to clipboard. No clipboard manager is running: "
                                              "it can be pasted while Pexiltrove stays open."));
}

// 4200 x 3000, 12.6 megapixels: big enough to open from a quick frame first.
QByteArray bigJpeg()
{
    QImage image(4200, 3000, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 2100, 1500), QColor(230, 120, 30));
    // Painting has to be finished before the image is read for encoding.
    painter.end();
    return testimages::jpeg(image, 80);
}

TEST_F(EditorCommandsTest, BigJpeg_ShowsAQuickFrameAtOnce_TheWholeImageFollows_ExportsUseOnlyTheWhole)
{
    // Kept in a variable because the last check decodes the same bytes again.
    const QByteArray bytes = bigJpeg();
    media->clipboard = ImageSource{.name = QStringLiteral("photo.jpg"), .bytes = bytes};
    await(cubit->paste());
    // The editor is usable with the quick frame: same size and layout, fewer pixels.
    const auto firstShown = std::find_if(published.begin(), published.end(), [](const EditorPageState& s) { return bool(s.image); });
    // The whole image may already have replaced the quick frame in `state()`, so the frame is
    // looked up among the published states. Stop here if there is none, as the lines below
    // dereference it.
    ASSERT_NE(firstShown, published.end());
    // A reduction of 4 means fewer pixels are held, yet size() still reports the full 4200 × 3000,
    // so the layout does not move when the whole image arrives.
    EXPECT_EQ(firstShown->image->reduction(), 4);
    EXPECT_EQ(firstShown->image->size(), QSize(4200, 3000));
    EXPECT_EQ(firstShown->message, QStringLiteral("photo.jpg · 4200 × 3000"));
    EXPECT_FALSE(state().busy);
    const std::shared_ptr<const ImageSource> source = state().source;

    // An export started at once waits, busy, for the whole image and draws only that.
    await(cubit->files().exportImage(ExportTarget::Copy));
    ASSERT_EQ(media->copied.size(), 1);
    EXPECT_FALSE(state().image->isReduced());
    // The same source object, not an equal copy: the whole image replaces the pixels and leaves
    // the source alone.
    EXPECT_EQ(state().source, source);
    EXPECT_FALSE(state().canUndo) << "the whole image is no edit";
    // Byte for byte the rendering of a full decode; one drawn from the quick frame would not
    // match.
    EXPECT_EQ(media->copied[0], CompositionExport::renderAndEncode(*ImageLoader::loadNow(bytes), state().settings, ExportFormat::Png));
}

TEST_F(EditorCommandsTest, BigJpeg_WholeImageArrivesByItself_ButNeverOverAnImageOpenedSince)
{
    media->clipboard = ImageSource{.name = QStringLiteral("photo.jpg"), .bytes = bigJpeg()};
    await(cubit->paste());
    // Waiting this way keeps the event loop running, which lets the finished decode reach the
    // cubit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !state().image->isReduced(); }, 10000));
    EXPECT_EQ(state().image->size(), QSize(4200, 3000));
    EXPECT_FALSE(state().busy);

    // A second one, and a small image pasted while its whole decode runs: that decode lands on nothing.
    await(cubit->paste());
    media->clipboard = ImageSource{.name = QStringLiteral("small.png"), .bytes = testimages::encoded({40, 30})};
    await(cubit->paste());
    // The decode that lost its place must have finished and had its chance to deliver, or the
    // checks below would pass too early. Hence the wait for the pool, then the rounds of event
    // processing.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(state().image->size(), QSize(40, 30));
    EXPECT_EQ(state().source->name, QStringLiteral("small.png"));
}

TEST_F(EditorCommandsTest, SaveProject_WritesTheProjectUnderAFixedName)
{
    givenImage(QStringLiteral("shot.png"), {40, 30}, kStyled);
    media->saveAnswer = QStringLiteral("/home/me/mine.pexiltrove");
    await(cubit->files().saveProject());
    ASSERT_EQ(media->saved.size(), 1u);
    // The suggested name does not follow the picture, which is called shot.png; that name is kept
    // inside the project.
    EXPECT_EQ(media->saved[0].suggestedName, "Untitled.pexiltrove");
    EXPECT_EQ(media->saved[0].extension, "pexiltrove");
    const EditorProject back = LocalProjectLoader::decode(media->saved[0].bytes);
    EXPECT_EQ(back.name, "shot.png");
    EXPECT_EQ(back.settings, kStyled);
    EXPECT_EQ(state().message, QStringLiteral("Project saved · /home/me/mine.pexiltrove"));
    EXPECT_FALSE(state().canUndo);  // neither settings nor history change
}

TEST_F(EditorCommandsTest, WithoutAnImage_ExportAndSaveDoNothing)
{
    // With this answer a save panel, if one were shown, would be accepted and not cancelled.
    media->saveAnswer = QStringLiteral("/x");
    await(cubit->files().exportImage(ExportTarget::Png));
    await(cubit->files().exportImage(ExportTarget::Copy));
    await(cubit->files().saveProject());
    EXPECT_TRUE(media->saved.empty());
    EXPECT_TRUE(media->copied.empty());
    // Still the greeting of an empty editor: the commands return without a message of their own.
    EXPECT_EQ(state().message, QStringLiteral("Your next great image starts here."));
}

}  // namespace

}  // namespace pexiltrove
