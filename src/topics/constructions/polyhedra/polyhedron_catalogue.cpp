#include "topics/constructions/polyhedra/polyhedron_catalogue.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "base/number_text.h"
#include "platform/format.h"
#include "topics/constructions/polyhedra/polyhedron_model.h"

namespace topics::constructions {

using base::Vec3;

namespace {

/// A dimension field of the panel: its caption and the text it starts with.
struct Field {
  std::string caption, preset;
};

struct Entry {
  std::string name;
  std::vector<Field> fields;  ///< none: the panel of dimensions is hidden
};

const Field kEdge{"Kante a", "1"};

/// The solids of "Polyeder" from position 41 on, computed once.
const std::vector<std::pair<std::string, Solid>>& further() {
  static const std::vector<std::pair<std::string, Solid>> solids = furtherPolyhedra();
  return solids;
}
constexpr int kFirstFurther = 41;

std::vector<Entry> polyederEntries() {
  std::vector<Entry> entries = {
      {"Tetraeder", {kEdge}},
      {"Würfel", {kEdge}},
      {"Oktaeder", {kEdge}},
      {"Ikosaeder", {kEdge}},
      {"Dodekaeder", {kEdge}},
      {"Quader", {{"Länge a", "3"}, {"Breite b", "2"}, {"Höhe c", "1.5"}}},
      {"Quadratische Pyramide", {{"Grundkante a", "2"}, {"Höhe h", "2"}}},
      {"Dreiseitige Pyramide", {{"Grundkante a", "2"}, {"Höhe h", "2"}}},
      {"Fünfseitige Pyramide", {{"Grundkante a", "1.2"}, {"Höhe h", "2"}}},
      {"Sechsseitige Pyramide", {{"Grundkante a", "1"}, {"Höhe h", "2"}}},
      {"Quadratischer Pyramidenstumpf", {{"Grundkante a", "2"}, {"Deckkante b", "1"}, {"Höhe h", "1.5"}}},
      {"Dreiseitiger Pyramidenstumpf", {{"Grundkante a", "2"}, {"Deckkante b", "1"}, {"Höhe h", "1.5"}}},
      {"Rechteckiger Pyramidenstumpf",
       {{"Grundlänge a", "3"}, {"Grundbreite b", "2"}, {"Höhe h", "1.5"}, {"Decklänge d", "1.5"}}},
      {"Fünfseitiges Prisma", {{"Grundkante a", "1"}, {"Höhe h", "1.5"}}},
      {"Fünfseitiges Antiprisma", {kEdge}},
      {"Sterntetraeder", {}},
      {"Körper aus fünf Würfeln", {{"Würfelkante a", "1"}}},
      {"Vier Würfel an ihren Kanten", {{"Würfelkante a", "1"}}},
      {"Körper aus sieben Würfeln", {{"Würfelkante a", "1"}}},
      {"Menger-Schwamm, erste Stufe", {{"Würfelkante a", "1"}}},
      {"Sierpinski-Tetraeder, erste Stufe", {{"Tetraederkante a", "1"}}},
      {"Dreiseitiges Prisma", {{"Grundkante a", "1"}, {"Höhe h", "2"}}},
      {"Quadratisches Prisma", {{"Grundkante a", "1"}, {"Höhe h", "2"}}},
      {"Fünfseitiger Pyramidenstumpf", {{"Grundkante a", "1.5"}, {"Höhe h", "1.5"}, {"Deckkante c", "0.8"}}},
      {"Sechsseitiges Prisma", {{"Grundkante a", "1"}, {"Höhe h", "2"}}},
      {"Quadratisches Antiprisma", {kEdge}},
      {"Sechsseitige Doppelpyramide", {{"Grundkante a", "1"}, {"Höhe h", "3"}}},
      {"Triakistetraeder", {}},
      {"Rhombendodekaeder", {}},
      {"Triakisoktaeder", {}},
      {"Tetrakishexaeder", {}},
      {"Deltoidikositetraeder", {}},
      {"Hexakisoktaeder", {}},
      {"Pentagonikositetraeder", {}},
      {"Rhombentriakontaeder", {}},
      {"Pentakisdodekaeder", {}},
      {"Triakisikosaeder", {}},
      {"Sechsseitiges Prisma mit Pyramide", {}},
      {"Deltoidhexakontaeder", {}},
      {"Hexakisikosaeder", {}},
      {"Pentagonhexakontaeder", {}},
  };
  for (const auto& [name, solid] : further()) entries.push_back({name, {}});
  return entries;
}

std::vector<Entry> curvedEntries() {
  return {
      {"Zylinder", {{"Radius r", "1"}, {"Höhe h", "2"}}},
      {"Kegel", {{"Radius r", "1"}, {"Höhe h", "2"}}},
      {"Hohlzylinder", {{"Außenradius R", "1"}, {"Höhe h", "1.5"}, {"Innenradius r", "0.6"}}},
      {"Kegelstumpf", {{"Grundradius R", "1"}, {"Höhe h", "1.5"}, {"Deckradius r", "0.5"}}},
      {"Schief abgeschnittener Zylinder", {{"Radius r", "1"}, {"größte Höhe", "2"}, {"kleinste Höhe", "1"}}},
      {"Torus", {}},
  };
}

/// Rings of points about the z axis, their faces given by the caller.
std::vector<Vec3> circle(int n, double radius, double z) {
  std::vector<Vec3> points;
  for (int k = 0; k < n; ++k) {
    const double angle = 2 * std::numbers::pi * k / n;
    points.push_back({radius * std::cos(angle), radius * std::sin(angle), z});
  }
  return points;
}

/// The quadrilaterals between ring a and ring b of n points each, and optionally the two rings as faces.
void band(Solid& solid, int a, int b, int n) {
  for (int k = 0; k < n; ++k) solid.faces.push_back({a + k, a + (k + 1) % n, b + (k + 1) % n, b + k});
}
std::vector<int> cap(int first, int n) {
  std::vector<int> face;
  for (int k = 0; k < n; ++k) face.push_back(first + k);
  return face;
}

/// The curved solids in the list's units: radius 1 (inner rings 0.5), the height from z = 0.5 below to −0.5 above,
/// for the scaling by their dimensions.
Solid curvedSolid(int position) {
  Solid s;
  const auto add = [&](const std::vector<Vec3>& points) {
    s.vertices.insert(s.vertices.end(), points.begin(), points.end());
  };
  switch (position) {
    case 0:
      add(circle(30, 1, 0.5));
      add(circle(30, 1, -0.5));
      band(s, 0, 30, 30);
      s.faces.push_back(cap(0, 30));
      s.faces.push_back(cap(30, 30));
      break;
    case 1:
      add(circle(30, 1, 0.5));
      s.vertices.push_back({0, 0, -0.5});
      for (int k = 0; k < 30; ++k) s.faces.push_back({k, (k + 1) % 30, 30});
      s.faces.push_back(cap(0, 30));
      break;
    case 2:
      add(circle(30, 1, 0.5));
      add(circle(30, 1, -0.5));
      add(circle(30, 0.5, 0.5));
      add(circle(30, 0.5, -0.5));
      band(s, 0, 30, 30);
      band(s, 60, 90, 30);
      band(s, 0, 60, 30);
      band(s, 30, 90, 30);
      break;
    case 3:
      add(circle(36, 1, 0.5));
      add(circle(36, 0.5, -0.5));
      band(s, 0, 36, 36);
      s.faces.push_back(cap(0, 36));
      s.faces.push_back(cap(36, 36));
      break;
    case 4:
      add(circle(36, 1, -0.5));
      add(circle(36, 1, 0.5));
      band(s, 0, 36, 36);
      s.faces.push_back(cap(0, 36));
      s.faces.push_back(cap(36, 36));
      break;
    default: {
      // A torus of the radii 0.5 and 0.2, 16 steps around and 8 about the tube.
      for (int i = 0; i < 16; ++i) {
        const double u = 2 * std::numbers::pi * i / 16;
        for (int j = 0; j < 8; ++j) {
          const double v = 2 * std::numbers::pi * j / 8;
          s.vertices.push_back(
              {(0.5 + 0.2 * std::cos(v)) * std::cos(u), (0.5 + 0.2 * std::cos(v)) * std::sin(u), 0.2 * std::sin(v)});
        }
      }
      for (int i = 0; i < 16; ++i) {
        for (int j = 0; j < 8; ++j) {
          const int a = i * 8 + j, b = i * 8 + (j + 1) % 8, c = (i + 1) % 16 * 8 + (j + 1) % 8,
                    d = (i + 1) % 16 * 8 + j;
          s.faces.push_back({a, b, c, d});
        }
      }
      break;
    }
  }
  return s;
}

/// Solids seen obliquely from above: the lists of Archimedean and Johnson solids are shown as they stand.
Solid inView(Solid solid) {
  const double tilt = -25 * std::numbers::pi / 180, turn = 12 * std::numbers::pi / 180;
  for (Vec3& p : solid.vertices) {
    Vec3 screen{p.x, -p.z, p.y};  // z up becomes up on the screen
    screen = {screen.x * std::cos(turn) - screen.z * std::sin(turn), screen.y,
              screen.x * std::sin(turn) + screen.z * std::cos(turn)};
    p = {screen.x, screen.y * std::cos(tilt) - screen.z * std::sin(tilt),
         screen.y * std::sin(tilt) + screen.z * std::cos(tilt)};
  }
  return solid;
}

/// Scaled so that the farthest vertex lies at the distance 1 from the centre.
Solid normalizedSize(Solid solid) {
  double r = 0;
  for (const Vec3& p : solid.vertices) r = std::max(r, norm(p));
  if (r > 0) {
    for (Vec3& p : solid.vertices) p = p / r;
  }
  return solid;
}

/// Scaled so that the farthest vertex lies at this distance from the centre.
Solid scaledTo(Solid solid, double radius) {
  double r = 0;
  for (const Vec3& p : solid.vertices) r = std::max(r, norm(p));
  if (r > 0) {
    for (Vec3& p : solid.vertices) p = radius / r * p;
  }
  return solid;
}

constexpr std::string_view kBuildingVertices =
    "-1.8 -0.75 -1.6;0.9 -0.75 -1.6;0.9 0.75 -1.6;-1.8 0.75 -1.6;-1.8 -0.75 -0.5;0.9 -0.75 -0.5;0.9 0.75 -0.5;"
    "-1.8 0.75 -0.5;-1.8 0 0.3;0.9 0 0.3;0.9 -0.45 -1.6;1.8 -0.45 -1.6;1.8 0.45 -1.6;0.9 0.45 -1.6;0.9 -0.45 0.8;"
    "1.8 -0.45 0.8;1.8 0.45 0.8;0.9 0.45 0.8;1.35 0 2;-1.5 0.75 -1.25;-1.5 0.75 -0.75;-1.1 0.75 -0.75;"
    "-1.1 0.75 -1.25;-0.65 0.75 -1.25;-0.65 0.75 -0.75;-0.25 0.75 -0.75;-0.25 0.75 -1.25;0.2 0.75 -1.25;"
    "0.2 0.75 -0.75;0.6 0.75 -0.75;0.6 0.75 -1.25;1.15 0.45 -1.6;1.15 0.45 -0.9;1.55 0.45 -0.9;1.55 0.45 -1.6;"
    "1.2 0.45 0.1;1.2 0.45 0.55;1.5 0.45 0.55;1.5 0.45 0.1";
constexpr std::string_view kBuildingFaces =
    "0154 0321 04873 12695 2376 4598 6789 :;?> :=<; :>A= ;<@? <=A@ >?B >BA ?@B @AB CDEF GHIJ KLMN OPQR STUV";

class Writer {
 public:
  void section(int number, const Solid& solid) {
    lists_.mpoly1.push_back(fmt::format("[{}]", number));
    lists_.mpoly1.push_back(std::to_string(solid.vertices.size()));
    for (const Vec3& p : solid.vertices) {
      lists_.mpoly1.push_back(fmt::format("{} {} {}", base::fixedDecimalsp(p.x, 6), base::fixedDecimalsp(p.y, 6),
                                          base::fixedDecimalsp(p.z, 6)));
    }
    faces(number, solid);
  }
  void faces(int number, const Solid& solid) {
    lists_.mpoly2.push_back(fmt::format("[{}]", number));
    lists_.mpoly2.push_back(std::to_string(solid.faces.size()));
    for (const auto& face : solid.faces) {
      std::string bytes;
      for (int k : face) bytes += faceCharacter(k);
      lists_.mpoly2.push_back(platform::fromCp1252(bytes));
    }
  }
  /// The names of a kind and its panel blocks: one for each name for kinds 0 and 1, a single one for the others.
  void kind(const std::string& head, const std::vector<Entry>& entries, bool blockPerName) {
    auto& k = lists_.koerperz;
    k.push_back(head);
    k.push_back("Namen");
    for (const Entry& e : entries) k.push_back(e.name);
    for (std::size_t p = 0; p < (blockPerName ? entries.size() : 1); ++p) {
      const auto& fields = blockPerName ? entries[p].fields : std::vector<Field>{};
      k.push_back("[" + std::to_string(p));
      k.push_back(fields.empty() ? "#0" : "#1");
      k.push_back("#2");
      k.push_back(std::to_string(8 + 34 * static_cast<int>(fields.size())));
      for (std::size_t f = 0; f < 4; ++f) {
        k.push_back(f < fields.size() ? fields[f].caption : "");
        k.push_back(f < fields.size() ? fields[f].preset : "");
      }
    }
  }
  /// The building of the parallel projection, drawn by hand.
  void building() {
    lists_.mpoly1.push_back("[1004]");
    const platform::Lines vertices = platform::split(kBuildingVertices, ';');
    lists_.mpoly1.push_back(std::to_string(vertices.size()));
    lists_.mpoly1.insert(lists_.mpoly1.end(), vertices.begin(), vertices.end());
    lists_.mpoly2.push_back("[1004]");
    const platform::Lines faces = platform::split(kBuildingFaces, ' ');
    lists_.mpoly2.push_back(std::to_string(faces.size()));
    lists_.mpoly2.insert(lists_.mpoly2.end(), faces.begin(), faces.end());
  }
  PolyhedronLists& lists() { return lists_; }

