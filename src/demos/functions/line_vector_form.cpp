// Every point of a line is reached by a support vector plus a multiple of a direction vector.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

constexpr double kStepsPerUnit = 25;
constexpr double kTenths = 10;
constexpr double kFormulaSize = 13;
constexpr double kRowHeight = 54;

/// Writes a text that begins at the left middle `at`, and returns where it ends.
Vec2 write(TZeichenkontext& k, Vec2 at, std::string_view text, Color color) {
  k.font(color, kFormulaSize).textschreiben(at, text, Anchor::Left);
  return at + Vec2{k.leinwand().textWidth(text), 0};
}

/// The same for a letter with an arrow above it.
Vec2 writeVectorName(TZeichenkontext& k, Vec2 at, std::string_view name, Color color) {
  const Vec2 end = write(k, at, name, color);
  const Vec2 tip = end + Vec2{2, -11};
  k.pen(color, kThin).linieintversetzt({at.x, tip.y}, tip);
  k.polyline({tip + Vec2{-4, -2.5}, tip, tip + Vec2{-4, 2.5}});
  return end;
}

/// "name = " and a column vector.
void vektortextzeichnen(TZeichenkontext& k, Vec2 at, std::string_view name, Color color, Vec2 vector) {
  constexpr double kBracketRadius = 40;
  constexpr double kBracketSweep = 1.1;
  constexpr double kHalfWidth = 34;
  write(k, writeVectorName(k, at, name, color), " =", color);
  const Vec2 middle = at + Vec2{40 + kHalfWidth, 0};
  k.font(color, 11).textschreiben(middle, zahlzutext2(vector.x), Anchor::Bottom);
  k.textschreiben(middle, zahlzutext2(vector.y), Anchor::Top);
  k.pen(color);
  for (const double side : {0.0, kPi}) {
    const Vec2 center = middle + heading(side) * (kHalfWidth - kBracketRadius);
    k.arc({center, kBracketRadius}, side - kBracketSweep / 2, kBracketSweep);
  }
}

void writeRelation(TZeichenkontext& k, Vec2 at, double factor) {
  at = write(k, writeVectorName(k, at, "c", kGreen), " = ", kInk);
  at = writeVectorName(k, at, "a", kBlue);
  const std::string summand = summandtext(factor, 1, 3);
  if (!summand.empty()) writeVectorName(k, write(k, at, " " + summand + " ", kInk), "b", kRed);
}

void drawVector(TZeichenkontext& k, Vec2 from, Vec2 to, std::string_view name, Color color) {
  if (from == to) return;
  const Vec2 start = k.fromUnits(from);
  const Vec2 tip = k.fromUnits(to);
  k.pen(color, kThick).arrow(start, tip);
  writeVectorName(k, midpoint(start, tip) - perpendicular(normalized(tip - start)) * 18 - Vec2{5, 0}, name, color);
}

void geradevektorzeichnen(TZeichenkontext& k) {
  const bool cGleichAPlusB = k.cb1an;

  const LinearFunction line{k.regler2 / kTenths, k.regler1 / kStepsPerUnit};
  const auto pointAt = [&](int steps) { return Vec2{steps / kStepsPerUnit, line(steps / kStepsPerUnit)}; };
  const int stepsToC = cGleichAPlusB ? k.regler3 + k.regler4 : k.regler6;
  const Vec2 a = pointAt(k.regler3);
  const Vec2 b = pointAt(k.regler3 + k.regler4) - a;
  const Vec2 c = pointAt(stepsToC);

  drawLinearFunction(k.pen(kInk), line);
  drawVector(k, {}, a, "a", kBlue);
  drawVector(k, a, a + b, "b", kRed);
  drawVector(k, {}, c, "c", kGreen);

  const Vec2 card = drawFormulaCard(k, {170, 3 * kRowHeight + (k.regler4 != 0 ? 36 : 0)});
  const auto row = [&](double index) { return card + Vec2{2, (index + 0.5) * kRowHeight}; };
  vektortextzeichnen(k, row(0), "a", kBlue, a);
  vektortextzeichnen(k, row(1), "b", kRed, b);
  vektortextzeichnen(k, row(2), "c", kGreen, c);
  if (k.regler4 != 0) writeRelation(k, row(2.9), 1.0 * (stepsToC - k.regler3) / k.regler4);
}

/// Slider 6 gives the place of c and slider 7 its factor; each follows the other.
void linkFactorAndPlace(Scene& s, int slider, int) {
  if (slider == 7) {
    s.placeSlider(6, s.regler3 + s.regler7 * s.regler4 / kTenths);
  } else if (s.regler4 != 0) {
    s.placeSlider(7, kTenths * (s.regler6 - s.regler3) / s.regler4);
  }
}

std::string unlabelled(const Scene&, int) { return {}; }

const Registration registration({
    .number = 42,
    .paint = geradevektorzeichnen,
    .labels = {{1, dividedBy(kStepsPerUnit)},
               {2, dividedBy(kTenths, 1)},
               {3, dividedBy(kStepsPerUnit)},
               {4, unlabelled},
               {6, unlabelled},
               {7, dividedBy(kTenths, 1)}},
    .onSlider = linkFactorAndPlace,
});

}  // namespace
}  // namespace demos
