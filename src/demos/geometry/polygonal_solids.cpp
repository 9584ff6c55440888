// Solids over a regular polygon that can be turned and tilted: prism, pyramid, double pyramid and antiprism.

#include "demos/engine/demo.h"
#include "demos/geometry/solid_values.h"
#include "demos/geometry/solid_view.h"

namespace demos::solids {
namespace {

struct Measures {
  int sides;
  double height;
  double radius;
  double secondRadius;

  explicit Measures(const Scene& s)
      : sides(std::max(s.regler6, 3)), height(s.regler3), radius(s.regler4), secondRadius(radius * s.regler7 / 100) {}
};

/// The radius of the circle through the corners of a regular polygon with this edge.
double circumradius(double edge, int sides) { return edge / (2 * std::sin(kPi / sides)); }

/// A prism or pyramid with the sides and measures asked for; a frustum's top edge sets the top face.
void showPolygonalSolid(Scene& s, const base::SolidMeasures& solid) {
  if (solid.sides) s.placeSlider(6, *solid.sides);
  if (!solid.edge || !solid.height) return;
  if (s.slider(7).visible) s.placeSlider(7, solid.topEdge ? 100 * *solid.topEdge / *solid.edge : 0);
  showLengths(s, {{3, *solid.height}, {4, circumradius(*solid.edge, std::max(s.regler6, 3))}});
}

void drawSolid(TZeichenkontext& k, const Mesh& mesh, const Face& section) {
  const View view(k);
  view.drawGround();
  view.drawBack(mesh, kRed);
  if (!section.empty()) view.schnittflaechezeichnen(section, k.regler3);
  view.drawFront(mesh, kRed);
  view.drawHeight(k.regler3);
}

/// The section passes through the corners with this number.
void drawStack(TZeichenkontext& k, const std::vector<Ring>& rings, int corner) {
  const int sides = Measures(k).sides;
  Face section;
  for (const Ring& ring : rings) section.push_back(cylindrical(ring.radius, kFullTurn * corner / sides, ring.z));
  drawSolid(k, stack(rings, sides), section);
}

void prismazeichnen(TZeichenkontext& k) {
  const bool mitPyramidendach = k.cb3an;

  const Measures m(k);
  if (mitPyramidendach) {
    drawStack(k, {{m.radius, 0}, {m.radius, m.height / 2}, {0, m.height}}, -1);
  } else {
    drawStack(k, {{m.radius, 0}, {m.radius, m.height}}, -1);
  }
  koerperwerteschreiben(k, Solid::Prism);
}

void pyramidezeichnen(TZeichenkontext& k) {
  const Measures m(k);
  drawStack(k, {{m.radius, 0}, {m.secondRadius, m.height}}, 0);
  koerperwerteschreiben(k, Solid::Pyramid);
}

void doppelpyramidezeichnen(TZeichenkontext& k) {
  const bool grossesVieleckInnen = k.cb3an;

  const Measures m(k);
  const double ends = grossesVieleckInnen ? m.secondRadius : m.radius;
  const double middle = grossesVieleckInnen ? m.radius : m.secondRadius;
  drawStack(k, {{ends, 0}, {middle, m.height / 2}, {ends, m.height}}, 0);
  koerperwerteschreiben(k, Solid::DoublePyramid);
}

void antiprismazeichnen(TZeichenkontext& k) {
  const bool achsenschnitt = k.cb1an;

  const Measures m(k);
  const double halfStep = kPi / m.sides;
  const Face base = Ring{m.radius, 0}.corners(m.sides);
  const Face top = Ring{m.radius, m.height}.corners(m.sides, halfStep);
  Mesh mesh{Face(base.rbegin(), base.rend()), top};
  for (int i = 0; i < m.sides; ++i) {
    const int next = (i + 1) % m.sides;
    mesh.push_back({base[i], base[next], top[i]});
    mesh.push_back({top[i], base[next], top[next]});
  }
  const Face section{base.back(), cylindrical(m.radius * std::cos(halfStep), -2 * halfStep, m.height)};
  drawSolid(k, mesh, achsenschnitt ? section : Face{});
}

const Registration prism({
    .number = 146,
    .paint = prismazeichnen,
    .grid = Grid::Corner,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}, {2, inDegrees()}, {3, dividedBy(100)}, {4, dividedBy(100)}},
    .variants = {{"Quader, räumliche Darstellung", sliderAt(6, 4)},
                 {"Quader, Prisma", sliderAt(6, 4)},
                 {"Prisma und Pyramide, räumliche Darstellung", checkOnly({1, 2, 3})}},
    .step = cycleSlider(1),
    .showSolid = showPolygonalSolid,
});

const Registration pyramid({
    .number = 197,
    .paint = pyramidezeichnen,
    .grid = Grid::Corner,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}, {2, inDegrees()}, {3, dividedBy(100)}, {4, dividedBy(100)}, {7, dividedBy(100)}},
    // A frustum has a top face; its side count comes with the caption.
    .variants = {{"Pyramidenstumpf, räumliche Darstellung", sliderAt(7, 50)},
                 {"N-seitiger Pyramidenstumpf, räumliche Darstellung", sliderAt(7, 50)},
                 {"Dreiseitiger Stumpf", sliderAt(7, 50)},
                 {"Vierseitiger Stumpf", sliderAt(7, 50)},
                 {"Fünfseitiger Stumpf", sliderAt(7, 50)},
                 {"Sechsseitiger Stumpf", sliderAt(7, 50)},
                 {"N-seitiger Stumpf", sliderAt(7, 50)}},
    .step = cycleSlider(1),
    .showSolid = showPolygonalSolid,
});

const Registration doublePyramid({
    .number = 67,
    .paint = doppelpyramidezeichnen,
    .grid = Grid::Corner,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}, {2, inDegrees()}, {3, dividedBy(100)}, {4, dividedBy(100)}, {7, dividedBy(100)}},
    .variants = {{"Doppelpyramidenstumpf", sliderAt(7, 50)},
                 {"Doppelpyramide, Stumpf", sliderAt(7, 50)},
                 {"N-seitiger Doppelpyramidenstumpf, räumliche Darstellung", sliderAt(7, 50)}},
    .step = cycleSlider(1),
});

const Registration antiprism({
    .number = 218,
    .paint = antiprismazeichnen,
    .grid = Grid::Corner,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}, {2, inDegrees()}, {3, dividedBy(100)}, {4, dividedBy(100)}},
    .step = cycleSlider(1),
});

}  // namespace
}  // namespace demos::solids
