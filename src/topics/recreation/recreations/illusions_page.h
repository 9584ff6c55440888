#pragma once

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/recreation/recreations/illusions.h"

namespace topics::recreation {

/// A catalogue of 37 optical illusions, drawn by code: some turn or pulse, some switch to a second state that
/// reveals the trick, and in two the mouse pulls a part of the figure.
class IllusionsPage : public base::Page {
 public:
  explicit IllusionsPage(base::PageWindow& window);

 private:
  /// The illusion shown: its line in the list of names.
  int illusion() const;
  void PB15P(ui::Canvas& canvas);
  void showControls(int k);
  void D10C();
  void rx8Change();
  void d11C();
  void Timer1Timer();
  void PB15MD(const ui::MouseEvent& event);
  void PB15MM(const ui::MouseEvent& event);
  void PB15MU(const ui::MouseEvent& event);

  platform::Lines names_;  ///< the list "optik", line k naming illusion k
  IllusionState state_;
  int letzteauswahl = -1;
  int zugstart = 0;
  bool streifenziehen = false;

  ui::SidePanel P20{*this, ui::dockRight(230)};
  ui::Heading P25{P20, "Optische Täuschungen"};
  ui::ListBox LB8{P20, "", {}, [this] { PB15.invalidate(); }, ui::sorted() | ui::grow() | ui::name("Täuschung")};
  ui::RealSpinEdit rx8{P20, "Geschwindigkeit", {1, 100}, [this] { rx8Change(); }};
  ui::Button D10{P20, "Simulation starten", [this] { D10C(); }};
  ui::Button d11{P20, "Bild umschalten", [this] { d11C(); }};
  ui::Label L61{P20, "Mit der Maus die schwarzen\nStreifen hin- und herbewegen.", ui::hidden()};
  ui::Label L46{P20, "Mit der Maus den rechten Pfeil\nhin- und herbewegen.", ui::hidden()};
  ui::PaintBox PB15{*this, [this] { PB15P(PB15.canvas()); }, ui::dockClient() | ui::name("Täuschungsbild")};
  ui::Timer Timer1{window(), [this] { Timer1Timer(); }};
};

}  // namespace topics::recreation
