#include <gmock/gmock.h>

#include "calculators/frame/dispatcher.h"
#include "shell/automation.h"
#include "support/calculation.h"

namespace shell {
namespace {

TEST(CalculatorPages, EachCalculatorHasOneWhoseExampleGivesAResult) {
  std::vector<int> numbers;
  for (const CalculatorPage& page : calculatorPages()) {
    numbers.push_back(page.number);
    const std::vector<std::string> lines = support::calculate(page.number, page.example);
    EXPECT_FALSE(lines.empty()) << page.keyword;
    EXPECT_THAT(lines, testing::Not(testing::Contains("Fehlerhafte Eingabe"))) << page.keyword;
  }
  EXPECT_EQ(numbers, calculators::calculatorNumbers());
  EXPECT_EQ(numbers.size(), 603u);
  EXPECT_EQ(numbers.back(), 603);
}

}  // namespace
}  // namespace shell
