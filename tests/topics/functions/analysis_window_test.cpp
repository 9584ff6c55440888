#include "topics/functions/analysis/analysis_window.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "base/plot_list.h"
#include "platform/files.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "plot/options.h"
#include "support/override.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class AnalysisWindow : public testing::Test {
 protected:
  void openPage(int page) {
    const support::Override<int> preselection(base::seitenwahl, page);
    driver.open<TForm13>();
  }

  support::Override<double> parameter{terms::termspeicher.P, 0};
  support::Override<plot::Options> options{plot::options, {}};
  support::Override<double> zoom{vergroesserung, 1};
  ui::Driver driver;
};

TEST_F(AnalysisWindow, TheQuadraticPageStartsWithAnExampleAndAnalysesOnEnter) {
  openPage(0);
  EXPECT_THAT(driver.items("Ergebnisse"), Contains("    Scheitelpunkt bei (1; -1) /  Diskriminante 1"));
  driver.set("Funktion 1: A", "");
  driver.set("Funktion 1: B", "");
  driver.set("Funktion 1: C", "");
  driver.set("Funktion 1: x1", "P");
  driver.set("Funktion 1: x2", "-3");
  driver.set("Parameter P =", "2");
  EXPECT_THAT(driver.dump(), HasSubstr("Y = (X-P)*(X+3)"));
  driver.key("Enter");
  EXPECT_THAT(driver.items("Ergebnisse"), Contains("    Funktion hat Nullstellen bei 2 und -3"));

  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("  Analyse von Funktion 1: Y = (X-P)*(X+3)\n"));
}

TEST_F(AnalysisWindow, BadInputGivesAMessageAndLeavesNoResultsOfTheLastInput) {
  openPage(0);
  // A term reads "X" as x and "2*" as 2, a cubic and another parabola: neither is the number typed.
  for (const auto& [text, message] : {std::pair{"abc", "„ABC“ ist für C von Funktion 2 keine Zahl."},
                                      std::pair{"X", "„X“ ist für C von Funktion 2 keine Zahl."},
                                      std::pair{"2*", "„2*“ ist für C von Funktion 2 keine Zahl."},
                                      std::pair{"1e309", "„1E309“ ist für C von Funktion 2 zu groß."}}) {
    driver.click("Berechnung");
    ASSERT_THAT(driver.items("Ergebnisse"), Not(IsEmpty()));
    driver.set("Funktion 2: C", text);
    driver.click("Berechnung");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_THAT(driver.items("Ergebnisse"), IsEmpty()) << text;
    driver.set("Funktion 2: C", "1,5");
  }
  // A parameter beyond what the graph can show never reaches the plot window's caption.
  driver.set("Funktion 2: C", "1,5");
  driver.set("Parameter P =", "1e308");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Parameter P: erlaubt sind Werte von -10^6 bis 10^6.");
  driver.click("OK");
  EXPECT_EQ(terms::termspeicher.P, 0);
}

TEST_F(AnalysisWindow, TheRootFindingPageRunsThreeMethodsOnNewtonsExample) {
  openPage(4);
  // x³ - 2x - 5 = 0 at 2.0945514815.
  EXPECT_EQ(driver.text("Ergebnis 3"), "x = 2.094551");
  driver.set("Funktion Y =", "x^2-2");
  driver.set("Startwert x0", "1");
  driver.set("Endwert x1", "2");
  driver.select("Verfahren 2", 3);
  driver.key("Enter");
  EXPECT_EQ(driver.text("Ergebnis 1"), "x = 1.414214");
  EXPECT_EQ(driver.text("Ergebnis 2"), "x = 1.414214");
  EXPECT_THAT(driver.items("Schritte 3"), Contains(" P  1\t (1 | -1)"));
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("X^2-2\nvon 1\nbis 2\nBisektion"));
}

