#include "topics/analysis/workbench/workbench_window.h"

#include "plot/options.h"

namespace topics::analysis {

WorkbenchPage::WorkbenchPage(base::PageWindow& window, double startZoom) : Page(window), startZoom(startZoom) {
  if (startZoom > 0) grafikzoom = startZoom;
}

Tfphase::Tfphase() : PageWindow(kProgram) {
  // These buttons change only the view, so the wheel may press them.
  S8.zoomsWithWheel();
  S9.zoomsWithWheel();
  openPage();
  offerGraphTools();
}

void Tfphase::offerGraphTools() {
  const bool graph = static_cast<const WorkbenchPage&>(page()).startZoom > 0;
  for (ui::Control* button :
       {static_cast<ui::Control*>(&S8), static_cast<ui::Control*>(&S1), static_cast<ui::Control*>(&S9)}) {
    button->setVisible(graph);
  }
  S36.setVisible(graph);
  S16.setVisible(graph);
  S36.setChecked(plot::options.grid);
  S16.setChecked(plot::options.millimeterGrid);
}

void Tfphase::zoomBy(double factor) {
  grafikzoom /= factor;
  repaintPage();
}

void Tfphase::S1C() {
  grafikzoom = static_cast<const WorkbenchPage&>(page()).startZoom;
  repaintPage();
}

void Tfphase::S36C() {
  plot::options.grid = S36.toggle();
  repaintPage();
}

void Tfphase::S16C() {
  plot::options.millimeterGrid = S16.toggle();
  repaintPage();
}

}  // namespace topics::analysis
