#include "topics/science/physics/interference.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <span>
#include <vector>

#include "base/parallel_rows.h"
#include "platform/ui/canvas.h"

namespace topics::science {
namespace {

constexpr ui::Color kYellow{255, 255, 0};
constexpr int kBarrierLeft = 140, kBarrierRight = 160;

/// g rounded half away from zero, as lround rounds, and held to 0 … 254. From one half on, adding a half and cutting
/// off rounds exactly so, without a call of the library for each pixel.
std::uint8_t grey(double g) {
  if (!(g >= 0.5)) return 0;
  return g >= 253.5 ? 254 : static_cast<std::uint8_t>(g + 0.5);
}

/// The level of two sources whose waves have the values w1 and w2 at a pixel; its rounding is the grey.
double twoSourcesLevel(const WaveSettings& s, double w1, double w2) { return 126 * (w1 + s.q * w2) / (s.q + 1) + 127; }

std::uint8_t twoSourcesGrey(const WaveSettings& s, double w1, double w2) { return grey(twoSourcesLevel(s, w1, w2)); }

/// sin t within 2e-15 for |t| < 10^5, several times quicker than the library's. The nearest multiple k·π/2 is taken
/// off in three parts, of which the first two times k are exact, so the rest y with |y| ≤ π/4 is right to about
/// 3e-16; then the Taylor series of sine or cosine at y, whose first term left out is below 5e-17.
double quickSine(double t) {
  if (!(std::abs(t) < 1e5)) return std::sin(t);
  constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1, kNearest = 0x1.8p52;
  constexpr double kHalfPi1 = 0x1.921fb544p0, kHalfPi2 = 0x1.0b4611a6p-34, kHalfPi3 = 0x1.3198a2e037073p-69;
  const double k = (t * kTwoOverPi + kNearest) - kNearest;
  const double y = ((t - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3, y2 = y * y;
  const double sine =
      y + y * y2 *
              (-1 / 6.0 +
               y2 * (1 / 120.0 + y2 * (-1 / 5040.0 + y2 * (1 / 362880.0 + y2 * (-1 / 39916800.0 +
                                                                                y2 * (1 / 6227020800.0 +
                                                                                      y2 * (-1 / 1307674368000.0)))))));
  const double cosine =
      1 + y2 * (-1 / 2.0 +
                y2 * (1 / 24.0 +
                      y2 * (-1 / 720.0 +
                            y2 * (1 / 40320.0 + y2 * (-1 / 3628800.0 +
                                                      y2 * (1 / 479001600.0 + y2 * (-1 / 87178291200.0 +
                                                                                    y2 * (1 / 20922789888000.0))))))));
  switch (static_cast<long long>(k) & 3) {
    case 0: return sine;
    case 1: return cosine;
    case 2: return -sine;
    default: return -cosine;
  }
}

/// How far a level computed from the quick sine and distance may lie from the one of the library's functions. The
/// distance, below 256, is off by 2 units of its last place at most, and the wave's argument, below 2^16, by f times
/// that and two of its own units: together 3e-11, which times 126 is 4e-9. Levels nearer than this to a half between
/// two greys are computed again as waveGrey computes them.
constexpr double kLevelError = 1e-6;

/// A row of the two sources' picture. The sources lie mirrored about the middle column, so the distance of the pixel
/// x' = 2·hw − x from one source is that of x from the other: each distance is taken once, and with equal frequencies
/// and phases each wave value too. Distances and waves are quick, and exact where the grey depends on it.
void twoSourcesRow(const WaveSettings& s, int y, int hw, int hh, std::span<ui::Color> row) {
  const int w = static_cast<int>(row.size());
  const double u = s.distance / 10, dy = (y - hh) / 100.0;
  const auto dx = [hw](int x) { return (x - hw) / 100.0; };
  const auto distance = [dy](double dx) { return std::sqrt(dx * dx + dy * dy); };
  const auto mirrored = [&](int x) { return 2 * hw - x >= 0 && 2 * hw - x < w; };
  std::vector<double> r1(static_cast<std::size_t>(w)), wave1(r1.size());
  for (int x = 0; x < w; ++x) {
    r1[static_cast<std::size_t>(x)] = distance(dx(x) + u);
    wave1[static_cast<std::size_t>(x)] = quickSine(s.f1 * r1[static_cast<std::size_t>(x)] + s.phase1);
  }
  const bool alike = s.f1 == s.f2 && s.phase1 == s.phase2;
  for (int x = 0; x < w; ++x) {
    const auto m = static_cast<std::size_t>(2 * hw - x);
    double wave2;
    if (alike && mirrored(x)) {
      wave2 = wave1[m];
    } else {
      const double r2 = mirrored(x) ? r1[m] : distance(dx(x) - u);
      wave2 = quickSine(s.f2 * r2 + s.phase2);
    }
    const double level = twoSourcesLevel(s, wave1[static_cast<std::size_t>(x)], wave2);
    const bool safe = level > 0 && level < 255 && std::abs(level - static_cast<int>(level) - 0.5) > kLevelError;
    const std::uint8_t g = safe ? grey(level) : waveGrey(s, x, y, hw, hh);
    row[static_cast<std::size_t>(x)] = ui::Color{g, g, g};
  }
}

}  // namespace

std::uint8_t waveGrey(const WaveSettings& s, int x, int y, int hw, int hh) {
  using std::sin;
  const double u = s.distance / 10;
  if (s.pattern == WavePattern::TwoSources) {
    const double dx = (x - hw) / 100.0, dy = (y - hh) / 100.0;
    const double r1 = std::hypot(dx + u, dy), r2 = std::hypot(dx - u, dy);
    return twoSourcesGrey(s, sin(s.f1 * r1 + s.phase1), sin(s.f2 * r2 + s.phase2));
  }
  if (x <= kBarrierRight) return grey(std::round(126 * sin(s.f1 * x / 100.0 + s.phase1)) + 127);
  // Behind the barrier each opening sends out a circular wave with the phase that the plane wave has there.
  const double p = s.f1 * kBarrierRight / 100.0 + s.phase1;
  const int half = static_cast<int>(std::lround(10 * s.distance));
  const double dx = (x - kBarrierRight) / 100.0;
  const double rA = std::hypot(dx, (y - (hh + half)) / 100.0), rB = std::hypot(dx, (y - (hh - half)) / 100.0);
  double w;
  if (s.pattern == WavePattern::DoubleSlit) {
    w = sin(s.f1 * rA + p) + sin(s.f1 * rB + p);
  } else if (y > hh - 2 + half) {
    w = 2 * sin(s.f1 * rA + p);
  } else if (y >= hh + 2 - half) {
    w = 2 * sin(s.f1 * x / 100.0 + s.phase1);
  } else {
    w = 2 * sin(s.f1 * rB + p);
  }
  return grey(std::round(63 * w) + 127);
}

void drawWavePattern(ui::Bitmap& picture, const WaveSettings& s) {
  const int w = picture.width(), hw = w / 2, hh = picture.height() / 2;
  // The rows are taken here, so that the threads below only write into pixels of their own.
  std::vector<std::span<ui::Color>> rows;
  for (int y = 0; y < picture.height(); ++y) rows.push_back(picture.row(y));
  const auto computeRow = [&](int y, const std::atomic<bool>&) {
    const std::span<ui::Color> row = rows[static_cast<std::size_t>(y)];
    if (s.pattern == WavePattern::TwoSources) {
      twoSourcesRow(s, y, hw, hh, row);
    } else {
      for (int x = 0; x < w; ++x) {
        const std::uint8_t g = waveGrey(s, x, y, hw, hh);
        row[x] = ui::Color{g, g, g};
      }
    }
    const int mirror = 2 * hh - 1 - y;
    // Row hh is computed itself, not mirrored, whatever thread comes first.
    if (mirror > hh && mirror < picture.height())
      std::ranges::copy(row, rows[static_cast<std::size_t>(mirror)].begin());
    return true;
  };
  base::computeRows(std::min(hh + 1, picture.height()), computeRow, [](const base::RowsDone&) { return true; });
  ui::Canvas& canvas = picture.canvas();
  if (s.pattern == WavePattern::TwoSources) {
    const int d = static_cast<int>(std::lround(10 * s.distance));
    canvas.pen = ui::Pen{ui::kBlack};
    canvas.brush = kYellow;
    for (const int x : {hw - d, hw + d}) canvas.ellipse(x - 4, hh - 4, x + 5, hh + 5);
  } else {
    drawBarrier(canvas, s, picture.height());
  }
}

void drawBarrier(ui::Canvas& canvas, const WaveSettings& s, int height) {
  const int hh = height / 2, half = static_cast<int>(std::lround(10 * s.distance));
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::kWhite;
  canvas.rectangle(kBarrierLeft, 0, kBarrierRight + 1, 2 * hh);
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = kYellow;
  const auto piece = [&](int top, int bottom) {
    if (bottom > top) canvas.rectangle(kBarrierLeft, top, kBarrierRight, bottom);
  };
  if (s.pattern == WavePattern::DoubleSlit) {
    piece(0, hh - 2 - half);
    piece(hh + 2 - half, hh - 2 + half);
    piece(hh + 2 + half, 2 * hh);
  } else {
    piece(0, hh + 2 - half);
    piece(hh - 2 + half, 2 * hh);
  }
}

}  // namespace topics::science
