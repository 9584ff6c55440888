#include "puzzles/macmahon/macmahon_tiles.h"

#include <algorithm>

namespace puzzles {
namespace {

constexpr std::array<ui::Color, 3> kColours{kMacMahonRed, kMacMahonYellow, kMacMahonBlue};

TileEdges turned(const TileEdges& edges, int quarterTurns) {
  TileEdges result{};
  for (int side = 0; side < 4; ++side) result[static_cast<std::size_t>((side + quarterTurns) % 4)] = edges[side];
  return result;
}

}  // namespace

std::vector<TileEdges> macMahonTileEdges() {
  std::vector<TileEdges> tiles;
  for (int code = 0; code < 81; ++code) {
    TileEdges edges{};
    for (int side = 0, rest = code; side < 4; ++side, rest /= 3) {
      edges[static_cast<std::size_t>(3 - side)] = kColours[static_cast<std::size_t>(rest % 3)].rgb();
    }
    // Each tile is kept in the turn that comes first in counting order.
    bool first = true;
    for (int turn = 1; turn < 4 && first; ++turn) {
      const TileEdges other = turned(edges, turn);
      const auto rank = [](const TileEdges& e) {
        int value = 0;
        for (const EdgeColour colour : e) {
          value = 3 * value + static_cast<int>(std::find_if(kColours.begin(), kColours.end(),
                                                            [&](ui::Color c) { return c.rgb() == colour; }) -
                                               kColours.begin());
        }
        return value;
      };
      if (rank(other) < rank(edges)) first = false;
    }
    if (first) tiles.push_back(edges);
  }
  return tiles;
}

ui::Bitmap drawMacMahonTile(const TileEdges& edges) {
  ui::Bitmap tile(kTileSize, kTileSize, ui::kBlack);
  ui::Canvas& canvas = tile.canvas();
  const double far = kTileSize - 1, middle = far / 2;
  const std::array<std::array<ui::Vec2, 2>, 4> corners{{
      {ui::Vec2{0, 0}, ui::Vec2{far, 0}},
      {ui::Vec2{far, 0}, ui::Vec2{far, far}},
      {ui::Vec2{far, far}, ui::Vec2{0, far}},
      {ui::Vec2{0, far}, ui::Vec2{0, 0}},
  }};
  for (std::size_t side = 0; side < 4; ++side) {
    canvas.pen = {ui::kBlack, 1};
    canvas.brush = ui::Brush(ui::Color::fromRgb(edges[side]));
    canvas.polygon({corners[side][0], corners[side][1], ui::Vec2{middle, middle}});
  }
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(0, 0, far, far);
  return tile;
}

ui::Bitmap drawMacMahonSheet() {
  ui::Bitmap sheet(kSheetPitchX * (kSheetColumns - 1) + kTileSize, kSheetPitchY * (kSheetRows - 1) + kTileSize,
                   ui::kWhite);
  const std::vector<TileEdges> tiles = macMahonTileEdges();
  for (std::size_t k = 0; k < tiles.size(); ++k) {
    const int column = static_cast<int>(k) % kSheetColumns, row = static_cast<int>(k) / kSheetColumns;
    sheet.canvas().draw(kSheetPitchX * column, kSheetPitchY * row, drawMacMahonTile(tiles[k]));
  }
  return sheet;
}

TileEdges readEdges(const ui::Bitmap& tile) {
  return {tile.pixel(37, 5).rgb(), tile.pixel(70, 37).rgb(), tile.pixel(37, 70).rgb(), tile.pixel(5, 37).rgb()};
}

ui::Bitmap turnClockwise(const ui::Bitmap& tile) {
  const int size = std::min(tile.width(), tile.height());
  ui::Bitmap result(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) result.setPixel(x, y, tile.pixel(y, size - 1 - x));
  }
  return result;
}

void MacMahonBoard::setFrame(EdgeColour left, EdgeColour right, EdgeColour top, EdgeColour bottom) {
  frame_ = {top, right, bottom, left};
}

void MacMahonBoard::clear() {
  tile_.fill(0);
  edges_.fill({});
}

void MacMahonBoard::place(int column, int row, int tile, const TileEdges& edges) {
  tile_[index(column, row)] = tile;
  edges_[index(column, row)] = edges;
}

void MacMahonBoard::setEdges(int column, int row, const TileEdges& edges) { edges_[index(column, row)] = edges; }

void MacMahonBoard::remove(int column, int row) { place(column, row, 0, {}); }

EdgeColour MacMahonBoard::across(int column, int row, Side side) const {
  static constexpr int kStep[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  const auto s = static_cast<std::size_t>(side);
  const int c = column + kStep[s][0], r = row + kStep[s][1];
  if (c < 1 || c > kCells || r < 1 || r > kCells) return frame_[s];
  return edges_[index(c, r)][(s + 2) % 4];
}

int MacMahonBoard::errors() const {
  int count = 0;
  for (int row = 1; row <= kCells; ++row) {
    for (int column = 1; column <= kCells; ++column) {
      const TileEdges& own = edges_[index(column, row)];
      for (const Side side : {Side::Top, Side::Right, Side::Bottom, Side::Left}) {
        const EdgeColour mine = own[static_cast<std::size_t>(side)], theirs = across(column, row, side);
        const bool outer = (side == Side::Top && row == 1) || (side == Side::Left && column == 1);
        // Every pair inside counts once, from its left or upper cell; pairs with a bar count from the cell.
        const bool counted = outer || side == Side::Right || side == Side::Bottom;
        if (counted && mine != 0 && theirs != 0 && mine != theirs) ++count;
      }
    }
  }
  return count;
}

bool MacMahonBoard::full() const {
  return std::ranges::none_of(tile_, [](int tile) { return tile == 0; });
}

Landing landing(int x, int y, int freeLeft, int freeTop, int frameLeft) {
  Landing result{freeLeft, freeTop, std::nullopt, std::nullopt};
  const bool inRows = y >= kTargetTop && y <= kTargetTop + 4 * kCellSize;
  if (inRows && x >= frameLeft && x <= frameLeft + 4 * kCellSize) {
    const int slot = (x - frameLeft - 8) / kCellSize;  // truncated, so the bar counts to the first column
    result.column = slot + 1;
    result.left = slot * kCellSize + frameLeft + 8;
  }
  if (inRows && result.left >= frameLeft && result.left <= frameLeft + 4 * kCellSize) {
    const int slot = (y - kTargetTop) / kCellSize;
    result.row = slot + 1;
    result.top = slot * kCellSize + kTargetTop;
  }
  return result;
}

}  // namespace puzzles
