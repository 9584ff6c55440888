#pragma once

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "topics/simulations/mixed_topics/arithmomachia.h"

namespace topics::simulations {

/// The match-taking game against the computer.
class ArithmomachiaPage : public base::Page {
 public:
  explicit ArithmomachiaPage(base::PageWindow& window);

  const Arithmomachia& game() const { return game_; }
  /// The middle of match m, from 0, in the paint box.
  ui::Point matchOnScreen(int m) const;

 private:
  /// The scale of the table: 1 where the paint box holds rows of twenty matches, less where it is narrower.
  double scale() const;

  void p9d1C();
  void p9PBMD(const ui::MouseEvent& event);
  void p9PBP();
  /// Shows the count, the allowance and the message after a move.
  void showState();

  Arithmomachia game_;

  ui::SidePanel p9p7{*this, ui::dockLeft(240)};
  ui::Button p9d1{p9p7, "Neues Spiel", window().replacing([this] { p9d1C(); })};
  ui::Label entfernen_{p9p7, "Entfernen:"};
  ui::Row takes_{p9p7};
  ui::Button p9d2{takes_, "1", [this] { play(1); }, ui::width(40)};
  ui::Button p9d3{takes_, "2", [this] { play(2); }, ui::width(40)};
  ui::Button p9d4{takes_, "3", [this] { play(3); }, ui::width(40)};
  ui::Button p9d5{takes_, "Fertig", [this] {
                    game_.done(below_);
                    showState();
                  }};
  ui::CheckBox CB5{p9p7, "Computer beginnt"};
  ui::RadioGroup p9r3{p9p7, "Anzahl", {"Zufall", "fest:"}, 0};
  ui::Edit p9E1{p9p7, "Hölzer", "100", ui::takesWholeNumber()};  // 10 to 100, brought into range
  ui::RadioGroup p9r4{p9p7, "Letztes Holz", {"gewinnt", "verliert"}, 1};
  ui::Edit p9E2{p9p7, "Noch erlaubt:", "3"};
  ui::Label p9M2{p9p7, "", ui::bold() | ui::textColor(ui::Color{0, 0, 128}) | ui::name("Meldung")};
  ui::Label regeln_{p9p7,
                    "Du und der Computer nehmen abwechselnd 1, 2 oder 3 Hölzer. Ein Klick auf die Hölzer nimmt eines; "
                    "„Fertig“ beendet den Zug. Die Knöpfe 1, 2 und 3 nehmen so viele und beenden den Zug gleich.",
                    ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox p9PB1{*this, [this] { p9PBP(); }, ui::dockClient() | ui::name("Tisch")};

  Arithmomachia::Below below_;
  void play(int count) {
    game_.take(count, below_);
    showState();
  }
};

}  // namespace topics::simulations
