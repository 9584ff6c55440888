// "puz1" to "puz6": the sample pictures of the kaleidoscope and the Riemann projection, colourful compositions of
// simple shapes, so that every 80-pixel square cut from them makes a lively pattern.

#include <cmath>
#include <numbers>

#include "generators/generator.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 360;
constexpr double kPi = std::numbers::pi;

ui::Color hue(double h, double saturation = 0.85, double value = 0.95) {
  h = std::fmod(std::fmod(h, 1.0) + 1.0, 1.0) * 6;
  const int sector = static_cast<int>(h);
  const double f = h - sector, p = value * (1 - saturation), q = value * (1 - saturation * f),
               t = value * (1 - saturation * (1 - f));
  const double rgb[6][3] = {{value, t, p}, {q, value, p}, {p, value, t}, {p, q, value}, {t, p, value}, {value, p, q}};
  const auto byte = [](double x) { return static_cast<int>(std::lround(255 * x)); };
  return ui::Color(byte(rgb[sector][0]), byte(rgb[sector][1]), byte(rgb[sector][2]));
}

/// Rings and rays about the middle.
ui::Bitmap rosette() {
  ui::Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double dx = x - kWidth / 2.0, dy = y - kHeight / 2.0;
      const double r = std::hypot(dx, dy), a = std::atan2(dy, dx);
      const double band = std::sin(r / 9) + 0.6 * std::sin(12 * a);
      picture.setPixel(x, y, hue(r / 300 + 0.15 * band, 0.8, 0.75 + 0.2 * std::cos(r / 5)));
    }
  }
  return picture;
}

/// Panes of coloured glass between dark leads: the cells of scattered points.
ui::Bitmap glassWindow() {
  platform::Random random(1509);
  std::vector<ui::Vec2> seeds;
  for (int k = 0; k < 60; ++k) seeds.push_back({random.between(0, kWidth) * 1.0, random.between(0, kHeight) * 1.0});
  ui::Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      double best = 1e18, second = 1e18;
      std::size_t nearest = 0;
      for (std::size_t k = 0; k < seeds.size(); ++k) {
        const double d = std::hypot(x - seeds[k].x, y - seeds[k].y);
        if (d < best) {
          second = best;
          best = d;
          nearest = k;
        } else if (d < second) {
          second = d;
        }
      }
      const bool lead = second - best < 3;
      picture.setPixel(x, y, lead ? ui::Color(40, 30, 30) : hue(nearest * 0.137, 0.75, 0.7 + 0.25 * (1 - best / 90)));
    }
  }
  return picture;
}

/// Blossoms of overlapping circles on green.
ui::Bitmap meadow() {
  ui::Bitmap picture(kWidth, kHeight, ui::Color(70, 140, 60));
  ui::Canvas& canvas = picture.canvas();
  platform::Random random(1871);
  for (int k = 0; k < 45; ++k) {
    const ui::Vec2 centre{random.between(0, kWidth) * 1.0, random.between(0, kHeight) * 1.0};
    const double size = random.between(12, 34);
    const ui::Color petal = hue(random.between(0, 1000) / 1000.0, 0.7, 0.95);
    canvas.pen = {ui::mix(petal, ui::kBlack, 0.3)};
    canvas.brush = ui::Brush(petal);
    for (int p = 0; p < 6; ++p) {
      const double a = p * kPi / 3;
      canvas.circle({centre.x + size * 0.6 * std::cos(a), centre.y + size * 0.6 * std::sin(a)}, size * 0.45);
    }
    canvas.brush = ui::Brush(ui::Color(250, 210, 40));
    canvas.circle(centre, size * 0.3);
  }
  return picture;
}

/// Waves of colour crossing each other.
ui::Bitmap waves() {
  ui::Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double w = std::sin(x / 23.0 + 2 * std::sin(y / 41.0)) + std::sin(y / 17.0 + std::sin(x / 53.0));
      picture.setPixel(x, y, hue(0.55 + 0.12 * w, 0.7, 0.6 + 0.18 * w));
    }
  }
  return picture;
}

/// A chessboard whose squares run through the colours, with a disc in every other one.
ui::Bitmap board() {
  ui::Bitmap picture(kWidth, kHeight);
  ui::Canvas& canvas = picture.canvas();
  constexpr int kSquare = 40;
  for (int j = 0; j < kHeight / kSquare; ++j) {
    for (int i = 0; i < kWidth / kSquare; ++i) {
      const bool dark = (i + j) % 2 == 1;
      const ui::Color colour = hue((i + j) / 20.0, dark ? 0.9 : 0.35, dark ? 0.55 : 0.98);
      canvas.pen = ui::kNoPen;
      canvas.brush = ui::Brush(colour);
      canvas.rectangle(i * kSquare, j * kSquare, (i + 1) * kSquare, (j + 1) * kSquare);
      if (!dark) {
        canvas.brush = ui::Brush(hue(0.5 + (i - j) / 16.0, 0.8, 0.85));
        canvas.circle({i * kSquare + 20.0, j * kSquare + 20.0}, 12);
      }
    }
  }
  return picture;
}

/// Stars of many points on a sky that darkens upwards.
ui::Bitmap stars() {
  ui::Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      picture.setPixel(x, y, ui::mix(ui::Color(10, 20, 70), ui::Color(150, 60, 120), y / double(kHeight)));
    }
  }
  ui::Canvas& canvas = picture.canvas();
  platform::Random random(1610);
  for (int k = 0; k < 30; ++k) {
    const ui::Vec2 c{random.between(0, kWidth) * 1.0, random.between(0, kHeight) * 1.0};
    const double outer = random.between(10, 30), inner = outer * 0.45;
    const int points = random.between(5, 8);
    std::vector<ui::Vec2> corners;
    for (int p = 0; p < 2 * points; ++p) {
      const double a = p * kPi / points - kPi / 2, r = p % 2 == 0 ? outer : inner;
      corners.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    canvas.pen = {ui::Color(255, 255, 220)};
    canvas.brush = ui::Brush(hue(0.12 + random.between(0, 300) / 1000.0, 0.6, 1));
    canvas.polygon(corners);
  }
  return picture;
}

}  // namespace

void generate(const Output& output) {
  const ui::Bitmap pictures[] = {rosette(), glassWindow(), meadow(), waves(), board(), stars()};
  for (std::size_t k = 0; k < std::size(pictures); ++k) {
    output.writeFile("bmp/hestor/puz" + std::to_string(k + 1) + ".jpg",
                     encodeImage(pictures[k], ui::ImageFormat::Jpeg));
  }
}

}  // namespace tools
