#include "topics/analysis/curve_sketching/functions_page.h"

#include <algorithm>

#include "base/dialogs.h"
#include "base/text_routines.h"
#include "terms/term_state.h"
#include "topics/analysis/curve_sketching/curve_sketching_window.h"
#include "topics/analysis/curve_sketching/function_evaluation.h"
#include "topics/analysis/curve_sketching/function_fields.h"
#include "topics/analysis/curve_sketching/plot_commands.h"
#include "topics/analysis/integrals/antiderivative.h"
#include "topics/analysis/integrals/integrals_window.h"

namespace topics::analysis {
namespace {

std::vector<std::string> tabCaptions() { return {std::begin(kLibraryTabs), std::end(kLibraryTabs)}; }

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

FunctionsPage::FunctionsPage(base::PageWindow& window)
    : Page(window),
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
          ui::hint("3.Ableitung von F1") | ui::width(kButtonWidth)),
      TC1(
          library_column_, tabCaptions(), [this] { TC1C(); }, ui::name("Register")) {
  onEnter = [this] { B1C(); };
  resultText = [this] { return LB7.items(); };
  for (int k = 1; k <= 6; ++k) {
    field(k).onMouseDown = [k](const ui::MouseEvent&) { eingabefeld = k; };
  }
  LB1.onClick = [this] { LB1C(); };
  LB1.onDoubleClick = [this] { B1C(); };
  // The function last drawn or discussed comes back; beside it an example with a point of intersection.
  const std::string& last = terms::termspeicher.terme[1];
  E1.setText(last.empty() ? "X^3-3*X" : last);
  E2.setText("2*SIN(X)");
  TC1C();
  D8C();
}

std::array<std::string, 6> FunctionsPage::terms() const {
  std::array<std::string, 6> texts;
  std::transform(fields_.begin(), fields_.end(), texts.begin(), [](const ui::Edit* e) { return e->text(); });
  return texts;
}

void FunctionsPage::B1C() {
  const Parameters p{.P = fieldNumber(E7, "den Parameter P"),
                     .Q = fieldNumber(E8, "den Parameter Q"),
                     .R = fieldNumber(E9, "den Parameter R"),
                     .D = fieldNumber(E26, "die Schrittweite D")};
  const std::array<std::string, 6> texts = terms();
  const PlotChoices choices = options_.choices();
  plotFunctions(texts, choices, p);
  for (int k = 0; k < 6; ++k) termfehlermelden(texts[k], std::to_string(k + 1));
  darstellungabschliessen(library_, choices.evolute);
  if (kategorie_ == 1) liste();
}

void FunctionsPage::D8C() {
  EvaluationRequest request{.from = fieldNumber(E21, "den Anfang des Intervalls"),
                            .to = fieldNumber(E22, "das Ende des Intervalls"),
                            .fromText = E21.text(),
                            .toText = E22.text()};
  terms::termspeicher.P = fieldNumber(E7, "den Parameter P");
  terms::termspeicher.Q = fieldNumber(E8, "den Parameter Q");
  terms::termspeicher.R = fieldNumber(E9, "den Parameter R");
  terms::termspeicher.parameterschritt = fieldNumber(E26, "die Schrittweite D");
  for (int k = 1; k <= 3; ++k) {
    request.functions[k - 1] = terms::termspeicher.terme[k] = field(k).text();
    termfehlermelden(field(k).text(), std::to_string(k));
  }
  if (slotReferenceFault()) {
    base::fehlermeldung(2);
    return;
  }
  LB7.setItems(evaluateFunctions(request));
}

void FunctionsPage::fillFrom(int target, const std::function<std::string(const std::string&)>& derive) {
  const std::string term = E1.text();
  if (term.find("F1") != std::string::npos) {
    base::fehlermeldung(2);
    return;
  }
  if (term.empty()) return;
  const std::string result = derive(term);
  // The first derivative and the antiderivative are written as they come; a higher one only when every step worked.
  if (result.empty() && target > 3) return;
  field(target).setText(result);
}

void FunctionsPage::SpeedButton1Click() {
  for (ui::Edit* e : fields_) e->clear();
}

void FunctionsPage::openIntegrals() {
  terms::termspeicher.terme[1] = E1.text();
  terms::termspeicher.terme[2] = E2.text();
  TFintegra().showModal();
  E1.setText(terms::termspeicher.terme[1]);
  E2.setText(terms::termspeicher.terme[2]);
  E1.setFocus();
}

void FunctionsPage::TC1C() {
  kategorie_ = std::max(0, TC1.index()) + 1;
  // The functions drawn last keep their order and are not edited by hand.
  const bool editable = kategorie_ >= 2;
  S3.setVisible(editable);
  S4.setVisible(editable);
  LB1.setSorted(editable);
  liste();
}

void FunctionsPage::liste() { LB1.setItems(library_.section(kategorie_ - 1)); }

void FunctionsPage::LB1C() {
  if (LB1.index() < 0) return;
  field(std::clamp(eingabefeld, 1, 6)).setText(LB1.currentItem());
}

void FunctionsPage::S4C() {
  if (!library_.add(kategorie_ - 1, E1.text())) return;
  saveFunctionLibrary(library_);
  liste();
}

void FunctionsPage::S3C() {
  if (LB1.index() < 0 || !library_.remove(kategorie_ - 1, LB1.currentItem())) return;
  saveFunctionLibrary(library_);
  liste();
}

const base::PageRegistration<FunctionsPage> registration(
    {.program = TFAnalysis::kProgram, .page = 0, .title = "Funktionsdarstellung", .helpContext = 782});

}  // namespace topics::analysis
