#include "topics/explanations/fourteen_topics/tilings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace topics::explanations {
namespace {

using ui::Vec2;
using P = TilePaint;
constexpr double kPi = std::numbers::pi;
const double kSqrt3 = std::sqrt(3.0), kSqrt2 = std::sqrt(2.0);

/// Where a tiling's tiles go, and the picture they must cover.
class Builder {
 public:
  Builder(double a, ui::Size size) : a(a), h(a * kSqrt3 / 2), centre(size.width / 2, size.height / 2), size_(size) {}

  const double a;  ///< the edge
  const double h;  ///< the height of a triangle
  const Vec2 centre;

  void add(std::vector<Vec2> corners, P paint) {
    double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const Vec2& c : corners) {
      left = std::min(left, c.x), right = std::max(right, c.x), top = std::min(top, c.y),
      bottom = std::max(bottom, c.y);
    }
    if (right < -1 || left > size_.width + 1 || bottom < -1 || top > size_.height + 1) return;
    tiles.push_back({std::move(corners), paint});
  }
  void line(Vec2 from, Vec2 to) {
    add({from, to}, P::Colour1);
    if (!tiles.empty() && tiles.back().corners.size() == 2) tiles.back().line = true;
  }
  /// A regular k-gon of edge `edge` about `middle`, its first corner at the angle `phi` (counter-clockwise on screen).
  void regular(int k, Vec2 middle, double phi, P paint, double edge = 0) {
    const double r = (edge > 0 ? edge : a) / (2 * std::sin(kPi / k));
    std::vector<Vec2> corners;
    for (int m = 0; m < k; ++m) {
      const double angle = 2 * kPi * m / k + phi;
      corners.push_back({middle.x + r * std::cos(angle), middle.y - r * std::sin(angle)});
    }
    add(std::move(corners), paint);
  }
  /// Runs `cell` for the cells that can reach the picture: cell (i, j) lies at centre + i u + j v, rows with odd j
  /// moved on by `shift`.
  void lattice(Vec2 u, Vec2 v, Vec2 shift, const std::function<void(Vec2, int, int)>& cell) {
    const double det = u.x * v.y - u.y * v.x;
    int iMin = 0, iMax = 0, jMin = 0, jMax = 0;
    for (const Vec2 corner :
         {Vec2(0, 0), Vec2(size_.width, 0), Vec2(0, size_.height), Vec2(size_.width, size_.height)}) {
      const Vec2 d = corner - centre;
      const double i = (d.x * v.y - d.y * v.x) / det, j = (u.x * d.y - u.y * d.x) / det;
      iMin = std::min(iMin, static_cast<int>(std::floor(i))), iMax = std::max(iMax, static_cast<int>(std::ceil(i)));
      jMin = std::min(jMin, static_cast<int>(std::floor(j))), jMax = std::max(jMax, static_cast<int>(std::ceil(j)));
    }
    constexpr int kMargin = 3;
    for (int j = jMin - kMargin; j <= jMax + kMargin; ++j) {
      for (int i = iMin - kMargin; i <= iMax + kMargin; ++i) {
        Vec2 origin = centre + u * i + v * j;
        if (j % 2 != 0) origin += shift;
        cell(origin, i, j);
      }
    }
  }
  /// Rows of height `dy` and columns of width `dx`, odd rows moved right by `shift`.
  void rows(double dx, double dy, double shift, const std::function<void(Vec2, int, int)>& cell) {
    lattice({dx, 0}, {0, dy}, {shift, 0}, cell);
  }

  std::vector<Tile> tiles;

 private:
  ui::Size size_;
};

Vec2 polar(Vec2 from, double length, double degrees) {
  const double angle = degrees * kPi / 180;
  return {from.x + length * std::cos(angle), from.y - length * std::sin(angle)};
}

void trigonal(Builder& b) {
  b.rows(b.a, b.h, b.a / 2, [&](Vec2 o, int, int) {
    b.add({o, o + Vec2(b.a, 0), o + Vec2(b.a / 2, -b.h)}, P::Colour2);
  });
}

void square(Builder& b) {
  b.rows(b.a, b.a, 0, [&](Vec2 o, int i, int j) {
    if ((i + j) % 2 != 0) b.add({o, o + Vec2(b.a, 0), o + Vec2(b.a, b.a), o + Vec2(0, b.a)}, P::Colour2);
  });
}

