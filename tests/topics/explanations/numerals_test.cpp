#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/ui/driver.h"
#include "topics/explanations/numerals/numeral_rows.h"
#include "topics/explanations/numerals/numerals_window.h"

namespace topics::explanations {
namespace {

TEST(Numerals, MayaLongCountHasTwentiesOfEighteenAndAtLeastThreePlaces) {
  struct Case {
    int n;
    std::vector<int> places;
  };
  const Case cases[] = {
      {0, {0, 0, 0}},   {19, {0, 0, 19}},     {20, {0, 1, 0}},      {359, {0, 17, 19}},
      {360, {1, 0, 0}}, {7199, {19, 17, 19}}, {7200, {1, 0, 0, 0}}, {99999, {13, 17, 13, 19}},
  };
  for (const auto& c : cases) EXPECT_EQ(mayaPlaces(c.n), c.places) << c.n;
  // Counted in pure base 20, 360 is 18 twenties and 400 is one four-hundred.
  EXPECT_EQ(mayaVigesimalText(0), "\U0001D2E0");
  EXPECT_EQ(mayaVigesimalText(360), "\U0001D2F2\U0001D2E0");
  EXPECT_EQ(mayaVigesimalText(400), "\U0001D2E1\U0001D2E0\U0001D2E0");
  EXPECT_EQ(mayaVigesimalText(99999), "\U0001D2EC\U0001D2E9\U0001D2F3\U0001D2F3");  // 12·8000 + 9·400 + 19·20 + 19
}

TEST(Numerals, LetterScriptsWriteTheirPublishedForms) {
  struct Case {
    std::string (*text)(int);
    int n;
    const char* expected;
  };
  const Case cases[] = {
      {hebrewText, 15, "ט״ו"},               // 15 as 9 + 6
      {hebrewText, 16, "ט״ז"},               //
      {hebrewText, 5784, "ה׳תשפ״ד"},         // the year 5784 of the Hebrew calendar
      {hebrewText, 15015, "טו׳ט״ו"},         //
      {hebrewText, 1, "א׳"},                 //
      {armenianText, 1988, "ՌՋՁԸ"},          // 1000 + 900 + 80 + 8
      {armenianText, 20000, "Ի̅"},            // a line above multiplies by 1000
      {gothicText, 365, "𐍄𐌾𐌴"},              // 300 + 60 + 5
      {koreanText, 3456, "삼천사백오십육"},  //
      {koreanText, 10010, "만십"},           // no digit 1 before a sign of a place
      {oldGreekText, 1999, "ΧΗΗΗΗΗΗΗΗΗ𐅄ΔΔΔΔ𐅃ΙΙΙΙ"},
      {atticText, 1999, "Χ𐅅ΗΗΗΗ𐅄ΔΔΔΔ𐅃ΙΙΙΙ"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text(c.n), c.expected) << c.n;
}

TEST(Numerals, NumberWordsOfSanskritAndManchu) {
  EXPECT_EQ(sanskritText(2650), "द्विसहस्र षट्शत पञ्चाशत्");
  EXPECT_EQ(sanskritText(16), "षोडश");
  EXPECT_EQ(sanskritText(86), "षडशीति");
  EXPECT_EQ(sanskritText(10101), "अयुत शत एक");
  EXPECT_EQ(sanskritText(40000), "चतुरयुत");
  EXPECT_EQ(manchuText(15), "tofohon");
  EXPECT_EQ(manchuText(2015), "juwe minggan tofohon");
  EXPECT_EQ(manchuText(360), "ilan tanggū ninju");
  EXPECT_EQ(manchuText(10001), "emu tumen emu");
  EXPECT_EQ(manchuText(0), "");
}

TEST(Numerals, CodesOfDigits) {
  EXPECT_EQ(morseText(1907), "·−−−− −−−−· −−−−− −−···");
  EXPECT_EQ(dualText(0), "0");
  EXPECT_EQ(dualText(45464), "1011000110011000");
  EXPECT_EQ(postcodeBars(0), "11100");
  EXPECT_EQ(postcodeBars(9), "11010");
  // Cuneiform: places of 60, a gap for an empty place.
  EXPECT_EQ(cuneiformText(61), "𒁹  𒁹");
  EXPECT_EQ(cuneiformText(3601), "𒁹    𒁹");
  EXPECT_EQ(cuneiformText(0), "");
  // Semaphore: A to G hold one arm down, H and I one arm low on the left, K one arm up.
  EXPECT_EQ(semaphoreArms(1), std::make_pair(0, 1));
  EXPECT_EQ(semaphoreArms(4), std::make_pair(0, 4));
  EXPECT_EQ(semaphoreArms(7), std::make_pair(0, 7));
  EXPECT_EQ(semaphoreArms(8), std::make_pair(1, 2));
  EXPECT_EQ(semaphoreArms(9), std::make_pair(1, 3));
  EXPECT_EQ(semaphoreArms(0), std::make_pair(1, 4));
}

TEST(Numerals, RowsWriteNumbersAsTheirScriptsDo) {
  const auto text = [](std::string_view caption, int n) {
    for (int page = 0; page < 2; ++page)
      for (int column = 0; column < 3; ++column)
        for (const NumeralRow& row : numeralRows(page, column))
          if (row.caption == caption) return row.text(n);
    ADD_FAILURE() << caption;
    return std::string();
  };
  const struct {
    const char* script;
    int n;
    const char* expected;
  } cases[] = {
      {"Thai", 2024, "๒๐๒๔"},
      {"Arabisch", 456, "٤٥٦"},
      {"Farsi", 456, "۴۵۶"},  // the Persian forms of 4, 5 and 6
      {"Hindi", 1947, "१९४७"},
      {"Bengali", 1971, "১৯৭১"},
      {"Tamil", 305, "௩௦௫"},
      {"Khmer", 1863, "១៨៦៣"},
      {"Kanji", 3456, "三千四百五十六"},
      {"Amharisch", 1999, "፲፱፻፺፱"},  // 19 hundreds and 99
      {"Ägyptisch", 1234, "𓆼𓍢𓍢𓎆𓎆𓎆𓏺𓏺𓏺𓏺"},
      {"Römisch", 1999, "MCMXCIX"},
      {"Römisch", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(text(c.script, c.n), c.expected) << c.script << " " << c.n;
}

TEST(Numerals, TheFirstPageHoldsItsTwentyNineScripts) {
  std::vector<std::string> captions;
  for (int column : {2, 0, 1})
    for (const NumeralRow& row : numeralRows(0, column)) captions.emplace_back(row.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{
                          "Altgriechisch", "Ionisch",     "Kanji",          "Koreanisch", "Mandschu",  "Maya",
                          "Maya-Hierogl.", "Morsecode",   "N'Ko",           "Römisch",    "Sanskrit",  "Semaphor",
                          "Tibetisch",     "Ungar.Runen", "Zählstabzahlen", "Ägyptisch",  "Amharisch", "Arabisch",
                          "Armenisch",     "Assyrisch",   "Attisch",        "Bengali",    "Braille",   "Farsi",
                          "Fingerzahlen",  "Gotisch",     "Hebräisch",      "Himyarisch", "Hindi"}));
}

TEST(Numerals, WindowStartsAtTodayAsADayCountAndCountsToItsLargestNumber) {
  platform::fixClock({.year = 2000, .month = 1, .day = 1, .hour = 12});
  ui::Driver driver;
  auto& window = driver.open<Tzahlz>();
  EXPECT_EQ(window.number(), 36526);  // 1 January 2000 is day 36526 after 30 December 1899
  EXPECT_EQ(driver.items("Zahlzeichen 1").at(0), "Altgriechisch");
  driver.set("Zahl", 59999);
  driver.click("Zählen ein/aus");
  driver.tick(3);
  EXPECT_EQ(window.number(), largestNumeral(false));
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.set("Zahl", 70000);
  EXPECT_EQ(window.number(), 60000);
  driver.set("Seite", "Zahlzeichen 2");
  EXPECT_EQ(driver.items("Zahlzeichen 2").at(0), "Laotisch");
}

}  // namespace
}  // namespace topics::explanations
