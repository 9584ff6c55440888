#include "topics/algebra/workbench/algebra_window.h"

#include <gmock/gmock.h>

#include <tuple>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"

namespace topics::algebra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class AlgebraWindow : public testing::Test {
 protected:
  void openPage(int page) {
    const support::Override<int> preselection(base::seitenwahl, page);
    driver.open<TFalgebra>();
  }

  support::Override<double> zoom{bereichsfaktor, 1};
  ui::Driver driver;
};

TEST_F(AlgebraWindow, WithoutAPageItOpensTheLinearSystemSolved) {
  openPage(-1);
  EXPECT_EQ(driver.text(1), "Lineares Gleichungssystem");
  // 2x1 + x2 - x3 = 8, -3x1 - x2 + 2x3 = -11, -2x1 + x2 + 2x3 = -3: 2, 3, -1.
  EXPECT_THAT(driver.items("Lösung"), testing::IsSupersetOf({"    X1 = 2", "    X2 = 3", "    X3 = -1"}));
  // No picture on this page: no zoom and no grids.
  EXPECT_FALSE(driver.has("Vergrößern"));
  EXPECT_FALSE(driver.has("Gitternetz"));
  EXPECT_FALSE(driver.has("Darstellung"));
}

TEST_F(AlgebraWindow, TheSizeOfTheSystemSizesTheGridAndEnterSolvesIt) {
  openPage(0);
  driver.set("Variablen", 2);
  driver.set("Gleichungen", 2);
  EXPECT_THAT(driver.items("Koeffizienten").at(0), "A1\tA2\tB");
  EXPECT_TRUE(driver.has("Darstellung"));
  driver.cell("Koeffizienten", 0, 1, "2*PI");
  driver.cell("Koeffizienten", 1, 1, "1");
  driver.cell("Koeffizienten", 2, 1, "2*PI+1");
  driver.cell("Koeffizienten", 0, 2, "1");
  driver.cell("Koeffizienten", 1, 2, "-1");
  driver.cell("Koeffizienten", 2, 2, "0,5");
  driver.key("Enter");
  // (2π + 1) x = 2π + 1.5.
  EXPECT_THAT(driver.items("Lösung"), Contains(HasSubstr("    X1 = 1.068651")));

  driver.cell("Koeffizienten", 1, 2, "abc");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "„abc“ ist für A2 in Zeile 2 keine Zahl.");
  driver.click("OK");
  EXPECT_THAT(driver.items("Lösung"), testing::IsEmpty());  // no solution of the last system stays
  // The graph reads the cells as the calculation does: it draws no 0 for a cell that holds no number.
  driver.click("Darstellung");
  EXPECT_EQ(driver.message(), "„abc“ ist für A2 in Zeile 2 keine Zahl.");
  driver.click("OK");
  // An empty coefficient is the 0 that the cell then shows.
  driver.cell("Koeffizienten", 1, 2, "");
  driver.click("Berechnung");
  EXPECT_THAT(driver.items("Koeffizienten").at(2), "1\t0\t0,5");
  EXPECT_THAT(driver.items("Lösung"), Contains(HasSubstr("    X1 = 0.5")));
  driver.cell("Koeffizienten", 1, 2, "1e308");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "A2 in Zeile 2: erlaubt sind Werte von -10^150 bis 10^150.");
  driver.click("OK");
}

TEST_F(AlgebraWindow, ExamplesOpenWithTheirSize) {
  openPage(0);
  driver.set("Beispiel", "10");
  EXPECT_EQ(driver.text("Variablen"), "10");
  EXPECT_EQ(driver.items("Koeffizienten").size(), 11);
  driver.click("Berechnung");
  // The tridiagonal matrix 2, -1 of order 10 has the determinant 11.
  EXPECT_THAT(driver.items("Lösung"), Contains(" Determinante der Koeffizientenmatrix 11"));
  driver.set("Beispiel", "7");
  driver.click("Berechnung");
  EXPECT_THAT(driver.items("Lösung"), Contains(HasSubstr("Pseudolösung")));
}

TEST_F(AlgebraWindow, ASystemGoesToItsFileAndBack) {
  openPage(0);
  driver.set("Beispiel", "6");
  driver.cell("Koeffizienten", 0, 1, "2*PI");
  const platform::TemporaryFolder folder;
  const std::string path = folder.path("system.gle");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  const platform::Lines saved = platform::readLines(path);
  EXPECT_THAT(saved, ElementsAre("2", "3", "2*PI", "1", "1", "6", "1", "-1", "2", "5"));

  driver.set("Beispiel", "10");
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_EQ(driver.text("Variablen"), "3");
  EXPECT_EQ(driver.text("Gleichungen"), "2");
  EXPECT_THAT(driver.items("Koeffizienten"), ElementsAre("A1\tA2\tA3\tB", "2*PI\t1\t1\t6", "1\t-1\t2\t5"));

  // Counts out of range, or fewer cells than they need, change nothing.
  for (const platform::Lines& damaged : {platform::Lines{"26", "3"}, platform::Lines{"2", "x"},
                                         platform::Lines{"2", "3", "1", "2"}, platform::Lines{}}) {
    platform::writeDataLines(path, damaged);
    driver.answerFileDialog(path);
    driver.menu("Daten laden");
    EXPECT_THAT(driver.message(), HasSubstr("Datei")) << damaged.size();
    driver.click("OK");
    EXPECT_EQ(driver.text("Variablen"), "3");
    EXPECT_THAT(driver.items("Koeffizienten").at(1), "2*PI\t1\t1\t6");
  }
}

// A result that no longer answers the inputs is gone as they change: loaded, typed or resized.
TEST_F(AlgebraWindow, ResultsOfOtherInputsAreCleared) {
  const platform::TemporaryFolder folder;
  openPage(2);
  ASSERT_FALSE(driver.items("Eigenwerte").empty());
  // A = [[2, 1], [1, 2]] has the determinant 3 and the eigenvalues 1 and 3.
  const std::string matrices = folder.path("a.mat");
  platform::writeDataLines(matrices, {"2", "2", "1", "1", "2", "0", "0", "0", "0"});
  driver.answerFileDialog(matrices);
  driver.menu("Daten laden");
  EXPECT_EQ(driver.text("det A"), "3");
  EXPECT_THAT(driver.items("Eigenwerte"), IsEmpty());
  driver.click("Eigenwert berechnen");
  EXPECT_THAT(driver.items("Eigenwerte"), Contains(HasSubstr("3")));
  driver.cell("Matrix", 0, 0, "5");
  EXPECT_EQ(driver.text("det A"), "");
  EXPECT_THAT(driver.items("Eigenwerte"), IsEmpty());
  driver.click("Matrix A anzeigen");
  EXPECT_EQ(driver.text("det A"), "9");
  driver.close();

  for (const int page : {0, 1}) {
    openPage(page);
    ASSERT_FALSE(driver.items("Lösung").empty()) << page;
    const std::string system = folder.path("s.gle");
    platform::writeDataLines(system, {"2", "3", "1", "1", "1", "6", "1", "-1", "2", "5"});
    driver.answerFileDialog(system);
    driver.menu("Daten laden");
    EXPECT_THAT(driver.items("Lösung"), IsEmpty()) << page;
    driver.click("Berechnung");
    ASSERT_FALSE(driver.items("Lösung").empty()) << page;
    driver.cell("Koeffizienten", 0, 1, "3");
    EXPECT_THAT(driver.items("Lösung"), IsEmpty()) << page;
    driver.close();
  }
}

