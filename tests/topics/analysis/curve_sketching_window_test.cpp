#include "topics/analysis/curve_sketching/curve_sketching_window.h"

#include <gmock/gmock.h>

#include <tuple>

#include "base/globals.h"
#include "base/packed_file.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "terms/term.h"
#include "terms/term_state.h"
#include "topics/analysis/curve_sketching/function_library.h"

namespace topics::analysis {
namespace {

using support::Override;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class CurveSketchingWindow : public testing::Test {
 protected:
  CurveSketchingWindow() {
    base::stringsverpacktspeichern({"[0]", "X^2", "[1]", "X^3", "X^4", "[2]", "1/X", "X^3"},
                                   base::nutzerordner + "mbib.c00");
  }

  void open(int page) {
    const Override<int> preselection(base::seitenwahl, page);
    driver.open<TFAnalysis>();
  }

  platform::Lines library() const { return base::stringsverpacktladen(base::nutzerordner + "mbib.c00"); }

  platform::TemporaryFolder folder;
  Override<std::string> userFolder{base::nutzerordner, folder.path()};
  Override<bool> comma{base::dezimalkomma, false};
  Override<std::array<std::string, terms::kSlotCount + 1>> slots{terms::termspeicher.terme, {}};
  ui::Driver driver;
};

TEST_F(CurveSketchingWindow, TheDiscussionStartsOnAnExampleAndDiscussesWhatIsTyped) {
  open(2);
  EXPECT_THAT(driver.items("Nullstellen"), Contains("  Pol -1"));
  driver.set("Funktion y =", "x^3-x");
  driver.click("Funktionsdiskussion");
  EXPECT_THAT(driver.items("Extrempunkte"),
              ElementsAre("Maximum ( -0.5774 ; 0.3849 )", "Minimum ( 0.5774 ; -0.3849 )"));
  EXPECT_EQ(driver.text("1.Ableitung y' ="), "3*X^2-1");
  EXPECT_EQ(driver.text("Eigenschaften"), "ungerade; Grenzwert für x → +∞: +∞; Grenzwert für x → -∞: -∞");
  driver.menu("Kopieren");
  const std::string copied = ui::clipboard::text();
  EXPECT_THAT(copied, HasSubstr("Funktion f(x)\nX^3-X\n"));
  EXPECT_THAT(copied, HasSubstr("Wendepunkte\n  ( 0 ; 0 | y'=-1 )\n"));
  // The report says what the window says of symmetry and limits.
  EXPECT_THAT(copied, HasSubstr("\nungerade; Grenzwert für x → +∞: +∞; Grenzwert für x → -∞: -∞\n"));
  driver.set("Funktion y =", "x^2+x");
  driver.click("Funktionsdiskussion");
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(),
              HasSubstr("\nnicht symmetrisch; Grenzwert für x → +∞: +∞; Grenzwert für x → -∞: +∞\n"));
}

TEST_F(CurveSketchingWindow, EnterPressesTheDefaultButtonAndABadTermNamesTheMissingProductSign) {
  open(2);
  driver.set("Funktion y =", "x^2-4");
  driver.key("Enter");
  EXPECT_EQ(driver.windowCount(), 1);  // no plot window in front
  EXPECT_THAT(driver.items("Nullstellen"), Contains("   -2 | y'=-4"));
  driver.set("Funktion y =", "3x");
  driver.key("Enter");
  EXPECT_THAT(driver.message(), HasSubstr("„3X“ ist für Funktion y kein lesbarer Term: vor „X“ an Stelle 2 fehlt das "
                                          "Malzeichen „*“: 3*X, nicht 3X."));
  driver.click("OK");
  // As every term field reads its term: nothing is discussed of a term without a value anywhere.
  driver.set("Funktion y =", "1/0");
  driver.key("Enter");
  EXPECT_EQ(driver.message(), "„1/0“ ist für Funktion y an keiner Stelle definiert.");
}

TEST_F(CurveSketchingWindow, BadBoundsGiveAMessageAndClearTheResults) {
  open(2);
  const std::vector<std::string> before = driver.items("Nullstellen");
  // A term in x is no bound, however it reads at x = 1.
  for (const auto& [text, message] :
       {std::pair{"abc", "„abc“ ist für Intervallanfang keine Zahl."},
        std::pair{"1/X", "„1/X“ ist für Intervallanfang keine Zahl."},
        std::pair{"", "Bitte geben Sie bei Intervallanfang eine Zahl ein."},
        std::pair{"1e308", "Intervallanfang: erlaubt sind Werte von -10^15 bis 10^15."}}) {
    driver.set("Diskussion von", "-10");
    driver.click("Funktionsdiskussion");
    ASSERT_EQ(driver.items("Nullstellen"), before);
    driver.set("Diskussion von", text);
    driver.click("Funktionsdiskussion");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_THAT(driver.items("Nullstellen"), testing::IsEmpty()) << text;
  }
  EXPECT_EQ(driver.text("Funktionsdiskussion"), "Funktionsdiskussion");
  // Wide bounds are discussed as typed; an end not above the start is replaced, and the field shows and marks it.
  driver.set("Diskussion von", "200");
  driver.set("bis", "300");
  driver.click("Funktionsdiskussion");
  EXPECT_EQ(driver.text("Diskussion von"), "200");
  EXPECT_EQ(driver.text("bis"), "300");
  EXPECT_EQ(driver.info("bis").control->hint(), "");
  driver.set("Diskussion von", "3");
  driver.set("bis", "1");
  driver.click("Funktionsdiskussion");
  EXPECT_EQ(driver.text("Diskussion von"), "3");
  EXPECT_EQ(driver.text("bis"), "4");
  EXPECT_EQ(driver.info("bis").control->hint(), "Verwendet wird 4 statt „1“.");
  driver.set("bis", "10");
  // The function cannot refer to a function slot, least of all to its own.
  driver.set("Diskussion von", "-10");
  driver.set("Funktion y =", "F1+X");
  driver.click("Funktionsdiskussion");
  EXPECT_THAT(driver.message(), HasSubstr("nicht auf sich selbst"));
  driver.click("OK");
  EXPECT_THAT(driver.items("Nullstellen"), testing::IsEmpty());
}

TEST_F(CurveSketchingWindow, EscapeStopsARunningDiscussionAndASecondOneClosesTheWindow) {
  open(2);
  driver.start("Funktionsdiskussion");
  EXPECT_EQ(driver.text("Stopp"), "Stopp");
  driver.key("Esc");
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(driver.windowCount(), 1);
  EXPECT_THAT(driver.text("Eigenschaften"), HasSubstr("(abgebrochen)"));
  driver.key("Esc");
  EXPECT_EQ(driver.windowCount(), 0);
}

TEST_F(CurveSketchingWindow, TangentsOfTheParabolaAndFromAPoint) {
  open(4);
  EXPECT_THAT(driver.items("Geraden"), Contains("Tangentengleichung   y = 2*x -1"));
  driver.click("Tangenten vom Punkt(x,y) an die Funktion");
  EXPECT_EQ(driver.info("Ordinate y =").caption, "Ordinate y =");
  driver.set("Abszisse x =", "0");
  driver.set("Ordinate y =", "-1");
  driver.click("Berechnung");
  EXPECT_THAT(driver.items("Geraden"), ElementsAre("Tangente von P : Y = -2*X -1", "Tangente von P : Y = 2*X -1"));
}

// A derivative that the window forms stands in its field as the field reads it back, with the decimal comma.
TEST_F(CurveSketchingWindow, AFormedDerivativeCanBeKeptWithTheDecimalComma) {
  const Override<bool> decimalComma(base::dezimalkomma, true);
  open(2);
  driver.set("Funktion y =", "1/(X-100,004)");
  driver.click("Funktionsdiskussion");
  EXPECT_EQ(driver.text("1.Ableitung y' ="), "-1/(X-100,004)^2");
  driver.click("bestimmen");  // the first derivative is now taken as it stands
  driver.click("Funktionsdiskussion");
  EXPECT_TRUE(driver.messages().empty()) << driver.message();
}

// A long search for touching points, or a long evaluation, shows how far it has got in its list while its button says
// "Stopp", and Esc stops it with a word in the list, without closing the window.
TEST_F(CurveSketchingWindow, ALongComputationShowsItsProgressAndStopsWithEscape) {
  const struct {
    int page;
    const char* mode;  ///< a choice to click first, or none
    const char* function;
    const char* list;
    const char* progress;
    const char* stopped;
  } cases[] = {
      {4, "Tangenten vom Punkt(x,y) an die Funktion", "Funktion y =", "Ergebnisse",
       "Die Suche läuft: ", "Möglicherweise fehlen Tangenten, die Suche wurde abgebrochen."},
      {0, nullptr, "Funktion 1: y =", "Auswertung", "Die Auswertung läuft: ", "Die Auswertung wurde abgebrochen."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    // Each window opens on its example, not on the function that the last one was stopped on.
    terms::termspeicher.terme = {};
    open(c.page);
    if (c.mode) driver.click(c.mode);
    driver.set(c.function, "SIN(EXP(X^2))");
    driver.setPatience({.pumps = 1});
    driver.start("Berechnung");
    ASSERT_TRUE(driver.busy());
    EXPECT_EQ(driver.text("Stopp"), "Stopp");
    EXPECT_THAT(driver.items(c.list), ElementsAre(StartsWith(c.progress)));
    driver.key("Esc");
    driver.setPatience({});
    ASSERT_TRUE(driver.finish());
    EXPECT_EQ(driver.windowCount(), 1);
    EXPECT_EQ(driver.text("Berechnung"), "Berechnung");
    EXPECT_THAT(driver.items(c.list), Contains(c.stopped));
    driver.closeAll();
  }
}

TEST_F(CurveSketchingWindow, TheFunctionsPageEvaluatesAndFillsDerivativesAndTheLibrary) {
  open(0);
  EXPECT_THAT(driver.items("Auswertung"), Contains("Nullstelle x = 1.732"));
  EXPECT_THAT(driver.items("Funktionsbibliothek"), ElementsAre("X^2"));
  driver.set("Funktion 1: y =", "x^3");
  driver.click("f1'");
  EXPECT_EQ(driver.text("Funktion 2: y ="), "3*X^2");
  driver.click("f1'''");
  EXPECT_EQ(terms::termwert(driver.text("Funktion 5: y ="), 0), 6);
  {
    // Under the decimal comma a term the window writes shows it too, as the term reader takes it back.
    const Override<bool> decimalComma(base::dezimalkomma, true);
    driver.set("Funktion 1: y =", "3*X");
    driver.click("F(x)");
    EXPECT_EQ(terms::termwert(driver.text("Funktion 3: y ="), 2), 6);
    EXPECT_THAT(driver.text("Funktion 3: y ="), testing::Not(HasSubstr("1.5")));
  }
  // A derivative that cannot be formed is named and leaves the field as it was.
  driver.set("Funktion 1: y =", "X^-1");
  driver.click("f1'");
  EXPECT_EQ(driver.message(), "Die Ableitung von „X^-1“ kann nicht gebildet werden.");
  driver.click("OK");
  EXPECT_EQ(driver.text("Funktion 2: y ="), "3*X^2");
  driver.set("Funktion 1: y =", "x^3");
  // A click into function 4 makes it the field that a library entry goes to.
  driver.mouse("Funktion 4: y =", {5, 5});
  driver.set("Funktionsbibliothek", "X^2");
  EXPECT_EQ(driver.text("Funktion 4: y ="), "X^2");
  driver.select("Register", 2);
  EXPECT_THAT(driver.items("Funktionsbibliothek"), ElementsAre("1/X", "X^3"));
  driver.click("+");
  driver.set("Funktionsbibliothek", "X^3");
  driver.click("-");
  // Only the shown section loses the term; the recent list keeps its order and size.
  EXPECT_THAT(library(), ElementsAre("[0]", "X^2", "[1]", "X^3", "X^4", "[2]", "1/X"));
  driver.set("Intervall von", "2");
  driver.set("bis", "2");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), HasSubstr("Das Intervall ist leer"));
}

