// Two or three circles with their common points, their radical axes and their radical centre.

#include <array>

#include "base/polynomial_text.h"
#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

constexpr const char* kCentreNames[] = {"", "M", "M'", "M\""};

/// Two of the circles, and where the table lists their common points.
struct CirclePair {
  int first, second;
  Color color;
  int column, row;

  std::string name() const { return std::to_string(first) + std::to_string(second); }
};

constexpr CirclePair kPairs[] = {{1, 2, kBlue, 0, 4}, {1, 3, kPurple, 3, 1}, {2, 3, kGreen, 3, 3}};

Circle circleOf(const Scene& s, int number) {
  return {s.punktmenge[number], static_cast<double>(s.slider(number).position)};
}

/// The points that have the same power for both circles. The line starts on the central line and points to the
/// right, or else down. Concentric circles have none.
std::optional<Line> radicalAxis(const Scene& s, const CirclePair& pair) {
  const Circle first = circleOf(s, pair.first);
  const Circle second = circleOf(s, pair.second);
  const Vec2 gap = second.center - first.center;
  if (gap == Vec2{}) return std::nullopt;
  const double share = (1 + (square(first.radius) - square(second.radius)) / lengthSquared(gap)) / 2;
  const Vec2 start = first.center + gap * share;
  const Vec2 along = perpendicular(gap);
  return Line{start, (along.x != 0 ? along.x > 0 : along.y > 0) ? start + along : start - along};
}

void potenzliniezeichnen(TZeichenkontext& k, const CirclePair& pair, const Line& axis) {
  const bool gleichungen = k.cb3an;

  k.pen(pair.color).geraderealversetzt(axis);
  if (!gleichungen) return;
  const auto f = functionOfLine(k, axis);
  const std::string equation =
      f ? "Y = " + base::polynomtext(std::array{f->intercept, f->slope},
                                     {.decimals = 5, .constantDecimals = 5, .variable = "X", .times = "·"})
        : "X = " + zahlzutext4(k.toUnits(axis.a).x);
  k.note("Potenzlinie " + pair.name() + ": " + equation, pair.color);
}

void kreisschnitttabelle(TZeichenkontext& k, const CirclePair& pair, const Line& axis) {
  constexpr double kTouching = 5e-6 * square(kUnit);
  const auto enter = [&](int row, const std::string& name, Vec2 point) {
    const Vec2 units = k.toUnits(point);
    k.cells(pair.column, row, {name, zahlzutext(units.x, 1, 3), zahlzutext(units.y, 1, 3)});
  };
  const Circle circle = circleOf(k, pair.first);
  const double halfChordSquared = square(circle.radius) - lengthSquared(axis.a - circle.center);
  if (std::abs(halfChordSquared) < kTouching) return enter(pair.row, "B(" + pair.name() + ")", axis.a);
  if (halfChordSquared < 0) return;
  const Vec2 halfChord = axis.direction() * std::sqrt(halfChordSquared);
  enter(pair.row, "S(" + pair.name() + ")1", axis.a + halfChord);
  enter(pair.row + 1, "S(" + pair.name() + ")2", axis.a - halfChord);
}

void showRadicalCentre(TZeichenkontext& k) {
  const auto first = radicalAxis(k, kPairs[0]);
  const auto second = radicalAxis(k, kPairs[1]);
  const auto centre = first && second ? intersect(*first, *second) : std::nullopt;
  if (!centre) return;
  k.point(*centre);
  k.tabellenpunkt(3, 5, "Potenzpkt.", *centre);
}

void kreislagebeziehungzeichnen(TZeichenkontext& k) {
  const bool potenzlinien = k.cb1an;
  const bool dritterKreis = k.cb2an;
  const bool gleichungen = k.cb3an;

  k.punktanzahl = dritterKreis ? 3 : 2;
  for (int i = 1; i <= k.punktanzahl; ++i) {
    k.pen(kRed).fill(glaze(kRed, 0.06)).kreisrealversetzt(circleOf(k, i));
    k.tabellenpunkt(0, i, kCentreNames[i], i, Input::XY);
    if (!gleichungen) continue;
    k.note("Kreis " + std::to_string(i) + ": " + kCentreNames[i] + " " + coordinatesText(k, k.punktmenge[i]));
  }
  for (const CirclePair& pair : kPairs) {
    const auto axis = radicalAxis(k, pair);
    if (!axis || pair.second > k.punktanzahl) continue;
    if (potenzlinien) potenzliniezeichnen(k, pair, *axis);
    kreisschnitttabelle(k, pair, *axis);
  }
  if (potenzlinien && dritterKreis) showRadicalCentre(k);
  k.punktezeichnen({kCentreNames[1], kCentreNames[2], kCentreNames[3]});
}

const Registration registration({
    .number = 80,
    .paint = kreislagebeziehungzeichnen,
    .labels = {{1, dividedBy(kUnit)}, {2, dividedBy(kUnit)}, {3, dividedBy(kUnit)}},
    .variants = {{"Potenzpunkt dreier Kreise", checkOnly({1, 2, 3})}},
    .start =
        [](Scene& s) {
          s.setPoints({s.design(150, 150), s.design(300, 250), s.design(320, 100)});
        },
    .step = swingOneOfTwoPoints(),
});

}  // namespace
}  // namespace demos
