#include "topics/functions/curves/kepler_page.h"

#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "plot/programs.h"
#include "topics/functions/curves/kepler.h"

namespace topics::functions {

KeplerPage::KeplerPage(base::PageWindow& window) : CurvesPage(window, {.millimetre = true}) {
  zoomfaktor = 1;
  onEnter = [this] { D21C(); };
  onRepaint = [this] { PB5.invalidate(); };
  window.setOutput(base::vectorOutput(PB5, [this](ui::Canvas& canvas) { draw(canvas); }));
  D21C();
}

std::string KeplerPage::term() const {
  const int kind = std::max(0, RG1.index());
  return keplerTerm(base::feldzahl(E42), base::feldzahl(E41), kKeplerFunctions[kind]);
}

void KeplerPage::fillPlotList() const {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(term());
}

void KeplerPage::draw(ui::Canvas& canvas) const {
  fillPlotList();
  canvas.clear();
  drawCurvePreview(canvas, 5);
}

void KeplerPage::D22C() {
  fillPlotList();
  plot::showPlotWindow();
}

void KeplerPage::D21C() {
  const std::optional<double> r = base::feldzahlgeprueft(E40.text());
  if (!r) throw platform::Error("Die Halbbreite des Intervalls muss eine Zahl sein.");
  const std::vector<double> roots = keplerSolutions(term(), *r);
  std::vector<std::string> lines;
  for (const double root : roots) lines.push_back("X = " + base::zahlzutext(root, 1, 7));
  if (lines.empty()) lines.push_back("Keine Lösung gefunden");
  LB11.setItems(std::move(lines));
}

const base::PageRegistration<KeplerPage> registration(
    {.program = TForm20::kProgram, .page = 9, .title = "Kepler-Gleichung", .helpContext = 832});

}  // namespace topics::functions
