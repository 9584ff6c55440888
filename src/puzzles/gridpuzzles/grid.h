#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"

namespace puzzles {

/// The cells of a grid puzzle, addressed [column, row] from 1; row and column 0 and everything beyond the size stay
/// free for the kinds that keep sums or borders there.
class Grid {
 public:
  static constexpr int kLimit = 27;

  int at(int column, int row) const { return cells_[index(column, row)]; }
  int& at(int column, int row) { return cells_[index(column, row)]; }
  void clear() { cells_.fill(0); }
  friend bool operator==(const Grid&, const Grid&) = default;

 private:
  static std::size_t index(int column, int row) { return static_cast<std::size_t>(column * kLimit + row); }
  std::array<int, kLimit * kLimit> cells_{};
};

/// Thick lines between the cells of a square grid: `right(column, row)` on the right edge of that cell,
/// `below(column, row)` on its bottom edge.
struct Walls {
  Grid right;
  Grid below;

  void clear() {
    right.clear();
    below.clear();
  }
};

/// The ways a task is varied after it is read: each with probability one half, in this order.
struct Symmetry {
  bool transpose = false;
  bool reverseRows = false;
  bool reverseColumns = false;

  static Symmetry random(platform::Random& random);
};

/// Applies a symmetry to the cells 1..n of a square grid.
void transform(Grid& grid, int n, const Symmetry& symmetry);
/// The same for thick lines, which move with their cells.
void transform(Walls& walls, int n, const Symmetry& symmetry);

/// A task list in the shared layout: a line "n#" followed by the number of tasks of size n, and every task under a
/// head "[n-t", its data lines following; a block of variable length ends at the next line that begins with "[".
class TaskList {
 public:
  explicit TaskList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  /// The number of tasks of a size; 0 if the list has none.
  int count(int size) const;
  /// The data lines of task t of size n, up to the next head; a German error if the list lacks it.
  std::vector<std::string> task(int size, int number) const;
  /// A task number from 1 to the count, another than `previous` when there are two or more.
  int draw(int size, int previous, platform::Random& random) const;
  /// The same for a list that numbers its tasks over the whole list: the count on its first line, heads "[t".
  int count() const;
  std::vector<std::string> task(int number) const;
  int draw(int previous, platform::Random& random) const;
  bool empty() const { return lines_.empty(); }

 private:
  std::vector<std::string> lines_;
};

/// Draws a kind's tasks from its list so that one task does not come twice in a row at one size.
class TaskDraw {
 public:
  /// The data lines of a task of `size`, another than the last one drawn when that had the same size and the list
  /// has more.
  std::vector<std::string> next(const TaskList& tasks, int size, platform::Random& random);

 private:
  int size_ = -1;
  int previous_ = -1;
};

/// A square task of n data lines, line c holding the cells of column c from row 1, one character each; a short line
/// ends in `missing`. A German error if the task lacks lines.
Grid readColumns(const std::vector<std::string>& lines, int n, char missing, const std::function<int(char)>& cell);
/// The lines that `readColumns` reads back, writing each cell as `mark` says.
std::vector<std::string> columnLines(const Grid& grid, int n, const std::function<char(int)>& mark);

/// How many solutions a search has found, up to its limit, and the first two of them.
struct SolutionCount {
  int count = 0;
  bool stopped = false;  ///< The search took more than its budget of steps.
  Grid solution;
  Grid other;  ///< A second solution, if there is one.
  bool unique() const { return count == 1 && !stopped; }
  /// Counts one solution more and gives the grid to write it into.
  Grid& found() { return ++count == 1 ? solution : other; }
};

/// What a search for the solutions of a task keeps of its course: the solutions it has found and the steps it has
/// taken, up to `limit` solutions and `budget` steps.
class SearchTally {
 public:
  SearchTally(int limit, long long budget) : limit_(limit), budget_(budget) {}

  /// Whether the search still looks for solutions: it has found fewer than its limit and has not run out of steps.
  bool open() const { return count.count < limit_ && !count.stopped; }
  /// Takes one step; false, and the count stopped, once the budget is spent.
  bool step() {
    if (++steps_ <= budget_) return true;
    count.stopped = true;
    return false;
  }

  SolutionCount count;

 private:
  int limit_;
  long long budget_;
  long long steps_ = 0;
};

/// The value of a digit character; nothing for any other.
std::optional<int> digitOf(char character);

/// The digit of a character of a data line of a task; a German error for anything else.
int digitAt(std::string_view line, std::size_t position);

}  // namespace puzzles
