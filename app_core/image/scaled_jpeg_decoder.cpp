#include "app_core/image/scaled_jpeg_decoder.h"

#include "app_core/image/huge_pages.h"
#include "app_core/image/image_loader.h"

// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <memory>
#include <new>
#include <string>

namespace pexiltrove::ScaledJpegDecoder {
namespace {

// libjpeg reports errors through a callback that must not return; it jumps
// back to the setjmp of the call in progress, and that call throws. No object
// with a destructor lives between a setjmp and the libjpeg calls it guards.
struct State {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    bool created = false;
};

State& stateOf(j_common_ptr info)
{
    return *static_cast<State*>(info->client_data);
}

extern "C" void onError(j_common_ptr info)
{
    State& state = stateOf(info);
    (*info->err->format_message)(info, state.message);
    std::longjmp(state.jump, 1);
}

extern "C" void onMessage(j_common_ptr, int) {}  // warnings: a truncated file still decodes, as Qt's reader does

// True when libjpeg failed; then `state` holds the message. Leaves the
// output size in `info` and whether its colours convert in `convertible`.
bool readHeader(State& state, const QByteArray& bytes, int factor, bool& convertible, bool cmyk = false)
{
    if (setjmp(state.jump)) return true;
    jpeg_create_decompress(&state.info);
    state.created = true;
    // libjpeg's memory source ends data that stops early with an end marker of its own.
    jpeg_mem_src(&state.info, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&state.info, TRUE);
    const bool inks = state.info.jpeg_color_space == JCS_CMYK || state.info.jpeg_color_space == JCS_YCCK;
    convertible = inks == cmyk;
    if (!convertible) return false;
    // ARGB32 is BGRA in memory on little-endian machines.
    state.info.out_color_space = cmyk ? JCS_CMYK : (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB);
    state.info.scale_num = 1;
    state.info.scale_denom = unsigned(factor);
    state.info.dct_method = JDCT_ISLOW;
    jpeg_calc_output_dimensions(&state.info);
    return false;
}

bool readRows(State& state, QImage& image)
{
    if (setjmp(state.jump)) return true;
    jpeg_start_decompress(&state.info);
    while (state.info.output_scanline < state.info.output_height) {
        JSAMPROW row = image.scanLine(int(state.info.output_scanline));
        jpeg_read_scanlines(&state.info, &row, 1);
    }
    jpeg_finish_decompress(&state.info);
    return false;
}

void release(State& state)
{
    if (state.created) jpeg_destroy_decompress(&state.info);
    state.created = false;
}

[[noreturn]] void fail(State& state)
{
    release(state);
    throw ImageDecodeError(std::string("JPEG decoding failed: ") + state.message);
}

}  // namespace

namespace {

QImage decodeAs(const QByteArray& bytes, int factor, bool cmyk, bool* inverted)
{
    auto state = std::make_unique<State>();
    state->info.err = jpeg_std_error(&state->errors);
    state->errors.error_exit = onError;
    state->errors.emit_message = onMessage;
    state->info.client_data = state.get();

    bool convertible = false;
    if (readHeader(*state, bytes, factor, convertible, cmyk)) fail(*state);
    if (!convertible) {
        release(*state);
        return {};
    }
    const int width = int(state->info.output_width);
    const int height = int(state->info.output_height);
    try {
        ImageLoader::checkPixelSize(QSize(width, height));
    } catch (...) {
        release(*state);
        throw;
    }
    QImage image = imageOnHugePages(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        release(*state);
        throw std::bad_alloc();  // not the image's fault
    }
    if (inverted) *inverted = state->info.saw_Adobe_marker;
    if (readRows(*state, image)) fail(*state);
    release(*state);
    return image;
}

}  // namespace

QImage decode(const QByteArray& bytes, int factor)
{
    return decodeAs(bytes, factor, false, nullptr);
}

QImage decodeCmyk(const QByteArray& bytes, int factor, bool& inverted)
{
    return decodeAs(bytes, factor, true, &inverted);
}

}  // namespace pexiltrove::ScaledJpegDecoder
