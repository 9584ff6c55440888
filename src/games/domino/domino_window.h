#pragma once

#include <optional>
#include <vector>

#include "base/board_view.h"
#include "base/tool_window.h"
#include "games/domino/domino.h"
#include "platform/ui/buttons.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panels.h"

namespace games {

/// The domino puzzle: a board of numbers to cover with the full set of stones, each laid by dragging from one of its
/// numbers to the other.
class Tdomi : public base::ToolWindow {
 public:
  Tdomi();

  const DominoPuzzle& puzzle() const { return *puzzle_; }
  const DominoLayout& layout() const { return *layout_; }
  const base::BoardView& board() const { return I1; }

 private:
  void D1C();  ///< "Neues Puzzle", also on a click in the sizes.
  void D2C();  ///< "Zurücksetzen": takes up every stone.
  void D3C();  ///< "Lösung": lays the stones as the puzzle was made.
  void L1C();  ///< A click on a laid stone in the list takes it up.

  void layStone(base::Cell from, base::Cell to);
  void takeUp(base::Cell cell);
  void colourStone(int stone);
  /// Fills both lists from the layout: the available stones keep their places, a laid one leaves a blank.
  void showLists();
  void drawCell(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const;
  void drawStones(ui::Canvas& canvas) const;
  void drawNumber(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const;

  std::optional<DominoPuzzle> puzzle_;
  std::optional<DominoLayout> layout_;
  std::vector<ui::Color> colours_;  ///< Of every stone, chosen when it is laid.
  int placed_ = 0;                  ///< Stones laid by hand; "Lösung" leaves it as it is.

  ui::SidePanel P3{*this, ui::dockLeft(330)};
  ui::RadioGroup G1{
      P3, "Spielfeldgröße", {"5 x 4", "6 x 5", "7 x 6", "8 x 7", "9 x 8", "10 x 9"}, 1, [this] { D1C(); }};
  ui::Row buttons_{P3};
  ui::Button D1{buttons_, "Neues Puzzle", replacing([this] { D1C(); })};
  ui::Button D2{buttons_, "Zurücksetzen", replacing([this] { D2C(); })};
  ui::Button D3{buttons_, "Lösung", [this] { D3C(); }};
  ui::Row lists_{P3, ui::grow()};
  ui::ListBox L2{lists_, "Verfügbare\nDomino-Steine", ui::grow() | ui::monospace() | ui::name("Verfügbare")};
  ui::ListBox L1{lists_,
                 "Verwendete Domino-Steine\n(Mausklick löscht)",
                 {},
                 [this] { L1C(); },
                 ui::grow() | ui::monospace() | ui::name("Verwendete")};
  ui::Label L5{P3,
               "Auf dem Spielfeld eine Zahl anklicken\nund bei festgehaltener Maustaste\nzur zweiten Zahl des "
               "Steins ziehen.",
               ui::textColor(ui::theme::kMutedText)};
  base::BoardView I1{*this, {.cursor = false}, ui::dockClient() | ui::smooth() | ui::name("Brett")};
};

}  // namespace games
