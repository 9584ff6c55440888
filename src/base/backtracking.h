#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <vector>

namespace base {

/// What a puzzle offers `countSolutions`. It is a value that is filled in step by step:
///
///   struct Sudoku {
///     using Step = Placement;                   // a digit in a cell
///     bool complete() const;                    // every cell is filled
///     std::vector<Placement> nextSteps() const; // the ways to fill the next cell; none for a dead end
///     void apply(const Placement& step);
///     void undo(const Placement& step);         // takes back exactly that step
///   };
///
/// The search works best when `nextSteps` offers the cell with the fewest candidates.
template <class Puzzle>
concept Backtrackable = requires(Puzzle puzzle, const Puzzle& constant, const typename Puzzle::Step& step) {
  { constant.complete() } -> std::convertible_to<bool>;
  { constant.nextSteps() } -> std::convertible_to<std::vector<typename Puzzle::Step>>;
  puzzle.apply(step);
  puzzle.undo(step);
};

template <class Puzzle>
struct Solutions {
  int count = 0;                ///< Stops at the limit.
  bool stopped = false;         ///< The search was asked to stop before it had seen everything it should.
  std::optional<Puzzle> first;  ///< The first solution found.

  /// Whether exactly one solution was proved; only with a limit of 2 or more.
  bool unique() const { return count == 1 && !stopped; }
};

/// Counts the solutions up to `limit` by trying every step in turn. A generator proves that its puzzle has one
/// solution with the limit 2. `stop` is asked now and then, for a search that the user can break off.
template <Backtrackable Puzzle>
Solutions<Puzzle> countSolutions(Puzzle puzzle, int limit = 2, const std::function<bool()>& stop = {}) {
  Solutions<Puzzle> found;
  long long visited = 0;
  const std::function<void()> search = [&] {
    if (found.count >= limit || found.stopped) return;
    if (stop && ++visited % 1024 == 0 && stop()) {
      found.stopped = true;
      return;
    }
    if (puzzle.complete()) {
      if (++found.count == 1) found.first = puzzle;
      return;
    }
    for (const auto& step : puzzle.nextSteps()) {
      puzzle.apply(step);
      search();
      puzzle.undo(step);
      if (found.count >= limit || found.stopped) return;
    }
  };
  search();
  return found;
}

/// The first solution, or none.
template <Backtrackable Puzzle>
std::optional<Puzzle> solve(Puzzle puzzle, const std::function<bool()>& stop = {}) {
  return countSolutions(std::move(puzzle), 1, stop).first;
}

}  // namespace base
