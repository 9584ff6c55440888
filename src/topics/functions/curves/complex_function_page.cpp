#include "topics/functions/curves/complex_function_page.h"

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "numbers/bignum/complex_term.h"
#include "platform/error.h"
#include "platform/text.h"
#include "terms/term_state.h"
#include "topics/functions/curves/function_tables.h"
#include "topics/functions/surface/surface_window.h"

namespace topics::functions {
namespace {}  // namespace

ComplexFunctionPage::ComplexFunctionPage(base::PageWindow& window) : CurvesPage(window, {.zoom = false}) {
  onEnter = [this] { D20C(); };
  protocolText = [this] { return report(); };
  LB5.setTabStops({180});
  LB6.setTabStops({60, 190, 320, 450, 580});
  LB5.onDoubleClick = [this] {
    LB5C();
    D20C();
  };
  LB5.setItems(base::textlisteladen("komfkt"));
  // The list opens on the example that the field shows, and on none where it shows another.
  for (int i = 0; i < LB5.count(); ++i) {
    if (exampleTerm(LB5.item(i)) == E43.text()) LB5.setIndex(i);
  }
  B11C();
}

std::string ComplexFunctionPage::exampleTerm(const std::string& line) {
  const std::size_t tab = line.find('\t');
  return tab == std::string::npos ? line : line.substr(tab + 1);
}

void ComplexFunctionPage::LB5C() {
  if (LB5.index() < 0) return;
  E43.setText(exampleTerm(LB5.currentItem()));
}

void ComplexFunctionPage::takeQ() {
  const double re = base::readNumber(E39), im = base::readNumber(E38);
  terms::termspeicher.Q = re;
  numbers::komplexq = {re, im};
}

void ComplexFunctionPage::refuseTerm() const {
  if (const std::string refusal = numbers::komplextermfehler(E43.text(), "F(Z)"); !refusal.empty())
    throw platform::ConversionError(refusal);
}

void ComplexFunctionPage::B11C() {
  LB6.clear();  // a refused entry leaves no table of the last one
  refuseTerm();
  takeQ();
  const Columns xs{base::readNumber(E33), base::readNumber(E34), base::readNumber(E35), base::readNumber(E70),
                   base::readNumber(E44)};
  // Empty bounds and resolution have the values that the fields then show.
  const double from = base::readNumberOr(E29, -3.141592653589793), to = base::readNumberOr(E30, 3.141592653589793);
  LB6.setItems(complexFunctionTable(E43.text(), xs, from, to, base::readNumberOr(E32, 0.01)));
  tabulated_ = E43.text();
}

void ComplexFunctionPage::D20C() {
  refuseTerm();  // the surface is drawn only of a term that the field takes
  takeQ();
  flaechenterm = E43.text();
  flaechenmodus = R3.checked() ? 1 : R4.checked() ? 3 : R12.checked() ? 4 : 2;
  Tfplot3d().showModal();
  flaechenmodus = 0;
}

std::vector<std::string> ComplexFunctionPage::report() const {
  if (LB6.count() == 0) return {};
  std::vector<std::string> lines{
      "Funktion = " + tabulated_, "Funktionswerte",
      "\t" + E33.text() + "\t" + E34.text() + "\t" + E35.text() + "\t" + E70.text() + "\t" + E44.text()};
  for (const std::string& row : LB6.items()) lines.push_back(row);
  return lines;
}

const base::PageRegistration<ComplexFunctionPage> registration(
    {.program = TForm20::kProgram, .page = 4, .title = "Komplexe Funktionen", .helpContext = 340});

}  // namespace topics::functions
