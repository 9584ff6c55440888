#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/vector3.h"
#include "platform/text.h"
#include "platform/ui/geometry.h"

namespace topics::science {

/// A solid of points in space and edges between them; z is vertical.
struct PointModel {
  std::vector<base::Vec3> points;
  std::vector<std::pair<int, int>> edges;  ///< point indices from 0, in the order they were drawn
};

/// The table's bound: the most points of a model.
inline constexpr int kMostPoints = 200;
/// The largest coordinate that a point may have, in either direction.
inline constexpr double kLargestCoordinate = 1000;

/// "A" for point 1 to "Z" for 26, then "P27", "P28", …
std::string pointName(int number);
/// The number of a point's name: a letter by its place in the alphabet, a longer name (a letter and decimal digits)
/// by the number after its letter. Nothing for a name that is neither.
std::optional<int> pointNumber(std::string_view name);

/// "A\t(1|2,5|0)", the coordinates with up to two decimals.
std::string pointLine(int number, const base::Vec3& point);
/// "A-B".
std::string edgeLine(const PointModel& model, std::size_t edge);

/// The point lines, "#", the edge lines and "#": the lines of a `.kpo` file and of an example.
platform::Lines modelLines(const PointModel& model);
/// Reads those lines from `first` on, up to and with the second "#". Throws a `platform::Error` that names the line
/// for more than `kMostPoints` points, a point line that is not of the form above, a coordinate that is no number or
/// too large, an edge of a point that does not exist, or a missing "#".
PointModel readModel(const platform::Lines& lines, std::size_t first = 0);

/// Throws a `platform::Error` for a coordinate that is beyond `kLargestCoordinate`.
base::Vec3 checkedPoint(const base::Vec3& point);
/// The point numbers of an edge typed as two names; throws a `platform::Error` for a name of no point.
std::pair<int, int> typedEdge(const PointModel& model, std::string_view from, std::string_view to);
/// Adds the edge unless the same one, in the same order, is there already; whether it was added.
bool addEdge(PointModel& model, int from, int to);
/// Removes the point, every edge that touches it, and numbers the later points one lower.
void removePoint(PointModel& model, int index);

/// The point turned by `phi` radians about the vertical axis: u, v, z.
base::Vec3 turned(const base::Vec3& p, double phi);
/// The point whose turned coordinates are u, v, z.
base::Vec3 unturned(const base::Vec3& seen, double phi);

/// The two-plane projection of a box of W × H pixels: the front view above the ground line at half the height, the
/// top view below it, `scale` pixels to the unit.
struct TwoPlaneProjection {
  int W = 0, H = 0;
  double scale = 50;

  int groundLine() const { return H / 2; }
  /// Of a turned point: its place in the top view and in the front view, which share x.
  ui::Point top(const base::Vec3& seen) const;
  ui::Point front(const base::Vec3& seen) const;
  /// The turned u and v of a place in the top view, the u and z of one in the front view.
  std::pair<double, double> fromTop(ui::Point at) const;
  std::pair<double, double> fromFront(ui::Point at) const;
};

/// An axonometric view: the directions of the u and v axes in degrees and their shortening; z points up unshortened.
struct Axonometry {
  std::string_view name;
  double uAngle, uFactor, vAngle, vFactor;
};
inline constexpr std::array<Axonometry, 6> kAxonometries = {{
    {"Dimetrie", 180, 1, 330, 0.5},
    {"Isometrie", 210, 1, 330, 1},
    {"Kabinettperspektive", 180, 1, 243.43, 0.5},  // 180° + arctan 2
    {"Kavalierperspektive", 180, 1, 225, 0.5},
    {"Militärperspektive", 225, 1, 315, 1},
    {"Trimetrie", 185, 0.9, 342, 0.5},
}};
/// A turned point in the oblique view of a W × H box, `scale` pixels to the unit, centred.
ui::Point oblique(const Axonometry& method, const base::Vec3& seen, double scale, int W, int H);

}  // namespace topics::science
