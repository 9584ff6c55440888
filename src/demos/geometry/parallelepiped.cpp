// Three vectors span a parallelepiped. The cross product of two measures its base, the triple product its volume.

#include "demos/engine/demo.h"
#include "demos/geometry/solid_view.h"

namespace demos::solids {
namespace {

/// Design units to the unit of the measures.
constexpr double kScale = 100;

/// Writes a formula in which the letters a, b and c are vectors and wear an arrow.
void writeFormula(TZeichenkontext& k, Vec2 at, std::string_view formula, Color color) {
  k.font(color).pen(color, kThin).textschreiben(at, formula);
  for (auto i = formula.find_first_of("abc"); i != formula.npos; i = formula.find_first_of("abc", i + 1)) {
    const Vec2 tip = at + Vec2{k.leinwand().textWidth(formula.substr(0, i + 1)), 0};
    k.linieintversetzt(tip - Vec2{8, 0}, tip);
    k.polyline({tip + Vec2{-3, -2}, tip, tip + Vec2{-3, 2}});
  }
}

struct Edges {
  Vec3 corner;  ///< Where the three start; the base is centred on the axis.
  Vec3 a, b, c;
};

Edges edgesOf(const Scene& s) {
  const Vec3 a = cylindrical(s.regler3, toRadians(180 - s.regler6), 0);
  const Vec3 b{-1.0 * s.regler4, 0, 0};
  const auto [sine, cosine] = sinuscosinus(toRadians(s.regler8));
  return {{-(a.x + b.x) / 2, -a.y / 2, 0}, a, b, cylindrical(s.regler7 * sine, kPi / 4, s.regler7 * cosine)};
}

Mesh meshOf(const Edges& edges) {
  const auto [p, a, b, c] = edges;
  const auto face = [](Vec3 corner, Vec3 u, Vec3 v) { return Face{corner, corner + u, corner + u + v, corner + v}; };
  return {face(p, b, a), face(p + c, a, b), face(p, c, b), face(p + a, b, c), face(p, a, c), face(p + b, c, a)};
}

/// The length of a × b.
double baseArea(const Edges& edges) { return std::abs(edges.a.y * edges.b.x) / square(kScale); }

void drawVectors(TZeichenkontext& k, const View& view, const Edges& edges) {
  const Vec2 start = view.project(edges.corner);
  const Vec2 tip = view.project(edges.corner + Vec3{0, 0, baseArea(edges) * kScale});
  k.pen(kRed, kThick).arrow(start, tip);
  writeFormula(k, tip + Vec2{9, 0}, "a × b", kRed);
  for (const auto& [name, edge] : {std::pair{"a", edges.a}, {"b", edges.b}, {"c", edges.c}}) {
    const Vec2 end = view.project(edges.corner + edge);
    if (end == start) continue;
    k.pen(kInk, kThick).arrow(start, end);
    writeFormula(k, midpoint(start, end) - perpendicular(normalized(end - start)) * 16 - Vec2{4, 7}, name, kInk);
  }
}

void writeValues(TZeichenkontext& k, const Edges& edges) {
  const auto lengthText = [](Vec3 edge) { return zahlzutext2(std::hypot(edge.x, edge.y, edge.z) / kScale); };
  const std::string area = zahlzutext2(baseArea(edges));
  const std::string volume = zahlzutext2(baseArea(edges) * edges.c.z / kScale);
  const auto line = [&](int row) { return k.screen(20, 18 + 20 * row); };
  writeFormula(k, line(0), "|a| = " + lengthText(edges.a), kInk);
  writeFormula(k, line(1), "|b| = " + lengthText(edges.b), kInk);
  writeFormula(k, line(2), "|c| = " + lengthText(edges.c), kInk);
  writeFormula(k, line(3), "|a × b| = " + area, kRed);
  writeFormula(k, line(4), "(a × b) • c = " + volume, kInk);
  k.textschreiben(line(5), "Parallelogrammfläche = " + area);
  k.textschreiben(line(6), "Spatvolumen = " + volume);
}

void spatzeichnen(TZeichenkontext& k) {
  const bool masse = k.cb1an;

  const Edges edges = edgesOf(k);
  const Mesh mesh = meshOf(edges);
  const View view(k);
  view.drawGround();
  view.drawBack(mesh, kBlue);
  view.drawFront(mesh, kBlue);
  if (!masse) return;
  drawVectors(k, view, edges);
  writeValues(k, edges);
}

const Registration registration({
    .number = 160,
    .paint = spatzeichnen,
    .grid = Grid::Corner,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()},
               {2, inDegrees()},
               {3, dividedBy(kScale)},
               {4, dividedBy(kScale)},
               {6, inDegrees()},
               {7, dividedBy(kScale)},
               {8, inDegrees()}},
    .step = cycleSlider(1),
});

}  // namespace
}  // namespace demos::solids
