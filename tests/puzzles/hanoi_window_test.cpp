#include "puzzles/hanoi/hanoi_window.h"

#include <gmock/gmock.h>

#include "platform/ui/driver.h"

namespace puzzles {
namespace {

using testing::ElementsAre;

class HanoiWindow : public testing::Test {
 protected:
  /// A click on the peg's rod, counted from 0 for A.
  void clickPeg(int peg) {
    const ui::Size size = window.picture().size();
    const int spacing = size.width / (window.towers().pegCount() + 1);
    driver.mouse("Turm", {(peg + 1) * spacing, size.height / 2});
  }

  ui::Driver driver;
  Tfhano& window = driver.open<Tfhano>();
};

TEST_F(HanoiWindow, MovesByTwoClicksAndCountsIllegalAttempts) {
  driver.set("Scheiben", 3);
  clickPeg(1);  // an empty peg chooses nothing
  clickPeg(0);
  clickPeg(0);
  clickPeg(0);
  clickPeg(2);
  clickPeg(0);
  clickPeg(2);  // the middle disc onto the smallest
  EXPECT_THAT(driver.items("Zugliste"), ElementsAre("Fehler: A nach A", "2\tA nach C", "Fehler: A nach C"));
  EXPECT_EQ(driver.text("Wert Züge"), "3");
  EXPECT_THAT(window.towers().peg(2), ElementsAre(3));
}

TEST_F(HanoiWindow, LimitsTheColouredTowersToTwelveDiscs) {
  driver.set("Scheiben", 20);
  driver.click("Dreifarben-Türme");
  EXPECT_EQ(driver.text("Scheiben"), "10");
  EXPECT_EQ(driver.text("Wert Gesamtzüge"), "15264");
  driver.click("4 Stangen");
  driver.set("Scheiben", 36);
  EXPECT_EQ(driver.text("Scheiben"), "36");
  EXPECT_EQ(driver.text("Wert Gesamtzüge"), "1793");
}

TEST_F(HanoiWindow, PlaysTheSolutionAndStopsWhenAsked) {
  driver.set("Umlegen animieren", "0");
  driver.set("Verzögerung", 0);
  driver.click("Dreifarben-Türme");
  driver.set("Scheiben", 3);
  driver.click("Lösung");
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(driver.text("Wert Züge"), "80");
  EXPECT_EQ(driver.text("Wert Anteil"), "100");
  EXPECT_EQ(driver.items("Zugliste").size(), 80u);
  EXPECT_EQ(window.towers().peg(0).front(), 201);  // the tower of C has come round to A

  driver.click("3 Stangen");
  driver.set("Scheiben", 19);
  driver.start("Simulation");
  driver.click("Abbruch");
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(driver.text("Simulation"), "Simulation");
  EXPECT_THAT(driver.items("Zugliste"), ElementsAre("zu viele Züge"));
  EXPECT_LT(std::stoi(driver.text("Wert Züge")), 524287);
}

}  // namespace
}  // namespace puzzles
