// The page's parts alone, each against a fake of the page: several images,
// exports and projects, and the burned image with the bytes a project keeps.
#include "support/await.h"
#include "support/fake_command_host.h"
#include "support/fakes.h"
#include "support/images.h"

#include "app_core/image/image_loader.h"
#include "editor/data/local_project_loader.h"
#include "editor/state/editor_files.h"
#include "editor/state/editor_shots.h"
#include "editor/state/redaction_burner.h"

#include <QBuffer>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

ImageHandle filled(QSize size, QColor colour)
{
    QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(colour);
    // Wrapped as a shared constant image, so several shots and states can hold the same pixels
    // without one changing them for another.
    return std::make_shared<const DecodedImage>(pixels);
}

Shot shotOf(const QString& name, QColor colour = Qt::gray)
{
    const ImageHandle image = filled({20, 10}, colour);
    // The bytes are a real encoding of the same size and colour. Original and shown image share
    // one handle, as there is no redaction to tell them apart.
    return {.source = std::make_shared<const ImageSource>(ImageSource{.name = name, .bytes = testimages::encoded({20, 10}, colour)}),
            .original = image,
            .image = image};
}

// `names` shown, editing the one at `edited`, as the page would show them.
void show(FakeCommandHost& host, const QStringList& names, int edited)
{
    // The list is rebuilt on each call, so a test can switch to another composition without traces
    // of the last.
    host.state.shots.clear();
    for (const QString& name : names) host.state.shots.push_back(shotOf(name));
    host.state.shotIndex = edited;
    // Source and image of the page repeat those of the edited shot. The index must lie within the
    // names, since it is not checked here.
    host.state.source = host.state.shots[std::size_t(edited)].source;
    host.state.image = host.state.shots[std::size_t(edited)].image;
}

QStringList namesOf(const std::vector<Shot>& shots)
{
    QStringList names;
    for (const Shot& shot : shots) names.append(shot.source->name);
    return names;
}

TEST(EditorShots, RemovedMovedAndChosen_TheEditedOneStays_OnlyChoosingIsNoStep)
{
    FakeCommandHost host;
    EditorShots shots(host, std::make_shared<FakeMediaRepository>());
    show(host, {"a", "b", "c"}, 1);

    // A case pairs one command with the order, edited index and undo flag the host should be
    // given.
    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList shown;
        int edited;
        bool undoable;
    };
    // Every case starts from a, b, c with b edited, because the fake host records what it is asked
    // to show and leaves its state alone. Removing a moves b from index 1 to 0; removing b leaves
    // index 1, which is now c; moving c to the front pushes b to 2.
    const std::vector<Case> cases{
        {"the one before it removed", [&] { shots.remove(0); }, {"b", "c"}, 0, true},
        {"the edited one removed: the next edited", [&] { shots.remove(1); }, {"a", "c"}, 1, true},
        {"the last removed", [&] { shots.remove(2); }, {"a", "b"}, 1, true},
        {"the last moved first", [&] { shots.move(2, 0); }, {"c", "a", "b"}, 2, true},
        {"the edited one moved last", [&] { shots.move(1, 2); }, {"a", "c", "b"}, 2, true},
        {"another chosen", [&] { shots.select(2); }, {"a", "b", "c"}, 2, false},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the single entry read below belongs to the command just run.
        host.shown.clear();
        c.act();
        ASSERT_EQ(host.shown.size(), 1u) << c.what;
        EXPECT_EQ(namesOf(host.shown[0].shots), c.shown) << c.what;
        EXPECT_EQ(host.shown[0].edited, c.edited) << c.what;
        EXPECT_EQ(host.shown[0].undoable, c.undoable) << c.what;
    }

    // What changes nothing, or comes while a command runs, is no call at all.
    host.shown.clear();
    // In turn: the image already edited, an index past the last one, which is 2, a negative index,
    // a move to the same place and a move past the end.
    shots.select(1);
    shots.select(3);
    shots.remove(-1);
    shots.move(0, 0);
    shots.move(0, 3);
    // These two commands would be valid on an idle page, so it is the busy flag that stops them.
    host.state.busy = true;
    shots.remove(0);
    shots.select(0);
    EXPECT_TRUE(host.shown.empty());
    show(host, {"only"}, 0);
    // Idle again, so the refusal that follows comes from there being one image and not from the
    // busy flag.
    host.state.busy = false;
    shots.remove(0);
    EXPECT_TRUE(host.shown.empty()) << "the one image is never removed";
}

