#include "topics/functions/curves/curves_window.h"

#include "base/wheel_zoom.h"
#include "numbers/bignum/complex_term.h"
#include "plot/commands.h"
#include "plot/options.h"

namespace topics::functions {
namespace {

const CurvesPage& curvesPage(const base::PageWindow& window) { return static_cast<const CurvesPage&>(window.page()); }

}  // namespace

TForm20::TForm20() : PageWindow(kProgram) {
  openPage();
  offerTools();
  // The first press of "Beenden" stops a running picture; the modulus of SN, CN and DN goes back to its start.
  setCloseAction([this] {
    numbers::jacobimodul = 0.2;
    if (!page().stopComputation || !page().stopComputation()) close();
  });
  onMouseWheel = [this](const ui::MouseEvent& event) {
    const CurvesPage& page = curvesPage(*this);
    if (!page.tools.zoom || event.wheel == 0 || (page.zoom && page.tools.wheelRedraws)) return;
    zoomfaktor /= base::wheelMagnification(event);  // the factor of the interval
    if (page.tools.wheelRedraws) repaintPage();
  };
}

void TForm20::offerTools() {
  const CurvesPage::Tools tools = curvesPage(*this).tools;
  for (ui::Control* button :
       {static_cast<ui::Control*>(&S6), static_cast<ui::Control*>(&S14), static_cast<ui::Control*>(&S9)}) {
    button->setVisible(tools.zoom);
  }
  S11.setVisible(tools.axes);
  S17.setVisible(tools.millimetre);
  S17.setChecked(plot::options.millimeterGrid);
}

void TForm20::zoomBy(double factor) {
  const CurvesPage& page = curvesPage(*this);
  if (page.zoom) {
    page.zoom(factor);
    return;
  }
  zoomfaktor = factor == 0 ? 1 : zoomfaktor / factor;
  repaintPage();
}

void TForm20::toggleAxes() {
  if (curvesPage(*this).toggleAxes) curvesPage(*this).toggleAxes();
}

void TForm20::S17C() {
  plot::options.millimeterGrid = S17.toggle();
  repaintPage();
}

void drawCurvePreview(ui::Canvas& canvas, double halfWidth) {
  const double v = halfWidth * zoomfaktor;
  canvas.font.size = 9;
  plot::drawInColour(canvas, v, v);
}

}  // namespace topics::functions
