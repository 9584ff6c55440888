#include "topics/analysis/gallery/gallery_window.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "base/resources.h"
#include "base/text_routines.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace topics::analysis {
namespace {

using support::Override;

class GalleryWindow : public testing::Test {
 protected:
  TFabbild& open(int page) {
    const Override<int> preselection(base::seitenwahl, page);
    return driver.open<TFabbild>();
  }
  std::string title() { return driver.text("Titel"); }
  ui::Driver driver;
};

TEST_F(GalleryWindow, StepsThroughTheSortedListAndStopsAtItsEnds) {
  open(0);
  const std::vector<std::string> lines = driver.items("Bilder");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(title(), base::textvortab(lines[0]));
  driver.menu("vorheriges Bild");
  EXPECT_EQ(title(), base::textvortab(lines[0]));
  driver.menu("nächstes Bild");
  EXPECT_EQ(title(), base::textvortab(lines[1]));
  driver.select("Bilder", static_cast<int>(lines.size()) - 1);
  driver.menu("nächstes Bild");
  EXPECT_EQ(title(), base::textvortab(lines.back()));
}

TEST_F(GalleryWindow, TheShowRunsThroughTheListAgainAndAgain) {
  TFabbild& window = open(0);
  const std::vector<std::string> lines = driver.items("Bilder");
  // Changing the interval while the show is stopped does not start it.
  driver.menu("Anzeigegeschwindigkeit");
  driver.set("Intervall in s", "3");
  EXPECT_FALSE(window.showRuns());
  driver.select("Bilder", 2);
  driver.menu("Fraktalshow");
  EXPECT_TRUE(window.showRuns());
  EXPECT_FALSE(driver.has("Bilder"));  // the list is closed while the show runs
  for (std::size_t n = 0; n < lines.size() + 2; ++n) {
    driver.tick();
    EXPECT_EQ(title(), base::textvortab(lines[n % lines.size()])) << n;
  }
  // Previous, next and the list stop the show.
  driver.menu("nächstes Bild");
  EXPECT_FALSE(window.showRuns());
}

TEST_F(GalleryWindow, EscapeLeavesTheModeWithoutBorderBeforeItCloses) {
  open(0);
  driver.menu("Vollbild");
  EXPECT_FALSE(driver.has("Beenden"));
  driver.key("Escape");
  EXPECT_TRUE(driver.has("Beenden"));
  EXPECT_EQ(driver.windowCount(), 1);
  driver.key("Escape");
  EXPECT_EQ(driver.windowCount(), 0);
}

TEST_F(GalleryWindow, PageTwoOpensWithTheShowRunning) {
  TFabbild& window = open(TFabbild::kShowPage);
  EXPECT_TRUE(window.showRuns());
  EXPECT_FALSE(driver.has("Bilder"));
}

}  // namespace
}  // namespace topics::analysis
