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

void adviseHugePages(void* data, std::size_t size)
{
#if defined(MADV_HUGEPAGE)
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (start + kHugePage - 1) / kHugePage * kHugePage;
    const std::uintptr_t end = (start + size) / kHugePage * kHugePage;
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

QImage imageOnHugePages(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    // bits() of a new image detaches nothing and touches no page.
    if (!image.isNull()) adviseHugePages(image.bits(), std::size_t(image.sizeInBytes()));
    return image;
}

}  // namespace pexiltrove
