#include "games/mill/mill.h"

#include <gmock/gmock.h>

#include <array>

#include "games/mill/mill_window.h"
#include "platform/random.h"
#include "platform/ui/driver.h"

namespace games {
namespace {

/// A position from the stones of both sides, with the phases and counts that the stones and the hands give.
TMuehlestellung position(std::initializer_list<int> white, std::initializer_list<int> navy, int whiteInHand = 0,
                         int navyInHand = 0) {
  TMuehlestellung p;
  for (int point : white) p.at(point) = 1;
  for (int point : navy) p.at(point) = 2;
  p.seite(1) = {whiteInHand > 0 ? 0 : white.size() == 3 ? 2 : 1, static_cast<int>(white.size()), whiteInHand};
  p.seite(2) = {navyInHand > 0 ? 0 : navy.size() == 3 ? 2 : 1, static_cast<int>(navy.size()), navyInHand};
  return p;
}

TEST(Mill, EveryPointLiesOnTwoMillsAndHasItsNeighboursBothWays) {
  for (int p = 0; p < kMuehlePunkte; ++p) {
    int neighbours = 0;
    for (int n : muehlenachbarn(p)) {
      if (n == kKeinPunkt) continue;
      ++neighbours;
      EXPECT_THAT(muehlenachbarn(n), testing::Contains(p)) << p << " " << n;
    }
    // The corners have two neighbours, the middles of the sides three or four: 32 lines in all.
    EXPECT_GE(neighbours, 2);
  }
  TMuehlestellung empty;
  EXPECT_EQ(muehlezuege(empty, 1).size(), 24u);
  EXPECT_EQ(muehlepunktname(0), "A7");
  EXPECT_EQ(muehlepunktname(23), "G1");
  EXPECT_EQ(muehlepunktname(10), "B4");
}

TEST(Mill, AClosedMillTakesAnyStoneOutsideTheOpponentsMills) {
  // White has A7 and D7 and places G7; navy has B6 alone and a mill A1 D1 G1.
  TMuehlestellung p = position({0, 1}, {3, 21, 22, 23}, 7, 5);
  std::vector<TMuehlezug> closing;
  for (const TMuehlezug& move : muehlezuege(p, 1)) {
    if (move.nach == 2) closing.push_back(move);
  }
  EXPECT_THAT(closing, testing::ElementsAre(TMuehlezug{kKeinPunkt, 2, 3}));
  // With every navy stone in a mill, the closing move takes nothing.
  p.at(3) = 0;
  closing.clear();
  for (const TMuehlezug& move : muehlezuege(p, 1)) {
    if (move.nach == 2) closing.push_back(move);
  }
  EXPECT_THAT(closing, testing::ElementsAre(TMuehlezug{kKeinPunkt, 2, kKeinPunkt}));
}

TEST(Mill, ClosingTwoMillsAtOnceTakesOneStone) {
  // D7 closes the row A7 D7 G7 and the column D7 D6 D5 at once.
  const TMuehlestellung p = position({0, 2, 4, 7}, {9, 14}, 5, 7);
  std::vector<TMuehlezug> closing;
  for (const TMuehlezug& move : muehlezuege(p, 1)) {
    if (move.nach == 1) closing.push_back(move);
  }
  EXPECT_THAT(closing, testing::ElementsAre(TMuehlezug{kKeinPunkt, 1, 9}, TMuehlezug{kKeinPunkt, 1, 14}));
}

TEST(Mill, PhasesFollowTheStonesLeft) {
  TMuehlestellung p = position({0, 1}, {3, 4, 5, 6}, 1, 0);
  p.seite(2).phase = 1;
  muehlezugausfuehren(p, {kKeinPunkt, 2, 6}, 1);  // the ninth stone closes A7 D7 G7 and takes C5
  EXPECT_EQ(p.seite(1).phase, 1);
  EXPECT_EQ(p.seite(1).vorrat, 0);
  EXPECT_EQ(p.seite(2).steine, 3);
  EXPECT_EQ(p.seite(2).phase, 2);  // three left and none in hand: navy jumps
  EXPECT_EQ(muehlezuege(p, 2).size(), 3u * 18u);
  // A side that ends its placing with three stones moves along the lines.
  TMuehlestellung q = position({0, 1}, {21, 22}, 1, 1);
  muehlezugausfuehren(q, {kKeinPunkt, 9, kKeinPunkt}, 1);
  EXPECT_EQ(q.seite(1).phase, 1);
}

TEST(Mill, TheEndTestWaitsForTheEndOfPlacing) {
  const TMuehlestellung blocked = position({0, 2, 9, 14, 21, 23}, {1, 4, 10, 13, 22, 19}, 0, 0);
  EXPECT_EQ(muehlebeweglichkeit(blocked, 1), 0);
  EXPECT_FALSE(muehlespielende(blocked, 18));
  EXPECT_TRUE(muehlespielende(blocked, 19));
  EXPECT_TRUE(muehlespielende(position({0, 1}, {3, 4, 5}), 30));
}

TEST(Mill, TheComputerBlocksOrStripsThePlayerWithoutSearching) {
  // White's only free stone is A7 with D7 free; navy can fill D7, which leaves white without a move.
  TMuehlestellung p = position({0, 9, 21}, {3, 10, 18, 22, 4, 2}, 0, 0);
  p.seite(1).phase = 1;  // placing ended with three stones: white moves along the lines
  const std::optional<TMuehlezug> move = muehlecomputerzug(p, 30, 1);
  ASSERT_TRUE(move);
  TMuehlestellung after = p;
  muehlezugausfuehren(after, *move, 2);
  EXPECT_TRUE(muehlebeweglichkeit(after, 1) == 0 || after.seite(1).steine < 3);
}

TEST(Mill, AtStrengthOneThePlacingMoveWithTheBestValueIsPlayed) {
  TMuehlestellung p = position({4}, {}, 8, 9);
  const std::optional<TMuehlezug> move = muehlecomputerzug(p, 2, 1);
  ASSERT_TRUE(move);
  int best = INT_MIN, bestPoint = -1;
  for (const TMuehlezug& candidate : muehlezuege(p, 2)) {
    TMuehlestellung next = p;
    muehlezugausfuehren(next, candidate, 2);
    if (muehlebewertung(next) > best) best = muehlebewertung(next), bestPoint = candidate.nach;
  }
  EXPECT_EQ(move->nach, bestPoint);
}

/// Plays the computer at a strength against a random player; returns the computer's wins and losses.
std::pair<int, int> againstRandom(int strength, int games, std::uint64_t seed) {
  platform::Random random(seed);
  int won = 0, lost = 0;
  for (int game = 0; game < games; ++game) {
    TMuehlestellung p;
    int side = game % 2 == 0 ? 1 : 2;
    int counter = 1;
    for (; counter < 100 && !(counter >= 19 && muehlespielende(p, counter)); ++counter, side = muehleGegner(side)) {
      const std::vector<TMuehlezug> moves = muehlezuege(p, side);
      if (moves.empty()) break;
      const TMuehlezug move = side == 2 ? *muehlecomputerzug(p, counter, strength)
                                        : moves[static_cast<std::size_t>(random.below(static_cast<int>(moves.size())))];
      EXPECT_THAT(moves, testing::Contains(move));
      muehlezugausfuehren(p, move, side);
    }
    if (counter < 100) (muehlezuege(p, 2).empty() ? lost : won)++;
  }
  return {won, lost};
}

TEST(Mill, EveryStrengthBeatsARandomPlayer) {
  for (int strength : {1, 2, 3}) {
    const auto [won, lost] = againstRandom(strength, 10, 5);
    EXPECT_GE(won, 5) << strength;
    EXPECT_EQ(lost, 0) << strength;
  }
}

TEST(Tfmuehle, PlacesAStoneTheComputerAnswersAndZurueckTakesBothBack) {
  ui::Driver driver;
  driver.open<Tfmuehle>();
  const ui::ControlInfo board = driver.info("Brett");
  const double scale = (std::min(board.size.width, board.size.height) - 16) / 544.0;
  const auto at = [&](double x, double y) {
    return ui::Point{static_cast<int>((board.size.width - 544 * scale) / 2 + (12 + x) * scale),
                     static_cast<int>((board.size.height - 544 * scale) / 2 + (12 + y) * scale)};
  };
  driver.mouse("Brett", at(40, 40));  // A7
  std::vector<std::string> lines = driver.items("Spielzüge");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], " 1: Spieler A7");
  EXPECT_THAT(lines[1], testing::StartsWith(" 2: Computer "));
  driver.mouse("Brett", at(40, 40));  // taken: nothing happens
  EXPECT_EQ(driver.items("Spielzüge").size(), 2u);
  driver.mouse("Brett", at(258, 40));  // D7
  EXPECT_EQ(driver.items("Spielzüge").size(), 4u);
  driver.click("Zurück");
  EXPECT_EQ(driver.items("Spielzüge").size(), 2u);
  EXPECT_TRUE(driver.has("Spieler A setzt!"));
  driver.mouse("Brett", at(480, 480));  // play goes on after taking back
  EXPECT_EQ(driver.items("Spielzüge").size(), 4u);
  driver.click("Computer beginnt");
  driver.mouse("Brett", at(480, 40));
  EXPECT_EQ(driver.message(), "Nicht am Zug!");
}

