#pragma once

#include "demos/engine/demonstration.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "platform/ui/panels.h"

namespace demos {

/// The value table below the picture.
class TablePanel : public ui::SidePanel {
 public:
  explicit TablePanel(ui::Container& parent);

  /// From now on it serves this demonstration.
  void attach(Demonstration& demonstration);
  /// Shows what the last paint has written, except where the user is typing.
  void update();
  /// Reads the typed cells that take input and hands them to the demonstration; a refused one changes nothing.
  void B3Click();

  ui::Handler onChange;  ///< The demonstration has read the typed cells.

 private:
  ui::CellStyle SG1DrawCell(ui::Cell cell) const;
  void declareColumns();
  void S8C();

  Demonstration* demonstration_ = nullptr;
  std::vector<ui::Cell> typed_;

  ui::Column side_{*this, ui::dockRight(168) | ui::padding(8)};
  ui::Label L20{side_, "In farbige Zellen können\nWerte eingegeben werden.",
                ui::fontSize(8) | ui::textColor(ui::theme::kMutedText)};
  ui::Button D3{side_, "Tabelle kopieren", [this] { S8C(); }};
  ui::Grid SG1{*this,
               {.columns = ValueTable::kColumns, .rows = ValueTable::kLeastRows},
               ui::dockClient() | ui::editable() | ui::borderless() | ui::name("Wertetabelle")};
};

}  // namespace demos
