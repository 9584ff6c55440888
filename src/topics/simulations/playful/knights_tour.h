#pragma once

#include <functional>
#include <vector>

namespace topics::simulations {

/// A board of `width` x `height` fields, each holding an integer, by row from the top: `at(x, y)`, both from 0.
struct KnightBoard {
  int width = 8;
  int height = 8;
  std::vector<int> fields = std::vector<int>(64, 0);

  KnightBoard() = default;
  KnightBoard(int w, int h, int value = 0) : width(w), height(h), fields(w * h, value) {}
  bool contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
  int& at(int x, int y) { return fields[y * width + x]; }
  int at(int x, int y) const { return fields[y * width + x]; }
};

/// The eight knight moves as column and row steps, rows counted downward, in the order in which they are tried.
inline constexpr int kKnightMoves[8][2] = {{2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}};

/// What a search for a knight's tour reports: the move number of every field, or nothing.
struct KnightTour {
  bool found = false;
  bool stopped = false;
  KnightBoard moves;    ///< 1 for the start field, up to width x height; all 0 without a tour
  long long steps = 0;  ///< moves taken back
  int depth = 0;        ///< fields entered when the search ended
};

/// Told the board after every field entered, with the depth and the take-backs so far; returns false to stop.
using TourStep = std::function<bool(const KnightBoard&, int depth, long long steps)>;

/// A tour from (x, y) that always goes on to a field with the fewest onward moves, trying the others in turn; it gives
/// up after `milliseconds`.
KnightTour heuristicTour(int width, int height, int x, int y, int milliseconds = 1000, const TourStep& step = {});

/// A complete search from (x, y) that refuses a move which leaves an unvisited field without an exit (unless it is the
/// last one) or three fields with only one.
KnightTour gapTour(int width, int height, int x, int y, const TourStep& step = {});

/// What is known of a start field from which no tour was found.
enum class MissingTour {
  Unknown,
  /// On a board of an odd number of fields a tour has one field more of its first colour than of the other, as the
  /// knight changes colour with every move; so it starts on the colour of the corners, which has the more fields.
  WrongColour,
  /// Of the boards from 4 x 4 on only 4 x 4 has no tour at all.
  NoneOnThisBoard,
};
MissingTour whyNoTour(int width, int height, int x, int y);

/// The game: fields hold -1 where the next move may go, 0 when free, k for move k. A click on a field that may be
/// reached makes the next move; a click on move k takes back moves k and later.
void knightGameClick(KnightBoard& board, int x, int y, int& moveNumber);
/// How many knight targets of a field are on the board and free or reachable.
int onwardMoves(const KnightBoard& board, int x, int y);

}  // namespace topics::simulations
