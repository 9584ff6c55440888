// The polynomial through up to eight points, and the parabola through three points cut by a straight line.

#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"
#include "demos/functions/graph_tools.h"
#include "demos/functions/polynomial.h"

namespace demos {
namespace {

constexpr int kParabolaPoints = 3;
constexpr int kPointsWithLine = 5;

void noteTerm(TZeichenkontext& k, const Polynomial& f) {
  constexpr int kSummandsInLine = 5;
  std::string head;
  std::string tail;
  int summands = 0;
  for (int power = f.highestPower(); power >= 0; --power) {
    const std::string coefficient = coefficientText(f.coefficient(power));
    if (coefficient == "+0") continue;
    (summands++ < kSummandsInLine ? head : tail) += coefficient + powerText(power);
  }
  termbereinigen(head);
  k.note("y = " + head, kBlue);
  if (!tail.empty()) k.note("      " + tail, kBlue);
}

/// Draws the polynomial through the first `count` points and writes its term.
std::optional<Polynomial> polynomkonstruktionzeichnen(TZeichenkontext& k, int count, bool bold) {
  if (count < 2) return std::nullopt;
  std::vector<Vec2> nodes;
  for (const Vec2 point : k.points().first(count)) nodes.push_back(k.toUnits(point));
  const auto f = interpolationPolynomial(nodes);
  if (!f) {
    k.note("Keine Funktion, zwei gleiche Argumente!", kRed);
    return std::nullopt;
  }
  k.pen(kBlue, curveWidth(bold)).graph(*f);
  noteTerm(k, *f);
  return f;
}

void paintPolynomial(TZeichenkontext& k) {
  const bool dickeLinie = k.cb1an;

  polynomkonstruktionzeichnen(k, k.punktanzahl, dickeLinie);
  k.punktezeichnen();
  k.pointTable();
}

/// Where the parabola meets the line, from left to right; a touching line gives one place.
std::vector<double> meetingPlaces(const Polynomial& parabola, const LinearFunction& line) {
  constexpr double kTouching = 1e-12;
  const double a = parabola.coefficient(2);
  if (a == 0) return {};
  const double middle = (line.slope - parabola.coefficient(1)) / (2 * a);
  const double discriminant = square(middle) - (parabola.coefficient(0) - line.intercept) / a;
  if (std::abs(discriminant) < kTouching) return {middle};
  if (discriminant < 0) return {};
  return {middle - std::sqrt(discriminant), middle + std::sqrt(discriminant)};
}

void noteVertexAndZeros(TZeichenkontext& k, const Polynomial& parabola) {
  if (parabola.coefficient(2) == 0) return;
  const double vertex = -parabola.coefficient(1) / (2 * parabola.coefficient(2));
  k.note("Scheitelpunkt " + punkttext(vertex, parabola(vertex)));
  const std::vector<double> zeros = meetingPlaces(parabola, {});
  if (zeros.size() == 1) k.note("Nullstelle = " + zahlzutext4(zeros[0]));
  if (zeros.size() == 2) {
    k.note("1. Nullstelle = " + zahlzutext2(zeros[0]));
    k.note("2. Nullstelle = " + zahlzutext2(zeros[1]));
  }
}

void schnittpunktschreiben(TZeichenkontext& k, const Polynomial& parabola, double x) {
  k.note("Schnittpunkt " + punkttext(x, parabola(x)));
  k.point(k.fromUnits({x, parabola(x)}));
}

void geradeparabelschnitt(TZeichenkontext& k, const Polynomial& parabola, const Line& line) {
  if (const auto g = functionOfLine(k, line)) {
    k.note("Gerade y = " + g->text(), kRed);
    for (const double x : meetingPlaces(parabola, *g)) schnittpunktschreiben(k, parabola, x);
  } else {
    k.note("Gerade x = " + k.xwerttextkurz(line.a.x), kRed);
    schnittpunktschreiben(k, parabola, k.toUnits(line.a).x);
  }
}

void paintParabola(TZeichenkontext& k) {
  const bool werteAnzeigen = k.cb1an;
  const bool geradeDE = k.cb2an;
  const bool dickeLinien = k.cb3an;

  const auto parabola = polynomkonstruktionzeichnen(k, kParabolaPoints, dickeLinien);
  const bool withLine = parabola && geradeDE;
  k.punktanzahl = withLine ? kPointsWithLine : kParabolaPoints;
  if (parabola && werteAnzeigen) noteVertexAndZeros(k, *parabola);
  if (withLine) {
    const Line line{k.punktmenge[4], k.punktmenge[5]};
    k.pen(kRed, curveWidth(dickeLinien)).geraderealversetzt(line);
    if (werteAnzeigen) geradeparabelschnitt(k, *parabola, line);
  }
  k.punktezeichnen();
  k.pointTable();
}

Action swingFirstPoints() { return byRadio({swingX(1), swingY(1), swingX(2), swingY(2)}); }

const Registration polynomial({
    .number = 86,
    .paint = paintPolynomial,
    .start =
        [](Scene& s) {
          constexpr Vec2 kPoints[] = {{-5, 1}, {-3, -2}, {-1, 1}, {2, 2}, {5, -1}};
          s.setPointsInUnits(kPoints, s.fitting());
        },
    .points = {0, 8},
    .step = swingFirstPoints(),
});

const Registration parabola({
    .number = 168,
    .paint = paintParabola,
    .start =
        [](Scene& s) {
          s.setPoints(
              {s.design(120, 220), s.design(280, 270), s.design(350, 60), s.design(100, 360), s.design(400, 50)});
          // E lies on the right edge of the square the figure is laid out in, which a narrow picture ends at.
          fitStartFigure(s, s.points());
        },
    .step = swingFirstPoints(),
});

}  // namespace
}  // namespace demos