TEST(EditorShots, AddedAfterTheOthers_UpToSixAndWithin48MB_TheFirstOpensAsANewImage)
{
    FakeCommandHost host;
    auto media = std::make_shared<FakeMediaRepository>();
    EditorShots shots(host, media);
    media->picked = ImageSource{.name = QStringLiteral("blue.png"), .bytes = testimages::encoded({8, 6}, Qt::blue)};

    // None yet: the first opens as any new image would.
    await(shots.addImage());
    // The first image goes to the host's list of opened images, not to its shown compositions,
    // since there is nothing yet to place it beside.
    ASSERT_EQ(host.opened.size(), 1u);
    EXPECT_EQ(host.opened[0].source.name, "blue.png");
    EXPECT_TRUE(host.shown.empty());

    show(host, {"a", "b"}, 0);
    await(shots.addImage());
    ASSERT_EQ(host.shown.size(), 1u) << host.error.toStdString();
    EXPECT_EQ(namesOf(host.shown[0].shots), (QStringList{"a", "b", "blue.png"}));
    // The added image goes last and the edited index stays 0, so adding does not change what is
    // being edited.
    EXPECT_EQ(host.shown[0].edited, 0);
    EXPECT_TRUE(host.shown[0].undoable);
    EXPECT_EQ(host.shown[0].message, "3 images · blue.png");
    EXPECT_EQ(host.shown[0].shots[2].image->size(), QSize(8, 6)) << "decoded before it is shown";

    show(host, {"1", "2", "3", "4", "5", "6"}, 0);
    host.shown.clear();
    await(shots.addImage());
    EXPECT_EQ(host.error, "A composition holds up to 6 images.");
    // The clipboard is given a readable image, so the refused paste is due to the six images
    // already there and not to an empty clipboard.
    media->clipboard = media->picked;
    await(shots.pasteBeside());
    EXPECT_EQ(host.error, "A composition holds up to 6 images.");
    EXPECT_TRUE(host.shown.empty());

    // Combined files take the place of what is shown, within what a project holds.
    host.opened.clear();
    // 20 << 20 is 20 × 1,048,576 = 20,971,520 bytes. Two such files make 40 MB and are still
    // refused under the 48 MB limit, so the check does not go by the plain sum of the files'
    // bytes. They are no images either, yet the size is what gets reported.
    media->files.insert(QStringLiteral("/big/1.png"), QByteArray(20 << 20, 'x'));
    media->files.insert(QStringLiteral("/big/2.png"), QByteArray(20 << 20, 'y'));
    await(shots.combine({QStringLiteral("/big/1.png"), QStringLiteral("/big/2.png")}));
    EXPECT_EQ(host.error, "These images do not fit in one project: together they would exceed 48 MB.");
    EXPECT_TRUE(host.opened.empty());
    // Answers for paths that have no entry of their own in media->files, such as the three used
    // next.
    media->fileBytes = testimages::encoded({4, 4}, Qt::green);
    await(shots.combine({QStringLiteral("/a.png"), QStringLiteral("/b.png"), QStringLiteral("/c.png")}));
    ASSERT_EQ(host.opened.size(), 1u) << host.error.toStdString();
    EXPECT_EQ(host.opened[0].source.name, "a.png");
    ASSERT_TRUE(host.opened[0].beside);
    // Three files give one opened image and two beside it; the first path is the one to be edited.
    EXPECT_EQ(host.opened[0].beside->size(), 2u);
}

