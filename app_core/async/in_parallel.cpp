/*
 * Spreads numbered items over the calling thread and any idle pool threads, all drawing from one
 * atomic counter. The caller drains the counter too, then sleeps until the count of finished items
 * is full. A failing item does not stop the others; its exception waits until the end.
 */
#include "app_core/async/in_parallel.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace pexiltrove {

void inParallel(int count, const std::function<void(int)>& work)
{
    if (count <= 0) return;
    struct Shared {
        std::atomic<int> next{0};
        std::mutex mutex;
        std::condition_variable allDone;
        int done = 0;
        std::exception_ptr failure;
    };
    // Owned jointly with the helpers, as one may still read the counter after the caller has
    // returned.
    auto shared = std::make_shared<Shared>();
    // A helper that starts late finds nothing left and never touches `work`,
    // which only lives while the caller waits.
    const auto drain = [shared, &work, count] {
        for (int item = shared->next.fetch_add(1); item < count; item = shared->next.fetch_add(1)) {
            std::exception_ptr failure;
            try {
                work(item);
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard lock(shared->mutex);
            if (failure && !shared->failure) shared->failure = failure;
            // Failed items count as well, or the wait below would never end.
            if (++shared->done == count) shared->allDone.notify_all();
        }
    };
    QThreadPool* pool = QThreadPool::globalInstance();
    // The caller is one of the workers: 5 items need at most 4 helpers, a single item none.
    const int helpers = std::min(count - 1, pool->maxThreadCount());
    for (int i = 0; i < helpers; ++i) {
        if (!pool->tryStart(drain)) break;
    }
    drain();
    std::unique_lock lock(shared->mutex);
    shared->allDone.wait(lock, [&] { return shared->done == count; });
    if (shared->failure) std::rethrow_exception(shared->failure);
}

}  // namespace pexiltrove
