#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QException>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace pexiltrove {

// Runs `job` on the worker pool and resumes the awaiting coroutine on its own
// thread with the result. An exception thrown by the job arrives as itself,
// not wrapped in QUnhandledException.
//
// `job` is a parameter of this coroutine, so it lives in the coroutine frame
// and never inside the co_await expression (g++ 12 destroys such lambdas twice).
// The result travels through a slot of ours rather than the future's result
// store, which would keep a copy alive until Qt deletes its future watcher.
template <typename Job>
auto onWorker(Job job) -> QCoro::Task<std::invoke_result_t<Job>>
{
    using Result = std::invoke_result_t<Job>;
    auto slot = std::make_shared<std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>>>();
    QFuture<void> future = QtConcurrent::run([job = std::move(job), slot]() mutable {
        if constexpr (std::is_void_v<Result>) {
            job();
            slot->emplace(true);
        } else {
            slot->emplace(job());
        }
    });
    try {
        co_await future;
    } catch (const QUnhandledException& wrapped) {
        if (wrapped.exception()) std::rethrow_exception(wrapped.exception());
        throw;
    }
    if constexpr (!std::is_void_v<Result>) co_return std::move(**slot);
}

}  // namespace pexiltrove