TEST(EditorFiles, ExportedSavedAndOpened_EachSaysWhatItDid)
{
    FakeCommandHost host;
    auto media = std::make_shared<FakeMediaRepository>();
    EditorFiles files(host, media);
    const QByteArray bytes = testimages::encoded({40, 30}, QColor(200, 60, 60));
    host.state.source = std::make_shared<const ImageSource>(ImageSource{.name = QStringLiteral("shot.png"), .bytes = bytes});
    // Decoded on the spot, so the host has its whole image before an export asks for it.
    host.whole = ImageLoader::loadNow(bytes);
    host.state.image = host.whole;
    host.state.shots = {Shot{.source = host.state.source, .original = host.whole, .image = host.whole}};
    // A fixed output of 640 × 480 in place of the image's own 40 × 30. It makes the exported size
    // predictable: at scale 2 it is 1280 × 960.
    host.state.settings = host.state.settings.copyWith({.width = 640, .height = 480, .originalSize = false});

    // Cancelled in the save panel: rendered, and nothing said.
    await(files.exportImage(ExportTarget::Png));
    // The fake keeps the rendered file even when no save path is answered, which is how a
    // cancelled export can be seen to have been rendered.
    ASSERT_EQ(media->saved.size(), 1u) << host.error.toStdString();
    EXPECT_EQ(media->saved[0].suggestedName, "shot-zephon.png");
    EXPECT_TRUE(host.said.empty());
    media->saveAnswer = QStringLiteral("/out/shot.png");
    await(files.exportImage(ExportTarget::Png, {.scale = 2}));
    EXPECT_EQ(testimages::decode(media->saved.back().bytes).size(), QSize(1280, 960));
    EXPECT_EQ(host.said.back(), "Exported 1280 × 960 · /out/shot.png");
    EXPECT_EQ(host.lastSavedFile, "/out/shot.png");
    EXPECT_GE(host.wholeAsked, 1) << "from the whole decode, never a quick frame";

    // Saved: the page's project, written and then on disk.
    host.work = EditorProject{.name = QStringLiteral("shot.png"), .bytes = bytes, .settings = host.state.settings};
    media->saveAnswer = QStringLiteral("/out/work.pexiltrove");
    await(files.saveProject());
    // The host is told which project was written, so it can know what is on disk by comparing it
    // with later work.
    ASSERT_EQ(host.keptOnDisk.size(), 1u) << host.error.toStdString();
    EXPECT_EQ(host.keptOnDisk[0], *host.work);
    // Decodes the saved bytes again and compares complete projects, so a field lost in the file
    // format would show.
    EXPECT_EQ(LocalProjectLoader::decode(media->saved.back().bytes), *host.work);
    EXPECT_EQ(host.said.back(), "Project saved · /out/work.pexiltrove");

    // Opened: decoded and handed to the page as kept; a broken one is said.
    media->projectFile = ImageSource{.name = QStringLiteral("work.pexiltrove"), .bytes = media->saved.back().bytes};
    await(files.openProject(QStringLiteral("/out/work.pexiltrove")));
    ASSERT_EQ(host.openedSaved.size(), 1u) << host.error.toStdString();
    EXPECT_EQ(host.openedSaved[0], *host.work);
    media->projectFile = ImageSource{.name = QStringLiteral("broken.pexiltrove"), .bytes = "{"};
    await(files.openProject());
    // The count stays at one: a file that cannot be decoded is reported as an error and no project
    // reaches the host.
    EXPECT_EQ(host.openedSaved.size(), 1u);
    EXPECT_FALSE(host.error.isEmpty());
}

// What a burn told the page, in order.
struct Heard {
    // The flag that comes with an image is true when no further burn is to follow it.
    std::vector<std::pair<ImageHandle, bool>> burns;
    QString failure;
};

