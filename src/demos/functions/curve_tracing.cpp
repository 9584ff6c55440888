#include "demos/functions/curve_tracing.h"

namespace demos {

void traceLocus(TZeichenkontext& k, const Locus& locus, const TraceRange& range, Color color) {
  const bool ganzeKurve = k.cb1an;
  const bool dickeKurve = k.cb2an;

  const double end = ganzeKurve ? range.last : range.current;
  if (end > range.first) k.pen(color, curveWidth(dickeKurve)).curve(locus, range.first, end);
}

void markPoints(TZeichenkontext& k, std::initializer_list<NamedPoint> points) {
  for (const auto& [name, at] : points) {
    if (isFinite(at)) k.point(at, name);
  }
}

void listPoints(TZeichenkontext& k, int column, std::initializer_list<NamedPoint> points, int firstRow) {
  for (int row = firstRow; const auto& [name, at] : points) {
    if (isFinite(at)) k.tabellenpunkt(column, row, name, at);
    ++row;
  }
}

void showPoints(TZeichenkontext& k, std::initializer_list<NamedPoint> points) {
  markPoints(k, points);
  listPoints(k, 3, points);
}

void showHandles(TZeichenkontext& k, std::initializer_list<Input> inputs) {
  k.punktezeichnen();
  for (int point = 1; const Input input : inputs) {
    k.tabellenpunkt(0, point, pointName(point), point, input);
    ++point;
  }
}

}  // namespace demos
