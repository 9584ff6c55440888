#include "topics/collections/mixed/polygon_division.h"

#include <cmath>
#include <numbers>

namespace topics::collections {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kGolden = 0.382, kGoldenOuter = 0.618;

using Points = std::vector<ui::Point>;

/// A ring of n points, read with indices modulo n.
class Ring {
 public:
  Ring(const DivisionFrame& frame, double scale, double offset, int count = 0, double step = 0) {
    const int n = count > 0 ? count : frame.n;
    const double angleStep = step > 0 ? step : 2 * kPi / frame.n;
    for (int k = 0; k < n; ++k) {
      const double a = angleStep * k + offset + frame.omega;
      points_.push_back({static_cast<int>(std::nearbyint(frame.cx + scale * frame.radius * std::cos(a))),
                         static_cast<int>(std::nearbyint(frame.cy - scale * frame.radius * std::sin(a)))});
    }
  }
  ui::Point operator[](int k) const {
    const int n = static_cast<int>(points_.size());
    return points_[((k % n) + n) % n];
  }
  /// Every second point from `first`: the even or odd polygon.
  Points alternate(int first) const {
    Points result;
    for (int k = first; k < static_cast<int>(points_.size()); k += 2) result.push_back(points_[k]);
    return result;
  }
  const Points& all() const { return points_; }

 private:
  Points points_;
};

ui::Point truncatedMidpoint(ui::Point a, ui::Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

Points sideMidpoints(const Points& polygon) {
  Points result;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    result.push_back(truncatedMidpoint(polygon[i], polygon[(i + 1) % polygon.size()]));
  }
  return result;
}

/// Collects the shapes of one drawing.
struct Ornament {
  std::vector<OrnamentShape> shapes;
  void add(Points points, int color) { shapes.push_back({std::move(points), color}); }
  void triangle(ui::Point a, ui::Point b, ui::Point c, int color) { add({a, b, c}, color); }
};

/// The nested rings M^0 = P to M^levels, each scaled by `scale` and turned by `turn` against the one before.
std::vector<Ring> nestedRings(const DivisionFrame& frame, int levels, double scale, double turn) {
  std::vector<Ring> rings;
  for (int m = 0; m <= levels; ++m) rings.emplace_back(frame, std::pow(scale, m), m * turn);
  return rings;
}

/// Kinds 16 and 17: triangles to the points of a ring of 3n/2 points, the odd inner polygon, and for kind 17 a
/// quadrilateral in each notch.
void notchedStar(Ornament& o, const DivisionFrame& f, const Ring& P, bool quadrilaterals) {
  const Ring A(f, kGolden, 0);
  const Ring D(f, 0.73, 0, 3 * f.n / 2, 4 * kPi / (3 * f.n));
  const int half = f.n / 2;
  for (int i = 0; i < half; ++i) {
    o.triangle(A[2 * i + 1], P[2 * i], D[3 * i + 1], 2);
    o.triangle(A[2 * i + 1], P[2 * i + 2], D[3 * i + 2], 2);
  }
  o.add(A.alternate(1), 3);
  if (quadrilaterals) {
    for (int i = 0; i < half; ++i) o.add({A[2 * i + 1], D[3 * i + 1], P[2 * i + 1], D[3 * i + 2]}, 3);
  }
  for (int i = 0; i < half; ++i) o.triangle(A[2 * i + 1], P[2 * i + 2], A[2 * i + 3], 4);
}

}  // namespace

bool usesRatio(int kind) { return kind == 1 || kind == 3 || kind == 5 || kind == 7 || kind == 12 || kind == 13; }

