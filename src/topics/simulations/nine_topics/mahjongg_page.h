#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/high_scores.h"
#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"
#include "topics/simulations/nine_topics/mahjongg.h"

namespace topics::simulations {

/// Mahjongg solitaire in four layouts: pairs of equal free tiles are clicked away against a score that falls with
/// time, clicks and hints; the result goes into the high-score list.
class MahjonggPage : public base::Page {
 public:
  explicit MahjonggPage(base::PageWindow& window);

  const Mahjongg& game() const { return game_; }
  int score() const { return punkte; }
  /// Where a tile's face lies in the paint box.
  ui::Point faceOnScreen(Mahjongg::Place place) const;

 private:
  void p2LB1Click();  ///< Another layout.
  void D23C();        ///< A new game.
  void PB1P();
  void PB1MD(const ui::MouseEvent& event);
  void mcb4Click();  ///< Shows the possible pairs.
  void p2t2Timer();  ///< The game clock, and the end of the game.
  void drawTile(ui::Canvas& canvas, Mahjongg::Place place, bool inverted) const;
  void showPairCount();
  /// How the board is shown in the paint box: its scale, and where its origin lies, so that it stands in the middle
  /// across and a little above the middle.
  struct View {
    double scale;
    ui::Vec2 origin;
  };
  View view() const;
  std::string gameName() const;
  /// Enters a score above 0 into the high-score list, which it shows.
  void bestenlistezeigen();

  Mahjongg game_;
  std::vector<std::string> layouts_;  ///< the list "mahjo"
  std::vector<ui::Bitmap> faces_, invertedFaces_;
  int punkte = 0;
  std::int64_t startzeit = 0;
  std::int64_t pausedAt_ = 0;  ///< when the close question opened

  ui::SidePanel side_{*this, ui::dockLeft(230)};
  ui::Label p2L2{side_, "Ausgangssituation", ui::bold()};
  ui::ListBox p2LB1{side_, ui::height(96) | ui::name("Ausgangssituation")};
  ui::Button D23{side_, "Neues Spiel", window().replacing([this] { D23C(); })};
  ui::Label p2L3{side_, "00:00:00", ui::bold() | ui::fontSize(14) | ui::name("Spielzeit")};
  ui::Edit p2E4{side_, "Spielername", "", ui::name("Spielername")};
  ui::Label p2M1{side_,
                 "Klicken Sie zwei freie Steine mit gleichem Bild an; sie werden entfernt. Frei ist ein Stein, auf "
                 "dem kein anderer liegt und der links oder rechts keinen Nachbarn hat. Alle Blumen passen "
                 "zueinander und alle Jahreszeiten.\n\nZiel ist, das Spielfeld zu räumen.",
                 ui::textColor(ui::theme::kMutedText)};
  ui::Label p2L1{side_, "noch 144 Spielsteine", ui::name("Spielsteine")};
  ui::Label p2L5{side_, "0 Paare", ui::name("Paare")};
  ui::CheckBox mcb4{side_, "Paare anzeigen", false, [this] { mcb4Click(); }};
  ui::Label p2L6{side_, "", ui::name("Punkte")};
  ui::Button B1{side_, "Bestenliste", [this] { base::showHighScores(gameName()); }};
  ui::PaintBox PB1{*this, [this] { PB1P(); }, ui::dockClient() | ui::name("Spielfeld")};
  ui::Timer p2t2{window(), [this] { p2t2Timer(); }};
};

}  // namespace topics::simulations
