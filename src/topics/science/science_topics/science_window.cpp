#include "topics/science/science_topics/science_window.h"

#include "plot/commands.h"
#include "plot/options.h"

namespace topics::science {

TpForm10::TpForm10() : PageWindow(kProgram) {
  // These buttons change only the view, so the wheel may press them.
  S46.button.zoomsWithWheel();
  S48.button.zoomsWithWheel();
  setDataFileKinds(
      {{"Bewegungsdaten", "plx"}, {"Wertepaare", "mkq"}, {"Regressionspaare", "tre"}, {"Textfile", "txt"}});
  openPage();
  offerPlotTools();
}

void TpForm10::offerPlotTools() {
  const auto* plotPage = dynamic_cast<const PlotPage*>(&page());
  const bool plot = plotPage != nullptr;
  M7.setVisible(plot);
  for (base::Command* command : {&S51, &S17, &S47, &S46, &S48}) command->setVisible(plot);
  S21.setVisible(plot && plotPage->shift);
  S22.setVisible(plot && plotPage->shift);
  S51.setChecked(plot::options.grid);
  S17.setChecked(plot::options.millimeterGrid);
}

void TpForm10::zoomBy(double factor) {
  zoomfaktor = factor == 0 ? 1 : zoomfaktor * factor;
  if (factor == 0) xverschiebung = 0;
  repaintPage();
}

void TpForm10::shiftBy(double units) {
  xverschiebung += units;
  repaintPage();
}

void TpForm10::S51C() {
  plot::options.grid = S51.toggle();
  repaintPage();
}

void TpForm10::S17C() {
  plot::options.millimeterGrid = S17.toggle();
  repaintPage();
}

void drawSciencePlot(ui::Canvas& canvas, double halfWidth, double wideHalfWidth) {
  const double z = zoomfaktor;
  const bool showTerms = plot::options.showTerms;
  plot::options.showTerms = false;
  canvas.font = ui::Font{.size = 9};
  canvas.brush = ui::Brush::clear();
  plot::drawInColour(canvas, halfWidth * z, wideHalfWidth * z);
  plot::options.showTerms = showTerms;
}

}  // namespace topics::science
