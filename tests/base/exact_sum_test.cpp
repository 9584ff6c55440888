#include "base/exact_sum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace base {
namespace {

double sumOf(std::initializer_list<double> terms) {
  ExactSum sum;
  for (const double t : terms) sum.add(t);
  return static_cast<double>(sum.value());
}

TEST(ExactSum, KeepsWhatARunningSumDrops) {
  const double big = std::ldexp(1.0, 70);
  EXPECT_EQ(sumOf({}), 0);
  EXPECT_EQ(sumOf({big, 1, -big}), 1);
  EXPECT_EQ(sumOf({big, 0.25, 0.25, -big, 0.5}), 1);
  // Ten times the double nearest 0,1 is 1,0000000000000000555…, nearest to 1; a running sum ends at 1 - 2^-53.
  EXPECT_EQ(sumOf({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}), 1);
  // Beyond the doubles on the way, within them at the end.
  const double largest = std::numeric_limits<double>::max();
  EXPECT_EQ(sumOf({largest, largest, -largest}), largest);
  EXPECT_TRUE(std::isinf(sumOf({largest, largest})));
  // The least double beside numbers of every size.
  const double least = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ(sumOf({1e300, least, -1e300, least}), 2 * least);
  // 10^13 and 2^-10 as a long double, which a double rounds to 10^13.
  ExactSum large;
  large.add(1e13);
  large.add(0x1p-10);
  EXPECT_EQ(large.value() - 1e13L, 0x1p-10L);
}

}  // namespace
}  // namespace base
