#include "topics/analysis/curve_sketching/function_equations.h"

#include <algorithm>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/text_routines.h"
#include "platform/error.h"
#include "terms/term_state.h"
#include "topics/analysis/curve_sketching/function_fields.h"
#include "topics/analysis/integrals/antiderivative.h"
#include "topics/analysis/integrals/integrals_window.h"

namespace topics::analysis {
namespace {

std::string derivative(const std::string& term) { return base::ableitungstext(term); }

std::string derivedTwice(const std::string& term) {
  const std::string first = derivative(term);
  return first.empty() ? std::string() : derivative(first);
}

std::string derivedThrice(const std::string& term) {
  const std::string second = derivedTwice(term);
  return second.empty() ? std::string() : derivative(second);
}

}  // namespace

FunctionEquations::FunctionEquations(ui::Container& parent, const DrawingOptions& options)
    : Panel(parent, ui::dockTop()),
      options_(options),
      D5(
          row2_, "f1'", [this] { fillFrom(2, derivative); },
          ui::hint("1.Ableitung von F1 eintragen") | ui::width(kButtonWidth)),
      D6(
          row3_, "F(x)", [this] { fillFrom(3, [](const std::string& t) { return stammfunktionsuchen(t); }); },
          ui::hint("Stammfunktion von F1 eintragen") | ui::width(kButtonWidth)),
      D7(
          row4_, "f1''", [this] { fillFrom(4, derivedTwice); },
          ui::hint("2.Ableitung von F1") | ui::width(kButtonWidth)),
      D9(
          row5_, "f1'''", [this] { fillFrom(5, derivedThrice); },
          ui::hint("3.Ableitung von F1") | ui::width(kButtonWidth)) {
  for (int k = 1; k <= 6; ++k) {
    field(k).onMouseDown = [k](const ui::MouseEvent&) { eingabefeld = k; };
  }
  // The function last drawn or discussed comes back.
  E1.setText(terms::termspeicher.terme[1]);
}

std::array<std::string, 6> FunctionEquations::terms() const {
  std::array<std::string, 6> texts;
  std::transform(fields_.begin(), fields_.end(), texts.begin(), [](const ui::Edit* e) { return e->text(); });
  return texts;
}

Parameters FunctionEquations::parameters() const {
  return {.P = fieldNumber(E7, "Parameter P"),
          .Q = fieldNumber(E8, "Parameter Q"),
          .R = fieldNumber(E9, "Parameter R"),
          .D = fieldNumber(E26, "Schrittweite D")};
}

void FunctionEquations::useParameters() const {
  const Parameters p = parameters();
  terms::termspeicher.P = p.P;
  terms::termspeicher.Q = p.Q;
  terms::termspeicher.R = p.R;
  terms::termspeicher.parameterschritt = p.D;
}

void FunctionEquations::B1C() {
  const Parameters p = parameters();
  const std::array<std::string, 6> texts = terms();
  const PlotChoices choices = options_.choices();
  plotFunctions(texts, choices, p);
  bool faulty = false;
  for (int k = 0; k < 6; ++k) faulty = termfehlermelden(texts[k], std::to_string(k + 1)) || faulty;
  if (faulty) return;  // the plot window shows nothing for a function that is no term
  darstellungabschliessen(library, choices.evolute);
  if (onDrawn) onDrawn();
}

void FunctionEquations::fillFrom(int target, const std::function<std::string(const std::string&)>& derive) {
  const std::string term = E1.text();
  if (term.find("F1") != std::string::npos) {
    base::fehlermeldung(2);
    return;
  }
  if (term.empty()) return;
  const std::string result = derive(term);
  // A derivative that cannot be formed, as that of X^-1, leaves the field as it was and says so.
  if (result.empty()) throw platform::Error("Die Ableitung von " + base::quoted(term) + " kann nicht gebildet werden.");
  field(target).setText(base::shownTerm(result));  // with the decimal mark, as it is read back
}

void FunctionEquations::SpeedButton1Click() {
  for (ui::Edit* e : fields_) e->clear();
}

void FunctionEquations::openIntegrals() {
  terms::termspeicher.terme[1] = E1.text();
  terms::termspeicher.terme[2] = E2.text();
  TFintegra().showModal();
  E1.setText(terms::termspeicher.terme[1]);
  E2.setText(terms::termspeicher.terme[2]);
  E1.setFocus();
}

}  // namespace topics::analysis