TEST_F(AlgebraWindow, TheProtocolRestatesTheSystem) {
  openPage(0);
  driver.set("Beispiel", "2");
  driver.click("Berechnung");
  driver.menu("Kopieren");
  EXPECT_THAT(
      ui::clipboard::text(),
      HasSubstr("Lineares Gleichungssystem\n2 Variablen\n2 Gleichungen\n \nA1\tA2\tB\t \n1\t1\t3\t \n1\t-1\t1\t "
                "\n \nLösung\n Lösung des Gleichungssystems\n    X1 = 2\n"));
}

// A smaller size drops the rows beyond it from the system: where one holds a typed coefficient, it asks first.
TEST_F(AlgebraWindow, ASmallerSystemAsksBeforeItDropsTypedCoefficients) {
  openPage(0);
  driver.set("Variablen", 2);
  driver.set("Gleichungen", 3);
  driver.cell("Koeffizienten", 0, 3, "7");
  driver.set("Gleichungen", 2);
  EXPECT_THAT(driver.message(), HasSubstr("nicht gespeichert"));
  driver.click("Nein");
  EXPECT_EQ(driver.text("Gleichungen"), "3");
  EXPECT_THAT(driver.items("Koeffizienten").at(3), StartsWith("7\t"));
  driver.set("Gleichungen", 2);
  driver.click("Ja");
  EXPECT_EQ(driver.items("Koeffizienten").size(), 3);
  driver.set("Gleichungen", 3);
  EXPECT_EQ(driver.message(), "") << "a larger size drops nothing";
  EXPECT_EQ(driver.items("Koeffizienten").at(3), "\t\t");
}

TEST_F(AlgebraWindow, TheIntegerPageSolvesOverTheIntegers) {
  openPage(1);
  EXPECT_EQ(driver.text(1), "Diophantisches Gleichungssystem");
  EXPECT_FALSE(driver.has("Gleichungen"));
  EXPECT_FALSE(driver.has("Darstellung"));
  // 3x + 5y = 22.
  EXPECT_THAT(driver.items("Lösung"), Contains("    X1 = -1-5·k"));
  driver.set("Variablen", 3);
  EXPECT_EQ(driver.items("Koeffizienten").size(), 3);
  driver.cell("Koeffizienten", 0, 2, "1.5");
  driver.key("Enter");
  EXPECT_EQ(driver.message(), "„1.5“ ist für A1 in Zeile 2 keine ganze Zahl.");
  driver.click("OK");
  driver.set("Beispiel", "2");
  EXPECT_THAT(driver.message(), HasSubstr("nicht gespeichert")) << "the typed coefficient";
  driver.click("Ja");
  driver.click("Berechnung");
  EXPECT_THAT(driver.items("Lösung"), Contains("    X2 = 25-7·k"));
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("Diophantisches Gleichungssystem\n3 Variablen\n \nA1\tA2\tA3\tB\t \n"));
}

