#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <unordered_set>
#include <utility>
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
/// The search works best when `nextSteps` offers the cell with the fewest candidates. A puzzle whose positions can be
/// reached along many paths, as in a game of moves, also offers `key()`, a hashable value that tells positions apart;
/// the search then remembers the positions from which it found no solution and does not enter them again. That keeps
/// the order in which solutions are found.
template <class Puzzle>
concept Backtrackable = requires(Puzzle puzzle, const Puzzle& constant, const typename Puzzle::Step& step) {
  { constant.complete() } -> std::convertible_to<bool>;
  { constant.nextSteps() } -> std::convertible_to<std::vector<typename Puzzle::Step>>;
  puzzle.apply(step);
  puzzle.undo(step);
};

template <class Puzzle>
concept Keyed = requires(const Puzzle& constant) {
  { std::hash<std::decay_t<decltype(constant.key())>>{}(constant.key()) } -> std::convertible_to<std::size_t>;
};

/// What `countSolutions` asks now and then whether to stop: with no argument, or with the number of steps it has
/// applied so far, for a progress display.
class StopCheck {
 public:
  StopCheck() = default;
  template <class Callback>
  requires std::is_invocable_r_v<bool, Callback> StopCheck(Callback callback)
      : ask_([callback = std::move(callback)](long long) { return callback(); }) {}
  template <class Callback>
  requires(!std::is_invocable_r_v<bool, Callback> && std::is_invocable_r_v<bool, Callback, long long>)
      StopCheck(Callback callback)
      : ask_(std::move(callback)) {}

  explicit operator bool() const { return static_cast<bool>(ask_); }
  bool operator()(long long steps) const { return ask_(steps); }

 private:
  std::function<bool(long long)> ask_;
};

/// The positions from which no solution was found; nothing for a puzzle without keys.
template <class Puzzle>
struct DeadEnds {
  bool contains(const Puzzle&) const { return false; }
  void insert(const Puzzle&) {}
};

template <Keyed Puzzle>
struct DeadEnds<Puzzle> {
  bool contains(const Puzzle& puzzle) const { return keys.contains(puzzle.key()); }
  void insert(const Puzzle& puzzle) { keys.insert(puzzle.key()); }

  std::unordered_set<std::decay_t<decltype(std::declval<const Puzzle&>().key())>> keys;
};

template <class Puzzle>
struct Solutions {
  int count = 0;                ///< Stops at the limit.
  bool stopped = false;         ///< The search was asked to stop before it had seen everything it should.
  std::optional<Puzzle> first;  ///< The first solution found.
  long long steps = 0;          ///< The steps applied on the way, dead ends included.

  /// Whether exactly one solution was proved; only with a limit of 2 or more.
  bool unique() const { return count == 1 && !stopped; }
};

/// Visits the solutions in the order of the steps until `visit` returns false, and returns what it saw: the count,
/// the first solution, the steps applied and whether `stop` broke the search off. `stop` is asked now and then, for
/// a search that the user can break off.
template <Backtrackable Puzzle>
Solutions<Puzzle> forEachSolution(Puzzle puzzle, const std::function<bool(const Puzzle&)>& visit,
                                  const StopCheck& stop = {}) {
  Solutions<Puzzle> found;
  long long visited = 0;
  bool done = false;
  DeadEnds<Puzzle> deadEnds;
  const std::function<void()> search = [&] {
    if (done) return;
    if (stop && ++visited % 1024 == 0 && stop(found.steps)) {
      found.stopped = done = true;
      return;
    }
    if (puzzle.complete()) {
      if (++found.count == 1) found.first = puzzle;
      if (!visit(puzzle)) done = true;
      return;
    }
    if (deadEnds.contains(puzzle)) return;
    const int before = found.count;
    for (const auto& step : puzzle.nextSteps()) {
      puzzle.apply(step);
      ++found.steps;
      search();
      puzzle.undo(step);
      if (done) return;
    }
    if (found.count == before) deadEnds.insert(puzzle);
  };
  search();
  return found;
}

/// Counts the solutions up to `limit` by trying every step in turn. A generator proves that its puzzle has one
/// solution with the limit 2.
template <Backtrackable Puzzle>
Solutions<Puzzle> countSolutions(Puzzle puzzle, int limit = 2, const StopCheck& stop = {}) {
  if (limit <= 0) return {};
  int seen = 0;
  return forEachSolution<Puzzle>(
      std::move(puzzle), [&](const Puzzle&) { return ++seen < limit; }, stop);
}

/// The first solution, or none.
template <Backtrackable Puzzle>
std::optional<Puzzle> solve(Puzzle puzzle, const StopCheck& stop = {}) {
  return countSolutions(std::move(puzzle), 1, stop).first;
}

}  // namespace base
