#include "topics/explanations/fourteen_topics/topic_window.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "plot/options.h"
#include "support/override.h"

namespace topics::explanations {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class TopicWindow : public testing::Test {
 protected:
  void openPage(int page, int sub = -1) {
    const support::Override<int> preselection(base::seitenwahl, page);
    const support::Override<int> subChoice(base::unterwahl, sub);
    driver.open<Tphyf2>();
  }

  support::Override<plot::Options> options{plot::options, {}};
  support::Override<double> scale{massstab, 1};
  ui::Driver driver;
};

TEST_F(TopicWindow, TheRootsPageListsTheRootsAndRunsACoefficient) {
  openPage(1);
  EXPECT_EQ(driver.text(1), "Nullstellen einer ganzrationalen Gleichung");
  EXPECT_FALSE(driver.has("Vergrößern"));
  EXPECT_THAT(driver.items("Nullstellen"), Contains("1.3792051"));
  for (int k = 10; k >= 3; --k) driver.set("Koeffizient von x^" + std::to_string(k), "0");
  driver.set("Koeffizient von x^2", "1");
  driver.set("Koeffizient von x^1", "0");
  driver.set("Koeffizient von x^0", "1");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Nullstellen"), ElementsAre("0\t+1·i", "0\t-1·i"));

  driver.set("Δa", 0);
  driver.click("Simulation");
  driver.tick(3);
  EXPECT_EQ(driver.text("Koeffizient von x^0"), "1.03");
  driver.click("Stopp");
  EXPECT_FALSE(driver.hasRunningTimer());
}

TEST_F(TopicWindow, LettersCountAsZeroAndNothingShowsNan) {
  openPage(1);
  driver.set("Koeffizient von x^10", "abc");
  driver.set("Koeffizient von x^0", "1e308");
  driver.click("Ableitungsnullstellen zeigen");
  driver.key("Enter");
  EXPECT_THAT(driver.dump(), testing::Not(HasSubstr("nan")));
  EXPECT_THAT(driver.dump(), testing::Not(HasSubstr("inf")));
}

}  // namespace
}  // namespace topics::explanations
