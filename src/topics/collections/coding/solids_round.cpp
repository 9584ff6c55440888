// The circular cylinder, the circular cone and the frustum of a cone.

#include <cmath>
#include <numbers>
#include <string>

#include "topics/collections/coding/solid_families.h"
#include "topics/collections/coding/solid_terms.h"

namespace topics::collections {
namespace {

using V = SolidValues;
using Result = std::optional<long double>;
constexpr long double kPi = std::numbers::pi_v<long double>;
const long double kRootPi = std::sqrt(kPi);

}  // namespace

std::optional<SolidValues> cylinderOf(const SolidValues& v) {
  const long double r = v[1], h = v[2];
  if (!(r > 0 && h > 0)) return std::nullopt;
  SolidValues s;
  s.set(1, r);
  s.set(2, h);
  s.set(3, kPi * r * r * h);
  s.set(4, 2 * kPi * r * r + 2 * kPi * r * h);
  s.set(5, 2 * kPi * r * h);
  s.set(6, kPi * r * r);
  s.set(7, quotientOf(s[3], s[4]));
  return s;
}

std::vector<SolidRule> cylinderRules() {
  return {
      defined(3, {1, 2}, cylinderOf),
      rule(1, {3, 2}, [](V& v) { return std::sqrt(v[3] / (kPi * v[2])); }),
      rule(2, {3, 1}, [](V& v) { return v[3] / (kPi * v[1] * v[1]); }),
      rule(6, {1}, [](V& v) { return kPi * v[1] * v[1]; }),
      rule(1, {6}, [](V& v) { return std::sqrt(v[6] / kPi); }),
      defined(4, {1, 2}, cylinderOf),
      rule(2, {4, 1}, [](V& v) { return (v[4] - 2 * kPi * v[1] * v[1]) / (2 * kPi * v[1]); }),
      // From V and O: the surface 2πx² + 2V/x of the cylinder of radius x and volume V, where its height is
      // positive; the search starts at the widest such radius, so it finds the flatter of two cylinders first.
      searchRule(1, {3, 4},
                 [](V& v) {
                   const long double widest = std::sqrt(v[4] / (2 * kPi));
                   const std::string surface = "2*PI*X^2+2*" + termValue(v[3]) + "/X-" + termValue(v[4]);
                   return chosen(v, 1, rootsFromAnchor(surface, widest, 0));
                 }),
      rule(1, {3, 5}, [](V& v) { return 2 * v[3] / v[5]; }),
      defined(5, {1, 2}, cylinderOf),
      rule(1, {5, 2}, [](V& v) { return v[5] / (2 * kPi * v[2]); }),
      rule(2, {5, 1}, [](V& v) { return v[5] / (2 * kPi * v[1]); }),
      rule(4, {5, 6}, [](V& v) { return v[5] + 2 * v[6]; }),
      rule(5, {4, 6}, [](V& v) { return v[4] - 2 * v[6]; }),
      rule(6, {4, 5}, [](V& v) { return (v[4] - v[5]) / 2; }),
      rule(4, {1, 3}, [](V& v) { return 2 * (kPi * v[1] * v[1] * v[1] + v[3]) / v[1]; }),
      rule(3, {1, 4}, [](V& v) { return (v[4] - 2 * kPi * v[1] * v[1]) * v[1] / 2; }),
      rule(1, {2, 4}, [](V& v) { return std::sqrt(2 * v[4] + kPi * v[2] * v[2]) / (2 * kRootPi) - v[2] / 2; }),
      rule(7, {3, 4}, [](V& v) { return isoperimetricQuotient(v, v[3], v[4]); }),
      rule(3, {6, 2}, [](V& v) { return v[6] * v[2]; }),
      rule(6, {3, 2}, [](V& v) { return v[3] / v[2]; }),
      rule(2, {6, 3}, [](V& v) { return v[3] / v[6]; }),
  };
}

std::optional<SolidValues> coneOf(const SolidValues& v) {
  const long double r = v[1], h = v[2];
  if (!(r > 0 && h > 0)) return std::nullopt;
  const long double slant = std::hypot(r, h);
  SolidValues s;
  s.set(1, r);
  s.set(2, h);
  s.set(3, kPi / 3 * r * r * h);
  s.set(5, kPi * r * slant);
  s.set(6, kPi * r * r);
  s.set(4, s[5] + s[6]);
  s.set(7, slant);
  s.set(8, arcsinDegrees(h / slant));
  s.set(9, quotientOf(s[3], s[4]));
  return s;
}

std::vector<SolidRule> coneRules() {
  return {
      defined(3, {1, 2}, coneOf),
      rule(1, {3, 2}, [](V& v) { return std::sqrt(3 * v[3] / (kPi * v[2])); }),
      rule(2, {3, 1}, [](V& v) { return 3 * v[3] / (kPi * v[1] * v[1]); }),
      rule(6, {1}, [](V& v) { return kPi * v[1] * v[1]; }),
      rule(1, {6}, [](V& v) { return std::sqrt(v[6] / kPi); }),
      defined(7, {1, 2}, coneOf),
      // A slant height no longer than the height or the radius leaves no cone.
      rule(1, {7, 2},
           [](V& v) -> Result {
             if (!(v[2] < v[7])) {
               v.impossible = true;
               return std::nullopt;
             }
             return std::sqrt(v[7] * v[7] - v[2] * v[2]);
           }),
      rule(2, {7, 1},
           [](V& v) -> Result {
             if (!(v[1] < v[7])) {
               v.impossible = true;
               return std::nullopt;
             }
             return std::sqrt(v[7] * v[7] - v[1] * v[1]);
           }),
      rule(5, {1, 7}, [](V& v) { return kPi * v[1] * v[7]; }),
      rule(1, {5, 7}, [](V& v) { return v[5] / (kPi * v[7]); }),
      rule(7, {5, 1}, [](V& v) { return v[5] / (kPi * v[1]); }),
      rule(4, {5, 6}, [](V& v) { return v[5] + v[6]; }),
      rule(5, {4, 6}, [](V& v) { return v[4] - v[6]; }),
      rule(6, {4, 5}, [](V& v) { return v[4] - v[5]; }),
      rule(1, {2, 4}, [](V& v) { return v[4] / std::sqrt(kPi * (2 * v[4] + kPi * v[2] * v[2])); }),
      rule(1, {2, 5},
           [](V& v) {
             const long double h2 = v[2] * v[2];
             return std::sqrt(std::sqrt(kPi * kPi * h2 * h2 + 4 * v[5] * v[5]) - kPi * h2) * std::sqrt(2.0L) /
                    (2 * kRootPi);
           }),
      // h from V and s: (π/3)h(s² - h²) = V has two positive roots below s; the taller cone is taken.
      searchRule(2, {3, 7},
                 [](V& v) {
                   const std::string volume = "PI/3*X*(" + termValue(v[7]) + "^2-X^2)-" + termValue(v[3]);
                   return chosen(v, 2, rootsFromAnchor(volume, v[7], 0));
                 }),
      // s from V and M: over the radius r, s = M/(πr) and h = √(s² - r²); the slenderer of two cones is taken.
      searchRule(7, {3, 5},
                 [](V& v) -> Result {
                   const std::string volume =
                       "PI/3*X^2*SQRT((" + termValue(v[5]) + "/(PI*X))^2-X^2)-" + termValue(v[3]);
                   RootChoice radius = rootsFromAnchor(volume, 0, std::sqrt(v[5] / kPi));
                   // The search is over the radius; the slot takes the slant height of each root.
                   const auto slant = [&](long double r) { return v[5] / (kPi * r); };
                   if (radius.root) radius.root = slant(*radius.root);
                   for (long double& r : radius.others) r = slant(r);
                   return chosen(v, 7, radius);
                 }),
      rule(8, {2, 7}, [](V& v) { return arcsinDegrees(v[2] / v[7]); }),
      rule(9, {3, 4}, [](V& v) { return isoperimetricQuotient(v, v[3], v[4]); }),
      // r² from V and O is a root of a quadratic: the wider cone is taken, and a slenderer one with the same V and O
      // is named.
      rule(1, {3, 4},
           [](V& v) -> Result {
             const long double o = v[4];
             const long double t = (o * o * o - 72 * kPi * v[3] * v[3]) * o;
             if (!(t > 0)) return std::nullopt;
             const long double square = (std::sqrt(t) + o * o) / (4 * kPi * o);
             if (!(square > 0)) return std::nullopt;
             if (const long double other = (o * o - std::sqrt(t)) / (4 * kPi * o); other > 0)
               v.others.push_back({1, std::sqrt(other)});
             return std::sqrt(square);
           }),
      rule(1, {4, 7}, [](V& v) { return (std::sqrt(4 * v[4] + kPi * v[7] * v[7]) - kRootPi * v[7]) / (2 * kRootPi); }),
  };
}

namespace {

template <class T>
struct ConeFrustumOf {
  T r1, r2, h;
};
using ConeFrustum = ConeFrustumOf<long double>;

template <class T>
T slantOf(const ConeFrustumOf<T>& f) {
  using std::hypot;
  return hypot(f.r1 - f.r2, f.h);
}
template <class T>
T volumeOf(const ConeFrustumOf<T>& f) {
  return kPi / 3 * f.h * (f.r1 * f.r1 + f.r1 * f.r2 + f.r2 * f.r2);
}
template <class T>
T lateralOf(const ConeFrustumOf<T>& f) {
  return kPi * slantOf(f) * (f.r1 + f.r2);
}
template <class T>
T surfaceOf(const ConeFrustumOf<T>& f) {
  return lateralOf(f) + kPi * (f.r1 * f.r1 + f.r2 * f.r2);
}

/// The quantities that a search over one radius compares.
enum class Checked { Volume = 4, Surface = 5, Lateral = 6 };

TermText checkedOf(Checked q, const ConeFrustumOf<TermText>& f) {
  switch (q) {
    case Checked::Volume: return volumeOf(f);
    case Checked::Surface: return surfaceOf(f);
    case Checked::Lateral: return lateralOf(f);
  }
  return f.h;
}

/// The other radius by a search over the radius X: `height` gives the term of the height of the frustum with the two
/// radii, and the quantity `q` is compared with its given value.
SolidRule otherRadius(int target, std::vector<int> sources,
                      std::function<TermText(const V&, const TermText&, const TermText&)> height, Checked q) {
  const bool first = target == 1;
  return searchRule(target, std::move(sources), [=](V& v) {
    const TermText x = kUnknown, y = termOf(v[first ? 2 : 1]);
    const TermText h = positiveOrNan(height(v, x, y));
    const ConeFrustumOf<TermText> f = first ? ConeFrustumOf<TermText>{x, y, h} : ConeFrustumOf<TermText>{y, x, h};
    return smallestRootOf(v, target, checkedOf(q, f) - v[static_cast<int>(q)]);
  });
}

/// Both radii from the sum u and the difference w: the smaller into slot 1 and the larger into slot 2.
Result bothRadii(V& v, long double u, long double w) {
  v.set(2, (u + w) / 2);
  return (u - w) / 2;
}

}  // namespace

std::optional<SolidValues> coneFrustumOf(const SolidValues& v) {
  const ConeFrustum f{v[1], v[2], v[3]};
  if (!(f.r1 > 0 && f.r2 > 0 && f.h > 0)) return std::nullopt;
  SolidValues s;
  s.set(1, f.r1);
  s.set(2, f.r2);
  s.set(3, f.h);
  s.set(4, volumeOf(f));
  s.set(5, surfaceOf(f));
  s.set(6, lateralOf(f));
  s.set(7, kPi * f.r1 * f.r1);
  s.set(8, kPi * f.r2 * f.r2);
  s.set(9, slantOf(f));
  s.set(10, arcsinDegrees(f.h / s[9]));
  s.set(11, quotientOf(s[4], s[5]));
  return s;
}

namespace {

/// The other radius of the frustum with one radius, the height and the volume V: the positive root of
/// x² + x·radius + radius² = 3V/(πh).
Result otherOfVolume(long double volume, long double h, long double radius) {
  const long double x = 12 * volume / (kPi * h) - 3 * radius * radius;
  if (!(x > 0)) return std::nullopt;
  return (std::sqrt(x) - radius) / 2;
}

// The height of the frustum with the radii x and y, as the searches over one radius take it.
TermText givenHeight(const V& v, const TermText&, const TermText&) { return termOf(v[3]); }
TermText heightFromSlant(const V& v, const TermText& x, const TermText& y) {
  return sqrt(v[9] * v[9] - (x - y) * (x - y));
}
TermText heightFromLateral(const V& v, const TermText& x, const TermText& y) {
  const TermText slant = v[6] / (kPi * (x + y));
  return sqrt(slant * slant - (x - y) * (x - y));
}
TermText heightFromSurface(const V& v, const TermText& x, const TermText& y) {
  const TermText slant = (v[5] - kPi * (x * x + y * y)) / (kPi * (x + y));
  return sqrt(slant * slant - (x - y) * (x - y));
}

/// V from the radii and the height, and each of them from V and the other two.
std::vector<SolidRule> frustumVolumeRules() {
  return {
      defined(4, {1, 2, 3}, coneFrustumOf),
      rule(3, {4, 1, 2}, [](V& v) { return 3 * v[4] / (kPi * (v[1] * v[1] + v[1] * v[2] + v[2] * v[2])); }),
      rule(1, {2, 3, 4}, [](V& v) { return otherOfVolume(v[4], v[3], v[2]); }),
      rule(2, {1, 3, 4}, [](V& v) { return otherOfVolume(v[4], v[3], v[1]); }),
  };
}

/// The lateral surface and the slant height, the two bases and the whole surface, each from the others.
std::vector<SolidRule> frustumAreaRules() {
  return {
      rule(6, {1, 2, 9}, [](V& v) { return kPi * v[9] * (v[1] + v[2]); }),
      rule(9, {1, 2, 6}, [](V& v) { return v[6] / (kPi * (v[1] + v[2])); }),
      rule(1, {2, 6, 9}, [](V& v) { return v[6] / (kPi * v[9]) - v[2]; }),
      rule(2, {1, 6, 9}, [](V& v) { return v[6] / (kPi * v[9]) - v[1]; }),
      defined(6, {1, 2, 3}, coneFrustumOf),
      rule(7, {1}, [](V& v) { return kPi * v[1] * v[1]; }),
      rule(1, {7}, [](V& v) { return std::sqrt(v[7] / kPi); }),
      rule(8, {2}, [](V& v) { return kPi * v[2] * v[2]; }),
      rule(2, {8}, [](V& v) { return std::sqrt(v[8] / kPi); }),
      rule(5, {6, 7, 8}, [](V& v) { return v[6] + v[7] + v[8]; }),
      rule(6, {7, 8, 5}, [](V& v) { return v[5] - v[7] - v[8]; }),
      rule(7, {8, 5, 6}, [](V& v) { return v[5] - v[6] - v[8]; }),
      rule(8, {5, 6, 7}, [](V& v) { return v[5] - v[6] - v[7]; }),
      defined(9, {1, 2, 3}, coneFrustumOf),
  };
}

/// The radii from the whole surface and two of the lateral surface, the height, a radius and the slant height.
std::vector<SolidRule> frustumSurfaceRules() {
  return {
      // h, O and M: with u = r₁ + r₂ and w = r₁ - r₂, u² + w² = 2(O - M)/π and M/π = u·√(w² + h²), a quadratic in
      // u²; the root is taken that leaves both radii positive, else there is no such frustum.
      rule(1, {3, 5, 6},
           [](V& v) -> Result {
             const long double p = (v[5] - v[6]) / kPi, m = v[6] / kPi, h2 = v[3] * v[3];
             const long double b = 2 * p + h2, d = b * b - 4 * m * m;
             if (d >= 0) {
               for (const long double u2 : {(b + std::sqrt(d)) / 2, (b - std::sqrt(d)) / 2}) {
                 const long double w2 = 2 * p - u2;
                 if (u2 > 0 && w2 >= 0 && std::sqrt(u2) > std::sqrt(w2))
                   return bothRadii(v, std::sqrt(u2), std::sqrt(w2));
               }
             }
             v.impossible = true;
             return std::nullopt;
           }),
      // O, M and s: the two radii are the roots of 2πx² - (2M/s)x + M²/(πs²) + M - O = 0.
      rule(1, {5, 6, 9},
           [](V& v) -> Result {
             const long double a = 2 * kPi, b = -2 * v[6] / v[9], c = v[6] * v[6] / (kPi * v[9] * v[9]) + v[6] - v[5];
             const long double d = b * b - 4 * a * c;
             if (!(d >= 0)) return std::nullopt;
             const long double smaller = (-b - std::sqrt(d)) / (2 * a), larger = (-b + std::sqrt(d)) / (2 * a);
             if (smaller > 0) {
               v.set(2, larger);
               return smaller;
             }
             return positive(larger);
           }),
      rule(2, {1, 5, 9}, [](V& v) { return positiveQuadraticRoot(1, v[9], v[1] * v[1] + v[1] * v[9] - v[5] / kPi); }),
      rule(1, {2, 5, 9}, [](V& v) { return positiveQuadraticRoot(1, v[9], v[2] * v[2] + v[2] * v[9] - v[5] / kPi); }),
      rule(2, {3, 5, 9},
           [](V& v) -> Result {
             if (!(v[9] >= v[3])) return std::nullopt;
             const long double d = std::sqrt(v[9] * v[9] - v[3] * v[3]);
             return positiveQuadraticRoot(2, 2 * d + 2 * v[9], d * d + d * v[9] - v[5] / kPi);
           }),
  };
}

/// The right triangle of the height, the slant height and the difference of the radii; the angle at the base.
std::vector<SolidRule> frustumSlantRules() {
  return {
      // h, V and s: r₁ - r₂ = √(s² - h²) and r₁² + r₁r₂ + r₂² = 3V/(πh).
      rule(2, {3, 4, 9},
           [](V& v) -> Result {
             if (!(v[9] > v[3])) return std::nullopt;
             const long double d = std::sqrt(v[9] * v[9] - v[3] * v[3]), k = 3 * v[4] / (kPi * v[3]);
             const long double root = std::sqrt(12 * k - 3 * d * d);
             const long double smaller = (-3 * d + root) / 6;
             if (!std::isfinite(root)) return std::nullopt;
             if (smaller > 0) {
               v.set(1, smaller + d);
               return smaller;
             }
             return positive(smaller + d);
           }),
      rule(1, {3, 6, 9},
           [](V& v) -> Result {
             const long double t = v[9] * v[9] - v[3] * v[3];
             if (!(t > 0)) return std::nullopt;
             return (std::sqrt(t) * kPi * v[9] + v[6]) / (2 * kPi * v[9]);
           }),
      rule(3, {1, 2, 9},
           [](V& v) -> Result {
             const long double t = v[9] * v[9] - (v[1] - v[2]) * (v[1] - v[2]);
             if (!(t > 0)) return std::nullopt;
             return std::sqrt(t);
           }),
      rule(1, {2, 3, 9},
           [](V& v) -> Result {
             const long double t = v[9] * v[9] - v[3] * v[3];
             if (!(t > 0)) return std::nullopt;
             return v[2] + std::sqrt(t);
           }),
      // The smaller radius where it stays positive, else the larger.
      rule(2, {1, 3, 9},
           [](V& v) -> Result {
             const long double t = v[9] * v[9] - v[3] * v[3];
             if (!(t > 0)) return std::nullopt;
             const long double less = v[1] - std::sqrt(t);
             return less > 1e-6L * v[1] ? less : v[1] + std::sqrt(t);
           }),
      rule(10, {3, 9},
           [](V& v) -> Result {
             if (!(v[3] <= v[9])) return std::nullopt;
             return arcsinDegrees(v[3] / v[9]);
           }),
      rule(9, {3, 10}, [](V& v) { return v[3] / sinDegrees(v[10]); }),
      rule(11, {4, 5}, [](V& v) { return isoperimetricQuotient(v, v[4], v[5]); }),
  };
}

/// The searches over one radius, where no closed form is known.
std::vector<SolidRule> frustumRadiusSearches() {
  using T = TermText;
  const T& x = kUnknown;
  return {
      otherRadius(1, {2, 3, 5}, givenHeight, Checked::Surface),
      otherRadius(2, {1, 3, 5}, givenHeight, Checked::Surface),
      otherRadius(1, {2, 3, 6}, givenHeight, Checked::Lateral),
      otherRadius(2, {1, 3, 6}, givenHeight, Checked::Lateral),
      // V, M and s: r₁ + r₂ = M/(πs), so r₂ alone is open.
      searchRule(2, {4, 6, 9},
                 [=](V& v) {
                   const long double sum = v[6] / (kPi * v[9]);
                   const T h = positiveOrNan(sqrt(v[9] * v[9] - (sum - 2 * x) * (sum - 2 * x)));
                   const T r1 = positiveOrNan(sum - x);
                   return smallestRootOf(v, 2, volumeOf(ConeFrustumOf<T>{r1, x, h}) - v[4]);
                 }),
      otherRadius(1, {2, 4, 9}, heightFromSlant, Checked::Volume),
      otherRadius(2, {1, 4, 9}, heightFromSlant, Checked::Volume),
      otherRadius(1, {2, 4, 6}, heightFromLateral, Checked::Volume),
      otherRadius(2, {1, 4, 6}, heightFromLateral, Checked::Volume),
      otherRadius(1, {2, 4, 5}, heightFromSurface, Checked::Volume),
      otherRadius(2, {1, 4, 5}, heightFromSurface, Checked::Volume),
      // Root scans over one radius x where the other radius and the slant height follow from the givens; each
      // is symmetric in the radii, so it finds the smaller one.
      searchRule(1, {4, 5, 6},
                 [=](V& v) {
                   const T y = positiveOrNan(sqrt((v[5] - v[6]) / kPi - x * x));
                   const T slant = v[6] / (kPi * (x + y));
                   const T h = positiveOrNan(sqrt(slant * slant - (x - y) * (x - y)));
                   return smallestRootOf(v, 1, volumeOf(ConeFrustumOf<T>{x, y, h}) - v[4]);
                 }),
      searchRule(2, {3, 4, 5},
                 [=](V& v) {
                   const T y =
                       positiveOrNan(-1 * x / 2 + sqrt((12 * v[4] - 3 * kPi * x * x * v[3]) / (kPi * v[3])) / 2);
                   return smallestRootOf(v, 2, surfaceOf(ConeFrustumOf<T>{x, y, termOf(v[3])}) - v[5]);
                 }),
      searchRule(2, {3, 4, 6},
                 [=](V& v) {
                   const T w = sqrt(12 * v[4] / (kPi * v[3]) - 3 * x * x);
                   const T y = positiveOrNan((w - x) / 2);
                   return smallestRootOf(v, 2, lateralOf(ConeFrustumOf<T>{x, y, termOf(v[3])}) - v[6]);
                 }),
      // s, O and V: the other radius y from O = πs(x + y) + π(x² + y²), then the height from s.
      searchRule(2, {9, 5, 4},
                 [=](V& v) {
                   // y² + s·y + x² + s·x - O/π = 0: its larger root, the one that can be positive.
                   const T c = x * x + v[9] * x - v[5] / kPi;
                   const T y = positiveOrNan((sqrt(v[9] * v[9] - 4 * c) - v[9]) / 2);
                   const T h = positiveOrNan(sqrt(v[9] * v[9] - (x - y) * (x - y)));
                   return smallestRootOf(v, 2, volumeOf(ConeFrustumOf<T>{x, y, h}) - v[4]);
                 }),
  };
}

}  // namespace

std::vector<SolidRule> coneFrustumRules() {
  return joined(frustumVolumeRules(), frustumAreaRules(), frustumSurfaceRules(), frustumSlantRules(),
                frustumRadiusSearches());
}

}  // namespace topics::collections
