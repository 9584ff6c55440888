#pragma once

#include <array>

#include "platform/ui/controls.h"
#include "topics/functions/analysis/analysis_page.h"
#include "topics/functions/analysis/rational_function.h"
#include "topics/functions/analysis/result_panel.h"

namespace topics::functions {

/// f(x) = g(x)/h(x) with cubic g and h: the graph as it is typed, its discussion on "Berechnung" and in the plot
/// window what the check list asks for.
class RationalFunctionPage : public AnalysisPage {
 public:
  explicit RationalFunctionPage(base::PageWindow& window);

 private:
  /// Four coefficient fields with the powers between them, ended by "= g(x)" or "= h(x)".
  struct PolynomialRow {
    ui::Edit a3;
    ui::Label x3;
    ui::Edit a2;
    ui::Label x2;
    ui::Edit a1;
    ui::Label x1;
    ui::Edit a0;
    ui::Label name;

    PolynomialRow(ui::Container& table, char name, const ui::Handler& changed);
    /// Throws a `platform::Error` for a field that holds no number or a huge one.
    std::array<double, 4> values() const;
    void showZeros();  ///< Shows 0 in each field whose coefficient the texts write as 0.
  };

  RationalCoefficients coefficients() const;  ///< Throws as `PolynomialRow::values` does.
  /// Lists the discussion and keeps the terms in the slots; false, with a message, when there is no function.
  bool B1C();
  void B2C();  ///< Shows what the check list asks for in the plot window.
  void PB14Paint();

  ui::Panel gebroc{*this, ui::dockTop(320)};
  ui::SidePanel inputs_{gebroc, ui::dockLeft(460)};
  ui::Heading L20{inputs_, "Gebrochenrationale Funktion f(x) = g(x) / h(x)"};
  ui::Label explanation_{inputs_, "Zähler g(x) und Nenner h(x) bis zum 3. Grad", ui::textColor(ui::theme::kMutedText)};
  ui::Table rows_{inputs_, 8};
  PolynomialRow g_{rows_, 'g', [this] { PB14.invalidate(); }};
  PolynomialRow h_{rows_, 'h', [this] { PB14.invalidate(); }};
  ui::CheckListBox CL2{
      inputs_,
      "Darstellung",
      {"Funktion g(x)", "Funktion h(x)", "1.Ableitung", "2.Ableitung", "3.Ableitung", "Asymptote", "Polgeraden"},
      {},
      ui::name("Darstellung von")};
  ui::PaintBox PB14{gebroc, [this] { PB14Paint(); }, ui::dockClient() | ui::smooth() | ui::name("Vorschau")};
  ResultPanel ergebn{*this, [this] { B2C(); }, [this] { B1C(); }};
  std::vector<double> polstellen;  ///< the poles of the last "Berechnung"
};

}  // namespace topics::functions
