// Several images in one composition: added, chosen for editing, moved,
// removed and undone; kept in the project in order; combined and stitched.
#include "support/editor_fixture.h"
#include "support/images.h"

#include "app_core/image/png_encoder.h"
#include "editor/data/local_project_loader.h"
#include "editor/state/shot_cards.h"

#include <QPainter>
#include <QTest>

namespace pexiltrove {
namespace {

using EditorPageShotsTest = EditorFixture;

// Each colour has a different strongest channel, so one pixel is enough to tell which image is
// shown.
const QColor kRed(220, 40, 40);
const QColor kBlue(40, 40, 220);
const QColor kGreen(40, 180, 60);

// The images besides the one being edited, in order.
std::vector<Shot> othersOf(const EditorPageState& state)
{
    // Works on a copy, so the state is not touched. With red, blue and green shown and index 0
    // edited, the result is blue and green. The index must lie within the list when it is not
    // empty; an empty list is returned as it is.
    std::vector<Shot> others = state.shots;
    if (!others.empty()) others.erase(others.begin() + state.shotIndex);
    return others;
}

QRgb centreOf(const ImageHandle& image)
{
    // Samples the middle, pixel (15, 10) in a 30 × 20 image. The handle must not be null and the
    // image must have pixels.
    return image->image().pixel(image->width() / 2, image->height() / 2);
}

TEST_F(EditorPageShotsTest, EachImageKeepsItsFraming_OrderAndCountAreUndoSteps_ChoosingIsNot)
{
    givenImage(QStringLiteral("red.png"), {40, 30});
    // Kept for later comparisons: the bytes identify the image wherever it moves in the list and
    // however it is turned.
    const QByteArray redBytes = state().source->bytes;
    const QByteArray blueBytes = testimages::encoded({20, 10}, kBlue);
    media->picked = ImageSource{.name = QStringLiteral("blue.png"), .bytes = blueBytes};
    await(cubit->shots().addImage());
    ASSERT_EQ(state().shotCount(), 2) << state().error.value.value_or(QString()).toStdString();
    // Adding an image leaves the first one as the one being edited.
    EXPECT_EQ(state().shotIndex, 0);
    EXPECT_EQ(state().undoName, QStringLiteral("Add image"));

    // Choosing the blue one to edit: its pixels, its framing; nothing to undo for it.
    cubit->shots().select(1);
    EXPECT_EQ(state().shotIndex, 1);
    EXPECT_EQ(state().image->size(), QSize(20, 10));
    EXPECT_EQ(state().undoName, QStringLiteral("Add image"));
    // While blue is edited its turn lives in the page's settings. Choosing red moves that turn
    // into blue's own frame and loads red's framing into the settings, which is why rotation reads
    // 0 next.
    cubit->update(state().settings.copyWith({.rotation = 1}));
    cubit->shots().select(0);
    EXPECT_EQ(state().settings.rotation, 0);
    ASSERT_EQ(othersOf(state()).size(), 1u);
    EXPECT_EQ(othersOf(state())[0].frame.rotation, 1);
    // Puts the edited image and the others back into one list in display order, so index 1 is blue
    // here.
    const CompositionRenderer::Cards cards = cardsOf(state(), state().settings);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1].frame.rotation, 1);

    // Moved: the red one, still the one edited, now second.
    cubit->shots().move(1, 0);
    EXPECT_EQ(state().shotIndex, 1);
    EXPECT_EQ(state().source->bytes, redBytes);
    EXPECT_EQ(state().undoName, QStringLiteral("Arrange images"));

    // The project holds them in order: the first as its source, framed by the settings.
    const std::optional<EditorProject> project = cubit->project();
    ASSERT_TRUE(project);
    // Blue is first in order although red is the one edited. Its bytes therefore become the
    // project's source and its turn goes into the project's settings, while red follows as the
    // single extra shot.
    EXPECT_EQ(project->bytes, blueBytes);
    EXPECT_EQ(project->settings.rotation, 1);
    ASSERT_EQ(project->shots.size(), 1u);
    EXPECT_EQ(project->shots[0].bytes, redBytes);
    EXPECT_EQ(project->shots[0].frame.rotation, 0);

