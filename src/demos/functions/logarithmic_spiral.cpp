// Golden rectangles on a right-angled spiral, and the logarithmic spiral through their corners.

#include <numbers>

#include "demos/engine/demo.h"

namespace demos {
namespace {

using std::numbers::phi;

/// Everything in the figure grows by the golden ratio with each quarter turn.
struct GoldenSpiral {
  Vec2 center;
  double size;

  /// The corners of the right-angled spiral, which lie on the axes: −1 is A, 0 is B and 1 is C.
  Vec2 axisPoint(int i) const { return center + heading((i + 1) * kPi / 2) * size * std::pow(phi, i); }
  /// The fourth corner of rectangle `i`, and between whole numbers the smooth spiral.
  Vec2 corner(double i) const { return center + heading((i - 1.5) * kPi / 2) * size * std::sqrt(2) * std::pow(phi, i); }
  std::array<Vec2, 4> rectangle(int i) const { return {axisPoint(i - 1), axisPoint(i), axisPoint(i + 1), corner(i)}; }
  /// The value of `i` at which the smooth spiral has this radius.
  double reaching(double radius) const { return std::log(radius / size / std::sqrt(2)) / std::log(phi); }
};

void fillTable(TZeichenkontext& k, const GoldenSpiral& spiral) {
  constexpr int kRows = 5;
  const auto first = spiral.rectangle(0);
  for (int i = 1; i <= std::ssize(first); ++i) k.tabellenpunkt(0, i, pointName(i), first[i - 1]);
  for (int i = 1; i <= std::min(k.regler2, 2 * kRows); ++i) {
    k.tabellenpunkt(i <= kRows ? 3 : 6, (i - 1) % kRows + 1, std::to_string(i), spiral.corner(i));
  }
}

void logarithmischespiralezeichnen(TZeichenkontext& k) {
  const bool startflaecheFaerben = k.cb1an;
  const bool spirale = k.cb2an;
  const bool rechtecke = k.cb3an;
  const bool dickeSpirale = k.cb4an;

  const GoldenSpiral spiral{k.origin(), 100.0 * k.fitting() / std::max(k.regler1, 1)};
  const int rectangles = rechtecke ? k.regler2 : 0;
  const auto [a, b, c, d] = spiral.rectangle(0);

  k.pen(kGray, kThin);
  for (int i = 1; i <= rectangles; ++i) k.polygon(spiral.rectangle(i));
  if (startflaecheFaerben) k.fill(glaze(kYellow, 0.6));
  k.pen(kInk).polygon({a, b, c, d});
  k.pen(kRed).noFill().polygon({a, b, c});
  if (spirale) {
    const double last = spiral.reaching(std::hypot(k.malbreite, k.malhoehe));
    k.pen(kBlue, dickeSpirale ? kThick : kThin).curve([&](double i) { return spiral.corner(i); }, 0, last);
  }
  for (int i = 1; i <= rectangles; ++i) {
    k.point(spiral.axisPoint(i + 1));
    k.point(spiral.corner(i));
  }
  if (rechtecke) {
    int name = 0;
    for (const Vec2 corner : {a, b, c, d}) k.point(corner, pointName(++name));
  }
  fillTable(k, spiral);
}

const Registration registration({.number = 18, .paint = logarithmischespiralezeichnen});

}  // namespace
}  // namespace demos
