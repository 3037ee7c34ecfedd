#include "app_core/image/huge_pages.h"

#include <algorithm>

#include <sys/mman.h>

namespace pexiltrove {

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;
}

HugeBuffer allocateHuge(std::size_t size)
{
    if (size < kHugePage) return HugeBuffer(static_cast<std::uint8_t*>(std::malloc(std::max<std::size_t>(size, 1))));
    const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
    auto* data = static_cast<std::uint8_t*>(std::aligned_alloc(kHugePage, rounded));
#if defined(MADV_HUGEPAGE)
    // Only advice: where the kernel has no huge pages to give, small ones serve.
    if (data) madvise(data, rounded, MADV_HUGEPAGE);
#endif
    return HugeBuffer(data);
}

QImage imageOnHugePages(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0) return {};
    const QPixelFormat pixel = QImage::toPixelFormat(format);
    const qsizetype stride = (qsizetype(width) * pixel.bitsPerPixel() + 31) / 32 * 4;
    HugeBuffer buffer = allocateHuge(std::size_t(stride) * std::size_t(height));
    if (!buffer) return {};
    std::uint8_t* data = buffer.release();
    return QImage(data, width, height, stride, format, [](void* info) { std::free(info); }, data);
}

}  // namespace pexiltrove
