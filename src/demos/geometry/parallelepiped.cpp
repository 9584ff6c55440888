// Three vectors span a parallelepiped. The cross product of two measures its base, the triple product its volume.

#include "demos/engine/demo.h"
#include "demos/geometry/solid_view.h"

namespace demos::solids {
namespace {

/// Design units to the unit of the measures.
constexpr double kScale = 100;

/// A letter with an arrow above it.
std::string vector(char letter) { return letter + std::string("\u20D7"); }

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

void drawVectors(TZeichenkontext& k, const View& view, const Edges& edges) {
  const double area = std::abs(edges.a.y * edges.b.x) / square(kScale);
  const double volume = area * edges.c.z / kScale;
  const std::string product = vector('a') + " × " + vector('b');
  const Vec2 start = view.project(edges.corner);
  const Vec2 tip = view.project(edges.corner + Vec3{0, 0, area * kScale});

  k.pen(kRed, kThick).arrow(start, tip);
  for (const auto& [letter, edge] : {std::pair{'a', edges.a}, {'b', edges.b}, {'c', edges.c}}) {
    const Vec2 end = view.project(edges.corner + edge);
    k.pen(kInk, kThick).arrow(start, end);
    if (end != start) k.label(midpoint(start, end), vector(letter));
    k.note("|" + vector(letter) + "| = " + zahlzutext2(std::hypot(edge.x, edge.y, edge.z) / kScale));
  }
  k.label(tip, product, kRed);
  k.note("|" + product + "| = " + zahlzutext2(area), kRed);
  k.note("(" + product + ") • " + vector('c') + " = " + zahlzutext2(volume));
  k.note("Parallelogrammfläche = " + zahlzutext2(area));
  k.note("Spatvolumen = " + zahlzutext2(volume));
}

void spatzeichnen(TZeichenkontext& k) {
  const Edges edges = edgesOf(k);
  const Mesh mesh = meshOf(edges);
  const View view(k);
  view.drawGround();
  view.drawBack(mesh, kBlue);
  view.drawFront(mesh, kBlue);
  if (k.cb1an) drawVectors(k, view, edges);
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
