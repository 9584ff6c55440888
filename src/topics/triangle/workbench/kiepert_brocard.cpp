// The Kiepert hyperbola through A, B, C, S and H with its centre and asymptotes, the Yff hyperbola, the triplex
// points, the points where the Brocard axis meets the circumcircle, the Moses circle and the Kiepert points for
// arctan ±2; between them run the Lucas, An-In and hexyl groups.
#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "topics/triangle/workbench/kiepert_lucas.h"

namespace topics::triangle {
namespace {

constexpr int kKiepertCentre = 298, kTriplex = 299, kAsymptote = 349, kBrocardAxis = 351, kBrocardMidpoint = 89;
constexpr int kKiepertPlus = 389, kKiepertMinus = 390;
constexpr double kDegrees = 180 / std::numbers::pi;

/// Whether the angles can be formed from the sides: every cosine quotient within [−1, 1].
bool anglesFormed(const TriangleMeasures& m) {
  const double qa = (m.a2 - m.b2 - m.c2) / (-2 * m.b * m.c), qb = (m.b2 - m.a2 - m.c2) / (-2 * m.a * m.c),
               qc = (m.c2 - m.b2 - m.a2) / (-2 * m.a * m.b);
  return std::abs(qa) <= 1 && std::abs(qb) <= 1 && std::abs(qc) <= 1;
}

/// A curve from a sweep of φ; a point more than 100 pixels outside the picture breaks it.
template <class PointOf>
void sweptCurve(TrianglePaint& paint, double from, double to, PointOf pointOf) {
  constexpr Vec2 gap{std::numeric_limits<double>::quiet_NaN(), 0};
  const double w = paint.width(), h = paint.height();
  std::vector<Vec2> curve;
  for (int step = 0; from + step * 0.005 <= to; ++step) {
    const std::optional<Vec2> q = pointOf(from + step * 0.005);
    if (!q) {
      curve.push_back(gap);
      continue;
    }
    const Point p = base::rundenbegrenzt(*q);
    const bool outside = p.x < -100 || p.y < -100 || p.x > w + 100 || p.y > h + 100;
    // The point outside is not reached, but it starts the next stroke.
    if (outside) curve.push_back(gap);
    curve.push_back(Vec2(p));
  }
  paint.canvas.polyline(curve);
}

void hyperbolas(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const bool nearlyEquilateral = std::abs(m.alpha * kDegrees - 60) <= 2 && std::abs(m.beta * kDegrees - 60) <= 2;
  if (!nearlyEquilateral && paint.checked("Kiepert-Hyperbel")) {
    paint.canvas.pen = ui::Pen{ui::kFuchsia};
    sweptCurve(paint, -std::numbers::pi / 2, std::numbers::pi / 2,
               [&](double phi) { return kiepertHyperbolaPoint(paint, phi); });
  }
  if (!nearlyEquilateral && paint.checked("Yff-Hyperbel")) {
    paint.canvas.pen = ui::Pen{ui::kGreen};
    sweptCurve(paint, -std::numbers::pi, std::numbers::pi, [&](double phi) { return yffHyperbolaPoint(paint, phi); });
  }
  paint.canvas.pen = ui::Pen{ui::kBlack};
}

/// The centre of the Kiepert hyperbola, X115.
void kiepertCentre(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const auto sin2 = [](double x) { return std::sin(x) * std::sin(x); };
  paint.setTrilinear(kKiepertCentre, m.a * sin2(m.beta - m.gamma), m.b * sin2(m.gamma - m.alpha),
                     m.c * sin2(m.alpha - m.beta));
  if (!paint.checked("Kiepert-Zentrum")) return;
  paint.label(kKiepertCentre, "Ki");
  paint.listPoint(kKiepertCentre, "Kiepert-Zentrum");
}

void triplexPoints(TrianglePaint& paint) {
  if (!paint.checked("Triplex-Punkte")) return;
  const TriangleMeasures& m = paint.measures;
  const double a = m.a, b = m.b, c = m.c, a2 = m.a2, b2 = m.b2, c2 = m.c2;
  paint.setTrilinear(kTriplex, (b2 - a2) * (a2 - c2) / a, (a2 - b2) * b, (a2 - c2) * c);
  paint.setTrilinear(kTriplex + 1, (b2 - a2) * a, (a2 - b2) * (b2 - c2) / b, (b2 - c2) * c);
  paint.setTrilinear(kTriplex + 2, (c2 - a2) * a, (c2 - b2) * b, (a2 - c2) * (c2 - b2) / c);
  for (int i = kTriplex; i < kTriplex + 3; ++i) paint.dot(i);
  paint.listPoint(kTriplex, "Triplex-Punkt A");
  paint.listPoint(kTriplex + 1, "Triplex-Punkt B");
  paint.listPoint(kTriplex + 2, "Triplex-Punkt C");
}

/// The asymptotes of the Kiepert hyperbola, the Brocard axis on the circumcircle and the Moses circle.
void asymptotesAndBrocardAxis(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const double w = m.brocardAngle, sinw = std::sin(w), root = 1 - 4 * sinw * sinw;
  if (root < 0) return;
  const double k = std::sqrt(root), ca = m.cosAlpha, cb = m.cosBeta, cc = m.cosGamma;
  const double ea = ca + 2 * cb * cc, eb = cb + 2 * cc * ca, ec = cc + 2 * ca * cb;
  const double wa = std::cos(m.alpha + w), wb = std::cos(m.beta + w), wc = std::cos(m.gamma + w);
  paint.setTrilinear(kAsymptote, wa + k * ea, wb + k * eb, wc + k * ec);
  paint.setTrilinear(kAsymptote + 1, k * ea - wa, k * eb - wb, k * ec - wc);
  if (paint.checked("Kiepert-Asymptotenpunkte")) {
    paint.dot(kAsymptote);
    paint.dot(kAsymptote + 1);
    paint.listPoint(kAsymptote, "Kiepert-Hyperbelasymptotenpunkt");
    paint.listPoint(kAsymptote + 1, "");
  }
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kRed, 1, ui::PenStyle::Dot};
  canvas.brush = ui::Brush::clear();
  if (paint.checked("Kiepert-Hyperbelasymptoten")) {
    paint.wholeLineListed(kKiepertCentre, kAsymptote, "Kiepert-Hyperbelasymptote");
    paint.wholeLineListed(kKiepertCentre, kAsymptote + 1, "");
  }
  canvas.pen.style = ui::PenStyle::Solid;
  paint.setTrilinear(kBrocardAxis, k * ca - wa, k * cb - wb, k * cc - wc);
  paint.setTrilinear(kBrocardAxis + 1, wa + k * ca, wb + k * cb, wc + k * cc);
  if (paint.checked("Brocardachse-Umkreispunkt")) {
    paint.dot(kBrocardAxis);
    paint.dot(kBrocardAxis + 1);
    paint.listPoint(kBrocardAxis, "Brocardachse-Umkreispunkt");
    paint.listPoint(kBrocardAxis + 1, "");
  }
  if (paint.checked("Moses-Kreis") && paint.defined(kBrocardMidpoint)) {
    const double radius = 2 * m.circumradius * sinw * sinw;
    paint.dot(kBrocardMidpoint);
    canvas.pen = ui::Pen{ui::kGray};
    paint.circle(paint.real(kBrocardMidpoint), radius);
    paint.listCircle(kBrocardMidpoint, "Moses-Kreis", radius);
  }
  canvas.pen = ui::Pen{ui::kBlack};
}

/// The Kiepert point of the base angle arctan(1 / t): trilinears 1 / (sin α + t·cos α) : ...
void kiepertPoint(TrianglePaint& paint, int n, double t) {
  const TriangleMeasures& m = paint.measures;
  const double da = std::sin(m.alpha) + t * m.cosAlpha, db = std::sin(m.beta) + t * m.cosBeta,
               dc = std::sin(m.gamma) + t * m.cosGamma;
  if (da * db * dc == 0) return;
  paint.setTrilinear(n, 1 / da, 1 / db, 1 / dc);
  paint.dot(n);
  paint.listPoint(n, "Kiepert-Punkt arctan " + base::zahlzutext2(t));
}

void kiepertLucasObjects(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  if (m.a * m.b * m.c != 0) {
    if (anglesFormed(m)) {
      hyperbolas(paint);
      kiepertCentre(paint);
    }
    triplexPoints(paint);
  }
  lucasObjects(paint);
  if (m.a * m.b * m.c != 0) anInObjects(paint);
  asymptotesAndBrocardAxis(paint);
  hexylToHofstadterObjects(paint);
  if (paint.checked("Kiepert-Punkt arctan 2")) kiepertPoint(paint, kKiepertPlus, 2);
  if (paint.checked("Kiepert-Punkt arctan -2")) kiepertPoint(paint, kKiepertMinus, -2);
}

const FamilyRegistration registration(Family::KiepertLucas, kiepertLucasObjects);

}  // namespace

std::optional<Vec2> kiepertHyperbolaPoint(const TrianglePaint& paint, double phi) {
  const TriangleMeasures& m = paint.measures;
  const double sa = std::sin(m.alpha + phi), sb = std::sin(m.beta + phi), sc = std::sin(m.gamma + phi);
  return paint.trilinear(sb * sc, sc * sa, sa * sb);
}

std::optional<Vec2> yffHyperbolaPoint(const TrianglePaint& paint, double phi) {
  const TriangleMeasures& m = paint.measures;
  return paint.trilinear(m.cosAlpha + std::sin(m.beta - m.gamma + phi), m.cosBeta + std::sin(m.gamma - m.alpha + phi),
                         m.cosGamma + std::sin(m.alpha - m.beta + phi));
}

}  // namespace topics::triangle