void hexagonal(Builder& b) {
  b.rows(3 * b.a, 2 * b.h, 0, [&](Vec2 o, int, int j) {
    if (std::abs(j) % 3 != 0) b.regular(6, o, 0, P::Colour1);
    if ((j + 90) % 3 != 1) b.regular(6, o + Vec2(1.5 * b.a, b.h), 0, P::Colour1);
  });
}

void trihexagonal(Builder& b, bool shifted) {
  b.rows(2 * b.a, 2 * b.h, shifted ? b.a : 0, [&](Vec2 o, int, int) {
    b.regular(6, o, 0, P::Colour2);
    if (!shifted) b.line(o + Vec2(b.a / 2, -b.h), o + Vec2(2.5 * b.a, -b.h));
  });
}

void truncatedSquare(Builder& b) {
  const double s = b.a * (2 + kSqrt2);
  b.rows(s, s, 0, [&](Vec2 o, int, int) {
    b.regular(8, o, kPi / 8, P::Colour3);
    b.regular(8, o + Vec2(s / 2, s / 2), kPi / 8, P::Colour2);
  });
}

void truncatedHexagonal(Builder& b) {
  const double w = b.a * (2 + kSqrt3) / 2;
  b.rows(2 * w, 2 * kSqrt3 * w, 0, [&](Vec2 o, int, int) {
    b.regular(12, o, kPi / 12, P::Colour2);
    b.regular(12, o + Vec2(w, kSqrt3 * w), kPi / 12, P::Colour2);
  });
}

void truncatedTrihexagonal(Builder& b) {
  const double w = b.a * (3 + kSqrt3) / 2, up = b.a * (1 + kSqrt3) / 2, row = 2 * kSqrt3 * w;
  b.lattice({2 * w, 0}, {0, row}, {w, kSqrt3 * w}, [&](Vec2 o, int, int) {
    for (const Vec2 twelve : {o, o + Vec2(0, row)}) b.regular(12, twelve, kPi / 12, P::Colour2);
    for (const double dy : {up, up + row, -up, -up + row}) b.regular(6, o + Vec2(w, dy), 0, P::Colour3);
  });
}

/// 3.4.6.4: hexagons a(1 + √3) apart, a square between each two, turned by `turn` degrees about the centre.
void rhombitrihexagonal(Builder& b, double turn) {
  const double d = b.a * (1 + kSqrt3);
  const Vec2 u = polar({}, d, turn), v = polar({}, d, turn + 60);
  b.lattice(u, v, {}, [&](Vec2 o, int, int) {
    b.regular(6, o, (turn + 30) * kPi / 180, P::Colour2);
    for (const double direction : {0.0, 60.0, 120.0}) {
      b.regular(4, polar(o, d / 2, turn + direction), (turn + direction + 45) * kPi / 180, P::Colour3);
    }
  });
}

/// 3.3.3.3.6: hexagons √7 a apart, each with a triangle on every edge.
void snubHexagonalCell(Builder& b, Vec2 o) {
  b.regular(6, o, 0, P::Colour3);
  for (int m = 0; m < 6; ++m) {
    const Vec2 p = polar(o, b.a, 60.0 * m), q = polar(o, b.a, 60.0 * (m + 1));
    b.add({p, q, polar(o, b.a * kSqrt3, 60.0 * m + 30)}, P::Colour2);
  }
}
const Vec2 kSnubU{2.5, -std::sqrt(3.0) / 2}, kSnubV{0.5, -1.5 * std::sqrt(3.0)};

void snubHexagonal(Builder& b) {
  b.lattice(kSnubU * b.a, kSnubV * b.a, {}, [&](Vec2 o, int, int) { snubHexagonalCell(b, o); });
}

void elongatedTriangular(Builder& b) {
  b.rows(b.a, b.a + b.h, b.a / 2, [&](Vec2 o, int, int) {
    b.add({o, o + Vec2(b.a, 0), o + Vec2(b.a / 2, -b.h)}, P::Colour2);
    const double top = -b.h;
    b.add({o + Vec2(b.a / 2, top), o + Vec2(1.5 * b.a, top), o + Vec2(1.5 * b.a, top - b.a),
           o + Vec2(b.a / 2, top - b.a)},
          P::Colour3);
  });
}

