#include "topics/analysis/curve_sketching/equation_page.h"

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/term_field.h"
#include "platform/error.h"
#include "platform/format.h"
#include "terms/term.h"
#include "terms/term_state.h"
#include "topics/analysis/curve_sketching/function_fields.h"

namespace topics::analysis {

EquationPage::EquationPage(base::PageWindow& window, DrawingOptions::Points points, std::string_view runCaption)
    : Page(window), options_(*this, points), D4(buttons_, runCaption, [this] { B4C(); }) {
  onEnter = [this] { B4C(); };  // as the default button, the page's computation
  E14.setReadOnly(CB25.checked());
  E15.setReadOnly(CB26.checked());
}

Parameters EquationPage::readParameters() const {
  Parameters p;
  terms::termspeicher.P = p.P = fieldNumber(E16, "Parameter P");
  terms::termspeicher.Q = p.Q = fieldNumber(E23, "Parameter Q");
  terms::termspeicher.R = p.R = fieldNumber(E25, "Parameter R");
  terms::termspeicher.parameterschritt = p.D = fieldNumber(E27, "Schrittweite D");
  return p;
}

Derivatives EquationPage::ablbest() {
  const std::string f = E13.text();
  // Slot 1 can refer to no other slot.
  for (int k = 1; k <= 5; ++k) {
    if (f.find(fmt::format("F{}", k)) != std::string::npos) throw platform::Error(base::errorText(2));
  }
  // The function, and a derivative that the page is to take as typed, are read as every term field reads its term.
  for (const ui::Edit* field : {&E13, CB25.checked() ? nullptr : &E14, CB26.checked() ? nullptr : &E15}) {
    // The refusal says where a text that is no term breaks, as at the missing "*" of 3X.
    if (field) base::throwRefusal(base::termFieldRefusal(*field));
  }
  terms::termspeicher.terme[1] = f;
  termfehlermelden(f, "1");
  const Derivatives d = derivativesOf({.term = f,
                                       .deriveFirst = CB25.checked(),
                                       .deriveSecond = CB26.checked(),
                                       .ownFirst = E14.text(),
                                       .ownSecond = E15.text()});
  terms::termspeicher.terme[2] = d.first;
  terms::termspeicher.terme[3] = d.second;
  E14.setText(base::shownTerm(d.first));  // with the decimal mark, as it is read back
  E15.setText(base::shownTerm(d.second));
  // An empty field says why its derivative is missing.
  E14.setPlaceholder(d.firstMissing);
  E15.setPlaceholder(d.secondMissing);
  return d;
}

std::pair<double, double> EquationPage::interval() {
  const double from = fieldNumber(E17, "Intervallanfang"), to = fieldNumber(E18, "Intervallende");
  const std::pair<double, double> taken = discussionInterval(from, to);
  if (taken.second != to) base::showValueUsed(E18, base::distinctNumberText(taken.second));
  return taken;
}

platform::Lines EquationPage::reportHead() const {
  return {"Funktion f(x)",
          E13.text(),
          "1.Ableitung",
          E14.text(),
          "2.Ableitung",
          E15.text(),
          "Parameter P = " + E16.text() + ", Parameter Q = " + E23.text(),
          "Intervall von " + E17.text() + " bis " + E18.text()};
}

void EquationPage::B3C() {
  const Parameters p = readParameters();
  const Derivatives d = ablbest();
  DiscussedPlot plot{.f = E13.text(), .first = d.first, .second = d.second};
  addToPlot(plot);
  const PlotChoices choices = options_.choices();
  plotDiscussed(plot, choices, p);
  FunctionLibrary library = loadFunctionLibrary();
  darstellungabschliessen(library, choices.evolute);
}

void EquationPage::SpeedButton2Click() {
  E13.clear();
  E14.clear();
  E15.clear();
}

}  // namespace topics::analysis
