#pragma once

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/explanations/numerals/numeral_rows.h"

namespace topics::explanations {

/// "Zahlzeichen": one whole number at once in historic and living numeral scripts and in codes, on two pages of
/// rows. The number starts as today's date counted in days, and the counting lets it grow by one a second.
class Tzahlz : public base::ToolWindow {
 public:
  static constexpr int kProgram = 33;
  static constexpr int kHelpContext = 124;

  Tzahlz();

  /// The number shown.
  int number() const { return ze1.value(); }

 private:
  void draw(ui::Canvas& canvas, int page);
  void drawRow(ui::Canvas& canvas, const NumeralRow& row, const ui::Box& box, double rowHeight);
  void S2C();  ///< Switches the counting on or off.
  void Timer1Timer();

  base::Command S2{*this, base::Glyph::Play, "Zählen ein/aus", [this] { S2C(); }, "F2"};
  ui::Label numberCaption_{toolBar, "Zahl"};
  ui::SpinEdit ze1{toolBar,
                   "",
                   {.min = 0, .max = 99999, .value = 0},
                   [this] {
                     PB1.invalidate();
                     PB2.invalidate();
                   },
                   ui::name("Zahl") | ui::width(90)};
  ui::Tabs PG1{*this, ui::dockClient() | ui::name("Seite")};
  ui::TabPage T1{PG1, "Zahlzeichen 1"};
  ui::PaintBox PB1{T1, [this] { draw(PB1.canvas(), 0); }, ui::dockClient() | ui::name("Zahlzeichen 1")};
  ui::TabPage T2{PG1, "Zahlzeichen 2"};
  ui::PaintBox PB2{T2, [this] { draw(PB2.canvas(), 1); }, ui::dockClient() | ui::name("Zahlzeichen 2")};
  ui::Timer Timer1{*this, [this] { Timer1Timer(); }, 0};
};

}  // namespace topics::explanations
