#pragma once

#include <string>

#include "base/output.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "puzzles/sudoku/sudoku_list.h"
#include "puzzles/sudoku/sudoku_texts.h"

namespace puzzles {

/// The sudoku: a working field on the left, in which the user places digits and notes candidates, and a solution
/// field on the right, in which the computer solves. Puzzles come from the examples, from the list in disguise, from
/// ".sud" files or are typed in.
class Tfsudoku : public base::ToolWindow {
 public:
  Tfsudoku();

  const SudokuTexts& workingField() const { return SG1_; }
  const SudokuTexts& solutionField() const { return SG3_; }
  const SudokuGrid& givens() const { return SG2_; }
  /// The layout of the working field in its paint box, for clicks.
  SudokuFieldLayout workingLayout() const;

 private:
  void D12C();   ///< "Neues Problem": the entry panel.
  void D15C();   ///< "Beispiel": the next example.
  void D16C();   ///< "Problem generieren": a listed puzzle in disguise.
  void D20C();   ///< "Problem lösen" in the solution field.
  void D21C();   ///< "Feld ausfüllen": one cell of the working field.
  void D19C();   ///< "Hilfe geben": the candidates.
  void p1s7C();  ///< Candidates, also where none is left.
  void D17C();   ///< Placed digits to the solution field.
  void D14C();   ///< The solution field to the working field.
  void D8C();    ///< Stores the edit into the clicked cell.
  void D10C();   ///< Takes over the typed puzzle.
  void d11C();   ///< Cancels the entry.
  void p1s1C();  ///< Opens a ".sud" file.
  void p1s2C();  ///< Saves the working field.
  void pb4MD(const ui::MouseEvent& mouse);
  void SG1C();
  void layOut();

  /// Starts a puzzle: its digits are the givens, and every other cell of the working field notes all candidates.
  void begin(const SudokuTexts& puzzle);
  void checkInput();
  /// Runs the search on the givens of a field; false when there was nothing to solve.
  bool runSearch(const SudokuTexts& source, SudokuTexts& output, int interval, bool fillOne);
  void revealOne(const SudokuTexts& output);
  void status(std::string_view text) { P24.setCaption(text); }
  void repaintFields();
  void hideEdit();

  base::ToolButton S16{toolBar, base::Glyph::Hint, [this] { p1s7C(); }};
  base::Command S12{*this, base::Glyph::LoadData, "Aufgabe laden", replacing([this] { p1s1C(); })};
  base::Command S13{*this, base::Glyph::SaveData, "Aufgabe speichern", [this] { p1s2C(); }};

  ui::SidePanel P23{*this, ui::dockBottom()};
  // Two rows, so that the window fits a screen 1024 pixels wide: the problem, then the help while solving it.
  ui::Row buttons_{P23};
  ui::Button D12{buttons_, "Neues Problem", replacing([this] { D12C(); })};
  ui::Button D15{buttons_, "Beispiel 1", replacing([this] { D15C(); })};
  ui::Button D16{buttons_, "Problem generieren", replacing([this] { D16C(); })};
  ui::Button D13{buttons_, "Abbruch", [this] { abbruch_ = true; }};
  ui::Button D20{buttons_, "Problem lösen", [this] { D20C(); }};
  ui::Row helpButtons_{P23};
  ui::Button D21{helpButtons_, "Feld ausfüllen", [this] { D21C(); }};
  ui::Button D19{helpButtons_, "Hilfe geben", [this] { D19C(); }};
  ui::Button D18{helpButtons_, "Problem drucken", [this] { fieldOutput_.print(); }};
  ui::CheckBox CB3{helpButtons_, "Eingabekontrolle", true};
  ui::Label p1l3{P23,
                 "Aufgabe: Jedes freie Feld in der linken Tabelle ist mit einer Ziffer von 1 bis 9 zu belegen. (linker "
                 "Mausklick)\nDabei darf in jeder horizontalen und jeder vertikalen Reihe, d.h. den Zeilen und "
                 "Spalten, jede Ziffer nur genau einmal auftreten.\nEbenso darf in jedem der neun kleinen 3 x 3 "
                 "Quadrate jede der Ziffern 1 bis 9 nur einmal vorhanden sein.",
                 ui::textColor(ui::theme::kMutedText)};
  ui::Panel P24{*this, "", ui::dockBottom() | ui::height(30) | ui::bold() | ui::fontSize(11) | ui::name("Status")};

  ui::Panel P3{*this, ui::dockClient()};
  ui::Panel P13{P3, ui::dockLeft(480)};
  ui::PaintBox pb4{P13, [this] { drawWorking(); }, ui::at(0, 0) | ui::smooth() | ui::name("Arbeitsfeld")};
  ui::Panel P21{P13, ui::hidden() | ui::background({0, 255, 255}) | ui::padding(4)};
  ui::Row editRow_{P21};
  /// The digits of the chosen cell: one is placed, several are notes; the cell shows what was kept.
  ui::Edit E3{editRow_, "", "", ui::width(110) | ui::name("Eingabe") | ui::takesText()};
  ui::DefaultButton D8{editRow_, "OK", [this] { D8C(); }};
  ui::Panel P22{P13, ui::hidden() | ui::framed() | ui::padding(8) | ui::background(ui::theme::kPanel)};
  ui::Heading L11{P22, "Sudoku-Rätsel eingeben"};
  ui::Grid entry_{P22,
                  {.columns = 9, .rows = 9, .fixedColumns = 0, .fixedRows = 0},
                  ui::editable() | ui::name("Eingabe-Raster") | ui::takesWholeNumber(1, 9) | ui::mayBeEmpty() |
                      ui::messageName("Sudoku-Eingabe")};
  ui::Row entryButtons_{P22};
  ui::Button D10{entryButtons_, "Übernehmen", [this] { D10C(); }};
  ui::Button d11{entryButtons_, "Abbruch", [this] { d11C(); }, ui::name("Eingabe abbrechen")};
  ui::Column P18{P3, ui::dockLeft(41) | ui::padding(0)};
  ui::SpeedButton D17{P18, "→", [this] { D17C(); }, ui::hint("Ziffern in das Lösungsfeld") | ui::fontSize(16)};
  ui::SpeedButton D14{P18, "←", replacing([this] { D14C(); }),
                      ui::hint("Lösungsfeld in das Arbeitsfeld") | ui::fontSize(16)};
  ui::Panel P12{P3, ui::dockClient()};
  ui::PaintBox Pb5{P12, [this] { drawSolution(); }, ui::at(0, 0) | ui::smooth() | ui::name("Lösungsfeld")};

  void drawWorking();
  void drawSolution();

  base::Output fieldOutput_;
  SudokuList sudokuliste_;
  SudokuTexts SG1_, SG3_, sg4_;
  SudokuTexts entryBackup_;  ///< The working field before the entry panel opened.
  SudokuTexts keptWorking_;  ///< The working field as the puzzle began or was last saved.
  SudokuGrid SG2_{};
  std::string dateiname_;
  int gewaehltespalte_ = 0, gewaehltezeile_ = 0;
  bool abbruch_ = false;
};

}  // namespace puzzles
