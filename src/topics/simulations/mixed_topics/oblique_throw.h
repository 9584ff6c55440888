#pragma once

#include <vector>

namespace topics::simulations {

/// An oblique throw from a height without air resistance: the heights along the ground and the figures of the path.
class TWurf {
 public:
  std::vector<double> hoehen;  ///< metres above the ground at 0, 1, 2, ... metres from the start
  double wurfweite = 0;        ///< where the body comes back to height 0; 0 if it never does
  double wurfhoehe = 0;        ///< the greatest height
  double steigzeit = 0;        ///< seconds until the highest point
  double scheitelweite = 0;    ///< metres from the start to below the highest point

  /// Computes n heights for a start speed v (m/s), an angle in degrees, a start height h (m) and a gravity g (m/s²).
  /// Without speed or gravity there is no throw: it returns false and keeps the last results.
  bool berechnen(int n, int v, double winkel, double h, double g);
};

}  // namespace topics::simulations
