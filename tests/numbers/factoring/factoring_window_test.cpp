#include "numbers/factoring/factoring_window.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace numbers {
namespace {

using testing::HasSubstr;

/// RSA-100, which would take days.
constexpr const char* kHardNumber =
    "1522605027922533360535618378132637429718068114961380688657908494580122963258952897654000350692006139";

class FactoringWindow : public testing::Test {
 protected:
  ~FactoringWindow() override {
    zahltext.clear();
    vonaussen = false;
  }

  ui::Driver driver_;
};

TEST_F(FactoringWindow, ShowsTheFactorsOfEveryKindOfNumber) {
  const std::pair<std::string, std::string> cases[] = {
      {"360", "Primfaktoren \t2^3 · 3^2 · 5\nZeit:"},
      {"-7", "Primfaktoren \t-1 · 7\nZeit:"},
      {"4294967297", "Primfaktoren \t641 · 6700417 (7)\nZeit:"},
      {"1000000007", "Zahl:  1000000007 (10)\nZahl ist wahrscheinlich Primzahl\n¯"},
      {"1000000014000000049", "\t= (1000000007^2) vollkommene Potenz\nZeit:"},
      {std::string(57, '1'),
       "\t= 3 · 37 · 21319 ·  10749631 (8) · 1111111111111111111 (19) · 3931123022305129377976519 (25)"},
  };
  driver_.open<Tfaktform>();
  for (const auto& [number, expected] : cases) {
    driver_.set("Zahl", number);
    driver_.click("Faktorisieren");
    EXPECT_THAT(driver_.text("Ergebnisse"), HasSubstr(expected));
  }
}

TEST_F(FactoringWindow, CleansWhatIsTypedAndReadsPointsAsEveryFieldDoes) {
  const support::Override<bool> comma(base::dezimalkomma, true);
  driver_.open<Tfaktform>();
  driver_.set("Zahl", "001.024.000 ä-");
  EXPECT_EQ(driver_.text("Zahl"), "1.024.000");
  EXPECT_TRUE(driver_.has("Ziffern: 7") && driver_.has("Bit: 20"));
  driver_.click("Faktorisieren");
  EXPECT_THAT(driver_.text("Ergebnisse"), HasSubstr("Primfaktoren \t2^13 · 5^3"));
  // A single point before three digits may be a thousand or a decimal point.
  driver_.set("Zahl", "1.024");
  EXPECT_TRUE(driver_.has("Bit: -"));
  driver_.click("Faktorisieren");
  EXPECT_EQ(driver_.message(),
            "„1.024“ ist für Zahl nicht eindeutig; das Dezimalzeichen ist das Komma (1024 oder 1,024).");
}

TEST_F(FactoringWindow, NothingToFactorGetsAMessageAndNoLine) {
  driver_.open<Tfaktform>();
  // Cleaning leaves nothing of these.
  for (const char* typed : {"", "abc", "-", "000", "-0"}) {
    driver_.set("Zahl", typed);
    driver_.click("Faktorisieren");
    EXPECT_EQ(driver_.message(), "Bitte geben Sie bei Zahl eine ganze Zahl ein.") << typed;
    driver_.click("OK");
    EXPECT_EQ(driver_.text("Ergebnisse"), "");
  }
}

TEST_F(FactoringWindow, EscapeStopsTheRunAndTheCloseBoxEndsBoth) {
  driver_.open<Tfaktform>();
  driver_.set("Zahl", kHardNumber);
  driver_.setPatience({.pumps = 1000});
  driver_.click("Faktorisieren");
  driver_.key("Esc");
  ASSERT_TRUE(driver_.finish());
  EXPECT_THAT(driver_.text("Ergebnisse"), HasSubstr("Faktorsuche\nAbbruch\nZeit:"));

  driver_.click("Faktorisieren");
  driver_.close();
  EXPECT_TRUE(driver_.finish());
  EXPECT_EQ(driver_.windowCount(), 0);
  EXPECT_FALSE(rechnunglaeuft);
}

TEST_F(FactoringWindow, HandsTheFactorsBackAndCloses) {
  vonaussen = true;
  for (const auto& [number, factors] :
       {std::pair{"360", "2^3 · 3^2 · 5"}, {"4294967297", "641 · 6700417"}, {"17", "17"}}) {
    zahltext = number;
    driver_.open<Tfaktform>();
    driver_.tick();
    EXPECT_EQ(driver_.windowCount(), 0);
    EXPECT_EQ(zahltext, factors);
  }
}

TEST_F(FactoringWindow, FactorsWithoutBeingShown) {
  for (const auto& [number, factors] :
       {std::pair{"4294967297", " 641 (3) · 6700417 (7)  "}, {"17", "17"}, {"1", "1"}}) {
    std::string text = number;
    zahlzerlegen(text);
    EXPECT_EQ(text, factors);
  }
}

TEST(FactoringTime, UsesTheLargestUnit) {
  EXPECT_EQ(zeittext(250), "0.250 s");
  EXPECT_EQ(zeittext(123'500), "2min 3.5000s");
  EXPECT_EQ(zeittext(3'607'000), "1h 0min 7.0000s");
  EXPECT_EQ(zeittext(86'400'000), "mehr als 1 Tag");
}

}  // namespace
}  // namespace numbers
