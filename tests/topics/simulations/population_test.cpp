#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui/driver.h"
#include "topics/simulations/population/life.h"
#include "topics/simulations/population/population_field.h"
#include "topics/simulations/population/population_window.h"
#include "topics/simulations/population/voters.h"
#include "topics/simulations/population/wator.h"

namespace topics::simulations {
namespace {

LifeWorld worldWith(int size, std::initializer_list<std::pair<int, int>> living) {
  LifeWorld world;
  world.size = size;
  world.clear();
  for (auto [x, y] : living) world.cells[x][y] = kLiving;
  world.recount();
  return world;
}

TEST(GameOfLife, OscillatorsStillLifesAndGliders) {
  // A blinker turns between a row and a column and keeps its three cells.
  LifeWorld blinker = worldWith(10, {{4, 5}, {5, 5}, {6, 5}});
  blinker.step();
  EXPECT_EQ(blinker.living, 3);
  EXPECT_EQ(blinker.cells[5][4], kLiving);
  EXPECT_EQ(blinker.cells[5][6], kLiving);
  EXPECT_EQ(blinker.cells[4][5], kEmpty);
  blinker.step();
  EXPECT_EQ(blinker.cells[4][5], kLiving);
  EXPECT_EQ(blinker.generation, 3);
  // A block does not change.
  LifeWorld block = worldWith(10, {{2, 2}, {3, 2}, {2, 3}, {3, 3}});
  const CellGrid before = block.cells;
  block.step();
  EXPECT_EQ(block.cells, before);
}

TEST(GameOfLife, AGliderWrapsOnATorusAndDiesAtADeadBorder) {
  // The glider moves one cell right and down every four generations.
  const auto glider = [](bool torus) {
    LifeWorld world = worldWith(8, {{7, 6}, {8, 7}, {6, 8}, {7, 8}, {8, 8}});
    world.torus = torus;
    for (int i = 0; i < 8; ++i) world.step();
    return world;
  };
  const LifeWorld wrapped = glider(true);
  EXPECT_EQ(wrapped.living, 5);
  const LifeWorld expected = worldWith(8, {{1, 8}, {2, 1}, {8, 2}, {1, 2}, {2, 2}});
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) EXPECT_EQ(wrapped.cells[x][y], expected.cells[x][y]) << x << "," << y;
  const LifeWorld bounded = glider(false);
  EXPECT_LT(bounded.living, 5);
}

TEST(GameOfLife, FixedCellsCountAsNeighboursAndClicksLowerTheirOwnCount) {
  LifeWorld world = worldWith(10, {{4, 4}, {6, 4}});
  world.cells[5][6] = kFixed;
  world.recount();
  EXPECT_EQ(world.fixed, 1);
  world.step();
  EXPECT_EQ(world.cells[5][5], kLiving);  // two living and one fixed neighbour
  EXPECT_EQ(world.cells[5][6], kFixed);
  EXPECT_EQ(world.living, 1);
  // A left click on a fixed cell clears it and lowers the fixed count, not the living one.
  world.toggle(5, 6, false);
  EXPECT_EQ(world.fixed, 0);
  EXPECT_EQ(world.living, 1);
  world.toggle(0, 3, false);
  world.toggle(11, 3, true);
  EXPECT_EQ(world.living + world.fixed, 1);
}

TEST(GameOfLife, ARandomFieldHasAFifthLiving) {
  platform::Random random(5);
  LifeWorld world;
  world.randomFill(random);
  EXPECT_NEAR(world.living, 1037, 100);  // 5184 cells, probability 0.2
}

TEST(GameOfLife, SituationsAreReadColumnByColumnAndClipped) {
  const std::vector<std::string> list = {"[Zeile", "10", "20", "1", "1", "1", "[Rand", "70", "0", "0121", "11", "["};
  LifeWorld world;
  world.size = 40;
  ASSERT_TRUE(loadSituation(list, "Zeile", world));
  EXPECT_EQ(world.size, 72);
  EXPECT_EQ(world.living, 3);
  EXPECT_EQ(world.cells[11][21], kLiving);
  EXPECT_EQ(world.cells[13][21], kLiving);
  ASSERT_TRUE(loadSituation(list, "Rand", world));
  EXPECT_EQ(world.cells[71][2], kLiving);
  EXPECT_EQ(world.cells[71][3], kFixed);
  EXPECT_EQ(world.cells[72][1], kLiving);
  EXPECT_EQ(world.living, 4);
  EXPECT_FALSE(loadSituation(list, "Fehlt", world));
  EXPECT_EQ(situationNames(list), (std::vector<std::string>{"Rand", "Zeile"}));
  const std::vector<std::string> numbered = {"[Punkte 10", "[Punkte 9", "[Ähre", "[Zug", "[Acker", "["};
  EXPECT_EQ(situationNames(numbered), (std::vector<std::string>{"Acker", "Ähre", "Punkte 9", "Punkte 10", "Zug"}));
}

TEST(FieldFiles, RoundTripAndRefusals) {
  CellGrid cells{};
  cells[1][1] = 1;
  cells[6][5] = 2;
  const std::string bytes = writeFieldFile(Simulation::Life, 6, cells);
  ASSERT_EQ(bytes.size(), 2u + 36u);
  const FieldFile file = readFieldFile(bytes);
  EXPECT_EQ(file.size, 6);
  EXPECT_EQ(file.cells[0], 1);
  EXPECT_EQ(file.cells[5 * 6 + 4], 2);  // column 6, row 5
  const std::string bad[] = {
      "",
      bytes.substr(0, 10),                                 // cut short
      std::string("\0\x05", 2),                            // too small a field
      std::string("\0\x4f", 2),                            // 79
      std::string("\x02\x06", 2),                          // no such simulation
      std::string("\x03\x06", 2),                          // Wa-Tor is not stored
      bytes.substr(0, 2) + "\x03" + bytes.substr(3),       // a living cell is 1, a fixed one 2
      bytes + "x",                                         // longer than the field
      std::string("\x01\x06", 2) + std::string(36, '\0'),  // a voter needs a group
      std::string("\x01\x06\x01", 3),                      // and every cell one
  };
  for (const std::string& b : bad) EXPECT_THROW(readFieldFile(b), platform::Error) << b.size();
}

TEST(WaTorSea, StartsWithTheShares) {
  platform::Random random(1);
  WaTor sea;
  sea.populate(random);
  EXPECT_EQ(sea.fishCount(), 2592);  // trunc(5184 · 0.5)
  EXPECT_EQ(sea.sharkCount(), 155);  // trunc(5184 · 0.03)
  sea.settings.fishShare = 90;
  sea.settings.sharkShare = 90;
  sea.populate(random);
  EXPECT_EQ(sea.fishCount() + sea.sharkCount(), 5184);
}

TEST(WaTorSea, ASharkWithoutFishStarvesAtTheEndOfTheSecondStep) {
  platform::Random random(2);
  WaTor lonely;
  lonely.size = 6;
  lonely.sharks[3][3] = 1;
  lonely.hunger[3][3] = 1;
  lonely.step(random);
  EXPECT_EQ(lonely.sharkCount(), 1);
  lonely.step(random);
  EXPECT_EQ(lonely.sharkCount(), 0);
}

TEST(WaTorSea, ASharkAtTheLeftEdgeEatsAFishAtTheRightEdge) {
  // Every cell but the shark's holds a fish, so no fish can move; the shark eats one of its four neighbours, and the
  // one on the left lies across the edge.
  bool acrossTheEdge = false;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    platform::Random random(seed);
    WaTor sea;
    sea.size = 3;
    for (int x = 1; x <= 3; ++x)
      for (int y = 1; y <= 3; ++y) sea.fish[x][y] = 1;
    sea.fish[1][2] = 0;
    sea.sharks[1][2] = 1;
    sea.hunger[1][2] = 2;
    sea.step(random);
    EXPECT_EQ(sea.fishCount(), 7);
    EXPECT_EQ(sea.sharkCount(), 1);
    if (sea.sharks[3][2]) {
      acrossTheEdge = true;
      EXPECT_EQ(sea.hunger[3][2], 1);
    }
  }
  EXPECT_TRUE(acrossTheEdge);
}