 private:
  PolyhedronLists lists_;
};

bool isCodeSolid(int position) {
  return (position >= 5 && position <= 13) || (position >= 21 && position <= 24) || position == 26;
}

}  // namespace

Solid listPolyhedron(int position) {
  switch (position) {
    case 0: return tetrahedron();
    case 1: return cube();
    case 2: return octahedron();
    case 3: return icosahedron();
    case 4: return dodecahedron();
    case 14: return antiprism(5);
    case 15: return stellated(octahedron(), 2);
    case 16: return cubeAssembly({{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}});
    case 17: return cubeAssembly({{0, 0, 0}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}});
    case 18: return cubeAssembly({{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}});
    case 19: return mengerStep();
    case 20: return sierpinskiStep();
    case 25: return antiprism(4);
    case 36: {
      // A house of a hexagonal prism and a pyramid on it, as the parallel projection shows it.
      std::vector<Vec3> points = circle(6, 1.2, 1.5);
      for (const Vec3& p : circle(6, 1.2, -0.2)) points.push_back(p);
      points.push_back({0, 0, -1.9});
      return convexHull(points);
    }
    default:
      if (position >= 27 && position < kFirstFurther) {
        return dual(archimedeanSolids()[static_cast<std::size_t>(position - (position > 36 ? 28 : 27))].second);
      }
      if (position >= kFirstFurther && position < kFirstFurther + static_cast<int>(further().size()))
        return further()[static_cast<std::size_t>(position - kFirstFurther)].second;
      return {};
  }
}

