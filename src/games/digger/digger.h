#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace games {

/// A level of the list "digger": 14 rows of 20 cells, the diamonds needed and the figure's start cell.
struct DiggerLevel {
  std::vector<std::string> rows;
  int needed = 0;
  int startColumn = 1;
  int startRow = 1;
};

/// The list holds 17 lines a level. Throws `platform::Error` if level `number` is missing or damaged.
DiggerLevel readDiggerLevel(const platform::Lines& list, int number);
platform::Lines writeDiggerLevel(const DiggerLevel& level);

/// A key of the figure: none, or a step left, right, up or down.
enum class DiggerKey { None, Left, Right, Up, Down };

/// The world of the digging game on a field of 20 columns by 14 rows: earth, walls, balls and diamonds that fall and
/// roll, walls that turn a ball into a diamond, the exit and four kinds of monsters. It advances by world steps; the
/// figure moves between them. What lies outside the field (columns 0 and 21, rows 0 and 15) is never entered.
class DiggerWorld {
 public:
  static constexpr int kColumns = 20;
  static constexpr int kRows = 14;
  static constexpr char kEmpty = ' ';
  static constexpr char kEarth = '.';
  static constexpr char kWall = 'm';
  static constexpr char kConverter = 'f';
  static constexpr char kBall = 'k';
  static constexpr char kDiamond = 'd';
  static constexpr char kExit = 'a';
  static constexpr char kPlayer = 'x';
  static constexpr char kDead = 't';
  static constexpr char kRoamer = 'o';
  static constexpr char kClimber = 'r';
  static constexpr char kSideways = 'p';
  static constexpr char kUpDown = 'q';

  DiggerWorld() = default;
  explicit DiggerWorld(const DiggerLevel& level);

  static bool inField(int column, int row) { return column >= 1 && column <= kColumns && row >= 1 && row <= kRows; }
  static bool isMonster(char c) { return c == kRoamer || c == kClimber || c == kSideways || c == kUpDown; }
  /// 0 outside the field.
  char at(int column, int row) const { return field_[index(column, row)]; }
  void set(int column, int row, char c) { field_[index(column, row)] = c; }
  int state(int column, int row) const { return state_[index(column, row)]; }
  void setState(int column, int row, int s) { state_[index(column, row)] = static_cast<std::int8_t>(s); }

  int playerColumn() const { return column_; }
  int playerRow() const { return row_; }
  int needed() const { return needed_; }
  int collected() const { return collected_; }
  bool exitOpen() const { return exitOpen_; }
  /// The figure can move: it is alive, has not reached the exit and the time has not run out.
  bool running() const { return running_; }
  bool finished() const { return finished_; }

  /// The figure digs, collects, pushes a ball aside or leaves through the open exit. Returns what it did.
  enum class Outcome { Nothing, Moved, Diamond, Exit };
  Outcome move(DiggerKey key);
  /// One step of the world: falls, rolls, explosions and monsters, row by row from the bottom. `timeUp` turns the
  /// figure into a dead one first.
  void step(bool timeUp = false);

  /// The position as text, for the planner's memory.
  std::string key() const;

 private:
  static std::size_t index(int column, int row) { return static_cast<std::size_t>(row * (kColumns + 2) + column); }
  bool passes(int column, int row) const { return inField(column, row) && at(column, row) == kEmpty; }
  void moveFigure(int column, int row);
  void fallingObject(int column, int row);
  void explode(int column, int row);
  void lineMonster(int column, int row, int dc, int dr);
  void roamer(int column, int row, bool climber);
  /// A monster at (column, row) reaches the cell (tc, tr): it kills the figure there, or moves if the cell is empty.
  bool kills(int column, int row, int tc, int tr);
  void moveThing(int column, int row, int tc, int tr, int newState);

  std::array<char, (kColumns + 2) * (kRows + 2)> field_{};
  std::array<std::int8_t, (kColumns + 2) * (kRows + 2)> state_{};
  int column_ = 1, row_ = 1;
  int needed_ = 0;
  int collected_ = 0;
  bool exitOpen_ = false;
  bool running_ = false;
  bool finished_ = false;
};

/// A run that brings the figure to the open exit: one key before each world step, found by a depth-first search that
/// heads for the nearest diamond, then for the exit, and backs up where the figure dies. None within `budget` steps.
std::optional<std::vector<DiggerKey>> planDiggerRun(const DiggerLevel& level, int budget = 200'000);
/// Whether the keys, each followed by a world step, bring the figure out through the exit.
bool diggerRunWins(const DiggerLevel& level, const std::vector<DiggerKey>& keys);
/// Keys as the letters "." (none), "l", "r", "u" and "d", and back.
std::string writeDiggerRun(const std::vector<DiggerKey>& keys);
std::vector<DiggerKey> readDiggerRun(std::string_view text);

/// The 27 levels of the list "digger", made at random and each kept only if the planner finds a way out.
platform::Lines makeDiggerList(std::uint64_t seed);
inline constexpr int kDiggerLevels = 27;

}  // namespace games