    // Undone step by step; the image edited stays the one edited.
    cubit->undo();
    // The first undo takes back the move, and the 40 × 30 red image is in front again.
    EXPECT_EQ(cardsOf(state(), state().settings)[0].image->size(), QSize(40, 30));
    EXPECT_EQ(state().source->bytes, redBytes);
    // The next step is the turn made on blue. It can be undone while red is edited, and it must
    // change blue's frame and not red's settings.
    EXPECT_EQ(state().undoName, QStringLiteral("Rotate"));
    cubit->undo();
    EXPECT_EQ(othersOf(state())[0].frame.rotation, 0);
    cubit->undo();
    EXPECT_EQ(state().shotCount(), 1);
    EXPECT_EQ(state().source->bytes, redBytes);
    // Three redos replay adding, turning and moving in that order, which ends with red edited at
    // index 1 as before the undos.
    cubit->redo();
    cubit->redo();
    cubit->redo();
    EXPECT_EQ(state().shotCount(), 2);
    EXPECT_EQ(state().shotIndex, 1);
    EXPECT_EQ(othersOf(state())[0].frame.rotation, 1);

    // Removes the image being edited. Blue, the one left, becomes the edited one and brings its
    // turn into the settings.
    cubit->shots().remove(1);
    EXPECT_EQ(state().shotCount(), 1);
    EXPECT_EQ(state().source->bytes, blueBytes);
    EXPECT_EQ(state().settings.rotation, 1);
    EXPECT_EQ(state().undoName, QStringLiteral("Remove image"));
    // A single image is stored as the project's source, so the list of further shots is empty.
    EXPECT_FALSE(cubit->project()->shots.size());
}

TEST_F(EditorPageShotsTest, ASavedComposition_OpensWithEveryImage_AndItsSessionComesBack)
{
    const QByteArray first = testimages::encoded({40, 30}, kRed);
    const QByteArray second = testimages::encoded({30, 30}, kBlue);
    EditorProject saved{.name = QStringLiteral("pair.png"), .bytes = first,
                        .settings = EditorSettings{}.copyWith({.arrangement = 1, .gap = 0.02})};
    // The second image has a crop, a turn and an annotation of its own, so the comparisons below
    // notice if one of these is lost on opening or saving.
    saved.shots = {{.bytes = second, .frame = {.cropLeft = 0.25, .rotation = 2},
                    .annotations = {{.kind = Annotation::Kind::Step, .at = {5, 5}}}}};
    // The project passes through the real encoder, so opening it exercises the file format and not
    // just the structure in memory.
    media->projectFile = ImageSource{.name = QStringLiteral("pair.pexiltrove"), .bytes = LocalProjectLoader::encode(saved)};
    await(cubit->files().openProject());
    ASSERT_EQ(state().shotCount(), 2) << state().error.value.value_or(QString()).toStdString();
    EXPECT_EQ(centreOf(state().image), kRed.rgb());
    EXPECT_EQ(centreOf(othersOf(state())[0].image), kBlue.rgb());
    EXPECT_EQ(othersOf(state())[0].frame, saved.shots[0].frame);
    advance(std::chrono::milliseconds(400));
    ASSERT_FALSE(projects->autosaved.empty());
    // Compares complete shots, bytes, frames and annotations included, so the session holds the
    // same composition as the opened file.
    EXPECT_EQ(projects->autosaved.back().shots, saved.shots);
    EXPECT_EQ(projects->autosaved.back().settings, saved.settings);
}

