#include "topics/analysis/chaos/random_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/standard_colors.h"
#include "platform/checked.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"

namespace topics::analysis {
namespace {

using std::numbers::pi;

struct Point {
  double x, y;
};

/// The corners of the polygon with radius R about (cx, cy); a triangle stands on its base, 10 pixels lower.
std::vector<Point> polygonCorners(int m, double radius, double cx, double cy, bool roundOffsets = false) {
  std::vector<Point> corners;
  for (int i = 1; i <= m; ++i) {
    const double phi = 2 * pi * i / m + (m == 3 ? pi / 3 : 0);
    const double dx = radius * std::sin(phi), dy = radius * std::cos(phi);
    if (roundOffsets) {
      corners.push_back({std::round(dx) + cx, std::round(dy) + cy + (m == 3 ? 10 : 0)});
    } else {
      corners.push_back({std::round(cx + dx), std::round(cy + dy) + (m == 3 ? 10 : 0)});
    }
  }
  return corners;
}

void dot(ui::Canvas& canvas, Point p, int before, int after, ui::Color fill) {
  canvas.brush = ui::Brush(fill);
  canvas.ellipse(p.x - before, p.y - before, p.x + after, p.y + after);
}

void plot(ui::Bitmap& picture, double x, double y, ui::Color color) {
  picture.setPixel(platform::roundClamped(x), platform::roundClamped(y), color);
}

}  // namespace

ChaosGame ChaosGame::repaired() const {
  ChaosGame game = *this;
  if (!(game.ratio < 1)) game.ratio = 0.5;
  game.corners = std::clamp(game.corners, 3, 32);
  if (game.steps < 1) game.steps = 1000;
  return game;
}

bool drawChaosGame(ui::Bitmap& picture, const ChaosGame& game, const Palette& palette,
                   const PictureProgress& progress) {
  const int w = picture.width(), h = picture.height();
  const double a = game.angle * pi / 180, q = game.jump();
  const double radius = std::min((game.rotate ? w / 4.0 - 10 : w / 2.0 - 10) * game.zoom, h / 2.0 - 10);
  const std::vector<Point> corners = polygonCorners(game.corners, radius, w / 2.0, h / 2.0);
  ui::Canvas& canvas = picture.canvas();
  if (game.showCorners) {
    canvas.pen = {ui::kBlack, 1};
    for (const Point& corner : corners) dot(canvas, corner, 4, 5, ui::kRed);
  }
  platform::Random& random = platform::randomSource();
  Point p{static_cast<double>(random.below(420)), static_cast<double>(random.below(420))};
  for (int step = 1; step <= game.steps; ++step) {
    const int k = random.below(game.corners);
    const Point& c = corners[k];
    p = {p.x + q * (c.x - p.x), p.y + q * (c.y - p.y)};
    if (game.rotate) {
      const double u = p.x - c.x, v = p.y - c.y;
      p = {c.x + u * std::cos(a) + v * std::sin(a), c.y - u * std::sin(a) + v * std::cos(a)};
    }
    if (p.x > 0 && p.x < w - 1 && p.y > 0 && p.y < h - 1) plot(picture, p.x, p.y, palette[k % 256]);
    if (step % 500'000 == 0 && !progress.show()) return false;
  }
  progress.show();
  return true;
}

void drawChaosGameSteps(ui::Bitmap& picture, const ChaosGame& game, int steps) {
  const int w = picture.width(), h = picture.height();
  ui::Canvas& canvas = picture.canvas();
  canvas.clear(ui::kWhite);
  if (steps <= 0) return;
  platform::Random random(271828);
  const int radius = std::min(w / 2 - 10, h / 2 - 10);
  const std::vector<Point> corners =
      polygonCorners(game.corners, radius, (w - 2 * radius) / 2 + radius, (h - 2 * radius) / 2 + radius, true);
  canvas.pen = {ui::kBlack, 1};
  for (const Point& corner : corners) dot(canvas, corner, 4, 5, ui::kRed);
  const double q = game.jump();
  Point p{0, 0}, previous{0, 0};
  for (int s = 1; s <= steps; ++s) {
    const int k = random.below(game.corners);
    p = {p.x + q * (corners[k].x - p.x), p.y + q * (corners[k].y - p.y)};
    if (s < steps) {
      dot(canvas, p, 2, 3, ui::kYellow);
    } else {
      canvas.pen = {ui::Color::fromRgb(0xC0C0C0), 1};
      canvas.line(previous.x, previous.y, corners[k].x, corners[k].y);
      canvas.pen = {ui::kBlack, 1};
      dot(canvas, p, 2, 3, ui::kBlue);
      canvas.brush = ui::Brush::clear();
      canvas.textOut(p.x + 2, p.y + 2, "P");
    }
    previous = p;
  }
}

namespace {

/// The cells of the aggregation, with nothing outside the picture.
class Cluster {
 public:
  Cluster(int w, int h) : w_(w), h_(h), cells_(std::size_t(w + 1) * (h + 1)) {}
  bool at(int x, int y) const { return x >= 0 && x <= w_ && y >= 0 && y <= h_ && cells_[index(x, y)]; }
  void occupy(int x, int y) {
    if (x >= 0 && x <= w_ && y >= 0 && y <= h_) cells_[index(x, y)] = true;
  }
  bool touches(int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx || dy) && at(x + dx, y + dy)) return true;
      }
    }
    return false;
  }

 private:
  std::size_t index(int x, int y) const { return std::size_t(y) * (w_ + 1) + x; }
  int w_, h_;
  std::vector<bool> cells_;
};