TEST(VoterSimulation, ExchangesKeepTheFieldAndCountEveryOne) {
  platform::Random random(4);
  VoterWorld world;
  world.distribute(random);
  int total = 0;
  for (int g = 1; g <= world.groups; ++g) total += world.members[g];
  EXPECT_EQ(total, 72 * 72);
  world.exchange(2000, random);
  EXPECT_EQ(world.exchanges, 2001);
  total = 0;
  for (int g = 1; g <= world.groups; ++g) total += world.members[g];
  EXPECT_EQ(total, 72 * 72);
  EXPECT_EQ(countCells(world.cells, 72), world.members);
}

TEST(PopulationWindow, FieldFilesSwitchTheSimulationAndBadOnesChangeNothing) {
  const std::string path = testing::TempDir() + "/feld.liv";
  ui::Driver driver;
  driver.open<TForm14>();
  const std::vector<std::string> situations = driver.items("Standardsituationen");
  ASSERT_EQ(situations.size(), 61u);
  EXPECT_EQ(situations[1], "Acht Gleiter");
  EXPECT_EQ(std::find(situations.begin(), situations.end(), "Blinkende Punkte 10") -
                std::find(situations.begin(), situations.end(), "Blinkende Punkte 9"),
            1);
  driver.select("Standardsituationen", 1);  // eight gliders of five cells
  const std::string count = driver.text("Stand");
  EXPECT_EQ(count, "Generation 1 | Anzahl: 40");
  driver.answerFileDialog(path);
  driver.click("Spielfeld speichern");
  driver.menu("Donnelly-Simulation");
  EXPECT_TRUE(driver.has("Anzahl der Gruppen"));
  driver.answerFileDialog(path);
  driver.click("Spielfeld laden");
  EXPECT_EQ(driver.text("Stand"), count);
  EXPECT_TRUE(driver.has("Standardsituationen"));
  EXPECT_FALSE(driver.has("Anzahl der Gruppen"));

  platform::writeFile(path, std::string("\0\x64", 2));  // a side of 100 cells
  driver.answerFileDialog(path);
  driver.click("Spielfeld laden");
  EXPECT_NE(driver.message().find("Seitenlänge"), std::string::npos);
  driver.click("OK");
  EXPECT_EQ(driver.text("Stand"), count);

  driver.menu("Wa-Tor");
  driver.click("Spielfeld speichern");
  EXPECT_NE(driver.message().find("nicht gespeichert"), std::string::npos);
  driver.click("OK");
}

