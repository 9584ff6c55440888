// Axonometry: a polyhedron is drawn from the directions and the shortenings of the three coordinate axes.

#include <ranges>

#include "base/resources.h"
#include "base/text_routines.h"
#include "base/vector3.h"
#include "demos/engine/demo.h"
#include "platform/error.h"

namespace demos {
namespace {

/// The z axis points down.
using Vertex = base::Vec3;

/// A face is a string with one character for each corner; '0' is the first vertex.
struct Polyhedron {
  std::vector<Vertex> vertices;
  std::vector<std::string> faces;
};

enum SolidIndex { kCube, kCuboid, kPyramid, kPrism, kTetrahedron, kOctahedron, kIcosahedron, kBuilding };

struct Solid {
  const char* name;
  int key;   ///< Its section in the lists "mpoly1" and "mpoly2"; 0 if it is built here.
  int unit;  ///< Design units to one of its own.
};
constexpr Solid kSolids[] = {{"Würfel", 0, 13},
                             {"Quader", 0, 10},
                             {"Pyramide", 0, 10},
                             {"Prisma", 0, 10},
                             {"Tetraeder", 1, 75},
                             {"Oktaeder", 3, 75},
                             {"Ikosaeder", 4, 120},
                             {"Gebäude", 1004, 70},
                             {"Dodekaeder", 5, 75},
                             {"Würfelgitter", 420, 75},
                             {"Pyramide und Prisma", 437, 75}};

Polyhedron box(double top, double bottom) {
  Polyhedron solid{{}, {"0132", "4576", "0154", "1375", "3267", "2046"}};
  for (const double z : {top, bottom}) {
    solid.vertices.insert(solid.vertices.end(), {{5, -5, z}, {5, 5, z}, {-5, -5, z}, {-5, 5, z}});
  }
  return solid;
}

Polyhedron builtIn(int index) {
  constexpr double kTip = -3.6602;  // makes the prism's base equilateral
  if (index == kCube) return box(-2, 8);
  if (index == kCuboid) return box(-7, 10);
  if (index == kPyramid) {
    return {{{5, -5, 8}, {5, 5, 8}, {-5, -5, 8}, {-5, 5, 8}, {0, 0, -8}}, {"0132", "014", "134", "324", "204"}};
  }
  return {{{5, -5, -7}, {5, 5, -7}, {kTip, 0, -7}, {5, -5, 10}, {5, 5, 10}, {kTip, 0, 10}},
          {"012", "345", "0143", "1254", "2035"}};
}

[[noreturn]] void rejectList(std::string_view list) {
  throw platform::Error("Die Körperliste " + std::string(list) + " ist fehlerhaft.");
}

/// The lines after "[key]" and their count.
std::vector<std::string> section(std::string_view list, int key) {
  const std::vector<std::string> lines = base::textlisteladen(list);
  const auto header = std::ranges::find(lines, "[" + std::to_string(key) + "]");
  if (lines.end() - header < 2) rejectList(list);
  const int count = base::textzuganz(header[1]);
  if (count < 1 || count > lines.end() - header - 2) rejectList(list);
  return {header + 2, header + 2 + count};
}

Polyhedron listed(int index) {
  const double flip = index == kBuilding ? -1 : 1;
  Polyhedron solid{{}, section("mpoly2", kSolids[index].key)};
  for (const std::string& line : section("mpoly1", kSolids[index].key)) {
    const auto [x, y, z] = base::dreiwertelesen(line);
    solid.vertices.push_back({x, flip * y, flip * z});
  }
  const auto isVertex = [&](char corner) { return corner >= '0' && corner - '0' < std::ssize(solid.vertices); };
  for (const std::string& face : solid.faces) {
    if (!std::ranges::all_of(face, isVertex)) rejectList("mpoly2");
  }
  return solid;
}

const Polyhedron& chosenSolid(Scene& s) {
  Polyhedron& solid = s.state<std::array<Polyhedron, std::size(kSolids)>>().at(s.choice);
  if (solid.vertices.empty()) solid = kSolids[s.choice].key == 0 ? builtIn(s.choice) : listed(s.choice);
  return solid;
}

/// The middle of the box that holds the solid, so that the solid stands in the middle of the picture and turns there.
Vertex middleOf(const Polyhedron& solid) {
  const auto middleAlong = [&solid](double Vertex::*axis) {
    const auto [low, high] = std::ranges::minmax(solid.vertices | std::views::transform(axis));
    return (low + high) / 2;
  };
  return {middleAlong(&Vertex::x), middleAlong(&Vertex::y), middleAlong(&Vertex::z)};
}

Vec2 project(const Scene& s, const Vertex& vertex, const Vertex& middle) {
  const Vec2 xAxis = ui::polar(s.regler4 / 10.0, toRadians(180 + s.regler1));
  const Vec2 yAxis = ui::polar(s.regler6 / 10.0, toRadians(-s.regler2));
  const Vec2 zAxis = ui::polar(1, toRadians(s.regler3));
  const Vec2 turned = rotated(Vec2{vertex.x - middle.x, vertex.y - middle.y}, toRadians(s.regler7));
  return s.origin() + (xAxis * turned.x + yAxis * turned.y + zAxis * (vertex.z - middle.z)) *
                          s.skalierenreal(kSolids[s.choice].unit);
}

/// The standard projections in the order of the radio buttons.
struct Projection {
  const char* name;
  int xAngle, yAngle, xTenths, yTenths;
};
constexpr Projection kProjections[] = {{"Dimetrie", 7, 42, 10, 5},
                                       {"Isometrie", 30, 30, 10, 10},
                                       {"Kavalierperspektive", 0, 45, 10, 5},
                                       {"Militärperspektive", 45, 45, 10, 10},
                                       {"Trimetrie", 5, 18, 9, 5}};

/// The standard projection that the sliders set, if they set one.
const Projection* standardProjection(const Scene& s) {
  const auto matches = [&s](const Projection& p) {
    return s.regler1 == p.xAngle && s.regler2 == p.yAngle && s.regler3 == 90 && s.regler4 == p.xTenths &&
           s.regler6 == p.yTenths;
  };
  const auto found = std::ranges::find_if(kProjections, matches);
  return found == std::end(kProjections) ? nullptr : &*found;
}

/// What fixes the picture: the direction and the scale of each axis's image.
void noteAxes(TZeichenkontext& k) {
  const Projection* projection = standardProjection(k);
  k.noteWherever();
  k.note(projection ? projection->name : "eigene Achsen", kNavy);
  const auto axis = [&k](std::string_view name, int degrees, double scale) {
    k.note(std::string(name) + "-Achse: " + std::to_string(degrees) + "°, Maßstab " + zahlzutext2(scale));
  };
  axis("x", k.regler1, k.regler4 / 10.0);
  axis("y", k.regler2, k.regler6 / 10.0);
  axis("z", k.regler3, 1);
}

void parallelprojektionzeichnen(TZeichenkontext& k) {
  const bool dickeKanten = k.cb1an;

  k.title = std::string("Parallelprojektion ") + kSolids[k.choice].name;
  const Polyhedron& solid = chosenSolid(k);
  const Vertex middle = middleOf(solid);
  k.pen(dickeKanten ? kNavy : kInk, dickeKanten ? kThick : kThin).fill(glaze(kBlue, 0.06));
  for (const std::string& face : solid.faces) {
    std::vector<Vec2> corners;
    for (const char corner : face) corners.push_back(project(k, solid.vertices[corner - '0'], middle));
    k.polygon(corners);
  }
  noteAxes(k);
}

void presetProjection(Scene& s) {
  const Projection& projection = kProjections[s.selectedRadio() - 1];
  s.placeSlider(1, projection.xAngle);
  s.placeSlider(2, projection.yAngle);
  s.placeSlider(3, 90);
  s.placeSlider(4, projection.xTenths);
  s.placeSlider(6, projection.yTenths);
}

Choice solidChoice() {
  Choice choice{"Körper", {}, kBuilding};
  for (const Solid& solid : kSolids) choice.items.push_back(solid.name);
  return choice;
}

std::vector<Variant> variants() {
  const auto choose = [](int index) { return [index](Scene& s) { s.choice = index; }; };
  std::vector<Variant> all{{"Gebäudedarstellung", choose(kBuilding)}};
  for (int i = kCube; i <= kIcosahedron; ++i)
    all.push_back({std::string("Parallelprojektion ") + kSolids[i].name, choose(i)});
  for (int radio = 1; const Projection& projection : kProjections) {
    all.push_back({projection.name, inOrder({selectRadio(radio++), presetProjection})});
  }
  return all;
}

const Registration registration({
    .number = 62,
    .paint = parallelprojektionzeichnen,
    .grid = Grid::Corner,
    .labels = {{1, inDegrees()},
               {2, inDegrees()},
               {3, inDegrees()},
               {4, dividedBy(10, 1)},
               {6, dividedBy(10, 1)},
               {7, inDegrees()}},
    .choice = solidChoice(),
    .variants = variants(),
    .step = cycleSlider(7),
    .onRadio = presetProjection,
});

}  // namespace
}  // namespace demos
