#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace games {

/// A step of the figure, written in move strings as "0" up, "1" right, "2" down and "3" left.
enum class SokobanStep { Up, Right, Down, Left };

/// The step that a character of a move string stands for; none for a pause.
std::optional<SokobanStep> sokobanStepOf(char character);
char sokobanStepCharacter(SokobanStep step);

/// Sokoban: a figure on a field of 16 rows by 23 columns pushes boxes, one at a time, onto the cells with a cross.
/// The board has a ring of walls around the field: rows 0 to 17, columns 0 to 24.
class Sokoban {
 public:
  static constexpr int kRows = 16;
  static constexpr int kColumns = 23;
  static constexpr int kWidth = kColumns + 2;
  static constexpr int kHeight = kRows + 2;
  static constexpr int kHistory = 5;  ///< positions that can be taken back

  static constexpr char kWall = 'M';
  static constexpr char kBox = 'X';
  static constexpr char kPlayer = 's';
  static constexpr char kGoal = '-';
  static constexpr char kFloor = ' ';
  static constexpr char kBoxOnGoal = '*';     ///< in a level's text only
  static constexpr char kPlayerOnGoal = ':';  ///< in a level's text only

  /// All walls.
  Sokoban();
  /// A level from its text rows, at most 16 of up to 23 characters, centred vertically. An empty row is a row of walls.
  /// `endsAtHeader`: the level ended at the next header, so the rows below it are floor too.
  explicit Sokoban(const std::vector<std::string>& rows, bool endsAtHeader = true);

  char at(int row, int column) const { return board_[index(row, column)]; }
  bool goal(int row, int column) const { return goals_[index(row, column)] == kGoal; }
  /// The figure's cell, taken from the board; none on a board without one.
  std::optional<std::pair<int, int>> player() const;

  /// Walks or pushes a box if the way is free; counts the step in any case. Returns whether anything moved.
  bool move(SokobanStep step);
  /// Takes back the last of up to five positions. The step count stays.
  bool takeBack();
  int history() const { return history_; }
  int steps() const { return steps_; }
  /// Every goal holds a box.
  bool solved() const;

  friend bool operator==(const Sokoban& a, const Sokoban& b) { return a.board_ == b.board_; }

 private:
  using Board = std::array<char, kWidth * kHeight>;
  static std::size_t index(int row, int column) { return static_cast<std::size_t>(row * kWidth + column); }
  void save();

  Board board_;
  Board goals_;
  std::array<Board, kHistory> saved_{};
  int history_ = 0;
  int steps_ = 0;
};

/// The list "soko1": the level count in line 0, then each level under a header "[N" (above 1000 "[aN-1000").
int sokobanLevelCount(const platform::Lines& list);
std::string sokobanHeader(int level);
/// Level `level` of the list. Throws `platform::Error` if the list lacks it.
Sokoban readSokobanLevel(const platform::Lines& list, int level);

/// The shortest solution in pushes, as a move string, found breadth first over the positions of the boxes; none if
/// the level cannot be solved or has more than `kMaxBoxes` boxes or more than `stateLimit` positions to look at.
inline constexpr int kSokobanSolverMaxBoxes = 6;
std::optional<std::string> solveSokoban(const Sokoban& level, std::size_t stateLimit = 4'000'000);
/// How many of the steps push a box.
int sokobanPushes(const Sokoban& level, const std::string& moves);
/// Whether the moves, played from the level's start, solve it.
bool sokobanMovesSolve(Sokoban level, const std::string& moves);

/// The lists "soko1" (levels) and "soko2" (one solution a line), levels made by pulling boxes away from their goals
/// in rooms drawn at random, each solved breadth first and ordered by the pushes it needs.
struct SokobanLists {
  platform::Lines levels;
  platform::Lines solutions;
};
SokobanLists makeSokobanLists(int count, std::uint64_t seed);

}  // namespace games
