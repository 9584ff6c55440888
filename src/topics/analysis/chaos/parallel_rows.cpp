#include "topics/analysis/chaos/parallel_rows.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace topics::analysis {
namespace {

constexpr auto kDisplayInterval = std::chrono::milliseconds(500);
/// How often the calling thread looks whether the rows are done.
constexpr auto kPoll = std::chrono::milliseconds(20);

}  // namespace

bool computeRows(int height, const std::function<void(int)>& row, const std::function<bool(const RowsDone&)>& progress,
                 int threads) {
  if (height <= 0) return true;
  if (threads <= 0) threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  threads = std::min(threads, height);
  RowsDone done(height);
  std::atomic<int> next{0};
  std::atomic<bool> stop{false};
  std::atomic<int> running{threads};
  std::mutex mutex;
  std::condition_variable finished;
  std::exception_ptr failure;
  const auto work = [&] {
    try {
      for (int y = next++; y < height && !stop; y = next++) {
        row(y);
        done.finish(y);
      }
    } catch (...) {
      const std::lock_guard lock(mutex);
      if (!failure) failure = std::current_exception();
      stop = true;
    }
    const std::lock_guard lock(mutex);
    --running;
    finished.notify_all();
  };
  std::vector<std::jthread> pool;
  for (int i = 1; i < threads; ++i) pool.emplace_back(work);
  // The calling thread computes too, with a pause now and then to show the picture.
  auto lastDisplay = std::chrono::steady_clock::now();
  const auto workAWhile = [&] {
    const auto until = std::chrono::steady_clock::now() + kPoll;
    try {
      for (int y = 0; std::chrono::steady_clock::now() < until && !stop && (y = next++) < height;) {
        row(y);
        done.finish(y);
      }
    } catch (...) {
      const std::lock_guard lock(mutex);
      if (!failure) failure = std::current_exception();
      stop = true;
    }
  };
  bool complete = true;
  for (;;) {
    workAWhile();
    {
      std::unique_lock lock(mutex);
      if (next >= height || stop) {
        // Nothing left to begin: wait for the others to finish their rows.
        if (finished.wait_for(lock, kPoll, [&] { return running == 1; })) break;
      }
    }
    if (!stop && std::chrono::steady_clock::now() - lastDisplay >= kDisplayInterval) {
      if (!progress(done)) {
        stop = true;
        complete = false;
      }
      lastDisplay = std::chrono::steady_clock::now();
    }
  }
  {
    const std::lock_guard lock(mutex);
    --running;
  }
  pool.clear();
  if (failure) std::rethrow_exception(failure);
  return complete && next >= height;
}

}  // namespace topics::analysis
