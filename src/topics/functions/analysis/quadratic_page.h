#pragma once

#include <array>

#include "platform/ui/controls.h"
#include "topics/functions/analysis/analysis_page.h"
#include "topics/functions/analysis/quadratic.h"
#include "topics/functions/analysis/result_panel.h"

namespace topics::functions {

/// Up to three quadratic functions by their coefficients or zeros: their graphs at once, their analysis and their
/// points of intersection on "Berechnung".
class QuadraticPage : public AnalysisPage {
 public:
  explicit QuadraticPage(base::PageWindow& window);

 private:
  /// The five fields of one function in a row of the table.
  struct FunctionFields {
    ui::Label name;
    ui::Edit a, b, c, x1, x2;

    FunctionFields(ui::Container& table, int number, const ui::Handler& changed);
    QuadraticFields texts() const;
  };

  std::array<QuadraticFields, 3> texts() const;
  void E1C();  ///< Takes P and redraws the graphs after any change of a field.
  void B1C();  ///< Analyses.
  void B2C();  ///< Shows the graphs in the plot window.
  void PB3Paint();
  void fillPlotList() const;

  ui::Panel quadrat{*this, ui::dockTop(340)};
  ui::SidePanel P9{quadrat, ui::dockLeft(433)};
  ui::Heading heading_{P9, "Funktionen"};
  ui::Label explanation_{P9,
                         "Parameter der Funktion Y = A·X² + B·X + C\n"
                         "bzw. reelle Nullstellen der Funktion y = (x - x1) (x - x2)",
                         ui::textColor(ui::theme::kHeading)};
  ui::Table fields_{P9, 6};
  ui::Label corner_{fields_};
  ui::Label headA_{fields_, "A ="}, headB_{fields_, "B ="}, headC_{fields_, "C ="}, headX1_{fields_, "x1 ="},
      headX2_{fields_, "x2 ="};
  FunctionFields function1_{fields_, 1, [this] { E1C(); }};
  FunctionFields function2_{fields_, 2, [this] { E1C(); }};
  FunctionFields function3_{fields_, 3, [this] { E1C(); }};
  ui::Edit E89{P9, "Parameter P =", "", [this] { E1C(); }, ui::width(90) | ui::takesNumber(-1e6, 1e6)};
  ui::Label hint_{P9, "Hinweis: Zur Eingabe der Nullstellen müssen die jeweiligen\nParameterfelder leer sein.",
                  ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox PB3{quadrat, [this] { PB3Paint(); }, ui::dockClient() | ui::smooth() | ui::name("Vorschau")};
  ResultPanel ergebn{*this, [this] { B2C(); }, [this] { B1C(); }};
};

}  // namespace topics::functions
