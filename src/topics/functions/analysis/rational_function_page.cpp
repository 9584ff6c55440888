#include "topics/functions/analysis/rational_function_page.h"

#include <cmath>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "platform/format.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/functions/analysis/analysis_window.h"

namespace topics::functions {
namespace {

constexpr int kFieldWidth = 56;
constexpr int kTallScreen = 850;
enum PlotItem { kNumerator, kDenominator, kFirst, kSecond, kThird, kAsymptote, kPoleLines };

constexpr double kLargestCoefficient = 1e9;

ui::Options field(char name, int power) {
  const std::string coefficient = fmt::format("{}{}", name, power);
  return ui::width(kFieldWidth) | ui::upperCase() | ui::name(coefficient) |
         ui::takesNumber(-kLargestCoefficient, kLargestCoefficient) | ui::mayBeEmpty() |
         ui::messageName("Koeffizient " + coefficient);
}

}  // namespace

RationalFunctionPage::PolynomialRow::PolynomialRow(ui::Container& table, char name, const ui::Handler& changed)
    : a3(table, "", "", changed, field(name, 3)),
      x3(table, "· X³ +"),
      a2(table, "", "", changed, field(name, 2)),
      x2(table, "· X² +"),
      a1(table, "", "", changed, field(name, 1)),
      x1(table, "· X +"),
      a0(table, "", "", changed, field(name, 0)),
      name(table, fmt::format("= {}(x)", name)) {}

void RationalFunctionPage::PolynomialRow::showZeros() {
  for (ui::Edit* edit : {&a3, &a2, &a1, &a0}) {
    const std::optional<double> value = base::readOptionalNumber(*edit);
    if (value && *value != 0 && writtenAsZero(*value)) base::showValueUsed(*edit, "0");
  }
}

std::array<double, 4> RationalFunctionPage::PolynomialRow::values() const {
  std::array<double, 4> values{};
  // An empty coefficient is 0, as in writing.
  for (int i = 0; const ui::Edit* edit : {&a3, &a2, &a1, &a0})
    values[i++] = base::readOptionalNumber(*edit).value_or(0);
  return values;
}

RationalFunctionPage::RationalFunctionPage(base::PageWindow& window) : AnalysisPage(window, {}) {
  vergroesserung = 1;
  onResize = [this] { gebroc.setHeight(form().height() > kTallScreen ? 460 : 320); };
  onEnter = [this] { B1C(); };
  onRepaint = [this] { PB14.invalidate(); };
  resultText = [this] { return ergebn.lines(); };
  // f(x) = (x³ - x)/4 : (x² - x - 2) = x(x - 1)/(4(x - 2)) but at -1, with a hole there, a pole at 2, the asymptote
  // y = (x + 1)/4 and both extreme points within the preview.
  g_.a3.setText(base::defaultNumberShown("0,25"));
  g_.a1.setText(base::defaultNumberShown("-0,25"));
  h_.a2.setText("1");
  h_.a1.setText("-1");
  h_.a0.setText("-2");
  CL2.setChecked(kAsymptote, true);
  CL2.setChecked(kPoleLines, true);
  B1C();
}

RationalCoefficients RationalFunctionPage::coefficients() const {
  const std::array<double, 4> g = g_.values(), h = h_.values();
  return {g[0], g[1], g[2], g[3], h[0], h[1], h[2], h[3]};
}

bool RationalFunctionPage::B1C() {
  ergebn.show({});  // a refused coefficient leaves no analysis of the last function
  // The function is computed as its text writes it, so a coefficient too small for the text's decimals is 0.
  g_.showZeros();
  h_.showZeros();
  const RationalFunction f = rationalFunction(coefficients());
  ergebn.show(f.lines, {"Funktion", "1.Ableitung", "2.Ableitung", "3.Ableitung", "Asymptote"});
  // A failed calculation leaves nothing behind that the plot window could take for its result.
  std::array<std::string, 11>& slots = terms::termspeicher.terme;
  slots[1] = f.term;
  slots[2] = f.asymptote;
  slots[3] = f.denominator;
  slots[4] = f.numerator;
  slots[5].clear();
  slots[6] = f.thirdDerivative;
  polstellen = f.poles;
  if (f.error == 0) return true;
  base::fehlermeldung(f.error);
  return false;
}

void RationalFunctionPage::B2C() {
  if (!B1C()) return;
  const auto& slots = terms::termspeicher.terme;
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(slots[1]);
  if (CL2.checked(kNumerator)) base::zeichenlistefunktion(slots[4]);
  if (CL2.checked(kDenominator)) base::zeichenlistefunktion(slots[3]);
  if (CL2.checked(kAsymptote)) base::zeichenlistefunktion(slots[2]);
  for (const int order : {1, 2}) {
    if (!CL2.checked(order == 1 ? kFirst : kSecond)) continue;
    base::zeichenlistetext("#A");
    base::zeichenlistetext(std::to_string(order));
    base::zeichenlistetext(slots[1]);
  }
  if (CL2.checked(kThird)) base::zeichenlistefunktion(slots[6]);
  if (CL2.checked(kPoleLines)) {
    for (const double x : polstellen) {
      base::zeichenlistetext("#G");
      base::zeichenlistezahl(x);
    }
  }
  plot::showPlotWindow();
}

void RationalFunctionPage::PB14Paint() {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  try {
    if (const std::string term = rationalTerm(coefficients()); !term.empty()) {
      terms::termspeicher.terme[1] = term;
      base::zeichenlistefunktion(term);
    }
  } catch (const platform::Error&) {
    // Until the fields hold numbers the preview shows the axes alone; "Berechnung" says what is wrong.
  }
  drawPlotPreview(PB14.canvas(), 6, 8);
}

const base::PageRegistration<RationalFunctionPage> registration(
    {.program = TForm13::kProgram, .page = 2, .title = "Gebrochenrationale Funktionen", .helpContext = 532});

}  // namespace topics::functions
