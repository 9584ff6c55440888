#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/timer.h"
#include "topics/simulations/mixed_topics/telegraph.h"

namespace topics::simulations {

/// Chappe's optical telegraph: a tower with a regulator and two indicators whose position stands for a character,
/// chosen in a grid or sent as a message character by character.
class TelegraphPage : public base::Page {
 public:
  explicit TelegraphPage(base::PageWindow& window);

  const TelegraphAngles& angles() const { return shown_; }
  char character() const { return zeichen_; }

 private:
  void PB13P();
  void armezeichnen(ui::Canvas& canvas, ui::Vec2 pivot, double half, double arm) const;
  void armzeichnen(ui::Canvas& canvas, ui::Vec2 pivot, ui::Vec2 from, ui::Vec2 to) const;
  void PBzP();
  void PBzMD(const ui::MouseEvent& event);
  void T1Timer();
  void B13C();
  /// Shows the character and turns the bars to its position, one bar after the other; a character asked for meanwhile
  /// follows when the turn has ended.
  void show(char c);
  void turnBars();
  bool turn(int& angle, int target);

  std::vector<std::string> table_;
  char zeichen_ = ' ';
  int position_ = 0;
  TelegraphAngles shown_;
  TelegraphAngles previous_;
  bool turning_ = false;
  std::optional<char> pending_;
  ui::Bitmap bars_;
  ui::Bitmap mast_;
  ui::Bitmap tower_;

  ui::SidePanel P49{*this, ui::dockRight(230)};
  ui::Label L1{P49, "Zeichen anklicken", ui::bold()};
  ui::PaintBox PBz{P49, [this] { PBzP(); }, ui::size(181, 181) | ui::name("Zeichen")};
  ui::Memo Me8{P49, "Nachricht", ui::height(110)};
  ui::Button B13{P49, "Nachricht anzeigen", [this] { B13C(); }};
  ui::RealSpinEdit Rx11{P49, "Abstand in s", {1, 4, 1.5, 0.1, 1}, [this] {
                          Timer1.setInterval(static_cast<int>(std::lround(Rx11.value() * 1000)));
                        }};
  ui::Label L2{P49, "Eigene Zuordnung der Stellungen, nicht Chappes Code.", ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox PB13{*this, [this] { PB13P(); }, ui::dockClient() | ui::name("Telegraph")};
  ui::Timer Timer1{window(), [this] { T1Timer(); }};
};

}  // namespace topics::simulations
