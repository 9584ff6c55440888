#include "shell/lexicon/calculation_panel.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/driver.h"

namespace shell {
namespace {

struct Window : ui::Form {
  Window() : Form("", {600, 500}) {}
  CalculationPanel panel{*this};
};

TEST(CalculationPanel, ShowsThePagesInputsAndKeepsTheResultUntilThePageChanges) {
  ui::Driver driver;
  CalculationPanel& panel = driver.open<Window>().panel;
  driver.run([&] { panel.runOrStop(); });
  EXPECT_FALSE(driver.has(panel_names::kRun));

  const pages::CalculationBlock block{0, "Titel", {"n =", ""}, {"12"}};
  driver.run([&] { panel.showFor(block); });
  EXPECT_EQ(driver.text("n ="), "12");
  EXPECT_FALSE(driver.has(panel_names::kInputs[1]));
  driver.click(panel_names::kRun);
  driver.resize({700, 400});
  EXPECT_THAT(driver.items(panel_names::kResults), testing::ElementsAre("Titel"));
  EXPECT_FALSE(base::berechnungaktiv);

  driver.run([&] { panel.showFor(block); });
  EXPECT_FALSE(driver.has(panel_names::kResults));
}

/// A calculator that takes 0 for an empty input shows it in the input, also when the run is then refused.
TEST(CalculationPanel, ShowsTheValueThatTheCalculatorUsed) {
  ui::Driver driver;
  CalculationPanel& panel = driver.open<Window>().panel;
  const pages::CalculationBlock euclid{10, "Euklid", {"a =", "b ="}, {"", "462"}};
  driver.run([&] { panel.showFor(euclid); });
  driver.click(panel_names::kRun);
  EXPECT_EQ(driver.text("a ="), "0");
  EXPECT_EQ(driver.text("b ="), "462");
  EXPECT_THAT(driver.items(panel_names::kResults), testing::ElementsAre("Euklid", "Fehlerhafte Eingabe"));
}

}  // namespace
}  // namespace shell
