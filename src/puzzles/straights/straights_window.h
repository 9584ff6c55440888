#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tool_window.h"
#include "platform/random.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "puzzles/straights/cell_grid.h"
#include "puzzles/straights/equation_grid.h"

namespace puzzles {

/// The puzzle choice window: logic puzzles on a grid, chosen in a bar at the top, timed and scored. Str8ts: streets of
/// consecutive digits between black cells. Sudoku 2D: a Latin square whose diagonals hold every digit too. Latin sums:
/// a Latin square around sum cells that give the sums of their neighbours. Gleichungsrätsel: three equations across
/// and three down on nine digits.
class Tfstraights : public base::ToolWindow {
 public:
  enum class Kind { Str8ts, Sudoku2D, Equations, LatinSums };

  Tfstraights();

  Kind kind() const { return kind_; }

  const CellGrid& grid() const { return grid_; }
  const EquationBoard& equations() const { return equations_; }
  /// The box of a cell (from 1) in the paint box.
  ui::Box cellBox(int column, int row) const;
  int taskNumber() const { return letzteaufgabe_; }

 private:
  void R1C();  ///< The kind switch.
  void sizeChanged();
  void D2C();   ///< "Neues Spiel".
  void D1C();   ///< "Feld ausfüllen".
  void D5C();   ///< "Hilfe geben".
  void D6C();   ///< "Lösung zeigen".
  void D3C();   ///< "Bestenliste".
  void D4C();   ///< OK of the input panel.
  void CB1C();  ///< "korrekte Einträge".
  void T1Timer();
  void pb1MD(const ui::MouseEvent& mouse);
  void pb1P();
  void drawStr8ts(ui::Canvas& canvas) const;
  void drawSudoku2D(ui::Canvas& canvas) const;
  void drawLatinSums(ui::Canvas& canvas) const;
  void drawEquations(ui::Canvas& canvas) const;
  void drawNotes(ui::Canvas& canvas, const ui::Box& box, const std::string& digits) const;
  void drawValue(ui::Canvas& canvas, const ui::Box& box, int c, int r, const std::string& text) const;
  bool loadStr8tsTask(platform::Random& random);
  bool loadSudoku2DTask(platform::Random& random);
  bool loadLatinSumsTask(platform::Random& random);
  bool loadEquationTask(platform::Random& random);
  bool solved() const;
  /// The input panel under the cell, or above it where there is no room below.
  void showInput(int column, int row, const std::string& text);
  /// The score of a solved task, 4 points less for every second; entered in the list while the timer runs.
  void punktewertung();
  void solvedCheck();
  void penalty(int seconds);
  double elapsedSeconds() const;
  int cellSize() const;
  void layOutGrid();

  ui::SidePanel P1{*this, ui::dockTop() | ui::padding(4)};
  ui::Row choices_{P1};
  ui::Label choiceCaption_{choices_, "Rätselauswahl:"};
  ui::RadioButton R1{choices_, "Str8ts", true, [this] { R1C(); }};
  ui::RadioButton R2{choices_, "Sudoku 2D", false, [this] { R1C(); }};
  ui::RadioButton R5{choices_, "Gleichungsrätsel", false, [this] { R1C(); }};
  ui::RadioButton r6{choices_, "Lateinische Summen", false, [this] { R1C(); }};

  ui::SidePanel P10{*this, ui::dockLeft(209)};
  ui::DefaultButton D2{P10, "Neues Spiel", [this] { D2C(); }};
  ui::Label L9{P10, "Aufgabennummer", ui::name("Aufgabe")};
  ui::SpinEdit rx2{P10, "Spielfeldgröße", {.min = 5, .max = 9, .value = 8}, {}, ui::readOnly()};
  ui::Label L7{P10, "00:00:00", ui::bold() | ui::fontSize(13) | ui::name("Uhr")};
  ui::Button D1{P10, "Feld ausfüllen", [this] { D1C(); }};
  ui::Button D5{P10, "Hilfe geben", [this] { D5C(); }};
  ui::Button D6{P10, "Lösung zeigen", [this] { D6C(); }};
  ui::CheckBox CB1{P10, "korrekte Einträge", false, [this] { CB1C(); }};
  ui::CheckBox CB2{P10, "mögliche Werte", true, [this] { pb1.invalidate(); }};
  ui::Memo M1{P10, ui::grow() | ui::readOnly() | ui::name("Regeln")};
  ui::Edit E30{P10, "Spielername", ""};
  ui::Button D3{P10, "Bestenliste", [this] { D3C(); }};

  ui::Panel str8b{*this, ui::dockClient()};
  ui::PaintBox pb1{str8b, [this] { pb1P(); }, ui::at(0, 0) | ui::smooth() | ui::name("Spielfeld")};
  ui::Panel P4{str8b, ui::hidden() | ui::background({0, 255, 255}) | ui::padding(4)};
  ui::Row editRow_{P4};
  ui::Edit E28{editRow_, "", "", ui::width(110) | ui::name("Eingabe")};
  ui::Button D4{editRow_, "OK", [this] { D4C(); }};
  ui::Timer Timer1{*this, [this] { T1Timer(); }};

  std::vector<std::string> aufgabenliste_;
  CellGrid grid_;  ///< of the kinds on a grid of digits; n = 6 for the equations
  EquationBoard equations_;
  Kind kind_ = Kind::Str8ts;
  std::string game_ = "Str8ts";
  std::int64_t startzeit_ = 0;  ///< ticks at the start, moved back by penalties
  bool scorePending_ = false;   ///< until the task is solved or its solution shown
  int letzteaufgabe_ = -1;
  int wahlspalte_ = 0, wahlzeile_ = 0;
};

}  // namespace puzzles
