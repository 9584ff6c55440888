// A polynomial up to degree four with its zeros, extrema and inflection points.

#include "base/polynomial_text.h"
#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"
#include "demos/functions/polynomial.h"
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

/// -1, 0 or 1; a value that is only rounding noise counts as 0.
int signAt(const Polynomial& f, double x) {
  constexpr double kNoise = 1e-12;
  const double y = f(x);
  return (y > kNoise) - (y < -kNoise);
}

double bisect(const Polynomial& f, double low, double high) {
  constexpr int kHalvings = 70;
  const bool rising = f(low) < 0;
  for (int i = 0; i < kHalvings; ++i) {
    const double middle = (low + high) / 2;
    ((f(middle) < 0) == rising ? low : high) = middle;
  }
  return low;
}

struct Zeros {
  std::vector<double> crossing;  ///< With a change of sign, in ascending order.
  std::vector<double> touching;
};

/// Between two neighbouring extrema a polynomial is monotonic, so it crosses the axis there at most once.
Zeros zerosOf(const Polynomial& f) {
  constexpr double kBeyondAllZeros = 1e4;
  Zeros zeros;
  if (f.highestPower() < 1) return zeros;
  std::vector<double> ends = zerosOf(derivativeOf(f)).crossing;
  for (const double extremum : ends) {
    if (signAt(f, extremum) == 0) zeros.touching.push_back(extremum);
  }
  ends.push_back(kBeyondAllZeros);
  for (double start = -kBeyondAllZeros; const double end : ends) {
    if (signAt(f, start) * signAt(f, end) < 0) zeros.crossing.push_back(bisect(f, start, end));
    start = end;
  }
  return zeros;
}

std::string termText(const Polynomial& f) {
  std::vector<double> coefficients;
  for (int power = 0; power <= 4; ++power) coefficients.push_back(f.coefficient(power) / 100);
  return "y = " + base::polynomtext(coefficients);
}

std::string punktzukomma(std::string_view text) { return platform::replaceAll(text, ".", ","); }

void listPlaces(TZeichenkontext& k, const RealFunction& f, const std::string& name, std::vector<double> places,
                Color color) {
  const bool stellenMarkieren = k.cb3an;

  const Color ink = color == kYellow ? kInk : color;
  if (places.empty()) k.note("keine " + name, ink);
  std::ranges::sort(places);
  for (const double x : places) {
    if (stellenMarkieren) k.point(k.fromUnits({x, f(x)}), {}, color);
    k.note(name + " = " + punktzukomma(base::zahlzutextp(x, 1, 5)), ink);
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

  auto [zeros, touching] = zerosOf(hundredfold);
  zeros.insert(zeros.end(), touching.begin(), touching.end());
  k.note(termText(hundredfold), kBlue);
  listPlaces(k, polynomwert, "Nullstelle", zeros, kYellow);
  listPlaces(k, polynomwert, "Extremstelle", zerosOf(slope).crossing, kRed);
  listPlaces(k, polynomwert, "Wendestelle", zerosOf(derivativeOf(slope)).crossing, kTeal);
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
