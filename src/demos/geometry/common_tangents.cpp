// The outer and the inner common tangents of two circles.

#include "base/polynomial_text.h"
#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"

namespace demos {
namespace {

/// Each tangent runs from its touching point on the first circle to that on the second.
struct TangentPair {
  std::array<Line, 2> tangents;
  double angle;  ///< Between the line of the centres and the first circle's radii to the touching points.
};

/// The outer tangents; a negative second radius gives the inner ones.
std::optional<TangentPair> commonTangents(const Circle& first, const Circle& second) {
  const double cosine = (first.radius - second.radius) / distance(first.center, second.center);
  if (!(std::abs(cosine) <= 1)) return std::nullopt;
  const double toSecond = bearing(first.center, second.center);
  const double angle = std::acos(cosine);
  const auto touching = [&](double direction) { return Line{first.at(direction), second.at(direction)}; };
  return TangentPair{{touching(toSecond + angle), touching(toSecond - angle)}, angle};
}

/// `along` is a unit vector of the picture; `point` lies where it is drawn.
std::string tangentengleichung(const Scene& s, const Shrinking& shrinking, Vec2 point, Vec2 along) {
  const Vec2 p = s.toUnits(shrinking.trueOf(point));
  if (std::abs(along.x) < 1e-9) return "x = " + zahlzutext2(p.x);
  const double slope = -along.y / along.x;
  return "y = " + base::polynomtext(std::array{p.y - slope * p.x, slope});
}

/// Along the tangent, which is perpendicular to the radius; the touching points may coincide.
Vec2 alongTangent(const Scene& s, const Line& tangent) {
  return perpendicular(normalized(tangent.a - s.punktmenge[1]));
}

void tangentenpaarzeichnen(TZeichenkontext& k, const TangentPair& pair, Color color) {
  const auto [a, b] = k.firstPoints<2>();
  for (const Line& tangent : pair.tangents) {
    k.pen(kGray, kThin).linieintversetzt(a, tangent.a);
    k.linieintversetzt(b, tangent.b);
    k.pen(color).geraderealversetzt(tangent.a, tangent.a + alongTangent(k, tangent));
  }
}

void noteEquations(TZeichenkontext& k, const Shrinking& shrinking, const std::optional<TangentPair>& pair,
                   Color color) {
  const bool werteGleichungen = k.cb3an;

  if (!pair || !werteGleichungen) return;
  for (const Line& tangent : pair->tangents) {
    k.note(tangentengleichung(k, shrinking, tangent.a, alongTangent(k, tangent)), color);
  }
}

void showTouchingPoints(TZeichenkontext& k, const Shrinking& shrinking, const TangentPair& pair, std::string_view names,
                        int column) {
  const auto& [first, second] = pair.tangents;
  for (int i = 0; const Vec2 point : {first.a, first.b, second.a, second.b}) {
    const std::string_view name = names.substr(i++, 1);
    k.point(point, name);
    k.tabellenpunkt(column, i, name, shrinking.trueOf(point));
  }
}

/// Both circles at full size.
std::vector<Vec2> circlesReach(const Scene& s, std::span<const Vec2> placed) {
  std::vector<Vec2> reach;
  addCircle(reach, {placed[0], 1.0 * s.regler1});
  addCircle(reach, {placed[1], 1.0 * s.regler2});
  return reach;
}

void tangentenzweikreisezeichnen(TZeichenkontext& k) {
  const bool aeussereTangenten = k.cb1an;
  const bool innereTangenten = k.cb2an;
  const bool werteGleichungen = k.cb3an;

  // Circles too large for the picture are drawn smaller; the table and the notes give the true measures.
  const Shrinking shrinking(k, [&k](std::span<const Vec2> placed) { return circlesReach(k, placed); });
  axesAtScale(k, shrinking);
  const auto [a, b] = k.firstPoints<2>();
  const Circle first{a, shrinking(k.regler1)};
  const Circle second{b, shrinking(k.regler2)};
  const auto outer = aeussereTangenten ? commonTangents(first, second) : std::nullopt;
  const auto inner = innereTangenten ? commonTangents(first, {b, -second.radius}) : std::nullopt;
  if (werteGleichungen) {
    k.note("Abstand AB = " + zahlzutext(distance(a, b) / shrinking.scale / kUnit, 1, 1));
    k.note("Radius 1 = " + zahlzutext(k.regler1 / kUnit, 1, 1));
    k.note("Radius 2 = " + zahlzutext(k.regler2 / kUnit, 1, 1));
  }
  k.pen(kInk, kThin).geraderealversetzt(a, b);
  for (const Circle& circle : {first, second}) k.pen(kBlue).fill(glaze(kBlue, 0.1)).kreisrealversetzt(circle);
  if (inner) tangentenpaarzeichnen(k, *inner, kOrange);
  if (outer) {
    const Line& st = outer->tangents[0];
    k.angleMark(b, a, st.a, kOlive, {}, 20);
    tangentenpaarzeichnen(k, *outer, kGreen);
    showTouchingPoints(k, shrinking, *outer, "STUV", 3);
    if (werteGleichungen) {
      k.cells(0, 3, {"Abstand ST", zahlzutext2(distance(st.a, st.b) / shrinking.scale / kUnit)});
      k.cells(0, 4, {"Winkel BAS", zahlzutext2(toDegrees(outer->angle)) + "°"});
    }
  }
  if (inner) showTouchingPoints(k, shrinking, *inner, "GHIJ", 6);
  noteEquations(k, shrinking, outer, kGreen);
  noteEquations(k, shrinking, inner, kOrange);
  showHandles(k, shrinking, {Input::XY, Input::XY});
}

const Registration registration({
    .number = 76,
    .paint = tangentenzweikreisezeichnen,
    .axes = Axes::Program,
    .start =
        [](Scene& s) {
          s.setPoints({s.design(80, 200), s.design(280, 200)});
        },
    .step = swingX(2, 10),
});

}  // namespace
}  // namespace demos
