// The ratio t with AT = t · TB in which the point T divides the segment AB.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kTickHeight = 50;

void drawTick(TZeichenkontext& k, Vec2 at, std::string_view name) {
  const Vec2 top = at - Vec2{0, kTickHeight};
  k.pen(kSilver, kThin).arrow(top, at - Vec2{0, 5});
  k.font(kGray, 9).textschreiben(top - Vec2{0, 2}, name, Anchor::Bottom);
}

/// Marks the points that divide AB in the ratios n, or 1/n, for n = `first` … `last`, until they crowd.
void drawTickSeries(TZeichenkontext& k, int first, int last, bool reciprocal) {
  constexpr double kLeastGap = 10;
  constexpr double kGapForName = 20;
  const auto [a, b] = k.firstPoints<2>();
  const int step = last > first ? 1 : -1;
  double previous = HUGE_VAL;
  for (int n = first; n != last + step; n += step) {
    const double ratio = reciprocal ? 1.0 / n : n;
    const Vec2 tick = (a + b * ratio) / (1 + ratio);
    const double gap = std::abs(tick.x - std::exchange(previous, tick.x));
    if (gap < kLeastGap) return;
    drawTick(k, tick, gap > kGapForName ? (reciprocal ? "1/" : "") + std::to_string(n) : "");
  }
}

void drawRatioScale(TZeichenkontext& k) {
  constexpr int kUnbounded = 1000;
  drawTickSeries(k, 0, kUnbounded, false);
  drawTickSeries(k, 2, 10, true);
  drawTickSeries(k, -2, -20, false);
  drawTick(k, k.punktmenge[2], "∞");
}

std::string teilvektortext(Vec2 from, Vec2 to) {
  return "( " + zahlzutext2((to.x - from.x) / kUnit) + " ; " + zahlzutext2((from.y - to.y) / kUnit) + " )";
}

void showRatio(TZeichenkontext& k, Vec2 a, Vec2 b, Vec2 t) {
  const bool skalaFuerT = k.cb1an;

  if (t.x == b.x) return k.note("Teilverhältnis t ist unendlich");
  const std::string ratio = "t = " + zahlzutext2((t.x - a.x) / (b.x - t.x));
  const Vec2 above = t - Vec2{0, skalaFuerT ? kTickHeight + 26 : 16};
  k.note("Teilverhältnis " + ratio);
  k.font(kInk, 11, true).textschreiben(above, ratio, Anchor::Bottom);
}

void teilverhaeltniszeichnen(TZeichenkontext& k) {
  const bool skalaFuerT = k.cb1an;

  constexpr Vec2 kApart{0, 1.5};  // both vectors stay visible where they overlap
  const auto [a, b, t] = k.firstPoints<3>();
  const Vec2 s = k.punktmenge[kPointS];
  k.pen(kGray, kThin).linieint({10, k.mitte}, {k.malbreite - 20, k.mitte});
  k.pen(kInk);
  k.tabellenpunkt(0, 1, "S", kPointS, Input::XY);
  for (int i = 1; const std::string name : {"A", "B", "T"}) {
    k.arrow(s, k.punktmenge[i]);
    k.note("Ortsvektor " + name + " " + teilvektortext(s, k.punktmenge[i]));
    k.tabellenpunkt(0, i + 1, name, i, Input::X);
    ++i;
  }
  if (skalaFuerT) drawRatioScale(k);
  k.pen(kBlue, kThick).arrow(a - kApart, t - kApart);
  k.pen(kRed, kThick).arrow(t + kApart, b + kApart);
  k.note("Vektor AT " + teilvektortext(a, t), kBlue);
  k.note("Vektor TB " + teilvektortext(t, b), kRed);
  showRatio(k, a, b, t);
  k.punktezeichnen({"A", "B", "T"});
  k.point(s, "S", kRed);
}

const Registration registration({
    .number = 71,
    .paint = teilverhaeltniszeichnen,
    .start =
        [](Scene& s) {
          s.punktmenge[kPointS] = s.design(30, 260);
          s.setPoints({s.design(60, 200), s.design(320, 200), s.origin()});
        },
    .handles = {kPointS},
    .drag = horizontal({1, 2, 3}),
});

}  // namespace
}  // namespace demos
