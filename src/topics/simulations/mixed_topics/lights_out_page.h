#pragma once

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "topics/simulations/mixed_topics/lights_out.h"

namespace topics::simulations {

/// The lights-out puzzle with its high-score list.
class LightsOutPage : public base::Page {
 public:
  explicit LightsOutPage(base::PageWindow& window);

  const LightsOut& game() const { return game_; }
  int moves() const { return zuege_; }
  bool playing() const { return lichtausspiel_; }
  /// The middle of the lamp in the paint box.
  ui::Point lampOnScreen(int i, int j) const;

 private:
  struct Layout {
    int c;
    int x0;
  };
  static constexpr int kTop = 30;
  Layout layout() const;

  void B5C();
  void PB7MD(const ui::MouseEvent& event);
  void PB7P();
  /// Enters 1000 less the moves and ends the game.
  void Memo8change();

  LightsOut game_;
  int zuege_ = 0;
  bool lichtausspiel_ = false;

  ui::SidePanel P14{*this, ui::dockLeft(230)};
  ui::SpinEdit Rx1{P14, "Spielfeldgröße", {3, 10, 3}, {}, ui::readOnly()};
  ui::Button B5{P14, "Neues Spiel", window().replacing([this] { B5C(); })};
  ui::Button B6{P14, "Bestenliste"};
  ui::Label L83{P14, "Züge 0", ui::bold() | ui::name("Züge")};
  ui::Edit Ee1{P14, "Spielername", "", ui::name("Spielername")};
  ui::Label Me2{P14,
                "Aufgabe: In allen Zellen soll das Licht ausgeschaltet werden.\n\nEin Mausklick auf eine Zelle "
                "schaltet ihr Licht und das der Zellen links, rechts, darüber und darunter um: Was an ist, geht aus, "
                "was aus ist, geht an.\n\nJe weniger Züge, umso mehr Punkte.",
                ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox PB7{*this, [this] { PB7P(); }, ui::dockClient() | ui::name("Spielfeld")};
};

}  // namespace topics::simulations
