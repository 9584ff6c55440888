#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "platform/ui/field_rule.h"
#include "platform/ui/geometry.h"

/// The motions and affine maps of the window "Abbildungen von Polygonen", applied one after the other to a polygon
/// of up to ten vertices, and what is listed of the polygon and its images.
namespace topics::triangle {

using ui::Vec2;

/// One of the nine kinds. Its number is its index in `kMotionKinds`, its code "#" and that number.
struct MotionKind {
  std::string_view name;  ///< "Drehstreckung"
  int parameterCount;
};

inline constexpr std::array<MotionKind, 9> kMotionKinds{{
    {"Verschiebung", 2},
    {"Geradenspiegelung", 4},
    {"Punktspiegelung", 2},
    {"Streckung", 3},
    {"Drehung", 3},
    {"Drehstreckung", 4},
    {"Scherung (x-Achse)", 1},
    {"Affine Abbildung", 4},
    {"Scherung, allgemein", 5},
}};

inline constexpr int kRotation = 4;

/// A motion: its kind, its ordinal among the motions of its kind and its parameters in their stored order. Angles are
/// degrees; the matrix of an affine map is stored column by column: a11, a21, a12, a22.
struct Motion {
  int kind = 0;
  int ordinal = 1;
  std::vector<double> parameters;

  /// "Verschiebung 1".
  std::string name() const;
  /// The image of a point.
  Vec2 apply(Vec2 point) const;
};

using Motions = std::vector<Motion>;

/// Numbers the motions of each kind 1, 2, 3, … in list order.
void renumber(Motions& motions);
int nextOrdinal(const Motions& motions, int kind);

inline constexpr int kMostVertices = 10;
/// The longest cell of the vertex table that a motion file holds.
inline constexpr std::size_t kLongestCell = 40;
inline constexpr std::size_t kMostMotions = 100;

/// The label of vertex `index` in image `k`: A for the polygon, A' and A" for the first two images, then A3, A4, ….
std::string bildpunktname(int index, int k);

/// The measures of the polygon that the listing shows.
struct PolygonMeasures {
  double perimeter = 0;
  double area = 0;  ///< positive when the vertices run counter-clockwise with the y axis up
  Vec2 vertexCentroid;
  Vec2 areaCentroid;  ///< (0, 0) for fewer than three vertices or no area
};
PolygonMeasures polygonmasse(const std::vector<Vec2>& vertices);

/// "Berechnung": the vertices and their measures, then for every active motion its data and the image.
platform::Lines bewegungsliste(const std::vector<Vec2>& vertices, const Motions& motions,
                               const std::vector<bool>& active);

/// What a `.bew` file and an example hold: the 20 cells of the polygon's grid, row by row, x before y, and the
/// motions.
struct MotionFile {
  std::array<std::string, 2 * kMostVertices> cells;
  Motions motions;
};

platform::Lines motionFileLines(const MotionFile& file);
/// The cells as typed, and the motions with their parameters read by `valueRule` as the window's fields read them.
/// Throws a `platform::Error` that names the first line that does not fit. The ordinals are given anew.
MotionFile parseMotionFile(const platform::Lines& lines, const ui::FieldRule& valueRule);
/// Block `number` of the example list: its key "[aN]", 20 cells and the motions up to the next line that begins
/// with "[".
MotionFile exampleBlock(const platform::Lines& examples, int number, const ui::FieldRule& valueRule);

}  // namespace topics::triangle
