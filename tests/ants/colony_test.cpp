#include <gtest/gtest.h>

#include "ants/colony_window.h"
#include "platform/ui/driver.h"
#include "support/refusals.h"

namespace ants {
namespace {

using Mode = THormiguita::Mode;

TEST(Ant, BitesAtTheFoodAndUnloadsInTheNest) {
  TMap map({640, 479});
  const Settings settings;
  platform::Random random(1);
  THormiguita ant(map, {117, 100}, settings, random);
  TComida food(map, {100, 100}, 15);
  ant.VisitFood(food);
  EXPECT_EQ(ant.heading(), (Vec2{-1, 0}));
  EXPECT_EQ(ant.mode(), Mode::Searching);
  ant.SetPosition({114, 100});
  ant.VisitFood(food);
  EXPECT_EQ(ant.heading(), (Vec2{1, 0}));
  EXPECT_EQ(ant.state(), THormiguita::State::Eating);
  EXPECT_DOUBLE_EQ(food.radius, 14.999);

  ant.VisitNest(TCueva(map, {114, 119}));
  EXPECT_EQ(ant.heading(), (Vec2{0, 1}));
  EXPECT_EQ(ant.mode(), Mode::Homing);
  ant.VisitNest(TCueva(map, {114, 109}));
  EXPECT_EQ(ant.heading(), (Vec2{0, -1}));
  EXPECT_EQ(ant.mode(), Mode::Searching);
}

TEST(Colony, CarriesFoodHomeAndKeepsOutOfObstacles) {
  const Vec2 stone{320, 120};
  Colony colony;
  colony.act(Action::Nest, {200, 120});
  colony.act(Action::Food, {440, 120});
  colony.act(Action::Obstacle, stone);
  colony.setAntCount(400);

  std::vector<Mode> modes(400, Mode::Searching);
  int deliveries = 0;
  double nearestToStone = 1000;
  for (int cycle = 0; cycle < 4000; ++cycle) {
    colony.cycle();
    for (std::size_t i = 0; i < modes.size(); ++i) {
      const THormiguita& ant = *colony.ants()[i];
      deliveries += modes[i] == Mode::Homing && ant.mode() == Mode::Searching;
      modes[i] = ant.mode();
      nearestToStone = std::min(nearestToStone, distance(ant.position(), stone));
    }
  }
  // The way there and back takes some 650 steps; an ant that only wandered would need tens of thousands.
  EXPECT_GT(deliveries, 400);
  EXPECT_GE(nearestToStone, 15);
}

TEST(Window, BringsItsSettingsIntoRangeRefusesWhatIsNoNumberAndActsOnlyInTheFreeArea) {
  ui::Driver driver;
  const Colony& colony = driver.open<TColonyForm>().colony();
  EXPECT_EQ(colony.ants().size(), 2000u);
  // Each bad entry is named, and none of the three settings changes.
  const struct {
    std::string field, typed, message;
  } refused[] = {
      {"Ameisenzahl", "12a", "„12a“ ist für Ameisenzahl keine ganze Zahl."},
      {"Ameisenzahl", "", "Bitte geben Sie bei Ameisenzahl eine ganze Zahl ein."},
      {"Zufall", "0.5.1", "„0.5.1“ ist für Zufall keine Zahl."},
      {"Zufall", "1e308", "Zufall: erlaubt sind Werte von -10^6 bis 10^6."},
      {"Geschwindigkeit", "ab", "„ab“ ist für Geschwindigkeit keine Zahl."},
  };
  for (const auto& [field, typed, message] : refused) {
    driver.set("Ameisenzahl", "100");
    driver.set("Zufall", "0.5");
    driver.set("Geschwindigkeit", "2");
    support::expectRefusal(driver, {field, typed, message}, [&] { driver.click("Anwenden"); });
    EXPECT_EQ(colony.ants().size(), 2000u);
    EXPECT_EQ(colony.settings.TurnRange, 0.2);
  }
  // Out of range, or an empty speed, is replaced by the nearest allowed value, which the field then shows.
  driver.set("Ameisenzahl", "12");
  driver.set("Zufall", "0.5");
  driver.set("Geschwindigkeit", "99");
  driver.click("Anwenden");
  driver.tick(300);
  EXPECT_EQ(driver.text("Ameisenzahl") + " " + driver.text("Geschwindigkeit"), "50 10");
  EXPECT_EQ(colony.settings.TurnRange, 0.5);
  EXPECT_EQ(colony.settings.Speed, 10);
  for (const auto* typed : {"", "0", "-5"}) {
    driver.set("Geschwindigkeit", typed);
    driver.click("Anwenden");
    EXPECT_EQ(driver.text("Geschwindigkeit"), "1");
    EXPECT_EQ(colony.settings.Speed, 1);
  }

  driver.mouse("Welt", {20, 100});
  driver.mouse("Welt", {100, 100});
  EXPECT_EQ(colony.landmarks().size(), 1u);
  driver.click("Objekt entfernen");
  driver.mouse("Welt", {105, 105});
  EXPECT_TRUE(colony.landmarks().empty());
  EXPECT_EQ(colony.ants().size(), 50u);
}

TEST(Window, ClosingAsksBeforeTheBuiltWorldIsLost) {
  ui::Driver driver;
  const Colony& colony = driver.open<TColonyForm>().colony();
  driver.mouse("Welt", {100, 100});
  ASSERT_EQ(colony.landmarks().size(), 1u);
  driver.key("Esc");
  EXPECT_NE(driver.message().find("gehen beim Beenden verloren"), std::string::npos);
  driver.click("Nein");
  ASSERT_EQ(driver.windowCount(), 1);
  EXPECT_EQ(colony.landmarks().size(), 1u);
  driver.click("Objekt entfernen");
  driver.mouse("Welt", {105, 105});
  driver.key("Esc");
  EXPECT_EQ(driver.windowCount(), 0);
}

}  // namespace
}  // namespace ants
