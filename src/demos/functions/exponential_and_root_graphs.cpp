// Exponential, logarithm and root functions in a coordinate system whose origin O can be dragged.

#include "base/number_text.h"
#include "base/polynomial_text.h"
#include "demos/engine/demo.h"
#include "demos/functions/formula_notes.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

Vec2 zero(const Scene& s) { return s.punktmenge[kPointS]; }
Vec2 place(const Scene& s, Vec2 units) { return zero(s) + Vec2{units.x, -units.y} * s.zoomfaktor; }

void drawAxes(TZeichenkontext& k) {
  if (k.achsenschalter) k.axes({.origin = zero(k), .spacing = {k.zoomfaktor, k.zoomfaktor}});
}

void drawGraph(TZeichenkontext& k, const RealFunction& f) { k.graph(f, zero(k), {k.zoomfaktor, k.zoomfaktor}); }

/// The graph of `f` mirrored at y = x. Drawn this way, a logarithm follows its asymptote to the edge of the picture.
void drawInverseGraph(TZeichenkontext& k, const RealFunction& f) {
  constexpr double kFar = 1e6;
  const auto inRow = [&](double row) {
    return Vec2{limited(zero(k).x + f((zero(k).y - row) / k.zoomfaktor) * k.zoomfaktor, -kFar, kFar), row};
  };
  k.curve(inRow, -1, k.malhoehe + 1);
}

void drawMirrorLine(TZeichenkontext& k) { k.dashed(kMagenta).geraderealversetzt(zero(k), place(k, {1, 1})); }

void drawOrigin(TZeichenkontext& k) { k.point(zero(k), "O", kRed); }

/// What the exponential function and the logarithm read from the sliders.
struct Parameters {
  double base, factor, summand, shift;

  explicit Parameters(const Scene& s)
      : base(s.regler1 / 100.0), factor(s.regler2 / 100.0), summand(s.regler3 / 100.0), shift(s.regler4 / 100.0) {}

  bool invertible() const { return base > 0 && base != 1 && factor != 0; }
};

std::string exponentialText(const Parameters& p) {
  const std::string variable = p.shift == 0 ? "x" : "(x" + summandtext(p.shift, 1, 2) + ")";
  return "y = " + zahlzutext2(p.base) + "^{" + base::faktortext(p.factor, 1, 2) + variable + "}" +
         summandtext(p.summand, 1, 2);
}

void exponentialfunktionzeichnen(TZeichenkontext& k) {
  const bool ableitung = k.cb1an;
  const bool nullstelle = k.cb2an;
  const bool graphHervorheben = k.cb3an;
  const bool umkehrfunktion = k.cb4an;
  const bool spiegelgeradeYGleichX = k.cb5an;

  const Parameters p(k);
  const double rate = std::log(p.base) * p.factor;
  const auto power = [&](double x) { return std::exp(rate * (x + p.shift)); };
  const auto exponentialwert = [&](double x) { return power(x) + p.summand; };

  drawAxes(k);
  if (spiegelgeradeYGleichX) drawMirrorLine(k);
  if (ableitung) drawGraph(k.pen(kGreen), [&](double x) { return rate * power(x); });
  if (umkehrfunktion && p.invertible()) drawInverseGraph(k.pen(kRed), exponentialwert);
  drawGraph(k.pen(kBlue, curveWidth(graphHervorheben)), exponentialwert);

  FormulaNotes notes;
  notes.add(exponentialText(p), kBlue);
  if (nullstelle && p.summand < 0 && p.invertible()) {
    const double root = std::log(-p.summand) / rate - p.shift;
    k.point(place(k, {root, 0}));
    notes.add("Nullstelle x = " + zahlzutext4(root));
  }
  drawOrigin(k);
  notes.draw(k);
}

void showLogarithm(TZeichenkontext& k, const Parameters& p, FormulaNotes& notes) {
  const bool ableitung = k.cb1an;
  const bool nullstelle = k.cb2an;
  const bool graphHervorheben = k.cb3an;
  const bool umkehrfunktion = k.cb4an;

  const auto logarithmusumkehrwert = [&](double x) { return std::pow(p.base, x - p.summand) / p.factor - p.shift; };
  const auto slope = [&](double x) {
    return p.factor * (x + p.shift) > 0 ? 1 / ((x + p.shift) * std::log(p.base)) : kUndefined;
  };
  if (ableitung) drawGraph(k.pen(kGreen), slope);
  if (umkehrfunktion) drawGraph(k.pen(kRed), logarithmusumkehrwert);
  drawInverseGraph(k.pen(kBlue, curveWidth(graphHervorheben)), logarithmusumkehrwert);

  const std::string argument = zahlzutext2(p.factor) + " (x" + summandtext(p.shift, 1, 2) + ")";
  notes.add("y = log_{" + zahlzutext2(p.base) + "}(" + argument + ")" + summandtext(p.summand, 1, 2), kBlue);
  notes.add(std::string("Definitionsbereich: x ") + (p.factor < 0 ? "< " : "> ") + zahlzutext2(-p.shift));
  if (!nullstelle) return;
  const double root = logarithmusumkehrwert(0);
  k.point(place(k, {root, 0}));
  notes.add("Nullstelle = " + zahlzutext4(root));
}

