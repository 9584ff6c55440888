#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace base {

/// Which rows of a picture are finished; written by the computing threads, read by the one that shows the picture.
class RowsDone {
 public:
  explicit RowsDone(int height) : done_(std::make_unique<std::atomic<bool>[]>(height > 0 ? height : 1)) {}

  bool operator[](int row) const { return done_[row].load(std::memory_order_acquire); }
  void finish(int row) { done_[row].store(true, std::memory_order_release); }

 private:
  std::unique_ptr<std::atomic<bool>[]> done_;
};

/// Computes row y; it looks at `stop` now and then and returns false when it gave up before the row was done.
using RowFunction = std::function<bool(int y, const std::atomic<bool>& stop)>;

/// Runs `row(y)` for y = 0 to height - 1, spread over `threads` threads (0: one for each processor the process
/// may run on). Meanwhile the calling thread
/// calls `progress` every few milliseconds with the rows done so far; when it returns false, the rows not yet begun are
/// left out. Returns whether all rows were computed. `row` must not touch anything the other rows write. With one
/// thread the rows are computed on the calling thread.
bool computeRows(int height, const RowFunction& row, const std::function<bool(const RowsDone&)>& progress,
                 int threads = 0);

}  // namespace base
