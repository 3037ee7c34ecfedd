#include "app_core/image/jpeg_stream_encoder.h"

#include "app_core/image/colour_conversion.h"

// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace pexiltrove {

// libjpeg reports errors through a callback that must not return; it jumps
// back to the setjmp of the call in progress, and that call throws. No object
// with a destructor lives between a setjmp and the libjpeg calls it guards.
struct JpegStreamEncoder::State {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    bool created = false;
    bool finished = false;
};

namespace {

extern "C" void onJpegError(j_common_ptr info)
{
    auto* state = static_cast<JpegStreamEncoder::State*>(info->client_data);
    (*info->err->format_message)(info, state->message);
    std::longjmp(state->jump, 1);
}

[[noreturn]] void fail(const JpegStreamEncoder::State& state)
{
    throw std::runtime_error(std::string("JPEG encoding failed: ") + state.message);
}

// True when libjpeg failed; then `state` holds the message.
bool start(JpegStreamEncoder::State& state, int width, int height, int quality, const QByteArray& profile)
{
    if (setjmp(state.jump)) return true;
    jpeg_create_compress(&state.info);
    state.created = true;
    jpeg_mem_dest(&state.info, &state.output, &state.outputSize);
    state.info.image_width = JDIMENSION(width);
    state.info.image_height = JDIMENSION(height);
    state.info.input_components = 4;
    // ARGB32 is BGRA in memory on little-endian machines.
    state.info.in_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_set_defaults(&state.info);
    jpeg_set_quality(&state.info, quality, TRUE);
    for (int c = 0; c < state.info.num_components; ++c) {
        state.info.comp_info[c].h_samp_factor = 1;  // 4:4:4
        state.info.comp_info[c].v_samp_factor = 1;
    }
    state.info.optimize_coding = FALSE;  // the standard tables
    state.info.dct_method = JDCT_ISLOW;  // as JpegEncoder: accurate at high quality
    jpeg_start_compress(&state.info, TRUE);
    jpeg_write_icc_profile(&state.info, reinterpret_cast<const JOCTET*>(profile.constData()), unsigned(profile.size()));
    return false;
}

bool write(JpegStreamEncoder::State& state, JSAMPROW* rows, int count)
{
    if (setjmp(state.jump)) return true;
    int done = 0;
    while (done < count) done += int(jpeg_write_scanlines(&state.info, rows + done, JDIMENSION(count - done)));
    return false;
}

bool end(JpegStreamEncoder::State& state)
{
    if (setjmp(state.jump)) return true;
    jpeg_finish_compress(&state.info);
    return false;
}

void release(JpegStreamEncoder::State& state)
{
    if (state.created) jpeg_destroy_compress(&state.info);
    state.created = false;
    std::free(state.output);
    state.output = nullptr;
}

}  // namespace

JpegStreamEncoder::JpegStreamEncoder(int width, int height, int quality, const QByteArray& profile)
    : state_(std::make_unique<State>())
{
    const QByteArray icc = profile.isEmpty() ? ColourConversion::srgbProfile() : profile;
    state_->info.err = jpeg_std_error(&state_->errors);
    state_->errors.error_exit = onJpegError;
    state_->info.client_data = state_.get();
    if (start(*state_, width, height, quality, icc)) {
        // No destructor runs for a constructor that throws: release libjpeg's memory here.
        release(*state_);
        fail(*state_);
    }
}

JpegStreamEncoder::~JpegStreamEncoder()
{
    release(*state_);
}

void JpegStreamEncoder::writeRows(const QImage& image, int first, int end)
{
    constexpr int kBatch = 16;
    JSAMPROW rows[kBatch];
    for (int y = first; y < end; y += kBatch) {
        const int count = std::min(kBatch, end - y);
        for (int i = 0; i < count; ++i) rows[i] = const_cast<JSAMPROW>(image.constScanLine(y + i));
        if (write(*state_, rows, count)) fail(*state_);
    }
}

QByteArray JpegStreamEncoder::finish()
{
    if (!state_->finished) {
        if (end(*state_)) fail(*state_);
        state_->finished = true;
    }
    return QByteArray(reinterpret_cast<const char*>(state_->output), qsizetype(state_->outputSize));
}

}  // namespace pexiltrove
