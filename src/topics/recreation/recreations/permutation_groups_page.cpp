#include "topics/recreation/recreations/permutation_groups_page.h"

#include <cmath>

#include "platform/format.h"

namespace topics::recreation {
namespace {

constexpr int kFirstAlternating = 4;  // the index of "altern.G A3" in RG4

std::string elementName(int number) { return fmt::format("π{}", number); }

/// The text after the first tab of a list line.
std::string oneLineText(const std::string& line) {
  const std::size_t tab = line.find('\t');
  return tab == std::string::npos ? std::string() : line.substr(tab + 1);
}

}  // namespace

PermutationGroupsPage::PermutationGroupsPage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { D6C(); };
  stopComputation = [this] { return run_.stop(); };
  RG4.setColumns(2);
  LB3.setTabWidth(32);
  LB4.setTabWidth(32);
  SG1.setFixed(1, 1);
  SG1.setDefaultColumnWidth(56);
  SG1.setRowHeight(20);
  RG4C();
  // The table of S4 takes no time, and the products of p1 and p2 show what the page is for.
  fillTable();
  LB3C();
}

void PermutationGroupsPage::RG4C() {
  // A table being filled would go on under the headers of the new group.
  run_.stop();
  SG1.clearBody();
  const int k = RG4.index() + 3;
  const bool alternating = RG4.index() >= kFirstAlternating;
  const int degree = alternating ? k - 4 : k;
  window().setTitle(fmt::format("{} {}{}", alternating ? "Alternierende Gruppe" : "Symmetrische Gruppe",
                                alternating ? "A" : "S", degree));
  elements_ = groupElements(degree, alternating);
  numberOf_.clear();
  std::vector<std::string> lines;
  for (int i = 1; i <= std::ssize(elements_); ++i) {
    numberOf_[elements_[i - 1]] = i;
    lines.push_back(elementName(i) + "\t" + elements_[i - 1]);
  }
  LB3.setItems(lines);
  LB4.setItems(lines);
  const int count = static_cast<int>(elements_.size());
  SG1.setColumnCount(count + 1);
  SG1.setRowCount(count + 1);
  for (int i = 1; i <= count; ++i) {
    SG1.setCell(i, 0, elementName(i));
    SG1.setCell(0, i, elementName(i));
  }
  LB3.setIndex(0);
  LB4.setIndex(1);
}

std::string PermutationGroupsPage::shown(const Permutation& p, bool asText) const {
  if (asText) return p;
  const auto found = numberOf_.find(p);
  return found == numberOf_.end() ? p : elementName(found->second);
}

void PermutationGroupsPage::LB3C() {
  if (LB3.index() < 0 || LB4.index() < 0) return;
  const int x = LB3.index() + 1, y = LB4.index() + 1;
  const Permutation a = oneLineText(LB3.currentItem()), b = oneLineText(LB4.currentItem());
  const bool asText = CB5.checked();
  Me1.setLines({LB3.currentItem(), LB4.currentItem(),
                fmt::format("{}·{}\t{}", elementName(x), elementName(y), shown(compose(a, b), asText)),
                fmt::format("{}·{}\t{}", elementName(y), elementName(x), shown(compose(b, a), asText))});
}

void PermutationGroupsPage::D6C() {
  if (!run_.stop()) run_.run([this] { fillTable(); });
}

void PermutationGroupsPage::fillTable() {
  // A copy, since a click on RG4 during a pause of the run replaces the elements.
  const std::vector<Permutation> elements = elements_;
  const int count = static_cast<int>(elements.size());
  const bool asText = CB5.checked();
  for (int i = 1; i <= count; ++i) {
    const std::string label = asText ? elements[i - 1] : elementName(i);
    SG1.setCell(1, i, label);
    SG1.setCell(i, 1, label);
  }
  for (int i = 2; i <= count; ++i) {
    for (int j = 2; j <= count; ++j) SG1.setCell(i, j, shown(compose(elements[i - 1], elements[j - 1]), asText));
    if (i % 10 == 0 && run_.running() && !run_.poll(static_cast<double>(i) / count)) {
      return;
    }
  }
}

const base::PageRegistration<PermutationGroupsPage> registration(
    {.program = Taform1::kProgram, .page = 1, .title = "Permutationsgruppen", .helpContext = 485});

}  // namespace topics::recreation