TEST(Tfmuehle, TwoPlayersPlaceEighteenStonesAndThenDragThemAlongTheLines) {
  ui::Driver driver;
  driver.open<Tfmuehle>();
  const ui::ControlInfo board = driver.info("Brett");
  const double scale = (std::min(board.size.width, board.size.height) - 16) / 544.0;
  constexpr std::array<std::pair<int, int>, 24> kPoints{
      {{40, 40},   {258, 40},  {480, 40},  {100, 100}, {258, 100}, {420, 100}, {160, 160}, {258, 160},
       {360, 160}, {40, 258},  {100, 258}, {160, 258}, {360, 258}, {420, 258}, {480, 258}, {160, 360},
       {258, 360}, {360, 360}, {100, 420}, {258, 420}, {420, 420}, {40, 480},  {258, 480}, {480, 480}}};
  const auto at = [&](int point) {
    const auto [x, y] = kPoints[static_cast<std::size_t>(point)];
    return ui::Point{static_cast<int>((board.size.width - 544 * scale) / 2 + (12 + x) * scale),
                     static_cast<int>((board.size.height - 544 * scale) / 2 + (12 + y) * scale)};
  };
  driver.click("Spieler gegen Spieler");
  driver.click("Spielstart");
  // White on the even points from A7 to D3, navy on the odd ones: no mill closes.
  for (int point = 0; point < 18; ++point) driver.mouse("Brett", at(point));
  ASSERT_EQ(driver.items("Spielzüge").size(), 18u);
  EXPECT_EQ(driver.items("Spielzüge")[1], " 2: Computer D7");
  EXPECT_TRUE(driver.has("Spieler A zieht!"));
  driver.drag("Brett", at(10), at(21));  // A1 is no neighbour of B4: the stone goes back
  EXPECT_EQ(driver.items("Spielzüge").size(), 18u);
  driver.drag("Brett", at(10), at(18));
  ASSERT_EQ(driver.items("Spielzüge").size(), 19u);
  EXPECT_EQ(driver.items("Spielzüge").back(), "19: Spieler B4 - B2");
  EXPECT_TRUE(driver.has("Spieler B zieht!"));
  // A new game: white closes A7 D7 G7 and takes B6.
  driver.click("Spielstart");
  driver.click("Ja");  // what was played goes only on "Ja"
  for (int point : {0, 3, 1, 4, 2}) driver.mouse("Brett", at(point));
  EXPECT_TRUE(driver.has("Spieler A schlägt!"));
  EXPECT_EQ(driver.items("Spielzüge").size(), 4u);
  driver.mouse("Brett", at(9));  // empty: nothing to take there
  driver.mouse("Brett", at(3));
  ASSERT_EQ(driver.items("Spielzüge").size(), 5u);
  EXPECT_EQ(driver.items("Spielzüge").back(), " 5: Spieler G7 schlägt B6");
}

}  // namespace
}  // namespace games
