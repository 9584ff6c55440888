#include "topics/recreation/recreations/permutations.h"

#include <gmock/gmock.h>

#include <set>

namespace topics::recreation {
namespace {

TEST(Permutations, GroupsHaveTheirOrderInLexicographicOrder) {
  EXPECT_THAT(groupElements(3, false), testing::ElementsAre("123", "132", "213", "231", "312", "321"));
  EXPECT_THAT(groupElements(3, true), testing::ElementsAre("123", "231", "312"));
  EXPECT_THAT(groupElements(4, true), testing::ElementsAre("1234", "1342", "1423", "2143", "2314", "2431", "3124",
                                                           "3241", "3412", "4132", "4213", "4321"));
  // n! and n!/2
  for (const auto& [degree, order] : {std::pair{4, 24}, {5, 120}, {6, 720}}) {
    EXPECT_EQ(groupElements(degree, false).size(), order);
    EXPECT_EQ(groupElements(degree, true).size(), order / 2);
  }
}

TEST(Permutations, CompositionAppliesTheFirstFactorFirst) {
  EXPECT_EQ(compose("132", "213"), "231");
  EXPECT_EQ(compose("213", "132"), "312");
  EXPECT_TRUE(isOdd("2134"));
  EXPECT_FALSE(isOdd("2314"));
}

TEST(Permutations, TheAlternatingGroupIsClosedAndEveryRowOfItsTableIsAPermutationOfIt) {
  const std::vector<Permutation> a5 = groupElements(5, true);
  const std::set<Permutation> group(a5.begin(), a5.end());
  for (const Permutation& a : a5) {
    std::set<Permutation> row;
    for (const Permutation& b : a5) row.insert(compose(a, b));
    EXPECT_EQ(row, group) << a;
  }
}

}  // namespace
}  // namespace topics::recreation
