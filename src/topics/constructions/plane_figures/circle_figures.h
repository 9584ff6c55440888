#pragma once

#include <array>
#include <optional>

/// The circle and ellipse figures of "Flächen", completed from whatever sizes were given. Angles in degrees.
namespace topics::constructions {

struct CircleSizes {
  double r = 0;
  double area = 0;
  double circumference = 0;
};

/// From the first positive of radius, area and circumference; nothing if none is positive.
std::optional<CircleSizes> kreis(double r, double area, double circumference);

struct SectorSizes {
  double arc = 0;
  double chord = 0;
  double segment = 0;
  double sector = 0;
};
SectorSizes kreissektor(double r, double phi);

/// The five sizes of an ellipse in the order a, b, e (linear eccentricity), ε, area.
using EllipseSizes = std::array<double, 5>;

struct Ellipse {
  EllipseSizes sizes{};
  double perimeter = 0;  ///< by Ramanujan's second approximation
  double p = 0;          ///< semi-latus rectum b²/a
};

/// The error texts of a faulty ellipse.
inline constexpr int kContradictorySizes = 7;
inline constexpr int kTooFewSizes = 10;

struct EllipseSolution {
  std::optional<Ellipse> ellipse;
  int error = 0;               ///< 0, `kContradictorySizes` or `kTooFewSizes`
  std::array<bool, 5> used{};  ///< the sizes it was solved from
};

/// The first two positive sizes decide; the others follow.
EllipseSolution ellipse(const EllipseSizes& typed);

/// The length of the arc of (a cos t, b sin t) for t from t1 to t2 degrees, a ≥ b.
double ellipsenbogenlaenge(double a, double b, double t1, double t2);

/// An angle in degrees brought into 0 to 360 by whole turns; 360 itself stays, so that 0 to 360 is a whole turn.
double intoFullTurn(double w);

/// The elliptic sector with parameter angles w1 ≤ w2 (brought into 0 to 360), a ≥ b.
struct EllipticSector {
  double a = 0, b = 0, w1 = 0, w2 = 0;
  double e = 0, area = 0, p = 0;
  double perimeter = 0, arc = 0, sectorArea = 0;
};
std::optional<EllipticSector> ellipsensektor(double a, double b, double w1, double w2);

}  // namespace topics::constructions
