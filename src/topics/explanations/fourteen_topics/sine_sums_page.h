#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace topics::explanations {

/// A sum of sine functions as a chain of turning pointers, and its graph traced up to the pointers' angle.
class SineSumsPage : public TopicPage {
 public:
  explicit SineSumsPage(base::PageWindow& window);

 private:
  void D10C();  ///< Starts or stops the turning.
  void step();
  void PB3Paintx(ui::Canvas& canvas) const;

  ui::Panel P18{*this, ui::dockBottom(ui::kAuto)};
  ui::Column settings_{P18, ui::dockLeft(196)};
  ui::SpinEdit Rx2{settings_,
                   "Winkel in °",
                   {0, 720},
                   [this] { PB3.invalidate(); },
                   ui::readOnly() | ui::name("Winkel") | ui::width(70)};
  ui::SpinEdit Rx3{settings_, "Termzahl", {2, 16}, [this] { PB3.invalidate(); }, ui::width(70)};
  ui::SpinEdit Rx4{settings_, "Radius", {40, 100}, [this] { PB3.invalidate(); }, ui::width(70)};
  ui::Row run_{settings_};
  ui::CheckBox CB1{run_, "Kurve anzeigen", false, [this] { PB3.invalidate(); }};
  ui::Button D10{run_, "Simulation", [this] { D10C(); }};
  ui::RadioGroup RG2;
  ui::PaintBox PB3{*this, [this] { PB3Paintx(PB3.canvas()); }, ui::dockClient() | ui::smooth() | ui::name("Zeiger")};
  ui::Timer Timer1;
};

}  // namespace topics::explanations
