#pragma once

#include "base/high_scores.h"
#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "topics/simulations/nine_topics/number_jumps.h"

namespace topics::simulations {

/// The number-jump game on a board of random numbers, with its high-score list.
class NumberJumpsPage : public base::Page {
 public:
  explicit NumberJumpsPage(base::PageWindow& window);

  const NumberJumps& game() const { return game_; }

 private:
  /// Where the board lies in the paint box: the cell size and the top left corner.
  struct Layout {
    int k;
    int x0;
    int y0;
  };
  Layout layout() const;

  void u7d1Click();
  void u7pb1MD(const ui::MouseEvent& event);
  void u7pb1P();
  /// Reports the result of a game that has no jump left, once, and enters it in the high-score list.
  void finishGame();

  NumberJumps game_;

  ui::SidePanel P11{*this, ui::dockLeft(240)};
  ui::Button u7d1{P11, "Spiel starten", window().replacing([this] { u7d1Click(); })};
  ui::SpinEdit u7rx1{P11, "Spielfeldgröße", {6, 15, 8}, [this] { u7d1Click(); }};
  ui::SpinEdit u7rx2{P11, "maximaler Wert", {3, 5, 3}, [this] { u7d1Click(); }};
  ui::Label u7L2{P11, "Wert 0", ui::bold() | ui::name("Wert")};
  ui::Label u7P4{P11, "Züge 0", ui::bold() | ui::name("Züge")};
  ui::Label Memo1{P11,
                  "Wählen Sie ein beliebiges Startfeld. Von dort springen Sie waagerecht oder senkrecht genau so "
                  "viele Felder weit, wie die Zahl des Feldes angibt, auf dem Sie stehen. Besuchte Felder sind "
                  "gesperrt. Die möglichen Ziele sind kräftig gefärbt.\n\nDas Spiel endet, wenn kein Sprung mehr "
                  "möglich ist. Jeder Zug zählt 2 Punkte, dazu kommt die Summe der besuchten Zahlen.",
                  ui::textColor(ui::theme::kMutedText)};
  ui::Edit u7E4{P11, "Spielername", "", ui::name("Spielername")};
  ui::Button u7D2{P11, "Bestenliste", [this] { base::showHighScores(gameName()); }};
  ui::PaintBox u7pb1{*this, [this] { u7pb1P(); }, ui::dockClient() | ui::name("Spielfeld")};

  std::string gameName() const;
};

}  // namespace topics::simulations
