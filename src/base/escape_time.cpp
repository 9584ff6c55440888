#include "base/escape_time.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/random.h"

namespace base {
namespace {

using Complex = std::complex<double>;

/// v mod 256 of a non-negative count, as a palette index.
std::uint8_t indexOf(long long v) { return static_cast<std::uint8_t>(((v % 256) + 256) % 256); }

/// round(v) mod 256 with halves to even; a value that is not finite gives 0.
std::uint8_t roundedIndex(double v) {
  if (!std::isfinite(v)) return 0;
  const double r = std::fmod(std::nearbyint(v), 256.0);
  return indexOf(static_cast<long long>(r));
}

/// trunc(v) mod 256; a value that is not finite gives 0.
std::uint8_t truncatedIndex(double v) {
  if (!std::isfinite(v)) return 0;
  return indexOf(static_cast<long long>(std::fmod(std::trunc(v), 256.0)));
}

Complex inverted(Complex z) {
  const double d = std::norm(z);
  return d != 0 ? std::conj(z) / d : z;
}

/// The index of an orbit that did or did not escape, by the colour rule of the escape-time pictures.
std::uint8_t escapeIndex(bool escaped, int steps, double insideSize, const EscapeSettings& settings) {
  if (escaped) return indexOf(static_cast<long long>(settings.paletteStep) * steps);
  return settings.colorInside ? roundedIndex(settings.paletteStep * 100.0 * insideSize) : 0;
}

/// The step counter of the classic pictures is a 16-bit value; a limit below 1 would make it wrap around first.
int classicLimit(int limit) {
  const auto limit16 = static_cast<std::int16_t>(limit);
  return limit16 < 1 ? 1 : limit16;
}

/// The classic orbit: z := z² + c from z0, counting to `limit`; returns the steps, `limit` meaning "did not escape".
int classicOrbit(double x, double y, double cr, double ci, int limit) {
  int k = 0;
  double x2 = x * x, y2 = y * y;
  for (;;) {
    if (++k == limit) return k;
    y = 2 * x * y + ci;
    x = x2 - y2 + cr;
    x2 = x * x;
    y2 = y * y;
    if (x2 + y2 >= 4) return k;
  }
}

/// A picture whose rows are counted from the top: pixel (j, r) stands for the point that `point` gives.
template <class PixelIndex>
bool fillRows(IndexField& field, const RowProgress& progress, int threads, const PixelIndex& pixelIndex) {
  const int w = field.width();
  return computeRows(
      field.height(),
      [&](int r, const std::atomic<bool>& stop) {
        std::uint8_t* row = field.row(r);
        for (int j = 0; j < w; ++j) {
          if (stop.load(std::memory_order_relaxed)) return false;
          row[j] = pixelIndex(j, r);
        }
        return true;
      },
      progress, threads);
}

/// The classic pictures place their pixels one step in from the top-left corner.
struct ClassicGrid {
  ClassicGrid(const View& view, const IndexField& field)
      : view(view), dx((view.xmax - view.xmin) / field.width()), dy((view.ymax - view.ymin) / field.height()) {}
  double x(int j) const { return view.xmin + (j + 1) * dx; }
  double y(int r) const { return view.ymax - (r + 1) * dy; }
  View view;
  double dx, dy;
};

/// The pictures of the formula family count their rows from the bottom, starting at the view's corner.
struct FormulaGrid {
  FormulaGrid(const View& view, const IndexField& field) : view(view), w(field.width()), h(field.height()) {}
  double x(int j) const { return view.xmin + (view.xmax - view.xmin) * j / w; }
  double y(int r) const { return view.ymin + (view.ymax - view.ymin) * (h - 1 - r) / h; }
  View view;
  int w, h;
};

Complex cube(Complex z) { return z * z * z; }

/// One step of a formula variant. `c` may change (variant 34). `noise` is the random shift of variant 25.
Complex formulaStep(int variant, Complex z, Complex& c, Complex noise) {
  const double x = z.real(), y = z.imag(), a = c.real(), b = c.imag();
  switch (variant) {
    case 1: return cube(z) + c;
    case 2: return std::pow(z * z, 2) + c;
    case 3: return z * std::pow(z * z, 2) + c;
    case 4: return std::pow(cube(z), 2) + c;
    case 5: return z * std::pow(cube(z), 2) + c;
    case 6: return std::pow(z * z, 4) + c;
    case 7: return {x * x - y * y + std::sin(x) * std::cosh(y) + a, 2 * x * y + std::cos(x) * std::sinh(y) + b};
    case 8: return {std::pow(std::sin(x), 2) + std::pow(std::sin(y), 2) + a, 2 * x * y + b};
    case 9:
    case 13: return {x * x - y * y + a - b, 2 * x * y + b};
    case 10: return {x * x - y * y + a, 3 * x * y + b};
    case 11: return {x * x - y * y + x * y + a, 2 * x * y + b};
    case 12: return {x * x - y * y + b, x * x + y * y + a};
    case 14: return {2 * x * y - y, x - x * x + y * y};
    case 15: {
      const double d = x * x + y * y;
      if (d == 0) return 0;
      const double u = ((a * a - b * b) * x + 2 * a * b * y) / d + x;
      const double v = (2 * a * b * x - (a * a - b * b) * y) / d + y;
      return {u * u - v * v, 2 * u * v};
    }
    case 16: {
      const double ex = x < -10 ? 0 : std::exp(x);
      return {ex * std::cos(y) + a - x, ex * std::sin(y) + b - y};
    }
    case 17: return x >= 0 ? (z - 1.0) * c : (z + 1.0) * std::conj(c);
    case 18: return x * b + a * y >= 0 ? (z - 1.0) * c : (z + 1.0) * c;
    case 19: return x >= 0 ? z * z - 1.0 : Complex{x * x - y * y - 1 + a * x, 2 * x * y + b * x};
    case 24: {
      const double t = 2 - x * x - y * y;
      return {t * y + a, t * x + b};
    }
    case 25: return z * z + c + noise;
    case 26: return cube(z) / 5.0 + z * z + c;
    case 27: {
      const double d = a * a + b * b;
      return {x * x - y * y + a / d, 2 * x * y - b / d};
    }
    case 28: return z * z / 2.0 - z + 1.0 + c;
    case 32: return std::conj(z) * std::conj(z) + c;
    case 33: return cube(std::conj(z)) + c;
    case 34: {
      const Complex next = z * z + c;
      c = c / 2.0 + next;
      return next;
    }
    case 35: return cube(z) + (c - 1.0) * z - c;
    default: return z;
  }
}

Complex biomorphStep(int variant, Complex z) {
  const double x = z.real(), y = z.imag();
  switch (variant) {
    case 20: return z * z + 0.5;
    case 21: return cube(z) + 0.5;
    case 22: return std::pow(z * z, 2) + 0.5;
    case 29: return {std::pow(std::sin(x), 2) + std::pow(std::sin(y), 2), 2 * x * y};
    case 30: return {x * std::sin(x) + y * y, 2 * x * y};
    default: return cube(z);
  }
}

/// A seed for the random shift of variant 25 in one row, so that a picture comes out the same on any number of
/// threads.
std::uint64_t rowSeed(int r) { return 0x9E3779B97F4A7C15ULL * (static_cast<std::uint64_t>(r) + 1); }

}  // namespace

bool isEscapeVariant(int variant) {
  return (variant >= 1 && variant <= 19) || (variant >= 24 && variant <= 28) || (variant >= 32 && variant <= 35);
}

bool isBiomorphVariant(int variant) { return (variant >= 20 && variant <= 22) || (variant >= 29 && variant <= 31); }

int mandelbrotSteps(std::complex<double> c, int limit) {
  return classicOrbit(c.real(), c.imag(), c.real(), c.imag(), classicLimit(limit));
}

bool mandelbrotIndices(const View& view, const EscapeSettings& settings, IndexField& field, const RowProgress& progress,
                       int threads) {
  const ClassicGrid grid(view, field);
  const int m = classicLimit(settings.limit);
  return fillRows(field, progress, threads, [&](int j, int r) {
    const double x = grid.x(j), y = grid.y(r);
    const Complex c = settings.invert ? inverted({x, y}) : Complex{x, y};
    const int k = classicOrbit(c.real(), c.imag(), c.real(), c.imag(), m);
    return escapeIndex(k < m, k, x * x + y * y, settings);
  });
}

bool juliaIndices(const View& view, const EscapeSettings& settings, IndexField& field, const RowProgress& progress,
                  int threads) {
  const ClassicGrid grid(view, field);
  const int m = classicLimit(settings.limit);
  return fillRows(field, progress, threads, [&](int j, int r) {
    const double x = grid.x(j), y = grid.y(r);
    const int k = classicOrbit(x, y, settings.c.real(), settings.c.imag(), m);
    return escapeIndex(k < m, k, x * x + y * y, settings);
  });
}

bool escapeTimeIndices(int variant, const View& view, const EscapeSettings& settings, IndexField& field,
                       const RowProgress& progress, int threads) {
  const FormulaGrid grid(view, field);
  const double radius2 = variant == 26 || variant == 28 ? 100 : 9;
  const int m = settings.limit;
  std::vector<platform::Random> noise;
  for (int r = 0; r < field.height(); ++r) noise.emplace_back(rowSeed(r));
  return fillRows(field, progress, threads, [&](int j, int r) {
    const Complex p = settings.invert ? inverted({grid.x(j), grid.y(r)}) : Complex{grid.x(j), grid.y(r)};
    Complex c = settings.julia ? settings.c : p;
    Complex z = settings.julia ? p : (variant == 14 || variant == 15 || variant == 34 || variant == 35 ? c : 0.0);
    if (variant == 28) z.real(-1);
    if (variant == 9 || variant == 11 || variant == 12 || variant == 13 || variant == 18) c.imag(std::abs(c.imag()));
    if (variant == 13 || variant == 18) c.real(std::abs(c.real()));
    Complex shift;
    if (variant == 25) {
      const double r1 = noise[r].real() / 20;
      shift = {r1, noise[r].real() / 20};
    }
    // 1/c of variant 27 has no value at c = 0: that pixel stays inside.
    if (variant == 27 && std::norm(c) == 0) return escapeIndex(false, 0, 0, settings);
    int k = 0;
    bool escaped = false;
    for (;;) {
      z = formulaStep(variant, z, c, shift);
      if (++k > m) break;
      if (!(std::norm(z) <= radius2)) {
        escaped = true;
        break;
      }
    }
    return escapeIndex(escaped, k, std::norm(z), settings);
  });
}

bool biomorphIndices(int variant, const View& view, const EscapeSettings& settings, IndexField& field,
                     const RowProgress& progress, int threads) {
  const FormulaGrid grid(view, field);
  // Without a limit of at least one step an orbit that stays small would never end.
  const int m = std::max(1, settings.limit);
  const double s = settings.paletteStep;
  return fillRows(field, progress, threads, [&](int j, int r) {
    Complex z = settings.invert ? inverted({grid.x(j), grid.y(r)}) : Complex{grid.x(j), grid.y(r)};
    for (int k = 0;;) {
      z = biomorphStep(variant, z);
      ++k;
      if (k >= m || !(std::abs(z.real()) <= 9) || !(std::abs(z.imag()) <= 9)) break;
    }
    const double v = std::norm(z) * s;
    const bool bodyPart = std::abs(z.real()) < 9 || std::abs(z.imag()) < 9;
    if (bodyPart && v < 2147483647) return truncatedIndex(v);
    return settings.colorInside ? roundedIndex(v) : std::uint8_t{0};
  });
}

bool newtonIndices(const View& view, const EscapeSettings& settings, IndexField& field, const RowProgress& progress) {
  const int n = settings.newtonDegree, m = settings.limit;
  std::vector<Complex> roots;
  for (int k = 0; k < n; ++k) roots.push_back(std::polar(1.0, 2 * std::numbers::pi * k / n));
  const double dx = (view.xmax - view.xmin) / field.width(), dy = (view.ymax - view.ymin) / field.height();
  // Where no root is reached, a pixel takes the colour of the one before it, so the rows are done in order.
  int colour = 1;
  return computeRows(
      field.height(),
      [&](int r, const std::atomic<bool>&) {
        for (int j = 0; j < field.width(); ++j) {
          double x = view.xmin + j * dx, y = view.ymax - r * dy;
          int k = 0, hit = -1;
          do {
            const double theta = x == 0 ? 0 : std::atan2(y, x);
            double l = std::sqrt(x * x + y * y);
            if (l < 1e-6) l = 1e-4;
            const double t = (n - 1.0) / n * l;
            double q = std::pow(l, n);
            if (q < 1e-6) q = 1e-4;
            x = t * std::cos(theta) + std::cos((n - 1) * theta) / (n * q);
            y = t * std::sin(theta) - std::sin((n - 1) * theta) / (n * q);
            hit = -1;
            for (int i = 0; i < n && hit < 0; ++i) {
              if (std::norm(Complex{x, y} - roots[i]) < 0.01) hit = i;
            }
            ++k;
          } while (k < m && hit < 0);
          if (!settings.colorInside) {
            colour = k % 256;
          } else if (hit >= 0) {
            colour = hit;
          }
          field.at(j, r) = static_cast<std::uint8_t>(colour);
        }
        return true;
      },
      progress, 1);
}

}  // namespace base