TEST_F(AlgebraWindow, TheMatrixPageTakesTheGridOverBeforeItComputes) {
  openPage(2);
  EXPECT_EQ(driver.text("det A"), "4");
  EXPECT_THAT(driver.items("Eigenwerte"), Contains("\t0.585786"));
  driver.set("Ordnung", 2);
  driver.click("Matrizen löschen");
  for (const auto& [c, r, text] : {std::tuple{0, 0, "1"}, {1, 0, "2"}, {0, 1, "3"}, {1, 1, "2*2"}}) {
    driver.cell("Matrix", c, r, text);
  }
  driver.click("Inverse Matrix zu A");
  EXPECT_THAT(driver.items("Matrix"), ElementsAre("-2\t1", "1.5\t-0.5"));
  EXPECT_EQ(driver.text("det A"), "-2");
  // A result in the grid is not taken for A: the transpose is that of the matrix typed before.
  driver.cell("Matrix", 0, 0, "9");
  driver.click("Transponierte Matrix zu A");
  EXPECT_THAT(driver.items("Matrix"), ElementsAre("1\t3", "2\t4"));
  // "Anzeige in Matrix B kopieren" makes it B; A · B is then A itself.
  driver.cell("Matrix", 0, 0, "1");
  driver.cell("Matrix", 1, 0, "0");
  driver.cell("Matrix", 0, 1, "0");
  driver.cell("Matrix", 1, 1, "1");
  driver.click("Anzeige in Matrix B kopieren");
  driver.click("A · B");
  EXPECT_THAT(driver.items("Matrix"), ElementsAre("1\t2", "3\t4"));
  driver.set("Exponent", "3");
  driver.click("A^n =");
  EXPECT_THAT(driver.items("Matrix"), ElementsAre("37\t54", "81\t118"));

  // The eigenvalues are those of the matrix being typed.
  driver.click("Matrix A anzeigen");
  driver.cell("Matrix", 0, 0, "0");
  driver.cell("Matrix", 1, 0, "-1");
  driver.cell("Matrix", 0, 1, "1");
  driver.cell("Matrix", 1, 1, "0");
  driver.click("Eigenwert berechnen");
  EXPECT_THAT(driver.items("Eigenwerte"),
              ElementsAre("Eigenwerte", "\t-1·i", "\t1·i", "Eigenvektoren ", "\t( -1·i ; 1 ) ", "\t( 1·i ; 1 ) "));
  EXPECT_EQ(driver.text("det A"), "1");
  // (i)(i) - (-1)(1) = 0.
  EXPECT_EQ(driver.text("det A+i·B"), "0");

  driver.cell("Matrix", 0, 0, "1");
  driver.cell("Matrix", 1, 0, "2");
  driver.cell("Matrix", 0, 1, "2");
  driver.cell("Matrix", 1, 1, "4");
  driver.click("Inverse Matrix zu A");
  EXPECT_EQ(driver.message(), "Für diese Eingaben gibt es keine eindeutige Lösung.");
  driver.click("OK");
  driver.click("QR-Zerlegung von A");
  EXPECT_EQ(driver.message(), "Die Zeilen der Matrix sind linear abhängig.");
  driver.click("OK");
  driver.cell("Matrix", 1, 1, "(");
  driver.click("A²");
  EXPECT_EQ(driver.message(), "„(“ ist für Matrix A, Zeile 2, Spalte 2 keine Zahl.");
  driver.click("OK");
  driver.cell("Matrix", 1, 1, std::string(10'000, '('));  // quoted by its first 40 characters
  driver.click("A²");
  EXPECT_EQ(driver.message(), "„" + std::string(40, '(') + "…“ ist für Matrix A, Zeile 2, Spalte 2 keine Zahl.");
  driver.click("OK");
  EXPECT_EQ(driver.text("det A"), "") << "no determinant of the last matrices stays";
}

// The grid shows a result with the decimal mark, so that it reads back as shown: with the comma, "1.125" would be
// refused as a thousand and something.
TEST_F(AlgebraWindow, TheMatrixGridShowsResultsWithTheDecimalMark) {
  const support::Override<bool> comma(base::dezimalkomma, true);
  openPage(2);
  driver.set("Ordnung", 2);
  driver.click("Matrizen löschen");
  for (const auto& [c, r, text] : {std::tuple{0, 0, "8/9"}, {1, 0, "0"}, {0, 1, "0"}, {1, 1, "1"}}) {
    driver.cell("Matrix", c, r, text);
  }
  driver.click("Inverse Matrix zu A");
  EXPECT_THAT(driver.items("Matrix"), ElementsAre("1,125\t0", "0\t1"));
  driver.click("Anzeige in Matrix A kopieren");
  EXPECT_EQ(driver.message(), "");
  driver.click("Matrix A anzeigen");
  EXPECT_THAT(driver.items("Matrix"), ElementsAre("1,125\t0", "0\t1"));
}

TEST_F(AlgebraWindow, MatricesGoToTheirFileAndBack) {
  openPage(2);
  driver.set("Ordnung", 2);
  driver.click("Matrizen löschen");
  driver.cell("Matrix", 0, 0, "1/3");
  driver.cell("Matrix", 1, 0, "2,5");
  driver.cell("Matrix", 0, 1, "-0");
  driver.click("Matrix B anzeigen");
  driver.cell("Matrix", 1, 1, "7");
  driver.click("Matrix A anzeigen");
  const platform::TemporaryFolder folder;
  const std::string path = folder.path("matrizen.mat");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  EXPECT_THAT(platform::readLines(path), ElementsAre("2", "0.33333333", "2.5", "0", "0", "0", "0", "0", "7"));

  driver.set("Beispiel", "Pascalsche Matrix");
  EXPECT_EQ(driver.text("Ordnung"), "5");
  EXPECT_EQ(driver.text("det A"), "1");
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_EQ(driver.text("Ordnung"), "2");
  EXPECT_THAT(driver.items("Matrix"), ElementsAre("0.33333333\t2.5", "0\t0"));
  EXPECT_EQ(driver.text("det B"), "0");

  for (const platform::Lines& damaged : {platform::Lines{"12"}, platform::Lines{"2", "1", "2", "3"},
                                         platform::Lines{"2", "1", "2", "3", "4", "a", "6", "7", "8"}}) {
    platform::writeDataLines(path, damaged);
    driver.answerFileDialog(path);
    driver.menu("Daten laden");
    EXPECT_THAT(driver.message(), HasSubstr("Datei")) << damaged.size();
    driver.click("OK");
    EXPECT_THAT(driver.items("Matrix"), ElementsAre("0.33333333\t2.5", "0\t0"));
  }
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("Matrix A\n0.333\t2.5\t\n0\t0\t\nDeterminante A = 0\n \nMatrix B\n"));
}

TEST_F(AlgebraWindow, TheEquationPagesSolveAndDraw) {
  openPage(3);
  EXPECT_THAT(driver.items("Lösungen"), ElementsAre("X = -1.532089", "X = -0.347296", "X = 1.879385"));
  EXPECT_TRUE(driver.has("Vergrößern"));
  EXPECT_TRUE(driver.has("Millimeternetz"));
  driver.set("linke Seite", "x^3");
  driver.set("rechte Seite", "500");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Lösungen"), ElementsAre("X = 7.937005"));
  driver.menu("Kopieren");
  EXPECT_EQ(ui::clipboard::text(),
            "Iterative Lösung einer Gleichung\n \nGleichung\nX^3 = 500\n \n"
            "Lösungen im Intervall von -100 bis 100\nX = 7.937005\n");
  driver.set("rechte Seite", "");
  driver.key("Enter");
  EXPECT_EQ(driver.message(), "Bitte geben Sie bei rechte Seite einen Term ein.");
  driver.click("OK");
  driver.set("rechte Seite", "SIN(");
  driver.key("Enter");
  EXPECT_FALSE(driver.message().empty());
  driver.click("OK");
  EXPECT_THAT(driver.items("Lösungen"), IsEmpty());

  // A bound that is no number is refused by name, and the solutions of the last equation go.
  driver.set("rechte Seite", "500");
  const support::Refusal bounds[] = {
      {"Lösungen im Intervall von", "", "Bitte geben Sie bei Intervallanfang eine Zahl ein."},
      {"Lösungen im Intervall von", "abc", "„abc“ ist für Intervallanfang keine Zahl."},
      {"bis", "1/0", "„1/0“ ist für Intervallende keine Zahl."},
      {"bis", "1e13", "Intervallende: erlaubt sind Werte von -10^12 bis 10^12."},
  };
  for (const support::Refusal& refusal : bounds) {
    driver.key("Enter");
    ASSERT_THAT(driver.items("Lösungen"), ElementsAre("X = 7.937005"));
    support::expectRefusal(driver, refusal, [&] { driver.key("Enter"); });
    EXPECT_THAT(driver.items("Lösungen"), IsEmpty()) << refusal.message;
    driver.set("Lösungen im Intervall von", "-100");
    driver.set("bis", "100");
  }

  // An end below the start is replaced by start + 5, and the field shows and marks the range searched.
  driver.set("Lösungen im Intervall von", "8");
  driver.set("bis", "-8");
  driver.key("Enter");
  EXPECT_EQ(driver.text("bis"), "13");
  EXPECT_EQ(driver.info("bis").control->hint(), "Verwendet wird 13 statt „-8“.");
  EXPECT_THAT(driver.items("Lösungen"), ElementsAre("Keine Lösung gefunden"));

  driver.close();
  openPage(19);
  EXPECT_THAT(driver.items("Lösungen"), ElementsAre("[ -100 ; -2 [", "] 2 ; 100 ]"));
  driver.click("Vergrößern");
  driver.click("Vergrößern");
  EXPECT_NEAR(bereichsfaktor, 1 / 1.21, 1e-12);
  driver.click("Grundeinstellung");
  EXPECT_EQ(bereichsfaktor, 1);
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("Ungleichung\nX^2 > 4\n"));
}

TEST_F(AlgebraWindow, ThePolynomialPageSolvesUpToTheSixthDegree) {
  openPage(4);
  // x(x² - 1)(x² - 4).
  EXPECT_EQ(driver.text("Polynom"), "f(x) = X^5 - 5*X^3 + 4*X");
  EXPECT_EQ(driver.text("la37"), "x5 = -2");
  for (const char* field : {"a5", "a3", "a1"}) driver.set(field, "");
  driver.set("a6", "1");
  driver.set("a0", "1");
  driver.key("Enter");
  EXPECT_EQ(driver.text("la38"), "x6 = -0.86603-0.5*i");
  EXPECT_EQ(driver.text("1.Ableitung"), "1.Ableitung : Y = 6*X^5");
  EXPECT_EQ(driver.text("2.Ableitung"), "2.Ableitung : Y = 30*X^4");
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("Ganzrationale Gleichung\n0 = X^6 + 1\nLösungen\nx1 = "));
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("Funktion f(x) = X^6 + 1\n1.Ableitung : Y = 6*X^5\n"));
}

TEST_F(AlgebraWindow, ThePolynomialPageWritesItsTermsWithTheDecimalMark) {
  const support::Override<bool> comma(base::dezimalkomma, true);
  openPage(4);
  driver.set("a4", "0,5");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Polynom"), "f(x) = X^5 + 0,5*X^4 - 5*X^3 + 4*X");
  EXPECT_EQ(driver.text("1.Ableitung"), "1.Ableitung : Y = 5*X^4 + 2*X^3 - 15*X^2 + 4");
  EXPECT_EQ(driver.text("2.Ableitung"), "2.Ableitung : Y = 20*X^3 + 6*X^2 - 30*X");
}

