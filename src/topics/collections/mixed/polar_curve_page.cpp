#include "topics/collections/mixed/polar_curve_page.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "base/number_text.h"
#include "base/output.h"
#include "platform/ui/canvas.h"
#include "terms/term.h"
#include "terms/term_state.h"
#include "topics/collections/mixed/mixed_window.h"
#include "topics/collections/mixed/polar_curve.h"
#include "topics/collections/mixed/xy_graph.h"

namespace topics::collections {
namespace {

const ui::Color kCurveBlue(0, 0, 255);

/// A field's number, also written as a term such as 2*PI, or nothing.
std::optional<double> termValue(const std::string& text) { return base::feldzahlgeprueft(text); }

}  // namespace

PolarCurvePage::PolarCurvePage(base::PageWindow& window)
    : CollectionPage(window, {.zoom = true}), Timer3(window, [this] { Timer3Timer(); }) {
  window.setOutput(base::outputOf(PB6));
  onEnter = [this] { PB6.invalidate(); };
  onRepaint = [this] { PB6.invalidate(); };
  Rx10.setStep(0.01);
  Rx10.setDecimals(2);
  stopComputation = [this] {
    if (!Timer3.running()) return false;
    D20C();
    return true;
  };
  loadLibrary();
}

void PolarCurvePage::loadLibrary() {
  LB7.setItems(polarCurveNames(curveLibrary()));
  if (LB7.count() == 0) return;
  LB7.setIndex(std::min(1, LB7.count() - 1));
  LB7Click();
}

void PolarCurvePage::LB7Click() {
  if (LB7.index() < 0) return;
  if (const std::optional<std::string> term = lastTermNamed(curveLibrary(), LB7.currentItem())) E7.setText(*term);
  PB6.invalidate();
}

void PolarCurvePage::PB6Paintwmf(ui::Canvas& canvas, int width, int height) const {
  XyGraph graph(canvas, width, height, ui::kWhite, ui::kBlack);
  graph.xybereich(0, std::min(width / 2, 100), 0, 100, 40, 40, 40, 40);
  graph.xypolarachsen(ui::kRed, XyAlign::Centre, CB6.checked(), 0, 2.4 * zoomfaktor, CB7.checked() ? 90 : 0);
  graph.xystiftfarbe(kCurveBlue);
  graph.xystiftbreite(2);

  const std::string term = polarTermInX(E7.text());
  const std::optional<double> p = termValue(E8.text()), a = termValue(E5.text()), b = termValue(E6.text());
  const std::optional<DegreeRange> range = a && b ? degreeRange(*a, *b) : std::nullopt;
  std::string problem;
  if (!p) problem = "Der Parameter P ist keine Zahl.";
  if (!range) problem = a && b ? kPolarRangeTooWide : "Die Winkel sind keine Zahlen.";
  if (!problem.empty()) {
    canvas.font.color = ui::kRed;
    canvas.textOut(10, 10, problem);
    return;
  }
  terms::termspeicher.P = *p;
  terms::termspeicher.Q = 1;
  const terms::Term f(term);
  bool lifted = true;
  for (int w = range->first; w <= range->last; ++w) {
    const terms::TermValue r = f.evaluate(w * std::numbers::pi / 180);
    if (!r.usable() || r.value <= 0 || r.value > 10) {
      lifted = true;
    } else if (lifted) {
      graph.xysetzen(w, r.value);
      lifted = false;
    } else {
      graph.xyziehen(w, r.value);
    }
  }
}

void PolarCurvePage::D20C() {
  if (Timer3.running()) {
    Timer3.stop();
    D20.setCaption("Simulation");
  } else {
    Timer3.start(50);
    D20.setCaption("Stopp");
  }
}

void PolarCurvePage::Timer3Timer() {
  const double p = nextPolarParameter(termValue(E8.text()).value_or(0), Rx10.value(), polarAufwaerts);
  E8.setText(base::zahlzutext(p, 1, 2));
  PB6.invalidate();
}

const base::PageRegistration<PolarCurvePage> registration({.program = Tfsortier::kProgram,
                                                           .page = Tfsortier::kPolarCurves,
                                                           .title = "Polarkoordinatenkurven",
                                                           .helpContext = 773});

}  // namespace topics::collections
