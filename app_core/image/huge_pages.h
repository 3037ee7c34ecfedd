#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace pexiltrove {

struct FreeDeleter {
    void operator()(void* data) const { std::free(data); }
};
using HugeBuffer = std::unique_ptr<std::uint8_t[], FreeDeleter>;

// `size` bytes, uninitialised. From 2 MiB up the buffer is aligned to 2 MiB
// and the kernel is asked to back it with huge pages (transparent huge pages
// in "madvise" mode), so that its first touch takes a few dozen page faults
// instead of thousands. Null when memory is short.
HugeBuffer allocateHuge(std::size_t size);

// Asks for huge pages under the whole 2 MiB pages inside [data, data + size),
// before they are first touched.
void adviseHugePages(void* data, std::size_t size);

// An uninitialised image of its own (so that Qt may still convert it in place)
// whose pages, but for the ends, the kernel may back with huge pages; null
// when memory is short.
QImage imageOnHugePages(int width, int height, QImage::Format format);

}  // namespace pexiltrove