TEST_F(AlgebraWindow, TheTermsOfASixthDegreePolynomialWrapBetweenTheirSummands) {
  openPage(4);
  const char* coefficients[] = {"1.23456", "-2.34567", "3.45678", "-4.56789", "5.67891", "-6.78912", "-7.89123"};
  for (int i = 0; i < 7; ++i) driver.set("a" + std::to_string(6 - i), coefficients[i]);
  driver.key("Enter");
  EXPECT_EQ(driver.text("1.Ableitung"),
            "1.Ableitung : Y = 7.407*X^5 - 11.728*X^4 + 13.827*X^3 - 13.704*X^2 + 11.358*X - 6.789");
  for (const ui::ControlInfo& control : driver.controls()) EXPECT_FALSE(control.clipped) << control.caption;
}

TEST_F(AlgebraWindow, TheCramerPageShowsItsDeterminants) {
  openPage(5);
  EXPECT_EQ(driver.text("Lösungsmenge"), "eindeutige Lösung ( 2 | 1 )");
  driver.set("c2", "2,5");
  driver.set("b2", "2*PI");
  driver.key("Enter");
  driver.set("b2", "-1");
  driver.set("c2", "abc");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "„abc“ ist für c2 keine Zahl.");
  driver.click("OK");
  driver.set("c2", "1");
  driver.set("a2", "4");
  driver.set("b2", "2");
  driver.set("c2", "10");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Lösungsmenge"), "unendlich viele Lösungspaare");
  driver.menu("Kopieren");
  EXPECT_EQ(ui::clipboard::text(),
            "Gleichungssystem\n2 X + 1 Y = 5\n4 X + 2 Y = 10\n\nKoeffizientendeterminante\n\t2\t1\n\t4\t2\n"
            "Wert = 0\nDeterminante D(x)\n\t5\t1\n\t10\t2\nWert = 0\nDeterminante D(y)\n\t2\t5\n\t4\t10\n"
            "Wert = 0\nLösungsmenge\nunendlich viele Lösungspaare\n");
}

TEST_F(AlgebraWindow, TheNonlinearPageSolvesDrawsAndStops) {
  openPage(6);
  EXPECT_THAT(driver.items("Lösungen"), Contains("0\t0\t"));
  EXPECT_EQ(driver.text("Variablen"), "X\tY\t");
  driver.set("Gleichung 3", "U-1");
  driver.click("Darstellung");
  EXPECT_EQ(driver.message(), "Für die Darstellung müssen genau die ersten beiden Gleichungen gegeben sein.");
  driver.click("OK");
  driver.set("Gleichung 3", "");

  // A second press stops the search, and the window stays open; then Esc closes it.
  driver.start("Berechnung");
  ASSERT_TRUE(driver.busy());
  EXPECT_EQ(driver.text("Stopp"), "Stopp");
  driver.click("Stopp");
  EXPECT_FALSE(driver.busy());
  EXPECT_EQ(driver.text("Berechnung"), "Berechnung");
  driver.start("Darstellung");
  ASSERT_TRUE(driver.busy());
  driver.key("Esc");
  EXPECT_EQ(driver.windowCount(), 1);
  EXPECT_EQ(driver.text("Darstellung"), "Darstellung");

  const platform::TemporaryFolder folder;
  const std::string path = folder.path("system.nli");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  EXPECT_THAT(platform::readLines(path), ElementsAre("X*SQRT(ABS(X))-Y*SQRT(ABS(Y))-X", "X^4+Y^4-12*X*Y", "", ""));
  platform::writeDataLines(path, {"X^2-2", "", "", "", "zu viel"});
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_THAT(driver.message(), HasSubstr("höchstens 4 Zeilen"));
  driver.click("OK");
  EXPECT_EQ(driver.text("Gleichung 2"), "X^4+Y^4-12*X*Y");
  platform::writeDataLines(path, {"X^2-2"});
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_EQ(driver.text("Gleichung 2"), "");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Lösungen"), ElementsAre("-1.41421\t", "1.41421\t"));
}

TEST_F(AlgebraWindow, TheDifferentialEquationPageTabulatesAndStops) {
  openPage(8);
  EXPECT_EQ(driver.items("Tabelle").size(), 11);
  EXPECT_FALSE(driver.has("Daten laden"));
  driver.set("Gleichung 1", "Y1*Y2");
  driver.set("Gleichung 2", "-Y1");
  driver.set("Gleichung 3", "");
  driver.set("bis x =", "500");
  driver.set("Tabelleneinträge", "5000");
  driver.start("Berechnung");
  ASSERT_TRUE(driver.busy());
  EXPECT_EQ(driver.text("Abbruch"), "Abbruch");
  driver.click("Abbruch");
  EXPECT_FALSE(driver.busy());
  EXPECT_EQ(driver.text("Berechnung"), "Berechnung");
  driver.set("Startwert Y1", "abc");
  driver.key("Enter");
  EXPECT_EQ(driver.message(), "„abc“ ist für Startwert Y1 keine Zahl.");
  driver.click("OK");
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("Differenzialgleichungssystem\ndy = Y1*Y2\nStartwert = abc\n"));
}

TEST_F(AlgebraWindow, TheOptimisationExamplesHaveTheirTextbookOptima) {
  openPage(7);
  // The optima by the corners of the feasible regions, worked out by hand.
  const std::pair<int, std::string_view> examples[] = {
      {1, "Maximum =    8.5"},  // (1,5 | 3,5)
      {2, "Minimum =    9"},    // (3 | 1)
      {4, "Maximum =  130"},    // (1 | 3): 40 · 1 + 30 · 3
      {5, "Minimum =   13"},    // (2 | 3), where X + 2Y = 8 meets 3X + 2Y = 12
      {6, "Minimum =   12"},    // (4 | 2) on X + Y = 6
      {7, "Maximum =   18"},    // (3 | 2,5 | 4,5)
      {8, "Maximum =    5"},    // the whole edge X + Y = 5 between (1 | 4) and (3 | 2)
      {9, "Nicht lösbar !"},    // the strip between X − Y = 2 and Y − X = 1 is unbounded
      {10, "Keine Lösung"},     // X + Y ≤ 2 and X + Y ≥ 4
  };
  for (const auto& [example, result] : examples) {
    driver.set("Beispiel", example);
    driver.click("Berechnung");
    EXPECT_EQ(driver.items("Ergebnis").back(), result) << example;
  }
}

// An empty or unreadable equation is named, and the table or the solutions of the last system go.
TEST_F(AlgebraWindow, SystemsRefuseAnEquationTheyCannotRead) {
  const struct {
    int page;
    const char* field;
    const char* text;
    const char* message;
    const char* results;
  } cases[] = {
      {8, "Gleichung 1", "", "Bitte geben Sie bei Gleichung 1 einen Term ein.", "Tabelle"},
      {8, "Gleichung 2", "SIN((",
       "„SIN((“ ist für Gleichung 2 kein lesbarer Term: an Stelle 6 fehlt eine Zahl oder ein Term.", "Tabelle"},
      {8, "Gleichung 3", "ABC",
       "„ABC“ ist für Gleichung 3 kein lesbarer Term: „ABC“ an Stelle 1 ist kein Name der Termsprache.", "Tabelle"},
      {8, "bis x =", "1/0", "„1/0“ ist für Intervallende keine Zahl.", "Tabelle"},
      {8, "Tabelleneinträge", "0", "Tabelleneinträge: erlaubt sind ganze Zahlen von 1 bis 10000.", "Tabelle"},
      {6, "Gleichung 1", "ABC",
       "„ABC“ ist für Gleichung 1 kein lesbarer Term: „ABC“ an Stelle 1 ist kein Name der Termsprache.", "Lösungen"},
      {6, "Gleichung 1", "1/0", "„1/0“ ist für Gleichung 1 keine Gleichung in X, Y, U oder V.", "Lösungen"},
      {6, "Gleichung 1", "", "Bitte geben Sie bei Gleichung 1 eine Gleichung ein.", "Lösungen"},
  };
  for (const auto& [page, field, text, message, results] : cases) {
    openPage(page);
    ASSERT_FALSE(driver.items(results).empty()) << message;
    driver.set(field, text);
    driver.key("Enter");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_THAT(driver.items(results), IsEmpty()) << message;
    driver.close();
  }
}

