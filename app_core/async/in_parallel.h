#pragma once

#include <functional>

namespace pexiltrove {

// Runs work(0) … work(count - 1), spread over the worker pool's idle threads
// with the calling thread taking part, and returns when all are done; the
// first exception thrown by `work` is rethrown here.
//
// Only threads free at this moment are asked to help (nothing is queued), and
// the caller waits only for items a helper is already running: called from a
// worker while every other worker is busy, it does the work alone instead of
// waiting for a thread that may never come.
void inParallel(int count, const std::function<void(int)>& work);

}  // namespace pexiltrove
