#pragma once

#include <vector>

#include "base/board_view.h"
#include "base/page_window.h"
#include "base/stoppable_run.h"
#include "platform/ui/controls.h"
#include "topics/simulations/playful/queens.h"

namespace topics::simulations {

/// The queens problem on boards of 4 to 16 fields a side: all placements found and listed, or queens placed by mouse,
/// where every attacked queen is crossed out. Superqueens may not stand a knight's move apart either.
class QueensPage : public base::Page {
 public:
  explicit QueensPage(base::PageWindow& window);

 private:
  int feldbreite() const { return T1.value(); }
  void B1C();  ///< Starts the search, or stops it.
  void search();
  void C1C();  ///< Game mode on or off.
  void LB1C();
  void T1C();
  void drawField(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const;
  void drawLabels(ui::Canvas& canvas) const;
  void PB1D(base::Cell cell);
  /// Queens placed by hand that do not yet stand, all of them unattacked, on every column.
  bool placingUnfinished() const;
  bool queenAt(base::Cell cell) const;

  std::vector<std::vector<bool>> brett_;     ///< the queens of the game mode, by column and row
  std::vector<std::vector<bool>> attacked_;  ///< the crossed-out queens of the game mode
  std::vector<int> gezeigt_;                 ///< the columns, from 0, of the placement shown, by row
  bool spielmodus_ = false;

  ui::SidePanel P10{*this, ui::dockRight(170)};
  ui::Heading P12{P10, "Einstellungen"};
  ui::SpinEdit T1{P10, "Feldgröße", {.min = 4, .max = 16, .value = 8}, [this] { T1C(); }};
  ui::Button D1{P10, "Simulation", [this] { B1C(); }};
  ui::Label L2{P10, "0,00 s"};
  ui::CheckBox C1{P10, "Spielmodus", false, [this] { C1C(); }};
  ui::CheckBox C2{P10, "Animation", true};
  ui::CheckBox C3{P10, "Belegungstabelle", true};
  ui::CheckBox CheckBox1{P10, "Superdamen", false};
  ui::Label L3{P10, "Belegungen", ui::textColor(ui::kNavy) | ui::bold()};
  ui::Label L4{P10, "0"};
  ui::ListBox LB1{P10, "", {}, [this] { LB1C(); }, ui::grow() | ui::name("Belegungen")};
  base::BoardView PB1{*this, {.margin = 30, .cursor = false}, ui::dockClient() | ui::name("Brett")};
  base::StoppableRun run_{D1};
};

}  // namespace topics::simulations