void snubSquare(Builder& b) {
  const double a = b.a, h = b.h, w = a * (1 + kSqrt3);
  b.rows(w, w / 2, w / 2, [&](Vec2 o, int, int) {
    b.add({o, o + Vec2(0, -a), o + Vec2(h, -a / 2)}, P::Colour2);
    b.add({o, o + Vec2(0, -a), o + Vec2(-h, -a / 2)}, P::Colour3);
    b.add({o + Vec2(h, -a / 2), o + Vec2(h + a, -a / 2), o + Vec2(h + a / 2, -a / 2 - h)}, P::Colour2);
    b.add({o + Vec2(h, -a / 2), o + Vec2(h + a, -a / 2), o + Vec2(h + a / 2, -a / 2 + h)}, P::Colour3);
  });
}

std::vector<Vec2> moved(std::vector<Vec2> corners, Vec2 by) {
  for (Vec2& c : corners) c += by;
  return corners;
}

void snubSquareB(Builder& b) {
  const double a = b.a, h = b.h;
  b.lattice({(kSqrt3 + 2) * a, -a}, {a / 2, a + h}, {}, [&](Vec2 o, int, int) {
    const std::vector<Vec2> s1 = {o, o + Vec2(a, 0), o + Vec2(a, -a), o + Vec2(0, -a)};
    const std::vector<Vec2> s3 = {o + Vec2(2 * a, -a), o + Vec2(2 * a + h, -1.5 * a),
                                  o + Vec2(2 * a + h - a / 2, -1.5 * a - h), o + Vec2(1.5 * a, -a - h)};
    const std::vector<Vec2> t1 = {o, o + Vec2(a, 0), o + Vec2(a / 2, h)};
    const std::vector<Vec2> t3 = {o + Vec2(2 * a, 0), o + Vec2(2 * a, -a), o + Vec2(2 * a + h, -a / 2)};
    b.add(s1, P::Colour2);
    b.add(moved(s1, {a, 0}), P::Colour2);
    b.add(s3, P::Colour2);
    b.add(moved(s3, {h, -a / 2}), P::Colour2);
    b.add(t1, P::Colour3);
    b.add(moved(t1, {a, 0}), P::Colour3);
    b.add(t3, P::Colour3);
    b.add(moved(t3, {h, -a / 2}), P::Colour3);
  });
}

void snubSquareC(Builder& b) {
  const double a = b.a, h = b.h;
  b.rows((3 + kSqrt3) * a, 1.5 * a + h, 1.5 * a + h, [&](Vec2 o, int, int) {
    const std::vector<Vec2> s1 = {o, o + Vec2(a, 0), o + Vec2(a, -a), o + Vec2(0, -a)};
    const Vec2 p1 = o + Vec2(2 * a + h, -a / 2);
    b.add(s1, P::Colour2);
    b.add(moved(s1, {a, 0}), P::Colour2);
    b.add({p1, p1 + Vec2(a, 0), p1 + Vec2(a, a), p1 + Vec2(0, a)}, P::Colour2);
    b.add({o + Vec2(2 * a, -a), o + Vec2(2 * a + h, -1.5 * a), o + Vec2(2 * a + h - a / 2, -1.5 * a - h),
           o + Vec2(1.5 * a, -a - h)},
          P::Colour2);
    b.add(
        {o + Vec2(2 * a, 0), o + Vec2(2 * a + h, a / 2), o + Vec2(2 * a + h - a / 2, a / 2 + h), o + Vec2(1.5 * a, h)},
        P::Colour2);
    const std::vector<Vec2> t2 = {o, o + Vec2(a, 0), o + Vec2(a / 2, h)};
    const std::vector<Vec2> t4 = {o + Vec2(a, -a), o + Vec2(2 * a, -a), o + Vec2(1.5 * a, -a - h)};
    const Vec2 p2 = o + Vec2(3 * a + h, -a / 2);
    b.add({o + Vec2(2 * a, 0), o + Vec2(2 * a, -a), o + Vec2(2 * a + h, -a / 2)}, P::Colour3);
    b.add(t2, P::Colour3);
    b.add(moved(t2, {a, 0}), P::Colour3);
    b.add(t4, P::Colour3);
    b.add(moved(t4, {-a, 0}), P::Colour3);
    b.add({p2, p2 + Vec2(h, a / 2), p2 + Vec2(h, -a / 2)}, P::Colour3);
  });
}