TEST_F(AlgebraWindow, TheOptimisationPageSolvesDrawsAndKeepsItsData) {
  openPage(7);
  EXPECT_THAT(driver.items("Ergebnis"), ElementsAre("X=     1.5", "Y=     3.5", "Maximum =    8.5"));
  EXPECT_THAT(driver.text("Grafische Lösung"), HasSubstr("Optimum x = 1.5; y = 3.5"));
  driver.set("Konstante", "2,5");
  driver.key("Enter");
  EXPECT_EQ(driver.items("Ergebnis").back(), "Maximum =   11");
  driver.cell("Nebenbedingungen", 0, 2, "Y-X<");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Die Nebenbedingung „Y-X<“ hat keine rechte Seite.");
  driver.click("OK");
  driver.cell("Nebenbedingungen", 0, 2, "Y-X<2");

  const platform::TemporaryFolder folder;
  const std::string path = folder.path("aufgabe.opt");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  EXPECT_THAT(platform::readLines(path),
              ElementsAre("Maximum", "1", "2", "", "2,5", "X+Y<5", "Y-X<2", "X<4", "", "", "", "", ""));
  driver.set("Beispiel", 2);
  EXPECT_EQ(driver.text("Nebenbedingungen").find("X+Y>4") != std::string::npos, true);
  platform::writeDataLines(path, platform::Lines(14, "X<1"));
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_THAT(driver.message(), HasSubstr("1 bis 13 Zeilen"));
  driver.click("OK");
  // The writer writes "Maximum" or "Minimum"; anything else would choose one unseen.
  platform::writeDataLines(path, {"maximum", "1", "1", "", "", "X+Y<2"});
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_THAT(driver.message(), HasSubstr("Zeile 1 der Datei nennt weder „Maximum“ noch „Minimum“"));
  driver.click("OK");
  platform::writeDataLines(path, {"Minimum", "1", "1", "", "", "X+Y<2"});
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  driver.click("Berechnung");
  EXPECT_THAT(driver.items("Ergebnis").back(), testing::MatchesRegex("Minimum = +0"));
  driver.click("Protokoll kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("Lineare Optimierung\nZielfunktion\n1 X + 1 Y +  Z +  --> Minimum\n"
                                               "Nebenbedingungen\nX+Y<2\nErgebnis\n"));
}

}  // namespace
}  // namespace topics::algebra

namespace topics::algebra {
namespace {

TEST_F(AlgebraWindow, TheVectorPageListsAndDrawsItsVectors) {
  openPage(9);
  EXPECT_EQ(driver.text(1), "Vektorrechnung");
  // (3, 1, 0) + (-1, 2, 1) + (0, 1, 3) = (2, 4, 4).
  EXPECT_THAT(driver.items("Ergebnisse"), Contains("Linearkombination\t1 a +1 b +1 c = d"));
  // c := a + b: the three lie in a plane, and their triple product is 0.
  driver.set("e41", "2");
  driver.set("e42", "3");
  driver.set("e43", "1");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Ergebnisse"),
              testing::IsSupersetOf({"Spatprodukt (a x b) · c\t0", "Vektoren a, b, c sind\t linear abhängig",
                                     "Linearkombination\t1 a +1 b = c"}));
  // Letters are no number: the component is named, and the report of the last vectors goes. Empty counts 0.
  driver.set("e35", "abc");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "„ABC“ ist für x-Komponente von a keine Zahl.");
  driver.click("OK");
  EXPECT_THAT(driver.items("Ergebnisse"), IsEmpty());
  driver.set("e35", "");
  driver.click("Berechnung");
  EXPECT_THAT(driver.items("Ergebnisse"), Contains("Vektor a\t(0 | 1 | 0)"));
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("Vektor a\t(0 | 1 | 0)\nVektor b\t(-1 | 2 | 1)\n"));
}

}  // namespace
}  // namespace topics::algebra

namespace topics::algebra {
namespace {

TEST_F(AlgebraWindow, TheCombinationPageDecomposesAndAnimates) {
  openPage(10);
  EXPECT_THAT(driver.items("Bild"), Contains("c = 1 a +1.5 b"));
  // The factors give c: 2·(2, 0.5) + 1.5·(-1, 1.5) = (2.5, 3.25).
  driver.set("Faktor r =", "2");
  EXPECT_EQ(driver.text("e51"), "2.5");
  EXPECT_EQ(driver.text("e52"), "3.25");
  // c gives the factors: (2, 3) = 2·(1, 0) + 3·(0, 1).
  for (auto [name, value] :
       {std::pair{"e47", "1"}, {"e48", "0"}, {"e49", "0"}, {"e50", "1"}, {"e51", "2"}, {"e52", "3"}}) {
    driver.set(name, value);
  }
  driver.click("Darstellung");
  EXPECT_EQ(driver.text("Faktor r ="), "2");
  EXPECT_EQ(driver.text("Faktor s ="), "3");
  EXPECT_THAT(driver.items("Bild"), Contains("c = 2 a +3 b"));
  EXPECT_EQ(driver.text("e51"), "2") << "a component that the factors give stays as typed";
  // The factors are rounded to hundredths, and c is drawn from them: 1/3 becomes 0.33, and the field says so.
  driver.set("e51", "1/3");
  driver.click("Darstellung");
  EXPECT_EQ(driver.text("Faktor r ="), "0.33");
  EXPECT_EQ(driver.text("e51"), "0.33");
  EXPECT_EQ(driver.info("e51").control->hint(), "Verwendet wird 0.33 statt „1/3“.");
  EXPECT_EQ(driver.text("e52"), "3");
  driver.set("e51", "2");
  driver.click("Darstellung");
  // Parallel a and b: no decomposition, and the factors stay.
  driver.set("e49", "2");
  driver.set("e50", "0");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Bild"), Contains("c ist keine Linearkombination von a und b"));
  EXPECT_EQ(driver.text("e51"), "2");
  // The animation first makes r smaller, a hundredth a tick, and Esc stops it.
  driver.set("e49", "0");
  driver.set("e50", "1");
  driver.click("Simulation");
  EXPECT_TRUE(driver.has("Abbruch"));
  driver.tick(3);
  EXPECT_EQ(driver.text("Faktor r ="), "1.97");
  driver.key("Escape");
  EXPECT_TRUE(driver.has("Simulation"));
  driver.tick(3);
  EXPECT_EQ(driver.text("Faktor r ="), "1.97");
}

}  // namespace
}  // namespace topics::algebra