void logarithmusfunktionzeichnen(TZeichenkontext& k) {
  const bool spiegelgeradeYGleichX = k.cb5an;

  const Parameters p(k);
  FormulaNotes notes;
  drawAxes(k);
  if (spiegelgeradeYGleichX) drawMirrorLine(k);
  if (p.invertible()) {
    showLogarithm(k, p, notes);
  } else if (p.base > 0 && p.base != 1) {
    notes.add("Logarithmus von x = 0 ist nicht definiert", kRed);
  } else {
    notes.add("Logarithmus zur Basis " + zahlzutext2(p.base) + " ist nicht definiert", kRed);
  }
  drawOrigin(k);
  notes.draw(k);
}

/// a·x² + b·x + c. The coefficients are whole hundredths, so that the discriminant is exact.
struct Radicand {
  double a, b, c;

  double operator()(double x) const { return ((a * x + b) * x + c) / 100; }
  double slope(double x) const { return (2 * a * x + b) / 100; }
  std::string text() const { return base::polynomtext(std::array{c / 100, b / 100, a / 100}); }
};

std::string wurzeldefinitionsbereich(const Radicand& radicand) {
  constexpr char kEverywhere[] = "reelle Zahlen";
  constexpr char kNowhere[] = "-";
  const auto [a, b, c] = radicand;
  if (a == 0 && b == 0) return c >= 0 ? kEverywhere : kNowhere;
  if (a == 0) return (b > 0 ? "x >= " : "x <= ") + zahlzutext2(-c / b);

  const double discriminant = b * b - 4 * a * c;
  const double vertex = -b / (2 * a);
  if (a > 0 && discriminant <= 0) return kEverywhere;
  if (discriminant < 0) return kNowhere;
  if (discriminant == 0) return "x = " + zahlzutext2(vertex);
  const double reach = std::sqrt(discriminant) / std::abs(2 * a);
  const std::string left = zahlzutext2(vertex - reach);
  const std::string right = zahlzutext2(vertex + reach);
  return a > 0 ? "x <= " + left + " ; x >= " + right : left + " <= x <= " + right;
}

void wurzelfunktionzeichnen(TZeichenkontext& k) {
  const bool ableitung = k.cb1an;
  const bool graphHervorheben = k.cb2an;
  const bool radikand = k.cb3an;

  const Radicand radicand{1.0 * k.regler1, 1.0 * k.regler2, 1.0 * k.regler3};
  const bool plusX = k.r2an;
  const bool timesX = k.r3an;
  const auto wurzelwert = [&](double x) {
    const double root = std::sqrt(radicand(x));
    return plusX ? root + x : timesX ? root * x : root;
  };
  const auto slope = [&](double x) {
    const double root = std::sqrt(radicand(x));
    const double rootSlope = radicand.slope(x) / (2 * root);
    return plusX ? rootSlope + 1 : timesX ? rootSlope * x + root : rootSlope;
  };

  drawAxes(k);
  if (radikand) drawGraph(k.pen(kRed), radicand);
  if (ableitung) drawGraph(k.pen(kGreen), slope);
  drawGraph(k.pen(kBlue, curveWidth(graphHervorheben)), wurzelwert);
  drawOrigin(k);
  k.note("y = √(" + base::shownTerm(radicand.text()) + ")" + (plusX ? " + x" : timesX ? " · x" : ""), kBlue);
  k.note("DB: " + wurzeldefinitionsbereich(radicand));
  if (radikand) k.note("y = " + base::shownTerm(radicand.text()), kRed);
}

Program aboutMovableOrigin(Program program) {
  const Format hundredths = dividedBy(100);
  program.grid = Grid::PointS;
  program.axes = Axes::Program;
  program.labels = {{1, hundredths}, {2, hundredths}, {3, hundredths}, {4, hundredths}};
  program.handles = {kPointS};
  program.drag = inPicture({kPointS});
  return program;
}

const Registration exponential(
    aboutMovableOrigin({.number = 134, .paint = exponentialfunktionzeichnen, .step = swingChosenSlider()}));
const Registration logarithm(aboutMovableOrigin(
    {.number = 98, .paint = logarithmusfunktionzeichnen, .zoom = true, .step = swingChosenSlider()}));
const Registration squareRoot(aboutMovableOrigin({.number = 198, .paint = wurzelfunktionzeichnen}));

}  // namespace
}  // namespace demos
