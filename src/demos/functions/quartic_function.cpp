// A polynomial up to degree four with its zeros, extrema and inflection points.

#include "base/polynomial_text.h"
#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"
#include "demos/functions/polynomial.h"
#include "numbers/bignum/proven_roots.h"
#include "platform/text.h"

namespace demos {
namespace {

Polynomial derivativeOf(const Polynomial& f) {
  Polynomial derivative;
  for (int power = 1; power <= f.highestPower(); ++power) {
    derivative.coefficients.push_back(power * f.coefficients[power]);
  }
  return derivative;
}

/// Real places and their texts with five decimals, with a comma.
struct Places {
  std::vector<double> x;
  std::vector<std::string> texts;
};

/// The distinct real roots of f, whose coefficients are whole numbers, proven; where `changesOnly`, those alone where
/// f changes its sign. A touching zero is one as exactly as a crossing one.
Places rootsOf(const Polynomial& f, bool changesOnly) {
  std::vector<numbers::Rational> exact;
  for (const extended c : f.coefficients) exact.emplace_back(static_cast<long long>(c));
  const auto text = [](const numbers::Rational& x) { return platform::replaceAll(x.measureText(5), ".", ","); };
  Places places;
  for (const numbers::ProvenRoot& root : numbers::provenRoots(exact, text)) {
    if (!root.real || (changesOnly && root.multiplicity % 2 == 0)) continue;
    places.x.push_back(root.z.real());
    places.texts.push_back(root.realText.value_or("nicht entschieden"));
  }
  return places;
}

std::string termText(const Polynomial& f) {
  std::vector<double> coefficients;
  for (int power = 0; power <= 4; ++power) coefficients.push_back(f.coefficient(power) / 100);
  return "y = " + base::polynomtext(coefficients);
}

void listPlaces(TZeichenkontext& k, const RealFunction& f, const std::string& name, const Places& places, Color color) {
  const bool stellenMarkieren = k.cb3an;

  const Color ink = color == kYellow ? kInk : color;
  if (places.x.empty()) k.note("keine " + name, ink);
  for (std::size_t i = 0; i < places.x.size(); ++i) {
    if (stellenMarkieren) k.point(k.fromUnits({places.x[i], f(places.x[i])}), {}, color);
    k.note(name + " = " + places.texts[i], ink);
  }
}

void funktion4gradeszeichnen(TZeichenkontext& k) {
  const bool ableitung = k.cb1an;
  const bool gleichungUndStellen = k.cb2an;
  const bool graphHervorheben = k.cb4an;

  k.title = k.regler1 == 0 && k.regler2 != 0 ? "Allgemeine kubische Funktion" : "Funktion 4. Grades";
  // In whole hundredths the coefficients are exact, and so are multiple zeros.
  const Polynomial hundredfold{
      {1.0L * k.regler6, 1.0L * k.regler4, 1.0L * k.regler3, 1.0L * k.regler2, 1.0L * k.regler1}};
  const Polynomial slope = derivativeOf(hundredfold);
  const RealFunction polynomwert = [&](double x) { return hundredfold(x) / 100; };
  if (ableitung) k.pen(kRed).graph([&](double x) { return slope(x) / 100; });
  k.pen(kBlue, curveWidth(graphHervorheben)).graph(polynomwert);
  if (!gleichungUndStellen) return;

  k.note(termText(hundredfold), kBlue);
  listPlaces(k, polynomwert, "Nullstelle", rootsOf(hundredfold, false), kYellow);
  listPlaces(k, polynomwert, "Extremstelle", rootsOf(slope, true), kRed);
  listPlaces(k, polynomwert, "Wendestelle", rootsOf(derivativeOf(slope), true), kTeal);
}

const Registration registration({
    .number = 122,
    .paint = funktion4gradeszeichnen,
    .labels = {{1, dividedBy(100)}, {2, dividedBy(100)}, {3, dividedBy(100)}, {4, dividedBy(100)}, {6, dividedBy(100)}},
    .variants = {{"Allgemeine kubische Funktion", inOrder({sliderAt(1, 0), sliderAt(2, 25), sliderAt(3, -25),
                                                           sliderAt(4, -200), sliderAt(6, 100), selectRadio(2)})}},
    .step = swingChosenSlider(),
});

}  // namespace
}  // namespace demos
