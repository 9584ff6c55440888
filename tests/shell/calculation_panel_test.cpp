#include "shell/lexicon/calculation_panel.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "platform/text.h"
#include "platform/ui/driver.h"
#include "shell/automation.h"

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

// The pages write their examples as German does; with the decimal point set, a number shows a point.
TEST(CalculationPanel, ShowsAnExampleNumberWithTheDecimalMark) {
  ui::Driver driver;
  CalculationPanel& panel = driver.open<Window>().panel;
  const pages::CalculationBlock block{0, "Titel", {"r =", "Anzahlen ="}, {"2,5", "1,4,4,2"}};
  for (const auto& [comma, radius] : {std::pair{true, "2,5"}, {false, "2.5"}}) {
    const bool before = std::exchange(base::dezimalkomma, comma);
    driver.run([&] { panel.showFor(block); });
    base::dezimalkomma = before;
    EXPECT_EQ(driver.text("r ="), radius);
    EXPECT_EQ(driver.text("Anzahlen ="), "1,4,4,2");
  }
}

/// Every calculator's refusal of a mistyped input is shown whole: the result list breaks a long line between its
/// words instead of cutting it off.
TEST(CalculationPanel, ShowsEveryRefusalWhole) {
  const bool comma = std::exchange(base::dezimalkomma, true);  // as the program starts; then "10.000" is refused
  ui::Driver driver;
  driver.setPatience({.pumps = 200});
  CalculationPanel& panel = driver.open<Window>().panel;
  int refusals = 0;
  bool decimalMarkRefused = false;
  for (const CalculatorPage& page : calculatorPages()) {
    for (const char* typed : {"abc", "10.000"}) {
      std::vector<std::string> inputs = page.example;
      if (inputs.empty()) continue;
      inputs[0] = typed;
      driver.run([&] { panel.showFor(pages::CalculationBlock{page.number, page.keyword, page.captions, inputs}); });
      driver.click(panel_names::kRun);
      if (driver.busy()) driver.click(panel_names::kStop);
      ASSERT_TRUE(driver.finish()) << page.keyword;
      while (!driver.messages().empty()) driver.key("Enter");
      const ui::ControlInfo results = driver.info(panel_names::kResults);
      if (std::ranges::count(results.items, "Fehlerhafte Eingabe") == 0) continue;
      ++refusals;
      decimalMarkRefused |=
          std::ranges::count(results.items,
                             "„10.000“ ist nicht eindeutig; das Dezimalzeichen ist das Komma (10000 oder 10,000).") > 0;
      EXPECT_FALSE(results.clipped) << page.keyword << ": " << platform::joinLines(results.items);
    }
  }
  EXPECT_GT(refusals, 300);
  EXPECT_TRUE(decimalMarkRefused);
  base::dezimalkomma = comma;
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
  EXPECT_THAT(driver.items(panel_names::kResults),
              testing::ElementsAre("Euklid", "a: erlaubt sind ganze Zahlen außer 0.", "Fehlerhafte Eingabe"));
}

/// A search that is stopped leaves its start input where it stopped, not where it began, so that the next run goes on
/// from there instead of listing the same numbers again.
TEST(CalculationPanel, AStoppedSearchShowsWhereItStopped) {
  ui::Driver driver;
  CalculationPanel& panel = driver.open<Window>().panel;
  const pages::CalculationBlock proth{293, "Prothsche Primzahlen", {"ab h =", "Exponent k ="}, {"3", "1500"}};
  driver.run([&] { panel.showFor(proth); });
  driver.start(panel_names::kRun);
  ASSERT_TRUE(driver.waitUntil([&] { return driver.items(panel_names::kResults).size() >= 4; }));
  driver.click(panel_names::kStop);
  ASSERT_TRUE(driver.finish());
  const std::vector<std::string> results = driver.items(panel_names::kResults);
  ASSERT_EQ(results.back(), "Abbruch");
  const std::string& lastFound = results[results.size() - 2];  // "    1863·2^1500+1"
  const long lastFactor = std::stol(lastFound.substr(lastFound.find_first_not_of(' ')));
  EXPECT_GT(std::stol(driver.text("ab h =")), lastFactor);
}

}  // namespace
}  // namespace shell
