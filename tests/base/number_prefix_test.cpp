#include "base/number_prefix.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace base