TEST_F(EditorPageShotsTest, CombinedFiles_TakeThePlaceOfTheImage_UpToSix)
{
    givenImage();
    QStringList paths;
    for (const QColor& colour : {kRed, kBlue, kGreen}) {
        // A colour's name has the form #rrggbb, and mid(1) drops the hash: kRed with 220, 40, 40
        // gives /shots/dc2828.png.
        paths << QStringLiteral("/shots/%1.png").arg(colour.name().mid(1));
        media->files[paths.back()] = testimages::encoded({30, 20}, colour);
    }
    await(cubit->shots().combine(paths));
    ASSERT_EQ(state().shotCount(), 3) << state().error.value.value_or(QString()).toStdString();
    EXPECT_EQ(centreOf(state().image), kRed.rgb());
    EXPECT_EQ(centreOf(othersOf(state())[1].image), kGreen.rgb());
    // Three files opened over the existing image count as one replacement, not as a replacement
    // and two additions.
    EXPECT_EQ(state().undoName, QStringLiteral("Replace image"));

    media->clipboard = ImageSource{.name = QStringLiteral("Clipboard.png"), .bytes = testimages::encoded({12, 12}, kBlue)};
    await(cubit->shots().pasteBeside());
    EXPECT_EQ(state().shotCount(), 4);
    EXPECT_EQ(centreOf(othersOf(state()).back().image), kBlue.rgb());
    EXPECT_EQ(centreOf(state().image), kRed.rgb()) << "the one edited stays so";
    cubit->undo();
    EXPECT_EQ(state().shotCount(), 3);

    // A new image in place of the one edited among four: one step back, whatever the others.
    media->clipboard = ImageSource{.name = QStringLiteral("new.png"), .bytes = testimages::encoded({16, 16}, kGreen)};
    // The clipboard already holds the green image, yet redo brings back the pasted blue one from
    // the history.
    cubit->redo();
    ASSERT_EQ(state().shotCount(), 4);
    await(cubit->paste());
    EXPECT_EQ(centreOf(state().image), kGreen.rgb());
    EXPECT_EQ(state().undoName, QStringLiteral("Replace image"));
    cubit->undo();  // the image comes back decoded again from its bytes
    // Undoing the replacement leaves the page busy until the old image is decoded. The wait runs
    // the event loop so that this can finish; reading the centre sooner would not be reliable.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !state().busy; }));
    EXPECT_EQ(centreOf(state().image), kRed.rgb());
    EXPECT_EQ(state().shotCount(), 4);
    cubit->undo();
    EXPECT_EQ(state().shotCount(), 3);

    // Seven times the same path: duplicates count as separate images, and the refusal leaves the
    // three that are shown.
    const QStringList seven(7, paths.front());
    await(cubit->shots().combine(seven));
    EXPECT_EQ(state().error.value, QStringLiteral("A composition holds up to 6 images."));
    EXPECT_EQ(state().shotCount(), 3);
    // Three images are shown, so the first three passes bring the count to 4, 5 and 6, and the
    // fourth is refused with the error checked below.
    for (int i = 0; i < 4; ++i) {
        media->picked = ImageSource{.name = QStringLiteral("more.png"), .bytes = testimages::encoded({8, 8})};
        await(cubit->shots().addImage());
    }
    EXPECT_EQ(state().shotCount(), 6);
    EXPECT_EQ(state().error.value, QStringLiteral("A composition holds up to 6 images."));
}

TEST_F(EditorPageShotsTest, ARedactionInAnotherImage_IsInNoSavedOrExportedByte)
{
    givenImage(QStringLiteral("plain.png"), {60, 40});
    QImage secret(60, 40, QImage::Format_RGB32);
    secret.fill(Qt::white);
    // Magenta fills x 20 to 39 and y 10 to 29. The redaction set below covers x 18 to 41 and y 8
    // to 31, two pixels more on every side.
    QPainter(&secret).fillRect(20, 10, 20, 20, QColor(255, 0, 255));
    media->picked = ImageSource{.name = QStringLiteral("secret.png"), .bytes = PngEncoder::encode(secret)};
    await(cubit->shots().addImage());
    cubit->shots().select(1);
    cubit->setAnnotations({{.kind = Annotation::Kind::Redact, .rect = {18, 8, 24, 24}, .color = Annotation::kRedactColor}});
    cubit->shots().select(0);  // the one redacted is now one of the others

    // Looks for strong red and blue with little green, not for exact magenta, because scaling in
    // an export can shift the values slightly. White does not match, as its green is 255.
    const auto magentaIn = [](const QByteArray& bytes) {
        const QImage image = testimages::decode(bytes).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) > 200 && qBlue(p) > 200 && qGreen(p) < 60) return true;
            }
        }
        return false;
    };
    const std::optional<EditorProject> project = cubit->project();
    ASSERT_TRUE(project && project->shots.size() == 1);
    // Checks the image as the project stores it. Its original bytes contain the magenta, so the
    // redaction must be burned into what is kept.
    EXPECT_FALSE(magentaIn(project->shots[0].bytes));
    media->saveAnswer = QStringLiteral("/out/pair.png");
    await(cubit->files().exportImage(ExportTarget::Png));
    ASSERT_FALSE(media->saved.empty());
    EXPECT_FALSE(magentaIn(media->saved.back().bytes));
    // Back to it, a turn, away again, and the turn undone: it is one of the others once more,
    // by undo this time, and still burned in what is kept.
    cubit->shots().select(1);
    cubit->update(state().settings.copyWith({.rotation = 1}));
    cubit->shots().select(0);
    cubit->undo();
    ASSERT_EQ(othersOf(state()).size(), 1u);
    EXPECT_EQ(othersOf(state())[0].frame.rotation, 0);
    EXPECT_FALSE(magentaIn(cubit->project()->shots[0].bytes));

    // Without the redaction the secret shows: the checks can see it.
    cubit->undo();
    // Emptied so that the entry read below must come from this export and not from the one made
    // while the redaction was in place.
    media->saved.clear();
    await(cubit->files().exportImage(ExportTarget::Png));
    ASSERT_FALSE(media->saved.empty());
    EXPECT_TRUE(magentaIn(media->saved.back().bytes));
}

