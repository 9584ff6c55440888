#include "topics/analysis/chaos/number_pictures.h"

#include <array>
#include <cmath>
#include <vector>

#include "base/arithmetic.h"
#include "numbers/word/prime_sieve.h"
#include "platform/checked.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"

namespace topics::analysis {
namespace {

constexpr double kDegree = 0.017453292519943295;

using Matrix = std::array<std::array<float, 3>, 3>;

/// Rx(α)·Ry(β)·Rz(γ).
Matrix rotation(const RiemannSphere& sphere) {
  const float c1 = std::cos(sphere.alpha * kDegree), s1 = std::sin(sphere.alpha * kDegree);
  const float c2 = std::cos(sphere.beta * kDegree), s2 = std::sin(sphere.beta * kDegree);
  const float c3 = std::cos(sphere.gamma * kDegree), s3 = std::sin(sphere.gamma * kDegree);
  return {{{c2 * c3, -c2 * s3, s2},
           {c1 * s3 + s1 * s2 * c3, c1 * c3 - s1 * s2 * s3, -s1 * c2},
           {s1 * s3 - c1 * s2 * c3, s1 * c3 + c1 * s2 * s3, c1 * c2}}};
}

}  // namespace

int mandelbrotCount(std::complex<float> c) {
  std::complex<float> z = c;
  int n = 0;
  do {
    z = z * z + c;
    ++n;
  } while (n <= 250 && std::norm(z) <= 4);
  return n;
}

int newtonBasin(std::complex<float> z, int previous) {
  const std::complex<float> roots[] = {{1, 0}, {-0.5f, 0.8660254f}, {-0.5f, -0.8660254f}};
  constexpr int kIndices[] = {2, 11, 6};
  for (int k = 0; k < 20; ++k) {
    for (int r = 0; r < 3; ++r) {
      if (std::abs(z - roots[r]) < 0.07f) return kIndices[r];
    }
    const float size = std::abs(z);
    if (size < 1e-9f) return 0;
    if (size > 1e15f) return previous;
    const float x = z.real(), y = z.imag(), d = 3 * (x * x + y * y) * (x * x + y * y);
    z = {0.666667f * x + (x * x - y * y) / d, 0.666667f * y - 2 * x * y / d};
  }
  return 0;
}

std::complex<float> spherePoint(const RiemannSphere& sphere, int i, int j, int radius) {
  const Matrix m = rotation(sphere);
  const float u = static_cast<float>(i) / radius, v = static_cast<float>(j) / radius;
  const float t = -std::sqrt(std::abs(1 - u * u - v * v));
  const float p = m[0][0] * u + m[0][1] * v + m[0][2] * t;
  const float q = m[1][0] * u + m[1][1] * v + m[1][2] * t;
  const float s = m[2][0] * u + m[2][1] * v + m[2][2] * t + 1;
  if (s == 2) return {0, 0};
  const float k = 2 / (2 - s);
  return {k * p, k * q};
}

bool drawRiemannSphere(ui::Bitmap& picture, const RiemannSphere& sphere, const Palette& palette,
                       const PictureProgress& progress) {
  const int w = picture.width(), h = picture.height();
  picture.canvas().clear(sphere.black ? ui::kBlack : ui::kWhite);
  int radius = platform::roundClamped(0.41458333333333336 * h);
  if (radius % 2 == 0) --radius;
  if (radius < 1) return true;
  const int cx = w / 2, cy = h / 2;
  for (int j = -radius; j <= radius; ++j) {
    const int half = static_cast<int>(std::sqrt(double(radius) * radius - double(j) * j));
    int previous = 0;
    for (int i = -half; i <= half; ++i) {
      const std::complex<float> point = spherePoint(sphere, i, j, radius);
      const int n = sphere.newton ? newtonBasin(point, previous) : mandelbrotCount(point);
      picture.setPixel(cx + i, cy - j, palette[(8 * n) % 256]);
      previous = n;
    }
    if (!progress.step()) return false;
  }
  progress.show();
  return true;
}

bool drawPredatorPrey(ui::Bitmap& picture, const PredatorPrey& model, const Palette& palette,
                      const PictureProgress& progress) {
  const int w = picture.width(), h = picture.height();
  const double a = model.predictor, b = model.corrector;
  const auto f = [](double x, double y) { return x - x * y; };
  const auto g = [](double x, double y) { return x * y - y; };
  const auto channel = [&](double v, int shift) {
    const long long index = std::isfinite(v) && std::abs(v) < 1e12 ? std::llround(1000 * std::abs(v)) % 256 : 0;
    return static_cast<std::uint8_t>((palette[index].rgb() >> shift) & 0xFF);
  };
  for (int j = 1; j < h; ++j) {
    for (int i = 1; i < w; ++i) {
      double x = i * model.preyRange / w + 0.01, y = j * model.predatorRange / h + 0.01;
      ui::Color color = ui::kWhite;
      for (int n = 1;;) {
        const double f0 = f(x, y), g0 = g(x, y), x1 = x + a * f0, y1 = y + a * g0;
        const double nx = x + b / 2 * (f0 + f(x1, y1)), ny = y + b / 2 * (g0 + g(x1, y1));
        x = nx, y = ny;
        const bool preyHome = std::abs(x - 1) < 0.1, predatorHome = std::abs(y - 1) < 0.1;
        if (preyHome && predatorHome) {
          color = palette[1];
        } else if (preyHome) {
          color = palette[11];
        } else if (predatorHome) {
          color = palette[21];
        } else if (!(std::abs(x) <= 10 && std::abs(y) <= 10)) {
          color = ui::kWhite;
        } else if (++n == 101) {
          color = ui::Color(channel(x, 16), channel(y, 8), channel(x + y, 0));
        } else {
          continue;
        }
        break;
      }
      picture.setPixel(i, h - j, color);
    }
    if (!progress.step()) return false;
  }
  progress.show();
  return true;
}

bool drawBinomialTriangle(ui::Bitmap& picture, const BinomialTriangle& triangle, const Palette& palette,
                          const PictureProgress& progress) {
  const int w = picture.width() + 1, h = picture.height();
  picture.canvas().clear(ui::kWhite);
  const std::int64_t m = std::max(triangle.modulus, 1);
  std::vector<std::int64_t> a(w + 5), b(w + 5);
  a[1] = 1;
  for (int r = 2; r < h; ++r) {
    b[1] = 1 % m;
    for (int k = 2; k <= w; ++k) b[k] = (a[k - 1] + a[k]) % m;
    for (int k = 1; k <= w; ++k) {
      const int x = w / 2 - r + 2 * k;
      if (triangle.single) {
        if (b[k] == 1) picture.setPixel(x, r, ui::kBlack);
      } else if (k < w && b[k] != 0) {
        picture.setPixel(x, r, triangle.black ? ui::kBlack : palette[b[k] % 256]);
      }
    }
    a.swap(b);
    if (!progress.step()) return false;
  }
  progress.show();
  return true;
}

namespace {

class Plasma {
 public:
  Plasma(IndexField& heights, double roughness) : cells_(heights), roughness_(roughness) {}

