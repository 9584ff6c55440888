#include "topics/simulations/mixed_topics/arithmomachia.h"

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "platform/random.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/arithmomachia_page.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

const Arithmomachia::Below random = [](int n) { return platform::randomBelow(n); };

TEST(Arithmomachia, TheComputerLeavesFourMOrFourMPlusOne) {
  struct Case {
    int n;
    Arithmomachia::Variant variant;
    int k;
  };
  for (const Case c : {Case{99, Arithmomachia::kLastLoses, 2}, Case{96, Arithmomachia::kLastLoses, 3},
                       Case{2, Arithmomachia::kLastLoses, 1}, Case{10, Arithmomachia::kLastWins, 2},
                       Case{7, Arithmomachia::kLastWins, 3}, Case{3, Arithmomachia::kLastWins, 3},
                       Case{1, Arithmomachia::kLastWins, 1}}) {
    EXPECT_EQ(Arithmomachia::computerChoice(c.n, c.variant, random), c.k) << c.n;
  }
  platform::seedRandom(2);
  for (int i = 0; i < 50; ++i) {  // from a losing position it takes 1 to 3 at random
    const int k = Arithmomachia::computerChoice(97, Arithmomachia::kLastLoses, random);
    EXPECT_TRUE(k >= 1 && k <= 3);
  }
}

TEST(Arithmomachia, AgainstARandomPlayerTheComputerMovesLegallyAndWinsFromAWinningStart) {
  for (const auto variant : {Arithmomachia::kLastWins, Arithmomachia::kLastLoses}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      platform::seedRandom(seed);
      Arithmomachia game;
      // 4m + 2 matches: the computer begins and leaves a winning count at once, in both variants.
      game.start(42, variant, true, random);
      EXPECT_EQ(game.matches(), variant == Arithmomachia::kLastWins ? 40 : 41);
      while (!game.over()) {
        const int before = game.matches();
        game.take(1 + platform::randomBelow(3), random);
        if (game.over()) break;
        const int computer = before - game.matches();
        ASSERT_TRUE(computer >= 2 && computer <= 6) << seed;  // the player's 1 to 3 and the computer's 1 to 3
      }
      EXPECT_NE(game.message().find("Du hast verloren"), std::string::npos) << seed << " " << variant;
    }
  }
}

TEST(Arithmomachia, WhoeverTakesTheLastMatchEndsTheGame) {
  platform::seedRandom(9);
  for (int round = 0; round < 20; ++round) {
    Arithmomachia game;
    game.start(10, Arithmomachia::kLastWins, false, random);
    game.take(2, random);  // 8 for the computer, which has to take at random
    ASSERT_FALSE(game.over());
    game.take(game.matches() % 4, random);  // leaves 4
    ASSERT_FALSE(game.over());
    ASSERT_EQ(game.message(), "Du hast gewonnen.");
    game.done(random);
    EXPECT_EQ(game.message(), "Nimm zuerst mindestens ein Holz.");  // no match taken yet: no turn for the computer
    const int left = game.matches();
    game.take(left, random);
    EXPECT_TRUE(game.over());
    EXPECT_EQ(game.matches(), 0);
    EXPECT_EQ(game.message(), "Du hast das letzte Holz genommen. Du hast gewonnen!");
  }
  Arithmomachia lose;
  lose.start(3, Arithmomachia::kLastLoses, false, random);
  lose.take(2, random);
  EXPECT_EQ(lose.message(), "Nur noch ein Streichholz. Du hast gewonnen!");
  EXPECT_TRUE(lose.over());
}

TEST(ArithmomachiaPage, TheCountIsKeptFrom10To100AndClicksUseTheAllowance) {
  const support::Override<int> preselection{base::seitenwahl, Tpformx11::kArithmomachia};
  ui::Driver driver;
  const auto& page = static_cast<ArithmomachiaPage&>(driver.open<Tpformx11>().page());
  driver.select("Anzahl", 1);
  for (const auto& [typed, kept] : {std::pair{"5", "10"}, std::pair{"250", "100"}, std::pair{"37", "37"}}) {
    driver.set("Hölzer", typed);
    driver.click("Neues Spiel");
    EXPECT_EQ(driver.text("Hölzer"), kept);
    EXPECT_EQ(page.game().matches(), std::stoi(kept));
  }
  driver.set("Hölzer", "abc");
  driver.click("Neues Spiel");
  EXPECT_EQ(driver.message(), "„abc“ ist für Hölzer keine ganze Zahl.");
  driver.click("OK");
  EXPECT_EQ(page.game().matches(), 37);
  for (int click = 0; click < 4; ++click) driver.mouse("Tisch", page.matchOnScreen(0));
  EXPECT_EQ(page.game().matches(), 34);
  EXPECT_EQ(driver.text("Noch erlaubt:"), "0");
  driver.click("Fertig");  // the computer leaves 4m + 1 = 33
  EXPECT_EQ(page.game().matches(), 33);
  EXPECT_EQ(driver.text("Meldung"), "Noch 33 Hölzer");
}

}  // namespace
}  // namespace topics::simulations
