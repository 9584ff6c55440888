#include "topics/functions/curves/level_picture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "base/text_routines.h"
#include "numbers/bignum/complex_term.h"
#include "terms/derivative.h"
#include "terms/term.h"
#include "terms/term_state.h"
#include "topics/functions/curves/function_tables.h"

namespace topics::functions {
namespace {

using std::numbers::pi;

/// Maps the phase interval onto -34 to 34.
constexpr double kPhaseScale = 1.08225361302489;

int channel(double value) { return std::clamp(static_cast<int>(value), 0, 255); }

/// The bands of the scale from -34 to 34, shared by both kinds of picture.
ui::Color innerBands(double v) {
  if (v < -15) return {0, 0, channel(12.75 * v + 446.25)};
  if (v < -5) return {0, channel(25.5 * v + 382.5), 255};
  if (v < 5) return {channel(25.5 * v + 127.5), 255, channel(127.5 - 25.5 * v)};
  if (v < 15) return {255, channel(382.5 - 25.5 * v), 0};
  return {channel(446.25 - 12.75 * v), 0, 0};
}

ui::Color brighter(ui::Color color, int amount) {
  return {std::min(255, color.red() + amount), std::min(255, color.green() + amount),
          std::min(255, color.blue() + amount)};
}

}  // namespace

ui::Color levelColor(double v) {
  if (!(v >= -40 && v < 40)) return ui::kBlack;
  if (v < -34) return {0, 0, 25};
  if (v >= 34) return {25, 0, 0};
  return innerBands(v);
}

ui::Color complexLevelColor(double v) {
  if (!(v >= -40 && v < 40)) return ui::kBlack;
  if (v < -34) return {0, 0, static_cast<int>(std::lround(60 + v))};
  if (v >= 34) return {static_cast<int>(std::lround(60 - v)), 0, 0};
  return innerBands(v);
}

ui::Color maxwellColor(double phi) {
  phi = std::fmod(phi, 2 * pi);
  if (phi < 0) phi += 2 * pi;
  const int sector = std::min(5, static_cast<int>(3 * phi / pi));
  const int f = std::clamp(static_cast<int>(std::lround((phi - sector * pi / 3) * 243.5070629306)), 0, 255);
  switch (sector) {
    case 0: return {255, f, 0};
    case 1: return {255 - f, 255, 0};
    case 2: return {0, 255, f};
    case 3: return {0, 255 - f, 255};
    case 4: return {f, 0, 255};
    default: return {255, 0, 255 - f};
  }
}

ColorAt realLevelPicture(const std::string& term, RealView& view, double range, std::string& equation) {
  std::string shown = term;
  if (view == RealView::DerivativeX || view == RealView::DerivativeY) {
    const std::string derivative = view == RealView::DerivativeX ? base::ableitungstext(term) : terms::ableitungy(term);
    if (derivative.empty()) {
      view = RealView::Function;
    } else {
      shown = derivative;
    }
  }
  equation = "Z = " + shown;
  const double scale = 35 / range;
  return [f = std::make_shared<terms::Term>(withYAsP(shown)), view, scale](double x, double y) {
    terms::termspeicher.P = y;
    const terms::TermValue value = f->evaluate(x);
    if (value.status != terms::kValid || !std::isfinite(value.value)) return ui::kBlack;
    double v = value.value;
    if (view == RealView::Modulus) v = std::abs(v);
    if (view == RealView::Reciprocal) v = v == 0 ? 1 / (v + 0.0001) : 1 / v;
    return levelColor(10 * v * scale);
  };
}

ColorAt complexLevelPicture(const std::string& term, ComplexView view, double range, bool colorCircle, int brightness) {
  std::string prepared = term;
  numbers::komplextermvorbereiten(prepared);
  const double scale = view == ComplexView::Phase ? 1 : 35 / range;
  return [prepared, view, scale, colorCircle, brightness](double x, double y) {
    const numbers::KomplexWert w = numbers::komplextermwert(prepared, {x, y});
    if (numbers::komplexfehler != numbers::kKomplexGueltig) return ui::kBlack;
    if (view != ComplexView::Phase) {
      const double v = view == ComplexView::RealPart ? w.real() : view == ComplexView::Modulus ? std::abs(w) : w.imag();
      return complexLevelColor(10 * v * scale);
    }
    const double phi = std::atan2(w.imag(), w.real());
    ui::Color color = colorCircle ? maxwellColor(phi) : complexLevelColor(10 * kPhaseScale * phi);
    if (brightness > 0) {
      // Rings of equal modulus on a logarithmic scale.
      const double rings = 2 * std::log(std::abs(w) + 1);
      color = brighter(color, static_cast<int>(std::lround((rings - std::floor(rings)) * 10 * brightness)));
    }
    return color;
  };
}

}  // namespace topics::functions
