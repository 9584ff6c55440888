#include "topics/triangle/coordinate_grid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/drawing.h"

namespace topics::triangle {
namespace {

constexpr ui::Color kFineGridUnit{64, 255, 255};
constexpr ui::Color kFineGrid{192, 255, 255};
constexpr double kFarPixel = 1e6;

double pixelRound(double x) { return std::clamp(std::nearbyint(x), -kFarPixel, kFarPixel); }

/// The multiples of `step` whose lines at `origin + i · spacing` lie in [0, extent], one more on each side.
struct IndexRange {
  long first;
  long last;
};

IndexRange visibleIndices(double origin, double spacing, double extent, int step) {
  const double stepPixels = spacing * step;
  const double low = std::floor(std::min(-origin, extent - origin) / stepPixels) - 1;
  const double high = std::ceil(std::max(-origin, extent - origin) / stepPixels) + 1;
  return {static_cast<long>(std::max(low, -1e7)) * step, static_cast<long>(std::min(high, 1e7)) * step};
}

/// Step of the numbered ticks: every unit at first, every third at scale 7.5.
int tickStep(double groesse) { return static_cast<int>(std::nearbyint(groesse / 5)) + 1; }

template <typename Draw>
void eachLine(const PlaneMapping& mapping, ui::Size size, double spacing, int step, Draw draw) {
  const IndexRange columns = visibleIndices(mapping.origin.x, spacing, size.width, step);
  for (long i = columns.first; i <= columns.last; i += step) {
    draw(i, true, pixelRound(mapping.origin.x + static_cast<double>(i) * spacing));
  }
  const IndexRange rows = visibleIndices(-mapping.origin.y, spacing, -size.height, step);
  for (long i = rows.first; i <= rows.last; i += step) {
    draw(i, false, pixelRound(mapping.origin.y - static_cast<double>(i) * spacing));
  }
}

}  // namespace

double limitedScale(double groesse) {
  return std::isfinite(groesse) ? std::clamp(groesse, kSmallestScale, kLargestScale) : kSmallestScale;
}

void gittertaste(GridOptions& grid, bool unitLines) {
  if (unitLines) {
    grid.gitternetz = !grid.gitternetz;
  } else {
    grid.millimeternetz = !grid.millimeternetz;
  }
  if (grid.millimeternetz) grid.gitternetz = false;
  if (grid.gitternetz) grid.millimeternetz = false;
}

ui::Vec2 PlaneMapping::weltzubild(ui::Vec2 world) const {
  const double p = pixelsPerUnit();
  return {pixelRound(p * world.x + origin.x), pixelRound(origin.y - p * world.y)};
}

ui::Vec2 PlaneMapping::bildzuwelt(ui::Vec2 pixel) const {
  const double p = pixelsPerUnit();
  return {(pixel.x - origin.x) / p, (origin.y - pixel.y) / p};
}

void koordinatennetz(ui::Canvas& canvas, const PlaneMapping& mapping, const GridOptions& grid) {
  const auto saved = canvas.save();
  const ui::Size size = canvas.size();
  const double w = size.width, h = size.height;
  const int k = tickStep(mapping.groesse);
  const double p = mapping.pixelsPerUnit();
  canvas.brush = ui::Brush::clear();
  const auto line = [&](bool vertical, double at) {
    if (vertical) {
      canvas.line(at, h, at, 0);
    } else {
      canvas.line(0, at, w, at);
    }
  };
  if (grid.gitternetz) {
    canvas.pen = {.color = ui::kSilver, .style = ui::PenStyle::Dot};
    eachLine(mapping, size, p, k, [&](long, bool vertical, double at) { line(vertical, at); });
  }
  if (grid.millimeternetz) {
    eachLine(mapping, size, p / 5, k, [&](long i, bool vertical, double at) {
      canvas.pen = {.color = i % 5 == 0 ? kFineGridUnit : kFineGrid};
      line(vertical, at);
    });
  }
  canvas.pen = {};
  eachLine(mapping, size, p, k, [&](long i, bool vertical, double at) {
    const std::string number = std::to_string(i);
    if (vertical) {
      canvas.textOut(at - 10, mapping.origin.y + 4, number);
    } else if (i != 0) {
      canvas.textOut(mapping.origin.x - 20, at - 8, number);
    }
  });
  const ui::Vec2 o = mapping.origin;
  base::pfeilzeichnen(canvas, 20, o.y, w - 20, o.y);
  canvas.textOut(w - 32, o.y - 20, "x");
  base::pfeilzeichnen(canvas, o.x, h - 20, o.x, 20);
  canvas.textOut(o.x + 7, 25, "y");
}

}  // namespace topics::triangle