TEST_F(AnalysisWindow, TheRootFindingPageRefusesAnIntervalWithoutChangeOfSign) {
  openPage(4);
  // Each refused input leaves no root of the last calculation standing as if it answered the new one.
  const struct {
    const char *field, *text, *message;
  } refused[] = {
      {"Endwert x1", "1", "größer"},
      {"Endwert x1", "2.05", "Vorzeichen"},
      {"Startwert x0", "abc", "keine Zahl"},
      {"Funktion Y =", "X^^2", ""},
  };
  for (const auto& r : refused) {
    driver.set("Funktion Y =", "X^3-2*X-5");
    driver.set("Startwert x0", "2");
    driver.set("Endwert x1", "3");
    driver.click("Berechnung");
    ASSERT_EQ(driver.text("Ergebnis 1"), "x = 2.094552");
    driver.set(r.field, r.text);
    driver.click("Berechnung");
    EXPECT_THAT(driver.message(), HasSubstr(r.message)) << r.text;
    EXPECT_FALSE(driver.message().empty()) << r.text;
    driver.click("OK");
    for (const char* result : {"Ergebnis 1", "Ergebnis 2", "Ergebnis 3"}) EXPECT_EQ(driver.text(result), "-") << r.text;
    EXPECT_THAT(driver.items("Schritte 1"), IsEmpty()) << r.text;
  }
}

// Method 8, x - C·f(x), with a factor or a bound that is no number: a message, and no root of the last run.
TEST_F(AnalysisWindow, TheRootFindingPageRefusesWhatIsNoNumber) {
  const struct {
    const char* field;
    const char* text;
    const char* message;
  } cases[] = {
      {"Faktor C", "", "Bitte geben Sie bei Faktor C eine Zahl ein."},
      {"Faktor C", "abc", "„abc“ ist für Faktor C keine Zahl."},
      {"Faktor C", "1e308", "Faktor C: erlaubt sind Werte von -1000 bis 1000."},
      {"Endwert x1", "1e308", "Endwert x1: erlaubt sind Werte von -10^12 bis 10^12."},
      {"Startwert x0", "1/0", "„1/0“ ist für Startwert x0 keine Zahl."},
      {"max.Einträge", "abc", "„abc“ ist für max.Einträge keine ganze Zahl."},
      {"Funktion Y =", "", "Bitte geben Sie bei Funktion Y einen Term ein."},
  };
  openPage(4);
  driver.select("Verfahren 1", 8);
  for (const auto& [field, text, message] : cases) {
    driver.key("Enter");
    ASSERT_EQ(driver.text("Ergebnis 2"), "x = 2.094552") << message;
    ASSERT_THAT(driver.items("Schritte 1"), testing::Not(testing::IsEmpty())) << message;
    const std::string kept = driver.text(field);
    driver.set(field, text);
    driver.key("Enter");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_EQ(driver.text("Ergebnis 1"), "-") << message;
    EXPECT_EQ(driver.text("Ergebnis 2"), "-") << message;
    EXPECT_THAT(driver.items("Schritte 1"), testing::IsEmpty()) << message;
    driver.set(field, kept);
  }
  // Fewer than 20 entries become 20, as the field then shows.
  driver.set("max.Einträge", "3");
  driver.key("Enter");
  EXPECT_EQ(driver.text("max.Einträge"), "20");
}

TEST_F(AnalysisWindow, TheQuadraturePageIntegratesTheSineOverOneArch) {
  openPage(5);
  EXPECT_EQ(driver.text("Ergebnis 2"), "I = 2");
  driver.set("Funktion Y =", "x^2");
  driver.set("bis x1", "3");
  driver.select("Verfahren 1", 15);
  driver.key("Enter");
  EXPECT_EQ(driver.text("Ergebnis 1"), "I = 9");
  EXPECT_EQ(driver.items("Schritte 1").back(), "Ende");
  driver.set("bis x1", "abc");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), HasSubstr("„abc“ ist für die Eingabe „bis x1“ keine Zahl."));
  driver.click("OK");
  EXPECT_EQ(driver.text("Ergebnis 1"), "-");
}

TEST_F(AnalysisWindow, TheRationalPageTellsHolesFromPolesAndRefusesAConstantDenominator) {
  openPage(2);
  EXPECT_THAT(driver.items("Ergebnisse"), Contains("Unstetigkeiten\tLoch bei -1; Pol bei 2; "));
  EXPECT_EQ(terms::termspeicher.terme[2], "0.25*X+0.25");
  driver.set("h0", "2");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Ergebnisse"), Contains("Nullstellen\t-1; 0; 1; "));
  for (const auto& [text, message] : {std::pair{"abc", "„ABC“ ist für Koeffizient g2 keine Zahl."},
                                      std::pair{"X", "„X“ ist für Koeffizient g2 keine Zahl."},
                                      std::pair{"2*", "„2*“ ist für Koeffizient g2 keine Zahl."},
                                      std::pair{"1e308", "Koeffizient g2: erlaubt sind Werte von -10^9 bis 10^9."}}) {
    driver.set("g2", "");
    driver.click("Berechnung");
    ASSERT_THAT(driver.items("Ergebnisse"), Contains("Nullstellen\t-1; 0; 1; "));
    driver.set("g2", text);
    driver.click("Berechnung");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_THAT(driver.items("Ergebnisse"), IsEmpty()) << text;
  }
  driver.set("g2", "");
  for (const char* field : {"h2", "h1"}) driver.set(field, "");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), HasSubstr("Nenner muss x enthalten"));
  driver.click("OK");
  EXPECT_EQ(terms::termspeicher.terme[1], "");
  EXPECT_TRUE(driver.items("Ergebnisse").empty());
}

