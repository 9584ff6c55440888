#include "puzzles/macmahon/macmahon_window.h"

#include <algorithm>

#include "base/output.h"
#include "base/pictures.h"
#include "platform/format.h"
#include "platform/ui/dialogs.h"

namespace puzzles {
namespace {

constexpr int kBar = 8;
constexpr ui::Color kBoardColour{236, 240, 244};

/// The four bars around the target: left, right, top and bottom.
std::array<ui::Box, 4> barBoxes() {
  const double left = Tmemory::kFrameLeft, top = kTargetTop - kBar, side = 4 * kCellSize + 2 * kBar;
  return {ui::Box{left, top, left + kBar, top + side}, ui::Box{left + side - kBar, top, left + side, top + side},
          ui::Box{left, top, left + side, top + kBar}, ui::Box{left, top + side - kBar, left + side, top + side}};
}

}  // namespace

Tmemory::Tmemory() : ToolWindow({.title = "MacMahon-Quadrate", .helpContext = 558, .outputMenu = "Abbildung"}) {
  holdsUnsavedWork.add([this] { return played_ && !target_.solved(); });
  replaceOnChange(R1, [this] { frameChosen(); });
  setOutput(base::outputOf(P8));
  P8.onMouseDown = [this](const ui::MouseEvent& mouse) { press(mouse); };
  P8.onMouseMove = [this](const ui::MouseEvent& mouse) { carry(mouse); };
  P8.onMouseUp = [this](const ui::MouseEvent& mouse) { release(mouse); };
  newGame();
}

void Tmemory::frameChosen() { newGame(); }

void Tmemory::newGame() {
  played_ = false;
  const ui::Color red = kMacMahonRed, yellow = kMacMahonYellow;
  const int choice = std::max(R1.index(), 0);
  const ui::Color left = choice == 1 ? yellow : red, top = left;
  const ui::Color right = choice == 0 ? red : yellow, bottom = right;
  target_.clear();
  target_.setFrame(left.rgb(), right.rgb(), top.rgb(), bottom.rgb());
  // Every game cuts the tiles afresh from the sheet, so turned tiles come back in their first turn.
  const ui::Bitmap sheet = base::nivratgifladen("s50");
  tiles_.clear();
  order_.clear();
  for (int k = 0; k < kTileCount; ++k) {
    const int column = k % kSheetColumns, row = k / kSheetColumns;
    tiles_.push_back({sheet.copy(ui::Rect::fromSize(kSheetPitchX * column, kSheetPitchY * row, kTileSize, kTileSize)),
                      {80 * column + 78, 80 * row + 72},
                      std::nullopt});
    order_.push_back(k);
  }
  held_.reset();
  congratulated_ = false;
  P8.invalidate();
}

double Tmemory::scale() const {
  const ui::Size size = P8.size();
  return std::min(
      {1.5, static_cast<double>(size.width) / kBoardWidth, static_cast<double>(size.height) / kBoardHeight});
}

ui::Point Tmemory::origin() const {
  const ui::Size size = P8.size();
  const double s = scale();
  return {static_cast<int>((size.width - kBoardWidth * s) / 2), static_cast<int>((size.height - kBoardHeight * s) / 2)};
}

ui::Point Tmemory::toBoard(ui::Point screen) const {
  const ui::Point o = origin();
  const double s = scale();
  return {static_cast<int>(std::floor((screen.x - o.x) / s)), static_cast<int>(std::floor((screen.y - o.y) / s))};
}

ui::Point Tmemory::toScreen(ui::Point board) const {
  const ui::Point o = origin();
  const double s = scale();
  return {o.x + static_cast<int>(std::lround(board.x * s)), o.y + static_cast<int>(std::lround(board.y * s))};
}

std::optional<int> Tmemory::tileAt(ui::Point board) const {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const ui::Point place = tiles_[static_cast<std::size_t>(*it)].place;
    if (board.x >= place.x && board.x < place.x + kTileSize && board.y >= place.y && board.y < place.y + kTileSize) {
      return *it;
    }
  }
  return std::nullopt;
}