  void divide(int x1, int x2, int y1, int y2) {
    const unsigned a = cell(x1, y1), b = cell(x1, y2), c = cell(x2, y1), d = cell(x2, y2);
    const int xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
    const int dy = platform::roundClamped((y2 - y1) * roughness_), dx = platform::roundClamped((x2 - x1) * roughness_);
    const unsigned left = x1 > 0 ? cell(x1 - 1, ym) : put(x1, ym, displaced(a, b, dy));
    const unsigned top = y1 > 0 ? cell(xm, y1 - 1) : put(xm, y1, displaced(a, c, dx));
    const unsigned right = put(x2, ym, displaced(c, d, dy));
    const unsigned bottom = put(xm, y2, displaced(b, d, dx));
    put(xm, ym, (((left + right) >> 1) + ((top + bottom) >> 1)) >> 1);
    if (x1 < xm) {
      divide(x1, xm, y1, ym);
      divide(x1, xm, ym, y2);
    }
    if (xm + 1 < x2) {
      divide(xm, x2, y1, ym);
      divide(xm, x2, ym, y2);
    }
  }

 private:
  unsigned cell(int x, int y) const { return cells_.at(x, y); }
  unsigned put(int x, int y, unsigned value) {
    cells_.at(x, y) = static_cast<std::uint8_t>(value);
    return value;
  }
  /// The mean of two heights moved at random by up to half of d (taken as an unsigned number), kept in 1 … 255.
  unsigned displaced(unsigned a, unsigned b, int d) {
    const unsigned m = (a + b) >> 1, e = static_cast<unsigned>(d) >> 1;
    if (e <= 1) return m;
    std::int64_t v = std::int64_t{m} + random_.below64(e) - (e >> 1);
    if (v < 0) v = 1;
    const unsigned result = static_cast<unsigned>(v % 256);
    return result == 0 ? 1 : result;
  }

  IndexField& cells_;
  double roughness_;
  platform::Random& random_ = platform::randomSource();
};

}  // namespace

void plasmaHeights(IndexField& heights, double roughness) {
  const int w = heights.width(), h = heights.height();
  if (w < 1 || h < 1) return;
  platform::Random& random = platform::randomSource();
  for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
    heights.at(x, y) = static_cast<std::uint8_t>(random.below(255) + 1);
  }
  Plasma(heights, roughness).divide(0, w - 1, 0, h - 1);
}

int primeWalkModulus(int m) {
  std::int64_t n = std::max(m, 5);
  while (!base::istprim(static_cast<std::uint32_t>(n))) ++n;
  return static_cast<int>(n);
}

bool drawPrimeWalk(ui::Bitmap& picture, int modulus, const PictureProgress& progress, std::uint32_t last) {
  const int w = picture.width(), h = picture.height();
  picture.canvas().clear(ui::kWhite);
  int x = platform::roundClamped(0.75 * w), y = platform::roundClamped(0.25 * h);
  for (const std::uint64_t p : numbers::PrimeSieve(3, last)) {
    switch (p % static_cast<std::uint64_t>(modulus)) {
      case 1: ++x; break;
      case 2: ++y; break;
      case 3: --x; break;
      case 4: --y; break;
      default: break;
    }
    if (x >= 1 && x < w - 1 && y >= 1 && y < h - 1) {
      const std::uint32_t rgb = picture.pixel(x, y).rgb();
      if (rgb >= 0x0202FF) picture.setPixel(x, y, ui::Color::fromRgb(rgb - 0x020200));
    }
    const std::uint64_t next = p + 2;
    if ((next - 1) % 20000 == 0 && progress.due()) {
      progress.heading("Primzahlfraktal " + std::to_string(next));
      if (!progress.show()) return false;
    }
  }
  progress.show();
  return true;
}

void bitPatternIndices(IndexField& field, int modulus, BitMode mode) {
  const int n = std::clamp(modulus, 1, 256);
  for (int y = 0; y < field.height(); ++y) {
    for (int x = 0; x < field.width(); ++x) {
      int index = 0;
      switch (mode) {
        case BitMode::Xor: index = (x ^ y) % n; break;
        case BitMode::And: index = (x & y) % n; break;
        case BitMode::Or: index = (x | y) % n; break;
        case BitMode::Nor: index = 255 - (x | y) % n; break;
      }
      field.at(x, y) = static_cast<std::uint8_t>(index);
    }
  }
}

}  // namespace topics::analysis