namespace topics::algebra {
namespace {

TEST_F(AlgebraWindow, TheOperationPagesFillTheirTables) {
  openPage(17);
  EXPECT_EQ(driver.text("Titel"), "Multiplikation zur Basis 10");
  driver.set("Basis", "5");
  driver.click("Restklassen");
  driver.click("Addition");
  EXPECT_EQ(driver.text("Titel"), "Addition im Restklassenkörper Z5");
  EXPECT_THAT(driver.items("Tafel"), Contains("4\t4\t0\t1\t2\t3"));
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("Addition im Restklassenkörper Z5\n\t0\t1\t2\t3\t4\t\n"));
}

TEST_F(AlgebraWindow, TheDihedralPageListsAllRowsOfItsGroup) {
  openPage(18);
  driver.set("Ordnung", "3");
  EXPECT_EQ(driver.text("Titel"), "Dieder-Gruppe D3");
  driver.menu("Kopieren");
  // Seven lines for the six motions of the triangle and their header, whatever the base of the other page.
  EXPECT_EQ(ui::clipboard::text(),
            "Dieder-Gruppe D3\n\tE\tD1\tD2\tS1\tS2\tS3\t\nE\tE\tD1\tD2\tS1\tS2\tS3\t\n"
            "D1\tD1\tD2\tE\tS2\tS3\tS1\t\nD2\tD2\tE\tD1\tS3\tS1\tS2\t\nS1\tS1\tS3\tS2\tE\tD2\tD1\t\n"
            "S2\tS2\tS1\tS3\tD1\tE\tD2\t\nS3\tS3\tS2\tS1\tD2\tD1\tE\t\n");
}

}  // namespace
}  // namespace topics::algebra

namespace topics::algebra {
namespace {

TEST_F(AlgebraWindow, TheInterestPageComputesAndKeepsItsFile) {
  openPage(16);
  EXPECT_EQ(driver.text("Zinsen"), "41.71");
  driver.cell("Kontostände", 3, 1, "");
  driver.key("Enter");
  // 90 days of 1000 € and 183 of 2000 €, then nothing: 7.50 + 30.50 - 0.08.
  EXPECT_EQ(driver.text("Zinsen"), "37.92");
  EXPECT_EQ(driver.items("Kontostände").at(1), "1.4.\t2000\t1.10.\t0\t\t\t\t\t\t") << "the empty balance shows its 0";
  const platform::TemporaryFolder folder;
  const std::string path = folder.path("konto.zns");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  EXPECT_THAT(platform::readLines(path), ElementsAre("3", "1000", "1.4.", "2000", "1.10.", "0"));

  driver.click("Tabelle leeren");
  EXPECT_EQ(driver.items("Kontostände").at(1), "\t\t\t\t\t\t\t\t\t");
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_EQ(driver.items("Kontostände").at(1), "1.4.\t2000\t1.10.\t0\t\t\t\t\t\t");
  // A damaged file changes nothing, and neither does a date that the year lacks.
  platform::writeDataLines(path, {"3"});
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_THAT(driver.message(), HasSubstr("Datei"));
  driver.click("OK");
  EXPECT_EQ(driver.text("Kapital"), "1000");
  driver.cell("Kontostände", 0, 1, "29.2.");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), HasSubstr("„29.2.“ ist kein Datum"));
  driver.click("OK");
  EXPECT_THAT(driver.dump(), testing::Not(HasSubstr("37.92")));
  driver.cell("Kontostände", 0, 1, "1.4.");
  driver.set("Zinssatz", "");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Bitte geben Sie bei Zinssatz eine Zahl ein.");
  driver.click("OK");
  // An amount without its date would count as paid on 31.12.
  driver.set("Zinssatz", "3");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Zinsen"), "37.92");
  driver.cell("Kontostände", 5, 1, "700");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Betrag in Zeile 1, Spalte 6: zu diesem Betrag fehlt das Datum.");
  driver.click("OK");
  EXPECT_THAT(driver.dump(), testing::Not(HasSubstr("37.92")));
}

}  // namespace
}  // namespace topics::algebra

namespace topics::algebra {
namespace {

TEST_F(AlgebraWindow, TheLogicPageTabulatesAndRefusesMalformedInput) {
  openPage(14);
  EXPECT_EQ(driver.text("Ausdruck"), "(A+(A>B))>B");
  EXPECT_EQ(driver.items("Wahrheitswerte").size(), 4u);
  driver.set("Ausdruck", "a > b");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Normalform"), "(A+B)*(-A+B)*(-A+-B)");
  driver.set("Ausdruck", "A+B)");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), HasSubstr("Klammer"));
  driver.click("OK");
  EXPECT_EQ(driver.text("Normalform"), "(A+B)*(-A+B)*(-A+-B)");
  driver.set("Tautologien", "(A>B)=(-B>-A)\tKontraposition");
  EXPECT_EQ(driver.text("Ausdruck"), "(A>B)=(-B>-A)");
  EXPECT_EQ(driver.items("Wahrheitswerte").size(), 4u);
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(),
              HasSubstr("Aussage (A>B)=(-B>-A)\nWahrheitswertetabelle\n\tA\tB\tC\tD\tE\tF\tG\tH\n"));
}

}  // namespace
}  // namespace topics::algebra

namespace topics::algebra {
namespace {

TEST_F(AlgebraWindow, TheFractionPageConvertsEveryWay) {
  openPage(11);
  EXPECT_EQ(driver.text("Ziffernfolge"), "0, Periode 142857");
  EXPECT_EQ(driver.text("Teilnenner"), "0; 7;");
  EXPECT_EQ(driver.text("Periodenlänge"), "Periodenlänge 6");
  EXPECT_EQ(driver.items("Näherungsbrüche").at(3), "3\t1\t885142487144733078 / 882128051808327676\t355 / 113");

  driver.click("Dezimalbruch");
  driver.set("Vorperiode", "3,14");
  driver.set("Periode", "15");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Zähler"), "10367");
  EXPECT_EQ(driver.text("Nenner"), "3300");
  // 10367 = 3·3300 + 467, 3300 = 7·467 + 31, 467 = 15·31 + 2, 31 = 15·2 + 1.
  EXPECT_EQ(driver.text("Teilnenner"), "3; 7; 15; 15; 2;");
  // An exponent or a term has no digits before a period, and an empty period is named as such.
  for (const auto& [before, period, message] :
       {std::tuple{"1e3", "15", "„1e3“ ist für Vorperiode kein Dezimalbruch."},
        std::tuple{"2*pi", "15", "„2*pi“ ist für Vorperiode kein Dezimalbruch."},
        std::tuple{"0,1", "", "Bitte geben Sie die Ziffern der Periode ein."},
        std::tuple{"-", "15", "„-“ ist für Vorperiode kein Dezimalbruch."},
        std::tuple{"0,1,2", "15", "„0,1,2“ ist für Vorperiode kein Dezimalbruch."},
        std::tuple{
            "10000000000000000000000000000000000000000", "3",
            "Vorperiode und Periode haben zu viele Stellen: Zähler und Nenner des Bruchs bleiben unter 10^18."}}) {
    driver.set("Vorperiode", before);
    driver.set("Periode", period);
    driver.key("Enter");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_EQ(driver.text("Ziffernfolge"), "") << before;
  }

  driver.click("Kettenbruch");
  driver.set("Teilnenner", "2; 3");
  driver.set("Basis", "3");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Zähler"), "7");
  EXPECT_EQ(driver.text("Nenner"), "3");
  EXPECT_EQ(driver.text("Ziffernfolge"), "2, Periode 3");
  EXPECT_EQ(driver.text("p-adischer Bruch"), "2,1");
  // A base beyond 2 to 36 develops in base 2, and the field says so: 7/3 = 10,0101… in base 2.
  driver.set("Basis", "40");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Basis"), "2");
  EXPECT_EQ(driver.info("Basis").control->hint(), "Verwendet wird 2 statt „40“.");
  EXPECT_THAT(driver.text("p-adischer Bruch"), testing::StartsWith("10,01"));
  driver.set("Basis", "3");
  driver.set("Teilnenner", "[3; 7, 15, 1]");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Zähler"), "355");
  EXPECT_EQ(driver.text("Nenner"), "113");
  // 3 + 1/0 is no number.
  driver.set("Teilnenner", "3; 0");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Zähler"), "Umwandlung nicht möglich");
  EXPECT_EQ(driver.text("p-adischer Bruch"), "Keine Umwandlung möglich");
  // Letters, exponents, signs and fractions would be read as other quotients: "1e308" as 1; 308, "-3; 2" as 3; 2.
  for (const char* bad : {"kein Bruch", "1e308", "-3; 2", "1/0", "2.5"}) {
    driver.set("Teilnenner", bad);
    driver.click("Berechnung");
    EXPECT_THAT(driver.message(), HasSubstr("ist für Teilnenner kein Kettenbruch")) << bad;
    driver.click("OK");
    EXPECT_EQ(driver.text("Ziffernfolge"), "") << bad;
  }
  driver.set("Teilnenner", "");  // named, and no expansion of the last fraction stays
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Bitte geben Sie die Teilnenner des Kettenbruchs ein.");
  driver.click("OK");
  EXPECT_EQ(driver.text("p-adischer Bruch"), "");

  driver.click("Gemeiner Bruch");
  driver.set("Zähler", "6000000000");
  driver.set("Nenner", "-4000000000");
  driver.click("Bruch kürzen");
  EXPECT_EQ(driver.text("Zähler"), "-3");
  EXPECT_EQ(driver.text("Nenner"), "2");
  driver.set("Basis", "99");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Basis"), "2");
  EXPECT_EQ(driver.text("p-adischer Bruch"), "-1,1");
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(),
              HasSubstr("Gemeiner Bruch\nZähler = -3 / Nenner = 2\nDezimalbruch\n-1,5 Periode 0"));

