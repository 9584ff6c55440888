#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "base/page_window.h"
#include "base/stoppable_run.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/recreation/recreations/permutations.h"
#include "topics/recreation/recreations/recreations_window.h"

namespace topics::recreation {

/// The elements of a symmetric or alternating group of degree 3 to 6, the two products of two of them, and the group
/// table, which runs for the larger groups with its progress shown and can be stopped.
class PermutationGroupsPage : public base::Page {
 public:
  explicit PermutationGroupsPage(base::PageWindow& window);

 private:
  void RG4C();  ///< Lists the chosen group and makes the table its size.
  void LB3C();  ///< Shows the products of the two chosen elements.
  void D6C();   ///< Fills the group table, or stops it when it is being filled.
  void fillTable();
  /// An element as the table and the products show it: its one-line text, or its name when CB5 is off.
  std::string shown(const Permutation& p, bool asText) const;

  std::vector<Permutation> elements_;              ///< The hidden list LB7.
  std::unordered_map<Permutation, int> numberOf_;  ///< From 1.
  ui::SidePanel P7{*this, ui::dockLeft(300)};
  ui::RadioGroup RG4{
      P7,
      "Permutationsgruppen",
      {"symm.G S3", "symm.G S4", "symm.G S5", "symm.G S6", "altern.G A3", "altern.G A4", "altern.G A5", "altern.G A6"},
      1,
      [this] { RG4C(); }};
  ui::Row buttons_{P7};
  ui::Button D6{buttons_, "Gruppentafel", [this] { D6C(); }};
  ui::Label L88{buttons_, "0 %", ui::width(60)};
  ui::CheckBox CB5{P7, "Permutation anzeigen", true, [this] { LB3C(); }};
  ui::Row lists_{P7, ui::grow()};
  ui::ListBox LB3{lists_, "Permutation P1", {}, [this] { LB3C(); }, ui::grow()};
  ui::ListBox LB4{lists_, "Permutation P2", {}, [this] { LB3C(); }, ui::grow()};
  ui::Memo Me1{P7, "Ergebnis", ui::readOnly() | ui::borderless() | ui::height(90)};
  ui::Grid SG1{*this, {}, ui::dockClient() | ui::name("Tafel")};
  base::StoppableRun run_{D6, L88};
};

}  // namespace topics::recreation
