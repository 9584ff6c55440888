#pragma once

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/timer.h"
#include "topics/simulations/mixed_topics/card_games.h"

namespace topics::simulations {

/// Band-Solitaire: a row of 32 to 52 cards to be shortened by putting cards onto matching ones, against the clock.
class BandSolitairePage : public base::Page {
 public:
  explicit BandSolitairePage(base::PageWindow& window);

  const BandSolitaire& game() const { return game_; }
  int selected() const { return gewaehlt_; }
  bool running() const { return p2t2.running(); }
  /// The middle of the card at position p in the paint box.
  ui::Point cardOnScreen(int p) const;

 private:
  /// The band is drawn at its own size where the paint box holds it, and smaller where it does not.
  double scale() const;
  int x0() const { return (static_cast<int>(p2PB1.width() / scale()) - 975) / 2; }
  void bD1Click();
  void p2PB1MD(const ui::MouseEvent& event);
  void p2PB1P();
  void p2t2Timer();

  BandSolitaire game_;
  ui::Bitmap sheet_;
  int gewaehlt_ = 0;
  int tenths_ = 0;
  bool played_ = false;  ///< A card has been moved in this game.

  ui::SidePanel P2{*this, ui::dockLeft(200)};
  ui::Button bD1{P2, "Neues Spiel", window().replacing([this] { bD1Click(); })};
  ui::Button bD2{P2, "Bestenliste"};
  ui::Label L81{P2, "", ui::bold() | ui::name("Möglichkeiten")};
  ui::Label L75{P2, "noch 52 Karten", ui::bold() | ui::name("Karten")};
  ui::Label L74{P2, "00:00:00", ui::bold() | ui::name("Zeit")};
  ui::Edit p2E4{P2, "Spielername", "", ui::name("Spielername")};
  ui::Label p2M1{P2, "", ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox p2PB1{*this, [this] { p2PB1P(); }, ui::dockClient() | ui::name("Band")};
  ui::Timer p2t2;
};

}  // namespace topics::simulations