/// The dual of 3.3.3.3.6: six pentagons about each hexagon's centre. About the hexagon's corner at 0° lie the centres
/// of the hexagon, of the triangles on its edges and of the two triangles beyond.
void floretPentagonal(Builder& b) {
  const double a = b.a, r = a / kSqrt3;
  constexpr std::array<P, 6> kPaints = {P::Colour1, P::Partner3, P::Colour2, P::Partner1, P::Colour3, P::Partner2};
  b.lattice(kSnubU * a, kSnubV * a, {}, [&](Vec2 o, int, int) {
    for (int m = 0; m < 6; ++m) {
      const double turn = 60.0 * m;
      const Vec2 corner = polar(o, a, turn);
      b.add({o, polar(corner, r, turn + 270), polar(corner, r, turn + 330), polar(corner, r, turn + 30),
             polar(corner, r, turn + 90)},
            kPaints[m]);
    }
  });
}

void rhombille(Builder& b) {
  const double a = b.a, w = a * kSqrt3 / 2;
  b.rows(2 * w, 1.5 * a, w, [&](Vec2 o, int, int) {
    b.add({o, o + Vec2(w, a / 2), o + Vec2(2 * w, 0), o + Vec2(w, -a / 2)}, P::Colour2);
    b.add({o, o + Vec2(0, a), o + Vec2(w, 1.5 * a), o + Vec2(w, a / 2)}, P::Colour3);
  });
}

void kisrhombille(Builder& b) {
  b.rows(3 * b.a, 2 * b.h, 0, [&](Vec2 o, int, int) {
    for (const Vec2 middle : {o, o + Vec2(1.5 * b.a, b.h)}) {
      for (int m = 0; m < 6; ++m) {
        const Vec2 corner = polar(middle, b.a, 60.0 * m);
        const Vec2 next = polar(middle, b.a, 60.0 * (m + 1));
        b.add({middle, corner, (corner + next) * 0.5}, P::Colour2);
      }
    }
  });
}

void deltoidalTrihexagonal(Builder& b) {
  const double a = b.a, d1 = a / kSqrt3, d2 = 2 * a / kSqrt3, s = a * kSqrt3 / 2;
  b.rows(2 * a, kSqrt3 * a, a, [&](Vec2 o, int, int) {
    b.add({o, o + Vec2(a, 0), o + Vec2(a, -d1), o + Vec2(a / 2, -s)}, P::Colour2);
    b.add({o, o + Vec2(-a, 0), o + Vec2(-a, d1), o + Vec2(-a / 2, s)}, P::Colour2);
    b.add({o, o + Vec2(a / 2, -s), o + Vec2(0, -d2), o + Vec2(-a / 2, -s)}, P::Colour3);
    b.add({o, o + Vec2(a / 2, s), o + Vec2(0, d2), o + Vec2(-a / 2, s)}, P::Colour3);
  });
}

void tetrakisSquare(Builder& b) {
  const double a = b.a;
  b.rows(2 * a, 2 * a, 0, [&](Vec2 o, int, int) {
    b.add({o, o + Vec2(a, 0), o + Vec2(0, -a)}, P::Colour2);
    b.add({o, o + Vec2(-a, 0), o + Vec2(0, a)}, P::Colour2);
    b.add({o + Vec2(a, a), o + Vec2(0, a), o + Vec2(a, 0)}, P::Colour3);
    b.add({o + Vec2(a, a), o + Vec2(2 * a, a), o + Vec2(a, 2 * a)}, P::Colour3);
  });
}

void basketWeave(Builder& b) {
  const double a = b.a;
  b.rows(a, a, 0, [&](Vec2 o, int i, int j) {
    // the square whose lower left corner is the centre is (0, 0)
    const Vec2 top = o + Vec2(0, -a);
    if ((i + j) % 2 == 0) {
      b.add({top, top + Vec2(a, 0), top + Vec2(a, a / 2), top + Vec2(0, a / 2)}, P::Colour3);
      b.add({top + Vec2(0, a / 2), top + Vec2(a, a / 2), top + Vec2(a, a), top + Vec2(0, a)}, P::Colour2);
    } else {
      b.add({top, top + Vec2(a / 2, 0), top + Vec2(a / 2, a), top + Vec2(0, a)}, P::Colour4);
      b.add({top + Vec2(a / 2, 0), top + Vec2(a, 0), top + Vec2(a, a), top + Vec2(a / 2, a)}, P::Colour1);
    }
  });
}

