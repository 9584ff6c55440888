#include "puzzles/jigsaw/jigsaw_pieces.h"

#include <algorithm>
#include <array>

#include "platform/checked.h"
#include "platform/ui/canvas.h"

namespace puzzles {
namespace {

/// A tab curve in units: a start point and three cubic Bézier segments.
using TabCurve = std::array<ui::Point, 10>;

// Horizontal edges, drawn from the cell's top-left corner to the right.
constexpr TabCurve kurveoben1{{{0, 0}, {1, -2}, {6, 2}, {6, 0}, {4, -6}, {11, -4}, {9, 0}, {9, 1}, {15, -1}, {15, 0}}};
constexpr TabCurve kurveoben2{{{0, 0}, {0, 1}, {6, -2}, {6, 0}, {3, 6}, {10, 5}, {9, 0}, {9, -2}, {15, 0}, {15, 0}}};
// Vertical edges, drawn from the cell's top-left corner downwards.
constexpr TabCurve kurvelinks1{{{0, 0}, {0, 2}, {0, 4}, {0, 6}, {6, 4}, {5, 11}, {0, 9}, {0, 12}, {0, 13}, {0, 15}}};
constexpr TabCurve kurvelinks2{{{0, 0}, {0, 2}, {0, 3}, {0, 6}, {-6, 4}, {-5, 11}, {0, 9}, {0, 10}, {0, 13}, {0, 15}}};

constexpr ui::Color kDarkGrey{53, 53, 53};
constexpr int kGrid = 16;

const TabCurve& horizontalCurve(int kind) { return kind == kTabOne ? kurveoben1 : kurveoben2; }
const TabCurve& verticalCurve(int kind) { return kind == kTabOne ? kurvelinks1 : kurvelinks2; }

void bogenzeichnen(ui::Canvas& canvas, const TabCurve& curve, int unit, int x, int y) {
  std::array<ui::Vec2, 10> points;
  for (std::size_t k = 0; k < curve.size(); ++k) points[k] = {curve[k].x * unit + x, curve[k].y * unit + y};
  canvas.polyBezier(points);
}

void kantenlinie(ui::Canvas& canvas, int x1, int y1, int x2, int y2) { canvas.line(x1, y1, x2, y2); }

/// How far the piece's rectangle reaches beyond the cell's corner, for each kind of edge.
struct Reach {
  int left, top, right, bottom;
};

Reach reachOf(const JigsawLevel& level, int kind) {
  const int u = level.unit, s = level.size, m = level.tab;
  switch (kind) {
    case kTabOne: return {-2, -m - 2, s + m + 2, s + u + 2};
    case kTabTwo: return {-m - 2, -u - 1, s + 2, s + m + 2};
    default: return {m, m, s - m, s - m};
  }
}

int toGrid(int value) { return value / kGrid * kGrid + kGrid / 2; }

}  // namespace

JigsawLevel JigsawLevel::of(int level) {
  const int unit = std::clamp(level, 0, 4) + 3;
  return {unit, 15 * unit, 4 * unit};
}

JigsawLayout JigsawLayout::of(ui::Size picture, ui::Size box, int levelNumber) {
  JigsawLayout layout{JigsawLevel::of(levelNumber)};
  const int s = layout.level.size, m = layout.level.tab;
  const double width = std::max(1, picture.width), height = std::max(1, picture.height);
  const double available = height >= width ? box.height - 24 - s - 2 * m : box.height - 3 * (s + m);
  // The two border pieces stick out by S − M beyond the grid of whole pieces: leave room for them in the box.
  const double widest = box.width - 2 * (s - m);
  double sx = 1, sy = 1;
  if (width > widest) sx = widest / width;
  if (height > available) sy = available / height;
  const double scale = std::max(0.0, std::min(sx, sy));
  constexpr int kMostPieces = 255;
  layout.columns = std::clamp(platform::roundToInt(width * scale) / s, 1, kMostPieces - 2) + 2;
  layout.rows = std::clamp(platform::roundToInt(height * scale) / s, 1, kMostPieces - 2) + 2;
  layout.width = layout.columns * s - 2 * m;
  layout.height = layout.rows * s - 2 * m;
  return layout;
}

ui::Point cellBase(const JigsawLayout& layout, int row, int column) {
  return {column * layout.level.size - layout.level.tab, row * layout.level.size - layout.level.tab};
}

JigsawCut::JigsawCut(const JigsawLayout& layout) : layout_(layout), cells_(static_cast<std::size_t>(layout.count())) {}

void JigsawCut::drawEdges(platform::Random& random) {
  std::ranges::fill(cells_, JigsawCell{});
  const auto draw = [&] { return random.below(2) != 0 ? kTabTwo : kTabOne; };
  for (int r = 0; r < layout_.rows; ++r) {
    for (int c = 0; c < layout_.columns; ++c) {
      if (r > 0) cell(r, c).top = cell(r - 1, c).bottom = draw();
      if (c > 0) cell(r, c).left = cell(r, c - 1).right = draw();
    }
  }
}

void JigsawCut::drawCuttingLines(ui::Canvas& canvas) const {
  const int w = layout_.width, h = layout_.height, u = layout_.level.unit;
  canvas.moveTo(0, 0);
  canvas.lineTo(w - 1, 0);
  canvas.lineTo(w - 1, h - 1);
  canvas.lineTo(0, h - 1);
  canvas.lineTo(0, 0);
  for (int r = 0; r < layout_.rows; ++r) {
    for (int c = 0; c < layout_.columns; ++c) {
      const ui::Point base = cellBase(layout_, r, c);
      const JigsawCell& edges = cell(r, c);
      if (edges.top != kStraight) bogenzeichnen(canvas, horizontalCurve(edges.top), u, base.x, base.y);
      if (edges.left != kStraight) bogenzeichnen(canvas, verticalCurve(edges.left), u, base.x, base.y);
    }
  }
}

ui::Rect JigsawCut::pieceRect(int row, int column) const {
  const ui::Point base = cellBase(layout_, row, column);
  const JigsawCell& edges = cell(row, column);
  return {base.x + reachOf(layout_.level, edges.left).left, base.y + reachOf(layout_.level, edges.top).top,
          base.x + reachOf(layout_.level, edges.right).right, base.y + reachOf(layout_.level, edges.bottom).bottom};
}

void JigsawCut::drawOutline(ui::Canvas& canvas, int row, int column) const {
  const JigsawCell& edges = cell(row, column);
  const int u = layout_.level.unit, s = layout_.level.size, m = layout_.level.tab;
  const int ox = -reachOf(layout_.level, edges.left).left, oy = -reachOf(layout_.level, edges.top).top;
  if (edges.top == kStraight) {
    kantenlinie(canvas, ox, 0, ox + s, 0);
  } else {
    bogenzeichnen(canvas, horizontalCurve(edges.top), u, ox, oy);
  }
  if (edges.bottom == kStraight) {
    kantenlinie(canvas, ox, oy + s - m, ox + s, oy + s - m);
  } else {
    bogenzeichnen(canvas, horizontalCurve(edges.bottom), u, ox, oy + s);
  }
  if (edges.left == kStraight) {
    kantenlinie(canvas, 0, oy, 0, oy + s);
  } else {
    bogenzeichnen(canvas, verticalCurve(edges.left), u, ox, oy);
  }
  if (edges.right == kStraight) {
    kantenlinie(canvas, ox + s - m, oy, ox + s - m, oy + s);
  } else {
    bogenzeichnen(canvas, verticalCurve(edges.right), u, ox + s, oy);
  }
}

ui::Bitmap JigsawCut::cutPiece(const ui::Bitmap& picture, int row, int column, ui::Color outline) const {
  const ui::Rect rect = pieceRect(row, column);
  ui::Bitmap piece(rect.width() + 1, rect.height() + 1, ui::kBlack);
  ui::Canvas& canvas = piece.canvas();
  // A white outline filled white inside: a mask that keeps the picture there and blacks out the rest.
  canvas.pen = {ui::kWhite, 1};
  drawOutline(canvas, row, column);
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.floodFill({piece.width() / 2 + 2, piece.height() / 2 + 2}, ui::kWhite, ui::FillMode::Border);
  // Whatever of the rectangle lies beyond the picture counts as black.
  ui::Bitmap part(piece.width(), piece.height(), ui::kBlack);
  part.canvas().copyRect(piece.bounds(), picture,
                         ui::Rect::fromSize(rect.left, rect.top, piece.width(), piece.height()));
  canvas.copyMode = ui::CopyMode::And;
  canvas.draw(0, 0, part);
  canvas.copyMode = ui::CopyMode::Copy;
  canvas.pen = {outline, 1};
  drawOutline(canvas, row, column);
  return piece;
}

ui::Bitmap preparedPicture(const ui::Bitmap& loaded, const JigsawLayout& layout) {
  ui::Bitmap picture = loaded.scaled(layout.width, layout.height);
  picture.replaceColor(ui::kBlack, kDarkGrey);
  return picture;
}

ui::Point scatterPosition(const JigsawLayout& layout, ui::Size box, const std::function<int(int, int)>& between) {
  const int s = layout.level.size, m = layout.level.tab;
  const ui::Point centre{box.width / 2, box.height / 2};
  const ui::Point origin{centre.x - layout.width / 2, centre.y - layout.height / 2};
  // The zone that a piece must leave: the picture's place and a piece's size above and to the left of it.
  const ui::Rect zone{origin.x - s - 2 * m, origin.y - s - 2 * m, origin.x + layout.width, origin.y + layout.height};
  // Where there is no room above the picture, pieces go to its sides; where there is none to its left, above or
  // below it; where there is neither, to the box's edges; else either way, by the parity of k.
  enum Room { kAround, kNoneAbove, kNoneLeft, kNeither };
  const int room = (s + m > origin.y ? kNoneAbove : kAround) | (s + m > origin.x ? kNoneLeft : kAround);
  const int right = box.width - s - m, bottom = box.height - s - m;
  int x = between(0, right);
  int y = between(0, bottom);
  const int k = between(0, 9);
  const bool even = k % 2 == 0;
  if (!zone.contains(ui::Point{x, y})) return {toGrid(x), toGrid(y)};
  const bool rightHalf = x >= centre.x - s, lowerHalf = y >= centre.y - s;
  const auto sideways = [&] { x = rightHalf ? between(zone.right, right) : between(0, zone.left); };
  const auto upOrDown = [&] { y = lowerHalf ? between(zone.bottom, bottom) : between(0, zone.top - m); };
  switch (room) {
    case kAround:
      if (even) sideways();
      if (!even) upOrDown();
      break;
    case kNoneAbove: sideways(); break;
    case kNoneLeft: upOrDown(); break;
    default:
      if (even) x = rightHalf ? right : -s;
      if (!even) y = lowerHalf ? box.height - s : -s;
  }
  return {toGrid(x), toGrid(y)};
}

bool isBorderPiece(const JigsawLayout& layout, int n) {
  const int c = layout.columns;
  return n < c || n > layout.count() - c || n % c == 0 || n % c == 1;
}

int nextUnplacedPiece(const JigsawLayout& layout, const std::vector<bool>& placed, int from, bool borderOnly) {
  const int count = std::min(layout.count(), static_cast<int>(placed.size()));
  for (int k = 0; k < count; ++k) {
    const int n = platform::floorMod(from - 1 + k, count) + 1;
    if (!placed[static_cast<std::size_t>(n - 1)] && (!borderOnly || isBorderPiece(layout, n))) return n;
  }
  return 0;
}

int jigsawScore(long long seconds, bool helped) {
  if (helped) return 0;
  return static_cast<int>(std::max(0LL, 18000 - 10 * std::max(0LL, seconds)));
}

}  // namespace puzzles
