#include "topics/functions/analysis/quadratic_page.h"

#include <algorithm>
#include <array>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/format.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/functions/analysis/analysis_window.h"

namespace topics::functions {
namespace {

constexpr int kFieldWidth = 52;
/// The panel of the fields and the preview grows in a tall window.
constexpr int kTallScreen = 850;

ui::Options field(int number, std::string_view name) {
  return ui::width(kFieldWidth) | ui::upperCase() | ui::name(fmt::format("Funktion {}: {}", number, name)) |
         ui::takesNumber() | ui::mayBeEmpty() | ui::messageName(fmt::format("{} von Funktion {}", name, number));
}

/// Whether each field of the function is empty or holds a number, or a term in P, that a graph can show.
bool drawable(const QuadraticFields& function) {
  const ui::FieldRule rule{.takes = ui::Takes::Number, .min = -1e15, .max = 1e15, .mayBeEmpty = true};
  return std::ranges::all_of(std::array{function.a, function.b, function.c, function.x1, function.x2},
                             [&](const std::string& text) { return base::readFieldText(text, rule, {}).taken(); });
}

}  // namespace

QuadraticPage::FunctionFields::FunctionFields(ui::Container& table, int number, const ui::Handler& changed)
    : name(table, fmt::format("Funktion {}:", number)),
      a(table, "", "", changed, field(number, "A")),
      b(table, "", "", changed, field(number, "B")),
      c(table, "", "", changed, field(number, "C")),
      x1(table, "", "", changed, field(number, "x1")),
      x2(table, "", "", changed, field(number, "x2")) {}

QuadraticFields QuadraticPage::FunctionFields::texts() const {
  return {a.text(), b.text(), c.text(), x1.text(), x2.text()};
}

QuadraticPage::QuadraticPage(base::PageWindow& window) : AnalysisPage(window, {}) {
  vergroesserung = 1;
  onResize = [this] { quadrat.setHeight(form().height() > kTallScreen ? 460 : 340); };
  onEnter = [this] { B1C(); };
  onRepaint = [this] { PB3.invalidate(); };
  resultText = [this] { return ergebn.lines(); };
  E89.setText(base::zahlzutext(terms::termspeicher.P, 1, 4));
  base::zeichenlisteleeren();
  // An example that shows at once what the page is for: three parabolas that cut each other. Their vertices, zeros
  // and points of intersection lie within |x| < 2 and |y| <= 1.5, which the preview shows at every size of the window.
  function1_.a.setText("1");
  function1_.b.setText("-2");
  function2_.a.setText(base::defaultNumberShown("-0,5"));
  function2_.c.setText(base::defaultNumberShown("1,5"));
  function3_.x1.setText("-2");
  function3_.x2.setText("P");
  B1C();
}

std::array<QuadraticFields, 3> QuadraticPage::texts() const {
  return {function1_.texts(), function2_.texts(), function3_.texts()};
}

void QuadraticPage::fillPlotList() const {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  for (const QuadraticFields& function : texts()) {
    if (!drawable(function)) continue;  // left out while a field holds no number
    if (const std::string term = quadraticTerm(function); !term.empty()) base::zeichenlistefunktion(term);
  }
}

void QuadraticPage::E1C() {
  fillPlotList();
  // While P is being typed the picture keeps the last number it held.
  if (const base::FieldReading p = base::readFieldText(E89.text(), E89.fieldRule(), {}); p.taken())
    terms::termspeicher.P = p.value;
  PB3.invalidate();
}

void QuadraticPage::B1C() {
  ergebn.show({});  // a refused entry leaves no analysis of the last functions
  terms::termspeicher.P = base::readNumber(E89);
  ergebn.show(quadraticReport(texts()), {"  Analyse von", "  Beziehung"});
}

void QuadraticPage::B2C() {
  fillPlotList();
  plot::showPlotWindow();
}

void QuadraticPage::PB3Paint() { drawPlotPreview(PB3.canvas(), 6, 8); }

const base::PageRegistration<QuadraticPage> registration(
    {.program = TForm13::kProgram, .page = 0, .title = "Quadratische Funktionen", .helpContext = 530});

}  // namespace topics::functions
