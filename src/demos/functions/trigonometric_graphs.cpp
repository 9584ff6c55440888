// The graphs of y = a · f(b·x + c) + d for the trigonometric and the hyperbolic functions.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

constexpr int kSineDivisor = 20;
constexpr int kFineDivisor = 100;

/// Stretches and shifts a standard function.
struct Transformation {
  double a, b, c, d;

  RealFunction of(double (*f)(double)) const {
    return [*this, f](double x) { return a * f(b * x + c) + d; };
  }
  /// The derivative of the transformed function, from that of the standard one.
  Transformation derived() const { return {a * b, b, c, 0}; }
  /// The x at which the standard function gets this argument.
  double placeOf(double argument) const { return (argument - c) / b; }
  std::string text(const std::string& name) const {
    return "y = " + zahlzutext2(a) + " " + name + " (" + zahlzutext2(b) + " x" + spaced(summandtext(c, 1, 2)) + ")" +
           spaced(summandtext(d, 1, 2));
  }
  /// A summand after a blank, as in the other formulas, or nothing for 0.
  static std::string spaced(const std::string& summand) { return summand.empty() ? "" : " " + summand; }
};

Transformation transformationOf(const Scene& s, double divisor) {
  return {s.regler1 / divisor, s.regler2 / divisor, s.regler3 / divisor, s.regler4 / divisor};
}

std::vector<SliderFormat> parameterLabels(double divisor) {
  const Format format = dividedBy(divisor);
  return {{1, format}, {2, format}, {3, format}, {4, format}};
}

void notePeriod(TZeichenkontext& k, const std::string& period) { k.note("kleinste Periode = " + period); }

/// Lists a zero, and marks it where it lies in the picture.
void showZero(TZeichenkontext& k, double x, int decimals) {
  if (k.bounds().contains(k.fromUnits({x, 0}))) k.point(k.fromUnits({x, 0}));
  k.note("Nullstelle x = " + zahlzutext(x, 1, decimals));
}

/// 2π/|b|.
std::string sinePeriodText(int positionOfB) { return piFractionText(2 * kSineDivisor, std::abs(positionOfB)); }

void showSineProperties(TZeichenkontext& k, const Transformation& sine) {
  const double amplitude = std::abs(sine.a);
  k.note("Wertebereich = [ " + zahlzutext2(sine.d - amplitude) + " ; " + zahlzutext2(sine.d + amplitude) + " ]");
  if (sine.b == 0) return;
  notePeriod(k, zahlzutext(360 / std::abs(sine.b), 1, 5) + "°");
  notePeriod(k, sinePeriodText(k.regler2));
  if (sine.a == 0 || std::abs(sine.d) > amplitude) return;

  constexpr double kNoise = 1e-9;  // keeps a zero at 0 from landing at the end of the period
  const double offset = std::asin(sine.d / sine.a);
  for (const double argument : {kPi + offset, -offset}) {
    showZero(k, wrap(sine.placeOf(argument) + kNoise, kFullTurn / std::abs(sine.b)), 2);
  }
}

void sinusfunktionzeichnen(TZeichenkontext& k) {
  const bool kosinusStattSinus = k.cb1an;
  const bool ableitung = k.cb2an;
  const bool graphHervorheben = k.cb3an;
  const bool eigenschaften = k.cb4an;

  Transformation sine = transformationOf(k, kSineDivisor);
  k.note(kosinusStattSinus ? "Kosinusfunktion " + sine.text("cos") : "Sinusfunktion " + sine.text("sin"), kBlue);
  if (kosinusStattSinus) sine.c += kPi / 2;
  if (ableitung) k.pen(kRed).graph(sine.derived().of(std::cos));
  k.pen(kBlue, curveWidth(graphHervorheben)).graph(sine.of(std::sin));
  if (eigenschaften) showSineProperties(k, sine);
}

double cotangent(double x) { return 1 / std::tan(x); }

void tangensfunktionzeichnen(TZeichenkontext& k) {
  const bool kotangensStattTangens = k.cb1an;
  const bool graphHervorheben = k.cb2an;
  const bool gleichungUndPeriode = k.cb3an;

  const Transformation t = transformationOf(k, kFineDivisor);
  k.pen(kBlue, curveWidth(graphHervorheben)).graph(kotangensStattTangens ? t.of(cotangent) : t.of(std::tan));
  if (!gleichungUndPeriode) return;
  k.note(t.text(kotangensStattTangens ? "cot" : "tan"), kBlue);
  if (t.b == 0) return;
  notePeriod(k, zahlzutext(180 / std::abs(t.b), 1, 5) + "°");
  notePeriod(k, zahlzutext(1 / std::abs(t.b), 1, 5) + " π");
}

void showHyperbolicZeros(TZeichenkontext& k, const Transformation& t, bool cosine) {
  const double level = -t.d / t.a;
  if (!cosine) return showZero(k, t.placeOf(std::asinh(level)), 4);
  if (level < 1) return k.note("keine Nullstelle");
  for (const double sign : {1, -1}) showZero(k, t.placeOf(sign * std::acosh(level)), 4);
}

void hyperbelfunktionenzeichnen(TZeichenkontext& k) {
  const bool ableitung = k.cb2an;
  const bool graphHervorheben = k.cb3an;

  const Transformation t = transformationOf(k, kFineDivisor);
  const bool cosine = k.cb1an;
  if (ableitung) k.pen(kRed).graph(cosine ? t.derived().of(std::sinh) : t.derived().of(std::cosh));
  k.pen(kBlue, curveWidth(graphHervorheben)).graph(cosine ? t.of(std::cosh) : t.of(std::sinh));
  k.note(t.text(cosine ? "cosh" : "sinh"), kBlue);
  if (t.a * t.b != 0) showHyperbolicZeros(k, t, cosine);
}

const Registration sineFunction({
    .number = 56,
    .paint = sinusfunktionzeichnen,
    .labels = parameterLabels(kSineDivisor),
    .step = swingChosenSlider(),
});

const Registration tangentFunction({
    .number = 13,
    .paint = tangensfunktionzeichnen,
    .labels = parameterLabels(kFineDivisor),
    .step = swingChosenSlider(),
});

const Registration hyperbolicFunctions({
    .number = 163,
    .paint = hyperbelfunktionenzeichnen,
    .labels = parameterLabels(kFineDivisor),
    .step = swingChosenSlider(),
});

}  // namespace
}  // namespace demos
