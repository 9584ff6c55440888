// Up to four power functions side by side, also with x added, as reciprocals or under a root.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

/// What is made of the power, with the texts before and after the exponent.
struct Form {
  double (*apply)(double power, double x);
  const char* before;
  const char* after;
};

constexpr Form kForms[] = {
    {[](double power, double) { return power; }, "y = x", ""},
    {[](double power, double x) { return power + x; }, "y = x", " + x"},
    {[](double power, double) { return power != 0 ? 1 / power : kUndefined; }, "y = 1/x", ""},
    {[](double power, double) { return power >= 0 ? std::sqrt(power) : kUndefined; }, "y = √x", ""},
};

struct Curve {
  double exponent;
  Color color;
};

double potenzwert(const Form& form, double x, double exponent) {
  const double power = std::pow(x, exponent);
  return std::isfinite(power) ? form.apply(power, x) : kUndefined;
}

std::vector<Curve> chosenCurves(const Scene& s) {
  const Curve all[] = {
      {s.regler1 / 50.0, kBlue}, {s.regler2 / 10.0, kRed}, {s.regler3 / 10.0, kMagenta}, {s.regler4 / 10.0, kGray}};
  std::vector<Curve> chosen;
  for (int i = 0; i < std::ssize(all); ++i) {
    if (s.check(i + 1).checked) chosen.push_back(all[i]);
  }
  return chosen;
}

void drawTerms(TZeichenkontext& k, const Form& form, const std::vector<Curve>& curves) {
  constexpr double kLineHeight = 25;
  constexpr double kRaise = 5;
  Vec2 line = drawFormulaCard(k, {116, kLineHeight * curves.size()});
  for (const Curve& curve : curves) {
    Vec2 at = line;
    const auto write = [&](const std::string& text, double size, double drop) {
      k.font(curve.color, size).textschreiben(at + Vec2{0, drop}, text);
      at.x += k.leinwand().textWidth(text) + 1;
    };
    write(form.before, 11, kRaise);
    write(zahlzutext2(curve.exponent), 8.5, 1);
    write(form.after, 11, kRaise);
    line.y += kLineHeight;
  }
}

void potenzfunktionzeichnen(TZeichenkontext& k) {
  const bool dickeLinien = k.cb5an;

  const Form& form = kForms[std::min<int>(k.selectedRadio(), std::size(kForms)) - 1];
  const std::vector<Curve> curves = chosenCurves(k);
  for (const Curve& curve : curves) {
    k.pen(curve.color, curveWidth(dickeLinien)).graph([&](double x) { return potenzwert(form, x, curve.exponent); });
  }
  if (!curves.empty()) drawTerms(k, form, curves);
}

const Registration registration({
    .number = 196,
    .paint = potenzfunktionzeichnen,
    .labels = {{1, dividedBy(50)}, {2, dividedBy(10, 1)}, {3, dividedBy(10, 1)}, {4, dividedBy(10, 1)}},
    .step = regler1pendeln,
});

}  // namespace
}  // namespace demos
