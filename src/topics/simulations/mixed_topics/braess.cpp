#include "topics/simulations/mixed_topics/braess.h"

#include <cmath>
#include <vector>

namespace topics::simulations {

namespace {

constexpr int kRoutes = 3;

// The time of each route as a linear function of the three route flows: times = M·flows + c.
struct LinearTimes {
  std::array<std::array<double, kRoutes>, kRoutes> m{};
  std::array<double, kRoutes> c{};
};

LinearTimes linearTimes(const BraessNetwork& n) {
  LinearTimes t;
  // ABD uses A–B (ABD + ABCD) and B–D (ABD).
  t.m[0] = {n.ab.a + n.bd.a, 0, n.ab.a};
  t.c[0] = n.ab.b + n.bd.b;
  // ACD uses A–C (ACD) and C–D (ACD + ABCD).
  t.m[1] = {0, n.ac.a + n.cd.a, n.cd.a};
  t.c[1] = n.ac.b + n.cd.b;
  // ABCD uses A–B, B–C (ABCD) and C–D.
  t.m[2] = {n.ab.a, n.cd.a, n.ab.a + n.bc.a + n.cd.a};
  t.c[2] = n.ab.b + n.bc.b + n.cd.b;
  return t;
}

// Solves A·x = y by elimination with pivoting; nothing for a singular system.
std::optional<std::vector<double>> solve(std::vector<std::vector<double>> a, std::vector<double> y) {
  const std::size_t n = y.size();
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t pivot = col;
    for (std::size_t row = col + 1; row < n; ++row)
      if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
    if (std::abs(a[pivot][col]) < 1e-12) return {};
    std::swap(a[pivot], a[col]);
    std::swap(y[pivot], y[col]);
    for (std::size_t row = 0; row < n; ++row) {
      if (row == col) continue;
      const double f = a[row][col] / a[col][col];
      for (std::size_t k = col; k < n; ++k) a[row][k] -= f * a[col][k];
      y[row] -= f * y[col];
    }
  }
  std::vector<double> x(n);
  for (std::size_t k = 0; k < n; ++k) x[k] = y[k] / a[k][k];
  return x;
}

// The distribution over the routes of `used` (a bit for each route) at which they all take one time τ, if it exists
// and is an equilibrium: no flow below 0, and no unused route quicker than τ.
std::optional<RouteFlows> tryRoutes(const LinearTimes& t, double drivers, unsigned used, unsigned open) {
  std::vector<int> routes;
  for (int r = 0; r < kRoutes; ++r)
    if (used & (1u << r)) routes.push_back(r);
  const std::size_t k = routes.size();
  // Unknowns: the flows of the used routes, then τ. Equations: each used route takes τ, the flows add up.
  std::vector<std::vector<double>> a(k + 1, std::vector<double>(k + 1, 0));
  std::vector<double> y(k + 1, 0);
  for (std::size_t i = 0; i < k; ++i) {
    for (std::size_t j = 0; j < k; ++j) a[i][j] = t.m[routes[i]][routes[j]];
    a[i][k] = -1;
    y[i] = -t.c[routes[i]];
  }
  for (std::size_t j = 0; j < k; ++j) a[k][j] = 1;
  y[k] = drivers;
  const std::optional<std::vector<double>> x = solve(a, y);
  if (!x) return {};
  constexpr double kTolerance = 1e-9;
  std::array<double, kRoutes> flows{};
  for (std::size_t i = 0; i < k; ++i) {
    if (!std::isfinite((*x)[i]) || (*x)[i] < -kTolerance) return {};
    flows[routes[i]] = std::max((*x)[i], 0.0);
  }
  const double tau = (*x)[k];
  if (!std::isfinite(tau)) return {};
  for (int r = 0; r < kRoutes; ++r) {
    if (!(open & (1u << r)) || (used & (1u << r))) continue;
    double time = t.c[r];
    for (int j = 0; j < kRoutes; ++j) time += t.m[r][j] * flows[j];
    if (time < tau - kTolerance) return {};
  }
  return RouteFlows{flows[0], flows[1], flows[2]};
}

}  // namespace

RouteTimes routeTimes(const BraessNetwork& n, const RouteFlows& f) {
  const double ab = n.ab.at(f.abd + f.abcd);
  const double cd = n.cd.at(f.acd + f.abcd);
  return {ab + n.bd.at(f.abd), n.ac.at(f.acd) + cd, ab + n.bc.at(f.abcd) + cd};
}

std::optional<RouteFlows> braessEquilibrium(const BraessNetwork& network, double drivers, bool withBC) {
  if (!(drivers >= 0) || !std::isfinite(drivers)) return {};
  const LinearTimes t = linearTimes(network);
  const unsigned open = withBC ? 0b111u : 0b011u;
  // All open routes first, then pairs, then single routes: the first that is an equilibrium.
  for (const unsigned used : {0b111u, 0b011u, 0b101u, 0b110u, 0b001u, 0b010u, 0b100u}) {
    if ((used & open) != used) continue;
    if (const std::optional<RouteFlows> flows = tryRoutes(t, drivers, used, open)) return flows;
  }
  return {};
}

}  // namespace topics::simulations
