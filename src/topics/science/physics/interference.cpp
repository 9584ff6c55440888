#include "topics/science/physics/interference.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"

namespace topics::science {
namespace {

constexpr ui::Color kYellow{255, 255, 0};
constexpr int kBarrierLeft = 140, kBarrierRight = 160;

std::uint8_t grey(double g) { return static_cast<std::uint8_t>(std::clamp(std::lround(g), 0L, 254L)); }

}  // namespace

std::uint8_t waveGrey(const WaveSettings& s, int x, int y, int hw, int hh) {
  using std::sin;
  const double u = s.distance / 10;
  if (s.pattern == WavePattern::TwoSources) {
    const double dx = (x - hw) / 100.0, dy = (y - hh) / 100.0;
    const double r1 = std::hypot(dx + u, dy), r2 = std::hypot(dx - u, dy);
    return grey(126 * (sin(s.f1 * r1 + s.phase1) + s.q * sin(s.f2 * r2 + s.phase2)) / (s.q + 1) + 127);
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
  for (int y = 0; y <= hh && y < picture.height(); ++y) {
    const std::span<ui::Color> row = picture.row(y);
    for (int x = 0; x < w; ++x) {
      const std::uint8_t g = waveGrey(s, x, y, hw, hh);
      row[x] = ui::Color{g, g, g};
    }
    const int mirror = 2 * hh - 1 - y;
    if (mirror > y && mirror < picture.height()) {
      const std::span<ui::Color> other = picture.row(mirror);
      std::copy(row.begin(), row.end(), other.begin());
    }
  }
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