TEST_F(EditorPageShotsTest, ABigJpegLeftForAnotherImage_BeforeItsWholeDecode_GetsItAllTheSame)
{
    QImage big(4200, 3000, QImage::Format_RGB32);
    big.fill(kRed);
    media->clipboard = ImageSource{.name = QStringLiteral("big.jpg"), .bytes = testimages::jpeg(big, 80)};
    await(cubit->paste());
    ASSERT_TRUE(state().image);
    // Noted straight after the paste, because the whole decode runs on and may replace the reduced
    // frame before the test ends.
    const bool quick = state().image->isReduced();
    media->picked = ImageSource{.name = QStringLiteral("small.png"), .bytes = testimages::encoded({20, 20}, kBlue)};
    await(cubit->shots().addImage());
    cubit->shots().select(1);
    ASSERT_EQ(othersOf(state()).size(), 1u);
    // Reads the state afresh on each poll, since the finished decode arrives in a new handle. By
    // then the JPEG is no longer the edited image, so its result has to find it among the others.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !othersOf(state())[0].image->isReduced(); }, 10'000));
    EXPECT_EQ(othersOf(state())[0].image->size(), QSize(4200, 3000));
    EXPECT_TRUE(quick) << "opened from a quick frame, as big JPEGs are";
}

TEST_F(EditorPageShotsTest, StitchedShots_OpenAsOneTallImage)
{
    QImage page(50, 200, QImage::Format_RGB32);
    for (int y = 0; y < page.height(); ++y) {
        // The green value y * 5 % 256 is different for each of the 200 rows, so a row of one shot
        // matches a single row of the page.
        for (int x = 0; x < page.width(); ++x) page.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (y * 5) % 256, (x * y) % 256));
    }
    // The shots hold rows 0 to 119 and 80 to 199. They share 40 rows, so the stitched height is
    // 120 + 120 - 40 = 200.
    media->files[QStringLiteral("/shots/1.png")] = PngEncoder::encode(page.copy(0, 0, 50, 120));
    media->files[QStringLiteral("/shots/2.png")] = PngEncoder::encode(page.copy(0, 80, 50, 120));
    await(cubit->shots().stitch({QStringLiteral("/shots/1.png"), QStringLiteral("/shots/2.png")}));
    ASSERT_TRUE(state().image) << state().error.value.value_or(QString()).toStdString();
    EXPECT_EQ(state().image->size(), QSize(50, 200));
    EXPECT_EQ(state().source->name, QStringLiteral("1-page.png"));

    media->files[QStringLiteral("/shots/3.png")] = PngEncoder::encode(page.copy(0, 0, 40, 120));
    await(cubit->shots().stitch({QStringLiteral("/shots/1.png"), QStringLiteral("/shots/3.png")}));
    // The shot is named by its place in the call, counted from 1: the second path is reported as
    // shot 2 although its file is 3.png. The refusal leaves the earlier stitched image open.
    EXPECT_TRUE(state().error.value.value_or(QString()).startsWith(QStringLiteral("Shot 2 is 40 × 120 pixels")));
    EXPECT_EQ(state().image->size(), QSize(50, 200));
}

}  // namespace
}  // namespace pexiltrove
