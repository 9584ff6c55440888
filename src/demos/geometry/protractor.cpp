// Two angles on a protractor, in degrees, as fractions of π and in gon.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr Color kAlphaColor = kOrange;
constexpr Color kBetaColor = kPurple;

Circle dial(const Scene& s) {
  const int middle = s.malbreite / 2;
  return {{middle, s.malhoehe - 120}, limited(s.malhoehe - 240, 60, middle - 60)};
}

std::string inDegreesText(int degrees) { return std::to_string(degrees) + "°"; }
std::string inGonText(int degrees) { return zahlzutext2(degrees * 10.0 / 9) + " gon"; }
std::string inRadiansText(int degrees) { return piFractionText(degrees, 180); }

struct Scale {
  int ticks;      ///< On the half circle.
  int mainEvery;  ///< Every so many ticks one is long and has a label.
  std::string (*label)(int tick);
};

/// In the order of the radio buttons.
constexpr Scale kScales[] = {
    {180, 10, inDegreesText},
    {180, 15, inRadiansText},
    {200, 10, [](int gon) { return std::to_string(gon) + "g"; }},
};

void drawScale(TZeichenkontext& k, const Circle& rim, const Scale& scale) {
  const bool skalaBeschriften = k.cb1an;

  for (int tick = 1; tick < scale.ticks; ++tick) {
    const bool isMain = tick % scale.mainEvery == 0;
    const Vec2 outwards = heading(kPi * tick / scale.ticks);
    const Vec2 outer = rim.center + outwards * rim.radius;
    const Vec2 inner = outer - outwards * (isMain ? 30 : 20);
    k.pen(isMain ? kInk : kGray, kThin).linieint(outer, inner);
    if (!isMain || !skalaBeschriften) continue;
    const std::string label = scale.label(tick);
    const Vec2 clearance{outwards.x * (k.leinwand().textWidth(label) / 2.0 + 6), outwards.y * 13};
    k.textschreiben(inner - clearance, label, Anchor::Center);
  }
}

void drawProtractor(TZeichenkontext& k, const Circle& rim) {
  k.dotted();
  for (const double degrees : {45, 90, 135}) {
    k.linieint(rim.center, rim.center + heading(toRadians(degrees)) * (rim.radius - 58));
  }
  k.pen(kBlue, kThick).fill(glaze(kBlue, 0.06)).sector(rim, 0, kPi);
  drawScale(k, rim, kScales[k.r2an ? 1 : k.r3an ? 2 : 0]);
}

void writeValues(TZeichenkontext& k, std::string (*text)(int degrees)) {
  k.note("α = " + text(k.regler1), kAlphaColor);
  k.note("β = " + text(k.regler2), kBetaColor);
  k.note("α−β = " + text(k.regler1 - k.regler2));
}

void drawArm(TZeichenkontext& k, Vec2 pivot, Vec2 end, Color color) {
  k.pen(tint(color, 0.6), kThin).stabzeichnen(glaze(color), pivot, end);
  k.pen(color).linieint(pivot, end);
}

void winkelzeichnen(TZeichenkontext& k) {
  const bool werte = k.cb2an;
  const bool werteAuchInGon = k.cb3an;

  const Circle rim = dial(k);
  const Circle handles{rim.center, rim.radius + 30};
  const Vec2 a = handles.at(toRadians(k.regler1));
  const Vec2 b = handles.at(toRadians(k.regler2));
  k.setPoints({a, b});

  drawArm(k, rim.center, a, kAlphaColor);
  drawArm(k, rim.center, b, kBetaColor);
  k.innerAngleMark(rim.at(0), rim.center, a, kAlphaColor, "α", 0.42 * rim.radius);
  k.innerAngleMark(rim.at(0), rim.center, b, kBetaColor, "β", 0.2 * rim.radius);
  drawProtractor(k, rim);
  k.pen(kInk, kThin).fill(kYellow).kreisreal(rim.center, 7);
  k.punktezeichnen();

  if (!werte) return;
  writeValues(k, inDegreesText);
  writeValues(k, inRadiansText);
  if (werteAuchInGon) writeValues(k, inGonText);
}

/// Below the base line an arm stops at the nearer end of the scale.
void turnArm(Scene& s, const Drag& drag) {
  const double degrees = toDegrees(bearing(dial(s).center, drag.to));
  s.setSlider(drag.point, degrees < -90 ? 180 : degrees);
}

const Registration registration({
    .number = 249,
    .paint = winkelzeichnen,
    .centred = false,
    .labels = {{1, inDegrees()}, {2, inDegrees()}},
    .drag = turnArm,
});

}  // namespace
}  // namespace demos
