#include "topics/explanations/fourteen_topics/topic_window.h"

#include "plot/options.h"

namespace topics::explanations {

Tphyf2::Tphyf2() : PageWindow(kProgram, {.outputMenu = "Abbildung"}) {
  // These buttons change only the view, so the wheel may press them.
  S53.zoomsWithWheel();
  S54.zoomsWithWheel();
  for (ui::MenuItem* item : {&M12, &M13, static_cast<ui::MenuItem*>(&N4)}) item->setOrder(-1);
  openPage();
  offerTools();
}

void Tphyf2::offerTools() {
  const TopicPage& page = topicPage();
  const bool zooms = page.zoomIn != nullptr;
  for (ui::Control* button : {&S53, &S34, &S54}) button->setVisible(zooms);
  for (ui::MenuItem* item : {&M12, &M13, static_cast<ui::MenuItem*>(&N4)}) item->setVisible(zooms);
  S22.setVisible(page.offersGrid);
  S23.setVisible(page.offersGrid);
  S22.setChecked(plot::options.grid);
  S23.setChecked(plot::options.millimeterGrid);
}

void Tphyf2::zoom(const ui::Handler& step) {
  if (!step) return;
  step();
  repaintPage();
}

void Tphyf2::S34C() {
  if (!topicPage().zoomReset) return;
  massstab = 1;
  zoom(topicPage().zoomReset);
}

void Tphyf2::S22C() {
  plot::options.grid = S22.toggle();
  repaintPage();
}

void Tphyf2::S23C() {
  plot::options.millimeterGrid = S23.toggle();
  repaintPage();
}

}  // namespace topics::explanations
