#include "topics/science/science_topics/function_drill_page.h"

#include "base/field_reading.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "base/resources.h"
#include "platform/format.h"
#include "platform/ui/dialogs.h"
#include "plot/commands.h"
#include "plot/mapping.h"
#include "plot/options.h"

namespace topics::science {
namespace {

/// Asked and answered right in the running test; they live on when the window is closed in mid-test.
int fragenzahl = 0;
int richtigzahl = 0;

}  // namespace

FunctionDrillPage::FunctionDrillPage(base::PageWindow& window)
    : PlotPage(window, true), aufgaben_(readTaskList(base::textlisteladen("fuebung"))) {
  xverschiebung = 0;
  LB8.setIndex(0);
  onEnter = [this] { D6.enabled() ? D6C() : D7C(); };
  onRepaint = [this] { pb15.invalidate(); };
  window.setOutput(base::vectorOutput(pb15, [](ui::Canvas& canvas) { drawPlot(canvas); }));
  plotFunctions({});
  showCount();
}

void FunctionDrillPage::drawPlot(ui::Canvas& canvas) {
  const double z = zoomfaktor, v = xverschiebung, w = canvas.width(), h = canvas.height();
  if (w <= 0 || h <= 0) return;
  const bool showTerms = plot::options.showTerms;
  plot::options.showTerms = false;
  plot::farbig = true;
  canvas.font = ui::Font{.size = 9};
  canvas.brush = ui::Brush::clear();
  plot::intervallsichern();
  plot::zeichenbereich.interval() = {
      .xmin = -8 * z + v, .xmax = 8 * z + v, .ymin = -h / w * 8 * z, .ymax = h / w * 8 * z};
  plot::zeichenbereich.fitTo(int(w), int(h));
  plot::komplett(canvas);
  plot::intervallholen();
  plot::options.showTerms = showTerms;
}

void FunctionDrillPage::plotFunctions(std::initializer_list<std::string_view> terms) {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  for (const std::string_view term : terms) base::zeichenlistefunktion(term);
  pb15.invalidate();
}

void FunctionDrillPage::showCount() { L56.setCaption(fmt::format("{} von\n{} Funktionen", richtigzahl, fragenzahl)); }

void FunctionDrillPage::D6C() {
  const int type = std::max(0, LB8.index());
  task_ = makeTask(type, aufgaben_.at(type), platform::randomSource());
  ++fragenzahl;
  D7.setEnabled(true);
  D8.setEnabled(true);
  D6.setEnabled(false);
  LB8.setEnabled(false);
  E23.clear();
  plotFunctions({task_.zielterm});
  E23.setFocus();
}

void FunctionDrillPage::D7C() {
  if (D6.enabled()) return;
  base::readTerm(E23);  // an empty or unreadable answer is named, and costs no question
  const std::string answer = E23.text();
  const bool right = answerMatches(answer, task_.zielterm, platform::randomSource());
  if (right) ++richtigzahl;
  showCount();
  const bool more = fragenzahl < rx2.value();
  if (right) {
    if (more) {
      ui::showMessage("Funktionsgleichung erkannt!");
      D6C();
    } else {
      D8C();
    }
    return;
  }
  plotFunctions({task_.zielterm, answer});
  if (CB3.checked()) {
    ui::showMessage("Funktionsgleichung falsch!");
    return;
  }
  ui::showMessage("Die eingegebene Gleichung für die blaue Funktion ist falsch!\nRichtig wäre Y = " +
                  task_.loesungstext);
  if (more) {
    D6C();
  } else {
    D8C();
  }
}

void FunctionDrillPage::D8C() {
  D6.setEnabled(true);
  LB8.setEnabled(true);
  D7.setEnabled(false);
  D8.setEnabled(false);
  const std::string result = fmt::format("{} von {} Funktionen wurden richtig erkannt.\nDas entspricht einer Note {}!",
                                         richtigzahl, fragenzahl, schoolGrade(richtigzahl, fragenzahl));
  fragenzahl = richtigzahl = 0;
  showCount();
  ui::showMessage(result);
}

const base::PageRegistration<FunctionDrillPage> registration(
    {.program = TpForm10::kProgram, .page = 7, .title = "Übung Funktionen erkennen", .helpContext = 418});

}  // namespace topics::science
