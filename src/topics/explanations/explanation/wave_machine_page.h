#pragma once

#include <vector>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/explanations/explanation/wave_machine.h"

namespace topics::explanations {

/// Two travelling waves and their sum, as rows of points of a medium, some of which are highlighted.
class WaveMachinePage : public base::Page {
 public:
  explicit WaveMachinePage(base::PageWindow& window);

 private:
  WaveParameters parameters() const;
  void B1C();  ///< Simulation on or off.
  bool stopSimulation();
  void Timer2Timer();
  void PB2P();                             ///< Computes the samples the front has passed and draws.
  void PB2D(const ui::MouseEvent& event);  ///< Highlights the particle under the mouse.
  void S1C();                              ///< 200 evenly spread particles, or none.
  void wellenResize();
  void drawWave(ui::Canvas& canvas, int base, ui::Color color, auto displacement) const;

  WaveMachine machine_{0};
  std::vector<int> teilchen_;  ///< x positions of the highlighted particles

  ui::SidePanel P9{*this, ui::dockBottom(210)};
  ui::Heading h1_{P9, "Wellenparameter"};
  ui::Row row_{P9, ui::spacing(20)};
  ui::Column amplitudes_{row_};
  ui::SpinEdit T4{amplitudes_, "Amplitude 1", {0, 80, 40}, [this] { PB2.invalidate(); }};
  ui::SpinEdit T3{amplitudes_, "Amplitude 2", {0, 80, 40}, [this] { PB2.invalidate(); }};
  ui::SpinEdit T7{amplitudes_, "Geschwindigkeit", {1, 150, 100}};
  ui::Column frequencies_{row_};
  ui::SpinEdit T6{frequencies_, "1.Frequenz in Hz", {1, 200, 60}, [this] { PB2.invalidate(); }};
  ui::SpinEdit T5{frequencies_, "2.Frequenz in Hz", {1, 200, 50}, [this] { PB2.invalidate(); }};
  ui::SpinEdit T8{frequencies_, "Phasenverschiebung in °", {0, 360, 0}, [this] { PB2.invalidate(); }};
  ui::Column options_{row_};
  ui::CheckBox C1{options_, "gegenläufige Wellenbewegung", true, [this] { PB2.invalidate(); }};
  ui::CheckBox CB1{options_, "200 Teilchen anzeigen", false, [this] { S1C(); }};
  ui::RadioButton R3{options_, "Sinusschwingung", true, [this] { PB2.invalidate(); }};
  ui::RadioButton R4{options_, "Dreiecksschwingung", false, [this] { PB2.invalidate(); }};
  ui::RadioButton R5{options_, "Rechteckschwingung", false, [this] { PB2.invalidate(); }};
  ui::Column run_{row_};
  ui::Button b1{run_, "Simulation", [this] { B1C(); }};
  ui::Label note_{run_, "Zur Darstellung einzelner Teilchen auf die Darstellung klicken!",
                  ui::textColor(ui::kRed) | ui::width(200)};
  ui::PaintBox PB2{*this, [this] { PB2P(); }, ui::dockClient() | ui::name("Wellen")};
  ui::Timer Timer2;
};

}  // namespace topics::explanations
