// Regular pyramids and their frusta, with an n-gon as base.

#include <cmath>
#include <numbers>

#include "topics/collections/coding/solid_families.h"
#include "topics/collections/coding/solid_terms.h"

namespace topics::collections {
namespace {

using V = SolidValues;
using Result = std::optional<long double>;
constexpr long double kPi = std::numbers::pi_v<long double>;

/// The regular n-gon and what it gives a pyramid or a frustum: t = π/n.
struct Polygon {
  explicit Polygon(int n) : n(n), t(kPi / n), sine(std::sin(t)), cot(1 / std::tan(t)) {}
  int n;
  long double t, sine, cot;
  template <class T>
  T area(T a) const {
    return n / 4.0L * a * a * cot;
  }
  long double sideOfArea(long double g) const { return std::sqrt(4 * g / (n * cot)); }
};

// The pyramid with base side a and height h.

// Each for numbers and for the terms of the searches.

template <class T>
T faceHeight(const Polygon& p, T a, T h) {
  using std::hypot;
  return hypot(h, a / 2 * p.cot);
}
long double lateralEdge(const Polygon& p, long double a, long double h) { return std::hypot(h, a / (2 * p.sine)); }
template <class T>
T pyramidVolume(const Polygon& p, T a, T h) {
  return p.area(a) * h / 3;
}
template <class T>
T pyramidLateral(const Polygon& p, T a, T h) {
  return p.n * a / 2 * faceHeight(p, a, h);
}
template <class T>
T pyramidSurface(const Polygon& p, T a, T h) {
  return p.area(a) + pyramidLateral(p, a, h);
}

}  // namespace

std::optional<SolidValues> pyramidOf(int number, int n, const SolidValues& v) {
  const long double a = v[1], h = v[2];
  if (!(a > 0 && h > 0) || n < 3) return std::nullopt;
  const Polygon p(n);
  SolidValues s;
  s.set(1, a);
  s.set(2, h);
  s.set(3, pyramidVolume(p, a, h));
  s.set(4, pyramidSurface(p, a, h));
  s.set(5, pyramidLateral(p, a, h));
  s.set(6, lateralEdge(p, a, h));
  s.set(7, faceHeight(p, a, h));
  s.set(8, p.area(a));
  s.set(9, arcsinDegrees(h / s[6]));
  s.set(10, arcsinDegrees(h / s[7]));
  s.set(11, quotientOf(s[3], s[4]));
  if (number == 25) s.set(12, n);
  return s;
}

namespace {

/// A search with no closed form: the open quantity X for which a quantity computed from it and from one given
/// quantity equals another given one, as a term, searched for from `anchor` towards `other`.
SolidRule searchBetween(int target, std::vector<int> sources, std::function<TermText(const V&)> residual,
                        std::function<long double(const V&)> anchor, std::function<long double(const V&)> other) {
  return searchRule(target, std::move(sources),
                    [=](V& v) { return chosen(v, target, rootsFromAnchor(residual(v).text, anchor(v), other(v))); });
}
long double zero(const V&) { return 0; }
/// The given value of slot s as an end of a search.
std::function<long double(const V&)> slot(int s) {
  return [s](const V& v) { return v[s]; };
}

/// V, O and M, the lateral edge and the height, from the base side and one another.
std::vector<SolidRule> pyramidEdgeRules(int number, const Polygon& p) {
  const int n = p.n;
  const auto of = [number, n](const V& v) { return pyramidOf(number, n, v); };
  const long double sin2 = p.sine * p.sine;
  return {
      defined(3, {1, 2}, of),
      defined(4, {1, 2}, of),
      rule(5, {1, 6},
           [=](V& v) -> Result {
             const long double t = v[6] * v[6] - v[1] * v[1] / 4;
             if (!(t > 0)) return std::nullopt;
             return n * v[1] / 2 * std::sqrt(t);
           }),
      rule(2, {1, 6},
           [=](V& v) -> Result {
             const long double t = v[6] * v[6] * sin2 - v[1] * v[1] / 4;
             if (!(t > 0)) return std::nullopt;
             return std::sqrt(t) / p.sine;
           }),
      defined(6, {1, 2}, of),
      // A lateral edge no longer than the height leaves no base.
      rule(1, {2, 6},
           [=](V& v) -> Result {
             const long double t = v[6] * v[6] - v[2] * v[2];
             if (!(t > 0)) {
               v.impossible = true;
               return std::nullopt;
             }
             return 2 * p.sine * std::sqrt(t);
           }),
      rule(2, {1, 3}, [=](V& v) { return 12 * v[3] / (v[1] * v[1] * n * p.cot); }),
      rule(1, {2, 3}, [=](V& v) { return std::sqrt(12 * v[3] / (v[2] * n * p.cot)); }),
      defined(7, {1, 2}, of),
      rule(6, {1, 4},
           [=](V& v) -> Result {
             const long double twiceFace = (4 * v[4] / n - v[1] * v[1] * p.cot) / v[1];
             if (!(twiceFace > 0)) return std::nullopt;
             return std::sqrt((twiceFace * twiceFace + v[1] * v[1]) / 4);
           }),
      rule(4, {5, 8}, [](V& v) { return v[5] + v[8]; }),
      rule(5, {4, 8}, [](V& v) { return v[4] - v[8]; }),
      rule(8, {4, 5}, [](V& v) { return v[4] - v[5]; }),
  };
}

/// How far the searches of a pyramid look. The lateral area M = n·a/2·√(h² + (a/2·cot t)²) of a pyramid exceeds both
/// n·a·h/2 and n·a²·cot t/4, and its surface O exceeds M: so with V = n·a²·h·cot t/12 the height stays below
/// M²·cot t/(3·n·V), and the base side below 2M/(n·h) and √(4M/(n·cot t)); a lateral edge s leaves a below 2s.
struct PyramidBounds {
  Polygon p;
  long double heightOf(long double volume, long double area) const { return area * area * p.cot / (3 * p.n * volume); }
  long double sideOf(long double height, long double area) const {
    return std::min(2 * area / (p.n * height), std::sqrt(4 * area / (p.n * p.cot)));
  }
};

std::vector<SolidRule> pyramidSearches(const Polygon& p) {
  const int n = p.n;
  const long double sin2 = p.sine * p.sine;
  const long double tan = 1 / p.cot;
  const TermText& x = kUnknown;
  const PyramidBounds bound{p};
  /// The base side of the pyramid of volume V and height X.
  const auto sideOfVolume = [=](const V& v) { return sqrt(12 * termOf(v[3]) / (x * (n * p.cot))); };
  const auto twiceTheEdge = [](const V& v) { return 2 * v[6]; };
  // The tallest height first, as far as the given area allows.
  const auto tallest = [=](int area) {
    return [=](const V& v) { return std::max(v[area], bound.heightOf(v[3], v[area])); };
  };
  const auto widest = [=](int area) { return [=](const V& v) { return bound.sideOf(v[2], v[area]); }; };
  return {
      searchBetween(
          1, {2, 4}, [=](const V& v) { return pyramidSurface(p, x, termOf(v[2])) - v[4]; }, zero, widest(4)),
      searchBetween(
          1, {2, 5}, [=](const V& v) { return pyramidLateral(p, x, termOf(v[2])) - v[5]; }, zero, widest(5)),
      searchBetween(
          2, {3, 4}, [=](const V& v) { return pyramidSurface(p, sideOfVolume(v), x) - v[4]; }, tallest(4), zero),
      searchBetween(
          2, {3, 5}, [=](const V& v) { return pyramidLateral(p, sideOfVolume(v), x) - v[5]; }, tallest(5), zero),
      searchBetween(
          1, {3, 6},
          [=](const V& v) { return pyramidVolume(p, x, sqrt(4 * v[6] * v[6] * sin2 - x * x) / (2 * p.sine)) - v[3]; },
          zero, twiceTheEdge),
      searchBetween(
          2, {3, 7}, [=](const V& v) { return pyramidVolume(p, 2 * tan * sqrt(v[7] * v[7] - x * x), x) - v[3]; }, zero,
          slot(7)),
      searchBetween(
          1, {4, 6}, [=](const V& v) { return p.area(x) + n * x / 2 * sqrt(4 * v[6] * v[6] - x * x) / 2 - v[4]; }, zero,
          twiceTheEdge),
      searchBetween(
          1, {5, 6}, [=](const V& v) { return n * x / 2 * sqrt(4 * v[6] * v[6] - x * x) / 2 - v[5]; }, zero,
          twiceTheEdge),
  };
}

/// The face height, the base area and the angles.
std::vector<SolidRule> pyramidFaceRules(const Polygon& p) {
  const int n = p.n;
  const long double cos2 = 1 - p.sine * p.sine;
  const long double tan = 1 / p.cot;
  return {
      rule(1, {4, 7}, [=](V& v) { return positiveQuadraticRoot(n / 4.0L * p.cot, n / 2.0L * v[7], -v[4]); }),
      rule(1, {5, 7}, [=](V& v) { return positive(2 * v[5] / (n * v[7])); }),
      rule(2, {1, 7},
           [=](V& v) -> Result {
             const long double t = 4 * v[7] * v[7] - (v[1] * v[1] + 4 * v[7] * v[7]) * cos2;
             if (!(t > 0)) return std::nullopt;
             return std::sqrt(t) / (2 * p.sine);
           }),
      rule(1, {2, 7},
           [=](V& v) -> Result {
             const long double t = v[7] * v[7] - v[2] * v[2];
             if (!(t > 0)) return std::nullopt;
             return 2 * std::sqrt(t) * tan;
           }),
      rule(8, {1}, [=](V& v) { return p.area(v[1]); }),
      rule(1, {8}, [=](V& v) { return p.sideOfArea(v[8]); }),
      rule(1, {6, 7},
           [=](V& v) -> Result {
             const long double t = v[6] * v[6] - v[7] * v[7];
             if (!(t > 0)) return std::nullopt;
             return 2 * std::sqrt(t);
           }),
      rule(9, {6, 2}, [](V& v) { return std::fabs(v[2] / v[6]) <= 1 ? arcsinDegrees(v[2] / v[6]) : 0; }),
      rule(10, {7, 2}, [](V& v) { return std::fabs(v[2] / v[7]) <= 1 ? arcsinDegrees(v[2] / v[7]) : 0; }),
      rule(11, {3, 4}, [](V& v) { return isoperimetricQuotient(v, v[3], v[4]); }),
  };
}

}  // namespace

std::vector<SolidRule> pyramidRules(int number, int n) {
  const Polygon p(n);
  return joined(pyramidEdgeRules(number, p), pyramidSearches(p), pyramidFaceRules(p));
}

namespace {

// The frustum with base sides a (below) and b (above) and height h.

template <class T>
struct FrustumOf {
  T a, b, h;
};
using Frustum = FrustumOf<long double>;

template <class T>
T frustumFaceHeight(const Polygon& p, const FrustumOf<T>& f) {
  using std::hypot;
  return hypot(f.h, (f.a - f.b) / 2 * p.cot);
}
template <class T>
T frustumEdge(const Polygon& p, const FrustumOf<T>& f) {
  using std::hypot;
  return hypot(frustumFaceHeight(p, f), (f.a - f.b) / 2);
}
template <class T>
T frustumVolume(const Polygon& p, const FrustumOf<T>& f) {
  return f.h / 12 * (p.n * p.cot) * (f.a * f.a + f.a * f.b + f.b * f.b);
}
template <class T>
T frustumLateral(const Polygon& p, const FrustumOf<T>& f) {
  return p.n / 2.0L * (f.a + f.b) * frustumFaceHeight(p, f);
}
template <class T>
T frustumSurface(const Polygon& p, const FrustumOf<T>& f) {
  return p.area(f.a) + p.area(f.b) + frustumLateral(p, f);
}

/// The quantities that can fix the height of a frustum once both sides are known.
enum class Given { Height = 3, Volume = 4, Surface = 5, Lateral = 6, Edge = 9, FaceHeight = 10 };

template <class T>
T quantityOf(const Polygon& p, Given q, const FrustumOf<T>& f) {
  switch (q) {
    case Given::Height: return f.h;
    case Given::Volume: return frustumVolume(p, f);
    case Given::Surface: return frustumSurface(p, f);
    case Given::Lateral: return frustumLateral(p, f);
    case Given::Edge: return frustumEdge(p, f);
    case Given::FaceHeight: return frustumFaceHeight(p, f);
  }
  return f.h;
}

/// The height of the frustum with sides a and b that has the value x of quantity q; none where there is none.
template <class T>
T heightFrom(const Polygon& p, Given q, long double x, const T& a, const T& b) {
  const T d = (a - b) / 2;
  const auto fromFaceHeight = [&](const T& face) { return sqrtOrNan(face * face - d * d * (p.cot * p.cot)); };
  switch (q) {
    case Given::Height: return as<T>(x);
    case Given::Volume: return 12 * x / ((p.n * p.cot) * (a * a + a * b + b * b));
    case Given::Surface: return fromFaceHeight(2 * (x - p.area(a) - p.area(b)) / (p.n * (a + b)));
    case Given::Lateral: return fromFaceHeight(2 * x / (p.n * (a + b)));
    case Given::Edge: return sqrtOrNan(x * x - d * d / (p.sine * p.sine));
    case Given::FaceHeight: return fromFaceHeight(as<T>(x));
  }
  return d;
}

/// The term of the open side X beside the known side y: the height from the first given quantity, then the
/// second one computed and compared. `lower` tells whether X is the lower side a.
TermText sideResidual(const Polygon& p, const V& v, Given first, Given second, bool lower) {
  const TermText y = termOf(v[lower ? 2 : 1]);
  const long double x1 = v[static_cast<int>(first)], x2 = v[static_cast<int>(second)];
  const TermText a = lower ? kUnknown : y, b = lower ? y : kUnknown;
  const TermText h = positiveOrNan(heightFrom(p, first, x1, a, b));
  return quantityOf(p, second, FrustumOf<TermText>{a, b, h}) - x2;
}

/// The lower side that, with the upper side b, two bases of the area O - M give.
template <class T>
T lowerFromBases(const Polygon& p, long double bases, const T& b) {
  return sqrtOrNan(4 * bases / (p.n * p.cot) - b * b);
}

/// The smaller side b of a frustum whose lower side a follows from b by `lowerOf` (for numbers and terms alike), and
/// for which the quantity `check` has its given value; the two sides are written when `both`.
template <class LowerOf>
SolidRule upperSide(const Polygon& p, std::vector<int> sources, LowerOf lowerOf, Given first, Given check, bool both) {
  const int target = both ? 1 : 2;
  return searchRule(target, std::move(sources), [=](V& v) -> Result {
    const TermText a = positiveOrNan(lowerOf(v, kUnknown));
    const TermText h = positiveOrNan(heightFrom(p, first, v[static_cast<int>(first)], a, kUnknown));
    const TermText residual = quantityOf(p, check, FrustumOf<TermText>{a, kUnknown, h}) - v[static_cast<int>(check)];
    const Result b = smallestRootOf(v, 2, residual);
    if (!b) {
      // Both sides from three quantities: when no pair of sides fits them, there is no such frustum.
      if (both) v.impossible = true;
      return std::nullopt;
    }
    if (!both) return b;
    v.set(2, *b);
    return lowerOf(v, *b);
  });
}

/// A side that is the other side less a difference, or plus it where that leaves nothing.
long double minusOrPlus(long double side, long double difference) {
  const long double less = side - difference;
  return less > 1e-6L * (side + difference) ? less : side + difference;
}

}  // namespace

std::optional<SolidValues> frustumOf(int n, const SolidValues& v) {
  const Frustum f{v[1], v[2], v[3]};
  if (!(f.a > 0 && f.b > 0 && f.h > 0) || n < 3) return std::nullopt;
  const Polygon p(n);
  SolidValues s;
  s.set(1, f.a);
  s.set(2, f.b);
  s.set(3, f.h);
  s.set(4, frustumVolume(p, f));
  s.set(5, frustumSurface(p, f));
  s.set(6, frustumLateral(p, f));
  s.set(7, p.area(f.a));
  s.set(8, p.area(f.b));
  s.set(9, frustumEdge(p, f));
  s.set(10, frustumFaceHeight(p, f));
  s.set(11, arcsinDegrees(f.h / s[9]));
  s.set(12, arcsinDegrees(f.h / s[10]));
  s.set(13, quotientOf(s[4], s[5]));
  return s;
}

namespace {

/// The other side of the frustum with one side, the height h and the volume V: the positive root of
/// x² + x·side + side² = 48V/(n·h·cot t).
Result otherOfVolume(const Polygon& p, long double volume, long double h, long double side) {
  const long double x = 48 * volume / (p.n * h * p.cot) - 3 * side * side;
  if (!(x > 0)) return std::nullopt;
  return (std::sqrt(x) - side) / 2;
}

/// V from the sides and the height, and each of them from V and the other two; the bases, the lateral surface and
/// the whole surface.
std::vector<SolidRule> frustumAreaRules(const Polygon& p) {
  const int n = p.n;
  const auto of = [n](const V& v) { return frustumOf(n, v); };
  return {
      defined(4, {1, 2, 3}, of),
      rule(3, {1, 2, 4}, [=](V& v) { return 12 * v[4] / (n * p.cot * (v[1] * v[1] + v[1] * v[2] + v[2] * v[2])); }),
      rule(1, {2, 3, 4}, [=](V& v) { return otherOfVolume(p, v[4], v[3], v[2]); }),
      rule(2, {1, 3, 4}, [=](V& v) { return otherOfVolume(p, v[4], v[3], v[1]); }),
      rule(7, {1}, [p](V& v) { return p.area(v[1]); }),
      rule(8, {2}, [p](V& v) { return p.area(v[2]); }),
      rule(1, {7}, [p](V& v) { return p.sideOfArea(v[7]); }),
      rule(2, {8}, [p](V& v) { return p.sideOfArea(v[8]); }),
      rule(6, {1, 2, 9},
           [=](V& v) -> Result {
             const long double t = v[9] * v[9] - (v[1] - v[2]) * (v[1] - v[2]) / 4;
             if (!(t > 0)) return std::nullopt;
             return std::sqrt(t) * n * (v[1] + v[2]) / 2;
           }),
      rule(10, {6, 1, 2}, [=](V& v) { return 2 * v[6] / (n * (v[1] + v[2])); }),
      rule(5, {6, 7, 8}, [](V& v) { return v[6] + v[7] + v[8]; }),
      rule(6, {5, 7, 8}, [](V& v) { return v[5] - v[7] - v[8]; }),
      rule(7, {5, 6, 8}, [](V& v) { return v[5] - v[6] - v[8]; }),
      rule(8, {5, 6, 7}, [](V& v) { return v[5] - v[6] - v[7]; }),
  };
}

/// The lateral edge, the face height, the height and the sides: the right triangles that they form.
std::vector<SolidRule> frustumEdgeRules(const Polygon& p) {
  const int n = p.n;
  const auto of = [n](const V& v) { return frustumOf(n, v); };
  const long double tan = 1 / p.cot;
  return {
      // |a - b| = 2 sin t·√(s² - h²); the side is the other one less that where it stays positive, else plus it.
      rule(2, {1, 3, 9},
           [p](V& v) -> Result {
             const long double t = v[9] * v[9] - v[3] * v[3];
             if (!(t > 0)) return std::nullopt;
             return minusOrPlus(v[1], 2 * p.sine * std::sqrt(t));
           }),
      rule(1, {2, 3, 9},
           [p](V& v) -> Result {
             const long double t = v[9] * v[9] - v[3] * v[3];
             if (!(t > 0)) return std::nullopt;
             return minusOrPlus(v[2], 2 * p.sine * std::sqrt(t));
           }),
      rule(2, {1, 6, 10}, [=](V& v) { return (2 * v[6] - n * v[1] * v[10]) / (n * v[10]); }),
      rule(1, {2, 6, 10}, [=](V& v) { return (2 * v[6] - n * v[2] * v[10]) / (n * v[10]); }),
      defined(9, {1, 2, 3}, of),
      rule(3, {1, 2, 9},
           [p](V& v) -> Result {
             const long double t = v[9] * v[9] * p.sine * p.sine - (v[1] - v[2]) * (v[1] - v[2]) / 4;
             if (!(t > 0)) return std::nullopt;
             return std::sqrt(t) / p.sine;
           }),
      rule(10, {1, 2, 9},
           [](V& v) -> Result {
             const long double t = v[9] * v[9] - (v[1] - v[2]) * (v[1] - v[2]) / 4;
             if (!(t > 0)) return std::nullopt;
             return std::sqrt(t);
           }),
      rule(9, {1, 2, 10}, [](V& v) { return std::sqrt((v[1] - v[2]) * (v[1] - v[2]) / 4 + v[10] * v[10]); }),
      rule(1, {2, 9, 10},
           [](V& v) -> Result {
             const long double t = 4 * v[9] * v[9] - 4 * v[10] * v[10];
             if (!(t > 0)) return std::nullopt;
             return v[2] + std::sqrt(t);
           }),
      rule(2, {1, 9, 10},
           [](V& v) -> Result {
             const long double t = 4 * v[9] * v[9] - 4 * v[10] * v[10];
             if (!(t > 0)) return std::nullopt;
             return minusOrPlus(v[1], std::sqrt(t));
           }),
      rule(9, {3, 10},
           [=](V& v) -> Result {
             const long double t = v[10] * v[10] - v[3] * v[3];
             if (!(t >= 0)) return std::nullopt;
             return std::sqrt(v[10] * v[10] + t * tan * tan);
           }),
      rule(10, {3, 9},
           [p](V& v) -> Result {
             if (!(v[9] >= v[3])) return std::nullopt;
             return std::sqrt(v[9] * v[9] * (1 - p.sine * p.sine) + v[3] * v[3] * p.sine * p.sine);
           }),
      rule(1, {2, 3, 10},
           [=](V& v) -> Result {
             const long double t = v[10] * v[10] - v[3] * v[3];
             if (!(t > 0)) return std::nullopt;
             return minusOrPlus(v[2], 2 * tan * std::sqrt(t));
           }),
      rule(2, {1, 3, 10},
           [=](V& v) -> Result {
             const long double t = v[10] * v[10] - v[3] * v[3];
             if (!(t > 0)) return std::nullopt;
             return v[1] + 2 * tan * std::sqrt(t);
           }),
  };
}

/// One side from the other and two quantities: the height from the first, the second as the check.
std::vector<SolidRule> frustumPairSearches(const Polygon& p) {
  std::vector<SolidRule> rules;
  const std::pair<Given, Given> pairs[] = {
      {Given::Height, Given::Lateral},     {Given::Lateral, Given::Edge},   {Given::Surface, Given::Edge},
      {Given::Surface, Given::FaceHeight}, {Given::Volume, Given::Edge},    {Given::Volume, Given::FaceHeight},
      {Given::Volume, Given::Lateral},     {Given::Volume, Given::Surface}, {Given::Height, Given::Surface}};
  for (const auto& [first, second] : pairs) {
    for (const bool lower : {true, false}) {
      const int target = lower ? 1 : 2;
      rules.push_back(searchRule(target, {lower ? 2 : 1, static_cast<int>(first), static_cast<int>(second)}, [=](V& v) {
        return smallestRootOf(v, target, sideResidual(p, v, first, second, lower));
      }));
    }
  }
  return rules;
}

/// The searches for a side, where no closed form is known.
std::vector<SolidRule> frustumSideSearches(const Polygon& p) {
  const int n = p.n;
  const long double tan = 1 / p.cot;
  std::vector<SolidRule> rules;
  // b from three quantities with a following from b: the smaller side b of the first frustum that fits.
  const auto sumFromLateral = [=](const V& v, const auto& b) { return 2 * v[6] / (n * v[10]) - b; };
  rules.push_back(upperSide(p, {6, 9, 10}, sumFromLateral, Given::FaceHeight, Given::Edge, false));
  const TermText& x = kUnknown;
  rules.push_back(searchRule(2, {3, 4, 10}, [=](V& v) -> Result {
    if (!(v[3] < v[10])) return std::nullopt;
    const long double difference = 2 * tan * std::sqrt(v[10] * v[10] - v[3] * v[3]);
    return smallestRootOf(v, 2, frustumVolume(p, FrustumOf<TermText>{x + difference, x, termOf(v[3])}) - v[4]);
  }));
  /// The frustum of upper side X whose lower side is X + the difference, with the height from its face height.
  const auto byFaceHeight = [=](const V& v, long double difference) {
    const TermText a = x + difference;
    return FrustumOf<TermText>{a, x, positiveOrNan(heightFrom(p, Given::FaceHeight, v[10], a, x))};
  };
  rules.push_back(searchRule(2, {5, 9, 10}, [=](V& v) -> Result {
    if (!(v[10] < v[9])) return std::nullopt;
    const long double difference = 2 * std::sqrt(v[9] * v[9] - v[10] * v[10]);
    return smallestRootOf(v, 2, frustumSurface(p, byFaceHeight(v, difference)) - v[5]);
  }));
  rules.push_back(upperSide(p, {5, 6, 10}, sumFromLateral, Given::FaceHeight, Given::Surface, false));
  rules.push_back(searchRule(2, {4, 9, 10}, [=](V& v) -> Result {
    if (!(v[10] < v[9])) return std::nullopt;
    const long double difference = 2 * std::sqrt(v[9] * v[9] - v[10] * v[10]);
    return smallestRootOf(v, 2, frustumVolume(p, byFaceHeight(v, difference)) - v[4]);
  }));
  rules.push_back(searchRule(2, {3, 5, 10}, [=](V& v) -> Result {
    if (!(v[3] < v[10])) return std::nullopt;
    const long double difference = 2 * tan * std::sqrt(v[10] * v[10] - v[3] * v[3]);
    return smallestRootOf(v, 2, frustumSurface(p, FrustumOf<TermText>{x + difference, x, termOf(v[3])}) - v[5]);
  }));
  for (SolidRule& pair : frustumPairSearches(p)) rules.push_back(std::move(pair));
  const auto fromBases = [p](const V& v, const auto& b) { return lowerFromBases(p, v[5] - v[6], b); };
  // The lower side a = (√(48V/(n·h·cot t) - 3b²) - b)/2 of the volume V with height h, as `otherOfVolume` gives it,
  // for terms too.
  const auto lowerOfVolume = [=](const V& v, const auto& b) {
    return (sqrtOrNan(48 * v[4] / (n * v[3] * p.cot) - 3 * b * b) - b) / 2;
  };
  rules.push_back(upperSide(p, {5, 6, 9}, fromBases, Given::Edge, Given::Lateral, false));
  // Both sides from h, V and O; from h, O and M; from V, O and M.
  rules.push_back(upperSide(p, {3, 4, 5}, lowerOfVolume, Given::Height, Given::Surface, true));
  rules.push_back(upperSide(p, {3, 5, 6}, fromBases, Given::Height, Given::Lateral, true));
  rules.push_back(upperSide(p, {4, 5, 6}, fromBases, Given::Lateral, Given::Volume, true));
  rules.push_back(upperSide(p, {3, 4, 9}, lowerOfVolume, Given::Height, Given::Edge, false));
  rules.push_back(upperSide(p, {4, 6, 10}, sumFromLateral, Given::FaceHeight, Given::Volume, false));
  return rules;
}

/// The angles of the lateral edge and the face with the base, and the check value.
std::vector<SolidRule> frustumAngleRules() {
  return {
      rule(11, {3, 9},
           [](V& v) -> Result {
             if (!(v[9] > 0 && v[3] <= v[9])) return std::nullopt;
             return arcsinDegrees(v[3] / v[9]);
           }),
      rule(12, {3, 10},
           [](V& v) -> Result {
             if (!(v[10] > 0 && v[3] <= v[10])) return std::nullopt;
             return arcsinDegrees(v[3] / v[10]);
           }),
      rule(13, {4, 5}, [](V& v) { return isoperimetricQuotient(v, v[4], v[5]); }),
  };
}

}  // namespace

std::vector<SolidRule> frustumRules(int n) {
  const Polygon p(n);
  return joined(frustumAreaRules(p), frustumEdgeRules(p), frustumSideSearches(p), frustumAngleRules());
}

}  // namespace topics::collections
