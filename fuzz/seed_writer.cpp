// Writes the fuzzers' starting corpora, made in code: small images in every
// accepted format, projects around them, typed clipboard data, and objects to draw.
#include "app_core/image/png_encoder.h"
#include "editor/data/annotation_codec.h"
#include "editor/data/local_project_loader.h"
#include "editor/data/style_codec.h"
#include "fuzz/fuzz_support.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace pexiltrove;

namespace {

// Qt picks the writer from the format name and fills the array through an in-memory device. The
// result of the save is not passed on: a format that Qt has no writer for gives an empty array,
// not an error.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The folder is made first, because opening a file for writing does not create the directories
// above it. A file of the same name is overwritten, so a second run refreshes the seeds. True
// means every byte was accepted; an empty array counts as success, since 0 bytes written equals
// its size.
bool put(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder + QLatin1Char('/') + name);
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    // This program has its own main, so libFuzzer's initialize hook does not run here; Qt must be
    // started before the first picture is painted or encoded.
    fuzz::startQt();
    const QString root = QString::fromLocal8Bit(argv[1]);
    QImage picture(12, 9, QImage::Format_ARGB32);
    picture.fill(QColor(40, 120, 220, 200));
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the picture is encoded.
    QPainter(&picture).fillRect(2, 2, 5, 4, Qt::yellow);
    // Qt reads GIF but has no writer for it, so this seed is given as bytes.
    const QByteArray gif = QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");
    bool ok = true;
    int n = 0;
    for (const char* format : {"png", "jpeg", "webp", "bmp"}) {
        const QByteArray bytes = encoded(picture, format);
        // Once a write fails, ok stays false and the && skips all later writes, along with the
        // encoding in their arguments.
        ok = ok && put(root + "/image", QStringLiteral("seed-%1").arg(format), bytes);
        // The clipboard harness takes the first byte modulo the length of its type table and
        // treats the rest as data. The 6 matches that table's length.
        ok = ok && put(root + "/clipboard", QStringLiteral("seed-%1").arg(n), QByteArray(1, char(n % 6)) + bytes);
        ++n;
        EditorProject project{.name = QStringLiteral("seed.%1").arg(format), .bytes = bytes, .settings = {}};
        ok = ok && put(root + "/project", QStringLiteral("seed-%1").arg(format), LocalProjectLoader::encode(project));
    }
    ok = ok && put(root + "/image", "seed-gif", gif);
    // Byte 1 selects the harness's second type, image/tiff, as 1 % 6 is 1.
    ok = ok && put(root + "/clipboard", "seed-tiff", QByteArray(1, char(1)) + encoded(picture, "tiff"));
    EditorProject framed{.name = "framed.png", .bytes = encoded(picture, "png"),
                         .settings = EditorSettings{}.copyWith({.browserFrame = true, .rotation = 1, .fill = true})};
    ok = ok && put(root + "/project", "seed-framed", LocalProjectLoader::encode(framed));
    EditorProject phone = framed;
    phone.settings = framed.settings.copyWith({.frameKind = 2, .frameDark = true});
    ok = ok && put(root + "/project", "seed-phone", LocalProjectLoader::encode(phone));
    EditorProject browser = framed;
    browser.settings = framed.settings.copyWith({.frameKind = 1, .frameUrl = QStringLiteral("docs.example.org")});
    ok = ok && put(root + "/project", "seed-browser", LocalProjectLoader::encode(browser));
    // Every kind of object over the picture, so the fuzzer starts inside their checks.
    EditorProject marked = framed;
    // Designated initializers must follow the order in which the fields are declared, so a new
    // field goes in its declared place, not at the end.
    marked.annotations = {{.kind = Annotation::Kind::Arrow, .from = {1, 2}, .to = {10, 12}},
                          {.kind = Annotation::Kind::Highlight, .rect = {0, 0, 8, 4}, .color = 0xFFFFD400},
                          {.kind = Annotation::Kind::Text, .at = {2, 2}, .text = QStringLiteral("Hi"), .fill = true},
                          {.kind = Annotation::Kind::Step, .at = {5, 5}, .number = 3},
                          {.kind = Annotation::Kind::Pen, .points = {{0, 0}, {3, 4}, {6, 1}}},
                          {.kind = Annotation::Kind::Spotlight, .rect = {1, 1, 6, 4}, .round = true, .dim = 0.4, .blur = true},
                          {.kind = Annotation::Kind::Loupe, .rect = {2, 2, 3, 3}, .at = {8, 8}, .round = false, .zoom = 3, .line = true},
                          {.kind = Annotation::Kind::Callout, .to = {1, 1}, .at = {7, 6}, .text = QStringLiteral("Here")},
                          {.kind = Annotation::Kind::Callout, .to = {9, 2}, .at = {4, 7}, .number = 5}};
    ok = ok && put(root + "/project", "seed-annotated", LocalProjectLoader::encode(marked));
    // Objects to draw: each kind alone, all of them, geometry at the far
    // corners a file allows, and many mosaics over one another.
    for (std::size_t i = 0; i < marked.annotations.size(); ++i) {
        ok = ok && put(root + "/drawing", QStringLiteral("seed-kind-%1").arg(i), AnnotationCodec::encode({marked.annotations[i]}));
    }
    ok = ok && put(root + "/drawing", "seed-all", AnnotationCodec::encode(marked.annotations));
    constexpr double far = AnnotationCodec::kMaxCoordinate;
    // The rectangles are x, y, width and height, so one starting at -far with size far ends at 0,
    // while the line runs through both extreme corners.
    ok = ok && put(root + "/drawing", "seed-far",
                   AnnotationCodec::encode({{.kind = Annotation::Kind::Line, .from = {-far, -far}, .to = {far, far}, .width = 200},
                                            {.kind = Annotation::Kind::Ellipse, .rect = {-far, -far, far, far}, .fill = true},
                                            {.kind = Annotation::Kind::Loupe, .rect = {-far, -far, far, far}, .at = {30, 20}, .zoom = 4},
                                            {.kind = Annotation::Kind::Pen, .points = {{-far, far}, {far, -far}, {far, far}}}}));
    Annotations mosaics;
    for (int i = 0; i < 40; ++i) {
        // The offsets stay within 0 to 6 and 0 to 4, far less than the 50 by 40 size, so all forty
        // overlap. Every third one, from i = 0, is Solid: 14 of them, against 26 Pixels.
        mosaics.push_back({.kind = Annotation::Kind::Redact, .rect = QRectF(i % 7, i % 5, 50, 40),
                           .cover = i % 3 ? Annotation::Cover::Pixels : Annotation::Cover::Solid});
    }
    ok = ok && put(root + "/drawing", "seed-mosaics", AnnotationCodec::encode(mosaics));
    // Large inputs: keys of no meaning carrying a few megabytes each, which
    // the reader must pass over without building them.
    QByteArray project = LocalProjectLoader::encode(framed);
    // Dropping the closing brace leaves the object open for one more key. This relies on the
    // encoded project ending in that brace with nothing after it.
    project.chop(1);
    QByteArray list = ",\"junk\":[0";
    while (list.size() < (3 << 20)) list += ",0";
    ok = ok && put(root + "/project-large", "seed-wide-list", project + list + "]}");
    ok = ok && put(root + "/project-large", "seed-long-text", project + ",\"note\":\"" + QByteArray(3 << 20, 'x') + "\"}");
    // Styles: a whole look, a few keys, framing keys a style skips.
    const EditorSettings look = EditorSettings{}.copyWith({.width = 2000, .padding = 0.2, .browserFrame = true,
                                                           .frameTitle = QStringLiteral("Docs"), .borderWidth = 0.01});
    ok = ok && put(root + "/style", "seed-whole", StyleCodec::encode({.name = "Whole", .settings = StyleCodec::styleOf(look)}));
    ok = ok && put(root + "/style", "seed-few", StyleCodec::encode({.name = "Few", .settings = {.padding = 0.05}}));
    // The style harness applies this over framed settings and expects cropLeft to stay 0.2, not
    // 0.3, and rotation 3, not 2.
    ok = ok && put(root + "/style", "seed-framing",
                   "{\"format\":\"pexiltrove-style\",\"version\":1,\"name\":\"F\",\"settings\":{\"cropLeft\":0.3,\"rotation\":2,\"radius\":0.05}}");
    return ok ? 0 : 1;
}
