#pragma once

#include <cstdint>

#include "topics/triangle/workbench/triangle_paint.h"

namespace topics::triangle {

/// Stores as point q where the line through the points i and j meets the line through k and l; q stays undefined
/// where one of them is undefined or the lines are parallel.
inline void meet(TrianglePaint& paint, int q, int i, int j, int k, int l) {
  if (!paint.allDefined({i, j, k, l})) {
    paint.undefine(q);
    return;
  }
  paint.setPoint(q, base::geradenschnitt(paint.real(i), paint.real(j), paint.real(k), paint.real(l)));
}

/// Copies point i to point q, or leaves q undefined.
inline void copyPoint(TrianglePaint& paint, int q, int i) {
  if (paint.defined(i)) {
    paint.setPoint(q, paint.real(i));
  } else {
    paint.undefine(q);
  }
}

/// Yellow dots at the points, and their listing under one label.
inline void dotsListed(TrianglePaint& paint, std::initializer_list<int> points, std::string_view label) {
  bool first = true;
  for (const int p : points) {
    paint.dot(p);
    if (paint.defined(p)) {
      paint.listPoint(p, first ? label : "");
      first = false;
    }
  }
}

/// The three sides of the triangle i, j, k in the current pen.
inline void triangleSides(TrianglePaint& paint, int i, int j, int k) {
  paint.segment(i, j);
  paint.segment(k, j);
  paint.segment(i, k);
}

/// The index of the strictly longest of |ij|, |ik|, |jk|: 1, 2, or 3 otherwise.
inline int longestSide(const TrianglePaint& paint, int i, int j, int k) {
  const auto square = [&](int p, int q) {
    const std::int64_t dx = paint.pixel(p).x - paint.pixel(q).x, dy = paint.pixel(p).y - paint.pixel(q).y;
    return dx * dx + dy * dy;
  };
  const std::int64_t q1 = square(i, j), q2 = square(i, k), q3 = square(j, k);
  if (q1 > q2 && q1 > q3) return 1;
  if (q2 > q1 && q2 > q3) return 2;
  return 3;
}

}  // namespace topics::triangle
