// The functions y = a·g(x − b) + c + d·g(x − e), where g is the floor function or the absolute value.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"
#include "platform/text.h"

namespace demos {
namespace {

struct Parameters {
  double a, b, c, d, e;

  double value(double (*g)(double), double x) const { return a * g(x - b) + c + d * g(x - e); }
};

/// The sliders of b, c and e have `shiftSteps` positions to the unit.
Parameters parameters(const Scene& s, double shiftSteps) {
  return {s.regler3 / 100.0, s.regler1 / shiftSteps, s.regler2 / shiftSteps, s.regler6 / 100.0, s.regler4 / shiftSteps};
}

std::vector<SliderFormat> labels(double shiftSteps) {
  const Format shift = dividedBy(shiftSteps);
  return {{1, shift}, {2, shift}, {3, dividedBy(100)}, {4, shift}, {6, dividedBy(100)}};
}

std::string equationText(const Parameters& p, const std::string& open, const std::string& close) {
  const auto bracket = [&](double shift) { return open + platform::trim("x " + summandtext(-shift, 1, 2)) + close; };
  std::string text = p.a != 0 ? zahlzutext2(p.a) + " " + bracket(p.b) + " " + summandtext(p.c, 1, 2) : zahlzutext2(p.c);
  text = platform::trim(text);
  if (p.d != 0) text += " " + zahlmitvorzeichen(p.d, 1, 2) + " " + bracket(p.e);
  return "y = " + text;
}

// The floor function

constexpr double kFloorShiftSteps = 100;

/// The places where the function can jump, in ascending order, between two places beyond the picture.
std::vector<double> stepEnds(const Scene& s, const Parameters& p) {
  const double left = s.toUnits(s.bounds().topLeft()).x - 1;
  const double right = s.toUnits(s.bounds().bottomRight()).x + 1;
  std::vector<double> ends{left, right};
  for (const auto& [factor, shift] : {std::pair{p.a, p.b}, std::pair{p.d, p.e}}) {
    if (factor == 0) continue;
    for (double whole = std::ceil(left - shift); whole + shift < right; ++whole) ends.push_back(whole + shift);
  }
  std::ranges::sort(ends);
  return ends;
}

void abrundungsfunktionzeichnen(TZeichenkontext& k) {
  const bool dickeLinie = k.cb1an;
  const bool gleichung = k.cb2an;

  constexpr double kShortestStep = 1e-9;
  const Parameters p = parameters(k, kFloorShiftSteps);
  const std::vector<double> ends = stepEnds(k, p);
  const double width = curveWidth(dickeLinie);
  k.pen(kBlue, width).fill(kBlue);
  for (std::size_t i = 1; i < ends.size(); ++i) {
    if (ends[i] - ends[i - 1] < kShortestStep) continue;
    const double y = p.value([](double u) { return std::floor(u); }, (ends[i - 1] + ends[i]) / 2);
    const Vec2 start = k.fromUnits({ends[i - 1], y});
    k.linieintversetzt(start, k.fromUnits({ends[i], y}));
    // The left end of a step belongs to it. The graph runs on beyond the picture, but a dot that the edge would cut
    // is left out, as is the first piece's, which starts beyond the edge and not at a jump.
    const bool whole = k.bounds().inflated(-width).contains(start);
    if (i > 1 && whole) k.kreisrealversetzt(start, width);
  }
  if (gleichung) k.note(equationText(p, "[", "]"), kBlue);
}

// The absolute value

constexpr double kAbsoluteShiftSteps = 50;

/// From right to left; missing if a whole piece of the graph lies on the x axis.
std::optional<std::vector<double>> zeros(const Parameters& p) {
  constexpr double kTolerance = 1e-9;
  std::vector<double> found;
  // The function is linear wherever x − b and x − e keep their signs.
  for (const int signB : {1, -1}) {
    for (const int signE : {1, -1}) {
      const LinearFunction piece{signB * p.a + signE * p.d, p.c - signB * p.a * p.b - signE * p.d * p.e};
      if (const auto x = piece.zero()) {
        const bool inPiece = signB * (*x - p.b) > -kTolerance && signE * (*x - p.e) > -kTolerance;
        if (inPiece && (found.empty() || found.back() - *x > kTolerance)) found.push_back(*x);
      } else if (std::abs(piece.intercept) < kTolerance && (signB == signE || signB * (p.e - p.b) > 0)) {
        return std::nullopt;
      }
    }
  }
  return found;
}

void showZeros(TZeichenkontext& k, const Parameters& p) {
  const auto places = zeros(p);
  if (!places) return k.note("unendlich viele Nullstellen");
  std::vector<std::string> texts;
  for (const double x : *places) {
    texts.push_back(zahlzutext2(x));
    k.point(k.fromUnits({x, 0}));
  }
  k.note(texts.empty() ? "keine Nullstelle" : "Nullstelle " + platform::join(texts, " ; "));
}

void betragsfunktionzeichnen(TZeichenkontext& k) {
  const bool werteAnzeigen = k.cb1an;
  const bool dickeLinie = k.cb2an;

  const Parameters p = parameters(k, kAbsoluteShiftSteps);
  k.pen(kBlue, curveWidth(dickeLinie)).graph([&](double x) {
    return p.value([](double u) { return std::abs(u); }, x);
  });
  if (!werteAnzeigen) return;
  k.note(equationText(p, "|", "|"), kBlue);
  if (p.d == 0) k.note("Scheitelpunkt " + punkttext(p.b, p.c));
  showZeros(k, p);
}

const Registration floorFunction({
    .number = 167,
    .paint = abrundungsfunktionzeichnen,
    .labels = labels(kFloorShiftSteps),
    .step = swingChosenSlider(),
});

const Registration absoluteValue({
    .number = 166,
    .paint = betragsfunktionzeichnen,
    .labels = labels(kAbsoluteShiftSteps),
    .step = swingChosenSlider(),
});

}  // namespace
}  // namespace demos