TEST_F(CurveSketchingWindow, DrawingRemembersTheFunctionAndRefusesForwardReferences) {
  open(0);
  driver.set("Funktion 1: y =", "sin(x)");
  driver.click("Darstellung");
  EXPECT_EQ(driver.windowCount(), 2);
  driver.key("Esc");
  EXPECT_THAT(library(), ElementsAre("[0]", "SIN(X)", "X^2", "[1]", "X^3", "X^4", "[2]", "1/X", "X^3"));
  driver.set("Funktion 2: y =", "F3+1");
  driver.click("Darstellung");
  EXPECT_THAT(driver.message(), HasSubstr("nicht auf sich selbst oder auf spätere"));
  driver.click("OK");
  EXPECT_EQ(driver.windowCount(), 1);
}

TEST_F(CurveSketchingWindow, TheValueTablePageDrawsItsFunctionsToo) {
  open(1);
  driver.set("Funktion 1: y =", "x^4");
  driver.set("Darstellung von", "Evolute");
  driver.click("Darstellung");
  EXPECT_EQ(driver.windowCount(), 2);
  driver.key("Esc");
  EXPECT_EQ(library().at(1), "X^4");
  const std::vector<std::string> table = driver.items("Wertetabelle");
  driver.set("x1 =", "1");
  driver.key("Enter");  // draws, and leaves the table as it is
  EXPECT_EQ(driver.windowCount(), 2);
  driver.key("Esc");
  EXPECT_EQ(driver.items("Wertetabelle"), table);
  EXPECT_EQ(terms::termspeicher.terme[6].find('X'), std::string::npos);  // the evolute's x, a curve in K
  EXPECT_FALSE(terms::termspeicher.terme[6].empty());
}

TEST_F(CurveSketchingWindow, IntegrationOpensTheIntegralsWindowWithFunctionsOneAndTwo) {
  open(0);
  driver.set("Funktion 2: y =", "x");
  driver.click("Integration");
  ASSERT_EQ(driver.windowCount(), 2);
  EXPECT_EQ(driver.text("f(x)"), "X^3-3*X");
  EXPECT_EQ(driver.text("Funktion g(x) ="), "X");
  driver.set("Funktion g(x) =", "2*x");
  driver.click("Stammfunktionen");
  driver.key("Esc");
  EXPECT_EQ(driver.windowCount(), 1);
  EXPECT_EQ(driver.text("Funktion 2: y ="), "2*X");
}

}  // namespace
}  // namespace topics::analysis
