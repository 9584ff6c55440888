#pragma once

#include <optional>

#include "base/tool_button.h"
#include "base/typed_work.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/functions/analysis/analysis_page.h"
#include "topics/functions/analysis/curve_fit.h"
#include "topics/functions/analysis/data_pairs.h"
#include "topics/functions/analysis/result_panel.h"

namespace topics::functions {

/// A curve of one of twelve types fitted to up to 35 data pairs, with the deviation at each pair.
class CurveFitPage : public AnalysisPage {
 public:
  explicit CurveFitPage(base::PageWindow& window);

 private:
  static constexpr int kColumns = 10;
  static constexpr int kRows = 7;
  static constexpr int kPairs = kColumns / 2 * kRows;

  /// The cells of pair i (from 0): x, then y.
  ui::Cell xCell(int pair) const { return {2 * pair % kColumns, 2 * pair / kColumns + 1}; }
  ui::Cell yCell(int pair) const { return {xCell(pair).column + 1, xCell(pair).row}; }
  const std::string& text(ui::Cell cell) const { return G6.cell(cell.column, cell.row); }
  /// The pairs that are not left empty; throws for a cell that is empty or no number.
  std::vector<ui::Vec2> pairs() const;
  int type() const { return RG4.index() + 1; }
  /// Fits, shows and keeps the term in slot 1; a message and no change for unusable data.
  CurveFit D19C();
  void D20C();  ///< Shows the fitted curve and the pairs in the plot window.
  void RG4Click();
  void Beispiel2();  ///< Random example pairs in the first two rows.
  platform::Lines nichtlinergebnis();
  platform::Lines texts() const;
  void load(const platform::Lines& lines);
  void layOut();

  ui::SidePanel nichtlin{*this, ui::dockTop()};
  ui::Row heading_{nichtlin};
  ui::Heading L108{heading_, "Datenpaare (x | y)"};
  base::ToolButton S13{heading_, base::Glyph::Example, "Beispieldaten", [this] {
                         // The example fills the first two rows; the others keep what they hold.
                         typed_.replace(
                             G6, [](ui::Cell cell) { return cell.row <= 2; }, [this] { Beispiel2(); });
                       }};
  ui::Grid G6{nichtlin,
              {.columns = kColumns, .rows = kRows + 1},
              ui::editable() | ui::takes(kPointCell) | ui::name("Datenpaare")};
  base::TypedWork typed_{window(), {&G6}};
  ui::Row choice_{nichtlin};
  ui::RadioGroup RG4;
  ui::Column given_{choice_};
  ui::Edit E78{given_, "Parameter A =", "", {}, ui::width(110) | ui::takesNumber(-1e15, 1e15)};
  ui::Label L110{nichtlin, "Lösung : f(x) = ", ui::bold() | ui::name("Lösung")};
  ResultPanel ergebn{*this, [this] { D20C(); }, [this] { D19C(); }};
};

}  // namespace topics::functions
