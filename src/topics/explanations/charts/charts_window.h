#pragma once

#include <string>
#include <vector>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/explanations/charts/chart_table.h"

namespace topics::explanations {

/// "Diagramme": bar and column charts, in 2D and 3D, side by side, stacked or as 100 % stacks, of a table of up to ten
/// series in ten categories that the user types, loads or makes up.
class TForm30 : public base::ToolWindow {
 public:
  static constexpr int kProgram = 30;
  static constexpr int kHelpContext = 177;

  TForm30();

  ChartTable table() const;
  void setTable(const ChartTable& table);

 private:
  void draw(ui::Canvas& canvas);
  void S8C();   ///< Makes up an example table.
  void S1C();   ///< Loads a table.
  void S2C();   ///< Saves it.
  void M11C();  ///< Shows or hides the table.
  void B2C();   ///< Empties the table.

  std::vector<std::string> storedLines_;  ///< the table as last loaded, saved or made up, as its file would hold it

  base::Command S1{*this, base::Glyph::LoadData, "Daten laden", replacing([this] { S1C(); })};
  base::Command S2{*this, base::Glyph::SaveData, "Daten speichern", [this] { S2C(); }};
  base::Command S8{*this, base::Glyph::Example, "Beispiel", replacing([this] { S8C(); })};
  base::Command S3{*this, base::Glyph::Table, "Tabelle anzeigen", [this] { M11C(); }};

  ui::Panel P5{*this, ui::dockTop(325) | ui::padding(8)};
  ui::Heading tableHeading_{P5, "Tabelle"};
  ui::Grid G1{P5,
              {.columns = kTableColumns, .rows = kTableRows, .fixedColumns = 0, .fixedRows = 0},
              ui::editable() | ui::grow() | ui::name("Tabelle")};
  ui::Row controls_{P5};
  ui::ComboBox CB1{controls_, "Diagrammtyp", {}, 0, [this] { PB1.invalidate(); }, ui::name("Diagrammtyp")};
  ui::CheckBox C1{controls_, "Hilfslinien", false, [this] { PB1.invalidate(); }};
  ui::Button D1{controls_, "Darstellung", [this] { PB1.invalidate(); }};
  ui::Button D2{controls_, "Löschen", replacing([this] { B2C(); })};
  ui::PaintBox PB1{*this, [this] { draw(PB1.canvas()); }, ui::dockClient() | ui::name("Diagramm")};
};

}  // namespace topics::explanations
