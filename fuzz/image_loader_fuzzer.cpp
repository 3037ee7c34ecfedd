// The image loader on arbitrary bytes: the header check, then the decode of
// whatever passes it. Any image that comes out is within the limits.
#include "app_core/image/image_loader.h"
#include "app_core/limits.h"
#include "fuzz/fuzz_support.h"

#include <cstdlib>

using namespace pexiltrove;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const ImageHandle image = ImageLoader::loadNow(bytes);
        const qint64 pixels = qint64(image->width()) * image->height();
        if (pixels <= 0 || pixels > limits::kMaxImagePixels) std::abort();
    } catch (const std::exception&) {
    }
    return 0;
}
