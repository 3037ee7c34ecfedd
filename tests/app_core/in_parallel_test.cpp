#include "app_core/async/in_parallel.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace pexiltrove {
namespace {

// Every worker busy (as when two exports or saves run at once, each itself
// split in bands): the work is still done, by the caller, without waiting for
// a worker that will not come.
TEST(InParallel, EveryWorkerBusy_TheCallerDoesItAlone)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int workers = pool->maxThreadCount();
    QSemaphore started;
    QSemaphore gate;
    for (int i = 0; i < workers; ++i) {
        pool->start([&] {
            started.release();
            gate.acquire();
        });
    }
    started.acquire(workers);

    std::vector<std::atomic<int>> runs(12);
    std::promise<void> finished;
    std::thread caller([&] {
        inParallel(int(runs.size()), [&](int item) { ++runs[std::size_t(item)]; });
        finished.set_value();
    });
    const bool ended = finished.get_future().wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    gate.release(workers);
    caller.join();
    pool->waitForDone();
    ASSERT_TRUE(ended) << "it waited for the busy workers";
    for (const auto& run : runs) EXPECT_EQ(run.load(), 1);
}

TEST(InParallel, IdleWorkersHelp_AndAFailureReachesTheCaller)
{
    std::vector<std::atomic<int>> runs(64);
    inParallel(int(runs.size()), [&](int item) {
        ++runs[std::size_t(item)];
        QThread::usleep(200);
    });
    for (const auto& run : runs) EXPECT_EQ(run.load(), 1);

    std::atomic<int> done = 0;
    EXPECT_THROW(inParallel(16,
                            [&](int item) {
                                if (item == 5) throw std::runtime_error("band 5");
                                ++done;
                            }),
                 std::runtime_error);
    EXPECT_EQ(done.load(), 15) << "the other items still ran";
}

}  // namespace
}  // namespace pexiltrove
