#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace puzzles {

enum class Direction { Up, Right, Down, Left };

struct Cell {
  int x = 0;  ///< 1 … columns, from the left
  int y = 0;  ///< 1 … rows, from the top
  friend bool operator==(const Cell&, const Cell&) = default;
};

/// A rectangular maze with walls on the grid lines, one or two balls and their targets, and for the jump maze a
/// cyclic sequence of jump lengths.
struct Maze {
  static constexpr int kMaxSize = 20;

  int columns = 0, rows = 0;
  bool twoBalls = false;
  std::array<Cell, 2> balls, targets;
  std::vector<int> jumps;  ///< Empty in the tilt maze.
  std::string jumpText;
  std::string moves;  ///< The demonstration: "u", "d", "l", "r".
  /// vertical[i][r]: a wall on the right edge of column i in row r + 1 (i = 0 is the left border).
  std::array<std::array<bool, kMaxSize>, kMaxSize + 1> vertical{};
  /// horizontal[c][j]: a wall on the bottom edge of row j in column c + 1 (j = 0 is the top border).
  std::array<std::array<bool, kMaxSize + 1>, kMaxSize> horizontal{};

  bool blocked(Cell from, Direction direction) const;
  /// Whether a ball of the tilt maze stands on its target (two balls: on the two targets in either order).
  bool solved(const std::array<Cell, 2>& at) const;
};

Cell step(Cell from, Direction direction);
/// Whether all `length` steps of a jump are open.
bool canJump(const Maze& maze, Cell from, Direction direction, int length);
/// Both balls roll until they stop; the ball nearer to the side the board tilts to goes first.
std::array<Cell, 2> tiltBoth(const Maze& maze, std::array<Cell, 2> balls, Direction direction);
Direction directionOf(char letter, bool& known);

/// Reads game `number` of a list "kipp" or "sprung". Throws `platform::Error` if it is missing or damaged.
Maze readMaze(const std::vector<std::string>& lines, int number, bool jump);
/// The number of games the list says it holds.
int mazeCount(const std::vector<std::string>& lines);

/// The shortest move string that solves the maze from its ball positions (the jump maze from the first length),
/// found breadth first; none if the maze cannot be solved.
std::optional<std::string> solveMaze(const Maze& maze);
/// The game as its lines in the list.
std::vector<std::string> writeMaze(const Maze& maze, int number);
/// Whether the moves solve the maze, played as the window plays them.
bool movesSolve(const Maze& maze, const std::string& moves);

/// The lists "kipp" (games above 14 with two balls) and "sprung", every game solved by breadth-first search.
std::vector<std::string> makeTiltList(int games, unsigned seed);
std::vector<std::string> makeJumpList(int games, unsigned seed);

}  // namespace puzzles
