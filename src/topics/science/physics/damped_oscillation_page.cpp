#include "topics/science/physics/damped_oscillation_page.h"

#include <algorithm>
#include <cmath>

#include "base/drawing.h"
#include "base/number_text.h"
#include "base/output.h"
#include "pages/formula.h"
#include "pages/formula_layout.h"
#include "platform/ui/canvas.h"
#include "topics/science/physics/damped_oscillation.h"
#include "topics/science/physics/physics_window.h"

namespace topics::science {
namespace {

constexpr ui::Color kBlue{0, 0, 255}, kRed{255, 0, 0};
constexpr std::string_view kEquation = "m·x''+k·x'+D·x=0";

/// The field's value, or the fallback written into the field where the value is unusable.
double positiveOr(ui::Edit& field, double fallback, std::string_view shown) {
  const double value = base::feldzahlgeprueft(field.text()).value_or(0);
  if (value > 0 && std::isfinite(value)) return value;
  field.setText(shown);
  return fallback;
}

double finiteOr(const ui::Edit& field) {
  const double value = base::feldzahlgeprueft(field.text()).value_or(0);
  return std::isfinite(value) ? std::clamp(value, -1e150, 1e150) : 0;
}

}  // namespace

DampedOscillationPage::DampedOscillationPage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { PB6.invalidate(); };
  protocolText = [this] { return textOutput(); };
  LB4.setTabWidth(100);
}

void DampedOscillationPage::drawFormula() {
  ui::Canvas& canvas = I1.canvas();
  canvas.clear(I1.background());
  const pages::Formula formula = pages::parseFormula(kEquation);
  ui::Font font = canvas.font;
  pages::Figure figure;
  for (font.size = 12; font.size > 6; --font.size) {  // the largest size that fits the panel
    figure = pages::layOutFormula(formula, font, pages::FormulaStyle::Display);
    if (figure.width <= canvas.width() - 8) break;
  }
  figure.draw(canvas, {std::max(0.0, (canvas.width() - figure.width) / 2),
                       (canvas.height() + figure.ascent - figure.descent) / 2});
}

void DampedOscillationPage::D6c() {
  const double x0 = finiteOr(F4), v0 = finiteOr(F5), k = finiteOr(F7);
  const double D = positiveOr(F6, 0.5, "0.5"), m = positiveOr(F8, 10, "10");
  // The computation covers the span typed, at least a second.
  double T = base::feldzahlgeprueft(F9.text()).value_or(0);
  if (!(T >= 1) || !std::isfinite(T)) {
    T = 1;
    F9.setText("1");
  }
  T = std::min(T, 1e6);
  ui::Canvas& canvas = PB6.canvas();
  canvas.clear();
  const int w = PB6.width(), h = PB6.height(), cy = h / 2, columns = std::max(1, w - 30);
  canvas.font.name = "Verdana";
  canvas.font.size = 10;
  canvas.font.bold = true;
  canvas.pen = ui::Pen{ui::kBlack};
  base::pfeilzeichnen(canvas, 20, cy, w - 10, cy);
  base::pfeilzeichnen(canvas, 20, h - 10, 20, 10);
  canvas.brush = ui::Brush::clear();
  canvas.textOut(w - 30, cy + 5, "t");
  canvas.font.color = kBlue;
  canvas.textOut(30, 10, "s");
  canvas.font.color = kRed;
  canvas.textOut(30, 26, "v");
  canvas.font.color = ui::kBlack;
  canvas.font.bold = false;
  for (int quarter = 1; quarter <= 3; ++quarter) {
    canvas.textOut(quarter * columns / 4 + 10, cy + 2, base::zahlzutext2(quarter * T / 4));
  }

  const std::vector<OscillatorState> states = dampedOscillation(x0, v0, D, k, m, T / columns, columns);
  double xmax = 0, vmax = 0;
  for (const OscillatorState& s : states) {
    xmax = std::max(xmax, std::abs(s.x));
    vmax = std::max(vmax, std::abs(s.v));
  }
  // At rest (x₀ = v₀ = 0) both curves lie on the axis.
  if (!(xmax > 0) || !std::isfinite(xmax)) xmax = 1;
  if (!(vmax > 0) || !std::isfinite(vmax)) vmax = 1;
  const auto row = [&](double value, double largest, int margin) {
    const double y = cy - (h - margin) / 2.0 * value / largest;
    return std::isfinite(y) ? std::round(y) : cy;
  };
  platform::Lines lines;
  for (std::size_t i = 0; i < states.size(); ++i) {
    const OscillatorState& s = states[i];
    if (i > 0) {
      const OscillatorState& before = states[i - 1];
      const double c = 20 + static_cast<double>(i) - 1;
      canvas.pen = ui::Pen{kBlue};
      canvas.line(c, row(before.x, xmax, 50), c + 1, row(s.x, xmax, 50));
      canvas.pen = ui::Pen{kRed};
      canvas.line(c, row(before.v, vmax, 60), c + 1, row(s.v, vmax, 60));
    }
    lines.push_back("   " + base::zahlzutext(s.t, 1, 5) + "\t" + base::zahlzutext(s.x, 1, 5) + "\t" +
                    base::zahlzutext(s.v, 1, 5));
  }
  LB4.setItems(std::move(lines));
}

platform::Lines DampedOscillationPage::textOutput() const {
  platform::Lines lines{"Schwingungsdifferenzialgleichung"};
  for (const ui::Edit* field : {&F4, &F5, &F6, &F7, &F8, &F9}) lines.push_back(field->caption() + " " + field->text());
  lines.push_back("Zeit in s\tAuslenkung\tGeschwindigkeit");
  for (const std::string& line : LB4.items()) lines.push_back(line);
  return lines;
}

const base::PageRegistration<DampedOscillationPage> registration({.program = Tphy2::kProgram,
                                                                  .page = Tphy2::kOscillation,
                                                                  .title = "Schwingungsdifferenzialgleichung",
                                                                  .helpContext = 154});

}  // namespace topics::science
