#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/vector3.h"

/// Solids as vertices and faces, the constructions that make them (hulls, prisms, caps, cubes) and their measures.
namespace topics::constructions {

/// A solid: each face lists its vertices around its boundary.
struct Solid {
  std::vector<base::Vec3> vertices;
  std::vector<std::vector<int>> faces;
};

/// The convex hull of the points, each face one polygon with its vertices counter-clockwise seen from outside.
/// Points inside the hull or on a face but not at a corner are dropped.
Solid convexHull(const std::vector<base::Vec3>& points);

/// V − E + F, the edges counted from the faces.
int eulerCharacteristic(const Solid& solid);
int edgeCount(const Solid& solid);
/// The shortest and the longest edge.
std::pair<double, double> edgeRange(const Solid& solid);
/// The enclosed volume and the surface area; the faces are oriented consistently, counter-clockwise from outside.
double volume(const Solid& solid);
double surfaceArea(const Solid& solid);

/// Scales the solid so that its shortest edge is 1.
Solid withUnitEdges(Solid solid);

// The constructions, each with edges of length 1 where they are uniform.
Solid tetrahedron();
Solid cube();
Solid octahedron();
Solid icosahedron();
Solid dodecahedron();
/// n-gonal prism and antiprism.
Solid prism(int n);
Solid antiprism(int n);

/// The polar of a solid centred at the origin: a vertex for each face, at the pole of its plane.
Solid dual(const Solid& solid);

/// The thirteen Archimedean solids, in the order of their names.
std::vector<std::pair<std::string, Solid>> archimedeanSolids();
/// The uniform prisms and antiprisms that count to the Archimedean solids in the wider sense.
std::vector<std::pair<std::string, Solid>> uniformPrisms();
/// Further polyhedra of the list of "Polyeder", in its order: trapezohedra, zonohedra, the Kepler-Poinsot solids,
/// compounds, non-convex polyhedra of note, crystal forms of the cubic system, and the solids of Dürer and calcite.
std::vector<std::pair<std::string, Solid>> furtherPolyhedra();
/// Johnson solids, by their usual numbers and names.
std::vector<std::pair<std::string, Solid>> johnsonSolids();

/// Unit cubes at the integer cells: the faces two cubes share are left out.
Solid cubeAssembly(const std::vector<std::array<int, 3>>& cells);
/// The first step of the Menger sponge: 20 of the 27 cubes of a 3 × 3 × 3 block.
Solid mengerStep();
/// The first step of the Sierpinski tetrahedron: four tetrahedra of edge 1 at the corners of one of edge 2.
Solid sierpinskiStep();
/// A pyramid on each face, its apex at (1 + t) times the face's centre.
Solid stellated(const Solid& solid, double t);

}  // namespace topics::constructions
