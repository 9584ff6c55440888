#include "topics/functions/analysis/taylor_page.h"

#include <algorithm>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "base/resources.h"
#include "base/term_tools.h"
#include "platform/error.h"
#include "platform/format.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/functions/analysis/analysis_window.h"

namespace topics::functions {
namespace {

constexpr int kTabWidth = 110;

/// The term of slot 1 if another page has left one there that can be expanded at 0; otherwise the sine.
std::string startTerm() {
  const std::string& slot = terms::termspeicher.terme[1];
  if (slot.empty() || slot.size() > 60 || !base::checkTerm(slot).ok()) return "SIN(X)";
  const TaylorExpansion expansion = taylorPolynomials(slot, 0);
  return expansion.error == 0 && expansion.failure.empty() ? slot : "SIN(X)";
}

}  // namespace

TaylorPage::TaylorPage(base::PageWindow& window) : AnalysisPage(window, {.zoom = false, .grid = false}) {
  onEnter = [this] { B11C(); };  // the default button
  onResize = [this] { potenzrResize(); };
  resultText = [this] {
    platform::Lines lines{E57.text(), "für Stelle x = " + E58.text()};
    for (std::string& item : B4.items()) lines.push_back(std::move(item));
    return lines;
  };
  LB9.setTabWidth(kTabWidth);
  LB9.setHeader("   Argument\tFunktionswert\tNäherungswert\tAbweichung\tin Prozent");
  stored_ = storedSeries(base::textlisteladen("taylor"));
  std::vector<std::string> names;
  for (const StoredSeries& series : stored_) names.push_back(series.name);
  LB8.setItems(std::move(names));
  E57.setText(startTerm());
  B11C();
  // The polynomial of degree 5 of the sine already differs from it in the fourth decimal at x = 1.
  if (E57.text() == "SIN(X)" && B4.count() > 2) B4.setIndex(2);
  B12C();
}

void TaylorPage::potenzrResize() { E57.setWidth(std::max(200, potenzr.width() - 288 - 230)); }

void TaylorPage::B11C() {
  // No polynomial is better than a wrong one: a refused entry leaves neither list nor slot of the last one.
  polynomials_.clear();
  B4.clear();
  terms::termspeicher.terme[2].clear();
  const double x0 = base::readNumber(E58);
  const TaylorExpansion expansion = taylorPolynomials(E57.text(), x0);
  if (expansion.error != 0) return base::fehlermeldung(expansion.error);
  if (!expansion.failure.empty()) throw platform::Error(expansion.failure);
  polynomials_ = expansion.polynomials;
  std::vector<std::string> shown;
  // The list shows the decimals of a polynomial with the decimal mark; its exact form keeps the point.
  for (TaylorPolynomial& p : polynomials_) shown.push_back(p.shown = base::shownTerm(p.shown));
  B4.setItems(std::move(shown));
  B4.setIndex(B4.count() - 1);
}

std::string TaylorPage::polynomial() const {
  const int index = B4.index();
  return index >= 0 && index < std::ssize(polynomials_) && polynomials_[index].shown == B4.text()
             ? polynomials_[index].exact
             : B4.text();
}

void TaylorPage::LB8Click() {
  const int index = LB8.index();
  const auto series = std::ranges::find(stored_, LB8.currentItem(), &StoredSeries::name);
  if (index < 0 || series == stored_.end()) return;
  E57.setText(series->name);
  polynomials_.clear();
  for (const std::string& line : series->polynomials) polynomials_.push_back({line, line});
  B4.setItems(series->polynomials);
  B4.setIndex(B4.count() - 1);
}

void TaylorPage::B12C() {
  LB9.clear();  // a refused entry leaves no comparison of the last one
  terms::termspeicher.terme[1] = E57.text();
  terms::termspeicher.terme[2] = polynomial();
  if (E57.text().empty() || B4.text().empty()) return;
  for (const std::string& term : {E57.text(), B4.text()}) {
    if (const base::TermCheck check = base::checkTerm(term); !check.ok()) {
      throw platform::Error(fmt::format("{}: {}", base::quoted(term), check.error));
    }
  }
  const double a = base::readNumber(E59), b = base::readNumber(E60);
  double dx = base::readNumber(E61);
  if (!(dx > 0)) {  // no step forward: the comparison steps by 0.1, and the field says so
    dx = 0.1;
    base::showValueUsed(E61, base::zahlzutext(dx, 1, 1));
  }
  const Comparison comparison = compareWithFunction(E57.text(), terms::termspeicher.terme[2], a, b, dx);
  if (!comparison.error.empty()) throw platform::Error(comparison.error);
  LB9.setItems(comparison.lines);
}

void TaylorPage::B13C() {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  terms::termspeicher.terme[1] = E57.text();
  terms::termspeicher.terme[2] = polynomial();
  base::zeichenlistefunktion(E57.text());
  base::zeichenlistefunktion(terms::termspeicher.terme[2]);
  plot::showPlotWindow();
}

const base::PageRegistration<TaylorPage> registration(
    {.program = TForm13::kProgram, .page = 9, .title = "Potenzreihen und Taylorentwicklung", .helpContext = 508});

}  // namespace topics::functions
