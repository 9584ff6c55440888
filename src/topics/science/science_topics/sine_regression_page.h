#pragma once

#include "base/tool_button.h"
#include "base/typed_work.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "topics/science/science_topics/science_window.h"
#include "topics/science/science_topics/sine_regression.h"

namespace topics::science {

/// y = a sin(bx + c) + d fitted to value pairs by least squares from many random starts, all four parameters or three
/// with one held; the best function of every pass is listed.
class SineRegressionPage : public PlotPage {
 public:
  explicit SineRegressionPage(base::PageWindow& window);

 private:
  void D18C();  ///< Starts the search, or stops it.
  void search();
  /// The pairs of the rows whose x is given; throws platform::ConversionError for a cell that holds no number.
  std::vector<Pair> readPairs();
  void showFunction(const std::string& term);  ///< Column f(x) and the plot.
  void showPairs();  ///< The pairs alone, in the plot, without a fit: for pairs that none was computed for.
  void LB14Click();
  void S11C();  ///< The example pairs.
  void S1X();   ///< Clears the pairs.
  void load(const platform::Lines& lines);
  platform::Lines save() const;

  bool gestoppt_ = true;  ///< true while nothing runs, and when a stop has been asked for
  bool running_ = false;

  /// The pairs and the target function.
  ui::SidePanel P7{*this, ui::dockLeft(249)};
  ui::Row heading_{P7};
  ui::Label L1{heading_, "Wertepaare", ui::bold() | ui::grow()};
  base::ToolButton S11{heading_, base::Glyph::Example, "Beispieldaten",
                       [this] { typed_.replace(SG4, [this] { S11C(); }); }};
  base::ToolButton S1{heading_, base::Glyph::Delete, "Löschen", [this] { typed_.replace(SG4, [this] { S1X(); }); }};
  ui::Grid SG4{P7,
               {.columns = 3, .rows = 201, .fixedColumns = 0, .fixedRows = 1},
               ui::editable() | ui::grow() | ui::name("Wertepaare")};
  base::TypedWork typed_{window(), {&SG4}};
  ui::Row count_{P7};
  ui::Label L21{count_, "Anzahl Paare"};
  ui::Label L22{count_, "-", ui::name("Anzahl Paare")};
  ui::Button D14{P7, "Berechnung", [this] { D18C(); }};
  ui::Label L2{P7, "Zielfunktion", ui::bold()};
  ui::Label L3{P7, "y = a sin (bx + c) + d"};
  ui::RadioGroup rt{
      P7, "", {"alle Parameter berechnen", "a ist fest =", "b ist fest =", "c ist fest =", "d ist fest ="},
      0,  {}, ui::name("Parameter")};
  ui::Table fixed_{P7, 4};
  ui::Label La{fixed_, "a ="};
  ui::Edit E29{fixed_, "", "1",
               ui::width(70) | ui::name("a fest") | ui::takesNumber(-1e6, 1e6) | ui::messageName("a fest")};
  ui::Label Lb{fixed_, "b ="};
  ui::Edit E30{fixed_, "", "1",
               ui::width(70) | ui::name("b fest") | ui::takesNumber(-1e6, 1e6) | ui::messageName("b fest")};
  ui::Label Lc{fixed_, "c ="};
  ui::Edit E31{fixed_, "", "0",
               ui::width(70) | ui::name("c fest") | ui::takesNumber(-1e6, 1e6) | ui::messageName("c fest")};
  ui::Label Ld{fixed_, "d ="};
  ui::Edit E32{fixed_, "", "0",
               ui::width(70) | ui::name("d fest") | ui::takesNumber(-1e6, 1e6) | ui::messageName("d fest")};
  ui::Row bound_{P7};
  ui::Label L4{bound_, "maximaler Wert für |b|"};
  ui::Edit E3{bound_, "", "20",
              ui::width(60) | ui::name("maximaler Wert für |b|") | ui::takesNumberAbove(0, 1e6) |
                  ui::messageName("maximaler Wert für |b|")};

  /// The results below the plot.
  ui::Panel P8{*this, ui::dockBottom(212) | ui::background(ui::theme::kPanel)};
  ui::Label L5{P8, "Summe der Fehlerquadrate         Funktion", ui::bold()};
  /// The fits found, the smallest error first.
  ui::ListBox LB14{P8, ui::grow() | ui::name("Ergebnisse")};
  ui::PaintBox PB4{*this, [this] { drawSciencePlot(PB4.canvas(), 8, 10); }, ui::dockClient() | ui::name("Graph")};
};

}  // namespace topics::science
