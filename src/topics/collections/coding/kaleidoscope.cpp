#include "topics/collections/coding/kaleidoscope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/canvas.h"

namespace topics::collections {
namespace {

constexpr int kCell = 160;
constexpr int kLargest = 480;
constexpr int kProjectionSource = 960;

/// A quarter turn clockwise, as the pattern takes it.
void turn(ui::Bitmap& tile, int quarters = 1) { tile = tile.rotated(-quarters); }
void mirror(ui::Bitmap& tile) { tile = tile.mirrored(true, false); }

void whitePolygon(ui::Canvas& canvas, std::initializer_list<ui::Vec2> corners) {
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.polygon(corners);
}

/// The tile repeated every 160 pixels, wrapping round the pattern.
void squareTiling(ui::Canvas& canvas, const ui::Bitmap& tile, int size, int offset, int dx, int dy) {
  const int m = size == kLargest ? 2 : 1;
  for (int i = 0; i <= m; ++i) {
    for (int j = 0; j <= m; ++j) {
      canvas.draw(((offset + dx + kCell * i) % size + size) % size, ((offset + dy + kCell * j) % size + size) % size,
                  tile);
    }
  }
}

/// The triangle tile in rows of 138 pixels, each row twice, the second half a step down and across.
void triangleTiling(ui::Canvas& canvas, const ui::Bitmap& tile, int size, int offset, int dx, int dy) {
  const int m = size == kLargest ? 2 : 1;
  for (int i = -1; i <= m + 1; ++i) {
    for (int j = -1; j <= m + 1; ++j) {
      const int x = offset + dx + 138 * i, y = offset + dy + kCell * j;
      canvas.draw(x, y, tile);
      canvas.draw(x + 69, y + 40, tile);
    }
  }
}

/// Leaves the triangle (0, 40), (69, 0), (69, 80) of the tile and whitens the rest; `reach` lets the cut go a
/// pixel beyond the square, and the strip on the right starts at `strip`.
void cutTriangle(ui::Bitmap& tile, int reach, int strip) {
  ui::Canvas& canvas = tile.canvas();
  const double r = reach;
  whitePolygon(canvas, {{-r, 39}, {-r, -r}, {69, -r}});
  whitePolygon(canvas, {{-r, 41}, {-r, 80 + r}, {69, 80 + r}});
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.rectangle(strip, -1, 82, 82);
}

/// Six copies of the triangle tile turned about the middle of a 160 x 160 square into a hexagon.
ui::Bitmap hexagon(const ui::Bitmap& tile) {
  ui::Bitmap six(2 * kTileSide, 2 * kTileSide, ui::kWhite);
  ui::Canvas& canvas = six.canvas();
  for (int k = 0; k < 6; ++k) {
    const double angle = 60.0 * k;
    ui::Bitmap turned = turnedFreely(tile, angle);
    turned.makeTransparent(turned.pixel(0, turned.height() - 1));
    const double radians = angle * std::numbers::pi / 180;
    const double cx = 80 + 40 * std::cos(radians), cy = 80 - 40 * std::sin(radians);
    canvas.draw(std::round(cx - turned.width() / 2.0), std::round(cy - turned.height() / 2.0), turned);
  }
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.rectangle(-1, -1, 163, 11);
  canvas.rectangle(151, -1, 163, 163);
  whitePolygon(canvas, {{-1, 46}, {79, -1}, {-1, -1}});
  whitePolygon(canvas, {{161, 161}, {80, 161}, {161, 114}});
  whitePolygon(canvas, {{1, 161}, {79, 161}, {1, 114}});
  whitePolygon(canvas, {{161, 46}, {80, -2}, {161, -2}});
  return six;
}

}  // namespace

ui::Point clampedSquare(ui::Point corner) {
  return {std::clamp(corner.x, 0, kSourceWidth - kTileSide), std::clamp(corner.y, 0, kSourceHeight - kTileSide)};
}

bool insideSquare(ui::Point corner, ui::Point at) {
  return at.x > corner.x && at.x < corner.x + kTileSide + 1 && at.y > corner.y && at.y < corner.y + kTileSide + 1;
}

ui::Bitmap turnedFreely(const ui::Bitmap& picture, double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  const double s = std::sin(radians), c = std::cos(radians);
  const int w = picture.width(), h = picture.height();
  if (std::fabs(radians) * std::max(w, h) < 1 || w == 0 || h == 0) return picture;
  const int width = static_cast<int>(std::round(std::fabs(h * s)) + std::round(std::fabs(w * c)));
  const int height = static_cast<int>(std::round(std::fabs(w * s)) + std::round(std::fabs(h * c)));
  const ui::Color background = picture.pixel(0, h - 1);
  ui::Bitmap turned(std::max(width, 1), std::max(height, 1), background);
  const double tx = turned.width() / 2.0, ty = turned.height() / 2.0, sx = w / 2.0, sy = h / 2.0;
  for (int y = 0; y < turned.height(); ++y) {
    const std::span<ui::Color> row = turned.row(y);
    for (int x = 0; x < turned.width(); ++x) {
      // Back by the angle, counter-clockwise on the screen where y grows downwards.
      const double dx = x + 0.5 - tx, dy = y + 0.5 - ty;
      const int u = static_cast<int>(std::floor(sx + dx * c - dy * s));
      const int v = static_cast<int>(std::floor(sy + dx * s + dy * c));
      if (u >= 0 && v >= 0 && u < w && v < h) row[static_cast<std::size_t>(x)] = picture.pixel(u, v);
    }
  }
  return turned;
}

ui::Bitmap kaleidoscope(ui::Bitmap tile, KaleidoscopeMethod method, int size) {
  ui::Bitmap pattern(size, size, ui::kWhite);
  ui::Canvas& canvas = pattern.canvas();
  const auto square = [&](int offset, int dx, int dy) { squareTiling(canvas, tile, size, offset, dx, dy); };
  switch (method) {
    case KaleidoscopeMethod::SquareTurn:
      square(0, 0, 0);
      turn(tile, 2);
      square(0, 80, 80);
      turn(tile);
      square(0, 0, 80);
      turn(tile, 2);
      square(0, 80, 0);
      break;
    case KaleidoscopeMethod::SquareTurn2:
      square(0, 0, 80);
      square(0, 80, 0);
      turn(tile, 2);
      square(0, 80, 80);
      square(0, 0, 0);
      break;
    case KaleidoscopeMethod::SquareMirror:
    case KaleidoscopeMethod::SquareMirror2: {
      const bool shifted = (method == KaleidoscopeMethod::SquareMirror2) == (size != kLargest);
      const int offset = shifted ? 80 : 0;
      square(offset, 0, 0);
      mirror(tile);
      square(offset, 80, 0);
      mirror(tile);
      turn(tile, 2);
      square(offset, 80, 80);
      mirror(tile);
      square(offset, 0, 80);
      break;
    }
    case KaleidoscopeMethod::TriangleMirror: {
      cutTriangle(tile, 0, 69);
      // White leaves what is drawn already: the triangles fit together like the tiles of a floor.
      canvas.copyMode = ui::CopyMode::And;
      const auto triangle = [&](int dx, int dy) { triangleTiling(canvas, tile, size, -10, dx, dy); };
      triangle(11, 0);
      mirror(tile);
      triangle(69, 0);
      mirror(tile);
      turn(tile, 2);
      triangle(69, 81);
      mirror(tile);
      triangle(11, 81);
      canvas.copyMode = ui::CopyMode::Copy;
      break;
    }
    case KaleidoscopeMethod::TriangleTurn: {
      cutTriangle(tile, 1, 72);
      const ui::Bitmap six = hexagon(tile);
      canvas.copyMode = ui::CopyMode::And;
      for (int j = -1; 120 * j < size; ++j) {
        for (int i = -2; 140 * i + 80 - 80 < size; ++i) {
          canvas.draw(140 * i + 80 + (j % 2 == 0 ? 70 : 0) - 80, 120 * j + 80 - 80, six);
        }
      }
      canvas.copyMode = ui::CopyMode::Copy;
      break;
    }
  }
  return pattern;
}

ui::Bitmap riemannProjection(const ui::Bitmap& picture, int shiftX, int shiftY, int size) {
  ui::Bitmap target(size, size, ui::kWhite);
  if (picture.empty()) return target;
  const ui::Bitmap source = picture.scaled(kProjectionSource, kProjectionSource);
  const int ox = shiftX + kProjectionSource, oy = shiftY + kProjectionSource;
  const double cx = size / 2.0, cy = size / 2.0;
  constexpr float kStep = 1.0f / kProjectionSource;
  for (int j = 0; j < kProjectionSource; ++j) {
    const double y = static_cast<float>(2 * j - oy) * kStep;
    const std::span<const ui::Color> row = source.row(j);
    for (int i = 0; i < kProjectionSource; ++i) {
      const double x = static_cast<float>(2 * i - ox) * kStep;
      const double r2 = x * x + y * y;
      if (r2 >= 1) continue;
      const int tx = static_cast<int>(std::lround(kLargest * x / (1 + r2) + cx));
      const int ty = static_cast<int>(std::lround(kLargest * y / (1 + r2) + cy));
      if (tx >= 0 && ty >= 0 && tx < size && ty < size)
        target.row(ty)[static_cast<std::size_t>(tx)] = row[static_cast<std::size_t>(i)];
    }
  }
  return target;
}

}  // namespace topics::collections
