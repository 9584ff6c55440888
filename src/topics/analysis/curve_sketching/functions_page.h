#pragma once

#include <array>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/analysis/curve_sketching/drawing_options.h"
#include "topics/analysis/curve_sketching/function_library.h"

namespace topics::analysis {

/// The field (1 to 6) that receives a function picked in the library; it outlives the window.
inline int eingabefeld = 1;

/// Up to six functions with parameters, drawn in the plot window; the function library; the evaluation of functions
/// 1 to 3 on an interval.
class FunctionsPage : public base::Page {
 public:
  static constexpr int kButtonWidth = 44;

  explicit FunctionsPage(base::PageWindow& window);

 private:
  ui::Edit& field(int k) { return *fields_[k - 1]; }
  std::array<std::string, 6> terms() const;
  void B1C();  ///< Draws the functions.
  void D8C();  ///< Evaluates functions 1 to 3 on the interval.
  /// Puts the result of `derive` for the text of function 1 into function `target`; `derive` returns empty when it
  /// found nothing, which leaves the field as it is.
  void fillFrom(int target, const std::function<std::string(const std::string&)>& derive);
  void SpeedButton1Click();
  /// Hands functions 1 and 2 to the integrals window and takes them back when it closes.
  void openIntegrals();
  void TC1C();  ///< Shows a tab of the library.
  void LB1C();  ///< Puts the entry clicked into the chosen field.
  void S4C();   ///< Adds function 1 to the shown tab.
  void S3C();   ///< Deletes the selected entry from the shown tab.
  void liste();

  FunctionLibrary library_ = loadFunctionLibrary();
  int kategorie_ = 1;  ///< the tab shown plus 1

  DrawingOptions options_{*this, DrawingOptions::Points::Hidden};
  ui::Panel P13{*this, ui::dockTop()};
  ui::Heading heading_{P13, "Funktionsgleichungen"};
  ui::Row row1_{P13}, row2_{P13}, row3_{P13}, row4_{P13}, row5_{P13}, row6_{P13};
  ui::Edit E1{row1_, "Funktion 1: y =", "", {}, ui::upperCase() | ui::grow()};
  ui::SpeedButton SpeedButton1{row1_, "×", [this] { SpeedButton1Click(); },
                               ui::hint("Eingabe löschen") | ui::width(kButtonWidth)};
  ui::Edit E2{row2_, "Funktion 2: y =", "", {}, ui::upperCase() | ui::grow()};
  ui::SpeedButton D5;
  ui::Edit E3{row3_, "Funktion 3: y =", "", {}, ui::upperCase() | ui::grow()};
  ui::SpeedButton D6;
  ui::Edit E4{row4_, "Funktion 4: y =", "", {}, ui::upperCase() | ui::grow()};
  ui::SpeedButton D7;
  ui::Edit E5{row5_, "Funktion 5: y =", "", {}, ui::upperCase() | ui::grow()};
  ui::SpeedButton D9;
  ui::Edit E6{row6_, "Funktion 6: y =", "", {}, ui::upperCase() | ui::grow()};
  ui::Spacer beside6_{row6_, kButtonWidth};
  std::array<ui::Edit*, 6> fields_{&E1, &E2, &E3, &E4, &E5, &E6};
  ui::Row parameters_{P13};
  ui::Edit E7{parameters_, "Parameter P =", "1", {}, ui::width(70)};
  ui::Edit E8{parameters_, "Q =", "3", {}, ui::width(70)};
  ui::Edit E9{parameters_, "R =", "0,5", {}, ui::width(70)};
  ui::Edit E26{parameters_, "D =", "0,5", {}, ui::width(70)};
  ui::DefaultButton D1{parameters_, "Darstellung", [this] { B1C(); }};
  ui::Button integration_{parameters_, "Integration", [this] { openIntegrals(); },
                          ui::hint("Funktion 1 und 2 im Fenster der Integralrechnung")};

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
};

}  // namespace topics::analysis