  // Bad input is named, and the expansion of the last fraction goes.
  for (const char* bad : {"", "1,5", "1e308", "x"}) {
    driver.set("Nenner", "2");
    driver.click("Berechnung");
    ASSERT_EQ(driver.text("Ziffernfolge"), "-1,5 Periode 0");
    driver.set("Nenner", bad);
    driver.click("Berechnung");
    EXPECT_THAT(driver.message(), HasSubstr("Nenner")) << bad;
    driver.click("OK");
    EXPECT_EQ(driver.text("Ziffernfolge"), "") << bad;
  }
  driver.set("Nenner", "0");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), HasSubstr("nicht 0"));
  driver.click("OK");

  driver.set("Dezimalzahl", "0,5");
  driver.click("Bruch umwandeln");
  EXPECT_THAT(driver.items("Näherungsbrüche"), ElementsAre("0\t0\t5 / 10\t0 / 1", "1\t2\t10 / 5\t1 / 2"));
  driver.click("Tabelle kopieren");
  EXPECT_EQ(ui::clipboard::text(), "Dezimalzahl = 0,5\n0\t0\t5 / 10\t0 / 1\n1\t2\t10 / 5\t1 / 2");
  driver.set("Dezimalzahl", "1,2,3");
  driver.click("Bruch umwandeln");
  EXPECT_THAT(driver.message(), HasSubstr("ist für Dezimalbruch keine Dezimalzahl"));
  driver.click("OK");
  // The steps of 0,5 do not stay as if they answered the refused number.
  EXPECT_THAT(driver.items("Näherungsbrüche"), IsEmpty());
  driver.set("Dezimalzahl", "");
  driver.click("Bruch umwandeln");
  EXPECT_THAT(driver.message(), HasSubstr("Bitte geben Sie bei Dezimalbruch eine Dezimalzahl ein."));
  driver.click("OK");
}

}  // namespace
}  // namespace topics::algebra

namespace topics::algebra {
namespace {

TEST_F(AlgebraWindow, TheSetsPageComparesTwoSidesOfALaw) {
  openPage(15);
  EXPECT_EQ(driver.text("linke Seite"), "~A*(B#C)");
  const std::vector<std::string> laws = driver.items("Mengengesetze");
  const auto law = std::ranges::find(laws, "De Morgan für die Vereinigung\t~(A+B)=~A*~B");
  ASSERT_NE(law, laws.end());
  driver.select("Mengengesetze", static_cast<int>(law - laws.begin()));
  EXPECT_EQ(driver.text("linke Seite"), "~(A+B)");
  EXPECT_EQ(driver.text("rechte Seite"), "~A*~B");
  driver.set("rechte Seite", "~A*");
  driver.click("Darstellung");
  EXPECT_EQ(driver.message(), "Der Mengenausdruck endet unvollständig.");
  driver.click("OK");
  driver.menu("Kopieren");
  const std::optional<ui::Bitmap> picture = ui::clipboard::bitmap();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 2 * driver.info("linkes Diagramm").size.width);
}

}  // namespace
}  // namespace topics::algebra

namespace topics::algebra {
namespace {

TEST_F(AlgebraWindow, TheInequalityPageTurnsItsRelationsOver) {
  openPage(13);
  EXPECT_EQ(driver.text("Relation 1"), "≥");
  EXPECT_THAT(driver.dump(), HasSubstr("label \"2 x -1\""));
  driver.click("Relation 1");
  EXPECT_EQ(driver.text("Relation 1"), "≤");
  driver.set("n1", "3");
  driver.set("m1", "-9");  // clamped to the range
  EXPECT_EQ(driver.text("m1"), "-8");
  EXPECT_THAT(driver.dump(), HasSubstr("label \"-8 x + 3\""));
  // Zooming out far keeps a few pixels per unit and still draws.
  for (int i = 0; i < 60; ++i) driver.click("Verkleinern");
  EXPECT_GT(bereichsfaktor, 100);
  EXPECT_TRUE(driver.has("Ungleichungen"));
  driver.click("Grundeinstellung");
  EXPECT_EQ(bereichsfaktor, 1);
}

}  // namespace
}  // namespace topics::algebra