// A coefficient that the function's text writes as 0 is 0, and its field says so: 10^-300·X³ over X² - 2 is no
// function but 0.
TEST_F(AnalysisWindow, TheRationalPageShowsACoefficientTooSmallToWriteAs0) {
  openPage(2);
  driver.set("g3", "1e-300");
  driver.set("g1", "");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), HasSubstr("Der Zähler darf nicht 0 sein"));
  driver.click("OK");
  EXPECT_EQ(driver.text("g3"), "0");
  driver.set("g3", "0.00015");  // written with four decimals, computed as typed
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(driver.text("g3"), "0.00015");
}

TEST_F(AnalysisWindow, TheDiscontinuityPageDecidesByMultiplicityAndTakesTheSignsOfTheLimitsFromTheNumerator) {
  openPage(17);
  EXPECT_EQ(driver.text("Befund"), "Polstelle bei x=1");
  EXPECT_EQ(driver.text("linksseitiger Grenzwert"), "-∞");
  EXPECT_EQ(driver.text("rechtsseitiger Grenzwert"), "+∞");
  EXPECT_EQ(driver.text("von links"), "x → 1-0");

  struct Case {
    std::array<const char*, 5> a3a2a1a0b;
    bool squared;
    std::string finding, left, right;
  };
  const Case cases[] = {
      {{"0", "1", "0", "-1", "-1"}, false, "Lücke bei x=1", "2", "2"},              // (x² - 1)/(x - 1)
      {{"0", "1", "-2", "1", "-1"}, true, "Lücke bei x=1", "1", "1"},               // (x - 1)²/(x - 1)²
      {{"0", "0", "0", "1", "-1"}, true, "Polstelle bei x=1", "+∞", "+∞"},          // 1/(x - 1)²
      {{"0", "0", "1", "-1", "-1"}, true, "Polstelle bei x=1", "-∞", "+∞"},         // (x - 1)/(x - 1)² = 1/(x - 1)
      {{"4", "4", "0", "0,1", "0"}, false, "Polstelle bei x=0", "-∞", "+∞"},        // steep beside the pole
      {{"0", "0", "-1", "0,5", "0,5"}, false, "Polstelle bei x=-0.5", "-∞", "+∞"},  // (-x + 0,5)/(x + 0,5)
      {{"0", "0", "0", "0", "2"}, true, "Lücke bei x=-2", "0", "0"},
  };
  for (const Case& c : cases) {
    if (driver.info("quadratischer Nenner").content != (c.squared ? "1" : "0")) driver.click("quadratischer Nenner");
    for (int i = 0; const char* name : {"a3", "a2", "a1", "a0", "b"}) driver.set(name, c.a3a2a1a0b[i++]);
    EXPECT_EQ(driver.text("Befund"), c.finding) << c.a3a2a1a0b[3];
    EXPECT_EQ(driver.text("linksseitiger Grenzwert"), c.left) << c.finding;
    EXPECT_EQ(driver.text("rechtsseitiger Grenzwert"), c.right) << c.finding;
  }
  driver.set("b", "0");
  EXPECT_EQ(driver.text("von links"), "x → 0-0");
  EXPECT_EQ(driver.text("von rechts"), "x → 0+0");
}

