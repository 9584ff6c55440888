#pragma once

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

}  // namespace topics::triangle