namespace topics::algebra {
namespace {

class StandardTasks : public AlgebraWindow {
 protected:
  void openTask(int task) {
    const support::Override<int> preselection(base::unterwahl, task);
    openPage(12);
  }
};

TEST_F(StandardTasks, EachMenuItemOpensItsTask) {
  const char* titles[] = {"Lineare Gleichung",
                          "Quadratische Gleichung",
                          "Exponentialgleichung",
                          "Schriftliche Multiplikation und Division",
                          "Lösung eines Gleichungssystems",
                          "Quadratische Ergänzung"};
  for (int task = 0; task < 6; ++task) {
    openTask(task);
    EXPECT_EQ(driver.text(1), titles[task]);
    // Only the written arithmetic has a picture to give out.
    EXPECT_EQ(driver.has("Drucken"), task == 3) << task;
    driver.closeAll();
  }
  openTask(-1);
  EXPECT_EQ(driver.text(1), "Lineare Gleichung");
}

TEST_F(StandardTasks, TheLinearEquationIsSolvedStepByStep) {
  openTask(0);
  EXPECT_THAT(driver.items("Umformungen"), Contains("11x=+137\t | :11"));
  driver.set("Gleichung", "2x = 6");
  driver.click("Gleichung lösen");
  EXPECT_THAT(driver.items("Umformungen"), ElementsAre("Aufgabe:", "2x=6", "", "2x=+6\t | :2", "x=3"));
  driver.set("Gleichung", "2.5x=5");
  driver.click("Gleichung lösen");
  EXPECT_THAT(driver.message(), HasSubstr("nicht erlaubt"));
  driver.click("OK");
  EXPECT_EQ(driver.items("Umformungen").back(), "x=3");
}

TEST_F(StandardTasks, TheWrittenDivisionOverlinesItsPeriod) {
  openTask(3);
  EXPECT_THAT(driver.dump(), HasSubstr("2045,574"));
  driver.select("Rechenart", 1);
  EXPECT_EQ(driver.text("Zahl 1"), "1458");
  // 1458 / 143 = 10.195804 195804...
  EXPECT_THAT(driver.dump(), HasSubstr("10,195804"));
  driver.set("Zahl 1", "1234567890");
  EXPECT_THAT(driver.dump(), HasSubstr("natürliche Zahlen"));
  // An empty number leaves no blank picture without a word.
  driver.set("Zahl 1", "");
  EXPECT_THAT(driver.dump(), HasSubstr("Bitte geben Sie beide Zahlen ein."));
}

TEST_F(StandardTasks, RowOperationsSolveTheSystemByHand) {
  openTask(4);
  // x1 + x2 = 3, x1 - x2 = 1, x3 = 4, 2 x4 = 10.
  const char* system[4][5] = {
      {"1", "1", "0", "0", "3"}, {"1", "-1", "0", "0", "1"}, {"0", "0", "1", "0", "4"}, {"0", "0", "0", "2", "10"}};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) driver.set("a" + std::to_string(i + 1) + std::to_string(j + 1), system[i][j]);
    driver.set("c" + std::to_string(i + 1), system[i][4]);
  }
  driver.set("QuotZeile", "4");
  driver.set("QuotFaktor", "2");
  driver.click("Zeilendivision");
  EXPECT_EQ(driver.text("x4"), "x4 = 5");
  EXPECT_EQ(driver.text("x3"), "x3 = 4");
  EXPECT_EQ(driver.text("x1"), "x1 = ");
  // Row 2 := row 1 - row 2 = (0, 2, 0, 0 | 2), then divided by 2, then row 1 := row 1 - row 2.
  driver.set("Faktor", "1");
  driver.set("QuellZeile", "1");
  driver.set("ZiY", "-1");
  driver.set("ZiZ", "2");
  driver.click("Zeilenaddition");
  driver.set("QuotZeile", "2");
  driver.click("Zeilendivision");
  EXPECT_EQ(driver.text("x2"), "x2 = 1");
  driver.set("Faktor", "-1");
  driver.set("QuellZeile", "2");
  driver.set("ZiY", "1");
  driver.set("ZiZ", "1");
  driver.click("Zeilenaddition");
  EXPECT_EQ(driver.text("x1"), "x1 = 2");
  driver.click("Rückgängig machen");
  EXPECT_EQ(driver.text("x1"), "x1 = ");
  EXPECT_EQ(driver.text("a12"), "1");
  // A swap of a row with itself is refused and changes nothing.
  driver.set("Ta1", "3");
  driver.set("Ta2", "3");
  driver.click("Zeilen vertauschen");
  EXPECT_THAT(driver.message(), HasSubstr("mit sich selbst"));
  driver.click("OK");
  driver.click("Rückgängig machen");
  EXPECT_EQ(driver.text("x1"), "x1 = ");
  driver.click("Neues System");
  EXPECT_NE(driver.text("a11"), "");
}

// The coefficients follow the decimal mark, so that the next operation reads them back as they are shown: with the
// comma, "1.234" would be a thousand-and-something to the reader and is refused.
TEST_F(StandardTasks, RowOperationsShowTheirCoefficientsWithTheDecimalMark) {
  const support::Override<bool> comma(base::dezimalkomma, true);
  openTask(4);
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) driver.set("a" + std::to_string(i) + std::to_string(j), i == j ? "1" : "0");
    driver.set("c" + std::to_string(i), "1");
  }
  driver.set("a44", "2");
  driver.set("c4", "2,468");
  driver.set("QuotZeile", "4");
  driver.set("QuotFaktor", "2");
  driver.click("Zeilendivision");
  EXPECT_EQ(driver.text("c4"), "1,234");
  EXPECT_EQ(driver.text("x4"), "x4 = 1,234");
  driver.set("QuotFaktor", "1");
  driver.click("Zeilendivision");
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(driver.text("x4"), "x4 = 1,234");
}

}  // namespace
}  // namespace topics::algebra

namespace topics::algebra {
namespace {

TEST_F(StandardTasks, BadNumbersAreNamedInThePlaceOfTheSolution) {
  const support::Override<int> task(base::unterwahl, 1);
  openPage(12);
  EXPECT_THAT(driver.dump(), HasSubstr("Lösungsformel"));
  driver.set("p", "1e308");
  EXPECT_THAT(driver.dump(), HasSubstr("p: erlaubt sind Werte von -10^15 bis 10^15."));
  EXPECT_THAT(driver.dump(), testing::Not(HasSubstr("inf")));
  driver.set("p", "abc");
  EXPECT_THAT(driver.dump(), HasSubstr("„abc“ ist für p keine Zahl."));
}

// The row operations name a coefficient that is no number before the system changes; an empty one is 0.
TEST_F(AlgebraWindow, TheRowOperationsNameACoefficientThatIsNoNumber) {
  const support::Override<int> task(base::unterwahl, 4);
  openPage(12);
  driver.set("Ta1", "1");
  driver.set("Ta2", "2");
  const std::string a22 = driver.text("a22");
  for (const auto& [text, message] : {std::pair{"abc", "„abc“ ist für a12 keine Zahl."},
                                      {"1e308", "a12: erlaubt sind Werte von -10^15 bis 10^15."}}) {
    driver.set("a12", text);
    driver.click("Zeilen vertauschen");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_EQ(driver.text("a22"), a22);  // the rows stay as they were
  }
  driver.set("a12", "");
  driver.click("Zeilen vertauschen");
  EXPECT_EQ(driver.text("a22"), "0");
}

TEST_F(AlgebraWindow, TheRowOperationsTellATooLargeFactorFromOneThatIsNoWholeNumber) {
  const support::Override<int> task(base::unterwahl, 4);
  openPage(12);
  driver.set("MultZeile", "1");
  for (const auto& [text, message] : {std::pair{"99999999999", "Faktor: erlaubt sind ganze Zahlen von -10^6 bis 10^6."},
                                      std::pair{"2,5", "„2,5“ ist für Faktor keine ganze Zahl."},
                                      std::pair{"", "Bitte geben Sie bei Faktor eine ganze Zahl ein."}}) {
    driver.set("MultFaktor", text);
    driver.click("Zeilenmultiplikation");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
  }
  // 1e1 is the whole number 10, as anywhere else.
  driver.set("a11", "3");
  driver.set("MultFaktor", "1e1");
  driver.click("Zeilenmultiplikation");
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(driver.text("a11"), "30");
}

}  // namespace
}  // namespace topics::algebra
