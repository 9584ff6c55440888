#include "topics/simulations/mixed_topics/telegraph.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/mixed_window.h"
#include "topics/simulations/mixed_topics/telegraph_page.h"

namespace topics::simulations {
namespace {

TEST(Telegraph, CodeTableGivesEveryCharacterItsOwnPosition) {
  const std::vector<std::string> table = base::textlisteladen("telegr");
  std::set<std::tuple<int, int, int>> positions;
  for (const char c : kTelegraphCharacters) {
    const TelegraphAngles a = winkelholen(table, c);
    positions.insert({a.regler, a.links, a.rechts});
  }
  EXPECT_EQ(positions.size(), kTelegraphCharacters.size());
  EXPECT_EQ(winkelholen(table, 'b'), winkelholen(table, 'B'));
  EXPECT_EQ(winkelholen(table, ' '), (TelegraphAngles{180, 90, 90}));  // the rest position
  EXPECT_EQ(winkelholen(table, 'J'), (TelegraphAngles{180, 90, 90}));
}

TEST(Telegraph, MessagesAreWrittenOut) {
  EXPECT_EQ(telegraphMessage("Jäger"), "IAEGER");
  EXPECT_EQ(telegraphMessage("Fuß, Öl & 12!"), "FUSSOEL&12");
  EXPECT_EQ(telegraphMessage("\n ,."), "");
}

TEST(Telegraph, BarsTakeTheShorterWay) {
  const std::vector<int> steps = turnSteps(170, -170);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front(), 171);  // through 180, not back through 0
  EXPECT_EQ(steps.back(), -170);
  EXPECT_EQ(steps.size(), 19u);  // 18 steps of a degree that stay 2 degrees short, then the target
  EXPECT_TRUE(turnSteps(90, 90).empty());
  EXPECT_EQ(turnSteps(90, 91), (std::vector<int>{91, 91}));
  EXPECT_EQ(turnSteps(90, 80).front(), 89);
}

TEST(TelegraphPage, AClickShowsTheCharacterAndTheMessageRepeats) {
  const support::Override<int> preselection(base::seitenwahl, Tpformx11::kTelegraph);
  ui::Driver driver;
  driver.open<Tpformx11>();
  driver.mouse("Zeichen", {45, 15});  // second column of the first row
  const auto& page = dynamic_cast<const TelegraphPage&>(dynamic_cast<Tpformx11&>(*driver.topWindow()).page());
  EXPECT_EQ(page.character(), 'B');
  EXPECT_EQ(page.angles(), winkelholen(base::textlisteladen("telegr"), 'B'));
  driver.mouse("Zeichen", {180, 15});  // the rightmost column belongs to the next row
  EXPECT_EQ(page.character(), 'G');
  driver.set("Nachricht", "ab c");
  driver.click("Nachricht anzeigen");
  std::string shown;
  for (int n = 0; n < 4; ++n) {
    driver.tick();
    shown += page.character();
  }
  EXPECT_EQ(shown, "ABCA");
  driver.click("Abbruch");
  EXPECT_TRUE(driver.has(std::string("Nachricht anzeigen")));
}

}  // namespace
}  // namespace topics::simulations
