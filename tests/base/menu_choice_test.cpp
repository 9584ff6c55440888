#include "base/menu_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/caption_numbers.h"

namespace base {
namespace {

/// Offers what a list, choice or radio group offers the helpers.
struct Items {
  std::vector<std::string> items;
  int count() const { return static_cast<int>(items.size()); }
  std::string item(int index) const { return items.at(index); }
};

/// Opens a window from this caption and sub-index, as the launcher would.
struct Preselection {
  Preselection(std::string caption, int subIndex) {
    menuetext = std::move(caption);
    unterwahl = subIndex;
  }
  ~Preselection() {
    menuetext.clear();
    unterwahl = kNoPreselection;
  }
};

TEST(MenuChoice, ComparesNamesUpToCaseBlanksAndHyphens) {
  EXPECT_TRUE(sameName("Julia-Menge", "juliamenge"));
  EXPECT_TRUE(sameName("Abgeschrägtes Dodekaeder", "ABGESCHRÄGTES-DODEKAEDER"));
  EXPECT_FALSE(sameName("Würfel", "Würfelnetz"));
  EXPECT_FALSE(sameName("Regel 30", "Regel 3"));
}

TEST(MenuChoice, ACaptionNamesACountedItemByItsLastWords) {
  EXPECT_TRUE(namesItem("Hanoi mit vier Stangen", "4 Stangen"));
  EXPECT_TRUE(namesItem("Hanoi mit 4 Stangen", "4 Stangen"));
  EXPECT_TRUE(namesItem("Dreifarben-Türme", "Dreifarben-Türme"));
  EXPECT_FALSE(namesItem("Hanoi mit vier Stangen", "3 Stangen"));
  EXPECT_TRUE(namesItem("Vier Stangen", "4 Stangen"));
  EXPECT_FALSE(namesItem("Stangen", "4 Stangen"));
  EXPECT_FALSE(namesItem("Turm von Hanoi", "Hanoi"));  // an item that counts nothing is named by its whole name only
}

TEST(MenuChoice, FindsTheItemByNameOrElseBySubIndex) {
  const Items bodies{{"Dodekaeder", "Hexaeder", "Ikosaeder"}};
  const struct {
    const char* caption;
    int subIndex;
    int item;
  } cases[] = {
      {"Ikosaeder", 0, 2},  // by name, whatever the sub-index says
      {"ikosaeder", 1, 2},  //
      {"Würfel", 1, 1},     // in other words: the sub-index
      {"Würfel", 3, -1},    // beyond the list
      {"Würfel", -1, -1},   // no sub-index
      {"", 0, 0},           // opened without a caption
  };
  for (const auto& [caption, subIndex, item] : cases) {
    const Preselection preselection(caption, subIndex);
    EXPECT_EQ(preselectedItem(bodies), item) << caption << " " << subIndex;
  }
  const Preselection none("", kNoPreselection);
  EXPECT_EQ(menuItemIndex(bodies), -1);
}

TEST(CaptionNumbers, ReadsGermanNumberWords) {
  const std::pair<std::string, int> words[] = {
      {"ein", 1},
      {"eins", 1},
      {"drei", 3},
      {"sieben", 7},
      {"zwölf", 12},
      {"dreizehn", 13},
      {"sechzehn", 16},
      {"siebzehn", 17},
      {"achtzehn", 18},
      {"zwanzig", 20},
      {"einundzwanzig", 21},
      {"dreißig", 30},
      {"zweiunddreißig", 32},
      {"sechzig", 60},
      {"siebenundneunzig", 97},
      {"hundert", 100},
      {"hunderteins", 101},
      {"hundertzwölf", 112},
      {"Zweihundertvierundfünfzig", 254},
      {"ZEHN", 10},
  };
  for (const auto& [word, value] : words) EXPECT_EQ(numberWordValue(word), value) << word;
  for (const char* nonsense : {"", "null", "zehnzehn", "sechszehn", "einsundzwanzig", "undzwanzig", "zwanzigeins",
                               "seite", "n", "hundertein"}) {
    EXPECT_EQ(numberWordValue(nonsense), std::nullopt) << nonsense;
  }
}

TEST(CaptionNumbers, FindsTheNumbersThatACaptionNames) {
  using enum Count;
  const std::pair<std::string, std::vector<NamedNumber>> cases[] = {
      {"Zehnseitige Pyramide", {{Sides, 10}}},
      {"Sechzehnseitige Pyramide", {{Sides, 16}}},
      {"Zwanzigseitiges Prisma", {{Sides, 20}}},
      {"Dreiseitiger Stumpf", {{Sides, 3}}},
      {"24-seitiges Prisma", {{Sides, 24}}},
      {"Regelmäßiges Siebeneck", {{Sides, 7}}},
      {"Mittelpunktfünfeck", {{Sides, 5}}},
      {"Regel 30", {{Rule, 30}}},
      {"Kurven 2.Ordnung, Kegelschnitte", {{Order, 2}}},
      {"Funktion 3. und 4. Grades", {{Degree, 4}}},
      {"Sudoku 4x4", {{Size, 4}}},
      {"N-seitige Pyramide", {}},
      {"Gleichseitiges Dreieck", {{Sides, 3}}},
      {"Strecke und Rechteck", {}},
      {"Fehler 2. Art", {}},
      {"Regelmäßige Körper", {}},
  };
  for (const auto& [caption, numbers] : cases) EXPECT_EQ(namedNumbers(caption), numbers) << caption;
}

TEST(CaptionNumbers, GivesTheNumberToTheControlThatSetsIt) {
  EXPECT_EQ(numberFor("Zehnseitige Pyramide", "Seitenzahl"), 10);
  EXPECT_EQ(numberFor("Zehnseitige Pyramide", "Höhe"), std::nullopt);
  EXPECT_EQ(numberFor("Regel 30", "Regel"), 30);
  EXPECT_EQ(numberFor("Regel 30", "Seitenzahl"), std::nullopt);
  const Preselection preselection("Regel 110", 14);
  EXPECT_EQ(menuNumberFor("Regel "), 110);
}

}  // namespace
}  // namespace base
