#pragma once

#include "base/tool_button.h"
#include "base/typed_work.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid.h"
#include "platform/ui/paint_box.h"
#include "topics/science/science_topics/least_squares.h"
#include "topics/science/science_topics/science_window.h"

namespace topics::science {

/// The weighted least-squares polynomial of degree 1 to 6 through up to 200 value pairs, with the variances of the
/// points and of the coefficients, and the band of one coefficient in the plot.
class LeastSquaresPage : public PlotPage {
 public:
  explicit LeastSquaresPage(base::PageWindow& window);

 private:
  void D12C();  ///< The evaluation.
  /// The pairs of the rows whose x is given; an empty y or weight is written in as the value used. Throws
  /// platform::ConversionError for a cell that holds no number.
  std::vector<WeightedPair> readPairs();
  void showFit(const std::vector<WeightedPair>& pairs, const PolynomialFit& fit);
  void showPairs();  ///< The pairs alone, in the plot, without a polynomial: for pairs that none was fitted to.
  void fillPlotList(const std::vector<WeightedPair>& pairs, const PolynomialFit& fit, const std::string& term);
  void S8Click();   ///< Random example data.
  void S26Click();  ///< Clears the pairs.
  void load(const platform::Lines& lines);
  platform::Lines save() const;

  /// The value pairs and the choices.
  ui::SidePanel P25{*this, ui::dockLeft(262)};
  ui::Row heading_{P25};
  ui::Label L66{heading_, "Wertepaare", ui::bold() | ui::grow()};
  base::ToolButton S8{heading_, base::Glyph::Example, "Beispieldaten",
                      [this] { typed_.replace(sg2, [this] { S8Click(); }); }};
  base::ToolButton S26{heading_, base::Glyph::Delete, "Löschen",
                       [this] { typed_.replace(sg2, [this] { S26Click(); }); }};
  ui::Grid sg2{P25,
               {.columns = 4, .rows = 201, .fixedColumns = 0, .fixedRows = 1},
               ui::editable() | ui::grow() | ui::name("Wertepaare")};
  base::TypedWork typed_{window(), {&sg2}};
  ui::Row count_{P25};
  ui::Label L67{count_, "Anzahl Paare"};
  ui::Label L68{count_, "-", ui::name("Anzahl Paare")};
  ui::ComboBox CB7{P25,
                   "Zielfunktion",
                   {"lineare Funktion", "quadratische Funktion", "kubische Funktion", "Polynom 4.Grades",
                    "Polynom 5.Grades", "Polynom 6.Grades"},
                   1,
                   [this] { D12C(); }};
  ui::Button D12{P25, "Auswertung", [this] { D12C(); }};
  ui::Grid sg3{
      P25, {.columns = 3, .rows = 8, .fixedColumns = 0, .fixedRows = 1}, ui::height(154) | ui::name("Koeffizienten")};
  ui::RadioGroup L73{
      P25, "Streuung", {"a(0)", "a(1)", "a(2)", "a(3)", "a(4)", "a(5)", "a(6)", "keine"}, 7, [this] { D12C(); }};

  /// The polynomial and its error below the plot.
  ui::Panel P27{*this, ui::dockBottom(112) | ui::background(ui::theme::kPanel)};
  ui::Label L70{P27, "Polynom", ui::bold()};
  ui::Memo Me5{P27, ui::readOnly() | ui::grow() | ui::name("Polynom")};
  ui::Row error_{P27};
  ui::Label L71{error_, "Summe der Fehlerquadrate"};
  ui::Label L72{error_, "-", ui::name("Summe der Fehlerquadrate")};
  ui::PaintBox PB2{*this, [this] { drawSciencePlot(PB2.canvas(), 8, 10); }, ui::dockClient() | ui::name("Graph")};
};

}  // namespace topics::science
