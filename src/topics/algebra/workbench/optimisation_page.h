#pragma once

#include "base/tool_button.h"
#include "base/typed_work.h"
#include "platform/ui/grid.h"
#include "topics/algebra/workbench/algebra_page.h"
#include "topics/algebra/workbench/linear_program.h"

namespace topics::algebra {

/// A linear objective in X, Y and Z maximised or minimised under up to eight constraints, by the simplex method;
/// for two variables a picture of the feasible region, the constraints and the optimum.
class OptimisationPage : public AlgebraPage {
 public:
  explicit OptimisationPage(base::PageWindow& window);

 private:
  static constexpr int kRows = 8;

  LinearProgram program() const;  ///< throws for a faulty field or constraint
  void B20C();                    ///< Solves, lists and redraws.
  void Rx13Click();               ///< Loads an example.
  void PB12P();
  void PB12Paintwmf(ui::Canvas& canvas);
  void load(const platform::Lines& lines);
  platform::Lines fileLines() const;
  platform::Lines protocol();

  platform::Lines examples_;  ///< the list "linopt"
  LinearProgram solved_;      ///< of the last calculation
  double constant_ = 0;       ///< its constant of the objective
  LinearProgramResult result_;

  ui::SidePanel P57{*this, ui::dockLeft(360)};
  ui::Row exampleRow_{P57};
  ui::Heading K74{exampleRow_, "Zielfunktion"};
  ui::SpinEdit Rx13{exampleRow_, "Beispiel", {1, 3, 1}, [this] { Rx13Click(); }, ui::readOnly()};
  base::ToolButton S18{exampleRow_, base::Glyph::Copy, "Kopieren", [this] { S18C(); }, ui::name("Protokoll kopieren")};
  ui::Row objective_{P57};
  ui::Edit E22{objective_, "", "", {}, ui::width(50) | ui::name("X") | ui::messageName("X")};
  ui::Label xPlus_{objective_, "X +"};
  ui::Edit E23{objective_, "", "", {}, ui::width(50) | ui::name("Y") | ui::messageName("Y")};
  ui::Label yPlus_{objective_, "Y +"};
  ui::Edit E24{objective_, "", "", {}, ui::width(50) | ui::name("Z") | ui::messageName("Z")};
  ui::Label zPlus_{objective_, "Z +"};
  ui::Edit E63{objective_, "", "", {}, ui::width(50) | ui::name("Konstante") | ui::messageName("Konstante")};
  ui::RadioGroup R1{P57, "", {"Maximum", "Minimum"}, 0};
  ui::Grid SG3{P57, {.columns = 1, .rows = kRows + 1}, ui::editable() | ui::name("Nebenbedingungen") | ui::takesText()};
  base::TypedWork typed_{window(), {&SG3}};
  ui::Label L80{P57, "Eingabeform z.B. 23*X+12*Y<23\nOperatoren: + - * < > =", ui::textColor(ui::theme::kMutedText)};
  ui::Row buttons_{P57};
  ui::Button D20{buttons_, "Berechnung", [this] { B20C(); }};
  ui::Button D35{buttons_, "Darstellung", [this] { B20C(); }};
  ui::Label K2{P57, "Grafische Lösung nur für zweidimensionale\nProbleme möglich.",
               ui::textColor(ui::theme::kMutedText)};
  ui::Heading L81{P57, "Ergebnis"};
  ui::ListBox LB13{P57, ui::grow() | ui::name("Ergebnis")};
  ui::PaintBox PB12{*this, [this] { PB12P(); }, ui::dockClient() | ui::name("Grafische Lösung")};

  void S18C();  ///< The protocol to the clipboard.
};

}  // namespace topics::algebra
