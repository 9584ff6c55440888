#include "topics/simulations/lyapunov/lyapunov_map.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/color_conversion.h"

namespace topics::simulations {
namespace {

ui::Color colouring(LambdaColouring mode, double t, ui::Color single, ui::Color from, ui::Color to) {
  switch (mode) {
    case LambdaColouring::Gradient: return farbmischung(from, to, t);
    case LambdaColouring::ReversedGradient: return farbmischung(from, to, 1 - t);
    case LambdaColouring::Spectrum: return spektralfarbe(t);
    case LambdaColouring::ReversedSpectrum: return spektralfarbe(1 - t);
    case LambdaColouring::Single: break;
  }
  return single;
}

}  // namespace

double ljapunowexponent(std::string_view folge, int warmUp, int summed, double a, double b, double x0) {
  // The parameters in the order of the sequence, so that no step divides to find its letter.
  std::vector<double> parameters;
  for (const char letter : folge) parameters.push_back(letter == 'a' ? a : b);
  if (parameters.empty()) parameters.push_back(b);
  // The logarithms are summed as the logarithm of their product, taken before it can leave the range of doubles.
  constexpr double kLargest = 1e150, kSmallest = 1e-150;
  constexpr int kMostFactors = 64;
  double x = x0, sum = 0, product = 1;
  int failures = 0, factors = 0;
  std::size_t next = 0;
  for (int k = 1; k <= warmUp + summed; ++k) {
    const double r = parameters[next];
    if (++next == parameters.size()) next = 0;
    x = r * x * (1 - x);
    if (k <= warmUp) continue;
    const double slope = std::abs(r - 2 * r * x);
    if (!(slope > 0 && std::isfinite(slope))) {
      ++failures;
      continue;
    }
    product *= slope;
    if (++factors == kMostFactors || product > kLargest || product < kSmallest) {
      sum += std::log(product);
      product = 1;
      factors = 0;
    }
  }
  sum += std::log(product);
  return summed - failures > 0 ? sum / (summed - failures) : kNoExponent;
}

ui::Color spektralfarbe(double t) {
  if (!(t >= 0 && t <= 1)) return ui::kBlack;
  return base::WavelengthToRGB(380 + 400 * t);
}

ui::Color farbmischung(ui::Color from, ui::Color to, double t) {
  if (!(t > 0)) return from;
  if (t >= 1) return to;
  const auto blend = [t](int c1, int c2) { return int(std::nearbyint(c1 * (1 - t) + c2 * t)); };
  return {blend(from.red(), to.red()), blend(from.green(), to.green()), blend(from.blue(), to.blue())};
}

LyapunovMap::LyapunovMap(int width, int height, Range a, Range b, std::string folge, int warmUp, int summed)
    : width_(std::max(width, 2)),
      height_(std::max(height, 2)),
      a_(a),
      b_(b),
      folge_(std::move(folge)),
      warmUp_(warmUp),
      summed_(summed),
      lambdas_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0.0f) {}

double LyapunovMap::done() const { return double(width_ * row_ + column_) / (double(width_) * height_); }

bool LyapunovMap::kartenberechnen(const std::function<bool(int x, int y)>& weiter) {
  for (; row_ < height_; ++row_) {
    const double a = a_.to - (a_.to - a_.from) * row_ / (height_ - 1);
    for (; column_ < width_; ++column_) {
      const bool goOn = weiter(column_, row_);
      const double b = b_.from + (b_.to - b_.from) * column_ / (width_ - 1);
      const double exponent = ljapunowexponent(folge_, warmUp_, summed_, a, b, 0.5);
      if (exponent != kNoExponent) {
        const float lambda = float(exponent);
        lambdas_[static_cast<std::size_t>(column_ + width_ * row_)] = lambda;
        if (lambda < lambdaMin_)
          lambdaMin_ = lambda;
        else if (lambda > lambdaMax_)
          lambdaMax_ = lambda;
      }
      if (!goOn) {
        column_ = 0;  // the interrupted row is done again from its start
        return false;
      }
    }
    column_ = 0;
  }
  return true;
}

ui::Color LyapunovMap::lambdafarbe(float lambda) const {
  if (lambda > 0) {
    const double t = lambdaMax_ != 0 ? lambda / lambdaMax_ : 1;
    return colouring(colours.chaos, t, colours.chaosColour, colours.chaosFrom, colours.chaosTo);
  }
  const double s = lambdaMin_ != 0 ? lambda / lambdaMin_ : 0;
  return colouring(colours.order, 1 - s, colours.orderColour, colours.orderFrom, colours.orderTo);
}

ui::Bitmap LyapunovMap::farbbild() const {
  ui::Bitmap picture(width_, height_);
  for (int y = 0; y < height_; ++y) {
    const std::span<ui::Color> row = picture.row(y);
    for (int x = 0; x < width_; ++x) row[static_cast<std::size_t>(x)] = lambdafarbe(lambda(x, y));
  }
  return picture;
}

}  // namespace topics::simulations
