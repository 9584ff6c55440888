// Centres given by trilinears in the angles of ABC: the Hofstadter points, the isodynamic points with the Parry,
// Apollonius and isodynamic circles, the outer Fermat, Bevan, Clawson, Kosnita and Tarry points and others; the
// circles of the excentral triangle and the outer Villiers circles; and the Kiepert triangles.
#include <cmath>
#include <numbers>

#include "platform/ui/panels.h"
#include "topics/triangle/workbench/families.h"
#include "topics/triangle/workbench/point_helpers.h"

namespace topics::triangle {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kZero = 146, kOne = 147, kIsodynamic1 = 148, kIsodynamic2 = 149, kIsodynamicCentre = 150;
constexpr int kParry = 282, kApollonius = 217, kVilliers = 382;
constexpr int kOuterFermat = 289, kBevan = 159, kExcentralCircum = 380, kExcentralIn = 381;
constexpr int kIsogonic = 193, kSecondNapoleon = 194, kClawson = 195, kThirdBrocard = 196, kKosnita = 206;
constexpr int kTarry = 253, kSteiner = 151, kNeuberg = 161, kTangentCorner = 203;
constexpr int kKiepert = 400, kPerspector = 403;

/// A point, dot and listing by one item; the label, if any, goes beside the dot.
void centre(TrianglePaint& paint, int point, std::string_view item, std::string_view listed,
            std::string_view label = {}) {
  if (!paint.checked(item)) return;
  paint.canvas.pen = ui::Pen{ui::kBlack};
  if (label.empty()) {
    paint.dot(point);
  } else {
    paint.label(point, label);
  }
  paint.listPoint(point, listed);
}

/// The angles of the triangle from its side lengths in units; γ and β by the law of cosines, α as the rest.
struct Angles {
  double alpha = 0, beta = 0, gamma = 0;
};

Angles anglesOf(double a, double b, double c) {
  const auto angle = [](double q) { return std::abs(q) <= 1 ? std::acos(q) : 0; };
  Angles w;
  w.gamma = angle((c * c - a * a - b * b) / (-2 * a * b));
  w.beta = angle((b * b - a * a - c * c) / (-2 * a * c));
  w.alpha = kPi - w.gamma - w.beta;
  return w;
}

/// Sets the point from trilinears f(α) : f(β) : f(γ), or leaves it undefined where f is not finite for one angle.
template <class F>
void byAngles(TrianglePaint& paint, int point, const Angles& w, F f) {
  const double t1 = f(w.alpha), t2 = f(w.beta), t3 = f(w.gamma);
  if (std::isfinite(t1) && std::isfinite(t2) && std::isfinite(t3)) {
    paint.setTrilinear(point, t1, t2, t3);
  } else {
    paint.undefine(point);
  }
}

// The circles through the isodynamic points and of the outer Villiers triangles

void parryCircle(TrianglePaint& paint) {
  const auto circle = paint.allDefined({kIsodynamic1, kIsodynamic2})
                          ? circleThrough(paint.real(slot::S), paint.real(kIsodynamic1), paint.real(kIsodynamic2))
                          : std::nullopt;
  // The colour of the window's caption.
  paint.canvas.pen = ui::Pen{ui::theme::kHeading};
  paint.setPoint(kParry, circle ? std::optional(circle->centre) : std::nullopt);
  if (!circle || !paint.defined(kParry) || !paint.checked("Parry-Kreis")) return;
  paint.dot(kParry);
  paint.circle(circle->centre, circle->radius);
  paint.listCircle(kParry, "Parry-Kreis", circle->radius);
}

void apolloniusCircle(TrianglePaint& paint, int vertex, int q) {
  const auto circle = paint.allDefined({kIsodynamic1, kIsodynamic2})
                          ? circleThrough(paint.real(vertex), paint.real(kIsodynamic1), paint.real(kIsodynamic2))
                          : std::nullopt;
  paint.setPoint(q, circle ? std::optional(circle->centre) : std::nullopt);
  const std::string letter(1, char('A' + vertex - 1));
  if (!circle || !paint.defined(q) || !paint.checked("Apollonius-Kreis " + letter)) return;
  paint.dot(q);
  paint.listPoint(q, letter + "-Apollonius-Kreismittelpunkt");
  paint.circle(circle->centre, circle->radius);
  paint.listRadius(letter + "-Apollonius-Kreis", circle->radius);
}

void villiersCircles(TrianglePaint& paint, int i, int j, int k, int q) {
  if (!paint.allDefined({i, j, k})) return;
  ui::Canvas& canvas = paint.canvas;
  const Vec2 p1 = paint.real(i), p2 = paint.real(j), p3 = paint.real(k);
  const auto show = [&](int point, const std::optional<CircleData>& circle, std::string_view name) {
    if (!circle) return;
    paint.setPoint(point, circle->centre);
    canvas.pen = ui::Pen{ui::kRed};
    paint.circle(circle->centre, circle->radius);
    canvas.pen = ui::Pen{ui::kBlack};
    paint.dot(point);
    paint.listCircle(point, name, circle->radius);
  };
  if (paint.checked("Äußere Villiers-Umkreise")) show(q, circleThrough(p1, p2, p3), "Äußerer Villiersumkreis");
  if (paint.checked("Äußere Villiers-Inkreise")) show(q + 1, incircleOf(p1, p2, p3), "Äußerer Villiersinkreis");
}

// The centres

void hofstadterAndIsodynamicPoints(TrianglePaint& paint, const Angles& w, double a, double b, double c) {
  paint.setTrilinear(kZero, w.alpha / a, w.beta / b, w.gamma / c);
  centre(paint, kZero, "Hofstadter-Nullpunkt", "Hofstadter-Nullpunkt");
  pedalObjects(paint, kZero, "Hofstadter-Nullpunkt", "Hofstadter-Nullpunkt");
  if (w.alpha * w.beta * w.gamma != 0) {
    paint.setTrilinear(kOne, a / w.alpha, b / w.beta, c / w.gamma);
    centre(paint, kOne, "Hofstadter-Einspunkt", "Hofstadter-Einspunkt");
    pedalObjects(paint, kOne, "Hofstadter-Einspunkt", "Hofstadter-Einspunkt");
  } else {
    paint.undefine(kOne);
  }
  byAngles(paint, kIsodynamic1, w, [](double x) { return std::sin(x + kPi / 3); });
  centre(paint, kIsodynamic1, "1.isodynamischer Punkt", "1.isodynamischer Punkt", "I1");
  byAngles(paint, kIsodynamic2, w, [](double x) { return std::sin(x - kPi / 3); });
  centre(paint, kIsodynamic2, "2.isodynamischer Punkt", "2.isodynamischer Punkt", "I2");
  parryCircle(paint);
  paint.canvas.pen = ui::Pen{ui::kBlue};
  for (int v = 0; v < 3; ++v) apolloniusCircle(paint, v + 1, kApollonius + v);
  if (paint.checked("Lémoine-Gerade") && paint.allDefined({kApollonius, kApollonius + 2}) &&
      paint.pixel(kApollonius) != paint.pixel(kApollonius + 2)) {
    paint.canvas.pen = ui::Pen{ui::kLime};
    paint.wholeLineListed("Lémoine-Gerade", paint.real(kApollonius), paint.real(kApollonius + 2));
  }
}

void outerFermatAndIsodynamicCircle(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  if (m.alpha != kPi / 3 && m.beta != kPi / 3 && m.gamma != kPi / 3) {
    const auto f = [](double x) { return 1 / std::sin(x - kPi / 3); };
    paint.setTrilinear(kOuterFermat, f(m.alpha), f(m.beta), f(m.gamma));
    if (paint.checked("Fermat-Punkt, äußerer")) {
      paint.label(kOuterFermat, "fe");
      paint.listPoint(kOuterFermat, "äußerer Fermat-Punkt");
    }
  } else {
    paint.undefine(kOuterFermat);
  }
  if (!paint.allDefined({kIsodynamic1, kIsodynamic2})) {
    paint.undefine(kIsodynamicCentre);
    return;
  }
  paint.setPoint(kIsodynamicCentre, (paint.real(kIsodynamic1) + paint.real(kIsodynamic2)) / 2);
  centre(paint, kIsodynamicCentre, "Isodynamischer Kreismittelpunkt", "Isodynamischer Kreismittelpunkt", "IK");
  paint.canvas.pen = ui::Pen{ui::kLime};
  if (paint.checked("Isodynamischer Kreis")) {
    const double radius = ui::distance(paint.real(kIsodynamic1), paint.real(kIsodynamic2)) / 2;
    paint.circle(paint.real(kIsodynamicCentre), radius);
    paint.listRadius("Isodynamischer Kreisradius", radius);
  }
}

void bevanAndExcentralCircles(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const double ca = m.cosAlpha, cb = m.cosBeta, cc = m.cosGamma;
  paint.setTrilinear(kBevan, cb + cc - ca - 1, ca + cc - cb - 1, ca + cb - cc - 1);
  centre(paint, kBevan, "Bevan-Punkt", "Bevan-Punkt");
  centre(paint, kBevan, "Hadamard-Punkt", "Hadamard-Punkt", "Ha");
  ui::Canvas& canvas = paint.canvas;
  if (paint.checked("Ankreis-Hadamard-Linie")) {
    canvas.pen = ui::Pen{ui::kLime};
    paint.segmentListed(slot::Excentre1, kBevan, "Ankreismittelpunkt-Hadamard-Linie");
    paint.segmentListed(slot::Excentre2, kBevan, "");
    paint.segmentListed(slot::Excentre3, kBevan, "");
  }
  if (!paint.allDefined({slot::Excentre1, slot::Excentre2, slot::Excentre3})) return;
  const Vec2 p = paint.real(slot::Excentre1), q = paint.real(slot::Excentre2), r = paint.real(slot::Excentre3);
  const auto circle = [&](int point, const std::optional<CircleData>& data, ui::Color pen, std::string_view name) {
    if (!data) return;
    paint.setPoint(point, data->centre);
    canvas.pen = ui::Pen{pen};
    paint.circle(data->centre, data->radius);
    canvas.pen = ui::Pen{ui::kBlack};
    paint.dot(point);
    paint.listCircle(point, name, data->radius);
  };
  if (paint.checked("Ankreisdreieck-Umkreis")) {
    circle(kExcentralCircum, circleThrough(p, q, r), ui::kGreen, "Ankreisdreieck-Umkreis");
  }
  if (paint.checked("Ankreisdreieck-Inkreis")) {
    circle(kExcentralIn, incircleOf(p, q, r), ui::kFuchsia, "Ankreisdreieck-Inkreis");
  }
}

void furtherCentres(TrianglePaint& paint, const Angles& w, double a, double b, double c) {
  byAngles(paint, kIsogonic, w, [](double x) { return 1 / std::cos(x + kPi / 6); });
  centre(paint, kIsogonic, "2.isogonisches Zentrum", "2.isogonisches Zentrum");
  byAngles(paint, kSecondNapoleon, w, [](double x) { return 1 / std::cos(x + kPi / 3); });
  centre(paint, kSecondNapoleon, "2.Napoleon-Punkt", "2.Napoleon-Punkt", "n");
  if (std::cos(w.alpha) * std::cos(w.beta) * std::cos(w.gamma) != 0) {
    paint.setTrilinear(kClawson, std::tan(w.alpha), std::tan(w.beta), std::tan(w.gamma));
  } else {
    paint.undefine(kClawson);
  }
  if (paint.checked("Clawson-Strecken")) {
    for (int k = 0; k < 3; ++k) {
      paint.segment(kTangentCorner + k, kClawson);
      paint.listDistance(kTangentCorner + k, kClawson, k == 0 ? "Strecke Clawson-Punkt-AT-Punkt" : "");
    }
  }
  centre(paint, kClawson, "Clawson-Punkt", "Clawson-Punkt", "Cl");
  paint.setTrilinear(kThirdBrocard, 1 / (a * a * a), 1 / (b * b * b), 1 / (c * c * c));
  centre(paint, kThirdBrocard, "3.Brocard-Punkt", "3.Brocard-Punkt");
  const double k1 = std::cos(w.beta - w.gamma), k2 = std::cos(w.gamma - w.alpha), k3 = std::cos(w.alpha - w.beta);
  if (k1 * k2 * k3 != 0) {
    paint.setTrilinear(kKosnita, 1 / k1, 1 / k2, 1 / k3);
  } else {
    paint.undefine(kKosnita);
  }
  centre(paint, kKosnita, "Kosnita-Punkt", "Kosnita-Punkt", "Ko");
}

void tarryPoint(TrianglePaint& paint, double a, double b, double c) {
  const double a2 = a * a, b2 = b * b, c2 = c * c;
  const double d1 = b2 * (b2 - a2) + c2 * (c2 - a2), d2 = a2 * (a2 - b2) + c2 * (c2 - b2),
               d3 = b2 * (b2 - c2) + a2 * (a2 - c2);
  if (d1 * d2 * d3 == 0) {
    paint.undefine(kTarry);
    return;
  }
  paint.setTrilinear(kTarry, b * c / d1, a * c / d2, a * b / d3);
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kFuchsia};
  if (paint.checked("Tarry-Linien")) {
    // For each vertex the longest of the segments between it, the centre of its Neuberg circle and T.
    for (int v = 1; v <= 3; ++v) {
      const int neuberg = kNeuberg + v - 1;
      if (!paint.allDefined({neuberg, kTarry})) continue;
      switch (longestSide(paint, v, neuberg, kTarry)) {
        case 1: paint.segment(v, neuberg); break;
        case 2: paint.segment(v, kTarry); break;
        default: paint.segment(neuberg, kTarry); break;
      }
    }
  }
  centre(paint, kTarry, "Tarry-Punkt", "Tarry-Punkt", "T");
  if (paint.checked("Steiner-Tarry-Linie")) paint.segmentListed(kSteiner, kTarry, "Steiner-Tarry-Linie");
}

