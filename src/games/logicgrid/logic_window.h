#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/tool_window.h"
#include "games/logicgrid/logic_grid.h"
#include "games/logicgrid/logic_puzzle.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"

namespace games {

/// The logic-grid trainer: the player marks in a grid which items belong together, fills in the solution table and
/// may ask an assistant for the conclusions at the price of penalty time.
class Tlogiktrainer : public base::ToolWindow {
 public:
  Tlogiktrainer();

  const LogicGrid& grid() const { return logikfeld_; }
  /// The top left corner and the edge of a cell of the grid in the paint box.
  ui::Box cellBox(int x, int y) const;

 private:
  bool played_ = false;                     ///< The user has played since the game or task began.
  void Se1c();                              ///< Loads the puzzle of the spin edit.
  void PB1MD(const ui::MouseEvent& mouse);  ///< Cycles the sign of the cell pressed.
  void Timer1Timer();
  void B2C();  ///< "Assistent".
  void D3C();  ///< "Alles löschen": the signs and the clocks, not the table.
  void E1C();  ///< Checks the table against the solution while the check is ticked.

  /// A text for the solution table: the edit's number and what it is to show.
  struct Entry {
    int edit;
    std::string text;
  };
  /// The assistant on the grid shown: its conclusions drawn, the penalty added and the table filled in.
  void schlussfolgern();
  /// What the table shows for a grid: the subjects, and for every "+" of the top block row the item that it names.
  std::vector<Entry> entriesOf(const LogicGrid& grid) const;
  void writeEntries(const std::vector<Entry>& entries);
  /// Whether the user has typed a text of his own into the edit, other than the window wrote there.
  bool typedByUser(int number);
  bool tableTyped();
  bool tableSolved();
  void paintGrid();
  double cellSize() const;
  ui::Vec2 gridOrigin() const;
  ui::Edit& edit(int number) { return *edits_[static_cast<std::size_t>(number - 1)]; }

  std::vector<std::string> list_;
  std::optional<LogicPuzzle> puzzle_;
  LogicGrid logikfeld_;
  int spielzeit_ = 0;
  int strafzeit_ = 0;

  ui::SidePanel P2{*this, ui::dockLeft(240)};
  ui::Heading aufgabe_{P2, "Aufgabe"};
  ui::SpinEdit rx1{P2, "Rätsel Nr.", {.min = 1, .max = 14, .value = 1}, {}, ui::readOnly()};
  ui::Memo Me1{P2, "", ui::readOnly() | ui::grow() | ui::name("Hinweise")};
  ui::SidePanel P3{*this, ui::dockRight(370)};
  ui::Row clocks_{P3};
  ui::Label Label54{clocks_, "Zeit"};
  ui::Label Label32{clocks_, "00:00", ui::bold() | ui::name("Uhr")};
  ui::Label Label52{clocks_, "Strafzeit"};
  ui::Label Label33{clocks_, "00:00", ui::bold() | ui::name("Strafuhr")};
  ui::Label Label22{P3, "Zeichenauswahl: Linker Mausklick schaltet zyklisch zwischen + , - und Löschen",
                    ui::textColor(ui::theme::kMutedText)};
  ui::GroupBox GB1{P3, "Lösung"};
  ui::Row table_{GB1};
  std::vector<std::unique_ptr<ui::Column>> columns_;
  std::vector<std::unique_ptr<ui::Label>> headings_;
  std::vector<std::unique_ptr<ui::Edit>> edits_;
  std::array<std::string, 20> written_;  ///< What the window last wrote into each edit of the table.
  ui::CheckBox CB1{P3, "Lösungskontrolle zuschalten\n(weiß auf rot = nicht korrekt)", false, [this] { E1C(); }};
  ui::Row buttons_{P3};
  ui::Button D2{buttons_, "Assistent", [this] { B2C(); }};
  ui::Button D3{buttons_, "Alles löschen", [this] {
                  if (mayReplaceWork(played_ && !tableSolved())) D3C();
                }};
  ui::PaintBox PB1{*this, [this] { paintGrid(); }, ui::dockClient() | ui::smooth() | ui::name("Gitter")};
  ui::Timer Timer1{*this, [this] { Timer1Timer(); }};
};

}  // namespace games
