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

namespace {

/// The exponents for up to four values of b side by side: each lane does exactly the steps of a single orbit, and
/// the independent lanes keep the processor busy while one waits for its last step.
template <int kLanes>
void exponentsSideBySide(std::string_view folge, int warmUp, int summed, double a, const double* b, double x0,
                         double* exponents) {
  // The letters of the sequence in order, so that no step divides to find its letter.
  std::vector<bool> isA;
  for (const char letter : folge) isA.push_back(letter == 'a');
  if (isA.empty()) isA.push_back(false);
  // The logarithms are summed as the logarithm of their product, taken before it can leave the range of doubles.
  constexpr double kLargest = 1e150, kSmallest = 1e-150;
  constexpr int kMostFactors = 64;
  double x[kLanes], sum[kLanes], product[kLanes];
  int failures[kLanes], factors[kLanes];
  for (int lane = 0; lane < kLanes; ++lane) {
    x[lane] = x0;
    sum[lane] = 0;
    product[lane] = 1;
    failures[lane] = factors[lane] = 0;
  }
  std::size_t next = 0;
  for (int k = 1; k <= warmUp + summed; ++k) {
    const bool letterA = isA[next];
    if (++next == isA.size()) next = 0;
    for (int lane = 0; lane < kLanes; ++lane) {
      const double r = letterA ? a : b[lane];
      x[lane] = r * x[lane] * (1 - x[lane]);
      if (k <= warmUp) continue;
      const double slope = std::abs(r - 2 * r * x[lane]);
      if (!(slope > 0 && std::isfinite(slope))) {
        ++failures[lane];
        continue;
      }
      product[lane] *= slope;
      if (++factors[lane] == kMostFactors || product[lane] > kLargest || product[lane] < kSmallest) {
        sum[lane] += std::log(product[lane]);
        product[lane] = 1;
        factors[lane] = 0;
      }
    }
  }
  for (int lane = 0; lane < kLanes; ++lane) {
    sum[lane] += std::log(product[lane]);
    exponents[lane] = summed - failures[lane] > 0 ? sum[lane] / (summed - failures[lane]) : kNoExponent;
  }
}

}  // namespace

double ljapunowexponent(std::string_view folge, int warmUp, int summed, double a, double b, double x0) {
  double exponent = 0;
  exponentsSideBySide<1>(folge, warmUp, summed, a, &b, x0, &exponent);
  return exponent;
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
  constexpr int kGroup = 4;
  for (; row_ < height_; ++row_) {
    const double a = a_.to - (a_.to - a_.from) * row_ / (height_ - 1);
    while (column_ < width_) {
      // Asked before each pixel; the pixels of a group are computed together, up to the one that said no.
      int count = 0;
      bool goOn = true;
      while (count < kGroup && column_ + count < width_ && goOn) goOn = weiter(column_ + count++, row_);
      double b[kGroup], exponents[kGroup];
      for (int i = 0; i < count; ++i) b[i] = b_.from + (b_.to - b_.from) * (column_ + i) / (width_ - 1);
      if (count == kGroup) {
        exponentsSideBySide<kGroup>(folge_, warmUp_, summed_, a, b, 0.5, exponents);
      } else {
        for (int i = 0; i < count; ++i) exponents[i] = ljapunowexponent(folge_, warmUp_, summed_, a, b[i], 0.5);
      }
      for (int i = 0; i < count; ++i) store(column_ + i, exponents[i]);
      if (!goOn) {
        column_ = 0;  // the interrupted row is done again from its start
        return false;
      }
      column_ += count;
    }
    column_ = 0;
  }
  return true;
}

void LyapunovMap::store(int x, double exponent) {
  if (exponent == kNoExponent) return;
  const float lambda = float(exponent);
  lambdas_[static_cast<std::size_t>(x + width_ * row_)] = lambda;
  if (lambda < lambdaMin_)
    lambdaMin_ = lambda;
  else if (lambda > lambdaMax_)
    lambdaMax_ = lambda;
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