std::vector<OrnamentShape> polygonDivision(int kind, const DivisionFrame& f) {
  Ornament o;
  const Ring P(f, 1, 0);
  const ui::Point C{f.cx, f.cy};
  const int n = f.n, half = n / 2;
  const double q = f.q;
  o.add(P.all(), 1);
  switch (kind) {
    case 1: {
      const Ring A(f, q, kPi / n);
      for (int k = 0; k < n; ++k) {
        o.triangle(C, A[k], P[k + 1], 2);
        o.triangle(C, A[k + 1], P[k + 1], 3);
      }
      break;
    }
    case 2:
      for (int i = 0; i < half; ++i) o.triangle(C, P[2 * i], P[2 * i + 1], 2);
      break;
    case 3:
    case 4: {
      const int levels = kind == 3 ? 7 : 15;
      const std::vector<Ring> M = nestedRings(f, levels, kind == 3 ? q : 2.0 / 3, -kPi / n);
      for (int m = 0; m < levels; ++m) {
        for (int k = 0; k < n; ++k) o.triangle(M[m][k], M[m + 1][k], M[m + 1][k + 1], 2);
      }
      break;
    }
    case 5:
    case 6: {
      const Ring A(f, kind == 5 ? q : 2 * std::cos(2 * kPi / n) - 1, 0);
      for (int i = 0; i < half; ++i) {
        o.triangle(C, A[2 * i + 1], P[2 * i], 2);
        o.triangle(C, A[2 * i + 1], P[2 * i + 2], 3);
      }
      break;
    }
    case 7: {
      const Ring A(f, q, 0);
      for (int i = 0; i < half; ++i) {
        o.triangle(C, A[2 * i + 1], P[2 * i], 2);
        o.triangle(P[2 * i + 1], A[2 * i + 1], P[2 * i + 2], 2);
      }
      break;
    }
    case 8:
    case 9: {
      const Ring A(f, kGolden, 0);
      if (kind == 8) {
        o.add(P.alternate(0), 2);
      } else {
        for (int i = 0; i < half; ++i) o.triangle(A[2 * i + 1], P[2 * i + 2], P[2 * i + 1], 2);
      }
      o.add(A.alternate(1), 3);
      for (int i = 0; i < half; ++i) o.triangle(A[2 * i + 1], P[2 * i + 2], A[2 * i + 3], 4);
      break;
    }
    case 10:
    case 11: {
      const Ring A(f, kGolden, 0), B(f, kGoldenOuter, 0);
      if (kind == 10) {
        for (int i = 0; i < half; ++i) o.triangle(A[2 * i], P[2 * i + 1], A[2 * i + 2], 2);
      } else {
        o.add(P.alternate(0), 3);
        for (int i = 0; i < half; ++i) {
          o.triangle(A[2 * i], truncatedMidpoint(P[2 * i], P[2 * i + 2]), A[2 * i + 2], 2);
        }
      }
      o.add(B.alternate(0), kind == 10 ? 4 : 3);
      o.add(A.alternate(1), kind == 10 ? 3 : 4);
      for (int i = 0; i < half; ++i) o.triangle(A[2 * i + 1], P[2 * i + 2], A[2 * i + 3], 2);
      break;
    }
    case 12: {
      const Ring A(f, q, 0);
      for (int i = 0; i < half; ++i) {
        o.triangle(C, A[2 * i], P[2 * i + 1], 2);
        o.triangle(C, A[2 * i + 1], P[2 * i + 2], 3);
      }
      break;
    }
    case 13: {
      const std::vector<Ring> M = nestedRings(f, 31, q, kPi / n);
      for (int m = 1; m <= 31; ++m) {
        for (int k = 0; k < n; ++k) {
          o.triangle(C, M[m][k], M[m - 1][k + 1], 2);
          o.triangle(C, M[m][k + 1], M[m - 1][k + 1], 3);
        }
        o.add(M[m].all(), 1);
      }
      break;
    }
    case 14: {
      const Ring A(f, kGolden, 0);
      const Points Q = P.alternate(1);
      const Points inner = sideMidpoints(Q);
      o.add(Q, 4);
      o.add(inner, 1);
      o.add(sideMidpoints(inner), 3);
      for (int i = 0; i < half; ++i) o.triangle(A[2 * i], P[2 * i + 1], A[2 * i + 2], 2);
      break;
    }
    case 15: {
      const Ring A(f, kGolden, 0), B(f, kGoldenOuter, 0);
      o.add(P.alternate(1), 4);
      o.add(B.alternate(1), 3);
      o.add(A.alternate(1), 4);
      for (int i = 0; i < half; ++i) o.triangle(A[2 * i], P[2 * i + 1], A[2 * i + 2], 2);
      break;
    }
    case 16:
    case 17: notchedStar(o, f, P, kind == 17); break;
    case 18: {
      Points polygon = P.all();
      for (int m = 1; m <= 32; ++m) {
        Points next;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
          const ui::Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
          next.push_back({static_cast<int>(std::nearbyint((a.x + b.x) / 2.0)),
                          static_cast<int>(std::nearbyint((a.y + b.y) / 2.0))});
        }
        polygon = next;
        o.add(polygon, m % 4 + 1);
      }
      break;
    }
    default: break;
  }
  return std::move(o.shapes);
}

}  // namespace topics::collections
