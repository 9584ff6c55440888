#include "topics/simulations/mixed_topics/card_games.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/band_solitaire_page.h"
#include "topics/simulations/mixed_topics/card_pairs_page.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

const Below random = [](int n) { return platform::randomBelow(n); };

TEST(CardPairs, TwentyPairsAndOnlyTwoCardsOpenAtOnce) {
  platform::seedRandom(8);
  CardPairs game;
  game.deal(random);
  std::map<int, int> count;
  for (int c = 1; c <= 8; ++c) {
    for (int r = 1; r <= 5; ++r) ++count[game.at(c, r).picture];
  }
  ASSERT_EQ(count.size(), 20u);
  for (const auto& [picture, n] : count) EXPECT_EQ(n, 2) << picture;
  EXPECT_TRUE(game.turn(1, 1));
  EXPECT_FALSE(game.turn(1, 1));  // already open
  EXPECT_FALSE(game.turn(9, 1));
  EXPECT_TRUE(game.turn(2, 1));
  EXPECT_FALSE(game.turn(3, 1));  // two are open
  const bool pair = game.at(1, 1).picture == game.at(2, 1).picture;
  EXPECT_EQ(game.judge(), pair);
  EXPECT_EQ(game.at(1, 1).open, pair);
  EXPECT_EQ(game.pairs(), pair ? 1 : 0);
}

TEST(BandSolitaire, ACardGoesOntoAMatchOneOrThreePlacesLeft) {
  // Ace of spades, 2 of clubs, 3 of hearts, 2 of spades, king of diamonds.
  BandSolitaire game;
  game.setBand({1, 15, 29, 2, 52});
  EXPECT_TRUE(BandSolitaire::match(1, 2));    // same suit
  EXPECT_TRUE(BandSolitaire::match(15, 2));   // same rank
  EXPECT_FALSE(BandSolitaire::match(1, -1));  // no card
  EXPECT_EQ(game.possibilities(), 1);         // 2 of spades onto the ace three places left
  EXPECT_FALSE(game.play(1, 2));              // ace and 2 of clubs: neither
  EXPECT_FALSE(game.play(3, 5));              // two apart
  EXPECT_FALSE(game.play(5, 6));              // beyond the band
  EXPECT_TRUE(game.play(4, 1));               // either order: the right card goes onto the left
  EXPECT_EQ(game.band(), (std::vector<int>{2, 15, 29, 52}));
  EXPECT_TRUE(game.play(1, 2));  // 2 of clubs onto the 2 of spades
  EXPECT_EQ(game.band(), (std::vector<int>{15, 29, 52}));
  EXPECT_EQ(bandSolitaireScore(1, 120), 14180);
}

struct PageFixture : ::testing::Test {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
};

TEST_F(PageFixture, KartenpaareEndsAtTwentyPairsWithTheScoreOfTimeAndClicks) {
  const support::Override<int> preselection{base::seitenwahl, Tpformx11::kCardPairs};
  ui::Driver driver;
  const auto& page = static_cast<CardPairsPage&>(driver.open<Tpformx11>().page());
  EXPECT_FALSE(driver.has("Drucken"));
  driver.click("Bestenliste");  // only shows the list
  driver.close();
  std::map<int, std::vector<std::pair<int, int>>> places;
  for (int c = 1; c <= 8; ++c) {
    for (int r = 1; r <= 5; ++r) places[page.game().at(c, r).picture].push_back({c, r});
  }
  // A wrong pair first: it costs two clicks and two points, and the cards close after 300 ms.
  const auto [c1, r1] = places[1][0];
  const auto [c2, r2] = places[2][0];
  driver.mouse("Karten", page.cardOnScreen(c1, r1));
  driver.mouse("Karten", page.cardOnScreen(c2, r2));
  driver.mouse("Karten", page.cardOnScreen(c2, r2));  // waits for the timer, costs a click
  driver.tick();
  EXPECT_FALSE(page.game().at(c1, r1).open);
  int expected = 10000 - 3 - 2;
  for (const auto& [picture, cards] : places) {
    for (const auto& [c, r] : cards) driver.mouse("Karten", page.cardOnScreen(c, r));
    expected -= 2;
    while (page.game().waiting()) driver.tick();
  }
  EXPECT_EQ(page.game().pairs(), 20);
  EXPECT_EQ(driver.title(), "Bestenliste: Kartenpaare");
  driver.close();
  EXPECT_FALSE(driver.hasRunningTimer());
  EXPECT_LE(page.score(), expected);  // less the clock's 5 points each half second
  EXPECT_EQ(driver.text("Paare"), "20 Paare");
}

TEST_F(PageFixture, BandSolitaireIgnoresPlacesWithoutACardAndEndsWhenNoMoveIsLeft) {
  const support::Override<int> preselection{base::seitenwahl, Tpformx11::kBandSolitaire};
  ui::Driver driver;
  const auto& page = static_cast<BandSolitairePage&>(driver.open<Tpformx11>().page());
  EXPECT_TRUE(driver.has("Drucken"));
  const int cards = page.game().cards();
  driver.mouse("Band", page.cardOnScreen(1));
  EXPECT_EQ(page.selected(), 1);
  driver.mouse("Band", page.cardOnScreen(56));  // the empty places after the band
  EXPECT_EQ(page.selected(), 1);
  EXPECT_EQ(page.game().cards(), cards);
  driver.mouse("Band", page.cardOnScreen(1));
  EXPECT_EQ(page.selected(), 0);
  // Play the first possible move until none is left.
  for (int guard = 0; guard < 60 && page.game().possibilities() > 0; ++guard) {
    for (int p = 1; p < page.game().cards(); ++p) {
      const int q = BandSolitaire::match(page.game().at(p), page.game().at(p + 1)) ? p + 1 : p + 3;
      if (!BandSolitaire::match(page.game().at(p), page.game().at(q))) continue;
      driver.mouse("Band", page.cardOnScreen(q));
      driver.mouse("Band", page.cardOnScreen(p));
      break;
    }
  }
  driver.tick();
  EXPECT_EQ(driver.message(), page.game().cards() == 1 ? "Gratulation! Du hast das Solitaire gelöst!"
                                                       : "Keine weiteren Zugmöglichkeiten!");
  driver.click("OK");
  while (driver.windowCount() > 1) driver.close();
  EXPECT_FALSE(page.running());
  driver.tick(3);
  EXPECT_EQ(driver.windowCount(), 1);
}

}  // namespace
}  // namespace topics::simulations
