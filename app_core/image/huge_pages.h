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

// An uninitialised image in such a buffer; null when memory is short.
QImage imageOnHugePages(int width, int height, QImage::Format format);

}  // namespace pexiltrove
