#include "topics/constructions/plane_figures/figures_window.h"

#include "base/wheel_zoom.h"

namespace topics::constructions {

TForm16::TForm16() : PageWindow(kProgram) {
  showOptions();
  openPage();
  onMouseWheel = [this](const ui::MouseEvent& event) {
    if (event.wheel != 0) zoomBy(base::wheelMagnification(event));
  };
}

void TForm16::setVergroesserung(double zoom) {
  vergroesserung_ = limitedZoom(zoom);
  repaintPage();
}

void TForm16::setStartZoom(double zoom) {
  startZoom_ = limitedZoom(zoom);
  vergroesserung_ = startZoom_;
}

void TForm16::zoomBy(double factor) { setVergroesserung(vergroesserung_ * factor); }

void TForm16::S10C() {
  sheetOptions.gitteran = !sheetOptions.gitteran;
  if (sheetOptions.gitteran) sheetOptions.millimeteran = false;
  showOptions();
  repaintPage();
}

void TForm16::S1C() {
  sheetOptions.millimeteran = !sheetOptions.millimeteran;
  if (sheetOptions.millimeteran) sheetOptions.gitteran = false;
  showOptions();
  repaintPage();
}

void TForm16::S34C() {
  sheetOptions.achsenan = !sheetOptions.achsenan;
  showOptions();
  repaintPage();
}

void TForm16::showOptions() {
  S10.setChecked(sheetOptions.gitteran);
  S25.setChecked(sheetOptions.millimeteran);
  S34.setChecked(sheetOptions.achsenan);
}

}  // namespace topics::constructions
