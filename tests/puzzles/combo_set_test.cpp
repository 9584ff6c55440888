#include "puzzles/combinations/combo_set.h"

#include <gmock/gmock.h>

#include <limits>

namespace puzzles {
namespace {

std::vector<std::string> all(int r, int n, int kind) {
  TComboSet set;
  set.Init(r, n, kind);
  std::vector<std::string> seen;
  while (set.Next()) {
    std::string selection;
    for (int i = 1; i <= set.SelectionSize(); ++i) selection += std::to_string(set.Selected[i]);
    seen.push_back(selection);
  }
  EXPECT_FALSE(set.Next());
  EXPECT_EQ(static_cast<std::int64_t>(seen.size()), set.Count()) << kind;
  return seen;
}

using V = std::vector<std::string>;

TEST(TComboSet, ProducesEachKindInItsOrder) {
  EXPECT_EQ(all(2, 4, 0), (V{"12", "13", "14", "23", "24", "34"}));
  EXPECT_EQ(all(2, 4, 1), (V{"12", "13", "14", "21", "23", "24", "31", "32", "34", "41", "42", "43"}));
  EXPECT_EQ(all(2, 4, 2), (V{"34", "24", "23", "14", "13", "12"}));
  EXPECT_EQ(all(2, 4, 3), (V{"43", "42", "41", "34", "32", "31", "24", "23", "21", "14", "13", "12"}));
  EXPECT_EQ(all(2, 4, 4), (V{"12", "13", "23", "14", "24", "34"}));
  EXPECT_EQ(all(2, 4, 5), (V{"34", "24", "14", "23", "13", "12"}));
  const V sequences = {"11", "12", "13", "14", "21", "22", "23", "24", "31", "32", "33", "34", "41", "42", "43", "44"};
  EXPECT_EQ(all(2, 4, 6), sequences);
  EXPECT_EQ(all(2, 4, 7), sequences);
  EXPECT_EQ(all(2, 4, 8), V(sequences.rbegin(), sequences.rend()));
  const V multisets = {"11", "12", "13", "14", "22", "23", "24", "33", "34", "44"};
  EXPECT_EQ(all(2, 4, 9), multisets);
  EXPECT_EQ(all(2, 4, 10), multisets);
  EXPECT_EQ(all(2, 4, 11), V(multisets.rbegin(), multisets.rend()));
}

TEST(TComboSet, ClampsAndCounts) {
  EXPECT_EQ(all(5, 3, 0), (V{"123"}));
  TComboSet set;
  set.Init(3, 150, 1);
  EXPECT_EQ(set.Count(), 970200);  // 100 · 99 · 98
  set.Init(3, 150, 0);
  EXPECT_EQ(set.Count(), 551300);  // C(150, 3)
  EXPECT_EQ(all(4, 3, 6).size(), 81u);
  EXPECT_EQ(all(4, 3, 9).size(), 15u);  // C(6, 4)
  set.Init(3, 0, 0);
  EXPECT_EQ(set.Count(), 0);
  set.Init(1, 4, 13);
  EXPECT_EQ(set.Count(), 0);
  EXPECT_FALSE(set.Next());
  set.Init(20, 20, 1);
  EXPECT_EQ(set.Count(), 2432902008176640000);  // 20!
  // 16^16 = 2^64 does not fit into 64 signed bits.
  set.Init(16, 16, 6);
  EXPECT_EQ(set.Count(), std::numeric_limits<std::int64_t>::max());
  set.Init(10, 10, 1);
  for (int i = 0; i < 3628800; ++i) ASSERT_TRUE(set.NextPermutation());
  EXPECT_FALSE(set.NextPermutation());
  EXPECT_EQ(set.Selected[1], 10);
  EXPECT_EQ(set.Selected[10], 1);
}

}  // namespace
}  // namespace puzzles
