#include "topics/analysis/workbench/worked_antiderivatives.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "terms/term.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(WorkedAntiderivatives, ReadExamplesAndDerivations) {
  const WorkedExample full = workedExample("Potenzregel\t1\tX^2\tX^3/3");
  EXPECT_EQ(full.derivation, "1");
  EXPECT_EQ(full.function, "X^2");
  EXPECT_EQ(full.antiderivative, "X^3/3");
  const WorkedExample bare = workedExample("Ohne Terme\t7");
  EXPECT_EQ(bare.function, " ");
  EXPECT_EQ(bare.antiderivative, " ");
  const platform::Lines list = {"[1", "a", "&b", "[2", "c", "[20", "d"};
  const std::vector<DerivationLine> one = derivation(list, "1");
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[1].formula, "b");
  EXPECT_TRUE(one[1].indented);
  EXPECT_EQ(derivation(list, "2").size(), 1u);  // not "20"
  EXPECT_THAT(derivation(list, "3"), IsEmpty());
}

// Each example's F is an antiderivative of its f: F' = f wherever both are defined, by central differences.
TEST(WorkedAntiderivatives, EveryExampleIsRight) {
  const platform::Lines examples = base::textlisteladen("stammf");
  const platform::Lines derivations = base::textlisteladen("tstammf");
  ASSERT_EQ(examples.size(), 28u);
  for (const std::string& line : examples) {
    const WorkedExample example = workedExample(line);
    EXPECT_FALSE(derivation(derivations, example.derivation).empty()) << example.title;
    const terms::Term f(example.function), F(example.antiderivative);
    int checked = 0;
    for (const double x : {-2.3, -0.7, 0.3, 0.55, 0.9, 1.7, 2.9}) {
      constexpr double h = 1e-5;
      const terms::TermValue y = f.evaluate(x), left = F.evaluate(x - h), right = F.evaluate(x + h);
      if (!y.usable() || !left.usable() || !right.usable() || std::abs(y.value) > 1e4) continue;
      EXPECT_NEAR((right.value - left.value) / (2 * h), y.value, 1e-5 * std::max(1.0, std::abs(y.value)))
          << example.title << " at " << x;
      ++checked;
    }
    EXPECT_GE(checked, 3) << example.title;
  }
}

TEST(WorkedAntiderivatives, ThePageShowsTheChosenExample) {
  const support::Override<int> preselection(base::seitenwahl, 4);
  ui::Driver driver;
  driver.open<Tfphase>();
  EXPECT_FALSE(driver.has("Speichern"));
  driver.set("Ausgewählte Beispiele", "Partielle Integration: ln x");
  driver.set("Stammfunktion", "1");
  EXPECT_THAT(driver.items("Graph"), testing::Contains("Y = X*LN(X)-X"));
  EXPECT_THAT(driver.items("Herleitung"), testing::Contains("ln"));
}

}  // namespace
}  // namespace topics::analysis
