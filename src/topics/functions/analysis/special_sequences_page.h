#pragma once

#include <array>

#include "base/stoppable_run.h"
#include "platform/ui/controls.h"
#include "topics/functions/analysis/analysis_page.h"
#include "topics/functions/analysis/special_sequences.h"

namespace topics::functions {

/// An arithmetic or geometric sequence from three of its five quantities: the other two, its term, a partial sum, the
/// sum of the series and a table of members.
class SpecialSequencesPage : public AnalysisPage {
 public:
  explicit SpecialSequencesPage(base::PageWindow& window);

 private:
  GivenQuantities given() const;  ///< the first three filled fields; throws a `platform::Error` for a bad one
  void B7C(bool withTable);       ///< Computes, or stops the running computation.
  void B8C();                     ///< Computes and shows the sequence in the plot window.
  void calculate(bool withTable);
  /// The sequence found from `given`: the quantities typed stay as typed, the others are filled in.
  void show(const SpecialSequence& sequence, const GivenQuantities& given);
  void fillPlotList() const;
  platform::Lines texts() const;

  ui::Panel P60{*this, ui::dockRight(550)};
  ui::Row header_{P60, ui::dockTop() | ui::background(ui::theme::kPanel) | ui::padding(4) | ui::spacing(0)};
  // Above the columns of the list, as wide as they are (`fitColumns`).
  ui::Label L62{header_, "Index", ui::bold()};
  ui::Label glied_{header_, "Glied", ui::bold()};
  ui::Label partialsumme_{header_, "Partialsumme", ui::bold()};
  ui::ListBox LB6{P60, ui::dockClient() | ui::name("Glieder")};

  ui::SidePanel sfolge{*this, ui::dockTop()};
  ui::Heading L63{sfolge, "Arithmetische und geometrische Zahlenfolgen"};
  ui::Row kinds_{sfolge, ui::spacing(16)};
  ui::RadioButton R1{kinds_, "Arithmetische Zahlenfolge", true};
  ui::RadioButton R2{kinds_, "Geometrische Zahlenfolge"};
  ui::Label hint_{sfolge, "Drei der fünf Größen geben die beiden übrigen.", ui::textColor(ui::theme::kMutedText)};
  ui::Table quantities_{sfolge, 4};
  ui::Label L51{quantities_, "Glied A(1)"};
  inline static const ui::Options kQuantity = ui::takesNumber(-1e15, 1e15) | ui::filledWhenEmpty();
  ui::Edit E48{quantities_, "", "",
               ui::width(110) | ui::name("Glied A(1)") | kQuantity | ui::messageName("Glied A(1)")};
  ui::Label L52{quantities_, "Differenz/Quotient"};
  ui::Edit E49{quantities_, "", "",
               ui::width(110) | ui::name("Differenz/Quotient") | kQuantity | ui::messageName("Differenz/Quotient")};
  ui::Label L53{quantities_, "Anzahl N"};
  ui::Edit E50{quantities_, "", "",
               ui::width(110) | ui::name("Anzahl N") | ui::takesWholeNumber(1, 999'999'999'999'999) |
                   ui::filledWhenEmpty() | ui::messageName("Anzahl N")};
  ui::Label L54{quantities_, "Glied A(N)"};
  ui::Edit E51{quantities_, "", "",
               ui::width(110) | ui::name("Glied A(N)") | kQuantity | ui::messageName("Glied A(N)")};
  ui::Label L55{quantities_, "Summe S(N)"};
  ui::Edit E52{quantities_, "", "",
               ui::width(110) | ui::name("Summe S(N)") | kQuantity | ui::messageName("Summe S(N)")};
  ui::Label L50{sfolge, "Zahlenfolge", ui::bold() | ui::name("Zahlenfolge")};
  ui::Row sums_{sfolge};
  inline static const ui::Options kIndex = ui::takesWholeNumber(-999999999999999, 999999999999999);
  ui::Edit E54{sums_, "Summation von", "1", {}, ui::width(70) | kIndex};
  ui::Edit E53{sums_, "bis", "100", {}, ui::width(100) | kIndex | ui::messageName("Summation bis")};
  ui::Edit E55{sums_, "Tabelleneinträge", "500", {}, ui::width(70) | ui::takesWholeNumber(1, 999999999999999)};
  ui::Row sumResults_{sfolge, ui::spacing(24)};
  ui::Label L61{sumResults_, "Partialsumme", ui::name("Partialsumme von bis")};
  ui::Label L59{sumResults_, "Summe der Reihe", ui::name("Summe der Reihe")};
  ui::Row buttons_{sfolge};
  ui::Button D8{buttons_, "Darstellung", [this] { B8C(); }, ui::width(113)};
  ui::DefaultButton D7{buttons_, "Berechnung", [this] { B7C(true); }, ui::width(113)};
  ui::Label progress_{buttons_, "", ui::textColor(ui::theme::kMutedText) | ui::name("Fortschritt")};

  ui::PaintBox PB7{*this, [this] { fillPlotList(), drawPlotPreview(PB7.canvas(), 6, 8); },
                   ui::dockClient() | ui::smooth() | ui::name("Folge")};
  const std::array<ui::Edit*, 5> fields_{&E48, &E49, &E50, &E51, &E52};
  const std::array<ui::Label*, 5> captions_{&L51, &L52, &L53, &L54, &L55};
  base::StoppableRun computation_{D7, progress_};
};

}  // namespace topics::functions
