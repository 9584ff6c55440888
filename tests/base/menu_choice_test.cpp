#include "base/menu_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace base {
namespace {

/// Offers what a list, choice or radio group offers the helpers.
struct Items {
  std::vector<std::string> items;
  int count() const { return static_cast<int>(items.size()); }
  std::string item(int index) const { return items.at(index); }
};

/// Opens a window from this caption and sub-index, as the launcher would.
struct Preselection {
  Preselection(std::string caption, int subIndex) {
    menuetext = std::move(caption);
    unterwahl = subIndex;
  }
  ~Preselection() {
    menuetext.clear();
    unterwahl = kNoPreselection;
  }
};

TEST(MenuChoice, ComparesNamesUpToCaseBlanksAndHyphens) {
  EXPECT_TRUE(sameName("Julia-Menge", "juliamenge"));
  EXPECT_TRUE(sameName("Abgeschrägtes Dodekaeder", "ABGESCHRÄGTES-DODEKAEDER"));
  EXPECT_FALSE(sameName("Würfel", "Würfelnetz"));
  EXPECT_FALSE(sameName("Regel 30", "Regel 3"));
}

TEST(MenuChoice, FindsTheItemByNameOrElseBySubIndex) {
  const Items bodies{{"Dodekaeder", "Hexaeder", "Ikosaeder"}};
  const struct {
    const char* caption;
    int subIndex;
    int item;
  } cases[] = {
      {"Ikosaeder", 0, 2},  // by name, whatever the sub-index says
      {"ikosaeder", 1, 2},  //
      {"Würfel", 1, 1},     // in other words: the sub-index
      {"Würfel", 3, -1},    // beyond the list
      {"Würfel", -1, -1},   // no sub-index
      {"", 0, 0},           // opened without a caption
  };
  for (const auto& [caption, subIndex, item] : cases) {
    const Preselection preselection(caption, subIndex);
    EXPECT_EQ(preselectedItem(bodies), item) << caption << " " << subIndex;
  }
  const Preselection none("", kNoPreselection);
  EXPECT_EQ(menuItemIndex(bodies), -1);
}

}  // namespace
}  // namespace base
