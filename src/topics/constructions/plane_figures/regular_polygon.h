#pragma once

#include <optional>
#include <vector>

/// The regular polygon with n corners, from any one of its sizes.
namespace topics::constructions {

struct RegularPolygon {
  int n = 0;
  double s = 0;              ///< side
  double r = 0;              ///< inradius
  double R = 0;              ///< circumradius
  double u = 0;              ///< perimeter
  double A = 0;              ///< area
  double centralAngle = 0;   ///< degrees
  double interiorAngle = 0;  ///< degrees
  int diagonals = 0;
  /// The distinct diagonals: the one that spans 2 sides, 3 sides, ... up to n div 2.
  std::vector<double> diagonalLengths;
};

/// The sizes given, in the order of the fields; 0 or less means not given. The circumradius decides if it is given,
/// else the last given of side, inradius, perimeter and area. Nothing if none is given or n < 3.
struct PolygonSizes {
  double s = 0, r = 0, R = 0, u = 0, A = 0;
};
std::optional<RegularPolygon> regelmaessigesVieleck(int n, const PolygonSizes& given);

}  // namespace topics::constructions