std::vector<std::string> catalogueNames(int kind) {
  std::vector<std::string> names;
  if (kind == kPolyeder) {
    for (const Entry& e : polyederEntries()) names.push_back(e.name);
  } else if (kind == kKrummlinig) {
    for (const Entry& e : curvedEntries()) names.push_back(e.name);
  } else if (kind == kArchimedisch) {
    for (const auto& [name, solid] : archimedeanSolids()) names.push_back(name);
    for (const auto& [name, solid] : uniformPrisms()) names.push_back(name);
  } else if (kind == kJohnson) {
    for (const auto& [name, solid] : johnsonSolids()) names.push_back(name);
  }
  return names;
}

PolyhedronLists polyhedronLists() {
  Writer out;
  // The solids of "Polyeder", centred: from the list, or the faces of those computed from their dimensions.
  const std::vector<Entry> polyeder = polyederEntries();
  std::vector<std::pair<std::string, Solid>> bases;  // what truncations and star bodies start from
  for (int p = 0; p < static_cast<int>(polyeder.size()); ++p) {
    if (isCodeSolid(p)) {
      const auto vertices = codeSolidVertices(p, 1, 0.8, 0.6, 0.5);
      out.faces(codeSolidFaceSection(p), convexHull(*vertices));
      continue;
    }
    Solid solid = withUnitEdges(listPolyhedron(p));
    // The parallel projection draws the Platonic solids, the Menger step and the house from these sections at
    // 75 pixels to the unit: there they reach out 1.9 and 1.1 units.
    if (p <= 4) solid = scaledTo(solid, 1.9);
    if (p == 19) solid = scaledTo(solid, 1.1 * std::sqrt(3.0));
    if (p == 36) solid = listPolyhedron(p);
    out.section(p <= 4 ? p + 1 : p + 401, solid);
    if (p <= 4) bases.push_back({polyeder[static_cast<std::size_t>(p)].name, solid});
  }
  out.building();
  const std::vector<Entry> curved = curvedEntries();
  for (int p = 0; p < static_cast<int>(curved.size()); ++p) out.section(p + 601, curvedSolid(p));
  std::vector<Entry> archimedean;
  int p = 0;
  for (const auto& [name, solid] : archimedeanSolids()) {
    out.section(4001 + p++, inView(solid));
    archimedean.push_back({name, {}});
    bases.push_back({name, solid});
  }
  // Prisms and antiprisms count as Archimedean in the wider sense; their truncations are not listed.
  for (const auto& [name, solid] : uniformPrisms()) {
    out.section(4001 + p++, inView(solid));
    archimedean.push_back({name, {}});
  }
  std::vector<Entry> johnson;
  p = 0;
  for (const auto& [name, solid] : johnsonSolids()) {
    out.section(p <= 70 ? p + 18 : p <= 86 ? p + 118 : p + 218, inView(solid));
    johnson.push_back({name, {}});
    bases.push_back({name, solid});
    ++p;
  }
  // Truncations need a vertex for each end of each edge, star bodies one for each face, all below 207.
  std::vector<Entry> truncations, stars;
  for (const auto& [name, solid] : bases) {
    const int vertices = static_cast<int>(solid.vertices.size()), edges = edgeCount(solid),
              faces = static_cast<int>(solid.faces.size());
    if (truncations.size() < 61 && vertices + 2 * edges <= kMostDerivedVertices && faces + vertices <= kMostFaces) {
      const int section = 9001 + static_cast<int>(truncations.size());
      out.section(section, solid);
      out.lists().polyab.push_back(std::to_string(section));
      truncations.push_back({name, {}});
    }
    if (stars.size() < 81 && vertices + faces <= kMostDerivedVertices && 2 * edges <= kMostDrawnFaces) {
      const int section = 5001 + static_cast<int>(stars.size());
      out.section(section, normalizedSize(solid));
      out.lists().polyst.push_back(std::to_string(section));
      stars.push_back({name, {}});
    }
  }
  out.kind("{0", polyeder, true);
  out.kind("{1", curved, true);
  out.kind("{2", archimedean, false);
  out.kind("{3", johnson, false);
  out.kind("{4", truncations, false);
  out.kind("{7", stars, false);
  return std::move(out.lists());
}

}  // namespace topics::constructions
