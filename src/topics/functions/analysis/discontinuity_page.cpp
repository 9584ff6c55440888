#include "topics/functions/analysis/discontinuity_page.h"

#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "terms/derivative.h"
#include "terms/term_state.h"
#include "topics/functions/analysis/analysis_window.h"
#include "topics/functions/analysis/discontinuity.h"

namespace topics::functions {
namespace {

std::string infinity(int sign) { return sign > 0 ? "+∞" : "-∞"; }

}  // namespace

DiscontinuityPage::DiscontinuityPage(base::PageWindow& window) : AnalysisPage(window, {}) {
  vergroesserung = 1;
  onRepaint = [this] { PB4.invalidate(); };
  window.setOutput(base::vectorOutput(PB4, [this](ui::Canvas& canvas) { PB4Paintwmf(canvas); }));
}

void DiscontinuityPage::CB5Click() {
  L142.setCaption(CB5.checked() ? ")² = Y" : ")  = Y");
  PB4.invalidate();
}

void DiscontinuityPage::PB4Paintwmf(ui::Canvas& canvas) {
  const DiscontinuityInput input{
      .a = {T5.value(), T4.value(), T3.value(), T2.value()}, .b = T7.value(), .squared = CB5.checked()};
  L130.setCaption(base::zahlzutext(input.a[3], 1, 1));
  for (const auto& [label, value] : {std::pair{&L131, input.a[2]}, std::pair{&L132, input.a[1]},
                                     std::pair{&L133, input.a[0]}, std::pair{&L135, input.b}}) {
    label->setCaption(base::zahlmitvorzeichen(value, 1, 1));
  }
  const Discontinuity d = discontinuityOf(input);
  const std::string at = base::zahlzutext(d.at, 1, 1);
  L146.setCaption("x → " + at + "-0");
  L151.setCaption("x → " + at + "+0");

  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(d.term);
  if (CB7.checked()) {
    std::string derivative = terms::ableitung(d.term);
    terms::termvereinfachen(derivative);
    base::zeichenlistefunktion(derivative);
  }
  terms::termspeicher.terme[1] = d.term;
  if (C15.checked()) {
    base::zeichenlistefunktion(d.asymptote);
    base::zeichenlistetext("#G");
    base::zeichenlistezahl(d.at);
  }
  if (d.pole) {
    L143.setCaption("Polstelle bei x=" + at);
    L148.setCaption(infinity(d.leftSign));
    L153.setCaption(infinity(d.rightSign));
  } else {
    L143.setCaption("Lücke bei x=" + at);
    // The plot window marks the gap on the graph of slot 1, which is now the reduced function.
    terms::termspeicher.terme[1] = d.reduced;
    base::zeichenlistetext("#w");
    base::zeichenlistetext(d.reduced);
    base::zeichenlistezahl(d.at);
    L148.setCaption(base::zahlzutext2(d.limit));
    L153.setCaption(base::zahlzutext2(d.limit));
  }
  canvas.clear(ui::kWhite);
  drawPlotPreview(canvas, 9, 10);
}

const base::PageRegistration<DiscontinuityPage> registration(
    {.program = TForm13::kProgram, .page = 17, .title = "Stetigkeit, Unstetigkeitsstellen", .helpContext = 434});

}  // namespace topics::functions
