#include "topics/simulations/mixed_topics/mental_arithmetic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/mental_arithmetic_page.h"
#include "topics/simulations/mixed_topics/mixed_window.h"
#include "topics/simulations/mixed_topics/rule_of_three_page.h"

namespace topics::simulations {
namespace {

using ::testing::HasSubstr;

const std::function<int(int)> random = [](int n) { return platform::randomBelow(n); };

TEST(MentalArithmetic, SubtractionsAreNeverNegativeAndDivisionsComeOutEven) {
  platform::seedRandom(5);
  for (int i = 0; i < 300; ++i) {
    const ArithmeticTask minus = arithmeticTask(Operation::kSubtraction, 0, 20, random);
    EXPECT_GE(minus.result, 0) << minus.text;
    const ArithmeticTask divide = arithmeticTask(Operation::kDivision, 0, 3, random);
    const std::size_t colon = divide.text.find(" : ");
    ASSERT_NE(colon, std::string::npos);
    const int dividend = std::stoi(divide.text.substr(0, colon));
    const int divisor = std::stoi(divide.text.substr(colon + 3));
    ASSERT_NE(divisor, 0);
    EXPECT_EQ(dividend, divisor * divide.result);
    const ArithmeticTask times = arithmeticTask(Operation::kMultiplication, 7, 7, random);
    EXPECT_EQ(times.text, "7 × 7");
    EXPECT_EQ(times.result, 49);
  }
}

TEST(RuleOfThree, TheMissingCellOfAProportion) {
  using Four = std::array<std::optional<double>, 4>;
  EXPECT_DOUBLE_EQ(*directProportion(Four{2, 5, 3, std::nullopt}), 7.5);  // 2 kg for 5 €: 3 kg for 7.50 €
  EXPECT_DOUBLE_EQ(*directProportion(Four{std::nullopt, 5, 3, 7.5}), 2);
  EXPECT_DOUBLE_EQ(*inverseProportion(Four{4, 6, 3, std::nullopt}), 8);  // 4 workers in 6 days: 3 workers in 8
  EXPECT_DOUBLE_EQ(*inverseProportion(Four{4, std::nullopt, 3, 8}), 6);
  EXPECT_FALSE(directProportion(Four{2, 5, 3, 7}));                        // nothing missing
  EXPECT_FALSE(directProportion(Four{2, std::nullopt, 3, std::nullopt}));  // two missing
  EXPECT_FALSE(inverseProportion(Four{2, 0, 3, std::nullopt}));            // 0 counts as empty
  EXPECT_THROW(directProportion(Four{1e-300, 1e300, 1e300, std::nullopt}), platform::ConversionError);  // 10^900
  EXPECT_THROW(directProportion(Four{2, 1e308, 3, std::nullopt}), platform::ConversionError);           // 1.5 · 10^308
  // A product on the way beyond the doubles, a result within them: 10^300 · 10^10 / 10^20.
  EXPECT_DOUBLE_EQ(*directProportion(Four{1e20, 1e300, 1e10, std::nullopt}), 1e290);
  using Six = std::array<std::optional<double>, 6>;
  // 5 machines make 200 parts in 8 hours; 3 machines in 10 hours make 150.
  EXPECT_DOUBLE_EQ(*compoundProportion(Six{5, 8, 200, 3, 10, std::nullopt}), 150);
  EXPECT_DOUBLE_EQ(*compoundProportion(Six{5, 8, 200, std::nullopt, 10, 150}), 3);
  EXPECT_DOUBLE_EQ(*compoundProportion(Six{5, std::nullopt, 200, 3, 10, 150}), 8);
}

TEST(RuleOfThreePage, CellsTakeTermsAndTheResultFollowsTheDecimalSetting) {
  const support::Override<int> preselection{base::seitenwahl, Tpformx11::kRuleOfThree};
  const support::Override<bool> comma{base::dezimalkomma, true};
  ui::Driver driver;
  driver.open<Tpformx11>();
  EXPECT_FALSE(driver.has("Drucken"));
  EXPECT_EQ(driver.text("Ergebnis gerade"), "Ergebnis = 7,5");
  driver.cell("umgekehrtes Verhältnis", 0, 1, "2*2");
  driver.cell("umgekehrtes Verhältnis", 1, 2, "8");
  driver.click("Berechnen umgekehrt");
  // Without a result the page says why: all four filled, or two sizes to be found (0 counts as empty).
  EXPECT_EQ(driver.text("Ergebnis umgekehrt"), "Ergebnis = -\nEine Zelle muss leer oder 0 sein.");
  driver.cell("umgekehrtes Verhältnis", 0, 2, "0");
  driver.cell("umgekehrtes Verhältnis", 1, 2, "");
  driver.click("Berechnen umgekehrt");
  EXPECT_EQ(driver.text("Ergebnis umgekehrt"), "Ergebnis = -\nNur eine Zelle darf leer oder 0 sein.");
  driver.cell("verallgemeinerter Dreisatz", 2, 2, "150");
  driver.click("Berechnen verallgemeinert");
  EXPECT_THAT(driver.text("Ergebnis verallgemeinert"), HasSubstr("Eine Zelle muss leer oder 0 sein."));
  driver.cell("umgekehrtes Verhältnis", 0, 2, "3");
  driver.cell("umgekehrtes Verhältnis", 1, 2, "8");
  // A typo is named, not taken for the size to be found; an empty cell is.
  driver.cell("umgekehrtes Verhältnis", 1, 2, "Buchstaben");
  driver.click("Berechnen umgekehrt");
  EXPECT_EQ(driver.message(), "„Buchstaben“ ist für Größe B in Zeile 2 keine Zahl.");
  driver.click("OK");
  EXPECT_EQ(driver.text("Ergebnis umgekehrt"), "Ergebnis = -");
  driver.cell("umgekehrtes Verhältnis", 1, 2, "X+1");  // not 1, as it stands at x = 0
  driver.click("Berechnen umgekehrt");
  EXPECT_EQ(driver.message(), "„X+1“ ist für Größe B in Zeile 2 keine Zahl.");
  driver.click("OK");
  driver.cell("umgekehrtes Verhältnis", 1, 2, "");
  driver.click("Berechnen umgekehrt");
  EXPECT_EQ(driver.text("Ergebnis umgekehrt"), "Ergebnis = 8");
}

TEST(MentalArithmeticPage, AMinuteOfTasksEntersRightLessWrong) {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  const support::Override<int> preselection{base::seitenwahl, Tpformx11::kMentalArithmetic};
  ui::Driver driver;
  const auto& page = static_cast<MentalArithmeticPage&>(driver.open<Tpformx11>().page());
  EXPECT_FALSE(driver.has("Drucken"));
  driver.key("Enter");  // no test yet: nothing happens
  EXPECT_FALSE(page.testing());
  driver.click("Start");
  ASSERT_TRUE(page.testing());
  for (int i = 0; i < 3; ++i) {
    driver.set("Antwort", std::to_string(page.task().result));
    driver.key("Enter");
  }
  driver.set("Antwort", "12a");
  EXPECT_EQ(driver.message(), "Es sind nur Ziffern 0,1,2,3,4,5,6,7,8,9 erlaubt!");
  driver.click("OK");
  EXPECT_EQ(driver.text("Antwort"), "12");
  driver.set("Antwort", "");
  driver.key("Enter");
  EXPECT_EQ(driver.message(), "Zahl eingeben");
  driver.click("OK");
  EXPECT_EQ(driver.text("richtige Antworten"), "3");
  EXPECT_EQ(driver.text("falsche Antworten"), "1");
  driver.tick(60);
  EXPECT_EQ(driver.message(), "3 richtige Antworten und 1 falsche Antworten");
  driver.click("OK");
  EXPECT_EQ(driver.title(), "Bestenliste: Kopfrechnen 0/50");
  driver.close();
  EXPECT_FALSE(page.testing());
  EXPECT_FALSE(driver.hasRunningTimer());
}

}  // namespace
}  // namespace topics::simulations