// The Kiepert triangles

void kiepertVertices(TrianglePaint& paint, double sinPhi, double phi) {
  const TriangleMeasures& m = paint.measures;
  const double sa = std::sin(m.alpha + phi), sb = std::sin(m.beta + phi), sc = std::sin(m.gamma + phi);
  paint.setTrilinear(kKiepert, -sinPhi, sc, sb);
  paint.setTrilinear(kKiepert + 1, sc, -sinPhi, sa);
  paint.setTrilinear(kKiepert + 2, sb, sa, -sinPhi);
  paint.setTrilinear(kPerspector, sb * sc, sa * sc, sa * sb);
}

void kiepertTriangles(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  const bool triangles = paint.checked("Kiepert-Dreiecke"), centres = paint.checked("Kiepert-Dreieckszentren");
  for (int k = -17; k <= 17 && (triangles || centres); ++k) {
    const double phi = 5 * k * kPi / 180;
    kiepertVertices(paint, std::sin(phi), phi);
    const std::string angle = std::to_string(5 * k) + "°";
    canvas.pen = ui::Pen{ui::Color{208, 208, 255}};
    canvas.brush = ui::Brush::clear();
    if (triangles) {
      for (int v = 0; v < 3; ++v) paint.listPoint(kKiepert + v, "Kieper-Dreieckspunkt " + angle);
      paint.listTriangle(kKiepert, kKiepert + 1, kKiepert + 2, "Kiepert-Dreieck " + angle);
      triangleSides(paint, kKiepert, kKiepert + 2, kKiepert + 1);
    }
    if (centres) {
      canvas.pen = ui::Pen{ui::kBlack};
      paint.dot(kPerspector);
      paint.listPoint(kPerspector, "Kieper-Dreieckszentrum " + angle);
    }
  }
  // The points are shared with other families: they are set only for what is ticked.
  if (!paint.anyChecked({"Kiepert-Dreieck 30°", "Kiepert-Linien 30°"})) return;
  kiepertVertices(paint, 0.5, kPi / 6);
  if (paint.checked("Kiepert-Dreieck 30°")) {
    for (int v = 0; v < 3; ++v) paint.dot(kKiepert + v);
    for (int v = 0; v < 3; ++v)
      paint.listPoint(kKiepert + v, "Kieper-Dreieckspunkt " + std::string(1, char('A' + v)) + "'");
    paint.listTriangle(kKiepert, kKiepert + 1, kKiepert + 2, "Kiepert-Dreieck 30°");
    canvas.pen = ui::Pen{ui::kFuchsia};
    triangleSides(paint, kKiepert, kKiepert + 2, kKiepert + 1);
  }
  if (paint.checked("Kiepert-Linien 30°")) {
    canvas.pen = ui::Pen{ui::kGray};
    for (const auto& [v, p] :
         {std::pair{slot::B, 0}, {slot::C, 0}, {slot::A, 1}, {slot::C, 1}, {slot::A, 2}, {slot::B, 2}}) {
      paint.segment(v, kKiepert + p);
    }
    canvas.pen = ui::Pen{ui::kRed};
    for (int v = 0; v < 3; ++v) paint.segment(v + 1, kKiepert + v);
    paint.dot(kPerspector);
    paint.listPoint(kPerspector, "Kieper-Dreieckszentrum 30°");
  }
}

void hofstadterObjects(TrianglePaint& paint) {
  const double a = paint.distance(slot::C, slot::B), b = paint.distance(slot::A, slot::C),
               c = paint.distance(slot::A, slot::B);
  if (a * b * c != 0 && paint.measures.areaPixels > 0) {
    const Angles w = anglesOf(a, b, c);
    hofstadterAndIsodynamicPoints(paint, w, a, b, c);
    outerFermatAndIsodynamicCircle(paint);
    bevanAndExcentralCircles(paint);
    villiersCircles(paint, slot::A, slot::B, slot::Excentre3, kVilliers);
    villiersCircles(paint, slot::A, slot::C, slot::Excentre2, kVilliers + 2);
    villiersCircles(paint, slot::B, slot::C, slot::Excentre1, kVilliers + 4);
    furtherCentres(paint, w, a, b, c);
  }
  tarryPoint(paint, a, b, c);
  kiepertTriangles(paint);
}

const FamilyRegistration registration(Family::Hofstadter, hofstadterObjects);

}  // namespace
}  // namespace topics::triangle
