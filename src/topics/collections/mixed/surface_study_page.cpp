#include "topics/collections/mixed/surface_study_page.h"

#include "base/field_reading.h"
#include "base/output.h"
#include "base/surface_request.h"
#include "base/term_field.h"
#include "base/term_tools.h"
#include "base/topic_program.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "topics/collections/mixed/mixed_window.h"
#include "topics/collections/mixed/surface_study.h"

namespace topics::collections {
namespace {

constexpr char kSurfaceWindow[] = "Flächenfunktionsdarstellung";

/// The term of a field in x and y, as typed; refused, with the field named, when it is unreadable or is empty where
/// the field must hold one.
std::string surfaceTerm(const ui::Edit& field, bool needed = false) {
  const std::string& text = field.text();
  if (platform::trim(text).empty()) {
    ui::FieldRule rule = field.fieldRule();
    rule.mayBeEmpty = rule.mayBeEmpty && !needed;
    const base::FieldReading reading = base::readFieldText(text, rule, base::fieldName(field));
    if (reading.empty) return {};
    throw platform::ConversionError(reading.refusal);
  }
  base::throwRefusal(base::termRefusalIn(field, "XY"));
  return text;
}

}  // namespace

SurfaceStudyPage::SurfaceStudyPage(base::PageWindow& window) : CollectionPage(window, {.zoom = true}) {
  window.setOutput(base::vectorOutput(Pb5, [this](ui::Canvas& canvas) { d3zeichnenwmf(canvas, rightTerm_); }));
  onEnter = [this] { D1C(); };
  onRepaint = [this] { D1C(); };
  onResize = [this] { P3.setWidth(width() / 2); };
  // The derivative in x beside the function shows at once what the page is for.
  D2C(D2);
}

void SurfaceStudyPage::readInterval() {
  const double from = base::readNumber(E12), to = base::readNumber(E13);
  from_ = from;
  to_ = to;
}

void SurfaceStudyPage::clearPictures() {
  leftTerm_.clear();
  rightTerm_.clear();
  PB4.invalidate();
  Pb5.invalidate();
}

void SurfaceStudyPage::D1C() {
  clearPictures();  // a refused entry leaves neither picture of the last one
  readInterval();
  const std::string left = surfaceTerm(E10), right = surfaceTerm(E11);
  leftTerm_ = left;
  rightTerm_ = right;
}

void SurfaceStudyPage::D2C(const ui::Button& button) {
  clearPictures();
  const std::string term = surfaceTerm(E10);
  readInterval();
  L20.setCaption(button.caption());
  E11.setText(partialDerivative(term, button.caption()));
  D1C();
}

void SurfaceStudyPage::showInSpace(const ui::Edit& field) const {
  base::surfaceRequest = {surfaceTerm(field, true), false};
  if (base::topicOpener) base::topicOpener(kSurfaceWindow);
}

void SurfaceStudyPage::d3zeichnenwmf(ui::Canvas& canvas, const std::string& term) const {
  // Both pictures take the view of the left one, so that they can be compared.
  const SurfaceView view(PB4.width(), PB4.height(), zoomfaktor);
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 9;
  canvas.brush = ui::Brush::clear();
  drawSurfaceAxes(canvas, view);
  if (term.empty()) return;
  const Surface surface = surfaceCells(term, from_, to_, view);
  canvas.pen = ui::Pen(ui::kBlack);
  for (const SurfaceCell& cell : surface.cells) {
    canvas.brush = ui::Brush(cell.shade);
    canvas.polygon(cell.corners);
  }
  canvas.brush = ui::Brush::clear();
  canvas.font.color = surface.problem.empty() ? ui::kBlack : ui::kRed;
  canvas.textOut(10, 10, surface.problem.empty() ? "Z = " + term : surface.problem);
}

const base::PageRegistration<SurfaceStudyPage> registration({.program = Tfsortier::kProgram,
                                                             .page = Tfsortier::kSurface,
                                                             .title = "Flächenfunktionsuntersuchung",
                                                             .helpContext = 494});

}  // namespace topics::collections
