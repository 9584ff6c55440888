#pragma once

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/timer.h"
#include "topics/simulations/mixed_topics/card_games.h"

namespace topics::simulations {

/// Memory with 20 pairs of pictures against the clock, with its high-score list.
class CardPairsPage : public base::Page {
 public:
  explicit CardPairsPage(base::PageWindow& window);

  const CardPairs& game() const { return game_; }
  int score() const { return punkte_; }
  /// The middle of the card in the paint box.
  ui::Point cardOnScreen(int c, int r) const;

 private:
  /// The table is drawn at its own size where the paint box holds it, and smaller where it does not.
  double scale() const;
  int x0() const { return (static_cast<int>(p5PB1.width() / scale()) - 840) / 2; }
  void p5d1C();
  void p5PB1MD(const ui::MouseEvent& event);
  void p5PB1P();
  void p5T1Timer();
  void p5T2Timer();

  CardPairs game_;
  int punkte_ = 0;
  int halfSeconds_ = 0;
  bool finished_ = false;
  bool turned_ = false;  ///< The user has turned a card in this game.

  ui::SidePanel P5{*this, ui::dockLeft(200)};
  ui::Button p5d1{P5, "Neues Spiel", window().replacing([this] { p5d1C(); })};
  ui::Button p5d2{P5, "Bestenliste"};
  ui::Label p5L2{P5, "00:00:00", ui::bold() | ui::fontSize(14) | ui::name("Zeit")};
  ui::Label p5L3{P5, "0 Paare", ui::bold() | ui::fontSize(14) | ui::name("Paare")};
  ui::Edit p5e1{P5, "Spielername", "", ui::name("Spielername")};
  ui::Label regeln_{P5,
                    "Unter den 40 Karten liegen 20 Paare gleicher Bilder. Decken Sie mit zwei Klicks zwei Karten "
                    "auf: Ein Paar bleibt offen, zwei verschiedene Karten werden wieder umgedreht.\n\nDie Punkte "
                    "beginnen bei 10000 und sinken mit der Zeit, mit jedem Klick und mit jedem falschen Paar.",
                    ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox p5PB1{*this, [this] { p5PB1P(); }, ui::dockClient() | ui::name("Karten")};
  ui::Timer p5T1;
  ui::Timer p5T2;
};

}  // namespace topics::simulations
