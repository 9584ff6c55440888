#include "topics/simulations/ripples/ripple_tank.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"

namespace topics::simulations {
namespace {

constexpr int kBorder = 2;  // rows and columns at each edge that keep their heights
constexpr int kSquareFrom = 100, kSquareTo = 156;
constexpr int kWallFrom = 118, kWallTo = 138;

/// The low eight bits, as a signed byte.
std::int8_t wrapped(int value) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(value & 0xFF)); }

int clampCoordinate(int value) { return std::clamp(value, 0, RippleTank::kSide - 1); }

ui::Color brightened(ui::Color color, int amount) {
  return {color.red() + amount, color.green() + amount, color.blue() + amount};
}

}  // namespace

void RippleTank::drop(int cx, int cy, int radius, int height) {
  if (radius < 1) return;
  for (int y = cy - radius; y < cy + radius; ++y) {
    for (int x = cx - radius; x <= cx + radius; ++x) {
      if (x < 0 || x >= kSide - 1 || y < 0 || y >= kSide - 1) continue;
      const int squared = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (squared >= radius * radius) continue;
      const double value = std::nearbyint((radius - std::sqrt(double(squared))) * height / radius);
      before_[index(x, y)] = static_cast<std::int8_t>(std::clamp(value, -127.0, 127.0));
    }
  }
}

void RippleTank::step(float damping, RippleObstacle obstacle) {
  for (int y = kBorder; y < kSide - kBorder; ++y) {
    for (int x = kBorder; x < kSide - kBorder; ++x) {
      if (isObstacle(x, y, obstacle)) continue;
      const auto at = [this](int px, int py) { return int(now_[index(px, py)]); };
      const int sum = at(x - 1, y - 1) + at(x, y - 1) + at(x + 1, y - 1) + at(x - 1, y) + at(x + 1, y) +
                      at(x - 1, y + 1) + at(x, y + 1) + at(x + 1, y + 1) + at(x - 2, y) + at(x + 2, y) + at(x, y - 2) +
                      at(x, y + 2);
      const float v = float(sum) / 6.0f - float(before_[index(x, y)]);
      before_[index(x, y)] = wrapped(static_cast<int>(std::nearbyint(v - v * damping)));
    }
  }
  std::swap(now_, before_);
}

void RippleTank::clear() {
  now_.fill(0);
  before_.fill(0);
}

bool RippleTank::isObstacle(int x, int y, RippleObstacle obstacle) {
  switch (obstacle) {
    case RippleObstacle::Square: return x >= kSquareFrom && x <= kSquareTo && y >= kSquareFrom && y <= kSquareTo;
    case RippleObstacle::Slit: return x >= kWallFrom && x <= kWallTo && (y <= kWallFrom || y >= kWallTo);
    case RippleObstacle::None: break;
  }
  return false;
}

void RippleTank::render(const ui::Bitmap& background, ui::Bitmap& picture, RippleObstacle obstacle) const {
  for (int y = 0; y < kSide; ++y) {
    const std::span<ui::Color> row = picture.row(y);
    for (int x = 0; x < kSide; ++x) {
      const int sx = x >= 1 && x <= kSide - 2 ? x - height(x - 1, y) + height(x + 1, y) : x;
      const int sy = y >= 1 && y <= kSide - 2 ? y - height(x, y - 1) + height(x, y + 1) : y;
      row[static_cast<std::size_t>(x)] =
          brightened(background.row(clampCoordinate(sy))[static_cast<std::size_t>(clampCoordinate(sx))], height(x, y));
    }
  }
  ui::Canvas& canvas = picture.canvas();
  canvas.reset();
  if (obstacle == RippleObstacle::Square) canvas.rectangle(kSquareFrom, kSquareFrom, kSquareTo, kSquareTo);
  if (obstacle == RippleObstacle::Slit) {
    canvas.rectangle(kWallFrom, -1, kWallTo, kWallFrom);
    canvas.rectangle(kWallFrom, kWallTo, kWallTo, kSide + 1);
  }
}

}  // namespace topics::simulations
