// The sequence z → z² + c for a point c that is dragged over the Mandelbrot set.

#include "demos/engine/demo.h"
#include "platform/ui/bitmap.h"

namespace demos {
namespace {

// Complex numbers are `Vec2`: x is the real part, y the imaginary part.

Vec2 iterate(Vec2 z, Vec2 c) { return Vec2{square(z.x) - square(z.y), 2 * z.x * z.y} + c; }
bool hasEscaped(Vec2 z) { return lengthSquared(z) > 4; }

/// The set lies mostly left of 0, so 0 lies this many units right of the middle.
constexpr double kZeroOffset = 75.0 / 163;

double unitOf(const Scene& s) { return std::max(s.mitte, 1); }
Vec2 toPlace(const Scene& s, Vec2 z) { return s.origin(unitOf(s) * (z.x + kZeroOffset), -unitOf(s) * z.y); }
Vec2 toNumber(const Scene& s, Vec2 place) {
  const Vec2 offset = (place - toPlace(s, {})) / unitOf(s);
  return {offset.x, -offset.y};
}

/// The main cardioid and the disc of period 2 hold most of the set and need no iteration.
bool liesInMainBody(Vec2 c) {
  const double q = lengthSquared(c - Vec2{0.25, 0});
  return q * (q + c.x - 0.25) <= square(c.y) / 4 || lengthSquared(c + Vec2{1, 0}) <= 1.0 / 16;
}

Color shadeAt(Vec2 c) {
  constexpr int kPatience = 120;
  constexpr int kLastWhite = 7;
  constexpr Color kInside = tint(kBlue, 0.28);
  if (liesInMainBody(c)) return kInside;
  Vec2 z = c;
  for (int step = 0; step < kPatience; ++step) {
    if (hasEscaped(z)) return tint(kNavy, (step - kLastWhite) / 70.0);
    z = iterate(z, c);
  }
  return kInside;
}

struct Backdrop {
  ui::Bitmap picture;
};

const ui::Bitmap& pictureOfSet(Scene& s) {
  ui::Bitmap& picture = s.state<Backdrop>().picture;
  if (picture.size() == ui::Size{s.malbreite, s.malhoehe}) return picture;
  picture = ui::Bitmap(s.malbreite, s.malhoehe);
  for (int y = 0; y < picture.height(); ++y) {
    const std::span<Color> row = picture.row(y);
    for (int x = 0; x < picture.width(); ++x) row[x] = shadeAt(toNumber(s, s.screen(x, y)));
  }
  return picture;
}

void drawPlane(TZeichenkontext& k) {
  const bool mandelbrotmenge = k.cb1an;

  if (mandelbrotmenge) {
    const auto saved = k.leinwand().save();
    k.leinwand().copyMode = ui::CopyMode::And;  // the grid shows through
    k.leinwand().draw({}, pictureOfSet(k));
  }
  const Vec2 half{0.5, 0.5};
  k.axes({.origin = toPlace(k, {}), .spacing = half * unitOf(k), .step = half, .xName = "Re", .yName = "Im"});
}

void folgentabellenzeile(TZeichenkontext& k, int index, Vec2 z) {
  constexpr int kRows = 5;
  if (index >= 3 * kRows) return;
  k.cells(index / kRows * 3, index % kRows + 1, {"P" + std::to_string(index), zahlzutext4(z.x), zahlzutext4(z.y)});
}

/// Typing a coordinate brings back a point that has been removed.
CellReader reader(double Vec2::*part) {
  return [part](Scene& s, double typed) {
    Vec2 c = s.punktanzahl > 0 ? toNumber(s, s.punktmenge[1]) : Vec2{};
    c.*part = typed;
    s.setPoints({toPlace(s, c)});
  };
}

void mandelbrotfolgezeichnen(TZeichenkontext& k) {
  const bool punkteVerbinden = k.cb2an;

  drawPlane(k);
  const bool placed = k.punktanzahl > 0;
  const Vec2 c = toNumber(k, k.punktmenge[1]);
  k.cell(0, 1, "A");
  k.inputCell(1, 1, placed ? zahlzutext4(c.x) : "", reader(&Vec2::x));
  k.inputCell(2, 1, placed ? zahlzutext4(c.y) : "", reader(&Vec2::y));
  if (!placed) return;

  std::vector<Vec2> orbit{k.punktmenge[1]};
  Vec2 z = c;
  for (int index = 1; index <= k.regler1; ++index) {
    z = iterate(z, c);
    orbit.push_back(toPlace(k, z));
    folgentabellenzeile(k, index, z);
    if (hasEscaped(z)) break;
  }
  if (punkteVerbinden) k.pen(kGray, kThin).polyline(orbit);
  for (const Vec2 place : orbit) k.point(place);
  k.punktezeichnen();
}

const Registration registration({
    .number = 77,
    .paint = mandelbrotfolgezeichnen,
    .start =
        [](Scene& s) {
          s.setPoints({toPlace(s, {-0.48, 0.5})});
        },
    .points = {0, 1},
    .step = byRadio({swingX(1), swingY(1)}),
});

}  // namespace
}  // namespace demos
