#include "topics/collections/mixed/mixed_window.h"

#include "plot/options.h"
#include "topics/collections/mixed/collection_page.h"

namespace topics::collections {

Tfsortier::Tfsortier() : PageWindow(kProgram) {
  // These buttons change only the view, so the wheel may press them.
  S46.zoomsWithWheel();
  S48.zoomsWithWheel();
  zoomfaktor = 1;
  openPage();
  offerTools();
}

void Tfsortier::offerTools() {
  const CollectionPage::Tools tools = static_cast<const CollectionPage&>(page()).tools;
  for (ui::Control* button :
       {static_cast<ui::Control*>(&S46), static_cast<ui::Control*>(&S47), static_cast<ui::Control*>(&S48)}) {
    button->setVisible(tools.zoom);
  }
  S51.setVisible(tools.grid);
  S17.setVisible(tools.grid);
  S51.setChecked(plot::options.grid);
  S17.setChecked(plot::options.millimeterGrid);
}

void Tfsortier::zoomBy(double factor) {
  zoomfaktor /= factor;
  repaintPage();
}

void Tfsortier::S47C() {
  zoomfaktor = 1;
  if (const auto& reset = static_cast<const CollectionPage&>(page()).onResetView) reset();
  repaintPage();
}

void Tfsortier::S51C() {
  plot::options.grid = S51.toggle();
  repaintPage();
}

void Tfsortier::S17C() {
  plot::options.millimeterGrid = S17.toggle();
  repaintPage();
}

}  // namespace topics::collections
