#pragma once

#include <QCoroTask>
#include <QEventLoop>
#include <exception>
#include <optional>
#include <type_traits>

namespace pexiltrove {

// Runs the event loop until `task` finishes and returns its result, rethrowing
// its failure. (QCoro::waitFor never returns when the task throws.)
namespace detail_await {

template <typename T>
struct Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr failure;
    bool done = false;
};

template <typename T>
QCoro::Task<> settle(QCoro::Task<T>& task, Outcome<T>* outcome, QEventLoop* loop)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            outcome->value.emplace(true);
        } else {
            outcome->value.emplace(co_await task);
        }
    } catch (...) {
        outcome->failure = std::current_exception();
    }
    outcome->done = true;
    loop->quit();
}

}  // namespace detail_await

template <typename T>
T await(QCoro::Task<T>& task)
{
    QEventLoop loop;
    detail_await::Outcome<T> outcome;
    auto settling = detail_await::settle(task, &outcome, &loop);
    if (!outcome.done) loop.exec();
    if (outcome.failure) std::rethrow_exception(outcome.failure);
    if constexpr (!std::is_void_v<T>) return std::move(*outcome.value);
}

template <typename T>
T await(QCoro::Task<T>&& task)
{
    return await(task);
}

}  // namespace pexiltrove