TEST_F(AnalysisWindow, TheSequencePageFindsLimitsAndSumsAndStopsALongSum) {
  openPage(6);
  EXPECT_EQ(driver.text("Grenzwert A"), "1");
  // 100 + (-1 + 1/2 - 1/3 + … + 1/100)
  EXPECT_EQ(driver.text("Partialsumme A"), "99.3118");
  EXPECT_EQ(driver.items("Glieder")[1], "  2\t1.5\t1.5");

  driver.set("A(K) =", "ln(k)");
  driver.set("B(K) =", "1/k^2");
  driver.key("Enter");
  // ln k grows beyond every bound: determinately divergent.
  EXPECT_EQ(driver.text("Grenzwert A"), "+∞");
  EXPECT_EQ(driver.text("Grenzwert B"), "0");

  driver.set("A(K) =", "A(K-1)+A(K-2)");
  driver.set("rekursive Startwerte A(K-1) =", "1");
  driver.set("A(K-2) =", "1");
  driver.set("bis", "10");
  driver.key("Enter");
  EXPECT_EQ(driver.items("Glieder").front(), "  3\t2\t4");
  EXPECT_EQ(driver.text("Partialsumme A"), "143");  // F(1) + … + F(10) = F(12) - 1
  // Each member adds at least 1, the one two back, to the one before.
  EXPECT_EQ(driver.text("Grenzwert A"), "+∞");
  driver.set("A(K) =", "COS(A(K-1))");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Grenzwert A"), "0.74");  // the root of cos x = x, 0.739085…
  driver.set("A(K) =", "-A(K-1)");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Grenzwert A"), "unbestimmt");
  driver.set("A(K) =", "(-1)^K");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Grenzwert A"), "unbestimmt");

  driver.set("A(K) =", "1/K^2");
  driver.set("bis", "-1");
  driver.start("Berechnung");
  ASSERT_TRUE(driver.busy());
  EXPECT_TRUE(driver.has("Abbruch"));
  driver.key("Esc");
  EXPECT_TRUE(driver.finish());
  EXPECT_EQ(driver.text("bis"), "2147483646");
  EXPECT_EQ(driver.info("bis").control->hint(), "Verwendet wird 2147483646 statt „-1“.");
  EXPECT_EQ(driver.text("Partialsumme A"), "");
  EXPECT_EQ(driver.windowCount(), 1);

  driver.set("rekursive Startwerte A(K-1) =", "1e308");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Startwert A(K-1): erlaubt sind Werte von -10^10 bis 10^10.");
  driver.click("OK");
  for (const auto& [typed, message] :
       {std::pair{"ABC", "„ABC“ ist für A(K) kein lesbarer Term: „ABC“ an Stelle 1 ist kein Name der Termsprache."},
        // K is renamed where it stands alone, never inside a name or after a number.
        {"FAK(K)", "„FAK(K)“ ist für A(K) kein lesbarer Term: „FAK“ an Stelle 1 ist kein Name der Termsprache."},
        {"2K+1",
         "„2K+1“ ist für A(K) kein lesbarer Term: vor „K“ an Stelle 2 fehlt das Malzeichen „*“: 2*K, nicht 2K."},
        {"K;2",
         "„K;2“ ist für A(K) kein lesbarer Term: „;“ an Stelle 2 setzt nur den "
         "Parameter P, den der Term nirgends liest; ein Dezimalkomma ist „,“."},
        {"1/0", "„1/0“ ist für A(K) an keiner Stelle definiert."}}) {
    driver.set("A(K) =", typed);
    driver.click("Berechnung");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
  }
}

TEST_F(AnalysisWindow, TheSpecialSequencePageFillsInTheMissingQuantities) {
  openPage(7);
  EXPECT_EQ(driver.text("Glied A(N)"), "0.125");
  EXPECT_EQ(driver.text("Summe S(N)"), "3.875");
  EXPECT_EQ(driver.text("Summe der Reihe"), "Summe der Reihe 4");
  EXPECT_EQ(driver.text("Zahlenfolge"), "Zahlenfolge A(K) = 2*(0.5)^(K-1)");
  // The table runs to its last index, past members that round to 0.
  EXPECT_EQ(driver.items("Glieder").size(), 500);

  driver.click("Arithmetische Zahlenfolge");
  for (const char* field : {"Differenz/Quotient", "Anzahl N", "Glied A(N)", "Summe S(N)"}) driver.set(field, "");
  driver.set("Glied A(1)", "1");
  driver.set("Differenz/Quotient", "1");
  driver.set("Summe S(N)", "15");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Anzahl N"), "5");
  EXPECT_EQ(driver.text("Zahlenfolge"), "Zahlenfolge A(K) = 0+1*K");
  EXPECT_EQ(driver.text("Partialsumme von bis"), "Partialsumme 5050");

  driver.set("Summe S(N)", "16");
  driver.set("Anzahl N", "");
  driver.set("Glied A(N)", "");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), HasSubstr("keine eindeutige Lösung"));
  driver.click("OK");
  EXPECT_EQ(terms::termspeicher.terme[6], "");

  // A given number of members is a whole number from 1 on.
  driver.set("Glied A(1)", "1");
  driver.set("Differenz/Quotient", "1");
  driver.set("Summe S(N)", "");
  for (const auto& [count, message] : {std::pair{"0", "Anzahl N: erlaubt sind ganze Zahlen von 1 bis 999999999999999."},
                                       {"2,5", "„2,5“ ist für Anzahl N keine ganze Zahl."}}) {
    driver.set("Anzahl N", count);
    driver.click("Berechnung");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
  }
  driver.set("Anzahl N", "4");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Summe S(N)"), "10");  // 1 + 2 + 3 + 4
  // The three quantities typed first give the sequence: they stay as typed, and a fourth gives way, saying so.
  driver.set("Differenz/Quotient", "1.0");
  driver.set("Summe S(N)", "11");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Differenz/Quotient"), "1.0");
  EXPECT_EQ(driver.text("Summe S(N)"), "10");
  EXPECT_EQ(driver.info("Summe S(N)").control->hint(), "Verwendet wird 10 statt „11“.");
}

