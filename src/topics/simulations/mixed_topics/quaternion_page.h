#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "topics/simulations/mixed_topics/quaternions.h"

namespace topics::simulations {

/// A calculator for two quaternions: their sum, differences, products, quotients and powers, and the elementary
/// functions of each.
class QuaternionPage : public base::Page {
 public:
  explicit QuaternionPage(base::PageWindow& window);

 private:
  /// A part as large as this keeps the products, squares and norms of the list within the doubles.
  static constexpr double kLargestPart = 1e100;
  /// Reads both quaternions and fills the result list; a field that holds no number is named and the list is cleared.
  void D8C();
  /// The four parts a + b·i + c·j + d·k, or a refusal naming the part.
  TQuaternion readQuaternion(const std::array<ui::Edit*, 4>& fields);

  ui::SidePanel P22{*this, ui::dockLeft(420)};
  ui::Heading heading_{P22, "Quaternionen"};
  ui::Row row1_{P22};
  ui::Label l1_{row1_, "Q1 = "};
  ui::Edit eq1{
      row1_, "", "1",
      ui::width(50) | ui::name("Q1 a") | ui::takesNumber(-kLargestPart, kLargestPart) | ui::messageName("a von Q1")};
  ui::Label l2_{row1_, "+"};
  ui::Edit eq2{
      row1_, "", "-2",
      ui::width(50) | ui::name("Q1 b") | ui::takesNumber(-kLargestPart, kLargestPart) | ui::messageName("b von Q1")};
  ui::Label l3_{row1_, "·i +"};
  ui::Edit eq3{
      row1_, "", "-1",
      ui::width(50) | ui::name("Q1 c") | ui::takesNumber(-kLargestPart, kLargestPart) | ui::messageName("c von Q1")};
  ui::Label l4_{row1_, "·j +"};
  ui::Edit eq4{
      row1_, "", "4",
      ui::width(50) | ui::name("Q1 d") | ui::takesNumber(-kLargestPart, kLargestPart) | ui::messageName("d von Q1")};
  ui::Label l5_{row1_, "·k"};
  ui::Row row2_{P22};
  ui::Label l6_{row2_, "Q2 = "};
  ui::Edit eq5{
      row2_, "", "3",
      ui::width(50) | ui::name("Q2 a") | ui::takesNumber(-kLargestPart, kLargestPart) | ui::messageName("a von Q2")};
  ui::Label l7_{row2_, "+"};
  ui::Edit eq6{
      row2_, "", "1",
      ui::width(50) | ui::name("Q2 b") | ui::takesNumber(-kLargestPart, kLargestPart) | ui::messageName("b von Q2")};
  ui::Label l8_{row2_, "·i +"};
  ui::Edit eq7{
      row2_, "", "-1",
      ui::width(50) | ui::name("Q2 c") | ui::takesNumber(-kLargestPart, kLargestPart) | ui::messageName("c von Q2")};
  ui::Label l9_{row2_, "·j +"};
  ui::Edit eq8{
      row2_, "", "1",
      ui::width(50) | ui::name("Q2 d") | ui::takesNumber(-kLargestPart, kLargestPart) | ui::messageName("d von Q2")};
  ui::Label l10_{row2_, "·k"};
  ui::DefaultButton D8{P22, "Berechnung", [this] { D8C(); }};
  ui::Label Me1{P22,
                "Eine Quaternion ist eine Zahl a + b·i + c·j + d·k mit drei imaginären Einheiten i, j und k. Für sie "
                "gilt i² = j² = k² = -1 sowie\n\ni·j = k, j·k = i, k·i = j,\nj·i = -k, k·j = -i, i·k = -j.\n\nDie "
                "Multiplikation ist also nicht kommutativ: Q1·Q2 und Q2·Q1 unterscheiden sich im Allgemeinen.\n\nDie "
                "Funktionen wie Wurzel, e^Q und ln Q werden aus der komplexen Funktion gewonnen: Q = a + v liegt in "
                "der Ebene aus 1 und der Einheit u = v/|v|, für die u² = -1 gilt. Potenzen sind Q1^Q2 = "
                "e^(ln Q1 · Q2).",
                ui::textColor(ui::theme::kMutedText)};
  ui::Heading P24{*this, "   Ergebnisse", ui::dockTop()};
  ui::ListBox LB1{*this, ui::dockClient() | ui::name("Ergebnisse")};
};

}  // namespace topics::simulations
