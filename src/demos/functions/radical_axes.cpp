// Two or three circles with their common points, their radical axes and their radical centre.

#include <array>
#include <span>
#include <vector>

#include "base/polynomial_text.h"
#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"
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

/// Circles 1 to 3 about these centres, with the radii of their sliders drawn at `scale`.
using Circles = std::array<Circle, 3>;
Circles circlesAbout(const Scene& s, std::span<const Vec2> centres, double scale = 1) {
  Circles circles{};
  for (std::size_t i = 0; i < std::min(centres.size(), circles.size()); ++i) {
    circles[i] = {centres[i], scale * s.slider(static_cast<int>(i) + 1).position};
  }
  return circles;
}

/// The points that have the same power for both circles. The line starts on the central line and points to the
/// right, or else down. Concentric circles have none.
std::optional<Line> radicalAxis(const Circles& circles, const CirclePair& pair) {
  const Circle& first = circles[pair.first - 1];
  const Circle& second = circles[pair.second - 1];
  const Vec2 gap = second.center - first.center;
  if (gap == Vec2{}) return std::nullopt;
  const double share = (1 + (square(first.radius) - square(second.radius)) / lengthSquared(gap)) / 2;
  const Vec2 start = first.center + gap * share;
  const Vec2 along = perpendicular(gap);
  return Line{start, (along.x != 0 ? along.x > 0 : along.y > 0) ? start + along : start - along};
}

/// Where the radical axes of the three circles meet; none where their centres lie on a line.
std::optional<Vec2> radicalCentre(const Circles& circles) {
  const auto first = radicalAxis(circles, kPairs[0]);
  const auto second = radicalAxis(circles, kPairs[1]);
  return first && second ? intersect(*first, *second) : std::nullopt;
}

/// The circles as large as their sliders say, which may be far larger than a narrow picture, and the radical centre
/// of three circles.
std::vector<Vec2> reachOf(const Scene& s, std::span<const Vec2> placed) {
  const bool potenzlinien = s.cb1an;
  const bool dritterKreis = s.cb2an;

  std::vector<Vec2> places(placed.begin(), placed.end());
  const Circles circles = circlesAbout(s, placed);
  for (std::size_t i = 0; i < std::min(placed.size(), circles.size()); ++i) addCircle(places, circles[i]);
  if (!potenzlinien || !dritterKreis) return places;
  if (const auto centre = radicalCentre(circles)) places.push_back(*centre);
  return places;
}

/// The figure as it is drawn, and at its true size for the table and the equations.
struct Figure {
  Circles drawn;
  Circles real;
};

void potenzliniezeichnen(TZeichenkontext& k, const CirclePair& pair, const Figure& figure) {
  const bool gleichungen = k.cb3an;

  const auto drawn = radicalAxis(figure.drawn, pair);
  const auto real = radicalAxis(figure.real, pair);
  if (!drawn || !real) return;
  k.pen(pair.color).geraderealversetzt(*drawn);
  if (!gleichungen) return;
  const auto f = functionOfLine(k, *real);
  const std::string equation =
      f ? "Y = " + base::polynomtext(std::array{f->intercept, f->slope},
                                     {.decimals = 5, .constantDecimals = 5, .variable = "X", .times = "·"})
        : "X = " + zahlzutext4(k.toUnits(real->a).x);
  k.note("Potenzlinie " + pair.name() + ": " + equation, pair.color);
}

void kreisschnitttabelle(TZeichenkontext& k, const CirclePair& pair, const Circles& circles) {
  constexpr double kTouching = 5e-6 * square(kUnit);
  const auto axis = radicalAxis(circles, pair);
  if (!axis) return;
  const auto enter = [&](int row, const std::string& name, Vec2 point) {
    const Vec2 units = k.toUnits(point);
    k.cells(pair.column, row, {name, zahlzutext(units.x, 1, 3), zahlzutext(units.y, 1, 3)});
  };
  const Circle& circle = circles[pair.first - 1];
  const double halfChordSquared = square(circle.radius) - lengthSquared(axis->a - circle.center);
  if (std::abs(halfChordSquared) < kTouching) return enter(pair.row, "B(" + pair.name() + ")", axis->a);
  if (halfChordSquared < 0) return;
  const Vec2 halfChord = axis->direction() * std::sqrt(halfChordSquared);
  enter(pair.row, "S(" + pair.name() + ")1", axis->a + halfChord);
  enter(pair.row + 1, "S(" + pair.name() + ")2", axis->a - halfChord);
}

void showRadicalCentre(TZeichenkontext& k, const Figure& figure) {
  const auto drawn = radicalCentre(figure.drawn);
  const auto real = radicalCentre(figure.real);
  if (!drawn || !real) return;
  k.point(*drawn);
  k.tabellenpunkt(3, 5, "Potenzpkt.", *real);
}

void kreislagebeziehungzeichnen(TZeichenkontext& k) {
  const bool potenzlinien = k.cb1an;
  const bool dritterKreis = k.cb2an;
  const bool gleichungen = k.cb3an;

  k.punktanzahl = dritterKreis ? 3 : 2;
  const Shrinking shrinking(k, [&k](std::span<const Vec2> placed) { return reachOf(k, placed); });
  axesAtScale(k, shrinking);
  std::vector<Vec2> drawnCentres;
  std::vector<Vec2> realCentres;
  for (int i = 1; i <= k.punktanzahl; ++i) {
    drawnCentres.push_back(k.punktmenge[i]);
    realCentres.push_back(shrinking.trueOf(k.punktmenge[i]));
  }
  const Figure figure{circlesAbout(k, drawnCentres, shrinking.scale), circlesAbout(k, realCentres)};

  for (int i = 1; i <= k.punktanzahl; ++i) {
    k.pen(kRed).fill(glaze(kRed, 0.06)).kreisrealversetzt(figure.drawn[i - 1]);
    if (!gleichungen) continue;
    k.note("Kreis " + std::to_string(i) + ": " + kCentreNames[i] + " " + coordinatesText(k, realCentres[i - 1]));
  }
  for (const CirclePair& pair : kPairs) {
    if (pair.second > k.punktanzahl) continue;
    if (potenzlinien) potenzliniezeichnen(k, pair, figure);
    kreisschnitttabelle(k, pair, figure.real);
  }
  if (potenzlinien && dritterKreis) showRadicalCentre(k, figure);
  const std::initializer_list<std::string_view> names = {kCentreNames[1], kCentreNames[2], kCentreNames[3]};
  if (dritterKreis) return showHandles(k, shrinking, {Input::XY, Input::XY, Input::XY}, names);
  showHandles(k, shrinking, {Input::XY, Input::XY}, names);
}

const Registration registration({
    .number = 80,
    .paint = kreislagebeziehungzeichnen,
    .axes = Axes::Program,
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
