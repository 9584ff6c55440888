#include "base/calculation_panel.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "platform/ui/form.h"

namespace base {
namespace {

using testing::ElementsAre;

/// Counts up to a limit, one line per number, and stops when asked.
struct Counter : ui::Form {
  Counter() : Form("Zählen", {600, 500}) {
    panel.setVisible(true);
    panel.setTitle("Zählen");
    panel.setInput(0, "bis", "3");
    panel.setInput(1, "", "");
  }

  void count(platform::Lines& results) {
    const int last = std::stoi(panel.inputText(0));
    for (int n = 1; n <= last; ++n) {
      results.push_back(std::to_string(n));
      if (!panel.poll(std::to_string(n) + " von " + std::to_string(last), results)) return;
    }
  }

  CalculationPanel panel{*this, ui::dockRight(320), [this](platform::Lines& results) { count(results); }};
};

TEST(CalculationPanel, RunsShowsTheResultsAndHidesAnUnusedInput) {
  ui::Driver driver;
  driver.open<Counter>();
  EXPECT_EQ(driver.text("bis"), "3");
  EXPECT_FALSE(driver.has(CalculationPanel::kInputNames[1]));
  driver.click(CalculationPanel::kRun);
  EXPECT_THAT(driver.items(CalculationPanel::kResults), ElementsAre("1", "2", "3"));
  EXPECT_FALSE(berechnungaktiv);
}

// A wide first input keeps its caption above it, by which a refusal names it.
TEST(CalculationPanel, AWideFirstInputKeepsItsCaption) {
  ui::Driver driver;
  Counter& window = driver.open<Counter>();
  window.panel.setWideFirstInput(true);
  EXPECT_EQ(window.panel.inputCaption(0), "bis");
  window.panel.setWideFirstInput(false);
  EXPECT_EQ(window.panel.inputCaption(0), "bis");
}

TEST(CalculationPanel, TheButtonStopsARunningCalculation) {
  ui::Driver driver;
  Counter& window = driver.open<Counter>();
  window.panel.setInputText(0, "100000000");
  driver.start(CalculationPanel::kRun);
  EXPECT_TRUE(window.panel.running());
  driver.click(CalculationPanel::kStop);
  EXPECT_TRUE(driver.finish());
  EXPECT_FALSE(window.panel.running());
  EXPECT_FALSE(berechnungaktiv);
  EXPECT_TRUE(driver.has(CalculationPanel::kRun));
  const std::size_t counted = driver.items(CalculationPanel::kResults).size();
  EXPECT_GE(counted, 1u);
  EXPECT_LT(counted, 100000000u);
}

TEST(CalculationPanel, AnAbandonedRunLeavesTheNewResultsAlone) {
  ui::Driver driver;
  Counter& window = driver.open<Counter>();
  window.panel.setInputText(0, "100000000");
  driver.start(CalculationPanel::kRun);
  driver.run([&] {
    window.panel.abandon();
    window.panel.clearResults();
  });
  EXPECT_TRUE(driver.finish());
  EXPECT_FALSE(driver.has(CalculationPanel::kResults));
}

TEST(CalculationPanel, TimesAreMillisecondsUpToASecond) {
  dezimalkomma = true;
  EXPECT_EQ(elapsedTimeText(1), "1000,0 ms");
  EXPECT_EQ(elapsedTimeText(1.5), "1,5 s");
}

}  // namespace
}  // namespace base
