#include "topics/functions/curve_topics/curve_library.h"

#include <cmath>

#include "base/globals.h"
#include "base/resources.h"
#include "base/user_files.h"
#include "plot/kinds/context.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

std::optional<double> valueAt(const std::string& term, double x) {
  const double value = terms::termwert(term, x);
  if (terms::termspeicher.termstatus != terms::kValid || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::vector<LibraryCurve> curveLibrary() {
  return curvesOf(base::userListOrDelivered("mkurv", base::kTermLibraryLimits,
                                            "Es gilt die mitgelieferte Kurvenbibliothek.", {}, base::curveLibraryFlaw));
}

const LibraryCurve* lastCurveNamed(const std::vector<LibraryCurve>& curves, std::string_view name) {
  const LibraryCurve* found = nullptr;
  for (const LibraryCurve& entry : curves) {
    if (entry.name == name) found = &entry;
  }
  return found;
}

int indexOfCurve(const std::vector<LibraryCurve>& curves, const PlaneCurve& shown) {
  for (int i = 0; i < std::ssize(curves); ++i) {
    const PlaneCurve& curve = curves[i].curve;
    if (curve.polar == shown.polar && (shown.polar ? curve.r == shown.r : curve.x == shown.x && curve.y == shown.y))
      return i;
  }
  return -1;
}

bool drawableRange(double from, double to) {
  return std::isfinite(from) && std::isfinite(to) && std::abs(to - from) <= 1000;
}

std::optional<ui::Vec2> curvePoint(const PlaneCurve& curve, double t) {
  if (curve.polar) {
    const std::optional<double> r = valueAt(plot::replaceName(curve.r, "W", "X"), t);
    if (!r) return std::nullopt;
    return ui::Vec2{*r * std::cos(t), *r * std::sin(t)};
  }
  const std::optional<double> x = valueAt(plot::replaceName(curve.x, "K", "X"), t);
  const std::optional<double> y = valueAt(plot::replaceName(curve.y, "K", "X"), t);
  if (!x || !y) return std::nullopt;
  return ui::Vec2{*x, *y};
}

}  // namespace topics::functions
