#include "topics/recreation/recreations/divisor_diagrams.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace topics::recreation {
namespace {

using testing::ElementsAre;

TEST(DivisorDiagrams, FactorsDivisorsAndTheTreeOfSmallNumbers) {
  EXPECT_THAT(primeFactors(12), ElementsAre(2, 2, 3));
  EXPECT_THAT(divisorsOf(12), ElementsAre(1, 2, 3, 4, 6, 12));
  EXPECT_THAT(factorTreeRows(12), ElementsAre(ElementsAre(12), ElementsAre(2, 6), ElementsAre(2, 2, 3)));
  EXPECT_THAT(factorTreeRows(2), ElementsAre(ElementsAre(2), ElementsAre(2, 1)));
  EXPECT_THAT(divisorsOf(832), ElementsAre(1, 2, 4, 8, 13, 16, 26, 32, 52, 64, 104, 208, 416, 832));
  EXPECT_THAT(factorTreeRows(99991), ElementsAre(ElementsAre(99991), ElementsAre(99991, 1)));
  EXPECT_THAT(primeFactors(999983), ElementsAre(999983));  // the largest prime below one million
  EXPECT_THAT(primeFactors(994009), ElementsAre(997, 997));
}

TEST(DivisorDiagrams, TheHasseDiagramHangsEachDivisorFromItsMultiplesByOnePrime) {
  const std::vector<std::vector<HasseNode>> twelve = hasseLevels(12);
  ASSERT_EQ(twelve.size(), 4u);
  EXPECT_THAT(twelve[1], ElementsAre(HasseNode{6, {0}}, HasseNode{4, {0}}));
  EXPECT_THAT(twelve[2], ElementsAre(HasseNode{3, {0}}, HasseNode{2, {0, 1}}));
  EXPECT_THAT(twelve[3], ElementsAre(HasseNode{1, {0, 1}}));
  EXPECT_EQ(hasseLevels(2).size(), 2u);

  const auto widest = [](int n) {
    std::size_t most = 0;
    for (const auto& level : hasseLevels(n)) most = std::max(most, level.size());
    return most;
  };
  EXPECT_EQ(hasseLevels(1000000).size(), 13u);  // 2^6 · 5^6
  EXPECT_EQ(widest(1000000), 7u);
  EXPECT_EQ(widest(900900), 48u);  // 2^2 · 3^2 · 5^2 · 7 · 11 · 13
}

TEST(DivisorDiagrams, TheNumberIsClampedToTwoUpToOneMillion) {
  for (const auto& [typed, n] : {std::pair{0, 2}, {-7, 2}, {5000000, 1000000}, {360, 360}}) {
    EXPECT_EQ(diagramNumber(typed), n) << typed;
  }
}

}  // namespace
}  // namespace topics::recreation
