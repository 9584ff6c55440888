#include "topics/algebra/workbench/vectors.h"

#include <gmock/gmock.h>

namespace topics::algebra {
namespace {

using base::Vec3;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

std::vector<std::string> report(Vec3 a, Vec3 b, Vec3 c, Vec3 d) { return vectorReport({a, b, c, d}); }

TEST(Vectors, ProductsAnglesAndLengthsOfTheUnitVectors) {
  const auto lines = report({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  EXPECT_THAT(lines, IsSupersetOf({
                         "Vektor a\t(1 | 0 | 0)",
                         "Vektorprodukt a x b\t(0 | 0 | 1)",
                         "Vektorprodukt b x a\t(0 | 0 | -1)",
                         "Skalarprodukt a · b\t0",
                         "Winkel zwischen a und b\t90°",
                         "Spatprodukt (a x b) · c\t1",
                         // (1, 1, 1) has length √3 and makes 54.7356° with each axis, cos = 1/√3.
                         "Betrag | d |\t1.7321",
                         "Normierter Vektor d\t(0.5774 | 0.5774 | 0.5774)",
                         "Winkel zwischen d und x-Achse\t54.7356°",
                         "Winkel zwischen a und d\t54.7356°",
                         "Projektion von d auf a\t(1 | 0 | 0)",
                         "Linearkombination\t1 a +1 b +1 c = d",
                         "Vektoren a, b, c sind\t linear unabhängig",
                     }));
}

TEST(Vectors, TripleProductsFollowTheExpansionRule) {
  // a x (b x c) = b (a·c) - c (a·b); (a x b)·c is the determinant, here 1·(50-48) - 2·(40-42) + 3·(32-35) = -3.
  const Vec3 a{1, 2, 3}, b{4, 5, 6}, c{7, 8, 10};
  const auto lines = report(a, b, c, {0, 0, 0});
  EXPECT_THAT(lines, Contains("Tripelprodukt a x (b x c)\t" + vectorText(dot(a, c) * b - dot(a, b) * c)));
  EXPECT_THAT(lines, Contains("Tripelprodukt (a x b) x c\t" + vectorText(dot(a, c) * b - dot(b, c) * a)));
  EXPECT_THAT(lines, Contains("Spatprodukt (a x b) · c\t-3"));
  EXPECT_THAT(lines, Contains("Spatprodukt (a x c) · b\t3"));
  EXPECT_THAT(lines, Contains("Linearkombination\t0 a +0 b +0 c = d"));
}

TEST(Vectors, EqualOppositeAndZeroVectors) {
  const auto lines = report({1, 2, 3}, {1, 2, 3}, {-2, -4, -6}, {0, 0, 0});
  EXPECT_THAT(lines, IsSupersetOf({"Winkel zwischen a und b\t0°", "Winkel zwischen a und c\t180°",
                                   "Winkel zwischen a und d\tunbestimmt", "Betrag | d |\t0"}));
  for (const std::string& line : lines) {
    EXPECT_THAT(
        line, Not(testing::AnyOf(testing::HasSubstr("Normierter Vektor d"), testing::HasSubstr("auf d\t"),
                                 testing::HasSubstr("von d\t"), testing::HasSubstr("nan"), testing::HasSubstr("inf"))));
  }
}

TEST(Vectors, DependenceIsDecidedByTheRankInAllThreeComponents) {
  struct Case {
    Vec3 a, b, c, d;
    std::vector<std::string> expected;
  };
  for (const Case& c : {
           // c = 2a + b, although the x and y components of a and b alone cannot show it.
           Case{{0, 0, 1},
                {1, 0, 0},
                {1, 0, 2},
                {0, 1, 0},
                {"Linearkombination\t2 a +1 b = c", "Vektoren a, b, c sind\t linear abhängig",
                 "Linearkombination\t von d durch a,b,c nicht möglich"}},
           // Parallel a and b are dependent with any third vector.
           Case{{1, 2, 3},
                {2, 4, 6},
                {0, 0, 1},
                {5, 1, 1},
                {"Linearkombination\t von c durch a,b nicht möglich", "Vektoren a, b, c sind\t linear abhängig",
                 "Vektoren a, b, d sind\t linear abhängig", "Vektoren b, c, d sind\t linear unabhängig",
                 "Linearkombination\t von d durch a,b,c nicht möglich"}},
           // d lies in the plane of the dependent a, b, c.
           Case{{1, 0, 0},
                {0, 1, 0},
                {1, 1, 0},
                {3, 4, 0},
                {"Linearkombination\t1 a +1 b = c",
                 "Linearkombination\t von d durch a,b,c nicht eindeutig, a, b, c sind linear abhängig",
                 "Vektoren a, b, d sind\t linear abhängig"}},
       }) {
    EXPECT_THAT(report(c.a, c.b, c.c, c.d), IsSupersetOf(c.expected)) << vectorText(c.a) << vectorText(c.b);
  }
}

TEST(Vectors, RankWithAToleranceRelativeToTheSize) {
  EXPECT_EQ(vectorRank({}), 0);
  EXPECT_EQ(vectorRank({{0, 0, 0}, {0, 0, 0}}), 0);
  EXPECT_EQ(vectorRank({{1e-20, 0, 0}}), 1);
  EXPECT_EQ(vectorRank({{1e10, 2e10, 3e10}, {2e10, 4e10, 6e10}}), 1);
  EXPECT_EQ(vectorRank({{0.1, 0.2, 0.3}, {0.3, 0.6, 0.9}, {0, 0, 1}}), 2);
  EXPECT_EQ(vectorRank({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}}), 3);
}

}  // namespace
}  // namespace topics::algebra

namespace topics::algebra {
namespace {

TEST(PlaneVectors, FactorsOfACombination) {
  const auto unit = planeFactors({1, 0}, {0, 1}, {2, 3});
  ASSERT_TRUE(unit);
  EXPECT_EQ(planeCombinationText(unit), "c = 2 a +3 b");
  // (4, 1) = 1·(2, -1) - 1·(-2, -2): 2 - (-2) = 4, -1 - (-2) = 1.
  EXPECT_EQ(planeCombinationText(planeFactors({2, -1}, {-2, -2}, {4, 1})), "c = 1 a -1 b");
  EXPECT_EQ(planeCombinationText(planeFactors({1, 1}, {2, 2}, {1, 0})), "c ist keine Linearkombination von a und b");
  EXPECT_FALSE(planeFactors({0, 0}, {0, 1}, {1, 1}));
  EXPECT_FALSE(planeFactors({1e-200, 0}, {0, 1e-200}, {1, 1}).has_value() &&
               !std::isfinite(planeFactors({1e-200, 0}, {0, 1e-200}, {1, 1})->first));
}

}  // namespace
}  // namespace topics::algebra
