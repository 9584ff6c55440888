#pragma once

#include "base/page_window.h"
#include "base/tool_button.h"
#include "base/typed_work.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid.h"

namespace topics::collections {

/// The Hebrew method, a columnar transposition: the text written row by row into a matrix and read out column by
/// column; the grid shows the matrix.
class HebrewPage : public base::Page {
 public:
  explicit HebrewPage(base::PageWindow& window);

 private:
  void D4C();  ///< "Text kodieren".
  void encode();
  void D15C();  ///< "Text dekodieren".
  void afterLoading();
  /// The matrix in the grid, row by row.
  void ShowTable(const std::string& cells, int columns, int rows);

  ui::Panel P82{*this, ui::dockTop() | ui::padding(4) | ui::background(ui::Color::fromBgr(15790320))};
  ui::Row R1{P82};
  ui::Label L86{R1, "    Matrix", ui::bold()};
  ui::Label L38{R1, "Textlänge", ui::width(160)};
  ui::SpinEdit Rx3{R1, "Spalten", {.min = 1, .max = 1000, .value = 45}, [this] { encode(); }, ui::width(80)};
  ui::Grid SG3{
      *this, {.columns = 45, .rows = 1, .fixedColumns = 0, .fixedRows = 0}, ui::dockTop(200) | ui::name("Matrix")};
  ui::Panel P80{*this, ui::dockLeft(400) | ui::padding(4)};
  ui::Row R2{P80};
  ui::Label L31{R2, "Unverschlüsselter Text", ui::bold()};
  base::ToolButton S5{R2, base::Glyph::Delete, [this] { typed_.replace(memP, [this] { memP.clear(); }); }};
  base::ToolButton sb4{R2, base::Glyph::LoadData, [this] { afterLoading(); }};
  base::ToolButton S32{R2, base::Glyph::SaveData};
  base::ToolButton S2{R2, base::Glyph::Example};
  ui::Button D4{R2, "Text kodieren", [this] { D4C(); }};
  ui::Memo memP{P80, ui::grow() | ui::name("Unverschlüsselter Text") | ui::takesText()};
  ui::Panel P81{*this, ui::dockClient() | ui::padding(4)};
  ui::Row R3{P81};
  ui::Label L36{R3, "Verschlüsselter Text", ui::bold()};
  base::ToolButton S6{R3, base::Glyph::Delete, [this] { typed_.replace(Me6, [this] { Me6.clear(); }); }};
  base::ToolButton S4{R3, base::Glyph::SaveData};
  base::ToolButton S3{R3, base::Glyph::LoadData};
  ui::Button D15{R3, "Text dekodieren", [this] { typed_.replace(memP, [this] { D15C(); }); }};
  ui::Memo Me6{P81, ui::grow() | ui::name("Verschlüsselter Text") | ui::takesText()};
  base::TypedWork typed_{window(), {&memP, &Me6}};
};

}  // namespace topics::collections
