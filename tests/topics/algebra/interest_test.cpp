#include "topics/algebra/workbench/interest.h"

#include <gmock/gmock.h>

#include "platform/error.h"

namespace topics::algebra {
namespace {

using testing::ElementsAre;

TEST(Interest, DayNumbersOfAYearWithout29February) {
  EXPECT_EQ(tagnummer("1.4.") - tagnummer("1.1."), 31 + 28 + 31);
  EXPECT_EQ(tagnummer("31.12.") - tagnummer("1.1."), 364);
  EXPECT_EQ(tagnummer("01.03") - tagnummer("28.2."), 1);
  for (const char* bad : {"29.2.", "31.4.", "", "abc", "0.1.", "1.13."}) {
    EXPECT_THROW(tagnummer(bad), platform::Error) << bad;
  }
}

TEST(Interest, PeriodsCountActualDaysOnA360DayYear) {
  // 1000 € at 3 % for the whole year: 364 days give 30.33 €, less one day's 0.0833 €.
  EXPECT_NEAR(yearInterest(3, 1000, {}), 30.33 - 30.0 / 360, 1e-9);
  EXPECT_EQ(yearInterest(0, 1000, {"1.4.", "2000"}), 0);
  // 90 days of 1000 € (7.50 €), 183 of 2000 € (30.50 €), 91 of 500 € (3.79 €).
  EXPECT_NEAR(yearInterest(3, 1000, {"1.4.", "2000", "1.10.", "500"}), 41.79 - 30.0 / 360, 1e-9);
  // An empty balance counts 0 from its date on; "31.12." ends the list.
  EXPECT_NEAR(yearInterest(3, 1000, {"1.4.", "", "31.12.", "", "1.5.", "9999"}), 7.5 - 30.0 / 360, 1e-9);
  EXPECT_THROW(yearInterest(3, 1000, {"30.2.", "100"}), platform::Error);
  // An amount that is no number is named by its date, never counted as 0.
  const struct {
    const char* amount;
    const char* message;
  } refused[] = {{"abc", "„abc“ ist für Betrag ab 1.4. keine Zahl."},
                 {"1/0", "„1/0“ ist für Betrag ab 1.4. keine Zahl."},
                 {"1e308", "Betrag ab 1.4.: erlaubt sind Werte von -10^15 bis 10^15."}};
  for (const auto& [amount, message] : refused) {
    try {
      yearInterest(3, 1000, {"1.4.", amount});
      ADD_FAILURE() << amount;
    } catch (const platform::Error& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
  }
}

TEST(Interest, TheFileKeepsEveryEntryUpToTheLastFilledCell) {
  std::vector<std::string> cells(kInterestCells);
  cells[0] = "1.4.";
  cells[2] = "1.10.";
  cells[3] = "500";
  // The empty balance of the first pair does not cut off the second.
  EXPECT_THAT(interestFile("3", "1000", cells), ElementsAre("3", "1000", "1.4.", "", "1.10.", "500"));
  EXPECT_THAT(interestFile("3", "1000", std::vector<std::string>(kInterestCells)), ElementsAre("3", "1000"));

  const InterestData data = readInterestFile({"2,5", "800", "15.6.", "100", ""});
  EXPECT_EQ(data.rate, "2,5");
  EXPECT_EQ(data.start, "800");
  ASSERT_EQ(data.cells.size(), static_cast<std::size_t>(kInterestCells));
  EXPECT_EQ(data.cells[1], "100");
  EXPECT_EQ(data.cells[2], "");
  EXPECT_THROW(readInterestFile({"3"}), platform::Error);
  platform::Lines tooLong{"3", "1000"};
  tooLong.resize(2 + kInterestCells + 1, "1.1.");
  EXPECT_THROW(readInterestFile(tooLong), platform::Error);
  tooLong.back() = "";  // the empty line after a full table, as older files have it
  EXPECT_NO_THROW(readInterestFile(tooLong));
}

}  // namespace
}  // namespace topics::algebra
