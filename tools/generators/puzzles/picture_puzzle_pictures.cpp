// The pictures of the picture puzzle: "puz7" to "puz112", 640 × 480, drawn from four families (Julia sets,
// interfering waves, arcs on squares and rosettes) with varied parameters, so that every 40-pixel square differs
// from the others. The list "bipuz" in data names them with their titles.

#include <cmath>
#include <complex>
#include <numbers>

#include "generators/generator.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFirst = 7;
constexpr int kLast = 112;
constexpr double kPi = std::numbers::pi;

ui::Color hue(double h, double saturation = 0.85, double value = 0.95) {
  h = std::fmod(std::fmod(h, 1.0) + 1.0, 1.0) * 6;
  const int sector = std::min(5, static_cast<int>(h));
  const double f = h - sector, p = value * (1 - saturation), q = value * (1 - saturation * f),
               t = value * (1 - saturation * (1 - f));
  const double rgb[6][3] = {{value, t, p}, {q, value, p}, {p, value, t}, {p, q, value}, {t, p, value}, {value, p, q}};
  const auto byte = [](double x) { return static_cast<int>(std::lround(255 * std::clamp(x, 0.0, 1.0))); };
  return ui::Color(byte(rgb[sector][0]), byte(rgb[sector][1]), byte(rgb[sector][2]));
}

struct Style {
  double t;      ///< 0 … 1 along the family
  double shift;  ///< of the colours
};

/// The Julia set of z² + c for c on the circle of radius 0.7885, coloured by a smoothed escape time; the points
/// that stay get rings by their last value.
ui::Bitmap julia(const Style& s) {
  ui::Bitmap picture(kWidth, kHeight);
  const std::complex<double> c = std::polar(0.7885, 2 * kPi * s.t);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      std::complex<double> z((x - kWidth / 2.0) / 190.0, (y - kHeight / 2.0) / 190.0);
      int n = 0;
      for (; n < 120 && std::norm(z) < 16; ++n) z = z * z + c;
      if (n < 120) {
        const double smooth = n + 1 - std::log2(std::log2(std::norm(z)) / 2);
        picture.setPixel(x, y, hue(s.shift + smooth / 30, 0.85, 0.35 + 0.6 * std::abs(std::sin(smooth / 4))));
      } else {
        picture.setPixel(x, y,
                         hue(s.shift + 0.5 + 0.3 * std::abs(z), 0.6, 0.4 + 0.4 * std::abs(std::sin(8 * std::arg(z)))));
      }
    }
  }
  return picture;
}

/// Waves from three sources interfering.
ui::Bitmap interference(const Style& s) {
  ui::Bitmap picture(kWidth, kHeight);
  const double sx[3] = {100 + 400 * s.t, 540 - 300 * s.t, 320}, sy[3] = {100, 380, 60 + 360 * s.t};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      double w = 0;
      for (int k = 0; k < 3; ++k) w += std::sin(std::hypot(x - sx[k], y - sy[k]) / (5 + 4 * s.t + k));
      picture.setPixel(x, y, hue(s.shift + 0.08 * w + x / 1600.0 + y / 2400.0, 0.75, 0.55 + 0.13 * w));
    }
  }
  return picture;
}

/// Quarter circles in squares of 40 pixels, turned at random, with a dot in each square, over a gradient.
ui::Bitmap arcs(const Style& s, platform::Random& random) {
  ui::Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      picture.setPixel(x, y,
                       hue(s.shift + (x + y) / 2000.0 + 0.06 * std::sin(x / 37.0) * std::cos(y / 29.0), 0.45, 0.95));
  ui::Canvas& canvas = picture.canvas();
  constexpr int kSize = 40;
  for (int ty = 0; ty < kHeight / kSize; ++ty) {
    for (int tx = 0; tx < kWidth / kSize; ++tx) {
      const double x = tx * kSize, y = ty * kSize;
      const bool flip = random.below(2) == 1;
      canvas.pen = {hue(s.shift + 0.5 + 0.02 * (tx * 3 + ty * 5), 0.9, 0.55), 5 + 4 * s.t};
      canvas.brush = ui::Brush::clear();
      canvas.circle(flip ? ui::Vec2{x, y} : ui::Vec2{x + kSize, y}, kSize / 2.0);
      canvas.circle(flip ? ui::Vec2{x + kSize, y + kSize} : ui::Vec2{x, y + kSize}, kSize / 2.0);
      canvas.pen = {ui::kBlack, 1};
      canvas.brush = ui::Brush(hue(s.shift + random.below(100) / 100.0, 0.7, 0.9));
      canvas.circle({x + kSize / 2.0 + random.between(-8, 8), y + kSize / 2.0 + random.between(-8, 8)},
                    2 + random.below(5));
    }
  }
  return picture;
}

/// Petals about a centre with rings of colour.
ui::Bitmap rosette(const Style& s) {
  ui::Bitmap picture(kWidth, kHeight);
  const int petals = 5 + static_cast<int>(s.t * 9);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double dx = x - kWidth * (0.35 + 0.3 * s.t), dy = y - kHeight * (0.65 - 0.3 * s.t);
      const double r = std::hypot(dx, dy), a = std::atan2(dy, dx);
      const double band = std::sin(r / (7 + 5 * s.t)) + 0.7 * std::sin(petals * a + r / 40);
      picture.setPixel(x, y,
                       hue(s.shift + r / 500 + 0.12 * band, 0.8, 0.55 + 0.15 * std::cos(r / 6 + a * 2) + 0.12 * band));
    }
  }
  return picture;
}

}  // namespace

void generate(const Output& output) {
  platform::Random random(2024);
  for (int number = kFirst; number <= kLast; ++number) {
    const int family = (number - kFirst) % 4, member = (number - kFirst) / 4;
    const Style style{member / 27.0, std::fmod(member * 0.137 + family * 0.25, 1.0)};
    const ui::Bitmap picture = family == 0   ? julia(style)
                               : family == 1 ? interference(style)
                               : family == 2 ? arcs(style, random)
                                             : rosette(style);
    output.writeFile("bmp/hestor/puz" + std::to_string(number) + ".jpg",
                     encodeImage(picture, ui::ImageFormat::Jpeg, 85));
  }
}

}  // namespace tools