void writeCounts(ui::Canvas& canvas, int distance, int stuck) {
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.font.color = ui::kBlack;
  canvas.textOut(10, 10, fmt::format("Distanz {}  ", distance));
  canvas.textOut(10, 30, fmt::format("Cluster {}  ", stuck));
}

}  // namespace

bool drawAggregation(ui::Bitmap& picture, const Aggregation& aggregation, const Palette& palette,
                     const PictureProgress& progress) {
  const int w = picture.width(), h = picture.height();
  Cluster cluster(w, h);
  const int cx = w / 2, cy = aggregation.line ? (h / 5) * 4 : h / 2;
  picture.setPixel(cx, cy, ui::kBlack);
  cluster.occupy(cx, cy);
  int d = 0, walkers = 0, stuck = 0;
  bool stopped = false, atBorder = false;
  platform::Random& random = platform::randomSource();
  // The deposit on the base line stops at the top edge, as it would in a picture too low for it.
  const int highest = std::min(441, cy - 14);
  const auto stick = [&](int x, int y) {
    picture.setPixel(x, y, palette[(walkers % 64) + 1]);
    cluster.occupy(x, y);
    ++stuck;
  };
  while (!stopped && !atBorder) {
    ++walkers;
    if (aggregation.line) {
      int x = cx + platform::roundClamped((random.real() - 0.5) * (w - 80)), y = cy - d - 6;
      for (;;) {
        switch (random.below(4)) {
          case 0: x = x - 1 < 40 ? x + 1 : x - 1; break;
          case 1: x = x + 1 > w - 40 ? x - 1 : x + 1; break;
          case 2: y = y - 1 < cy - d - 12 ? y + 1 : y - 1; break;
          default: ++y; break;
        }
        if (y >= cy) {
          // The base line takes every walker that reaches it.
          picture.setPixel(x, cy, palette[(walkers % 64) + 1]);
          cluster.occupy(x, cy);
          break;
        }
        if (cluster.touches(x, y)) {
          stick(x, y);
          d = std::max(d, cy - y);
          break;
        }
      }
    } else {
      const double rho = (random.real() * aggregation.spread + 1) * d, phi = random.real() * 2 * std::numbers::pi;
      int x = cx + platform::roundClamped(rho * std::cos(phi)), y = cy + platform::roundClamped(rho * std::sin(phi));
      for (;;) {
        switch (random.below(4)) {
          case 0: --x; break;
          case 1: ++x; break;
          case 2: --y; break;
          default: ++y; break;
        }
        if (x < 2 || x >= w - 1 || y < 2 || y >= h - 1) atBorder = true;
        if (cluster.touches(x, y)) {
          stick(x, y);
          d = std::max({d, std::abs(x - cx), std::abs(y - cy)});
          break;
        }
        if (std::abs(x - cx) > d + 4 || std::abs(y - cy) > d + 4) break;
      }
    }
    if (progress.due()) {
      writeCounts(picture.canvas(), d, stuck);
      stopped = !progress.show();
    }
    if (aggregation.line ? d >= highest : d > h / 2) break;
  }
  if (!aggregation.line) writeCounts(picture.canvas(), d, stuck);
  progress.show();
  return !stopped;
}

CarpetGame CarpetGame::repaired() const {
  CarpetGame game = *this;
  if (game.maps < 2 || game.maps > 9) game.maps = 8;
  return game;
}

bool drawCarpetGame(ui::Bitmap& picture, const CarpetGame& game, const PictureProgress& progress) {
  const double s = std::min(0.75 * picture.width(), 0.75 * picture.height());
  const Point offsets[] = {{0, 0},     {2 * s + 1, 0},     {0, 2 * s + 1},     {2 * s + 1, 2 * s + 1}, {0, s + 1},
                           {s + 1, 0}, {2 * s + 1, s + 1}, {s + 1, 2 * s + 1}, {s + 1, s + 1}};
  Point p{0, 0};
  platform::Random& random = platform::randomSource();
  for (long long i = 1; i <= game.points; ++i) {
    const int r = random.below(game.maps) + 1;
    p = {(p.x + offsets[r - 1].x) / 3, (p.y + offsets[r - 1].y) / 3};
    plot(picture, s / 6 + p.x, s / 6 + p.y, base::standardfarben[r]);
    // Many points take a while: the picture shows how far it has come and can be stopped.
    if (i % 1'000'000 == 0 && !progress.step()) return false;
  }
  progress.show();
  return true;
}

}  // namespace topics::analysis
