#include "topics/functions/analysis/piecewise_page.h"

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/format.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/functions/analysis/analysis_window.h"

namespace topics::functions {

PiecewisePage::Piece::Piece(ui::Container& table, int number, const ui::Handler& changed)
    : term(table, "", "", changed,
           ui::width(220) | ui::upperCase() | ui::name(fmt::format("Term {}", number)) | ui::takesTerm() |
               ui::mayBeEmpty()),
      low(table, "für", "", changed,
          ui::width(70) | ui::upperCase() | ui::name(fmt::format("von {}", number)) | kBound |
              ui::messageName(fmt::format("Anfang von Stück {}", number))),
      between(table, "≤ X ≤"),
      high(table, "", "", changed,
           ui::width(70) | ui::upperCase() | ui::name(fmt::format("bis {}", number)) | kBound |
               ui::messageName(fmt::format("Ende von Stück {}", number))) {}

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

void PiecewisePage::fillPlotList(const FieldValue& value) {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  // A piece without a term has no bounds to read.
  const auto bound = [&](const Piece& piece, const ui::Edit& field) {
    return platform::trim(piece.term.text()).empty() ? std::optional(0.0) : value(field);
  };
  std::vector<double> bounds;
  for (const Piece& piece : rows_) {
    for (const ui::Edit* field : {&piece.low, &piece.high}) {
      const std::optional<double> x = bound(piece, *field);
      if (!x) return;
      bounds.push_back(*x);
    }
  }
  const std::optional<double> p = value(E74), q = value(E75), r = value(E76);
  if (!p || !q || !r) return;
  terms::termspeicher.P = *p;
  terms::termspeicher.Q = *q;
  terms::termspeicher.R = *r;
  for (std::size_t i = 0; i < rows_.size(); ++i) terms::termspeicher.terme[i + 1] = rows_[i].term.text();
  base::zeichenlistetext("#s");
  base::zeichenlistetext(terms::termspeicher.terme[1]);
  for (const double x : bounds) base::zeichenlistezahl(x);
}

void PiecewisePage::B15C() {
  fillPlotList([](const ui::Edit& field) { return std::optional(base::readNumber(field)); });
  plot::showPlotWindow();
}

void PiecewisePage::PB5Paint() {
  const base::KeptPlotList kept;  // the plot window may be open and drawing from the list
  // While a number is being typed the preview shows the axes alone; "Darstellung" names what is wrong.
  fillPlotList([](const ui::Edit& field) -> std::optional<double> {
    const base::FieldReading reading = base::readFieldText(field.text(), field.fieldRule(), {});
    return reading.taken() ? std::optional(reading.value) : std::nullopt;
  });
  drawPlotPreview(PB5.canvas(), 8, 10);
}

const base::PageRegistration<PiecewisePage> registration(
    {.program = TForm13::kProgram, .page = 11, .title = "Stückweise definierte Funktionen", .helpContext = 479});

}  // namespace topics::functions
