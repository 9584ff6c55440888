#include "topics/functions/analysis/piecewise_page.h"

#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/format.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/functions/analysis/analysis_window.h"

namespace topics::functions {

PiecewisePage::Piece::Piece(ui::Container& table, int number, const ui::Handler& changed)
    : term(table, "", "", changed, ui::width(220) | ui::upperCase() | ui::name(fmt::format("Term {}", number))),
      low(table, "für", "", changed, ui::width(70) | ui::upperCase() | ui::name(fmt::format("von {}", number))),
      between(table, "≤ X ≤"),
      high(table, "", "", changed, ui::width(70) | ui::upperCase() | ui::name(fmt::format("bis {}", number))) {}

PiecewisePage::PiecewisePage(base::PageWindow& window) : AnalysisPage(window, {}) {
  vergroesserung = 1;
  onEnter = [this] { B15C(); };
  onRepaint = [this] { PB5.invalidate(); };
  // A line, a parabola and a constant that join without a jump, and one piece with a parameter.
  const std::array<std::array<const char*, 3>, 4> example{
      {{"-X/4", "-1000", "0"}, {"X^2/4", "0", "2"}, {"1", "2", "5"}, {"1-P*(X-5)/2", "5", "1000"}}};
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    rows_[i].term.setText(example[i][0]);
    rows_[i].low.setText(example[i][1]);
    rows_[i].high.setText(example[i][2]);
  }
}

void PiecewisePage::fillPlotList() {
  terms::termspeicher.P = base::feldzahl(E74);
  terms::termspeicher.Q = base::feldzahl(E75);
  terms::termspeicher.R = base::feldzahl(E76);
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  for (std::size_t i = 0; i < rows_.size(); ++i) terms::termspeicher.terme[i + 1] = rows_[i].term.text();
  base::zeichenlistetext("#s");
  base::zeichenlistetext(terms::termspeicher.terme[1]);
  for (const Piece& piece : rows_) {
    base::zeichenlistezahl(base::feldzahl(piece.low));
    base::zeichenlistezahl(base::feldzahl(piece.high));
  }
}

void PiecewisePage::B15C() {
  fillPlotList();
  plot::showPlotWindow();
}

void PiecewisePage::PB5Paint() {
  const base::KeptPlotList kept;  // the plot window may be open and drawing from the list
  fillPlotList();
  drawPlotPreview(PB5.canvas(), 8, 10);
}

const base::PageRegistration<PiecewisePage> registration(
    {.program = TForm13::kProgram, .page = 11, .title = "Stückweise definierte Funktionen", .helpContext = 479});

}  // namespace topics::functions
