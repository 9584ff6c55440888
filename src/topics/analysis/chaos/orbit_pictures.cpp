#include "topics/analysis/chaos/orbit_pictures.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/checked.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"

namespace topics::analysis {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

void plot(ui::Bitmap& picture, double x, double y, ui::Color color) {
  picture.setPixel(platform::roundClamped(x), platform::roundClamped(y), color);
}

/// Brought once into [0, 2π), as far as one turn does it.
double turnedOnce(double v) { return v > kTwoPi ? v - kTwoPi : v < 0 ? v + kTwoPi : v; }

/// The fractional part with the sign of the value.
double frac(double v) { return v - std::trunc(v); }

}  // namespace

bool drawStandardMap(ui::Bitmap& picture, double k, int orbits, const Palette& palette,
                     const PictureProgress& progress) {
  const int w = picture.width(), h = picture.height();
  platform::Random& random = platform::randomSource();
  for (int i = 1; i <= std::max(orbits, 20); ++i) {
    double theta = random.real() * kTwoPi, p = random.real() * kTwoPi;
    const ui::Color color = palette[i % 256];
    for (int step = 0; step < 750; ++step) {
      p = turnedOnce(p + k * std::sin(theta));
      theta = turnedOnce(theta + p);
      plot(picture, theta / kTwoPi * w, h - p / kTwoPi * h, color);
    }
    if (!progress.step()) return false;
  }
  progress.show();
  return true;
}

bool drawTorusMap(ui::Bitmap& picture, double k, int thousands, const Palette& palette,
                  const PictureProgress& progress) {
  const int w = picture.width(), h = picture.height();
  platform::Random& random = platform::randomSource();
  double x = random.real(), y = random.real();
  const long long steps = 1000LL * std::max(thousands, 20);
  for (long long i = 1; i <= steps; ++i) {
    const double nx = frac(x + y + k * std::cos(kTwoPi * y) / kTwoPi), ny = frac(2 * y + x);
    x = nx, y = ny;
    plot(picture, w * x, h - h * y, palette[3]);
    if (i % 1024 == 0 && !progress.step()) return false;
  }
  progress.show();
  return true;
}

bool drawCurlicue(ui::Bitmap& picture, const Curlicue& curlicue, const Palette& palette,
                  const PictureProgress& progress) {
  ui::Canvas& canvas = picture.canvas();
  canvas.pen = {ui::kBlack, 1};
  double px = picture.width() * 0.5 + curlicue.offsetX, py = picture.height() * 0.5 + curlicue.offsetY;
  canvas.moveTo(platform::roundClamped(picture.width() / 2 + curlicue.offsetX),
                platform::roundClamped(picture.height() / 2 + curlicue.offsetY));
  canvas.lineTo(platform::roundClamped(px), platform::roundClamped(py));
  // A huge angle is reduced by the remainder, not turn by turn.
  const double turn = std::isfinite(curlicue.turn) ? std::fmod(kTwoPi * curlicue.turn, kTwoPi) : 0;
  const double length = curlicue.zoom * curlicue.step;
  double theta = 0, phi = 0;
  for (int i = 0; i <= curlicue.steps;) {
    double next = theta + turn;
    if (next > kTwoPi) next = std::fmod(next, kTwoPi);
    if (phi > kTwoPi) phi = std::fmod(phi, kTwoPi);
    phi = theta + phi;
    theta = next;
    px += length * std::cos(phi);
    py += length * std::sin(phi);
    canvas.lineTo(platform::roundClamped(px), platform::roundClamped(py));
    ++i;
    canvas.pen.color = palette[(i % 100) + 1];
    if (i % 4000 == 0 && !progress.show()) return false;
  }
  progress.show();
  return true;
}

CellularAutomaton CellularAutomaton::repaired() const {
  CellularAutomaton automaton = *this;
  if (automaton.rule < 0 || automaton.rule > 255) automaton.rule = 126;
  if (automaton.neighbours != 3 && automaton.neighbours != 5 && automaton.neighbours != 7 &&
      automaton.neighbours != 9) {
    automaton.neighbours = 3;
  }
  return automaton;
}

std::vector<std::vector<std::uint8_t>> automatonRows(const CellularAutomaton& automaton, int width, int rows) {
  // The rows are as long as the picture is wide.
  const int w = width + width % 2, half = w / 2;
  std::vector<std::uint8_t> a(w + 6), b(w + 6);
  platform::Random& random = platform::randomSource();
  if (automaton.randomRow) {
    for (std::uint8_t& cell : a) cell = static_cast<std::uint8_t>(random.below(2));
  }
  a[0] = 0, a[2 * half] = 0, a[half] = 1;
  const int k = automaton.neighbours, reach = (k - 1) / 2;
  const int margin = k == 3 ? 0 : k == 5 ? 1 : k == 7 ? 4 : 6;
  const auto bit = [&](int i) -> std::uint8_t { return i < 13 ? (automaton.rule >> i) & 1 : 0; };
  std::vector<std::vector<std::uint8_t>> result{a};
  for (int r = 1; r <= rows; ++r) {
    for (int i = margin + 1; i <= 2 * half - 1 - margin; ++i) {
      if (k == 3) {
        b[i] = bit(4 * a[i - 1] + 2 * a[i] + a[i + 1]);
      } else {
        int live = 0;
        for (int j = i - reach; j <= i + reach; ++j) live += a[j];
        b[i] = bit(live);
      }
    }
    if (automaton.noise && 2 * half - 1 > 0) b[1 + random.below(2 * half - 1)] = 1;
    for (int j = 1; j <= 2 * half - 1; ++j) a[j] = b[j];
    result.push_back(a);
  }
  return result;
}

void drawCellularAutomaton(ui::Bitmap& picture, const CellularAutomaton& automaton, const Palette& palette) {
  const int w = picture.width(), h = picture.height();
  const auto rows = automatonRows(automaton, w, 2 * (h / 2) + 1);
  const ui::Color live = palette[std::clamp(automaton.color, 0, 255)];
  for (int r = 1; r < static_cast<int>(rows.size()) && r < h - 1; ++r) {
    for (int j = 1; j < w - 1 && j < static_cast<int>(rows[r].size()); ++j) {
      if (rows[r][j]) picture.setPixel(j, r, live);
    }
  }
}

}  // namespace topics::analysis
