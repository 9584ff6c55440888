#include "topics/simulations/lyapunov/lyapunov_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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

/// Eight orbits side by side, one in each lane: four pairs, each pair in one vector register of two doubles.
constexpr int kWidth = 2, kVectors = 4, kLanes = kWidth * kVectors;
using Pair = double __attribute__((vector_size(kWidth * sizeof(double))));
using PairBits = std::int64_t __attribute__((vector_size(kWidth * sizeof(double))));
struct Lanes {
  Pair pairs[kVectors];
  double& operator[](int lane) { return pairs[lane / kWidth][lane % kWidth]; }
};

/// The exponents for eight values of b at once. Each lane does the steps of a single orbit, so that its exponent is
/// the one that orbit has alone; the lanes only keep the processor busy. The rare cases (a factor of 0 or one that is
/// not finite, a product about to leave the doubles) are looked at lane by lane, so that the common step has no
/// branch.
void exponentsSideBySide(std::string_view folge, int warmUp, int summed, double a, const Lanes& b, double x0,
                         Lanes& exponents) {
  // The letters of the sequence in order, so that no step divides to find its letter.
  std::vector<char> isA;
  for (const char letter : folge) isA.push_back(letter == 'a');
  if (isA.empty()) isA.push_back(false);
  std::size_t next = 0;
  const auto letterA = [&] {
    const bool isLetterA = isA[next];
    if (++next == isA.size()) next = 0;
    return isLetterA;
  };
  const Pair as = a - Pair{}, twoAs = 2 * as;
  Pair twoBs[kVectors], x[kVectors];
  for (int v = 0; v < kVectors; ++v) {
    twoBs[v] = 2 * b.pairs[v];
    x[v] = x0 - Pair{};
  }
  for (int k = 0; k < warmUp; ++k) {
    const bool useA = letterA();
#pragma GCC unroll 4
    for (int v = 0; v < kVectors; ++v) x[v] = (useA ? as : b.pairs[v]) * x[v] * (1 - x[v]);
  }
  // ln |f'| is summed as the logarithm of the product of the factors, taken before the product leaves this range.
  constexpr double kLargest = 1e150, kSmallest = 1e-150;
  const PairBits magnitude = ~PairBits(-0.0 - Pair{});
  Lanes sum{}, product, before, slopes;
  for (Pair& pair : product.pairs) pair = 1 - Pair{};
  int failures[kLanes] = {};
  for (int k = 0; k < summed; ++k) {
    const bool useA = letterA();
    PairBits leaving{};
#pragma GCC unroll 4
    for (int v = 0; v < kVectors; ++v) {
      const Pair r = useA ? as : b.pairs[v], twoR = useA ? twoAs : twoBs[v];
      x[v] = r * x[v] * (1 - x[v]);
      slopes.pairs[v] = Pair(PairBits(r - twoR * x[v]) & magnitude);
      before.pairs[v] = product.pairs[v];
      const Pair p = product.pairs[v] *= slopes.pairs[v];
      leaving |= ~((p >= kSmallest) & (p <= kLargest));
    }
    if (!(leaving[0] | leaving[1])) continue;
    for (int lane = 0; lane < kLanes; ++lane) {
      if (product[lane] >= kSmallest && product[lane] <= kLargest) continue;
      const double slope = slopes[lane];
      if (slope > 0 && slope <= std::numeric_limits<double>::max()) {
        sum[lane] += std::log(product[lane]);
        product[lane] = 1;
      } else {
        // A step whose derivative is 0, or not finite, is left out of the mean.
        product[lane] = before[lane];
        ++failures[lane];
      }
    }
  }
  for (int lane = 0; lane < kLanes; ++lane) {
    sum[lane] += std::log(product[lane]);
    const int counted = summed - failures[lane];
    exponents[lane] = counted > 0 ? sum[lane] / counted : kNoExponent;
  }
}

}  // namespace

double ljapunowexponent(std::string_view folge, int warmUp, int summed, double a, double b, double x0) {
  Lanes bs, exponents{};
  for (int lane = 0; lane < kLanes; ++lane) bs[lane] = b;
  exponentsSideBySide(folge, warmUp, summed, a, bs, x0, exponents);
  return exponents[0];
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
  constexpr int kGroup = kLanes;
  for (; row_ < height_; ++row_) {
    const double a = a_.to - (a_.to - a_.from) * row_ / (height_ - 1);
    while (column_ < width_) {
      // Asked before each pixel; the pixels of a group are computed together, up to the one that said no.
      int count = 0;
      bool goOn = true;
      while (count < kGroup && column_ + count < width_ && goOn) goOn = weiter(column_ + count++, row_);
      // Lanes beyond the pixels asked for repeat the last one and are not stored.
      Lanes b{}, exponents{};
      for (int i = 0; i < kGroup; ++i)
        b[i] = b_.from + (b_.to - b_.from) * (column_ + std::min(i, count - 1)) / (width_ - 1);
      exponentsSideBySide(folge_, warmUp_, summed_, a, b, 0.5, exponents);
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
