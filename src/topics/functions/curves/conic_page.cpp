#include "topics/functions/curves/conic_page.h"

#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/text.h"
#include "plot/options.h"
#include "plot/programs.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

constexpr int kEquationSlot = 5, kXSlot = 6, kYSlot = 7, kAsymptoteSlot = 8;
constexpr double kLargestCoefficient = 1e12;
constexpr int kAsymptotes = 16;

double fieldOr(const ui::Edit& field, double fallback) {
  return base::feldzahlgeprueft(field.text()).value_or(fallback);
}

}  // namespace

ConicPage::ConicPage(base::PageWindow& window) : CurvesPage(window, {}) {
  onEnter = [this] { B6C(); };
  onRepaint = [this] { PB2.invalidate(); };
  protocolText = [this] { return report(); };
  LB3.setTabStops({190});
  // An example that shows at once what the page is for: an ellipse turned by 45°.
  E15.setText("1");
  E16.setText("1");
  E17.setText("1");
  E20.setText("-3");
  B6C();
}

std::optional<std::array<double, 6>> ConicPage::coefficients() {
  std::array<double, 6> c{};
  const std::array<const ui::Edit*, 6> fields{&E15, &E16, &E17, &E18, &E19, &E20};
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const std::string text = fields[k]->text();
    if (platform::trim(text).empty()) continue;
    const std::optional<double> value = base::feldzahlgeprueft(text);
    if (!value || std::abs(*value) > kLargestCoefficient) {
      L30.setCaption(std::string("Der Koeffizient ") + "ABCDEF"[k] + (value ? " ist zu groß." : " ist keine Zahl."));
      return std::nullopt;
    }
    c[k] = *value;
  }
  return c;
}

bool ConicPage::B6C() {
  const std::optional<std::array<double, 6>> c = coefficients();
  if (!c) return false;
  const ConicAnalysis conic = analyseConic(*c);
  auto& slots = terms::termspeicher.terme;
  slots[kXSlot] = conic.x;
  slots[kYSlot] = conic.y;
  slots[kAsymptoteSlot] = conic.asymptote;
  plot::kegelschnittpunkte = conic.points;
  L28.setCaption(conic.equation);
  L30.setCaption(conic.name);
  LB3.setItems(conic.lines);
  fillPlotList(*c);
  return true;
}

void ConicPage::fillPlotList(const std::array<double, 6>& c) {
  const ConicAnalysis conic = analyseConic(c);
  terms::termspeicher.terme[kEquationSlot] =
      typedConicEquation({E15.text(), E16.text(), E17.text(), E18.text(), E19.text(), E20.text()}, c);
  int bits = 0;
  if (C2.checked(0)) bits |= 4;
  if (C2.checked(1)) bits |= 8;
  if (C2.checked(2) && c[1] == 0) bits |= kAsymptotes;
  int points = 10;
  if (const auto n = base::feldzahlgeprueft(E24.text()); n && *n >= 1 && *n <= 1000) points = static_cast<int>(*n);
  double step = fieldOr(E23, 0.01);
  if (step <= 0) step = 0.01;
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistetext("#k");
  base::zeichenlistetext(" ");
  base::zeichenlistezahl(fieldOr(E21, -std::numbers::pi));
  base::zeichenlistezahl(fieldOr(E22, std::numbers::pi));
  base::zeichenlistezahl(step);
  base::zeichenlisteganzzahl(bits);
  base::zeichenlisteganzzahl(points);
  base::zeichenlisteganzzahl(static_cast<int>(conic.type));
  base::zeichenlistezahl(conic.theta);
  base::zeichenlistetext(conic.name);
}

void ConicPage::B5C() {
  if (B6C()) plot::showPlotWindow();
}

void ConicPage::PB2Paint() {
  ui::Canvas& canvas = PB2.canvas();
  canvas.clear();
  if (B6C()) drawCurvePreview(canvas, 6);
}

std::vector<std::string> ConicPage::report() {
  B6C();
  std::vector<std::string> lines{L20.caption()};
  const std::array<const ui::Edit*, 6> fields{&E15, &E16, &E17, &E18, &E19, &E20};
  for (std::size_t k = 0; k < fields.size(); ++k)
    lines.push_back(std::string(1, "ABCDEF"[k]) + " = " + fields[k]->text());
  lines.push_back(L27.caption());
  lines.push_back(L28.caption());
  lines.push_back(L29.caption() + ": " + L30.caption());
  for (const std::string& line : LB3.items()) lines.push_back(line);
  return lines;
}

const base::PageRegistration<ConicPage> registration(
    {.program = TForm20::kProgram, .page = 2, .title = "Kurven 2.Ordnung, Kegelschnitte", .helpContext = 338});

}  // namespace topics::functions
