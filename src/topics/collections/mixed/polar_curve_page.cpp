#include "topics/collections/mixed/polar_curve_page.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/picture_note.h"
#include "platform/error.h"
#include "platform/ui/canvas.h"
#include "terms/term.h"
#include "terms/term_state.h"
#include "topics/collections/mixed/mixed_window.h"
#include "topics/collections/mixed/polar_curve.h"
#include "topics/collections/mixed/xy_graph.h"

namespace topics::collections {
namespace {

const ui::Color kCurveBlue(0, 0, 255);

/// The term of the field in X; an empty or unreadable one is refused with a message that quotes it as typed.
std::string polarTerm(const ui::Edit& field) {
  const std::string inX = polarTermInX(field.text());
  const base::FieldReading reading = base::readFieldText(inX, field.fieldRule(), base::fieldName(field));
  if (reading.taken()) return reading.term;
  std::string message = reading.refusal;
  const std::string shown = base::quoted(inX);
  if (const std::size_t at = message.find(shown); at != std::string::npos)
    message.replace(at, shown.size(), base::quoted(field.text()));
  throw platform::ConversionError(message);
}

}  // namespace

PolarCurvePage::PolarCurvePage(base::PageWindow& window)
    : CollectionPage(window, {.zoom = true}), Timer3(window, [this] { Timer3Timer(); }) {
  window.setOutput(base::outputOf(PB6));
  onEnter = [this] { show(); };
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

  Inputs in;
  try {
    in = inputs();
  } catch (const platform::Error& problem) {
    canvas.font.color = ui::kRed;
    base::writeNote(canvas, 10, 10, width - 20, problem.what());
    return;
  }
  terms::termspeicher.P = in.p;
  terms::termspeicher.Q = 1;
  const terms::Term f(in.term);
  bool lifted = true;
  for (int w = in.range.first; w <= in.range.last; ++w) {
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

PolarCurvePage::Inputs PolarCurvePage::inputs() const {
  const std::string term = polarTerm(E7);
  const double p = base::readNumber(E8), a = base::readNumber(E5), b = base::readNumber(E6);
  const std::optional<DegreeRange> range = degreeRange(a, b);
  if (!range) throw platform::Error(kPolarRangeTooWide);
  return {term, p, *range};
}

void PolarCurvePage::show() {
  PB6.invalidate();
  inputs();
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
  double p = 0;
  try {
    p = base::readNumber(E8);
  } catch (const platform::ConversionError&) {
    D20C();  // one message, not one a tick
    throw;
  }
  p = nextPolarParameter(p, Rx10.value(), polarAufwaerts);
  E8.setText(base::zahlzutext(p, 1, 2));
  PB6.invalidate();
}

const base::PageRegistration<PolarCurvePage> registration({.program = Tfsortier::kProgram,
                                                           .page = Tfsortier::kPolarCurves,
                                                           .title = "Polarkoordinatenkurven",
                                                           .helpContext = 773});

}  // namespace topics::collections
