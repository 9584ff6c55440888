#include "base/parallel_rows.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/processors.h"

namespace base {
namespace {

/// How often the calling thread reports: often enough that a stop is heard at once.
constexpr auto kPoll = std::chrono::milliseconds(10);

}  // namespace

bool computeRows(int height, const RowFunction& row, const std::function<bool(const RowsDone&)>& progress,
                 int threads) {
  if (height <= 0) return true;
  if (threads <= 0) threads = platform::usableProcessors();
  RowsDone done(height);
  std::atomic<int> next{0};
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable finished;
  int running = 0;
  std::exception_ptr failure;
  const auto computeOne = [&](int y) {
    if (row(y, stop)) done.finish(y);
  };
  const auto fail = [&] {
    const std::lock_guard lock(mutex);
    if (!failure) failure = std::current_exception();
    stop = true;
  };
  bool complete = true;
  const auto report = [&] {
    if (!stop && !progress(done)) {
      stop = true;
      complete = false;
    }
  };

  if (threads == 1) {
    // On the calling thread alone, for rows that use what only this thread may touch.
    auto lastReport = std::chrono::steady_clock::now();
    try {
      for (int y = 0; y < height && !stop; ++y) {
        computeOne(y);
        if (std::chrono::steady_clock::now() - lastReport >= kPoll) {
          report();
          lastReport = std::chrono::steady_clock::now();
        }
      }
    } catch (...) {
      fail();
    }
  } else {
    // The calling thread only reports, so that the window answers even while one row takes long.
    running = threads;
    const auto work = [&] {
      try {
        for (int y = next++; y < height && !stop; y = next++) computeOne(y);
      } catch (...) {
        fail();
      }
      const std::lock_guard lock(mutex);
      --running;
      finished.notify_all();
    };
    std::vector<std::jthread> pool;
    for (int i = 0; i < threads; ++i) pool.emplace_back(work);
    for (;;) {
      {
        std::unique_lock lock(mutex);
        if (finished.wait_for(lock, kPoll, [&] { return running == 0; })) break;
      }
      report();
    }
  }
  if (failure) std::rethrow_exception(failure);
  if (stop) return false;
  for (int y = 0; y < height; ++y) {
    if (!done[y]) return false;
  }
  return complete;
}

}  // namespace base
