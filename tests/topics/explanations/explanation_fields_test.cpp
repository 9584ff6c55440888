#include <gmock/gmock.h>

#include <string>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/explanations/explanation/explanation_window.h"

namespace topics::explanations {
namespace {

using testing::Contains;

class ExplanationFields : public testing::Test {
 protected:
  void openPage(int page) {
    const support::Override<int> preselection(base::seitenwahl, page);
    driver.open<TForm24>();
  }

  support::Override<bool> comma{base::dezimalkomma, false};
  const platform::TemporaryFolder folder;
  ui::Driver driver;
};

TEST_F(ExplanationFields, AWrongNumberIsRefusedByTheFieldsName) {
  const struct {
    int page;
    const char* field;
    std::string text;
    const char* button;
    const char* message;
  } cases[] = {
      {TForm24::kSlideRule, "a =", "abc", "a · b", "„abc“ ist für a keine Zahl."},
      {TForm24::kSlideRule, "b =", "1/0", "a · b", "„1/0“ ist für b keine Zahl."},
      {TForm24::kSlideRule, "a =", "0", "a · b",
       "Auf logarithmischen Skalen wird nur mit Zahlen ungleich 0 multipliziert."},
      {TForm24::kDoublePendulum, "Winkel (°)", "", "Darstellung",
       "Bitte geben Sie bei Winkel von Pendel 1 eine Zahl ein."},
      {TForm24::kDoublePendulum, "Intervall", std::string(10'000, '9'), "Darstellung",
       "„9999999999999999999999999999999999999999…“ ist für Intervall zu groß."},
      {TForm24::kPendulumChain, "Kugel 2", "abc", "Simulation", "„abc“ ist für Kugel 2 keine Zahl."},
      {TForm24::kSphericalTriangle, "a =", "abc", "Berechnung", "„abc“ ist für Seite a keine Zahl."},
      {TForm24::kSphericalTriangle, "β =", "-5", "Berechnung", "Winkel β: erlaubt sind Werte von 0 bis 180."},
      {TForm24::kOrbit, "Halbachse", "1/0", "Berechnung", "„1/0“ ist für Halbachse keine Zahl."},
      // An ellipse has no negative or vanishing semi-major axis, and no negative linear eccentricity.
      {TForm24::kOrbit, "Halbachse", "-5", "Berechnung", "Halbachse: erlaubt sind Werte über 0 bis 10^30."},
      {TForm24::kOrbit, "Halbachse", "0", "Berechnung", "Halbachse: erlaubt sind Werte über 0 bis 10^30."},
      {TForm24::kOrbit, "Exzentrizität", "-1", "Berechnung", "Exzentrizität: erlaubt sind Werte von 0 bis 10^30."},
      {TForm24::kWheelCipher, "Verschiebungskode", "2.5", "Nachricht kodieren",
       "„2.5“ ist für Verschiebungskode keine ganze Zahl."},
      {TForm24::kWheelCipher, "Verschiebungskode", "1e308", "Nachricht kodieren",
       "„1e308“ ist für Verschiebungskode zu groß."},
      {TForm24::kWheelCipher, "Verschiebungskode", "1000001", "Nachricht kodieren",
       "Verschiebungskode: erlaubt sind ganze Zahlen von -10^6 bis 10^6."},
  };
  for (const auto& [page, field, text, button, message] : cases) {
    openPage(page);
    support::expectRefusal(driver, {field, text, message}, [&] { driver.click(button); });
    driver.close();
  }
}

// A perihelion distance beyond the semi-major axis completes to no ellipse: ε = (a - q)/a = -1 for a = 1, q = 2.
TEST_F(ExplanationFields, OrbitElementsThatFitNoEllipseAreRefusedAndNothingIsFilledIn) {
  openPage(TForm24::kOrbit);
  driver.click("Löschen");
  driver.set("Halbachse", "1");
  driver.set("Peri-Distanz", "2");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(),
            "Diese Angaben ergeben keine Ellipse: Die numerische Exzentrizität wäre -1, bei einer Ellipse liegt sie "
            "von 0 bis unter 1.");
  driver.click("OK");
  EXPECT_EQ(driver.text("Apo-Distanz"), "");
  EXPECT_EQ(driver.text("Numerische Exzentrizität"), "");
}

// The output row of the cipher cylinder depends on the shift code: while that is refused, the row says why.
TEST_F(ExplanationFields, TheWheelCipherNamesARefusedShiftCodeInItsOutputRow) {
  openPage(TForm24::kWheelCipher);
  driver.set("Verschiebungskode", "abc");
  EXPECT_THAT(driver.items("Jefferson-Walze"), Contains("„abc“ ist für Verschiebungskode keine ganze Zahl."));
  driver.set("Verschiebungskode", "3");
  EXPECT_THAT(driver.items("Jefferson-Walze"),
              testing::Not(Contains("„abc“ ist für Verschiebungskode keine ganze Zahl.")));
}

// Each button turns the shift code's sign, and the cylinder codes only the letters of a message.
TEST_F(ExplanationFields, TheWheelCipherNamesTheShiftAndTheMessageItCodes) {
  openPage(TForm24::kWheelCipher);
  const auto hint = [&](const char* field) { return driver.info(field).control->hint(); };
  driver.set("Verschiebungskode", "-5");
  driver.set("Originalnachricht", "Treffen um 10!");
  driver.click("Nachricht kodieren");
  EXPECT_EQ(driver.text("Verschiebungskode"), "5");
  EXPECT_THAT(hint("Verschiebungskode"), testing::HasSubstr("Verwendet wird 5 statt „-5“"));
  EXPECT_EQ(driver.text("Originalnachricht"), "TREFFENUM");
  EXPECT_THAT(hint("Originalnachricht"), testing::HasSubstr("Verwendet wird TREFFENUM statt „TREFFEN UM 10!“"));
}

// A disk order that is none is refused with its rule wherever it would be used, and stays as it was typed.
TEST_F(ExplanationFields, TheWheelCipherRefusesADiskOrderThatIsNone) {
  openPage(TForm24::kWheelCipher);
  const std::string secret = driver.info("Geheimnachricht").content;
  const std::string rule =
      "ist keine Scheibenreihenfolge: erlaubt sind genau 25 Buchstaben von B bis Z, einer je "
      "Stelle; eine Scheibe darf mehrmals vorkommen.";
  for (const char* order : {"ABC", "AWERTZUIOPSDFGHJKLYXCVBNM", "QWERTZUIOPSDFGHJKLYXCVBN1"}) {
    driver.set("Scheibenreihenfolge", order);
    EXPECT_THAT(driver.items("Jefferson-Walze"), Contains(fmt::format("„{}“ {}", order, rule)));
    for (const char* button : {"Übernehmen", "Vertauschen", "Nachricht kodieren", "Nachricht dekodieren"}) {
      driver.click(button);
      EXPECT_EQ(driver.message(), fmt::format("„{}“ {}", order, rule)) << button;
      driver.click("OK");
      EXPECT_EQ(driver.info("Scheibenreihenfolge").content, order) << button;
      EXPECT_EQ(driver.info("Geheimnachricht").content, secret) << button;
    }
  }
  driver.set("Scheibenreihenfolge", "QQERTZUIOPSDFGHJKLYXCVBNM");  // a disk twice is an order
  driver.click("Übernehmen");
  EXPECT_EQ(driver.message(), "");
}

// The cylinder codes only letters: a message without one is refused as typed, and an empty one leaves no output of an
// earlier message behind.
TEST_F(ExplanationFields, TheWheelCipherRefusesAMessageWithoutLetters) {
  openPage(TForm24::kWheelCipher);
  const std::string secret = driver.info("Geheimnachricht").content;
  driver.set("Originalnachricht", "123");
  driver.click("Nachricht kodieren");
  EXPECT_EQ(driver.message(), "„123“ enthält keinen der Buchstaben A bis Z, die die Walze kodiert.");
  driver.click("OK");
  EXPECT_EQ(driver.info("Originalnachricht").content, "123");
  EXPECT_EQ(driver.info("Geheimnachricht").content, secret);
  driver.set("Originalnachricht", "");
  driver.click("Nachricht kodieren");
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(driver.info("Geheimnachricht").content, "");
}

TEST_F(ExplanationFields, ASphericalTriangleRefusedLeavesNoResults) {
  openPage(TForm24::kSphericalTriangle);
  ASSERT_TRUE(driver.has("Sphärischer Exzess = 90"));
  driver.set("a =", "abc");
  driver.click("Berechnung");
  driver.click("OK");
  EXPECT_TRUE(driver.has("Sphärischer Exzess ="));
  EXPECT_FALSE(driver.has("Sphärischer Exzess = 90"));
}

// The octant triangle: three right sides give three right angles. What was typed stays as typed, however it was
// written; a part typed as 0 is one to find, and its field says what took its place.
TEST_F(ExplanationFields, ASphericalTriangleKeepsItsTypedPartsAsTyped) {
  openPage(TForm24::kSphericalTriangle);
  const auto hint = [&](const char* field) { return driver.info(field).control->hint(); };
  for (const auto& [field, text] : {std::pair{"a =", "90.00000"},
                                    {"b =", "9e1"},
                                    {"c =", "pi/2*180/pi"},
                                    {"α =", "0"},
                                    {"β =", ""},
                                    {"γ =", " "}}) {
    driver.set(field, text);
  }
  driver.click("Berechnung");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(driver.text("a ="), "90.00000");
  EXPECT_EQ(driver.text("b ="), "9e1");
  EXPECT_EQ(driver.text("c ="), "pi/2*180/pi");
  for (const char* found : {"α =", "β =", "γ ="}) EXPECT_EQ(driver.text(found), "90") << found;
  EXPECT_THAT(hint("α ="), testing::HasSubstr("Verwendet wird 90 statt „0“"));
  EXPECT_TRUE(driver.has("Sphärischer Exzess = 90"));
}

TEST_F(ExplanationFields, TheDoublePendulumShowsTheValuesItBroughtIntoRange) {
  openPage(TForm24::kDoublePendulum);
  driver.set("Winkel (°)", "1e308");
  driver.set("dW/dt", "-7");
  driver.set("Intervall", "0");
  driver.click("Darstellung");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(driver.text("Winkel (°)"), "360");
  EXPECT_EQ(driver.text("dW/dt"), "-5");
  EXPECT_EQ(driver.text("Intervall"), "0.001");
}

TEST_F(ExplanationFields, ThePendulumChainNamesTheMassesItBroughtIntoRange) {
  openPage(TForm24::kPendulumChain);
  driver.set("Kugel 2", "1e308");
  driver.set("Kugel 3", "-5");
  driver.set("Kugel 4", "2,5");
  driver.click("Simulation");
  EXPECT_TRUE(driver.messages().empty());
  const auto hint = [&](const char* field) { return driver.info(field).control->hint(); };
  EXPECT_EQ(driver.text("Kugel 2"), "100");
  EXPECT_THAT(hint("Kugel 2"), testing::HasSubstr("Verwendet wird 100 statt „1e308“"));
  EXPECT_EQ(driver.text("Kugel 3"), "1");
  EXPECT_THAT(hint("Kugel 3"), testing::HasSubstr("Verwendet wird 1 statt „-5“"));
  EXPECT_EQ(driver.text("Kugel 4"), "2,5");
  EXPECT_THAT(hint("Kugel 4"), testing::Not(testing::HasSubstr("Verwendet")));
}

/// The smallest interval of the doubles is taken as typed; a frame then makes its most steps and the time stands.
TEST_F(ExplanationFields, TheDoublePendulumRunsWithTheSmallestInterval) {
  openPage(TForm24::kDoublePendulum);
  driver.set("Intervall", "5e-324");
  driver.click("Simulation");
  driver.tick(3);
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(driver.text("Intervall"), "5e-324");
}

TEST_F(ExplanationFields, TheAbacusNamesAWrongNumberWhileItIsTyped) {
  openPage(TForm24::kAbacus);
  driver.set("Animation ab", "abc");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_THAT(driver.items("Abakus"), Contains("„abc“ ist für Startzahl der Animation keine ganze Zahl."));
  driver.click("Animation");
  EXPECT_EQ(driver.message(), "„abc“ ist für Startzahl der Animation keine ganze Zahl.");
  driver.click("OK");
  EXPECT_FALSE(driver.hasRunningTimer());
}

}  // namespace
}  // namespace topics::explanations
