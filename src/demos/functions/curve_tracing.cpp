#include "demos/functions/curve_tracing.h"

#include <algorithm>

namespace demos {

void traceLocus(TZeichenkontext& k, const Locus& locus, const TraceRange& range, Color color) {
  const bool ganzeKurve = k.cb1an;
  const bool dickeKurve = k.cb2an;

  const double end = ganzeKurve ? range.last : range.current;
  if (end > range.first) k.pen(color, curveWidth(dickeKurve)).curve(locus, range.first, end);
}

void addLocus(std::vector<Vec2>& reach, const Locus& locus, double first, double last) {
  constexpr int kSamples = 360;
  for (int i = 0; i <= kSamples; ++i) reach.push_back(locus(first + (last - first) * i / kSamples));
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

namespace demos {

void listPoints(TZeichenkontext& k, const Shrinking& shrinking, int column, std::initializer_list<NamedPoint> points,
                int firstRow) {
  for (int row = firstRow; const auto& [name, at] : points) {
    if (isFinite(at)) k.tabellenpunkt(column, row, name, shrinking.trueOf(at));
    ++row;
  }
}

void showPoints(TZeichenkontext& k, const Shrinking& shrinking, std::initializer_list<NamedPoint> points) {
  markPoints(k, points);
  listPoints(k, shrinking, 3, points);
}

}  // namespace demos
