#include "topics/simulations/graph_analyser/graph_view.h"

#include <cmath>

namespace topics::simulations {
namespace {

constexpr double kNarrowest = 0.05;
constexpr double kNarrowestRectangle = 0.01;

bool acceptable(double low, double high) {
  return std::isfinite(low) && std::isfinite(high) && std::abs(low) <= kFarthestBound &&
         std::abs(high) <= kFarthestBound && high > low;
}

}  // namespace

bool representable(double pixel) { return std::abs(pixel) <= 2147483647.0; }

void Ansichtsbereich::abbilden(int width, int height) {
  W = width > 0 ? width : 1;
  H = height > 0 ? height : 1;
  sx = W / (xmax - xmin);
  sy = H / (ymax - ymin);
  x0 = std::nearbyint(-xmin * W / (xmax - xmin));
  y0 = std::nearbyint(H * ymin / (ymax - ymin) + H);
}

void Ansichtsbereich::seitenverhaeltnis(int width, int height) {
  if (width <= 0 || height <= 0) return;
  const double low = double(height) * xmin / width, high = double(height) * xmax / width;
  if (!acceptable(low, high)) return;
  ymin = low;
  ymax = high;
}

void Ansichtsbereich::grundeinstellung(int width, int height) {
  xmin = -6;
  xmax = 6;
  ymin = -5;
  ymax = 5;
  seitenverhaeltnis(width, height);
}

void Ansichtsbereich::verschiebenx(int steps) {
  const double d = steps * (xmax - xmin) / 5;
  if (acceptable(xmin + d, xmax + d)) {
    xmin += d;
    xmax += d;
  }
}

void Ansichtsbereich::verschiebeny(int steps) {
  const double d = steps * (ymax - ymin) / 5;
  if (acceptable(ymin + d, ymax + d)) {
    ymin += d;
    ymax += d;
  }
}

void Ansichtsbereich::verengen(double share) {
  const auto narrow = [share](double& low, double& high) {
    const double d = (high - low) * share;
    if (std::abs((high - d) - (low + d)) < kNarrowest) return;
    low += d;
    high -= d;
  };
  narrow(xmin, xmax);
  narrow(ymin, ymax);
}

void Ansichtsbereich::erweitern(double share) {
  const auto widen = [share](double& low, double& high) {
    const double d = (high - low) * share;
    if (!acceptable(low - d, high + d)) return;
    low -= d;
    high += d;
  };
  widen(xmin, xmax);
  widen(ymin, ymax);
}

void Ansichtsbereich::ziehen(const Ansichtsbereich& start, int dx, int dy) {
  const double u = double(dx) / W, v = double(dy) / H;
  const double xrange = start.xmax - start.xmin, yrange = start.ymax - start.ymin;
  if (!acceptable(start.xmin - u * xrange, start.xmax - u * xrange) ||
      !acceptable(start.ymin + v * yrange, start.ymax + v * yrange))
    return;
  xmin = start.xmin - u * xrange;
  xmax = start.xmax - u * xrange;
  ymin = start.ymin + v * yrange;
  ymax = start.ymax + v * yrange;
}

void Ansichtsbereich::rechteck(int x1, int y1, int x2, int y2) {
  const auto bounds = [](double a, double b, double& low, double& high) {
    low = std::min(a, b);
    high = std::max(a, b);
    if (high - low < kNarrowestRectangle) high = low + kNarrowestRectangle;
  };
  double left, right, bottom, top;
  bounds(double(x1) / W * (xmax - xmin) + xmin, double(x2) / W * (xmax - xmin) + xmin, left, right);
  bounds(double(H - y1) / H * (ymax - ymin) + ymin, double(H - y2) / H * (ymax - ymin) + ymin, bottom, top);
  xmin = left;
  xmax = right;
  ymin = bottom;
  ymax = top;
}

}  // namespace topics::simulations
