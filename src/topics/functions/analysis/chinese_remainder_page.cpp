#include "topics/functions/analysis/chinese_remainder_page.h"

#include "topics/functions/analysis/analysis_window.h"
#include "topics/functions/analysis/chinese_remainder.h"

namespace topics::functions {
namespace {

constexpr int kCongruences = 10;

}  // namespace

ChineseRemainderPage::ChineseRemainderPage(base::PageWindow& window)
    : AnalysisPage(window, {.zoom = false, .grid = false}) {
  onEnter = [this] { D26Click(); };
  resultText = [this] { return lb14.items(); };
  SG2.setColumnWidth(0, 109);
  SG2.setColumnWidth(1, 109);
  SG2.setRowHeight(20);
  SG2.setRow(0, {"a", "p"});
  SG2.setRow(1, {"1", "2"});
  SG2.setRow(2, {"2", "3"});
  SG2.setRow(3, {"3", "5"});
  SG2.setRow(4, {"5", "7"});
  lb14.setTabWidth(30);
  D26Click();
}

void ChineseRemainderPage::D26Click() {
  lb14.clear();  // a refused cell leaves no solution of the last system
  std::vector<CongruenceTexts> rows;
  for (int row = 1; row <= kCongruences; ++row) rows.push_back({SG2.cell(0, row), SG2.cell(1, row)});
  lb14.setItems(congruenceReport(rows));
  for (int line = 0; line < lb14.count(); ++line) {
    if (!lb14.item(line).empty() && lb14.item(line).front() != '\t') lb14.setItemColor(line, ui::theme::kHeading);
  }
}

const base::PageRegistration<ChineseRemainderPage> registration(
    {.program = TForm13::kProgram, .page = 19, .title = "Chinesischer Restsatz", .helpContext = 175});

}  // namespace topics::functions
