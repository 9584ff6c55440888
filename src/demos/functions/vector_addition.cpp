// Up to ten vectors from a common point, added one after the other by parallelograms.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kMostVectors = 10;
constexpr int kTableRows = 5;

Vec2 vectorOf(const Scene& s, int i) { return s.punktmenge[i] - s.punktmenge[kPointS]; }

/// In degrees, above −90 and up to 270.
double directionOf(Vec2 vector) {
  const double degrees = toDegrees(bearing({}, vector));
  return degrees <= -90 ? degrees + 360 : degrees;
}

void drawSum(TZeichenkontext& k) {
  const Vec2 start = k.punktmenge[kPointS];
  Vec2 end = k.punktmenge[1];
  for (int i = 2; i <= k.punktanzahl; ++i) {
    const Vec2 next = end + vectorOf(k, i);
    k.noPen().fill(glaze(seriesColor(i), 0.08)).polygon({start, end, next, k.punktmenge[i]});
    k.dashed().polyline({end, next, k.punktmenge[i]});
    if (i > 2) {
      k.pen(kSilver).linieintversetzt(start, end);
      k.point(end, {}, kSilver);
    }
    end = next;
  }
  k.pen(kBlue, 1.3 * kThick).arrow(start, end);
  k.point(end);
  k.note("Gesamtvektor = " + base::zahlzutextp0(distance(start, end)) + " LE", kBlue);
}

/// Typing into an empty row adds the vectors up to that one.
void provideVector(Scene& s, int i) {
  while (s.punktanzahl < i) s.punktmenge[++s.punktanzahl] = s.punktmenge[kPointS] + Vec2{kUnit, 0};
}

void setLength(Scene& s, int i, double length) {
  if (length == 0 && i >= s.punktanzahl) {  // an emptied cell reads as 0
    s.punktanzahl = std::min(s.punktanzahl, i - 1);
    return;
  }
  provideVector(s, i);
  s.punktmenge[i] = s.punktmenge[kPointS] + heading(bearing({}, vectorOf(s, i))) * length;
}

void setDirection(Scene& s, int i, double degrees) {
  provideVector(s, i);
  s.punktmenge[i] = s.punktmenge[kPointS] + heading(toRadians(degrees)) * length(vectorOf(s, i));
}

void tabulateVector(TZeichenkontext& k, int i) {
  const int column = (i - 1) / kTableRows * 3;
  const int row = (i - 1) % kTableRows + 1;
  const bool exists = i <= k.punktanzahl;
  const auto whole = [exists](double value) { return exists ? base::zahlzutextp0(value) : ""; };
  if (exists) k.cell(column, row, "Vektor S" + pointName(i));
  k.inputCell(column + 1, row, whole(length(vectorOf(k, i))), [i](Scene& s, double typed) { setLength(s, i, typed); });
  k.inputCell(column + 2, row, whole(directionOf(vectorOf(k, i))),
              [i](Scene& s, double typed) { setDirection(s, i, typed); });
}

void vektoradditionzeichnen(TZeichenkontext& k) {
  if (k.punktanzahl > 1) drawSum(k);
  k.pen(kInk, kThick);
  for (const Vec2 tip : k.points()) k.arrow(k.punktmenge[kPointS], tip);
  k.punktezeichnen();
  k.point(k.punktmenge[kPointS], "S", kRed);
  for (int i = 1; i <= kMostVectors; ++i) tabulateVector(k, i);
}

const Registration registration({
    .number = 61,
    .paint = vektoradditionzeichnen,
    .grid = Grid::Corner,
    .start =
        [](Scene& s) {
          s.punktmenge[kPointS] = s.design(130, 280);
          s.setPoints({s.design(270, 340), s.design(250, 240), s.design(80, 110)});
        },
    .handles = {kPointS},
    .points = {0, kMostVectors},
    .step = byRadio({punktwaagerechtpendeln, punktsenkrechtpendeln}),
});

}  // namespace
}  // namespace demos
