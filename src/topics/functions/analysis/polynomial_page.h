#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "base/tool_button.h"
#include "platform/ui/controls.h"
#include "topics/functions/analysis/analysis_page.h"
#include "topics/functions/analysis/integer_polynomial.h"
#include "topics/functions/analysis/result_panel.h"

namespace topics::functions {

/// Two polynomials A and B of degree 8 or less with whole coefficients: their factors, sum, product, quotients, ggT,
/// kgV and pseudo-divisions on "Berechnung", their graphs at once.
class PolynomialPage : public AnalysisPage {
 public:
  explicit PolynomialPage(base::PageWindow& window);

 private:
  static constexpr int kDegree = 8;
  /// The fields of one polynomial, the highest power first.
  using Fields = std::array<std::unique_ptr<ui::Edit>, kDegree + 1>;

  void makeFields(Fields& fields, char name);
  IntegerPolynomial read(const Fields& fields, char name) const;
  /// The coefficients for the preview, or nothing while one of them is no number.
  std::optional<std::vector<double>> previewCoefficients(const Fields& fields) const;
  void B1C();   ///< Computes, and keeps the results in the term slots.
  void B2C();   ///< Shows the results checked in the list in the plot window.
  void S14C();  ///< A random pair with a common factor.
  void PB15Paint();
  platform::Lines texts() const;
  void load(const platform::Lines& lines);

  ui::Panel polynom{*this, ui::dockTop(270)};
  ui::SidePanel inputs_{polynom, ui::dockLeft(440)};
  ui::Row heading_{inputs_};
  ui::Heading title_{heading_, "Polynome A(x) und B(x)"};
  base::ToolButton S14{heading_, base::Glyph::Example, "Beispieldaten", [this] { S14C(); }};
  ui::Table table_{inputs_, kDegree + 1};
  Fields E15to23;  ///< A8 to A0
  Fields E24to32;  ///< B8 to B0
  ui::Label note_{inputs_, "Nur ganzzahlige Koeffizienten verwenden!", ui::textColor(ui::theme::kAlert)};
  ui::CheckListBox CL3{inputs_,
                       "Darstellung",
                       {"Polynom A(x)", "Polynom B(x)", "Summe der Polynome", "Produkt der Polynome",
                        "Quotient der Polynome A/B", "Quotient der Polynome B/A", "ggT von A(x) und B(x)"},
                       {},
                       ui::name("Darstellung von")};
  ui::PaintBox PB15{polynom, [this] { PB15Paint(); }, ui::dockClient() | ui::smooth() | ui::name("Vorschau")};
  ResultPanel ergebn{*this, [this] { B2C(); }, [this] { B1C(); }};
  std::vector<std::unique_ptr<ui::Label>> labels_;
};

}  // namespace topics::functions
