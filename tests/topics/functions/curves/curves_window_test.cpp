#include "topics/functions/curves/curves_window.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "base/packed_file.h"
#include "numbers/bignum/complex_term.h"
#include "platform/files.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

using support::Override;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class CurvesWindow : public testing::Test {
 protected:
  void open(int page) {
    const Override<int> preselection(base::seitenwahl, page);
    driver.open<TForm20>();
  }
  std::string path(std::string_view name) const { return base::nutzerordner + std::string(name); }

  platform::TemporaryFolder folder;
  Override<std::string> userFolder{base::nutzerordner, folder.path()};
  Override<bool> comma{base::dezimalkomma, false};
  Override<double> zoom{zoomfaktor, 1};
  Override<bool> stop{rechenstopp, true};
  Override<std::array<std::string, terms::kSlotCount + 1>> slots{terms::termspeicher.terme, {}};
  ui::Driver driver;
};

TEST_F(CurvesWindow, KeepsCurvesInTheLibraryAndRemovesTheFirstOfAName) {
  base::stringsverpacktspeichern({"Kreis", "COS(K)", "SIN(K)", "Herz", "Polar", "1+COS(W)"}, path("mkurv.c00"));
  open(0);
  EXPECT_EQ(driver.items("Kurvenbibliothek"), (std::vector<std::string>{"Herz", "Kreis"}));
  driver.set("Kurvenbibliothek", "Herz");
  EXPECT_EQ(driver.text("R = f(P;W) ="), "1+COS(W)");
  EXPECT_EQ(driver.text("X = f(K) ="), "");
  driver.set("Kurvenname", "");
  driver.click("Kurve aufnehmen");
  EXPECT_THAT(driver.message(), HasSubstr("Namen"));  // no curve without a name
  driver.click("OK");
  driver.set("Kurvenname", "Kreis");
  driver.click("Kurve aufnehmen");
  EXPECT_EQ(base::stringsverpacktladen(path("mkurv.c00")).size(), 9u);
  driver.set("Kurvenbibliothek", "Kreis");
  driver.click("Kurve löschen");
  driver.click("Ja");
  // The first "Kreis" is gone, the one just added stays.
  EXPECT_EQ(base::stringsverpacktladen(path("mkurv.c00")),
            (std::vector<std::string>{"Herz", "Polar", "1+COS(W)", "Kreis", "Polar", "1+COS(W)"}));
}

TEST_F(CurvesWindow, TheTableOffersOutputAndThePreviewDoesNot) {
  open(0);
  EXPECT_THAT(driver.dump(), Not(HasSubstr("menu \"Datei > Kopieren\"")));
  driver.set("Wertetabelle", "1");
  driver.click("Berechnung");
  driver.menu("Datei > Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("Kurve Astroide\nX = f(K) = 3*COS(K)^3"));
}

TEST_F(CurvesWindow, TheConicReportNamesTheCurve) {
  open(2);
  driver.set("C =", "-1");
  driver.menu("Datei > Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("Analysierter Kegelschnitt:: Hyperbel"));
  // While a field holds no number the status line says so, and the analysis of the last conic goes.
  driver.set("B =", "abc");
  EXPECT_THAT(driver.dump(), HasSubstr("„abc“ ist für B keine Zahl."));
  EXPECT_THAT(driver.dump(), testing::Not(HasSubstr("\"Hyperbel\"")));
  driver.set("B =", "");
  driver.set("Der Parameter K;W läuft von", "1/0");
  driver.click("Kegelschnitt analysieren");
  EXPECT_THAT(driver.dump(), HasSubstr("„1/0“ ist für Parameter von keine Zahl."));
}

TEST_F(CurvesWindow, RefusesADoubleNameAndIgnoresDeletingWithoutAChoice) {
  base::stringsverpacktspeichern({"Ebene\tX+Y"}, path("mdrei.c00"));
  open(3);
  driver.click("Funktion löschen");
  EXPECT_EQ(base::stringsverpacktladen(path("mdrei.c00")).size(), 1u);
  driver.set("Name", "Ebene");
  driver.click("Funktion einfügen");
  EXPECT_THAT(driver.message(), HasSubstr("schon"));
  driver.click("OK");
  driver.click("d²f/dxy");
  EXPECT_EQ(driver.text("Ableitung"), "0");
}

TEST_F(CurvesWindow, EscStopsALevelPictureFirstAndClosesSecond) {
  open(7);
  driver.start("Darstellung");
  EXPECT_FALSE(rechenstopp);
  driver.key("Esc");
  EXPECT_TRUE(driver.finish());
  EXPECT_EQ(driver.windowCount(), 1);
  EXPECT_THAT(driver.text("Rechenzeit"), HasSubstr("ms"));
  numbers::jacobimodul = 0.7;
  driver.key("Esc");
  EXPECT_EQ(driver.windowCount(), 0);
  EXPECT_EQ(numbers::jacobimodul, 0.2);
}

TEST_F(CurvesWindow, TheLineFamilyNamesAComponentThatIsNoTermAndShowsTheStepUsed) {
  open(5);
  // An unreadable component would count as 0 and draw another family.
  for (const auto& [field, text, message] :
       {std::tuple{
            "Sx", "abc",
            "„ABC“ ist für x des Stützvektors kein lesbarer Term: „ABC“ an Stelle 1 ist kein Name der Termsprache."},
        std::tuple{"Rz", "", "Bitte geben Sie bei z des Richtungsvektors einen Term ein."}}) {
    const std::string kept = driver.text(field);
    driver.set(field, text);
    driver.click("Schar darstellen");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    driver.set(field, kept);
  }
  driver.set("in Schritten von", "0");
  driver.click("Schar darstellen");
  EXPECT_EQ(driver.text("in Schritten von"), "0.1");
  EXPECT_EQ(driver.info("in Schritten von").control->hint(), "Verwendet wird 0.1 statt „0“.");
}

TEST_F(CurvesWindow, TheKeplerPageRefusesAnEmptyInterval) {
  open(9);
  EXPECT_THAT(driver.items("Lösungen"), Contains("X = 1.1060602"));
  // An empty interval or a coefficient that is no number is named, and the solutions of the last equation go.
  for (const auto& [field, text, message] :
       {std::tuple{"Intervall ± ", "0", "Intervall: erlaubt sind Werte über 0 bis 10^6."},
        std::tuple{"a = ", "abc", "„abc“ ist für a keine Zahl."}}) {
    driver.set("Intervall ± ", "20");
    driver.set("a = ", "2");
    driver.click("Berechnung");
    ASSERT_THAT(driver.items("Lösungen"), Contains("X = 1.1060602"));
    driver.set(field, text);
    driver.click("Berechnung");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_THAT(driver.items("Lösungen"), testing::IsEmpty()) << message;
  }
}

// A step below a hundredth draws the levels a tenth apart, and the field says so.
TEST_F(CurvesWindow, TheContoursMarkTheStepTheyUse) {
  open(10);
  driver.set("Δ", "-0");
  driver.click("Darstellung");
  EXPECT_EQ(driver.text("Δ"), "0.1");
  EXPECT_EQ(driver.info("Δ").control->hint(), "Verwendet wird 0.1 statt „-0“.");
}

}  // namespace
}  // namespace topics::functions
