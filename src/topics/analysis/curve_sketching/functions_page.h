#pragma once

#include "base/page_window.h"
#include "base/stoppable_run.h"
#include "platform/ui/controls.h"
#include "topics/analysis/curve_sketching/drawing_options.h"
#include "topics/analysis/curve_sketching/function_equations.h"

namespace topics::analysis {

/// Up to six functions with parameters, drawn in the plot window; the function library; the evaluation of functions
/// 1 to 3 on an interval.
class FunctionsPage : public base::Page {
 public:
  explicit FunctionsPage(base::PageWindow& window);

 private:
  void D8C();   ///< Evaluates functions 1 to 3 on the interval.
  void TC1C();  ///< Shows a tab of the library.
  void LB1C();  ///< Puts the entry clicked into the chosen field.
  void S4C();   ///< Adds function 1 to the shown tab.
  void S3C();   ///< Deletes the selected entry from the shown tab.
  void liste();
  FunctionLibrary& library() { return P13.library; }

  int kategorie_ = 1;  ///< the tab shown plus 1

  DrawingOptions options_{*this, DrawingOptions::Points::Hidden};
  FunctionEquations P13{*this, options_};
  ui::Panel P7{*this, ui::dockClient()};
  ui::Column library_column_{P7, ui::dockRight(250) | ui::padding(6)};
  ui::Row library_head_{library_column_};
  ui::Heading library_heading_{library_head_, "Funktionsbibliothek"};
  ui::SpeedButton S4{library_head_, "+", [this] { S4C(); }, ui::hint("Funktion in Bibliothek aufnehmen")};
  ui::SpeedButton S3{library_head_, "-", [this] { S3C(); }, ui::hint("Funktion aus Bibliothek löschen")};
  ui::Tabs TC1;  ///< the sections of the library
  ui::ListBox LB1{TC1, ui::name("Funktionsbibliothek")};
  ui::Column P4{P7, ui::dockClient() | ui::padding(6)};
  ui::Heading evaluation_{P4, "Auswertung Funktion 1, 2 und 3"};
  ui::Row interval_{P4};
  ui::Edit E21{interval_, "Intervall von", "-10", {}, ui::width(70)};
  ui::Edit E22{interval_, "bis", "10", {}, ui::width(70)};
  ui::Button D8{interval_, "Berechnung", [this] { D8C(); }};
  ui::ListBox LB7{P4, ui::name("Auswertung")};
  /// The evaluation, which its button, Esc and closing stop; its progress stands in the list.
  base::StoppableRun run_{D8, "Stopp"};
};

}  // namespace topics::analysis
