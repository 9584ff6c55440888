#include "topics/explanations/explanation/spherical_triangle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace topics::explanations {
namespace {

constexpr double pi = std::numbers::pi;
constexpr int kSide = 0, kAngle = 3;
using Parts = std::array<double, 6>;

double arccos(double x) { return std::acos(std::clamp(x, -1.0, 1.0)); }

/// The inequalities that every spherical triangle satisfies, for the parts that are known.
bool possible(const SphericalParts& p) {
  const auto known = [&](int i) { return p[i].has_value(); };
  const auto v = [&](int i) { return p[i].value_or(0); };
  for (int i = 0; i < 6; ++i) {
    if (known(i) && !(v(i) < pi)) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    if (known(i) && known(j) && !(v(k) < v(i) + v(j))) return false;
    // The angles: each with π exceeds the two others.
    if (known(kAngle + i) && !(v(kAngle + j) + v(kAngle + k) < pi + v(kAngle + i))) return false;
  }
  // The sine law cannot give a sine above 1: sin(side) · sin(opposite angle of another side) / sin(that side).
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (i == j) continue;
      if (known(i) && known(kAngle + j) && known(j) &&
          std::abs(std::sin(v(i)) * std::sin(v(kAngle + j)) / std::sin(v(j))) > 1) {
        return false;
      }
      if (known(kAngle + i) && known(j) && known(kAngle + j) &&
          std::abs(std::sin(v(kAngle + i)) * std::sin(v(j)) / std::sin(v(kAngle + j))) > 1) {
        return false;
      }
    }
  }
  const bool allAngles = known(3) && known(4) && known(5);
  if (!(v(3) + v(4) + v(5) < 3 * pi) || (allAngles && !(v(3) + v(4) + v(5) > pi))) return false;
  return v(0) + v(1) + v(2) < 2 * pi;
}

Parts fromSides(double a, double b, double c) {
  const auto angle = [](double x, double y, double z) {
    return arccos((std::cos(x) - std::cos(y) * std::cos(z)) / (std::sin(y) * std::sin(z)));
  };
  return {a, b, c, angle(a, b, c), angle(b, c, a), angle(c, a, b)};
}

Parts fromAngles(double alpha, double beta, double gamma) {
  const auto side = [](double x, double y, double z) {
    return arccos((std::cos(x) + std::cos(y) * std::cos(z)) / (std::sin(y) * std::sin(z)));
  };
  return {side(alpha, beta, gamma), side(beta, gamma, alpha), side(gamma, alpha, beta), alpha, beta, gamma};
}

/// The third side of two sides x, y and the angle γ between them.
double sideBetween(double x, double y, double gamma) {
  return arccos(std::cos(x) * std::cos(y) + std::sin(x) * std::sin(y) * std::cos(gamma));
}

/// The third angle of two angles and the side between them.
double angleBetween(double x, double y, double c) {
  return arccos(-std::cos(x) * std::cos(y) + std::sin(x) * std::sin(y) * std::cos(c));
}

/// The side c of sides a, b and their opposite angles α, β (Napier's analogy).
double sideFromNapier(double a, double b, double alpha, double beta) {
  return 2 * std::atan(std::tan((a + b) / 2) * std::cos((alpha + beta) / 2) / std::cos((alpha - beta) / 2));
}

/// Whether the parts form a triangle that has the given parts.
bool fits(const Parts& t, const SphericalParts& given) {
  for (int i = 0; i < 6; ++i) {
    if (!std::isfinite(t[i]) || !(t[i] > 0) || !(t[i] < pi)) return false;
    if (given[i] && std::abs(*given[i] - t[i]) > 1e-9) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    const double law = std::cos(t[j]) * std::cos(t[k]) + std::sin(t[j]) * std::sin(t[k]) * std::cos(t[kAngle + i]);
    if (std::abs(std::cos(t[i]) - law) > 1e-9) return false;
  }
  return true;
}

/// The triangles that the three given parts allow, the principal branch first; vertex i of the pattern is vertex
/// p[i] of the triangle.
std::vector<Parts> candidates(const SphericalParts& g) {
  std::vector<Parts> found;
  std::array<int, 3> p{0, 1, 2};
  do {
    const auto side = [&](int i) { return g[kSide + p[i]]; };
    const auto angle = [&](int i) { return g[kAngle + p[i]]; };
    // Puts parts named in the pattern's order back into the triangle's.
    const auto back = [&](const Parts& q) {
      Parts t{};
      for (int i = 0; i < 3; ++i) {
        t[kSide + p[i]] = q[kSide + i];
        t[kAngle + p[i]] = q[kAngle + i];
      }
      return t;
    };
    if (side(0) && side(1) && side(2)) found.push_back(back(fromSides(*side(0), *side(1), *side(2))));
    if (angle(0) && angle(1) && angle(2)) found.push_back(back(fromAngles(*angle(0), *angle(1), *angle(2))));
    if (side(0) && side(1) && angle(2)) {
      found.push_back(back(fromSides(*side(0), *side(1), sideBetween(*side(0), *side(1), *angle(2)))));
    }
    if (angle(0) && angle(1) && side(2)) {
      found.push_back(back(fromAngles(*angle(0), *angle(1), angleBetween(*angle(0), *angle(1), *side(2)))));
    }
    // Two sides and the angle opposite the first, or two angles and the side opposite the first: two branches.
    if (side(0) && side(1) && angle(0)) {
      const double s = std::asin(std::clamp(std::sin(*side(1)) * std::sin(*angle(0)) / std::sin(*side(0)), -1.0, 1.0));
      for (const double beta : {s, pi - s}) {
        const double c = sideFromNapier(*side(0), *side(1), *angle(0), beta);
        found.push_back(back(fromSides(*side(0), *side(1), c < 0 ? c + 2 * pi : c)));
      }
    }
    if (angle(0) && angle(1) && side(0)) {
      const double s = std::asin(std::clamp(std::sin(*side(0)) * std::sin(*angle(1)) / std::sin(*angle(0)), -1.0, 1.0));
      for (const double b : {s, pi - s}) {
        const double c = sideFromNapier(*side(0), b, *angle(0), *angle(1));
        found.push_back(back(fromSides(*side(0), b, c < 0 ? c + 2 * pi : c)));
      }
    }
  } while (std::next_permutation(p.begin(), p.end()));
  return found;
}

}  // namespace

std::variant<SphericalTriangle, SphericalError> solveSphericalTriangle(const SphericalParts& given) {
  if (!possible(given)) return SphericalError::NoTriangle;
  if (std::ranges::count_if(given, [](const auto& part) { return part.has_value(); }) != 3) {
    return SphericalError::NotThreeParts;
  }
  for (const Parts& t : candidates(given)) {
    if (!fits(t, given)) continue;
    const double S = (t[3] + t[4] + t[5]) / 2, s = (t[0] + t[1] + t[2]) / 2;
    SphericalTriangle triangle{t, t[3] + t[4] + t[5] - pi, std::nullopt,
                               std::atan(std::tan(t[3] / 2) * std::sin(s - t[0]))};
    if (std::abs(std::cos(S - t[3])) > 1e-12)
      triangle.circumradius = std::atan(std::tan(t[0] / 2) / std::cos(S - t[3]));
    return triangle;
  }
  return SphericalError::NoTriangle;
}

}  // namespace topics::explanations