/// The dual of 3.3.4.3.4: about each vertex of the snub square tiling the centres of its five faces. The faces about a
/// vertex of a tiling by regular polygons of edge a are the sectors between its edges, and the centre of a k-gon lies
/// a / (2 sin(π/k)) from its corner along the sector's bisector.
void cairoPentagonal(Builder& b) {
  const double a = b.a, w = a * (1 + kSqrt3);
  // the snub square's triangles, without culling: a patch about the centre that reaches beyond the picture
  std::vector<std::vector<Vec2>> triangles;
  const Vec2 c = b.centre;
  const int ni = static_cast<int>(std::ceil(c.x / w)) + 3, nj = static_cast<int>(std::ceil(c.y / (w / 2))) + 4;
  for (int j = -nj; j <= nj; ++j) {
    for (int i = -ni; i <= ni; ++i) {
      const Vec2 o = c + Vec2(w * i + (j % 2 != 0 ? w / 2 : 0), w / 2 * j);
      const double h = b.h;
      triangles.push_back({o, o + Vec2(0, -a), o + Vec2(h, -a / 2)});
      triangles.push_back({o, o + Vec2(0, -a), o + Vec2(-h, -a / 2)});
      triangles.push_back({o + Vec2(h, -a / 2), o + Vec2(h + a, -a / 2), o + Vec2(h + a / 2, -a / 2 - h)});
      triangles.push_back({o + Vec2(h, -a / 2), o + Vec2(h + a, -a / 2), o + Vec2(h + a / 2, -a / 2 + h)});
    }
  }
  // the directions of the edges at each vertex, found by its rounded place
  std::map<std::pair<long long, long long>, std::pair<Vec2, std::vector<double>>> vertices;
  const double grid = a * 1e-4;
  for (const auto& t : triangles) {
    for (int k = 0; k < 3; ++k) {
      const Vec2 p = t[k];
      auto& [place, directions] = vertices[{std::llround(p.x / grid), std::llround(p.y / grid)}];
      place = p;
      for (const Vec2 q : {t[(k + 1) % 3], t[(k + 2) % 3]}) {
        const double angle = std::atan2(q.y - p.y, q.x - p.x);
        if (std::none_of(directions.begin(), directions.end(), [&](double d) { return std::abs(d - angle) < 1e-6; })) {
          directions.push_back(angle);
        }
      }
    }
  }
  for (auto& [key, vertex] : vertices) {
    auto& [p, directions] = vertex;
    if (directions.size() != 5) continue;  // a vertex at the edge of the patch: not all its faces are known
    std::sort(directions.begin(), directions.end());
    std::vector<Vec2> pentagon;
    int squares = 0;
    for (std::size_t k = 0; k < directions.size(); ++k) {
      const double from = directions[k];
      double to = directions[(k + 1) % directions.size()];
      if (to <= from) to += 2 * kPi;
      const double sector = to - from, bisector = (from + to) / 2;
      const auto sides = std::clamp(static_cast<int>(std::lround(2 * kPi / (kPi - sector))), 3, 12);
      const double r = a / (2 * std::sin(kPi / sides));
      if (sides == 4) ++squares;
      pentagon.push_back({p.x + r * std::cos(bisector), p.y + r * std::sin(bisector)});
    }
    if (pentagon.size() != 5 || squares != 2) continue;
    // Its orientation, the direction from the vertex to the pentagon's middle, sorts the pentagons into four kinds.
    Vec2 middle;
    for (const Vec2& q : pentagon) middle += q * 0.2;
    const double angle = std::atan2(middle.y - p.y, middle.x - p.x);
    const int kind = static_cast<int>(std::lround(angle / (kPi / 2) + 4)) % 4;
    const long long column = std::llround((p.x - c.x) / w * 2);
    constexpr std::array<P, 3> kPaints = {P::Colour2, P::Colour3, P::Colour4};
    b.add(pentagon, kPaints[static_cast<std::size_t>(((kind + column) % 3 + 3) % 3)]);
  }
}

void triakisTriangular(Builder& b) {
  const double a = b.a, h = b.h;
  b.rows(a, h, a / 2, [&](Vec2 o, int, int) {
    const std::array<std::array<Vec2, 3>, 2> triangles = {
        {{o, o + Vec2(a, 0), o + Vec2(a / 2, -h)}, {o + Vec2(a / 2, -h), o + Vec2(a, 0), o + Vec2(1.5 * a, -h)}}};
    for (const auto& [A, B, T] : triangles) {
      const Vec2 middle = (A + B + T) * (1.0 / 3);
      b.add({middle, A, B}, P::Colour2);
      b.add({middle, B, T}, P::Colour3);
    }
  });
}

