#include "topics/collections/mixed/surface_study.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/drawing.h"
#include "base/term_tools.h"
#include "terms/derivative.h"
#include "terms/term.h"

namespace topics::collections {
namespace {

constexpr double kSlice = 0.4;
constexpr int kCellColumns = 8;

/// f(x, y) of a term whose y stands in the slot R, or nothing where it is undefined; z is cut off at ±255.
std::optional<double> heightAt(const terms::Term& f, double x, double y) {
  terms::termspeicher.R = y;
  const terms::TermValue z = f.evaluate(x);
  if (!z.usable()) return std::nullopt;
  return std::clamp(z.value, -255.0, 255.0);
}

/// Whether any part of a cell can lie in the picture; wide intervals put most cells beside it.
bool inView(const std::array<ui::Vec2, 4>& corners, const SurfaceView& view) {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  return right >= 0 && left <= view.width && bottom >= 0 && top <= view.height;
}

}  // namespace

SurfaceView::SurfaceView(int width, int height, double zoom) : width(width), height(height) {
  const double xa = -6 * zoom, xb = 6 * zoom, ya = -5 * zoom, yb = 5 * zoom;
  sx = width / (xb - xa);
  sy = height / (yb - ya);
  x0 = std::nearbyint(-xa * width / (xb - xa));
  y0 = std::nearbyint(height * ya / (yb - ya) + height);
}

ui::Vec2 SurfaceView::project(double x, double y, double z) const {
  const double column = x0 + y * sx;
  return {std::trunc(column - x * sx / 2), std::trunc(y0 + x * sx / 2 - z * sy)};
}

ui::Color cellShade(const std::array<ui::Vec2, 4>& c) {
  double n = (c[2].x - c[0].x) * (c[1].y - c[0].y) - (c[1].x - c[0].x) * (c[2].y - c[0].y);
  if (n > 512) n = 510;
  if (n < 10) n = 10;
  const int level = static_cast<int>(std::nearbyint(255 * (n / 1024 + 0.5)));
  return ui::Color(level, level, 0);
}

Surface surfaceCells(std::string_view term, double u1, double u2, const SurfaceView& view) {
  Surface surface;
  if (!std::isfinite(u1) || !std::isfinite(u2) || u2 - u1 > kWidestSurfaceInterval) {
    surface.problem = "Das Intervall ist zu groß (höchstens 50 Einheiten).";
    return surface;
  }
  if (u2 <= u1) {
    surface.problem = "Das Intervall ist leer.";
    return surface;
  }
  const base::SlotTerm slots = base::termInSlots(term, "XY");
  if (!slots.error.empty()) {
    surface.problem = slots.error;
    return surface;
  }
  const terms::Term f(slots.text);
  const double savedR = terms::termspeicher.R;
  // The columns of y from u1 to u2, as far as they lie in the picture.
  const double last =
      (view.width + 2 - view.x0) / view.sx > u2 ? std::nearbyint(view.sx * u2 + view.x0) : view.width + 2;
  const double first = (1 - view.x0) / view.sx < u1 ? std::nearbyint(view.sx * u1 + view.x0) : 1;
  const auto corner = [&](double column, double x) -> std::optional<ui::Vec2> {
    const double y = (column - view.x0) / view.sx;
    const std::optional<double> z = heightAt(f, x, y);
    if (!z) return std::nullopt;
    return view.project(x, y, *z);
  };
  for (double x = u1; x < u2; x += kSlice) {
    const double back = x, front = std::min(x + kSlice, u2);
    std::optional<ui::Vec2> a = corner(first, back), b = corner(first, front);
    // The first cell always, the others while their right edge lies left of the last column.
    for (double k = first + kCellColumns; k == first + kCellColumns || k < last; k += kCellColumns) {
      const std::optional<ui::Vec2> c = corner(k, front), d = corner(k, back);
      if (a && b && c && d) {
        const std::array<ui::Vec2, 4> corners = {*a, *b, *c, *d};
        if (inView(corners, view)) surface.cells.push_back({corners, cellShade(corners)});
      }
      a = d;
      b = c;
    }
  }
  terms::termspeicher.R = savedR;
  return surface;
}

void drawSurfaceAxes(ui::Canvas& canvas, const SurfaceView& view) {
  const double w = view.width, h = view.height, x0 = view.x0, y0 = view.y0;
  canvas.pen = ui::Pen(ui::kBlack);
  canvas.font.color = ui::kBlack;
  base::pfeilzeichnen(canvas, x0, h - 10, x0, 10);
  canvas.textOut(x0 - 15, 10, "z");
  base::pfeilzeichnen(canvas, 10, y0, w - 10, y0);
  canvas.textOut(w - 20, y0 - 25, "y");
  const ui::Vec2 end = h - y0 < x0 ? ui::Vec2(x0 - (h - y0) + 80, h - 80) : ui::Vec2(80, y0 + x0 - 80);
  base::pfeilzeichnen(canvas, {x0 + 40, y0 - 40}, end);
  canvas.textOut(end, "x");
  if (y0 > -6 && y0 + 6 < h && x0 > 10 && x0 - 10 < w) canvas.textOut(x0 - 10, y0 + 6, "0");
}

std::string partialDerivative(std::string_view term, std::string_view button) {
  const auto x = [](std::string_view t) { return terms::ableitung(t, 'X'); };
  const auto y = [](std::string_view t) { return terms::ableitung(t, 'Y'); };
  if (button == "df/dx") return x(term);
  if (button == "df/dy") return y(term);
  const std::string first = button == "d²f/dyy" ? y(term) : x(term);
  if (first.empty() || first.size() > 80) return "";
  return button == "d²f/dxx" ? x(first) : y(first);
}

}  // namespace topics::collections
