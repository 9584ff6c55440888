// The straight line or the parabola of least squares through a cloud of points, with and without its worst point.

#include "base/equations.h"
#include "base/number_text.h"
#include "base/polynomial_text.h"
#include "demos/engine/demo.h"

namespace demos {
namespace {

using Cloud = std::vector<Vec2>;

/// Sums of squares below this are rounding noise.
constexpr double kNothing = 1e-12;

/// y = a·x² + b·x + c
struct Polynomial {
  double a, b, c;

  double operator()(double x) const { return (a * x + b) * x + c; }
};

/// The centre of a cloud, and the sums of the products of the deviations from it.
struct Moments {
  Vec2 mean;
  double xx = 0, xy = 0, yy = 0;

  explicit Moments(const Cloud& cloud) {
    for (const Vec2 p : cloud) mean += p / static_cast<double>(cloud.size());
    for (const Vec2 p : cloud) {
      xx += square(p.x - mean.x);
      xy += (p.x - mean.x) * (p.y - mean.y);
      yy += square(p.y - mean.y);
    }
  }
};

std::optional<Polynomial> regressionsgerade(const Cloud& cloud) {
  const Moments m(cloud);
  if (m.xx < kNothing) return std::nullopt;
  const double slope = m.xy / m.xx;
  return Polynomial{0, slope, m.mean.y - slope * m.mean.x};
}

/// The best line, plus the best multiple of that part of x² which no line explains.
std::optional<Polynomial> regressionsparabel(const Cloud& cloud) {
  const auto line = regressionsgerade(cloud);
  if (!line) return std::nullopt;
  Cloud squares = cloud;
  for (Vec2& p : squares) p.y = square(p.x);
  const Polynomial explained = *regressionsgerade(squares);
  double product = 0;
  double norm = 0;
  for (const Vec2 p : cloud) {
    const double rest = square(p.x) - explained(p.x);
    product += rest * p.y;
    norm += square(rest);
  }
  if (norm < kNothing) return std::nullopt;
  const double a = product / norm;
  return Polynomial{a, line->b - a * explained.b, line->c - a * explained.c};
}

/// The critical correlation coefficient for n points: one-sided, at the 5 % level.
double korrelationsschwelle(int n) {
  constexpr double kFromThreePoints[] = {0.988, 0.900, 0.805, 0.729, 0.669, 0.621, 0.582, 0.549, 0.521, 0.497,
                                         0.476, 0.457, 0.441, 0.426, 0.412, 0.400, 0.389, 0.378, 0.369, 0.360,
                                         0.352, 0.344, 0.337, 0.330, 0.323, 0.317, 0.311, 0.306, 0.301, 0.296};
  return kFromThreePoints[std::clamp(n, 3, 32) - 3];
}

double verticalDistance(const Polynomial& f, Vec2 p) { return std::abs(f(p.x) - p.y); }

/// The nearest point lies at a root of the derivative of the squared distance. For a parabola that is almost
/// straight those roots are inexact, so the foot on the tangent competes with them.
double shortestDistance(const Polynomial& f, Vec2 p) {
  const double lift = f.c - p.y;
  const auto roots =
      base::kubischegleichung(2 * square(f.a), 3 * f.a * f.b, 2 * f.a * lift + square(f.b) + 1, f.b * lift - p.x);
  const double slope = 2 * f.a * p.x + f.b;
  const extended onTangent = p.x + slope * (p.y - f(p.x)) / (1 + square(slope));
  double least = verticalDistance(f, p);
  for (const extended root : {roots.x1, roots.x2, roots.x3, onTangent}) {
    const auto x = static_cast<double>(root);
    least = std::min(least, distance(p, {x, f(x)}));
  }
  return least;
}

/// Takes the point that lies farthest from the curve out of the cloud, and marks it. False if all lie on the curve.
bool removeOutlier(TZeichenkontext& k, Cloud& cloud, const Polynomial& f, double (*gap)(const Polynomial&, Vec2)) {
  const auto worst = std::ranges::max_element(cloud, {}, [&](Vec2 p) { return gap(f, p); });
  if (square(gap(f, *worst)) < kNothing) return false;
  k.pen(kOlive, kThin).fill(kYellow).kreisrealversetzt(k.fromUnits(*worst), 9);
  cloud.erase(worst);
  return true;
}

std::string lineText(const Polynomial& f) {
  const double line[] = {f.c, f.b};
  return base::polynomtext(line, {.decimals = 4, .constantDecimals = 4, .variable = "X", .times = "·"});
}

std::string parabolaText(const Polynomial& f) {
  return zahlzutext(f.a, 2, 4) + "·X²" + zahlmitvorzeichen(f.b, 2, 4) + "·X" + zahlmitvorzeichen(f.c, 2, 4);
}

void drawLines(TZeichenkontext& k, Cloud cloud) {
  const bool gleichungUndWerte = k.cb1an;
  const bool ohneAusreisser = k.cb2an;
  const bool dickeLinie = k.cb3an;

  const Moments moments(cloud);
  const auto line = regressionsgerade(cloud);
  if (!line || moments.yy < kNothing) return;
  k.pen(kRed, dickeLinie ? kThick : kThin).graph(*line);
  if (gleichungUndWerte) {
    const double r = moments.xy / std::sqrt(moments.xx * moments.yy);
    const double threshold = korrelationsschwelle(k.punktanzahl);
    k.note("Regressionsfunktion Y = " + lineText(*line), kRed);
    k.note("Korrelationskoeffizient " + zahlzutext(r, 1, 6));
    k.note("Konfidenzwert = " + zahlzutext(threshold, 1, 5));
    k.note(std::abs(r) > threshold ? "Korrelation wahrscheinlich!" : "Korrelation unsicher!");
  }
  if (!ohneAusreisser || !removeOutlier(k, cloud, *line, verticalDistance)) return;
  if (const auto refit = regressionsgerade(cloud)) {
    k.pen(kBlue, kThin).graph(*refit);
    k.note("ohne Ausreißer Y = " + lineText(*refit), kBlue);
  }
}

void drawParabolas(TZeichenkontext& k, Cloud cloud) {
  const bool gleichungUndWerte = k.cb1an;
  const bool ohneAusreisser = k.cb2an;
  const bool dickeLinie = k.cb3an;

  const auto parabola = regressionsparabel(cloud);
  if (!parabola) return;
  k.pen(kBlue, dickeLinie ? kThick : kThin).graph(*parabola);
  if (gleichungUndWerte) k.note("Regression Y = " + parabolaText(*parabola), kBlue);
  if (!ohneAusreisser || cloud.size() <= 3 || !removeOutlier(k, cloud, *parabola, shortestDistance)) return;
  if (const auto refit = regressionsparabel(cloud)) {
    k.pen(kRed, kThin).graph(*refit);
    if (gleichungUndWerte) k.note("Y = " + base::shownTerm(parabolaText(*refit)), kRed);
  }
}

void regressionzeichnen(TZeichenkontext& k) {
  Cloud cloud;
  for (const Vec2 point : k.points()) cloud.push_back(k.toUnits(point));
  if (cloud.size() >= 3) k.r1an ? drawLines(k, cloud) : drawParabolas(k, cloud);
  k.punktezeichnen();
  k.pointTable();
}

void start(Scene& s) {
  constexpr Vec2 kCloud[] = {{-6, -2.5}, {-4.5, -2.8}, {-3, -1.5}, {-1.5, -1.4}, {0.5, 0.6},
                             {2, 0.8},   {3, -2.5},    {4, 2.6},   {6, 4.4}};
  s.setPointsInUnits(kCloud, s.fitting());
}

const Registration registration({
    .number = 133,
    .paint = regressionzeichnen,
    .variants = {{"Interaktive quadratische Regression", selectRadio(2)}},
    .start = start,
    .points = {0, 15},
    .step = ifChecked(4, swingY(1), swingX(1)),
});

}  // namespace
}  // namespace demos
