#include "topics/collections/mixed/surface_study_page.h"

#include "base/dialogs.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/surface_request.h"
#include "base/term_tools.h"
#include "base/topic_program.h"
#include "platform/ui/canvas.h"
#include "topics/collections/mixed/mixed_window.h"
#include "topics/collections/mixed/surface_study.h"

namespace topics::collections {
namespace {

constexpr int kMalformedTerm = 27;  ///< "Der Funktionsterm ist fehlerhaft."
constexpr char kSurfaceWindow[] = "Flächenfunktionsdarstellung";

}  // namespace

SurfaceStudyPage::SurfaceStudyPage(base::PageWindow& window) : CollectionPage(window, {.zoom = true}) {
  window.setOutput(base::vectorOutput(Pb5, [this](ui::Canvas& canvas) { d3zeichnenwmf(canvas, rightTerm_); }));
  onEnter = [this] { D1C(); };
  onRepaint = [this] { D1C(); };
  onResize = [this] { P3.setWidth(width() / 2); };
  // The derivative in x beside the function shows at once what the page is for.
  D2C(D2);
}

bool SurfaceStudyPage::termUsable(const std::string& term) const {
  return term.empty() || base::checkTerm(term, "XY").ok();
}

void SurfaceStudyPage::D1C() {
  leftTerm_ = E10.text();
  rightTerm_ = E11.text();
  PB4.invalidate();
  Pb5.invalidate();
  if (!termUsable(leftTerm_) || !termUsable(rightTerm_)) base::fehlermeldung(kMalformedTerm);
}

void SurfaceStudyPage::D2C(const ui::Button& button) {
  L20.setCaption(button.caption());
  if (E10.text().empty()) return;
  E11.setText(partialDerivative(E10.text(), button.caption()));
  D1C();
}

void SurfaceStudyPage::showInSpace(const std::string& term) const {
  base::surfaceRequest = {term, false};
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
  const Surface surface = surfaceCells(term, base::feldzahl(E12), base::feldzahl(E13), view);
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