TEST_F(AnalysisWindow, ZoomAndGridsChangeThePicture) {
  openPage(0);
  driver.click("Vergrößern");
  EXPECT_DOUBLE_EQ(vergroesserung, 1 / 1.1);
  driver.wheel("Vorschau", {100, 100}, -1);  // back widens the interval by a notch
  EXPECT_DOUBLE_EQ(vergroesserung, 1.2 / 1.1);
  driver.wheel("Vorschau", {100, 100}, 2);  // forward zooms in
  EXPECT_DOUBLE_EQ(vergroesserung, 1 / 1.2 / 1.1);
  driver.click("Grundeinstellung");
  EXPECT_EQ(vergroesserung, 1);
  driver.menu("Gitter");
  EXPECT_FALSE(plot::options.grid);
  driver.click("Millimetergitter");
  EXPECT_TRUE(plot::options.millimeterGrid);
}

// The preview of the quadratic functions leaves out a function while one of its fields holds no number.
TEST_F(AnalysisWindow, TheQuadraticPreviewLeavesOutAFunctionWithAFieldThatHoldsNoNumber) {
  openPage(0);
  ASSERT_THAT(driver.items("Vorschau"), Contains("Y = 1*X^2-2*X"));
  for (const std::string& text : {std::string("abc"), std::string("1e308"), std::string(10'000, '9')}) {
    driver.set("Funktion 1: A", text);
    EXPECT_THAT(driver.items("Vorschau"), Not(Contains(HasSubstr("*X^2-2*X"))));
    EXPECT_THAT(driver.items("Vorschau"), Contains("Y = (X+2)*(X-P)"));
  }
}

// The preview leaves out a polynomial while a coefficient is no number or lies beyond what a graph can show.
TEST_F(AnalysisWindow, ThePolynomialPreviewLeavesOutACoefficientItCannotDraw) {
  openPage(3);
  ASSERT_THAT(driver.items("Vorschau"), Contains("Y = X^3 -2*X^2 -5*X +6"));
  for (const char* text : {"abc", "1e308", "1/0"}) {
    driver.set("A2", text);
    EXPECT_THAT(driver.items("Vorschau"), Not(Contains(HasSubstr("Y = X^3")))) << text;
    EXPECT_THAT(driver.items("Vorschau"), Contains("Y = 2*X^2 -X -1")) << text;
  }
}

TEST_F(AnalysisWindow, PolynomialCoefficientsGoToAFileAndComeBack) {
  openPage(3);
  EXPECT_THAT(driver.items("Ergebnisse"), Contains("  A(x) = (x -1)(x -3)(x + 2)"));
  EXPECT_EQ(terms::termspeicher.terme[7], "X -1");
  driver.set("B0", "2,5");
  driver.key("Enter");
  EXPECT_THAT(driver.message(), HasSubstr("B0 „2,5“ ist keine ganze Zahl"));
  driver.click("OK");
  {
    const support::Override<bool> comma(base::dezimalkomma, true);
    driver.set("B0", "1.000");
    driver.key("Enter");
    EXPECT_EQ(driver.message(),
              "„1.000“ ist für B0 nicht eindeutig; das Dezimalzeichen ist das Komma (1000 oder 1,000).");
    driver.click("OK");
    driver.set("B0", "2,5");
  }

  // A coefficient that its field refuses is refused at saving too, so that no file is written that the page could not
  // read back.
  const platform::TemporaryFolder folder;
  const std::string path = folder.path("paar.kop");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  EXPECT_EQ(driver.message(), "„2,5“ ist für B0 keine ganze Zahl.");
  driver.click("OK");
  EXPECT_FALSE(platform::fileExists(path));
  driver.set("B0", "-7");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  const platform::Lines saved = platform::readLines(path);
  ASSERT_EQ(saved.size(), 18);
  EXPECT_EQ(saved[8], "6");
  EXPECT_EQ(saved[17], "-7");

  driver.click("Beispieldaten");
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_EQ(driver.text("A0"), "6");
  EXPECT_EQ(driver.text("B0"), "-7");
  // A file that holds such a coefficient, from before, is refused with its line and changes nothing.
  platform::Lines older = saved;
  older[17] = "2,5";
  platform::writeDataLines(path, older);
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_THAT(driver.message(), HasSubstr("Zeile 18 der Datei: „2,5“ ist für B0 keine ganze Zahl"));
  driver.click("OK");
  EXPECT_EQ(driver.text("B0"), "-7");

  platform::writeDataLines(path, platform::Lines(19, "1"));
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_THAT(driver.message(), HasSubstr("mehr als 18 Zeilen"));
  driver.click("OK");
  EXPECT_EQ(driver.text("A0"), "6");
}

TEST_F(AnalysisWindow, TheProbabilityPaperSkipsEmptyCellsAndKeepsItsValuesInFiles) {
  openPage(18);
  const std::string example = driver.text("Korrelationskoeffizient");
  EXPECT_THAT(example, testing::StartsWith("0.99"));
  driver.cell("Messwerte", 0, 50, "5");  // far below the others, after a gap
  driver.click("Auswertung");
  EXPECT_NE(driver.text("Korrelationskoeffizient"), example);

  const platform::TemporaryFolder folder;
  const std::string path = folder.path("werte.mne");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  const platform::Lines saved = platform::readLines(path);
  ASSERT_EQ(saved.size(), 202);
  EXPECT_EQ(saved[0], "3.5395");
  EXPECT_EQ(saved[100], "5");

  driver.click("Beispieldaten");
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_EQ(driver.items("Messwerte").at(50), "5\t");

  driver.cell("Messwerte", 1, 3, "abc");
  driver.key("Enter");
  EXPECT_EQ(driver.message(), "„abc“ ist für Messwerte, Zeile 4, Spalte 2 keine Zahl.");
  driver.click("OK");
  driver.cell("Messwerte", 1, 3, "1e308");
  driver.key("Enter");
  EXPECT_EQ(driver.message(), "Messwerte, Zeile 4, Spalte 2: erlaubt sind Werte von -10^10 bis 10^10.");
  driver.click("OK");
}

TEST_F(AnalysisWindow, ThePiecesOfAFunctionGoToTheSlotsWithTheirParameters) {
  openPage(11);
  EXPECT_EQ(terms::termspeicher.terme[2], "X^2/4");
  driver.set("Term 1", "P*X");
  driver.set("P =", "2,5");
  driver.set("bis 1", "abc");
  // A bound that is no number leaves the preview empty, and "Darstellung" names it.
  EXPECT_THAT(driver.dump(), testing::Not(HasSubstr("Y = P*X")));
  driver.click("Darstellung");
  EXPECT_EQ(driver.message(), "„ABC“ ist für Ende von Stück 1 keine Zahl.");
  driver.click("OK");
  driver.set("bis 1", "0");
  EXPECT_THAT(driver.dump(), HasSubstr("Y = P*X"));
  EXPECT_EQ(terms::termspeicher.terme[1], "P*X");
  EXPECT_DOUBLE_EQ(terms::termspeicher.P, 2.5);
}

TEST_F(AnalysisWindow, ThePiecewisePicturePutsBackThePlotListItDrawsFrom) {
  openPage(11);
  base::zeichenlisteleeren();
  base::zeichenlistefunktion("SIN(X)");  // what an open plot window may be showing
  driver.set("P =", "2");
  driver.dump();
  base::zeichenlisteanfang();
  EXPECT_EQ(base::zeichenlistetextlesen(), "#F");
  EXPECT_EQ(base::zeichenlistetextlesen(), "SIN(X)");
  EXPECT_TRUE(base::zeichenlisteende());
}

}  // namespace
}  // namespace topics::functions
