// The style decoder on arbitrary bytes: it returns a style or throws a
// FormatError, never anything else; what it returns encodes and decodes back
// to itself; applying it never touches an image's framing or placement, and
// the settings it makes are ones the project decoder accepts.
#include "app_core/format_error.h"
#include "editor/data/local_project_loader.h"
#include "editor/data/style_codec.h"
#include "fuzz/fuzz_support.h"

#include <cstdlib>

using namespace pexiltrove;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    StyleCodec::EditorStyle style;
    try {
        style = StyleCodec::decode(bytes);
    } catch (const FormatError&) {
        return 0;
    }
    const StyleCodec::EditorStyle again = StyleCodec::decode(StyleCodec::encode(style));
    if (again.name != style.name || !(EditorSettings{}.copyWith(again.settings) == EditorSettings{}.copyWith(style.settings))) {
        std::abort();
    }
    // Over framed settings: the framing and placement stay as they were.
    const EditorSettings framed{.cropLeft = 0.2, .cropBottom = 0.1, .rotation = 3, .fill = true, .alignX = -0.5};
    const EditorSettings styled = StyleCodec::applied(framed, style.settings);
    if (styled.cropLeft != framed.cropLeft || styled.cropBottom != framed.cropBottom || styled.rotation != framed.rotation ||
        styled.fill != framed.fill || styled.alignX != framed.alignX || styled.alignY != framed.alignY) {
        std::abort();
    }
    // The applied look is a project's settings the project decoder takes.
    // (The decoder checks the picture's bytes only for their Base64 and size.)
    static const QByteArray kImage("\x89PNG\r\n\x1a\n");
    try {
        const EditorProject project = LocalProjectLoader::decode(
            LocalProjectLoader::encode({.name = QStringLiteral("styled.png"), .bytes = kImage, .settings = styled}));
        if (!(project.settings == styled)) std::abort();
    } catch (const FormatError&) {
        std::abort();
    }
    return 0;
}
