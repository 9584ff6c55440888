#include "topics/algebra/workbench/polynomial_page.h"

#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/algebra/workbench/algebra_window.h"

namespace topics::algebra {
namespace {

/// The term with a blank on each side of its plus and minus signs, so that a long one wraps between its summands:
/// "X^5 - 5*X^3 + 4*X", with the decimal mark. A sign after ^, ( or * belongs to its number and stays.
std::string readableTerm(std::string_view term) {
  std::string text;
  for (std::size_t i = 0; i < term.size(); ++i) {
    const char c = term[i];
    const bool binary =
        (c == '+' || c == '-') && i > 0 && std::string_view("^(*/").find(term[i - 1]) == std::string_view::npos;
    if (binary) {
      text += ' ';
      text += c;
      text += ' ';
    } else {
      text += c;
    }
  }
  return base::shownTerm(text);
}

}  // namespace

PolynomialPage::PolynomialPage(base::PageWindow& window) : AlgebraPage(window, kPictureTools) {
  bereichsfaktor = 1;
  onEnter = [this] { B14C(); };
  onRepaint = [this] { PB6.invalidate(); };
  protocolText = [this] { return protocol(); };
  CL2.setChecked(0, true);
  // x(x² - 1)(x² - 4): five solutions, two of them found numerically, and a graph that shows them all.
  fields_[1].setText("1");
  fields_[3].setText("-5");
  fields_[5].setText("4");
  B14C();
}

Coefficients PolynomialPage::coefficients() const {
  Coefficients c{};
  for (int i = 0; i < 7; ++i) c[6 - i] = fieldNumber(fields_[i], Blank::Zero);
  return c;
}

void PolynomialPage::B14C() {
  // A refused coefficient leaves no roots of the last polynomial on screen.
  for (ui::Label* label : {&L89, &L50, &L51}) label->setCaption("");
  for (auto& root : roots_) root.setCaption("");
  const Coefficients c = coefficients();
  auto& slots = terms::termspeicher.terme;
  slots[1] = polynomialTerm(c);
  L89.setCaption("f(x) = " + readableTerm(slots[1]));
  const std::array<std::string, 6> roots = polynomialRoots(c);
  for (int i = 0; i < 6; ++i) roots_[i].setCaption("x" + std::to_string(i + 1) + " = " + roots[i]);
  const Coefficients first = derivative(c);
  slots[2] = coefficientTerm(first);
  slots[3] = coefficientTerm(derivative(first));
  L50.setCaption("1.Ableitung : Y = " + readableTerm(slots[2]));
  L51.setCaption("2.Ableitung : Y = " + readableTerm(slots[3]));
  PB6.invalidate();
}

void PolynomialPage::B15C() {
  B14C();
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  for (int i = 0; i < 3; ++i) {
    if (CL2.checked(i)) base::zeichenlistefunktion(terms::termspeicher.terme[i + 1]);
  }
  plot::showPlotWindow();
}

void PolynomialPage::PB6P() {
  const base::KeptPlotList kept;  // the plot window may be drawing from the list
  const std::optional<Coefficients> c = [this]() -> std::optional<Coefficients> {
    try {
      return coefficients();
    } catch (const platform::ConversionError&) {
      return std::nullopt;  // no curve while a coefficient is no number; the button says why
    }
  }();
  terms::termspeicher.terme[1] = c ? polynomialTerm(*c) : "";
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(terms::termspeicher.terme[1]);
  drawPagePicture(PB6.canvas(), 8, 10);
}

platform::Lines PolynomialPage::protocol() {
  B14C();
  platform::Lines lines{"Ganzrationale Gleichung", "0" + L89.caption().substr(4), "Lösungen"};
  for (const ui::Label& root : roots_) lines.push_back(root.caption());
  lines.insert(lines.end(), {"Funktion " + L89.caption(), L50.caption(), L51.caption()});
  return lines;
}

const base::PageRegistration<PolynomialPage> registration(
    {.program = TFalgebra::kProgram, .page = 4, .title = "Ganzrationale Gleichung", .helpContext = 357});

}  // namespace topics::algebra
