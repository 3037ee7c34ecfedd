#pragma once

#include <QPromise>

#include <memory>

namespace pexiltrove {

// A future that any number of coroutines can await (`->future()`), finished
// by the returned promise.
inline std::shared_ptr<QPromise<void>> startedPromise()
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    return promise;
}

}  // namespace pexiltrove
