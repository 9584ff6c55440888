#include "topics/simulations/mixed_topics/term_guess.h"

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/mixed_window.h"
#include "topics/simulations/mixed_topics/term_guess_page.h"

namespace topics::simulations {
namespace {

TEST(TermGuess, ALetterFillsAllItsPlacesAndSixMissesEndTheTerm) {
  TermGuess game;
  game.start("PARABEL");
  EXPECT_EQ(game.choose(U'A'), 2);
  EXPECT_EQ(game.points(), 2);
  EXPECT_EQ(game.choose(U'A'), -1);  // used up
  for (const char32_t miss : std::u32string(U"XYZQJ")) EXPECT_EQ(game.choose(miss), 0);
  EXPECT_EQ(game.points(), -3);
  EXPECT_TRUE(game.running());
  EXPECT_EQ(game.choose(U'Ü'), 0);
  EXPECT_TRUE(game.lost());
  EXPECT_FALSE(game.running());
  EXPECT_EQ(game.choose(U'P'), -1);
  game.start("FLÄCHE");  // an umlaut is one letter
  EXPECT_EQ(game.term().size(), 6u);
  for (const char32_t letter : std::u32string(U"FLÄCHE")) game.choose(letter);
  EXPECT_TRUE(game.guessed());
  EXPECT_EQ(game.points(), -4 + 6);
}

TEST(TermGuess, EveryTermOfTheListCanBeCompleted) {
  const std::vector<std::string> terms = base::textlisteladen("v008");
  ASSERT_GT(terms.size(), 100u);
  for (const std::string& term : terms) {
    const std::u32string letters = platform::toUtf32(term);
    EXPECT_LE(letters.size(), 15u) << term;
    for (const char32_t c : letters) EXPECT_NE(TermGuess::kLetters.find(c), std::u32string_view::npos) << term;
  }
}

TEST(TermGuessPage, TenTermsMakeASeriesThatEntersItsPoints) {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  const support::Override<int> preselection{base::seitenwahl, Tpformx11::kTerms};
  ui::Driver driver;
  const auto& page = static_cast<TermGuessPage&>(driver.open<Tpformx11>().page());
  EXPECT_FALSE(driver.has("Drucken"));
  EXPECT_FALSE(driver.info("Bestenliste").enabled);
  int points = 0;
  for (int term = 1; term <= 10; ++term) {
    driver.key("Enter");  // a running term is not replaced
    const std::u32string word = page.game().term();
    for (const char32_t c : word) {
      if (!page.game().running()) break;
      const std::string letter = platform::toUtf8(std::u32string(1, c));
      if (page.game().available(c)) {
        points += static_cast<int>(std::count(word.begin(), word.end(), c));
        driver.click("Buchstabe " + letter);
      }
    }
    if (term < 10) {
      EXPECT_EQ(driver.text("Serie"), std::to_string(term) + " von " + std::to_string(term) + " erraten !");
      EXPECT_EQ(driver.text("Punktzahl"), std::to_string(points));
      driver.click("Neuer Begriff");
    }
  }
  EXPECT_EQ(driver.title(), "Bestenliste: Begriffe raten");
  driver.close();
  EXPECT_EQ(driver.text("Serie"), "0 von 0 erraten !");
  EXPECT_EQ(driver.text("Punktzahl"), "0");
  EXPECT_TRUE(driver.info("Bestenliste").enabled);
}

}  // namespace
}  // namespace topics::simulations
