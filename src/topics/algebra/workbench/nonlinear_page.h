#pragma once

#include <array>

#include "base/tool_button.h"
#include "topics/algebra/workbench/algebra_page.h"
#include "topics/algebra/workbench/nonlinear_system.h"

namespace topics::algebra {

/// Up to four nonlinear equations 0 = term in X, Y, U and V, solved from 200 starts; for two equations in X and Y a
/// picture of the regions where each term is negative, whose borders meet in the solutions.
class NonlinearPage : public AlgebraPage {
 public:
  explicit NonlinearPage(base::PageWindow& window);

 private:
  std::vector<std::string> equations() const;  ///< up to the first empty field
  void B18C();                                 ///< Solves, or stops what runs.
  void B19C();                                 ///< Draws the regions row by row, or stops what runs.
  void showSolutions(const NonlinearResult& result);
  void example(const std::array<const char*, 4>& texts);
  void PB11P();
  /// The axes, then the regions or curves of slots 10 and 9, then their captions; false when it was stopped.
  bool PB11Paintwmf(ui::Canvas& canvas, const RowPoll& poll);
  bool stop();
  void load(const platform::Lines& lines);

  std::array<ui::Edit*, 4> fields() { return {&E18, &E19, &E20, &E21}; }

  ui::SidePanel nlinear{*this, ui::dockTop()};
  ui::Row heading_{nlinear};
  ui::Heading title_{heading_, "Gleichungen 0 = f(X, Y, U, V)"};
  base::ToolButton S10{heading_, base::Glyph::Example, "Beispieldaten", [this] {
                         example({"X*SQRT(ABS(X))-Y*SQRT(ABS(Y))-X", "X^4+Y^4-12*X*Y", "", ""});
                       }};
  base::ToolButton S12{heading_, base::Glyph::Example, "Beispieldaten", [this] {
                         example({"X+Y+U+V-3", "X^2+Y^2+U-2*V-9", "X+Y*U+V-1", "X-V+8"});
                       }};
  ui::Edit E18{nlinear,
               "0 =",
               "",
               {},
               ui::upperCase() | ui::width(420) | ui::name("Gleichung 1") | ui::takesTerm() | ui::mayBeEmpty() |
                   ui::messageName("Gleichung 1")};
  ui::Edit E19{nlinear,
               "0 =",
               "",
               {},
               ui::upperCase() | ui::width(420) | ui::name("Gleichung 2") | ui::takesTerm() | ui::mayBeEmpty() |
                   ui::messageName("Gleichung 2")};
  ui::Edit E20{nlinear,
               "0 =",
               "",
               {},
               ui::upperCase() | ui::width(420) | ui::name("Gleichung 3") | ui::takesTerm() | ui::mayBeEmpty() |
                   ui::messageName("Gleichung 3")};
  ui::Edit E21{nlinear,
               "0 =",
               "",
               {},
               ui::upperCase() | ui::width(420) | ui::name("Gleichung 4") | ui::takesTerm() | ui::mayBeEmpty() |
                   ui::messageName("Gleichung 4")};
  ui::Label K65{nlinear, "Nur Variablen X, Y, U und V verwenden.", ui::textColor(ui::kRed)};
  ui::Row buttons_{nlinear};
  ui::Button D18{buttons_, "Berechnung", [this] { B18C(); }};
  ui::Button D19{buttons_, "Darstellung", [this] { B19C(); }};
  ui::CheckBox B3{buttons_, "Kurve zeichnen", false, [this] { PB11.invalidate(); }};
  ui::Label K70{buttons_, "Status 0 %", ui::name("Status")};
  PageRun calculation_{D18, "Stopp"};
  PageRun drawing_{D19, "Stopp"};

  ui::SidePanel solutions_{*this, ui::dockLeft(300)};
  ui::Label K72{solutions_, "", ui::bold() | ui::name("Variablen")};
  ui::ListBox LB3{solutions_, ui::grow() | ui::name("Lösungen")};
  ui::PaintBox PB11{*this, [this] { PB11P(); }, ui::dockClient() | ui::name("Vorzeichenbereiche")};
};

}  // namespace topics::algebra