void Tmemory::press(const ui::MouseEvent& mouse) {
  played_ = true;
  if (held_) return;
  const ui::Point board = toBoard(mouse.position());
  const std::optional<int> hit = tileAt(board);
  if (!hit) return;
  Tile& tile = tiles_[static_cast<std::size_t>(*hit)];
  if (mouse.button == ui::MouseButton::Right) {
    turn(*hit);
    return;
  }
  if (mouse.button != ui::MouseButton::Left) return;
  held_ = hit;
  grab_ = {board.x - tile.place.x, board.y - tile.place.y};
  std::erase(order_, *hit);
  order_.push_back(*hit);
  if (tile.cell) {
    target_.remove(tile.cell->x, tile.cell->y);
    tile.cell.reset();
  }
  P8.invalidate();
}

void Tmemory::turn(int index) {
  Tile& tile = tiles_[static_cast<std::size_t>(index)];
  tile.picture = turnClockwise(tile.picture);
  if (tile.cell) {
    target_.setEdges(tile.cell->x, tile.cell->y, readEdges(tile.picture));
    countErrors();
  }
  P8.invalidate();
}

void Tmemory::carry(const ui::MouseEvent& mouse) {
  if (!held_) return;
  const ui::Point board = toBoard(mouse.position());
  tiles_[static_cast<std::size_t>(*held_)].place = {board.x - grab_.x, board.y - grab_.y};
  P8.invalidate();
}

void Tmemory::release(const ui::MouseEvent& mouse) {
  if (!held_) return;
  Tile& tile = tiles_[static_cast<std::size_t>(*held_)];
  held_.reset();
  const ui::Point board = toBoard(mouse.position());
  // A tile let go beside the board stays in reach.
  const int freeLeft = std::clamp(board.x - grab_.x, 0, kBoardWidth - kTileSize);
  const int freeTop = std::clamp(board.y - grab_.y, 0, kBoardHeight - kTileSize);
  const Landing landed = landing(board.x, board.y, freeLeft, freeTop, kFrameLeft);
  tile.place = {landed.left, landed.top};
  const bool inCell =
      landed.column && landed.row && *landed.column >= 1 && *landed.column <= 4 && *landed.row >= 1 && *landed.row <= 4;
  if (inCell) {
    if (target_.tileAt(*landed.column, *landed.row) != 0) {
      tile.place = {freeLeft, freeTop};
    } else {
      tile.cell = ui::Point{*landed.column, *landed.row};
      target_.place(*landed.column, *landed.row, static_cast<int>(&tile - tiles_.data()) + 1, readEdges(tile.picture));
    }
  }
  countErrors();
  P8.invalidate();
}

void Tmemory::countErrors() {
  L1.setCaption(fmt::format("{} Fehler", target_.errors()));
  if (target_.solved() && !congratulated_) {
    congratulated_ = true;
    P8.repaint();
    ui::showMessage("Gratulation! Das Puzzle wurde gelöst!");
  }
}

void Tmemory::paint() {
  ui::Canvas& canvas = P8.canvas();
  const double s = scale();
  const ui::Point o = origin();
  const auto box = [&](const ui::Box& b) {
    return ui::Box{o.x + b.left * s, o.y + b.top * s, o.x + b.right * s, o.y + b.bottom * s};
  };
  canvas.brush = ui::Brush(kBoardColour);
  canvas.pen = {ui::theme::kBorder, 1};
  canvas.rectangle(box({0, 0, kBoardWidth - 1.0, kBoardHeight - 1.0}));
  const std::array<ui::Box, 4> bars = barBoxes();
  const std::array<EdgeColour, 4> colours{target_.frame(Side::Left), target_.frame(Side::Right),
                                          target_.frame(Side::Top), target_.frame(Side::Bottom)};
  canvas.pen = {ui::kBlack, 1};
  for (std::size_t k = 0; k < 4; ++k) {
    canvas.brush = ui::Brush(ui::Color::fromRgb(colours[k]));
    canvas.rectangle(box(bars[k]));
  }
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.pen = {ui::Color::gray(190), 1};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const double x = kFrameLeft + kBar + column * kCellSize, y = kTargetTop + row * kCellSize;
      canvas.rectangle(box({x, y, x + kCellSize, y + kCellSize}));
    }
  }
  for (const int index : order_) {
    const Tile& tile = tiles_[static_cast<std::size_t>(index)];
    const ui::Box at =
        box({static_cast<double>(tile.place.x), static_cast<double>(tile.place.y),
             static_cast<double>(tile.place.x + kTileSize), static_cast<double>(tile.place.y + kTileSize)});
    if (s == 1) {
      canvas.draw(at.left, at.top, tile.picture);
    } else {
      canvas.stretchDraw(at, tile.picture);
    }
  }
}

}  // namespace puzzles
