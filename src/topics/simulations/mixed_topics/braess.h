#pragma once

#include <array>
#include <optional>

namespace topics::simulations {

/// The travel time a·x + b in minutes of a road that x thousand drivers use.
struct RoadTime {
  double a = 0;
  double b = 0;
  double at(double x) const { return a * x + b; }
};

/// Four towns A, B, C, D; routes from A to D over B (ABD), over C (ACD) and, if it is open, over the road B–C (ABCD).
struct BraessNetwork {
  RoadTime ab, ac, bd, cd, bc;
};

/// Drivers in thousands on each route.
struct RouteFlows {
  double abd = 0;
  double acd = 0;
  double abcd = 0;
};

struct RouteTimes {
  double abd = 0;
  double acd = 0;
  double abcd = 0;
};

RouteTimes routeTimes(const BraessNetwork& network, const RouteFlows& flows);

/// The Nash equilibrium of `drivers` thousand drivers: every used route takes the same time and no unused route is
/// quicker. Without `withBC` the road B–C is closed. Nothing where no such distribution exists, as may happen with
/// roads whose time falls with their traffic.
std::optional<RouteFlows> braessEquilibrium(const BraessNetwork& network, double drivers, bool withBC);

}  // namespace topics::simulations