TEST(RedactionBurner, ShownAtOnceBurnedOnAWorker_TheNewestLast_NothingAfterStop)
{
    Heard heard;
    // The callbacks write to a local through a reference. It is declared before the burner and so
    // is destroyed after it.
    RedactionBurner burner([&](ImageHandle image, bool done) { heard.burns.emplace_back(std::move(image), done); },
                           [&](const QString& failure) { heard.failure = failure; });
    const ImageHandle original = filled({60, 40}, Qt::white);
    const Annotation first{.kind = Annotation::Kind::Redact, .rect = {5, 5, 10, 10}, .color = Annotation::kRedactColor};
    const Annotation second{.kind = Annotation::Kind::Redact, .rect = {40, 20, 10, 10}, .color = Annotation::kRedactColor};

    // The first argument gives a new image, and std::nullopt below means the same one with other
    // annotations. The last is the image shown so far, null here as there is none yet.
    const std::optional<RedactionBurner::Shown> shown = burner.show(original, {first}, nullptr);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->image, original) << "the new image at once, its burn to come";
    EXPECT_TRUE(shown->burning);
    // burned() returns a finished result before start() has been called, so a caller that needs
    // the hidden version need not wait for the worker.
    EXPECT_EQ(burner.burned(original)->image().pixel(8, 8), Annotation::kRedactColor) << "burned here while it waits";
    burner.start();
    // Asked for more before the first is done: the newest is the one that ends it.
    const std::optional<RedactionBurner::Shown> more = burner.show(std::nullopt, {first, second}, original);
    ASSERT_TRUE(more);
    EXPECT_EQ(more->image, original) << "what it had burned in until the next is done";
    burner.start();
    // Waits for a result marked as the last one, since a burn of the first request may still be
    // reported before it. The deadline is 10 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.burns.empty() && heard.burns.back().second; }, 10'000));
    const QImage done = heard.burns.back().first->image();
    // Pixel (8, 8) lies in the first rectangle, x and y 5 to 14, and (45, 25) in the second, x 40
    // to 49 and y 20 to 29. The final image must hold both.
    EXPECT_EQ(done.pixel(8, 8), Annotation::kRedactColor);
    EXPECT_EQ(done.pixel(45, 25), Annotation::kRedactColor);
    EXPECT_EQ(original->image().pixel(8, 8), qRgb(255, 255, 255)) << "the image as decoded is never changed";
    EXPECT_FALSE(burner.show(std::nullopt, {first, second}, heard.burns.back().first)) << "nothing changed";
    EXPECT_TRUE(heard.failure.isEmpty());

    // Stopped (the page closes) with a burn under way: nothing more is heard.
    heard.burns.clear();
    // One redaction instead of two is a change, so there is a burn to start and then to stop.
    ASSERT_TRUE(burner.show(std::nullopt, {second}, original));
    burner.start();
    burner.stop();
    // The worker is allowed to finish first and the event loop runs afterwards, so a result posted
    // in spite of the stop would be delivered and seen. Checking at once could pass merely because
    // the burn was not done.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(heard.burns.empty());
    EXPECT_FALSE(burner.original());
}

TEST(RedactionBurner, TheBytesAProjectKeeps_HoldNoPixelOfWhatIsHidden)
{
    // The callbacks do nothing, as this test takes its result from the return value of
    // bytesToKeep().
    RedactionBurner burner([](ImageHandle, bool) {}, [](const QString&) {});
    QImage secret(30, 20, QImage::Format_RGB32);
    secret.fill(Qt::white);
    // The coloured block covers x 4 to 15 and y 4 to 11. The redaction below covers x 3 to 16 and
    // y 3 to 12, one pixel more on every side.
    for (int y = 4; y < 12; ++y) {
        for (int x = 4; x < 16; ++x) secret.setPixel(x, y, qRgb(250, 10, 10));
    }
    QByteArray png;
    // The buffer writes straight into png, so the array holds the encoded file once save()
    // returns.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    secret.save(&buffer, "PNG");
    const auto source = std::make_shared<const ImageSource>(ImageSource{.name = QStringLiteral("s.png"), .bytes = png});
    const Annotations hidden{{.kind = Annotation::Kind::Redact, .rect = {3, 3, 14, 10}, .color = Annotation::kRedactColor}};

    EXPECT_EQ(burner.bytesToKeep(source, {}, nullptr), png) << "without redactions, the bytes as they came";
    burner.keep(source, hidden);
    // Converted to RGB32 so that pixels are opaque and can be compared exactly with qRgb values,
    // whatever format the decoder chose.
    const QImage kept = testimages::decode(burner.bytesToKeep(source, hidden, nullptr)).convertToFormat(QImage::Format_RGB32);
    // The size is checked first: an image that failed to decode would be empty, and the loops
    // below would pass without looking at a pixel.
    ASSERT_EQ(kept.size(), secret.size());
    for (int y = 0; y < kept.height(); ++y) {
        for (int x = 0; x < kept.width(); ++x) ASSERT_NE(kept.pixel(x, y), qRgb(250, 10, 10)) << x << "," << y;
    }
}

}  // namespace
}  // namespace pexiltrove
