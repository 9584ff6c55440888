#pragma once

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"
#include "topics/collections/coding/doppler.h"

namespace topics::collections {

/// The Doppler effect: a source moves along the middle of the picture and sends out circular wave fronts; a receiver
/// at the bottom hears a higher or lower frequency, and a source faster than its waves drags a Mach cone behind it.
class DopplerPage : public base::Page {
 public:
  explicit DopplerPage(base::PageWindow& window);

 private:
  void B4C();  ///< Starts or stops the simulation.
  void Timer3Timer();
  void PB4Paint();
  bool stopSimulation();

  DopplerWaves waves_;

  ui::Panel P89{*this, ui::dockBottom() | ui::background(ui::Color::fromBgr(15790320))};
  ui::Row R1{P89};
  ui::Column C1{R1};
  ui::RealSpinEdit Rx4{
      C1, "Geschwindigkeit der Quelle in c", {.min = 0, .max = 2.5, .value = 0.5, .step = 0.01}, {}, ui::width(80)};
  ui::SpinEdit Rx7{C1,
                   "Simulationsgeschwindigkeit",
                   {.min = 1, .max = 6, .value = 4},
                   [this] { waves_.setRate(Rx7.value()); },
                   ui::width(80) | ui::readOnly()};
  ui::Button B4{C1, "Simulation starten", [this] { B4C(); }, ui::width(160)};
  ui::Label L91{R1,
                "Der Doppler-Effekt ist die Veränderung der Frequenz von Wellen bei einer\n"
                "Relativbewegung zwischen Wellenerreger und Beobachter.\n"
                "Bei Verringerung des Abstandes zwischen Wellenerreger und Beobachter\n"
                "nimmt die wahrgenommene Frequenz zu, bei Vergrößerung des Abstandes\n"
                "nimmt sie ab.",
                ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox PB4{*this, [this] { PB4Paint(); }, ui::dockClient() | ui::name("Doppler-Effekt")};
  ui::Timer Timer3{window(), [this] { Timer3Timer(); }};
};

}  // namespace topics::collections
