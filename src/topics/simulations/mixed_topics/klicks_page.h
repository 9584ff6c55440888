#pragma once

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/timer.h"
#include "topics/simulations/mixed_topics/klicks.h"

namespace topics::simulations {

/// The stone game Klicks against the clock, with its high-score list.
class KlicksPage : public base::Page {
 public:
  explicit KlicksPage(base::PageWindow& window);

  const Klicks& game() const { return game_; }
  int score() const { return punkte_; }
  bool running() const { return running_; }
  /// The middle of the stone's cell in the paint box.
  ui::Point stoneOnScreen(int column, int row) const;

 private:
  struct Layout {
    int c;
    int x0;
    int y0;
  };
  Layout layout() const;

  void D9C();
  void PB1MD(const ui::MouseEvent& event);
  void PB1P();
  /// Reports a game without a group of two, once, and enters its score.
  void finishGame();

  Klicks game_;
  int punkte_ = 10000;
  bool running_ = false;
  bool clicked_ = false;  ///< The user has clicked into the game in play.
  ui::Brush wood_;

  ui::SidePanel mahjonggpanel{*this, ui::dockLeft(230)};
  ui::SpinEdit Ry1{mahjonggpanel, "Breite", {5, 17, 10}, {}, ui::readOnly()};
  ui::SpinEdit ry2{mahjonggpanel, "Farben", {2, 8, 4}, {}, ui::readOnly()};
  ui::Edit ee4{mahjonggpanel, "Spielername", "", ui::name("Spielername")};
  ui::Button D9{mahjonggpanel, "Neues Spiel", window().replacing([this] { D9C(); })};
  ui::Button D1{mahjonggpanel, "Bestenliste"};
  ui::CheckBox cb2{mahjonggpanel, "weißer Hintergrund", false, [this] { PB1.invalidate(); }};
  ui::Label Me9{mahjonggpanel,
                "Durch Mausklick sind die Steine vom Spielfeld zu entfernen. Ein Stein kann nur entfernt werden, "
                "wenn über, unter, links oder rechts von ihm ein Stein der gleichen Farbe liegt; er verschwindet "
                "mit seiner ganzen Gruppe. Die Steine darüber rutschen nach, leere Spalten schließen sich.\n\n"
                "Die Punkte beginnen bei 10000 und sinken mit der Zeit, mit jedem Klick und für jeden übrigen Stein.",
                ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox PB1{*this, [this] { PB1P(); }, ui::dockClient() | ui::name("Spielfeld")};
  ui::Timer Timer2;
};

}  // namespace topics::simulations
