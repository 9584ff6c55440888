#include "topics/analysis/chaos/term_pictures.h"

#include <algorithm>
#include <cmath>

#include "base/drawing.h"
#include "platform/checked.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/bitmap.h"
#include "terms/term.h"

namespace topics::analysis {
namespace {

/// The parameter P of the term language, restored when the picture is done.
class ParameterP {
 public:
  explicit ParameterP(double after) : after_(after) {}
  ~ParameterP() { terms::termspeicher.P = after_; }
  void set(double value) { terms::termspeicher.P = value; }

 private:
  double after_;
};

}  // namespace

std::string termInXAndP(const std::string& text) {
  std::string term = platform::toUpper(text);
  std::replace(term.begin(), term.end(), 'Y', 'P');
  return term;
}

double foldedValue(double v) {
  if (!std::isfinite(v)) return 0;
  return v > 32767 ? (v / 32767 - std::floor(v / 32767)) * 32767 : v;
}

bool circleFractalIndices(const CircleFractal& fractal, IndexField& field, const RowProgress& progress) {
  if (platform::trim(fractal.term).empty()) return true;
  const terms::Term term(termInXAndP(fractal.term));
  const double r = fractal.radius, dy = 2 * r / field.height(), dx = 2 * r / field.width();
  ParameterP parameter(terms::termspeicher.P);
  // The term language keeps its parameters in one place, so the rows are done one after the other.
  return computeRows(
      field.height(),
      [&](int row, const std::atomic<bool>&) {
        for (int j = 0; j < field.width(); ++j) {
          double x = j * dx - r, y = row * dy - r;
          if (fractal.invert && x * x + y * y != 0) {
            const double d = x * x + y * y;
            x /= d;
            y /= d;
          }
          parameter.set(y);
          const double v = foldedValue(std::abs(term.evaluate(x).value * fractal.factor));
          const auto scaled = static_cast<long long>(std::trunc(std::min(fractal.paletteStep * v, 1e15)));
          field.at(j, row) = static_cast<std::uint8_t>(scaled % fractal.modulus);
        }
        return true;
      },
      progress, 1);
}

PlotMapping::PlotMapping(const View& view, ui::Size size)
    : ppx(size.width / (view.xmax - view.xmin)),
      ppy(size.height / (view.ymax - view.ymin)),
      x0(std::nearbyint(-view.xmin * size.width / (view.xmax - view.xmin))),
      y0(std::nearbyint(view.ymin * size.height / (view.ymax - view.ymin) + size.height)) {}

int tickStep(double pixelsPerUnit) {
  if (!(pixelsPerUnit > 0)) return 0;
  // The columns of 1 and k + 1 lie k·ppx apart.
  const double k = std::ceil(30 / pixelsPerUnit - 1e-9);
  return k > 1e9 ? 0 : std::max(1, static_cast<int>(k));
}

void drawTickLines(ui::Canvas& canvas, const PlotMapping& map, ui::Size size, int kx, int ky, bool labelsRight) {
  canvas.brush = ui::Brush::clear();
  canvas.pen = {ui::Color::fromRgb(0xC0C0C0), 1, ui::PenStyle::Dot};
  for (const int direction : {1, -1}) {
    for (long long x = direction * kx; kx > 0; x += direction * kx) {
      const double column = map.column(x);
      if (direction > 0 ? column >= size.width : column <= 0) break;
      canvas.line(column, -1, column, size.height + 1);
      canvas.textOut(column + 2, map.y0 + 2, std::to_string(x));
    }
    // In a view much taller than wide the rows may lie closer than a pixel: no more lines than there are rows.
    for (long long y = direction * ky, lines = 0; ky > 0; y += direction * ky, ++lines) {
      const double row = map.row(y);
      if ((direction > 0 ? row <= 0 : row >= size.height) || lines > size.height) break;
      canvas.line(-1, row, size.width + 1, row);
      canvas.textOut(labelsRight ? map.x0 + 3 : map.x0 - (direction > 0 ? 18 : 24), row + 2, std::to_string(y));
    }
  }
}

namespace {

void drawGrid(ui::Canvas& canvas, const PlotMapping& map, ui::Size size, bool black) {
  const int k = tickStep(map.ppx);
  canvas.font.color = black ? ui::kWhite : ui::kBlack;
  // One step serves both axes.
  drawTickLines(canvas, map, size, k, k, false);
  canvas.pen = {black ? ui::kWhite : ui::kBlack, 1};
  base::pfeilzeichnen(canvas, map.x0, size.height - 10, map.x0, 10);
  canvas.textOut(map.x0 - 16, 12, "y");
}

}  // namespace

std::vector<double> bifurcationValues(const terms::Term& term, double x, const Bifurcation& diagram) {
  ParameterP parameter(diagram.start);
  const int plotted = std::max(10, diagram.plotted), transient = std::max(0, diagram.transient);
  double p = diagram.start;
  // A value the term has not got (a division by 0, a root of a negative number) ends the column as divergence
  // does, rather than going on from the evaluator's stand-in.
  const auto next = [&] {
    parameter.set(p);
    const terms::TermValue value = term.evaluate(x);
    p = value.usable() ? value.value : HUGE_VAL;
  };
  for (int n = 0; n < transient && std::abs(p) < 100; ++n) next();
  std::vector<double> values;
  for (int n = 1; n <= plotted && std::abs(p) < 100; ++n) {
    next();
    if (std::isfinite(p)) values.push_back(p);
  }
  return values;
}

bool bifurcationHasValues(const Bifurcation& diagram, const View& view, int columns) {
  const terms::Term term(platform::toUpper(diagram.term));
  const PlotMapping map(view, {columns, 1});
  for (int i = 1; i <= columns; ++i) {
    if (!bifurcationValues(term, map.u(i), diagram).empty()) return true;
  }
  return false;
}

bool drawBifurcation(ui::Bitmap& picture, const View& view, const Bifurcation& diagram,
                     const std::function<bool()>& progress, const Palette& palette) {
  if (platform::trim(diagram.term).empty()) return true;
  const ui::Size size = picture.size();
  const PlotMapping map(view, size);
  ui::Canvas& canvas = picture.canvas();
  canvas.clear(diagram.black ? ui::kBlack : ui::kWhite);
  if (diagram.grid) {
    if (view.xmin * view.xmax <= 0) drawGrid(canvas, map, size, diagram.black);
    if (view.ymin * view.ymax <= 0) {
      canvas.pen = {diagram.black ? ui::kWhite : ui::kBlack, 1};
      base::pfeilzeichnen(canvas, 10, map.y0, size.width - 10, map.y0);
      canvas.brush = ui::Brush::clear();
      canvas.textOut(size.width - 20, map.y0 + 6, "x");
    }
  }
  const terms::Term term(platform::toUpper(diagram.term));
  for (int i = 1; i <= size.width; ++i) {
    const std::vector<double> values = bifurcationValues(term, map.u(i), diagram);
    for (std::size_t n = 1; n <= values.size(); ++n) {
      const double row = map.row(values[n - 1]);
      if (row > 0 && row < size.height && i < size.width) {
        picture.setPixel(i, static_cast<int>(row), palette[((n / 20) % 255) + 1]);
      }
    }
    if (!progress()) return false;
  }
  return true;
}

}  // namespace topics::analysis
