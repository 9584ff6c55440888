#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/tool_window.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "puzzles/straights/ball_puzzles.h"
#include "puzzles/straights/cell_grid.h"
#include "puzzles/straights/equation_grid.h"

namespace puzzles {

/// The puzzle choice window: logic puzzles on a grid, chosen in a bar at the top, timed and scored. Str8ts: streets of
/// consecutive digits between black cells. Sudoku 2D: a Latin square whose diagonals hold every digit too. Latin sums:
/// a Latin square around sum cells that give the sums of their neighbours. Gleichungsrätsel: three equations across
/// and three down on nine digits. Sudokubus and Schneckenrätsel, untimed: 27 fields over a picture, in nine sets of
/// nine that hold the digits 1 to 9.
class Tfstraights : public base::ToolWindow {
 public:
  enum class Kind { Str8ts, Sudoku2D, Sudokubus, Snail, Equations, LatinSums };

  Tfstraights();

  Kind kind() const { return kind_; }

  const CellGrid& grid() const { return grid_; }
  const EquationBoard& equations() const { return equations_; }
  const BallTask& ballTask() const { return ballTask_; }
  /// The fields of the Sudokubus and the snail puzzle, from 0.
  ui::Edit& ballField(int i) { return *kugelfelder_[static_cast<std::size_t>(i)]; }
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
  void D3C();   ///< "Bestenliste", which enters a score that waits for it.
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
  bool ballKind() const { return kind_ == Kind::Sudokubus || kind_ == Kind::Snail; }
  BallKind ballRules() const;
  /// The Sudokubus and the snail puzzle each keep their own level and input check.
  void keepBallChoices(Kind before);
  void u3D1C();  ///< "Neue Aufgabe" of the Sudokubus and the snail puzzle.
  void u3D2C();  ///< "Feld ausfüllen" there: one empty field gets its digit.
  void u3D3C();  ///< "Lösung zeigen" there.
  void E1C();    ///< After every change of a field: wrong digits in red, and whether the board is solved.
  void placeFields();
  void drawCube(ui::Canvas& canvas) const;
  void drawSnail(ui::Canvas& canvas) const;
  void drawFieldTexts(ui::Canvas& canvas) const;
  /// Says that the list has no task of this kind and size; false.
  bool noTasks();
  /// The picture of the Sudokubus in the paint box.
  ui::Box cubeBox() const;
  /// The input panel under the cell, or above it where there is no room below.
  void showInput(int column, int row, const std::string& text);
  /// The score of a solved task, 4 points less for every second; entered in the list while the timer runs.
  /// The score of a solved task, entered in the high-score list at once, or for the equation grid kept for
  /// "Bestenliste".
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
  ui::RadioButton R3{choices_, "Sudokubus", false, [this] { R1C(); }};
  ui::RadioButton R4{choices_, "Schneckenrätsel", false, [this] { R1C(); }};
  ui::RadioButton R5{choices_, "Gleichungsrätsel", false, [this] { R1C(); }};
  ui::RadioButton r6{choices_, "Lateinische Summen", false, [this] { R1C(); }};

  ui::SidePanel P10{*this, ui::dockLeft(209)};
  ui::DefaultButton D2{P10, "Neues Spiel", replacing([this] { D2C(); })};
  ui::Label L9{P10, "Aufgabennummer", ui::name("Aufgabe")};
  ui::SpinEdit rx2{P10, "Spielfeldgröße", {.min = 5, .max = 9, .value = 8}, {}, ui::readOnly()};
  ui::Label L7{P10, "00:00:00", ui::bold() | ui::fontSize(13) | ui::name("Uhr")};
  ui::Button D1{P10, "Feld ausfüllen", [this] { D1C(); }};
  ui::Button D5{P10, "Hilfe geben", [this] { D5C(); }};
  ui::Button D6{P10, "Lösung zeigen", [this] { D6C(); }};
  ui::CheckBox CB1{P10, "korrekte Einträge", false, [this] { CB1C(); }};
  ui::CheckBox CB2{P10, "mögliche Werte", true, [this] { pb1.invalidate(); }};
  ui::Memo M1{P10, ui::grow() | ui::readOnly() | ui::name("Regeln")};
  ui::Edit E30{P10, "Spielername", "", ui::takesText()};
  ui::Button D3{P10, "Bestenliste", [this] { D3C(); }};

  // The side panel of the Sudokubus and the snail puzzle.
  ui::SidePanel P2{*this, ui::dockLeft(193) | ui::hidden()};
  ui::DefaultButton u3D1{P2, "Neue Aufgabe", replacing([this] { u3D1C(); })};
  ui::Button u3D2{P2, "Feld ausfüllen", [this] { u3D2C(); }};
  ui::Button u3D3{P2, "Lösung zeigen", [this] { u3D3C(); }};
  // The fields change colour at the next entry.
  ui::CheckBox CB5{P2, "Eingabekontrolle", false, [this] { pb1.invalidate(); }};
  ui::RadioGroup u3RG{P2, "Spielstufe", {"leicht", "normal", "schwer"}, 1, [this] { u3D1C(); }};
  ui::RadioGroup u4RG1{P2, "Spielvarianten", {"Schneckenrätsel", "Dollarrätsel"}, 0, [this] { u3D1C(); }};
  ui::Label L15{P2, "Spielregeln", ui::bold() | ui::textColor({0, 0, 128})};
  ui::Memo L16{P2, ui::grow() | ui::readOnly() | ui::borderless() | ui::name("Spielregeln der Kugeln")};

  ui::Panel str8b{*this, ui::dockClient()};
  ui::PaintBox pb1{str8b, [this] { pb1P(); }, ui::at(0, 0) | ui::smooth() | ui::name("Spielfeld")};
  ui::Panel P4{str8b, ui::hidden() | ui::background({0, 255, 255}) | ui::padding(4)};
  ui::Row editRow_{P4};
  /// The digits of the chosen cell; the cell shows the ones kept.
  ui::Edit E28{editRow_, "", "", ui::width(110) | ui::name("Eingabe") | ui::takesText()};
  ui::Button D4{editRow_, "OK", [this] { D4C(); }};
  ui::Timer Timer1{*this, [this] { T1Timer(); }};

  std::vector<std::string> aufgabenliste_;
  CellGrid grid_;  ///< of the kinds on a grid of digits; n = 6 for the equations
  EquationBoard equations_;
  bool entered_ = false;  ///< The player has entered something into the task in play.
  std::vector<std::unique_ptr<ui::Edit>> kugelfelder_;
  BallTask ballTask_;
  bool ballSolved_ = false;  ///< congratulated since the last change
  struct BallChoice {
    int level = 1;  ///< "normal"
    bool check = false;
  };
  std::array<BallChoice, 2> ballChoices_{};  ///< of the Sudokubus and of the snail puzzle
  ui::Bitmap cubePicture_;
  Kind kind_ = Kind::Str8ts;
  std::string game_ = "Str8ts";
  std::int64_t startzeit_ = 0;  ///< ticks at the start, moved back by penalties
  bool scorePending_ = false;   ///< until the task is solved or its solution shown
  int storedScore_ = 0;         ///< of a solved equation grid, until "Bestenliste" enters it
  int letzteaufgabe_ = -1;
  int wahlspalte_ = 0, wahlzeile_ = 0;
};

}  // namespace puzzles
