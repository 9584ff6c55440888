#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Random;
}

namespace puzzles {

/// The fields of a sliding puzzle, row by row from the top left: the tile numbers 1 … n − 1, and 0 for the blank.
using SliderTiles = std::vector<std::uint8_t>;

/// The size of a sliding puzzle board, from 2 × 2 to 5 × 5.
struct SliderSize {
  int columns = 4;
  int rows = 4;

  int fields() const { return columns * rows; }
  int column(int field) const { return field % columns; }
  int row(int field) const { return field / columns; }

  friend bool operator==(const SliderSize&, const SliderSize&) = default;
};

/// The goal: the tiles in reading order, the blank at the bottom right.
SliderTiles orderedTiles(SliderSize size);
/// The invariant of the moves: an arrangement can be ordered exactly when its parity equals that of the goal. It
/// counts the pairs of tiles in the wrong order and, on a board of even width, adds the row of the blank plus one.
int sliderParity(SliderSize size, const SliderTiles& tiles);
bool sliderSolvable(SliderSize size, const SliderTiles& tiles);
/// The sum over all tiles of their distance from their goal field, counted along rows and columns.
int manhattanDistance(SliderSize size, const SliderTiles& tiles);
int blankField(const SliderTiles& tiles);
/// "(1,2,3,4,5,6,7,8,0)": the numbers of all fields, the blank as 0.
std::string sliderText(const SliderTiles& tiles);

/// A move names the way the blank goes: "L", "U", "R" or "D". The field the blank reaches after each move of a path,
/// or nothing if the path leaves the board.
std::optional<std::vector<int>> blankPath(SliderSize size, int blank, const std::string& moves);
/// Moves the tile at a field into the blank, whether or not they are neighbours.
void slideTile(SliderTiles& tiles, int field);
/// Makes `count` random moves, none of which undoes the one before; a draw that would leave the board or undo the
/// last move is drawn again. Returns the moves.
std::string shuffleSlider(SliderSize size, SliderTiles& tiles, int count, platform::Random& random);

/// What the report of a search shows.
struct SliderStats {
  std::string startText;
  std::string endText;
  long long closed = 0;  ///< The most positions that were expanded and not found again with a lower priority.
  long long expansions = 0;
  std::int64_t startTicks = 0, endTicks = 0;  ///< Milliseconds.
  std::vector<int> movedTiles;                ///< The tile numbers of the solution, move by move.

  /// Whole seconds between start and end.
  long long seconds() const { return (endTicks - startTicks) / 1000; }
};

inline constexpr long long kSliderMaxExpansions = 1'000'000;

struct SliderSearch {
  int weight = 50;  ///< Of the distance in the priority: the larger, the greedier and faster, the longer the moves.
  /// Asked before each expansion; false stops the search.
  std::function<bool()> keepGoing;
  /// Every 1024 expansions.
  std::function<void(const SliderStats&)> onStats;
  /// The search gives up after so many expansions, which hold about 250 MB and take about a second.
  long long maxExpansions = kSliderMaxExpansions;
};

struct SliderSolution {
  std::optional<std::string> moves;  ///< Empty when stopped or given up.
  bool exhausted = false;            ///< Given up after the most expansions.
  SliderStats stats;
};

/// A weighted best-first search from `start` to the ordered arrangement, which must be reachable. The priority of a
/// position is `weight` times its Manhattan distance plus the sum of the distances of all positions on its way from
/// the start. It finds a solution, not a shortest one.
SliderSolution solveSlider(SliderSize size, const SliderTiles& start, const SliderSearch& search);

}  // namespace puzzles
