#include "topics/science/physics/euler_square.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/random.h"

namespace topics::science {
namespace {

void expectEulerSquare(const EulerSquare& square) {
  const int n = square.order();
  std::set<std::pair<int, int>> pairs;
  for (int i = 0; i < n; ++i) {
    std::set<int> rowCapitals, rowSmalls, columnCapitals, columnSmalls;
    for (int j = 0; j < n; ++j) {
      rowCapitals.insert(square.capital(j, i));
      rowSmalls.insert(square.small(j, i));
      columnCapitals.insert(square.capital(i, j));
      columnSmalls.insert(square.small(i, j));
      pairs.insert({square.capital(i, j), square.small(i, j)});
    }
    EXPECT_EQ(rowCapitals.size(), std::size_t(n));
    EXPECT_EQ(rowSmalls.size(), std::size_t(n));
    EXPECT_EQ(columnCapitals.size(), std::size_t(n));
    EXPECT_EQ(columnSmalls.size(), std::size_t(n));
  }
  EXPECT_EQ(pairs.size(), std::size_t(n * n));  // orthogonal: each pair once
}

TEST(EulerSquare, TheTwoLatinSquaresAreOrthogonalAlsoAfterExchanges) {
  platform::seedRandom(17);
  for (const int n : {5, 9, 27}) {
    expectEulerSquare(EulerSquare(n, 0));
    expectEulerSquare(EulerSquare(n, 200));
  }
  EXPECT_THROW(EulerSquare(6, 0), std::invalid_argument);
  const EulerSquare largest(27, 0);
  for (int c = 0; c < 27; ++c) {  // Ä and ä take two bytes
    EXPECT_EQ(largest.cell(c, 0).size(), 2u + (largest.capital(c, 0) == 27) + (largest.small(c, 0) == 27));
  }
}

}  // namespace
}  // namespace topics::science
