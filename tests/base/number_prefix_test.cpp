#include "base/number_prefix.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/real_text.h"
#include "platform/error.h"

namespace base {
namespace {

TEST(LeadingNumber, ReadsTheNumberThatATextBeginsWith) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1737, G. Brandt", 1737},
      {"  -12.5 °C", -12.5},
      {"+3", 3},
      {".5", 0.5},
      {"7.", 7},
      {"1.5e3 K", 1500},
      {"2e", 2},
      {"1538/2862", 1538},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1e999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << c.text;
}

TEST(ScientificText23, WritesTwentyThreeCharacters) {
  EXPECT_EQ(scientificText23(0.001), " 1.00000000000000E-0003");
  EXPECT_EQ(scientificText23(-1.23e-6), "-1.23000000000000E-0006");
  EXPECT_EQ(scientificText23(0), " 0.00000000000000E+0000");
  EXPECT_EQ(scientificText23(6.02214076e23), " 6.02214076000000E+0023");
  EXPECT_EQ(scientificText23(-1e300), "-1.00000000000000E+0300");
  for (const double x : {1e308, double{NAN}, -double{INFINITY}})
    EXPECT_THROW(scientificText23(x), platform::MathError) << x;
  EXPECT_EQ(scientificText(1.23e-6, 3), " 1.230E-0006");
  EXPECT_EQ(scientificText(9.9996e-6, 3), " 1.000E-0005");
}

}  // namespace
}  // namespace base
