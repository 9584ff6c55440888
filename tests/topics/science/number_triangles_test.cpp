#include "topics/science/physics/number_triangles.h"

#include <gmock/gmock.h>

namespace topics::science {
namespace {

using testing::ElementsAreArray;

std::vector<std::int64_t> row(NumberTriangle kind, int r, std::int64_t p = 1, std::int64_t q = 1) {
  const auto triangle = numberTriangle(kind, r, 2, p, q);
  std::vector<std::int64_t> values;
  for (const TriangleEntry& entry : triangle.back()) values.push_back(entry.value.value_or(-1));
  return values;
}

TEST(NumberTriangles, KnownRows) {
  using K = NumberTriangle;
  EXPECT_THAT(row(K::Pascal, 16),
              ElementsAreArray({1, 15, 105, 455, 1365, 3003, 5005, 6435, 6435, 5005, 3003, 1365, 455, 105, 15, 1}));
  EXPECT_THAT(row(K::Catalan, 4), ElementsAreArray({1, 3, 5, 5}));
  EXPECT_THAT(row(K::Stirling, 4), ElementsAreArray({1, 7, 6, 1}));  // Stirling numbers of the second kind
  EXPECT_THAT(row(K::Eulerian, 4), ElementsAreArray({1, 11, 11, 1}));
  EXPECT_THAT(row(K::Lozanitsch, 5), ElementsAreArray({1, 2, 4, 2, 1}));
  EXPECT_THAT(row(K::Binomial, 3, 2, 1), ElementsAreArray({1, 4, 4}));
  EXPECT_THAT(row(K::Leibniz, 4), ElementsAreArray({4, 12, 12, 4}));  // denominators 1 / (r · C(r−1, k−1))
  EXPECT_THAT(row(K::Squares, 3), ElementsAreArray({1, 2, 4}));
}

TEST(NumberTriangles, ResiduesStayTrueBeyondSixtyFourBits) {
  // Row 70 of Pascal's triangle holds C(69, 34) ≈ 1.1e20, beyond 2^63; Lucas's theorem gives its residues mod 2:
  // C(69, k) is odd exactly when k's binary digits lie within those of 69 = 1000101.
  const auto pascal = numberTriangle(NumberTriangle::Pascal, 70, 2);
  const std::vector<TriangleEntry>& last = pascal.back();
  EXPECT_FALSE(last[34].value);
  for (int k = 0; k < 70; ++k) {
    ASSERT_TRUE(last[k].residue);
    EXPECT_EQ(*last[k].residue, (k & ~69) == 0 ? 1 : 0) << k;
  }
  // Residues are never negative, also of the Lozanitsch triangle's subtractions.
  for (const auto& r : numberTriangle(NumberTriangle::Lozanitsch, 40, 7)) {
    for (const TriangleEntry& e : r) {
      ASSERT_TRUE(e.residue);
      EXPECT_GE(*e.residue, 0);
      EXPECT_LT(*e.residue, 7);
      if (e.value) {
        EXPECT_EQ(*e.residue, *e.value % 7);
      }
    }
  }
}

}  // namespace
}  // namespace topics::science
