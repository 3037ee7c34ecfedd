// Objects from arbitrary bytes, drawn over a small picture: what the objects'
// reader accepts keeps the rules the app and the command line check where
// objects are made, reads back the same once written, and draws — as the
// preview does, and as an export does with its redactions burned in —
// within the time libFuzzer gives each input (scripts/fuzz.sh), wherever its
// geometry lies and however many there are.
#include "app_core/format_error.h"
#include "editor/data/annotation_codec.h"
#include "editor/render/composition_export.h"
#include "editor/render/composition_renderer.h"
#include "fuzz/fuzz_support.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>

using namespace pexiltrove;

namespace {

// Stripes and a gradient: a mosaic's band and a loupe's lens have something to show.
const DecodedImage& picture()
{
    static const DecodedImage image = [] {
        QImage pixels(64, 48, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) pixels.setPixel(x, y, (y / 4) % 2 ? qRgb(240, 242, 245) : qRgb(x * 4, 90, 200 - y));
        }
        return DecodedImage(pixels);
    }();
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Annotations objects;
    try {
        objects = AnnotationCodec::decode(bytes).annotations;
    } catch (const FormatError&) {
        return 0;
    }
    // One contract for reading and making: what is read is what may be made, and it is written back as read.
    if (AnnotationCodec::problem(objects)) std::abort();
    if (AnnotationCodec::decode(AnnotationCodec::encode(objects)).annotations != objects) std::abort();

    const EditorSettings settings{.width = 256, .height = 256, .padding = 0.1};
    QImage preview(160, 160, QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::transparent);
    {
        QPainter painter(&preview);
        CompositionRenderer::paint(painter, QSizeF(preview.size()), picture(), settings, CompositionRenderer::Quality::Fast, nullptr,
                                   &objects);
    }
    (void)CompositionExport::renderAndEncode(picture(), settings, ExportFormat::Png, nullptr, {}, &objects);
    return 0;
}
