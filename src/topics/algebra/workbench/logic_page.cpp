#include "topics/algebra/workbench/logic_page.h"

#include <algorithm>

#include "base/resources.h"
#include "platform/error.h"
#include "topics/algebra/workbench/algebra_window.h"
#include "topics/algebra/workbench/logic.h"

namespace topics::algebra {

LogicPage::LogicPage(base::PageWindow& window) : AlgebraPage(window, {}) {
  examples_ = base::textlisteladen("tauto");
  for (const std::string& line : examples_) CB4.add(line);
  L3x.setTabWidth(150);
  L3x.setItems({"- NOT, Negation\t+,& AND, Konjunktion\t*,| OR, Disjunktion\t# XOR, Alternative\t> Implikation",
                "= Äquivalenz\t\\ NAND-Operation\t/ NOR-Operation\t1 TRUE\t0 FALSE"});
  LB10.setTabWidth(43);
  LB10.setHeader("\tA\tB\tC\tD\tE\tF\tG\tH");
  onEnter = [this] { D3xC(); };
  protocolText = [this] { return protocol(); };
  // Modus ponens, true in every row, when the list has it.
  const auto ponens =
      std::ranges::find_if(examples_, [](const std::string& line) { return line.starts_with("(A+(A>B))>B"); });
  E9x.setText("(A+(A>B))>B");
  if (ponens != examples_.end()) CB4.setIndex(static_cast<int>(ponens - examples_.begin()));
  D3xC();
}

void LogicPage::D3xC() {
  std::string text = E9x.text();
  if (text.empty()) return;
  if (text.size() >= 2) std::erase(text, ' ');
  if (const auto error = logicSyntaxError(text)) throw platform::Error(*error);
  const TruthTable table = truthTable(text);
  LB10.setItems(table.rows);
  M1.setText(table.normalForm);
}

void LogicPage::CB4C() {
  const int index = CB4.index();
  if (index < 0) return;
  const std::string line = CB4.item(index);
  E9x.setText(line.substr(0, line.find('\t')));
  D3xC();
}

platform::Lines LogicPage::protocol() const {
  platform::Lines lines{"Aussage " + E9x.text(), "Wahrheitswertetabelle", "\tA\tB\tC\tD\tE\tF\tG\tH"};
  const std::vector<std::string> rows = LB10.items();
  lines.insert(lines.end(), rows.begin(), rows.end());
  lines.insert(lines.end(), {"Disjunktive Normalform", M1.text()});
  return lines;
}

const base::PageRegistration<LogicPage> registration(
    {.program = TFalgebra::kProgram, .page = 14, .title = "Aussagenlogik", .helpContext = 365});

}  // namespace topics::algebra
