#include "topics/functions/curve_topics/function_course.h"

#include <cmath>

#include "base/number_text.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

constexpr double kStep = 0.001;

std::optional<double> slopeAt(const std::string& term, double x) {
  const std::optional<double> y = functionValue(term, x), y2 = functionValue(term, x + kStep);
  if (!y || !y2) return std::nullopt;
  return (*y2 - *y) / kStep;
}

}  // namespace

std::optional<double> functionValue(const std::string& term, double x) {
  const double value = terms::termwert(term, x);
  if (terms::termspeicher.termstatus != terms::kValid || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::string> tangentTerm(const std::string& term, double x) {
  const std::optional<double> y = functionValue(term, x), m = slopeAt(term, x);
  if (!y || !m) return std::nullopt;
  return base::zahlzutextp2(*m) + "*X" + base::zahlmitvorzeichenp(*y - *m * x, 1, 4);
}

std::optional<PlotLine> normalLine(const std::string& term, double x) {
  const std::optional<double> y = functionValue(term, x), m = slopeAt(term, x);
  if (!y || !m) return std::nullopt;
  if (std::abs(*m) <= 0.01) return PlotLine{.vertical = x};
  return PlotLine{.term = base::zahlzutextp2(-1 / *m) + "*X" + base::zahlmitvorzeichenp(*y + x / *m, 1, 4)};
}

std::optional<std::string> secantTerm(const std::string& term, double xa, double xb) {
  const std::optional<double> ya = functionValue(term, xa), yb = functionValue(term, xb);
  if (xa == xb || !ya || !yb) return std::nullopt;
  const double m = (*yb - *ya) / (xb - xa);
  return base::zahlzutextp(m, 1, 3) + "*X" + base::zahlmitvorzeichenp(*yb - m * xb, 1, 4);
}

std::optional<ui::Vec2> curvatureCentre(const std::string& term, double x) {
  const std::optional<double> y0 = functionValue(term, x), y1 = functionValue(term, x + kStep),
                              y2 = functionValue(term, x + 2 * kStep);
  if (!y0 || !y1 || !y2) return std::nullopt;
  const double d1 = (*y1 - *y0) / kStep, d1next = (*y2 - *y1) / kStep, d2 = (d1next - d1) / kStep;
  if (d2 == 0 || !std::isfinite(d2)) return std::nullopt;
  const ui::Vec2 centre{x - (d1 * d1 + 1) * d1 / d2, *y0 + (d1 * d1 + 1) / d2};
  if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) return std::nullopt;
  return centre;
}

}  // namespace topics::functions
