#pragma once

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "topics/simulations/mixed_topics/fifteen.h"

namespace topics::simulations {

/// The sliding puzzle "Spiel 15" on 3 x 3 to 8 x 8 cells, with its high-score list.
class FifteenPage : public base::Page {
 public:
  explicit FifteenPage(base::PageWindow& window);

  const Fifteen& game() const { return game_; }
  int moves() const { return zuege_; }
  /// The middle of the cell in the paint box.
  ui::Point cellOnScreen(int i, int j) const;

 private:
  struct Layout {
    int side;
    int x0;
    int y0;
  };
  Layout layout() const;

  void p8Button3Click();
  void Pb10MD(const ui::MouseEvent& event);
  void p8zeichnen();
  /// Enters 100000 less the moves, once a game.
  void fuenfzehngeloest();

  Fifteen game_;
  int zuege_ = 0;
  bool wertung_ = true;

  ui::SidePanel P13{*this, ui::dockLeft(230)};
  ui::SpinEdit p8r6{P13, "Spielfeld", {3, 8, 4}, [this] { p8Button3Click(); }, ui::readOnly()};
  ui::Button p8D5{P13, "Neues Spiel", window().replacing([this] { p8Button3Click(); })};
  ui::Button p8D1{P13, "Bestenliste"};
  ui::Label p8l26{P13, "Spielzüge 0", ui::bold() | ui::name("Spielzüge")};
  ui::Edit p8E3{P13, "Spielername", "", ui::name("Spielername")};
  ui::Label p8m4{P13,
                 "Die Zahlenfelder sind aufsteigend von links oben nach rechts unten zu ordnen. Ein Linksklick auf "
                 "ein Feld neben dem leeren Feld schiebt es dorthin.\n\nJede Ausgangsstellung lässt sich lösen. Je "
                 "weniger Züge, umso mehr Punkte.",
                 ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox Pb10{*this, [this] { p8zeichnen(); }, ui::dockClient() | ui::name("Brett")};
};

}  // namespace topics::simulations