void prismaticPentagonal(Builder& b) {
  const double a = b.a, roof = a / kSqrt2, h = 2 * a + roof;
  b.rows(2 * a, h, a / 2, [&](Vec2 o, int, int) {
    const std::vector<Vec2> up = {o, o + Vec2(a, 0), o + Vec2(a, -a), o + Vec2(a / 2, -a - roof), o + Vec2(0, -a)};
    b.add(up, P::Colour2);
    b.add(moved(up, {a, 0}), P::Colour4);
    b.add({o, o + Vec2(a, 0), o + Vec2(a, a), o + Vec2(a / 2, a + roof), o + Vec2(0, a)}, P::Colour3);
  });
}

struct TilingDefinition {
  TilingEntry entry;
  std::function<void(Builder&)> build;
};

const std::vector<TilingDefinition>& definitions() {
  static const std::vector<TilingDefinition> all = {
      {{"3-3-3-3-3-3", "trigonal"}, trigonal},
      {{"4-4-4-4", "quadratisch"}, square},
      {{"6-6-6", "hexagonal"}, hexagonal},
      {{"3-6-3-6", "trihexagonal"}, [](Builder& b) { trihexagonal(b, true); }},
      {{"3-3-6-6", "trihexagonal"}, [](Builder& b) { trihexagonal(b, false); }},
      {{"4-8-8", "abgest.quadratisch"}, truncatedSquare},
      {{"3-12-12", "abgest.hexagonal"}, truncatedHexagonal},
      {{"4-6-12", "rhombentrihexagonal"}, truncatedTrihexagonal},
      {{"3-4-6-4 A", "rhombentrihexagonal"}, [](Builder& b) { rhombitrihexagonal(b, 0); }},
      {{"3-4-6-4 B", "rhombentrihexagonal"}, [](Builder& b) { rhombitrihexagonal(b, 30); }},
      {{"3-4-6-4 C", "rhombentrihexagonal"}, [](Builder& b) { rhombitrihexagonal(b, 15); }},
      {{"3-3-3-3-6", "abgeschr.hexagonal"}, snubHexagonal},
      {{"3-3-3-4-4", "erweitert trigonal"}, elongatedTriangular},
      {{"3-3-4-3-4", "abgeschr.quadratisch"}, snubSquare},
      {{"3-3-4-3-4 B", "abgeschr.quadratisch"}, snubSquareB},
      {{"3-3-4-3-4 C", "abgeschr.quadratisch"}, snubSquareC},
      {{"3.3.3.3.6", "pentagonal"}, floretPentagonal},
      {{"3.6.3.6", "rhombisch"}, rhombille},
      {{"4.6.12", "halbiert hexagonal"}, kisrhombille},
      {{"3.4.6.4", "deltoidal trihexagonal"}, deltoidalTrihexagonal},
      {{"4.8.8", "tetrakis quadratisch"}, tetrakisSquare},
      {{"3.4.4", "rechteckig"}, basketWeave},
      {{"3.3.4", "cairo-pentagonal"}, cairoPentagonal},
      {{"3.12.12", "triakis-trigonal"}, triakisTriangular},
      {{"3.3.4.4", "primatisch-pentagonal"}, prismaticPentagonal},
  };
  return all;
}

}  // namespace

const std::vector<TilingEntry>& tilingEntries() {
  static const std::vector<TilingEntry> entries = [] {
    std::vector<TilingEntry> result;
    for (const TilingDefinition& d : definitions()) result.push_back(d.entry);
    return result;
  }();
  return entries;
}

std::vector<Tile> tiling(int item, double a, ui::Size size) {
  const auto& all = definitions();
  Builder builder(std::max(a, 1.0), size);
  all[static_cast<std::size_t>(std::clamp(item, 0, static_cast<int>(all.size()) - 1))].build(builder);
  return std::move(builder.tiles);
}

ui::Color partnerColour(ui::Color colour) {
  return ui::Color::fromBgr(static_cast<std::uint32_t>(std::abs(0xC0C0C0 - (colour.bgr() & 0xFFFFFF))));
}

}  // namespace topics::explanations
