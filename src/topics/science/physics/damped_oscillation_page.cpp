#include "topics/science/physics/damped_oscillation_page.h"

#include <algorithm>
#include <cmath>

#include "base/drawing.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "pages/formula.h"
#include "pages/formula_layout.h"
#include "platform/error.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/science/physics/damped_oscillation.h"
#include "topics/science/physics/physics_window.h"

namespace topics::science {
namespace {

constexpr ui::Color kBlue{0, 0, 255}, kRed{255, 0, 0};
constexpr std::string_view kEquation = "m·x''+k·x'+D·x=0";

bool finite(const std::vector<OscillatorState>& states) {
  return std::ranges::all_of(states, [](const OscillatorState& s) { return std::isfinite(s.x) && std::isfinite(s.v); });
}

}  // namespace

DampedOscillationPage::DampedOscillationPage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { calculate(); };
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

std::vector<OscillatorState> DampedOscillationPage::integrate() {
  const double x0 = base::readNumber(F4), v0 = base::readNumber(F5), k = base::readNumber(F7);
  // No spring constant, mass or span of 0 or less: the mass divides the forces, and the others leave no oscillation.
  // An empty field takes the value named for it, and shows it.
  const double D = base::readNumberOr(F6, 0.5), m = base::readNumberOr(F8, 10);
  // The computation covers the span typed, at least a second.
  double T = base::readNumber(F9);
  if (T < 1) {
    T = 1;
    base::showValueUsed(F9, "1");
  }
  const int columns = std::max(1, PB6.width() - 30);
  return dampedOscillation(x0, v0, D, k, m, T / columns, columns);
}

void DampedOscillationPage::calculate() {
  PB6.invalidate();  // a refused entry leaves neither the table nor the curves of the last one
  if (!finite(integrate())) {
    ui::showMessage(
        "Mit diesen Werten wächst die Schwingung in der schrittweisen Rechnung über alle Grenzen. Wählen Sie eine "
        "kleinere Dämpfung oder Federkonstante, eine größere Masse oder eine kürzere Berechnungszeit.");
  }
}

void DampedOscillationPage::D6c() {
  std::vector<OscillatorState> states;
  try {
    states = integrate();
  } catch (const platform::ConversionError&) {
    states.clear();  // "Berechnung" names the field
  }
  ui::Canvas& canvas = PB6.canvas();
  canvas.clear();
  if (states.empty() || !finite(states)) {
    LB4.clear();
    return;
  }
  const double T = states.back().t;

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
