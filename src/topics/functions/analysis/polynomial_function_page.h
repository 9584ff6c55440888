#pragma once

#include "base/typed_work.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/functions/analysis/analysis_page.h"
#include "topics/functions/analysis/polynomial_function.h"
#include "topics/functions/analysis/result_panel.h"

namespace topics::functions {

/// A polynomial function of degree five or less from its known coefficients, points and slopes, with the discussion
/// of its curve.
class PolynomialFunctionPage : public AnalysisPage {
 public:
  explicit PolynomialFunctionPage(base::PageWindow& window);

 private:
  ConditionCells cells() const;
  /// The cells as a file gives them, with the fixed column and row of the grid.
  ConditionCells cellsOf(const platform::Lines& lines) const;
  /// Computes and lists, and keeps the terms in the slots; nothing when the conditions do not fix one function.
  std::optional<PolynomialFunction> B1C();
  void B2C();  ///< Shows what the check list asks for in the plot window.
  platform::Lines texts() const;
  void load(const platform::Lines& lines);

  ui::Panel ganzrat{*this, ui::dockTop(250)};
  ui::SidePanel inputs_{ganzrat, ui::dockClient()};
  ui::Heading L8{inputs_, "Bekannte Größen der ganzrationalen Funktion 5.Grades"};
  ui::Label I4{inputs_, "f(x) = a5·x⁵ + a4·x⁴ + a3·x³ + a2·x² + a1·x + a0",
               ui::fontSize(11) | ui::textColor(ui::theme::kHeading)};
  ui::Label K34{inputs_, "Koeffizienten a, Punkte (x | f(x)) und Werte der Ableitungen f'(x) und f\"(x) an Stellen x",
                ui::textColor(ui::theme::kMutedText)};
  ui::Grid G1{inputs_,
              {.columns = 8, .rows = 7, .fixedColumns = 1, .fixedRows = 1},
              ui::editable() | ui::name("Bekannte Größen")};
  base::TypedWork typed_{window(), {&G1}};
  ui::CheckListBox CL1{ganzrat,
                       "Darstellung",
                       {"gegebene Punkte", "berechnete Punkte", "1.Ableitung", "2.Ableitung", "3.Ableitung",
                        "Stammfunktion", "Flächen unter der Kurve"},
                       {},
                       ui::dockRight(220) | ui::name("Darstellung von")};
  ResultPanel ergebn{*this, [this] { B2C(); }, [this] { B1C(); }};
};

}  // namespace topics::functions
