#include "topics/algebra/workbench/equation_page.h"

#include <cmath>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "base/term_field.h"
#include "base/term_tools.h"
#include "platform/error.h"
#include "platform/format.h"
#include "plot/programs.h"
#include "terms/term_part.h"
#include "terms/term_state.h"
#include "topics/algebra/workbench/algebra_window.h"

namespace topics::algebra {

EquationPage::EquationPage(base::PageWindow& window, Kind kind) : AlgebraPage(window, kPictureTools), kind_(kind) {
  bereichsfaktor = 1;
  onEnter = [this] { B12C(); };
  onRepaint = [this] { PB5.invalidate(); };
  protocolText = [this] { return protocol(); };
  stopComputation = [this] { return run_.stop(); };
  const std::string_view what = inequality() ? "Ungleichung" : "Gleichung";
  L61.setCaption(inequality() ? "Numerische Lösung einer Ungleichung" : "Numerische Lösung einer Gleichung");
  L63.setCaption(inequality() ? ">" : "=");
  B1.setCaption(std::string(what) + " als Funktion darstellen");
  B2.setCaption("beide Seiten der " + std::string(what) + " einzeln als Funktion darstellen");
  D12.setCaption(std::string(what) + " lösen");
  if (!inequality()) LB2.setTabWidth(100);
  LB2.setWrapsLines(true);  // where solutions may be missing is read whole
  // An example at once: a cubic with three solutions, or a parabola above a line on two intervals.
  Ed1.setText(inequality() ? "X^2" : "X^3-3*X");
  Ed2.setText(inequality() ? "4" : "1");
  B12C();
}

EquationInput EquationPage::input() {
  EquationInput input{.left = std::string(platform::trim(Ed1.text())),
                      .right = std::string(platform::trim(Ed2.text())),
                      .from = base::readNumber(Ed3),
                      .to = base::readNumber(Ed4)};
  // Each side is read as every term field reads its term, and a refusal names the side; with the slots as the
  // solving writes them, so that a side may call the other one, as F2(X) calls the left side.
  // 2x is refused with its missing "*", since the search reads the sides as they stand.
  writeEquationSlots(input);
  for (const ui::Edit* side : {&Ed1, &Ed2}) base::throwRefusal(base::termFieldRefusal(*side));
  // An end that does not lie above the start is replaced, and the field shows and marks the end searched.
  if (const double to = searchedRange(input).second; to != input.to) {
    base::showValueUsed(Ed4, base::distinctNumberText(to));
    input.to = to;
  }
  return input;
}

void EquationPage::B12C() {
  if (run_.stop()) return;
  // A refused equation leaves no solutions of the last one on screen.
  LB2.clear();
  intervals_.clear();
  PB5.invalidate();
  const EquationInput given = input();
  const SearchProgress progress = [this](double done) { return searching(done); };
  run_.run([&] {
    if (inequality()) {
      const InequalitySolution solution = solveInequality(given, progress);
      intervals_ = solution.intervals;
      LB2.setItems(intervalLines(solution, given));
      PB5.invalidate();
    } else {
      LB2.setItems(rootLines(equationRoots(given, progress), base::breitbild));
    }
  });
}

bool EquationPage::searching(double done) {
  LB2.setItems({fmt::format("Die Suche läuft: {} %", std::lround(done * 100))});
  return run_.poll();
}

void EquationPage::fillPlotList(bool fromSlots) const {
  const auto& slots = terms::termspeicher.terme;
  const std::string left = fromSlots ? slots[2] : Ed1.text();
  const std::string right = fromSlots ? slots[3] : Ed2.text();
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  if (B1.checked()) base::zeichenlistefunktion(fromSlots ? slots[5] : terms::asPart(left) + "-" + terms::asPart(right));
  if (B2.checked()) {
    base::zeichenlistefunktion(left);
    base::zeichenlistefunktion(right);
  }
  if (!inequality()) return;
  for (const Interval& interval : intervals_) {
    base::zeichenlistetext("#r");
    base::zeichenlistetext("");
    base::zeichenlistezahl(interval.from);
    base::zeichenlistezahl(interval.to);
  }
}

void EquationPage::B13C() {
  if (run_.stop()) return;
  B12C();
  fillPlotList(true);
  plot::showPlotWindow();
}

void EquationPage::PB5P() {
  const base::KeptPlotList kept;  // the plot window may be drawing from the list
  fillPlotList(false);
  drawPagePicture(PB5.canvas());
}

platform::Lines EquationPage::protocol() const {
  platform::Lines lines{inequality() ? "Iterative Lösung einer Ungleichung" : "Iterative Lösung einer Gleichung",
                        " ",
                        inequality() ? "Ungleichung" : "Gleichung",
                        Ed1.text() + (inequality() ? " > " : " = ") + Ed2.text(),
                        " ",
                        "Lösungen im Intervall von " + Ed3.text() + " bis " + Ed4.text()};
  const platform::Lines results = LB2.items();
  lines.insert(lines.end(), results.begin(), results.end());
  return lines;
}

const base::PageRegistration<EquationPage> equationPage(
    {.program = TFalgebra::kProgram, .page = 3, .title = "Numerische Lösung einer Gleichung", .helpContext = 356},
    EquationPage::Kind::Equation);
const base::PageRegistration<EquationPage> inequalityPage(
    {.program = TFalgebra::kProgram, .page = 19, .title = "Numerische Lösung einer Ungleichung", .helpContext = 356},
    EquationPage::Kind::Inequality);

}  // namespace topics::algebra
