#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/bitmap.h"

namespace puzzles {

/// The edges of a tile, clockwise from the top.
enum class Side { Top, Right, Bottom, Left };

/// Edge colours as 0xRRGGBB; 0 (black) stands for no colour: an empty cell.
using EdgeColour = std::uint32_t;
using TileEdges = std::array<EdgeColour, 4>;

inline constexpr ui::Color kMacMahonRed{255, 0, 0};
inline constexpr ui::Color kMacMahonYellow{255, 255, 0};
inline constexpr ui::Color kMacMahonBlue{0, 96, 255};

inline constexpr int kTileSize = 76;
inline constexpr int kTileCount = 24;
inline constexpr int kSheetColumns = 4;
inline constexpr int kSheetRows = 6;
/// Tile (column, row) of the sheet has its top-left corner at (79 column, 80 row).
inline constexpr int kSheetPitchX = 79;
inline constexpr int kSheetPitchY = 80;

/// The 24 tiles: every way of colouring four edges with red, yellow and blue, each counted once up to turning.
std::vector<TileEdges> macMahonTileEdges();
/// One tile: four triangles meeting in the middle, each in the colour of its edge.
ui::Bitmap drawMacMahonTile(const TileEdges& edges);
/// All 24 tiles on one sheet, four columns and six rows.
ui::Bitmap drawMacMahonSheet();

/// The colours at the four edges, read from the tile's pixels a little inside the middle of each edge.
TileEdges readEdges(const ui::Bitmap& tile);
/// A quarter turn clockwise: the new pixel (x, y) is the old pixel (y, 75 − x).
ui::Bitmap turnClockwise(const ui::Bitmap& tile);

/// The 4 × 4 target square in its frame of four coloured bars.
class MacMahonBoard {
 public:
  static constexpr int kCells = 4;

  /// Colours of the bars left, right, top and bottom.
  void setFrame(EdgeColour left, EdgeColour right, EdgeColour top, EdgeColour bottom);
  /// Empties every cell.
  void clear();
  EdgeColour frame(Side side) const { return frame_[static_cast<std::size_t>(side)]; }

  /// Cells are counted from 1 to 4, column first.
  int tileAt(int column, int row) const { return tile_[index(column, row)]; }
  void place(int column, int row, int tile, const TileEdges& edges);
  void setEdges(int column, int row, const TileEdges& edges);
  void remove(int column, int row);

  /// Touching edges of different colour, the frame included; an empty cell touches nothing.
  int errors() const;
  bool full() const;
  bool solved() const { return full() && errors() == 0; }

 private:
  static int index(int column, int row) { return (row - 1) * kCells + column - 1; }
  /// The colour that a neighbour of (column, row) shows across `side`: a tile edge, a bar, or 0.
  EdgeColour across(int column, int row, Side side) const;

  std::array<int, 16> tile_{};
  std::array<TileEdges, 16> edges_{};
  TileEdges frame_{};  // indexed by the side of the board on which the bar lies
};

/// Where a tile lands that is let go with the pointer at (x, y) of the board, its free place being `freeLeft`,
/// `freeTop`: snapped into a column and a row of the target whose bar `P1` starts at `frameLeft`.
struct Landing {
  int left = 0, top = 0;
  std::optional<int> column, row;  ///< The cell, when the pointer is over one of the 16.
};
Landing landing(int x, int y, int freeLeft, int freeTop, int frameLeft);

inline constexpr int kTargetTop = 160;
inline constexpr int kCellSize = 75;

}  // namespace puzzles
