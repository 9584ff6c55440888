// Ellipses and hyperbolas about the origin: the quantities of a single one, and the families with common foci.

#include <algorithm>

#include "demos/engine/demo.h"

namespace demos {
namespace {

void drawHyperbola(TZeichenkontext& k, double a, double b) {
  // The parameter at which a branch has left the picture for good.
  const double far = k.malbreite + k.malhoehe;
  const double last = std::asinh(far / std::max({a, b, 1.0}));
  for (const int side : {1, -1}) {
    k.curve([&](double t) { return k.origin(side * a * std::cosh(t), b * std::sinh(t)); }, -last, last, 60);
  }
}

// The quantities of one conic

constexpr int kVertex = 1;
constexpr int kCoVertex = 2;
constexpr int kFocus = 3;
constexpr int kDirectrixHandle = 4;

/// The semi-axes and the distance of the foci from the centre, in pixels.
struct CentralConic {
  double a;
  double b;
  double c;

  bool isEllipse() const { return c < a; }

  /// Relative to the centre. On a hyperbola the angles beyond 180° give the lower half of the right branch.
  Vec2 at(int degrees) const {
    const double t = toRadians(degrees <= 180 ? degrees : degrees - 360);
    return isEllipse() ? Vec2{a * std::cos(t), -b * std::sin(t)} : Vec2{a * std::cosh(t), -b * std::sinh(t)};
  }
};

CentralConic conicOf(const Scene& s) {
  const auto fromCenter = [&](int point) { return distance(s.punktmenge[point], s.origin()); };
  return {fromCenter(kVertex), fromCenter(kCoVertex), fromCenter(kFocus)};
}

void kegelschnittkurvezeichnen(TZeichenkontext& k, const CentralConic& conic) {
  k.pen(kBlue, kThick);
  if (conic.isEllipse()) {
    k.ellipse(k.origin(), conic.a, conic.b);
  } else {
    drawHyperbola(k, conic.a, conic.b);
  }
  k.pen(kBlue, kThin).fill(glaze(kBlue, 0.08)).polygon(k.firstPoints<3>());
}

std::string halbachsentext(const std::string& name, double pixels) {
  return "Halbachse " + name + " = " + zahlzutext2(pixels / kUnit);
}

void groessentextezeichnen(TZeichenkontext& k, const CentralConic& conic) {
  const auto [a, b, c] = conic;
  k.note(halbachsentext("a", a));
  k.note(halbachsentext("b", b));
  k.note("Exzentrizität e = " + zahlzutext2(c / kUnit));
  k.note("numer. Exzentrizität " + (a > 0 ? zahlzutext(c / a, 1, 3) : "-"));
  k.note("Halbparameter p/2 = " + (a > 0 ? zahlzutext(b * b / a / 2 / kUnit, 1, 3) : "-"));
}

/// The directrix belongs to the second focus, the one opposite the draggable one.
void drawDirectrix(TZeichenkontext& k, const CentralConic& conic) {
  const Vec2 handle{k.mitte - square(conic.a) / (k.punktmenge[kFocus].x - k.mitte), 20};
  k.punktmenge[kDirectrixHandle] = handle;
  k.pen(kRed).geraderealversetzt(handle, handle + Vec2{0, 1});
  const bool roomOnTheRight = handle.x + 80 < k.bounds().right;
  k.font(kRed).textschreiben(handle + Vec2{roomOnTheRight ? 10 : -10, 0}, "Leitlinie",
                             roomOnTheRight ? Anchor::Left : Anchor::Right);
  k.point(handle, {}, kRed);
}

void kegelschnittgroessenzeichnen(TZeichenkontext& k) {
  const bool leitlinie = k.cb1an;
  const bool groessenAnzeigen = k.cb3an;

  const auto [vertex, coVertex, focus] = k.firstPoints<3>();
  const CentralConic conic = conicOf(k);
  const Vec2 secondFocus = 2 * k.origin() - focus;
  const Vec2 p = k.origin() + conic.at(k.regler1);

  k.dotted().geraderealversetzt(k.origin(), k.origin(1, 0));
  k.geraderealversetzt(k.origin(), k.origin(0, 1));
  if (k.achsenschalter) k.achsenkreuz();
  kegelschnittkurvezeichnen(k, conic);
  const bool withDirectrix = leitlinie && conic.c > 0;
  k.punktanzahl = withDirectrix ? kDirectrixHandle : kFocus;
  if (withDirectrix) drawDirectrix(k, conic);
  k.pen(kGreen).polyline({focus, p, secondFocus});

  k.point(k.origin(), "O");
  k.point(secondFocus, "F₂");
  k.point(p, "P");
  k.point(vertex, "A", kRed);
  k.point(coVertex, "B", kRed);
  k.point(focus, "F₁", kRed);

  if (!groessenAnzeigen) return;
  groessentextezeichnen(k, conic);
  k.note("PF₁ = " + zahlzutext2(distance(p, focus) / kUnit), kGreen);
  k.note("PF₂ = " + zahlzutext2(distance(p, secondFocus) / kUnit), kGreen);
  k.note("PO = " + zahlzutext2(distance(p, k.origin()) / kUnit));
}

void deriveCoVertex(Scene& s) {
  const CentralConic conic = conicOf(s);
  s.punktmenge[kCoVertex] = s.origin(0, -std::sqrt(std::abs(square(conic.a) - square(conic.c))));
}

/// The ellipse to start with, drawn smaller where its directrix, a²/c right of the centre, would lie beyond the
/// right edge of a narrow picture.
void placeDefiningPoints(Scene& s) {
  const double a = s.mitte - s.skalierenganz(65);
  const double c = s.mitte - s.skalierenganz(130);
  const double room = s.bounds().right - kFigureMargin - s.mitte;
  constexpr double kLeastShare = 0.2;  // of the figure laid out for a large picture, in a picture too small for it
  const double f = std::clamp(room / (a * a / c), kLeastShare, 1.0);
  s.setPoints({s.origin(-std::round(f * a)), s.origin(), s.origin(-std::round(f * c))});
  deriveCoVertex(s);
}

void keepConicConsistent(Scene& s, const Drag& drag) {
  const CentralConic conic = conicOf(s);
  if (drag.point == kCoVertex) {
    const double b = limited(drag.to.y - s.mitte, -conic.a, conic.a);
    s.punktmenge[kCoVertex] = s.origin(0, b);
    s.punktmenge[kFocus] = s.origin(-std::sqrt(square(conic.a) - square(b)));
    return;
  }
  if (drag.point == kDirectrixHandle) {
    s.punktmenge[kVertex] = s.origin(-std::sqrt(std::abs(drag.to.x - s.mitte) * conic.c));
  }
  deriveCoVertex(s);
}

// Confocal families

constexpr double kLeastFocalDistance = 5;

/// The ellipses that the picture holds whole; the hyperbolas run on to its edge.
void drawConfocalEllipses(TZeichenkontext& k, double c, double spacing) {
  const Box picture = k.bounds();
  const Vec2 centre = k.origin();
  const double across = std::min(centre.x - picture.left, picture.right - centre.x) - 1;
  const double upright = std::min(centre.y - picture.top, picture.bottom - centre.y) - 1;
  for (double a = c + spacing / 2; a <= across; a += spacing) {
    const double b = std::sqrt(a * a - c * c);
    if (b > upright) break;
    k.ellipse(centre, a, b);
  }
}

void drawConfocalHyperbolas(TZeichenkontext& k, double c, double spacing) {
  for (double a = c - spacing / 2; a >= spacing / 2; a -= spacing) drawHyperbola(k, a, std::sqrt(c * c - a * a));
}

void konfokalekegelschnittezeichnen(TZeichenkontext& k) {
  const bool ellipsen = k.cb1an;
  const bool hyperbeln = k.cb2an;

  constexpr double kFamilyWidth = 0.95;
  const double c = k.pixelabstand(1, 2) / 2;
  k.pen(kBlue, kFamilyWidth).geraderealversetzt(k.origin(), k.origin(1, 0));
  if (ellipsen && c > kLeastFocalDistance && k.regler1 > 0) drawConfocalEllipses(k, c, k.regler1);
  k.pen(kRed, kFamilyWidth).geraderealversetzt(k.origin(), k.origin(0, 1));
  if (hyperbeln && c > kLeastFocalDistance && k.regler2 > 0) drawConfocalHyperbolas(k, c, k.regler2);
  k.point(k.origin(), "M");
  k.punktezeichnen({"F₁", "F₂"});
}

void mirrorOtherFocus(Scene& s, const Drag& drag) {
  s.punktmenge[3 - drag.point] = 2 * s.origin() - s.punktmenge[drag.point];
}

const Registration quantities({
    .number = 29,
    .paint = kegelschnittgroessenzeichnen,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}},
    .start = placeDefiningPoints,
    .drag = allOf({horizontal({kVertex, kFocus}), keepConicConsistent}),
    .step = ifChecked(2, turnSlider(1), inOrder({swingX(kVertex, 0), deriveCoVertex})),
});

const Registration confocal({
    .number = 214,
    .paint = konfokalekegelschnittezeichnen,
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(-90), s.origin(90)});
        },
    .drag = allOf({horizontal({1, 2}), mirrorOtherFocus}),
});

}  // namespace
}  // namespace demos
