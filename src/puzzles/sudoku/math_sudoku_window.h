#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/menu.h"
#include "puzzles/sudoku/math_tasks.h"
#include "puzzles/sudoku/sudoku_list.h"
#include "puzzles/sudoku/sudoku_texts.h"

namespace puzzles {

/// A sudoku whose givens are hidden behind arithmetic tasks, one for each given cell, named by its row letter and
/// column digit. Once every given is entered correctly, the computer may fill a cell or solve the rest.
class Tfmasudoku : public base::ToolWindow {
 public:
  Tfmasudoku();

  const SudokuTexts& workingField() const { return p1Feld_; }
  const SudokuGrid& hiddenGivens() const { return sg2_; }
  SudokuFieldLayout fieldLayout() const;

 private:
  void d12C();  ///< "Neue Aufgabe".
  void d5C();   ///< "Hilfe geben".
  void D4C();   ///< "Feld ausfüllen".
  void D3C();   ///< "Problem lösen".
  void D8C();   ///< Stores the edit.
  void S3C();   ///< Prints grid and tasks.
  void pb4MD(const ui::MouseEvent& mouse);
  void pb4P();
  void drawField(ui::Canvas& canvas, const SudokuFieldLayout& layout) const;
  /// "Feld ausfüllen" and "Problem lösen" may run once every hidden given stands in its cell.
  void enableSearch();
  std::optional<SudokuTexts> search(int interval, bool fillOne);
  void status(std::string_view text) { p4.setCaption(text); }
  void refresh();

  ui::MenuItem M1{fileMenu, "Aufgabe drucken", [this] { S3C(); }};

  ui::Panel P10{*this, ui::dockLeft(512)};
  ui::SidePanel p1p3{P10, ui::dockBottom()};
  /// Two rows of two, so that no button wraps onto a line of its own when the panel is narrow.
  ui::Row taskButtons_{p1p3};
  ui::DefaultButton D12{taskButtons_, "Neue Aufgabe", replacing([this] { d12C(); })};
  ui::Button D5{taskButtons_, "Hilfe geben", [this] { d5C(); }};
  ui::Row searchButtons_{p1p3};
  ui::Button D4{searchButtons_, "Feld ausfüllen", [this] { D4C(); }};
  ui::Button D3{searchButtons_, "Problem lösen", [this] { D3C(); }};
  ui::Row checks_{p1p3};
  ui::CheckBox CB2{checks_, "Eingabekontrolle", true};
  ui::CheckBox CB1{checks_, "Hilfe anzeigen", false, [this] { pb4.invalidate(); }};
  ui::Panel p4{P10, "", ui::dockBottom() | ui::height(30) | ui::bold() | ui::fontSize(11) | ui::name("Status")};
  ui::Panel area_{P10, ui::dockClient()};
  ui::PaintBox pb4{area_, [this] { pb4P(); }, ui::at(0, 0) | ui::smooth() | ui::name("Arbeitsfeld")};
  ui::Panel P5{area_, ui::hidden() | ui::background({0, 255, 255}) | ui::padding(4)};
  ui::Row editRow_{P5};
  /// The digits of the chosen cell: one is placed, several are notes; the cell shows what was kept.
  ui::Edit E3{editRow_, "", "", ui::width(110) | ui::name("Eingabe") | ui::takesText()};
  ui::Button D8{editRow_, "↵", [this] { D8C(); }, ui::hint("Übernehmen")};
  ui::Panel P12{*this, ui::dockClient() | ui::padding(12)};
  ui::Heading tasksHeading_{P12, "Aufgaben"};
  ui::Memo Me1{P12, ui::grow() | ui::readOnly() | ui::borderless() | ui::fontSize(11) | ui::name("Aufgaben")};

  SudokuList sudokuliste_;
  std::optional<MathTaskList> tasks_;
  SudokuTexts p1Feld_, sg1_, p1sg4_;
  SudokuTexts keptField_;  ///< The working field as the task began.
  SudokuGrid sg2_{};
  int gewaehltespalte_ = 0, gewaehltezeile_ = 0;
  bool abbruch_ = false;  ///< never set here: the search runs to its end
};

}  // namespace puzzles
