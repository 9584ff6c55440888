#pragma once

#include "base/board_view.h"
#include "base/tool_window.h"
#include "games/minesweeper/minesweeper.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"

namespace games {

/// Minesweeper on 16 x 16 cells with 40 mines: a left click uncovers a cell, a right click sets or removes a flag.
class TMinensucher : public base::ToolWindow {
 public:
  TMinensucher();

 private:
  void StartClick();  ///< A new game.
  void UhrTimer();    ///< One second more on the clock.
  void MFeldMouseDown(base::Cell cell, ui::MouseButton button);
  void MFeldDrawCell(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const;
  void showCounts();

  MineField field_;
  int seconds_ = 0;

  base::Command start_{*this, base::Glyph::New, "Neues Spiel", replacing([this] { StartClick(); }), "F2"};
  ui::Row P1{*this, ui::dockTop() | ui::spacing(24)};
  ui::Label Label1{P1, {}, ui::bold() | ui::name("Minen")};  ///< the mines left
  ui::Label Label2{P1, {}, ui::bold() | ui::name("Zeit")};
  ui::Label LabelInfo{*this, {}, ui::dockBottom() | ui::alignCenter() | ui::fontSize(12) | ui::name("Meldung")};
  base::BoardView MFeld{*this,
                        {.columns = MineField::kSize,
                         .rows = MineField::kSize,
                         .margin = 8,
                         .line = {{0, 128, 128}, 1},
                         .blockLine = {{0, 96, 96}, 2},
                         .cursor = false},
                        ui::dockClient() | ui::smooth() | ui::name("Minenfeld")};
  ui::Timer Uhr{*this, [this] { UhrTimer(); }};
};

}  // namespace games
