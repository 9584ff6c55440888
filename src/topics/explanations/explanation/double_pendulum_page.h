#pragma once

#include <algorithm>
#include <deque>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/explanations/explanation/double_pendulum.h"

namespace topics::explanations {

/// Two double pendulums that start almost alike and soon move apart, with the traces of their angles and of the
/// lower bob.
class DoublePendulumPage : public base::Page {
 public:
  explicit DoublePendulumPage(base::PageWindow& window);

 private:
  struct Trail {
    ui::Vec2 angles;  ///< both angles in degrees, divided by 1.5
    ui::Vec2 bob;     ///< the lower bob's offset from the pivot, divided by 3
  };

  double armLength() const { return std::max(10.0, (PB8.height() / 2 - 60) / 2.0); }
  void D35C();  ///< The start position of the inputs.
  void D34C();  ///< Simulation on or off.
  bool stopSimulation();
  void Timer1Timer();
  void takeInputs();
  void PB8P();  ///< Shows the present state.
  void drawPendulum(ui::Canvas& canvas, const PendulumState& state, ui::Color bob) const;
  void drawTrails();
  Trail trailOf(const PendulumState& state) const;

  PendulumState pendel1_, pendel2_;
  double schrittweite_ = 0.002, zeit_ = 0;
  long steps_ = 0;
  std::deque<Trail> trail_;

  ui::SidePanel P25{*this, ui::dockLeft(169)};
  ui::Heading h1_{P25, "Parameter"};
  ui::Label first_{P25, "Pendel 1", ui::bold()};
  ui::Edit E19{P25, "dW/dt", "1", ui::width(70) | ui::takesNumber() | ui::messageName("dW/dt von Pendel 1")};
  ui::Edit E20{P25, "Winkel (°)", "45", ui::width(70) | ui::takesNumber() | ui::messageName("Winkel von Pendel 1")};
  ui::Label second_{P25, "Pendel 2", ui::bold()};
  ui::Edit E21{P25, "dW/dt", "0",
               ui::width(70) | ui::name("dW/dt 2") | ui::takesNumber() | ui::messageName("dW/dt von Pendel 2")};
  ui::Edit E22{P25, "Winkel (°)", "135",
               ui::width(70) | ui::name("Winkel (°) 2") | ui::takesNumber() | ui::messageName("Winkel von Pendel 2")};
  ui::Edit E24{P25, "Intervall", "0,002", ui::width(70) | ui::takesNumber()};
  ui::Row time_{P25};
  ui::Label timeCaption_{time_, "Zeit (s)"};
  ui::Label L7{time_, "0", ui::bold() | ui::name("Zeit")};
  ui::CheckBox C8{P25, "Spur zeichnen", true, [this] { PB8.invalidate(); }};
  ui::CheckBox c4{P25, "2.Doppelpendel", true, [this] { PB8.invalidate(); }};
  ui::Button D35{P25, "Darstellung", [this] { D35C(); }};
  ui::Button D34{P25, "Simulation", [this] { D34C(); }};
  ui::Label note_{P25, "Das 2.Doppelpendel hat eine um 0,001 höhere Winkelgeschwindigkeit."};
  ui::SidePanel P26{*this, ui::dockRight(240)};
  ui::Heading h2_{P26, "Diagramm Winkel 1 - Winkel 2"};
  ui::PaintBox PB9{P26, [this] { drawTrails(); }, ui::grow() | ui::name("Diagramm Winkel 1 - Winkel 2")};
  ui::Heading h3_{P26, "Diagramm x - y"};
  ui::PaintBox PB11{P26, [this] { drawTrails(); }, ui::grow() | ui::name("Diagramm x - y")};
  ui::PaintBox PB8{*this, [this] { PB8P(); }, ui::dockClient() | ui::name("Doppelpendel")};
  ui::Timer Timer1;
};

}  // namespace topics::explanations
