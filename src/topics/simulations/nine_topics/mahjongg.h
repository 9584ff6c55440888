#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace topics::simulations {

/// Mahjongg solitaire: 144 tiles stacked in a layout; two equal free tiles are removed together. A tile is free when
/// nothing lies on it and its left or right neighbour is missing. Layout 0, the turtle, has three tiles at its ends
/// that lie half a row lower and block two rows each.
class Mahjongg {
 public:
  static constexpr int kColumns = 16;
  static constexpr int kRows = 10;
  static constexpr int kLevels = 5;
  static constexpr int kTiles = 144;
  static constexpr int kTileSize = 36;
  static constexpr int kBlocker = 43;  ///< no tile, but it blocks the neighbour beside it

  /// A place on the board: column 1 to 16, row 1 to 10, level 1 to 5; x = 0 is none.
  struct Place {
    int x = 0;
    int y = 0;
    int z = 0;
    explicit operator bool() const { return x != 0; }
    friend bool operator==(const Place&, const Place&) = default;
  };

  using Tiles = std::array<int, kTiles>;
  /// The 144 tiles, four of each ordinary kind and the flowers and seasons once, shuffled by 1000 swaps of two
  /// positions that `draw(n)` picks from 0 to n - 1.
  static Tiles shuffledTiles(const std::function<int(int)>& draw);
  /// A new game: the tiles, in their order, are stacked by the ten lines of heights of the layout, one digit a column,
  /// by rows, within a row from the left, and from the bottom up. A layout of fewer places uses the first tiles.
  void start(int layout, const std::vector<std::string>& heights, const Tiles& tiles);

  int layout() const { return layout_; }
  /// The tile code at a place: 0 empty, 1 to 34 the ordinary kinds, 35 to 38 the flowers, 39 to 42 the seasons.
  int at(Place place) const;
  bool isFree(Place place) const;
  /// Equal codes match, and so do any two flowers and any two seasons.
  static bool matches(int a, int b);
  int tilesLeft() const { return steinzahl; }
  /// How many pairs of free tiles could be taken now: three free tiles of one kind are two pairs.
  int possiblePairs() const;
  /// The free tiles that have a free partner.
  std::vector<Place> pairedFreeTiles() const;
  /// Whether level 1 is empty, blockers included: the board has been cleared.
  bool cleared() const;

  /// The top left corner of a tile's face, in pixels of a board that begins at x = 0.
  std::array<int, 2> faceOf(Place place) const;
  /// The tiles in the order in which they are drawn, so that those in front cover the edges of those behind.
  std::vector<Place> drawingOrder() const;
  /// The free tile that a click at (X, Y) on the board takes, if any.
  Place tileAt(int X, int Y) const;

  Place first() const { return first_; }
  Place second() const { return second_; }
  /// A click on a free tile: it selects or deselects it, and a second tile that matches the first removes both.
  /// Returns whether a pair has been removed.
  bool choose(Place place);

 private:
  static bool inside(Place p) { return p.x >= 0 && p.x <= kColumns + 1 && p.y >= 1 && p.y <= kRows && p.z >= 1; }
  unsigned char& cell(Place p) { return brett[p.x][p.y][p.z]; }
  /// The kind by which free tiles pair: flowers as 35, seasons as 39.
  static int pairKind(int code);
  std::vector<int> freeKinds() const;
  void remove(Place place);
  Place clickOnTurtle(int X, int Y) const;
  Place clickOnStack(int X, int Y) const;

  // x 0 and 17 and level 6 stay empty, so that the neighbours of every tile can be read.
  std::array<std::array<std::array<unsigned char, kLevels + 2>, kRows + 1>, kColumns + 2> brett{};
  int steinzahl = 0;
  int layout_ = 0;
  Place first_;
  Place second_;
};

}  // namespace topics::simulations