TEST(PopulationWindow, WaTorFieldsShowTheValuesASeaWasMadeWith) {
  ui::Driver driver;
  driver.open<TForm14>();
  driver.menu("Wa-Tor");
  // Text that is no whole number is named, before the sea is made or a step is taken.
  const struct {
    std::string_view field, text, message;
  } refused[] = {
      {"Anteil Fische", "abc", "„abc“ ist für Anteil Fische keine ganze Zahl."},
      {"Fastenzeit", "1e308", "„1e308“ ist für Fastenzeit zu groß."},
      {"Brutzeit Haie", "", "Bitte geben Sie bei Brutzeit Haie eine ganze Zahl ein."},
  };
  for (const auto& [field, text, message] : refused) {
    driver.set(std::string(field), std::string(text));
    for (const char* button : {"zufällige Ausgangsposition", "Einzelschritt", "Simulation"}) {
      driver.click(button);
      EXPECT_EQ(driver.message(), message) << button;
      driver.click("OK");
      EXPECT_FALSE(driver.hasRunningTimer());
    }
    driver.set(std::string(field), "5");
  }
  // Values the simulation replaces are shown as it uses them.
  driver.set("Anteil Fische", "0");
  driver.set("Brutzeit Haie", "1");
  driver.set("Fastenzeit", "999");
  driver.click("zufällige Ausgangsposition");
  EXPECT_EQ(driver.text("Anteil Fische"), "50");
  EXPECT_EQ(driver.text("Brutzeit Haie"), "12");
  EXPECT_EQ(driver.text("Fastenzeit"), "255");
  driver.set("Anzeige je", "-4");
  driver.click("Einzelschritt");
  EXPECT_EQ(driver.text("Anzeige je"), "1");
  // A field typed wrong while the sea runs stops the run, once.
  driver.click("Simulation");
  driver.tick(2);
  driver.set("Brutzeit Fische", "abc");
  driver.tick(2);
  EXPECT_EQ(driver.message(), "„abc“ ist für Brutzeit Fische keine ganze Zahl.");
  driver.click("OK");
  EXPECT_FALSE(driver.hasRunningTimer());
  EXPECT_TRUE(driver.messages().empty());
}

TEST(PopulationWindow, AStepWhileRunningOnlyStops) {
  ui::Driver driver;
  driver.open<TForm14>();
  driver.click("Simulation");
  driver.tick(3);
  const std::string during = driver.text("Stand");
  EXPECT_NE(during.find("Generation 4"), std::string::npos);
  driver.click("Einzelschritt");
  EXPECT_FALSE(driver.hasRunningTimer());
  EXPECT_EQ(driver.text("Stand"), during);
  driver.click("Einzelschritt");
  EXPECT_NE(driver.text("Stand").find("Generation 5"), std::string::npos);
  driver.click("Feld vergrößern");
  EXPECT_EQ(driver.text("Spielfeld"), " Spielfeld 74");
}

TEST(PopulationWindow, TheWheelKeepsADrawnFieldAndClosingAsks) {
  ui::Driver driver;
  driver.open<TForm14>();
  driver.click("Spielfeld löschen");
  driver.key("Esc");
  ASSERT_EQ(driver.windowCount(), 0) << "an empty field holds nothing to lose";

  driver.open<TForm14>();
  driver.mouse("Feld", {300, 300});
  const std::string drawn = driver.text("Stand");
  ASSERT_NE(drawn, "Generation 1 | Anzahl: 36");
  for (const int notches : {1, -1, 3, -3}) driver.wheel("Feld", {300, 300}, notches);
  EXPECT_EQ(driver.text("Stand"), drawn);
  EXPECT_EQ(driver.text("Spielfeld"), " Spielfeld 72");

  driver.key("Esc");
  EXPECT_NE(driver.message().find("nicht gespeichert"), std::string::npos);
  driver.click("Nein");
  ASSERT_EQ(driver.windowCount(), 1);
  EXPECT_EQ(driver.text("Stand"), drawn);
}

}  // namespace
}  // namespace topics::simulations
