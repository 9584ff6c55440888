#include "topics/functions/surface/surface_sampling.h"

#include <algorithm>
#include <cmath>

#include "base/text_routines.h"
#include "numbers/bignum/complex_term.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

double heightOf(numbers::KomplexWert w, SurfaceMode mode) {
  switch (mode) {
    case SurfaceMode::RealPart: return w.real();
    case SurfaceMode::ImaginaryPart: return w.imag();
    case SurfaceMode::Argument: return std::atan2(w.imag(), w.real());
    default: return std::abs(w);
  }
}

}  // namespace

SurfaceMode surfaceModeOf(int number) {
  if (number <= 0) return SurfaceMode::Real;
  return number >= 4 ? (number == 4 ? SurfaceMode::Argument : SurfaceMode::Modulus) : static_cast<SurfaceMode>(number);
}

std::vector<double> sampleSurface(const std::string& term, SurfaceMode mode, const SamplingArea& area) {
  constexpr int n = kSurfaceSamples;
  std::vector<double> heights;
  heights.reserve(n * n);
  const double zLow = std::min(area.zLow, area.zHigh), zHigh = std::max(area.zLow, area.zHigh);
  std::string text = term;
  if (mode == SurfaceMode::Real) {
    base::textersetzen(text, "Y", "(P)");
  } else {
    numbers::komplextermvorbereiten(text);
  }
  const terms::Term real(mode == SurfaceMode::Real ? text : std::string());
  for (int i = 1; i <= n; ++i) {
    const double x = area.xLow + std::abs(area.xHigh - area.xLow) * i / n;
    for (int j = 1; j <= n; ++j) {
      const double y = area.yLow + std::abs(area.yHigh - area.yLow) * j / n;
      double z = 0;
      if (mode == SurfaceMode::Real) {
        terms::termspeicher.P = y;
        z = real.evaluate(x).value;
      } else {
        z = heightOf(numbers::komplextermwert(text, {x, y}), mode);
      }
      heights.push_back(std::isfinite(z) ? std::clamp(z, zLow, zHigh) : 0);
    }
  }
  return heights;
}

bool readableSurfaceTerm(const std::string& term, SurfaceMode mode) {
  if (term.find_first_not_of(' ') == std::string::npos) return false;
  std::string text = term;
  if (mode == SurfaceMode::Real) {
    base::textersetzen(text, "Y", "(P)");
    return terms::Term(text).evaluate(0.5).status != terms::kMalformed;
  }
  numbers::komplextermvorbereiten(text);
  numbers::komplextermwert(text, {0.5, 0.25});
  return (numbers::komplexfehler & numbers::kKomplexFehlerhaft) == 0;
}

}  // namespace topics::functions
