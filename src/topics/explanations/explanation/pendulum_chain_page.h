#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/controls.h"

namespace topics::explanations {

/// A row of balls on strings, the first of which are pulled aside and let go: the impacts follow the law of elastic
/// collision for the masses given.
class PendulumChainPage : public base::Page {
 public:
  explicit PendulumChainPage(base::PageWindow& window);

 private:
  struct Ball {
    std::unique_ptr<ui::Label> caption;
    std::unique_ptr<ui::Edit> mass;        ///< F11 to F20
    std::unique_ptr<ui::Label> amplitude;  ///< L70 to L79
  };

  int kugelzahl() const { return t16.value(); }
  void T16C();  ///< Ball count: the most balls to deflect follows it.
  void T17C();
  void D8C();  ///< Simulation on or off.
  bool stopSimulation();
  bool stossberechnung();  ///< The outgoing amplitudes; false when they exceed the strings.
  void Timer1Timer();
  void showAmplitudes();
  void PB7P();  ///< Draws the balls at the present time.

  std::array<double, 10> linksamplituden_{}, rechtsamplituden_{}, amplituden_{};
  bool rechtsphase_ = false;
  int letztesVorzeichen_ = 0;
  long millis_ = 0;  ///< time since the balls were let go

  ui::SidePanel P27{*this, ui::dockRight(192)};
  ui::Heading h1_{P27, "Parameter"};
  ui::SpinEdit t16{P27, "Kugelzahl", {3, 10, 8}, [this] { T16C(); }, ui::readOnly()};
  ui::SpinEdit t17{P27, "Auslenkkugeln", {1, 7, 1}, [this] { T17C(); }, ui::readOnly()};
  ui::SpinEdit t18{P27,
                   "Pendellänge",
                   {15, 75, 50},
                   [this] {
                     stopSimulation();
                     PB7.invalidate();
                   },
                   ui::readOnly()};
  ui::Button D8{P27, "Simulation", [this] { D8C(); }};
  ui::Label header_{P27, "Masse  Y(max)", ui::bold()};
  ui::Table masses_{P27, 3};
  std::vector<Ball> balls_;
  ui::PaintBox PB7{*this, [this] { PB7P(); }, ui::dockClient() | ui::name("Pendelkette")};
  ui::Timer Timer1;
};

}  // namespace topics::explanations
