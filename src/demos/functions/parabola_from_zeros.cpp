// The parabola y = a·(x − x1)·(x − x2) through two draggable zeros.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"
#include "demos/functions/polynomial.h"

namespace demos {
namespace {

constexpr double kStepsOfFactor = 25;

std::string productText(double factor, double first, double second) {
  const auto bracket = [](double zero) { return "(x" + zahlmitvorzeichen(-zero, 1, 2) + ")"; };
  return (factor == 1 ? "" : zahlzutext2(factor) + " ") + bracket(first) + "·" + bracket(second);
}

void nullstellenformzeichnen(TZeichenkontext& k) {
  const bool dickeLinie = k.cb1an;
  const bool gleichungen = k.cb2an;
  const bool ableitung = k.cb3an;

  const double factor = k.regler1 / kStepsOfFactor;
  const double first = k.toUnits(k.punktmenge[1]).x;
  const double second = k.toUnits(k.punktmenge[2]).x;
  Polynomial parabola{{factor}};
  parabola.addRoot(first);
  parabola.addRoot(second);
  const Vec2 vertex{(first + second) / 2, parabola((first + second) / 2)};

  if (ableitung) drawLinearFunction(k.pen(kRed), LinearFunction::through({vertex.x, 0}, 2 * factor));
  k.pen(kBlue, curveWidth(dickeLinie)).graph(parabola);
  k.point(k.fromUnits(vertex), "S");
  k.punktezeichnen();
  for (const int i : {1, 2}) k.tabellenpunkt(0, i, pointName(i), i, Input::X);
  if (!gleichungen) return;
  k.note("Scheitelpunkt " + punkttext(vertex));
  k.note("Gleichung y = " + productText(factor, first, second), kBlue);
  k.note("Normalform y = " + normalFormText(parabola));
}

const Registration registration({
    .number = 141,
    .paint = nullstellenformzeichnen,
    .labels = {{1, dividedBy(kStepsOfFactor)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(-75), s.origin(125)});
        },
    .drag = horizontal({1, 2}),
    .step = byRadio({regler1pendeln, swingX(1, 10)}),
});

}  // namespace
}  // namespace demos
