#pragma once

#include <array>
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

/// The value of a digit character; nothing for any other.
std::optional<int> digitOf(char character);

/// The digit of a character of a data line of a task; a German error for anything else.
int digitAt(std::string_view line, std::size_t position);

}  // namespace puzzles
