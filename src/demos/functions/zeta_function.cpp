// Riemann's ζ(1/2 + it): real and imaginary part against t, or a ribbon that winds about the t axis.

#include "demos/engine/demo.h"
#include "terms/special_functions.h"

namespace demos {
namespace {

/// The t of the first zeros on the critical line.
constexpr double kZeros[] = {14.1347, 21.0220, 25.0109, 30.4249, 32.9351, 37.5862, 40.9187, 43.3271, 48.0051, 49.7738,
                             52.9703, 56.4462, 59.3470, 60.8318, 65.1125, 67.0798, 69.5464, 72.0672, 75.7047, 77.1448,
                             79.3374, 82.9104, 84.7355, 87.4253, 88.8091, 92.4919, 94.6513, 95.8706, 98.8312};

Vec2 zeta(double t) {
  const auto [re, im] = terms::zetakritisch(t);
  return {re, im};
}

void nullstellenpunktezeichnen(TZeichenkontext& k, double last, const std::function<Vec2(double)>& onAxis) {
  const bool nullstellen = k.cb1an;

  for (const double t : kZeros) {
    if (nullstellen && t < last) k.point(onAxis(t));
  }
}

void drawGraphs(TZeichenkontext& k, double last) {
  constexpr double kLeft = 40;
  const double unitOfT = (k.malbreite - kLeft - 20) / (last + 1);
  const double unitOfValue = k.regler2 / 2.0;
  const Vec2 zero{kLeft, k.malhoehe / 2};
  const auto place = [&](double t, double value) { return zero + Vec2{t * unitOfT, -value * unitOfValue}; };
  k.axes({.origin = zero, .spacing = {10 * unitOfT, unitOfValue}, .step = {10, 1}, .xName = "t", .yName = ""});

  std::vector<Vec2> realPart;
  std::vector<Vec2> imaginaryPart;
  for (int column = 0; column <= k.malbreite; ++column) {
    const double t = 1 + last * column / k.malbreite;
    const Vec2 value = zeta(t);
    realPart.push_back(place(t, value.x));
    imaginaryPart.push_back(place(t, value.y));
  }
  k.pen(kRed).polyline(realPart);
  k.pen(kBlue).polyline(imaginaryPart);
  nullstellenpunktezeichnen(k, last, [&](double t) { return place(t, 0); });
  k.font(kRed, 11).textschreiben({kLeft + 20, 20}, "Realteil");
  k.font(kBlue, 11).textschreiben({kLeft + 20, 42}, "Imaginärteil");
}

/// The oblique view of the complex plane, with t as the height above it.
struct Projection {
  Vec2 zero;
  double unitOfT;
  Vec2 realAxis = heading(toRadians(18)) * 0.5;
  Vec2 imaginaryAxis = heading(toRadians(175)) * 0.9;

  Vec2 operator()(Vec2 value, double t) const {
    return zero + realAxis * value.x + imaginaryAxis * value.y - Vec2{0, unitOfT * t};
  }
};

void drawSpatialAxes(TZeichenkontext& k, const Projection& project) {
  constexpr Vec2 kReal{500, 0};
  constexpr Vec2 kImaginary{0, 300};
  const Vec2 top{project.zero.x, 15};
  k.pen(kGray, kThin).font(kInk).arrow(project.zero, top);
  k.arrow(project(-kReal, 0), project(kReal, 0));
  k.arrow(project(-kImaginary, 0), project(kImaginary, 0));
  k.textschreiben(top + Vec2{10, 0}, "t");
  k.textschreiben(project(kReal, 0) + Vec2{5, 0}, "Re(z)");
  k.textschreiben(project(kImaginary, 0) + Vec2{0, 8}, "Im(z)", Anchor::Top);
}

/// The ribbon's width on either side of ζ(1/2 + i·t).
Vec2 halfWidthAt(Vec2 value) { return Vec2{1, 1} * length(value) / 9; }

/// How much the values must shrink, at most 1, for the ribbon to stay in the picture and below the name of the t axis.
double fittingFactor(const Scene& s, const Projection& project, const std::vector<std::pair<double, Vec2>>& samples) {
  constexpr double kMargin = 10;
  constexpr double kBelowName = 35;
  double factor = 1;
  const auto limit = [&](double reach, double room) {
    if (reach > 0) factor = std::min(factor, std::max(room, 0.0) / reach);
  };
  for (const auto& [t, value] : samples) {
    const Vec2 axis = project({}, t);
    for (const Vec2 edge : {value - halfWidthAt(value), value + halfWidthAt(value)}) {
      const Vec2 offset = project(edge, t) - axis;
      limit(offset.x, s.malbreite - kMargin - axis.x);
      limit(-offset.x, axis.x - kMargin);
      limit(-offset.y, axis.y - kBelowName);
      limit(offset.y, s.malhoehe - kMargin - axis.y);
    }
  }
  return factor;
}

void drawRibbon(TZeichenkontext& k, double last) {
  constexpr int kSamplesPerUnit = 20;
  const Projection project{{k.malbreite / 2, k.malhoehe - 90}, (k.malhoehe - 170) / last};
  drawSpatialAxes(k, project);

  std::vector<std::pair<double, Vec2>> samples;
  for (int sample = kSamplesPerUnit / 2; sample <= last * kSamplesPerUnit; ++sample) {
    const double t = 1.0 * sample / kSamplesPerUnit;
    samples.emplace_back(t, zeta(t) * k.regler2);
  }
  const double factor = fittingFactor(k, project, samples);

  std::vector<Vec2> curve;
  PointPair previousEdge;
  k.noPen().fill(tint(kTeal, 0.35)).leinwand().smooth = false;  // smoothing would leave seams between the pieces
  for (const auto& [t, unfitted] : samples) {
    const Vec2 value = factor * unfitted;
    const Vec2 halfWidth = halfWidthAt(value);
    const PointPair edge{project(value - halfWidth, t), project(value + halfWidth, t)};
    if (!curve.empty()) k.polygon({previousEdge[0], previousEdge[1], edge[1], edge[0]});
    previousEdge = edge;
    curve.push_back(project(value, t));
  }
  k.leinwand().smooth = true;
  k.pen(kNavy).polyline(curve);
  nullstellenpunktezeichnen(k, last, [&](double t) { return project({}, t); });
}

void zetafunktionzeichnen(TZeichenkontext& k) {
  const double last = std::max(k.regler1, 1);
  k.r1an ? drawGraphs(k, last) : drawRibbon(k, last);
}

const Registration registration({.number = 228, .paint = zetafunktionzeichnen, .centred = false});

}  // namespace
}  // namespace demos
