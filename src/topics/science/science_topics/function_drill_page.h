#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "topics/science/science_topics/function_drill.h"
#include "topics/science/science_topics/science_window.h"

namespace topics::science {

/// A drill: the graph of a random function of a chosen type is drawn in blue, and its equation is to be typed.
class FunctionDrillPage : public PlotPage {
 public:
  explicit FunctionDrillPage(base::PageWindow& window);

 private:
  void D6C();  ///< A new question.
  void D7C();  ///< Checks the answer.
  void D8C();  ///< Ends the test with its result.
  void showCount();
  void plotFunctions(std::initializer_list<std::string_view> terms);
  static void drawPlot(ui::Canvas& canvas);

  std::vector<TypeValues> aufgaben_;
  DrillTask task_;

  /// The test and the types.
  ui::SidePanel P34{*this, ui::dockLeft(230)};
  ui::Label L56{P34, "0 von\n0 Funktionen", ui::bold() | ui::name("Ergebnis")};
  ui::Row count_{P34};
  ui::SpinEdit rx2{
      count_, "", {.min = 1, .max = 20, .value = 10}, {}, ui::readOnly() | ui::width(60) | ui::name("Fragenzahl")};
  ui::Label L57{count_, "Fragenzahl"};
  ui::CheckBox CB3{P34, "mehrere Versuche"};
  ui::Label L58{P34, "Funktionstyp"};
  ui::ListBox LB8{
      P34,
      "",
      {"y = a·x + b", "y = a·x + b Übung 2", "y = a·x² + b", "y = (x+a)² + b", "y = a·sin(x+b)", "y = a·sin x + b",
       "y = a·sin(b·x)", "y = sin(a·x) + b", "y = x^a + b", "y = sin(x+b)", "y = sin x + b", "y = sin(b·x)"},
      {},
      ui::grow() | ui::name("Funktionstyp")};
  ui::Button D6{P34, "Test starten", [this] { D6C(); }};
  ui::Button D7{P34, "Eingabe überprüfen", [this] { D7C(); }, ui::disabled()};
  ui::Button D8{P34, "Test abbrechen", [this] { D8C(); }, ui::disabled()};
  ui::Label L78{P34,
                "Es wird der Graph\n(Schaubild) einer\nFunktion blau dargestellt.\nDie Gleichung dieser\nFunktion ist "
                "zu ermitteln.\nAn Stelle von SIN kann\nauch COS verwendet\nwerden."};

  /// The answer below the plot.
  ui::Row P35{*this, ui::dockBottom() | ui::alignCenter()};
  ui::Label L54{P35, "Funktion  Y ="};
  ui::Edit E23{P35, "", "",
               ui::upperCase() | ui::width(300) | ui::name("Funktion") | ui::takesTerm() | ui::messageName("Funktion")};
  ui::PaintBox pb15{*this, [this] { drawPlot(pb15.canvas()); }, ui::dockClient() | ui::name("Graph")};
};

}  // namespace topics::science
