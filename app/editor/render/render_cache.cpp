/*
 * Keeps recent renders in one process-wide list under a mutex, the latest used first. key() builds
 * the text that find() and keep() compare; find() moves a hit to the front, so keep() drops the
 * least recently used.
 */
#include "editor/render/render_cache.h"

#include <list>
#include <mutex>
#include <utility>

namespace pexiltrove::RenderCache {
namespace {

// A handful covers the preview, its fine frame, the thumbnails' size and an
// export; the byte cap keeps a few 4096² masks from piling up.
constexpr std::size_t kMaxEntries = 8;
constexpr qsizetype kMaxBytes = 96 * 1024 * 1024;

struct Store {
    std::mutex mutex;
    std::list<std::pair<QByteArray, QImage>> entries;  // the most recent first
};

Store& store()
{
    static Store instance;
    return instance;
}

}  // namespace

QByteArray key(const char* what, qint64 image, std::initializer_list<double> numbers)
{
    QByteArray out(what);
    out += ':';
    out += QByteArray::number(image);
    for (double number : numbers) {
        out += ',';
        // 17 significant digits tell any two different doubles apart.
        out += QByteArray::number(number, 'g', 17);
    }
    return out;
}

QImage find(const QByteArray& key)
{
    Store& s = store();
    const std::lock_guard lock(s.mutex);
    for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
        if (it->first == key) {
            s.entries.splice(s.entries.begin(), s.entries, it);
            return s.entries.front().second;
        }
    }
    // A null image means a miss.
    return {};
}

void keep(const QByteArray& key, const QImage& image)
{
    Store& s = store();
    const std::lock_guard lock(s.mutex);
    s.entries.remove_if([&](const auto& entry) { return entry.first == key; });
    s.entries.emplace_front(key, image);
    qsizetype bytes = 0;
    std::size_t count = 0;
    for (auto it = s.entries.begin(); it != s.entries.end();) {
        bytes += it->second.sizeInBytes();
        ++count;
        // The newest entry stays even if it alone exceeds the cap. Dropped entries remain in the
        // sums, so once a limit is passed everything older goes too: of 50, 60 and 10 MB, only the
        // 50 stays.
        if (count > 1 && (count > kMaxEntries || bytes > kMaxBytes)) {
            it = s.entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace pexiltrove::RenderCache
