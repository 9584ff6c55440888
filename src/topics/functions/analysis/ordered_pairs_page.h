#pragma once

#include "base/tool_button.h"
#include "base/typed_work.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/functions/analysis/analysis_page.h"

namespace topics::functions {

/// Up to eighty ordered pairs in four groups of twenty, filled from a term, sorted, and drawn in nine ways.
class OrderedPairsPage : public AnalysisPage {
 public:
  explicit OrderedPairsPage(base::PageWindow& window);

 private:
  static constexpr int kGroups = 4;
  static constexpr int kRows = 20;
  static constexpr int kPairs = kGroups * kRows;

  /// Pair n = 0 to 79: its X and Y cells.
  static ui::Cell xCell(int n) { return {4 * (n / kRows) + 1, n % kRows}; }
  static ui::Cell yCell(int n) { return {4 * (n / kRows) + 3, n % kRows}; }
  std::string text(ui::Cell cell) const { return G4.cell(cell.column, cell.row); }

  struct Pair {
    std::string x, y;  ///< as typed
    double xValue = 0, yValue = 0;
  };
  /// The pairs whose X is filled in, in pair order; a cell that is no number throws.
  std::vector<Pair> pairs() const;
  void writeLabels();
  void S3sc();      ///< Empties the table.
  void S10C();      ///< A random example.
  void D27Click();  ///< Y values from the term.
  void D28Click();  ///< Sorts the pairs by X.
  void B16C();      ///< Draws the pairs in the plot window.
  platform::Lines texts() const;
  void load(const platform::Lines& lines);

  ui::SidePanel gpaare{*this, ui::dockTop()};
  ui::Row tools_{gpaare};
  ui::Heading L90{tools_, "Geordnete Paare"};
  base::ToolButton S10{tools_, base::Glyph::Example, "Beispieldaten",
                       [this] { typed_.replace(G4, [this] { S10C(); }); }};
  base::ToolButton S3{tools_, base::Glyph::Delete, "Löschen", [this] { typed_.replace(G4, [this] { S3sc(); }); }};
  ui::Edit E88{
      tools_, "mit Y = f(X) =", "X^2", {}, ui::upperCase() | ui::takesTerm() | ui::mayBeEmpty() | ui::width(160)};
  ui::Button D27{tools_, "Y-Werte berechnen", [this] {
                   // Y values the user has typed give way to the term's.
                   if (window().mayReplaceWork(typed_.typed(G4, [](ui::Cell cell) { return cell.column % 4 == 3; })))
                     D27Click();
                 }};
  ui::Button D28{tools_, "nach X sortieren", [this] { D28Click(); }};
  ui::Row drawing_{gpaare};
  ui::RadioGroup RG3{
      drawing_,
      "Darstellung als ...",
      {"nur Punkte zeichnen", "Säulen zeichnen", "Punkte verbinden", "Abbildungspfeile", "Punkte mit Pfeilen verbinden",
       "Balken zeichnen", "Säulen bezüglich Mittelwert", "Pfeile bezüglich Mittelwert", "Ortsvektoren"},
      0};
  ui::Column checks_{drawing_};
  ui::CheckBox CB1{checks_, "Punkte beschriften"};
  ui::CheckBox CB2{checks_, "konvexe Hülle"};
  ui::CheckBox CB6{checks_, "Schwerpunkt"};
  ui::DefaultButton D16{checks_, "Darstellung", [this] { B16C(); }};
  ui::Grid G4{*this,
              {.columns = 4 * kGroups, .rows = kRows, .fixedRows = 0},
              ui::dockClient() | ui::editable() | ui::name("Geordnete Paare")};
  base::TypedWork typed_{window(), {&G4}};
};

}  // namespace topics::functions
