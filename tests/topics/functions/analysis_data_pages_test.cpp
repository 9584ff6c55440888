#include <gmock/gmock.h>

#include "base/globals.h"
#include "base/text_output.h"
#include "platform/files.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "plot/options.h"
#include "support/override.h"
#include "terms/term.h"
#include "topics/functions/analysis/analysis_window.h"

namespace topics::functions {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The pages on interpolation, power series, ordered pairs and measured series.
class DataPages : public testing::Test {
 protected:
  void openPage(int page) {
    const support::Override<int> preselection(base::seitenwahl, page);
    driver.open<TForm13>();
  }

  support::Override<terms::TTermspeicher> terms{terms::termspeicher, {}};
  support::Override<plot::Options> options{plot::options, {}};
  support::Override<double> zoom{vergroesserung, 1};
  ui::Driver driver;
};

TEST_F(DataPages, InterpolationListsThePolynomialThroughTheFilledRows) {
  openPage(8);
  EXPECT_THAT(driver.items("Ergebnis"), Contains("Polynomregression"));
  for (int row = 1; row <= 10; ++row) {
    driver.cell("Stützstellen", 0, row, "");
    driver.cell("Stützstellen", 1, row, "");
  }
  // Rows 1, 2 and 4: the empty row between them does not count.
  driver.cell("Stützstellen", 0, 1, "0");
  driver.cell("Stützstellen", 1, 1, "1");
  driver.cell("Stützstellen", 0, 2, "1");
  driver.cell("Stützstellen", 1, 2, "3");
  driver.cell("Stützstellen", 0, 4, "4/2");
  driver.cell("Stützstellen", 1, 4, "7");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Ergebnis"), Contains("Y = 1*X^2+1*X+1"));
  EXPECT_EQ(driver.text("Grad des 2.Polynoms"), "6");
  EXPECT_DOUBLE_EQ(terms::termwert(terms::termspeicher.terme[1], 3), 13);
  // A degree outside 2 to 9 is the degree 2, and the field says so.
  driver.set("Grad des 2.Polynoms", "-5");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Grad des 2.Polynoms"), "2");
  EXPECT_EQ(driver.info("Grad des 2.Polynoms").control->hint(), "Verwendet wird 2 statt „-5“.");

  driver.cell("Stützstellen", 0, 4, "1");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), HasSubstr("denselben x-Wert"));
  driver.click("OK");
  driver.cell("Stützstellen", 1, 4, "abc");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "„abc“ ist für Y in Zeile 4 keine Zahl.");
  driver.click("OK");
  EXPECT_THAT(driver.items("Ergebnis"), testing::IsEmpty()) << "no polynomial of the last points stays";
  // A y without its x is no row left empty.
  driver.cell("Stützstellen", 1, 4, "7");
  driver.cell("Stützstellen", 0, 4, "");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Bitte geben Sie bei X in Zeile 4 eine Zahl ein.");
  driver.click("OK");
  driver.cell("Stützstellen", 0, 4, "1e308");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "X in Zeile 4: erlaubt sind Werte von -10^6 bis 10^6.");
  driver.click("OK");
}

TEST_F(DataPages, InterpolationShowsBothPolynomialsTheDerivativeAndThePointsInThePlotWindow) {
  openPage(8);
  driver.click("Darstellung des 2.Polynoms");
  driver.click("1.Ableitung darstellen");
  driver.click("Darstellung");
  ASSERT_EQ(driver.windowCount(), 2);
  // Repainting the page's own picture meanwhile leaves the plot window's list alone.
  const std::string dump = driver.dump();
  // -1/360 x⁷ through the eight points, and -13/720 x⁶ as the regression's leading term.
  EXPECT_THAT(dump, HasSubstr("Y = -0.00277777777777777"));
  EXPECT_THAT(dump, HasSubstr("Y = -0.01805555555555555"));
  EXPECT_THAT(dump, HasSubstr("1. Ableitung"));
  driver.close();
  EXPECT_EQ(driver.windowCount(), 1);
}

TEST_F(DataPages, InterpolationPointsGoToAFileWithRoomForFourColumns) {
  openPage(8);
  driver.cell("Stützstellen", 1, 2, "2,5");
  const platform::TemporaryFolder folder;
  const std::string path = folder.path("punkte.itp");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  const platform::Lines saved = platform::readLines(path);
  ASSERT_EQ(saved.size(), 40);
  EXPECT_EQ(saved[0], "-4");
  EXPECT_EQ(saved[3], "2,5");
  EXPECT_EQ(saved[39], "");

  driver.click("Beispieldaten");
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_EQ(driver.items("Stützstellen").at(2), "-3\t2,5");

  // Columns 2 and 3 lie beyond the grid's two, and still come back.
  platform::Lines hidden = saved;
  hidden[20] = "7";
  hidden[21] = "8";
  platform::writeDataLines(path, hidden);
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  EXPECT_EQ(platform::readLines(path), hidden);

  // A message names the line of the file, not the row of the table.
  platform::Lines damaged = saved;
  damaged[5] = "abc";
  platform::writeDataLines(path, damaged);
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_EQ(driver.message(), "Zeile 6 der Datei: „abc“ ist für Y keine Zahl.");
  driver.click("OK");

  platform::writeDataLines(path, platform::Lines(41, "1"));
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_THAT(driver.message(), HasSubstr("mehr als 40 Zeilen"));
  driver.click("OK");
  EXPECT_EQ(driver.items("Stützstellen").at(2), "-3\t2,5");
}

TEST_F(DataPages, TaylorExpandsTheTermOfSlotOneWhereItCan) {
  terms::termspeicher.terme[1] = "EXP(X)";
  openPage(9);
  EXPECT_EQ(driver.text("Funktion f(x) = y ="), "EXP(X)");
  driver.closeAll();
  for (const char* unusable : {"LN(X)", "P*X", "X^^"}) {
    terms::termspeicher.terme[1] = unusable;
    openPage(9);
    EXPECT_EQ(driver.text("Funktion f(x) = y ="), "SIN(X)") << unusable;
    EXPECT_TRUE(driver.messages().empty()) << unusable;
    driver.closeAll();
  }
}

TEST_F(DataPages, TaylorPolynomialsAreBuiltComparedAndTakenFromTheCatalogue) {
  openPage(9);
  EXPECT_EQ(driver.text("Taylorfunktionen"), "1*X-1/6*X^3+1/120*X^5");
  // sin 1 - (1 - 1/6 + 1/120) = -0.000195682.
  EXPECT_THAT(driver.items("Vergleich"), Contains(HasSubstr("0.84147\t0.84167\t-0.0001957\t-0.023 %")));

  driver.set("Funktion f(x) = y =", "ln(x)");
  driver.set("für Stelle x0=", "1");
  driver.click("Berechnung");
  EXPECT_EQ(driver.items("Taylorfunktionen (Liste)").at(1), "1*(X-1)-1/2*(X-1)^2");
  {
    // The rounded coefficients of the square root at 0.5 are shown with the decimal mark, and what is compared and
    // drawn is still the exact polynomial.
    const support::Override<bool> decimalComma(base::dezimalkomma, true);
    driver.set("Funktion f(x) = y =", "SQRT(1+X)");
    driver.set("für Stelle x0=", "0,5");
    driver.click("Berechnung");
    EXPECT_EQ(driver.items("Taylorfunktionen (Liste)").at(0), "1,2247+0,4082*(X-0,5)");
    driver.click("Vergleich zur Funktion");
    EXPECT_THAT(terms::termspeicher.terme[2], HasSubstr("0.408248290463863"));
    driver.set("Funktion f(x) = y =", "ln(x)");
  }
  driver.set("für Stelle x0=", "0");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), HasSubstr("nicht definiert"));
  driver.click("OK");
  EXPECT_TRUE(driver.items("Taylorfunktionen (Liste)").empty());
  EXPECT_TRUE(terms::termspeicher.terme[2].empty());

  driver.select("Potenzreihen", driver.items("Potenzreihen").size() - 1);
  EXPECT_EQ(driver.text("Funktion f(x) = y ="), "TAN(X)");
  EXPECT_EQ(driver.text("Taylorfunktionen"), "1*X+1/3*X^3+2/15*X^5+17/315*X^7+62/2835*X^9");
  driver.set("dx =", "0");
  driver.click("Vergleich zur Funktion");
  EXPECT_EQ(driver.items("Vergleich").size(), 11);
  EXPECT_EQ(driver.text("dx ="), "0.1");  // the step used
  EXPECT_EQ(driver.info("dx =").control->hint(), "Verwendet wird 0.1 statt „0“.");
  driver.set("Taylorfunktionen", "1+*X");
  driver.click("Vergleich zur Funktion");
  EXPECT_THAT(driver.message(), HasSubstr("„1+*X“"));
  driver.click("OK");
  EXPECT_THAT(driver.items("Vergleich"), testing::IsEmpty());
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("TAN(X)\nfür Stelle x = 0\n1*X\n"));
  driver.set("für Stelle x0=", "1e308");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Stelle x0: erlaubt sind Werte von -10^15 bis 10^15.");
  driver.click("OK");
  EXPECT_EQ(driver.text("Taylorfunktionen"), "");  // no polynomial of the last place stays
}

TEST_F(DataPages, OrderedPairsAreComputedSortedWithoutDuplicatesAndKeptInFiles) {
  openPage(12);
  // X 1 to X 13 hold -3 to 3, with Y = X².
  EXPECT_EQ(driver.items("Geordnete Paare").at(12), "X 13\t3\tY 13\t9\tX 33\t\tY 33\t\tX 53\t\tY 53\t\tX 73\t\tY 73\t");
  driver.cell("Geordnete Paare", 5, 0, "-10");  // pair 21, behind a gap
  driver.cell("Geordnete Paare", 7, 0, "1/2");
  driver.click("nach X sortieren");
  const std::vector<std::string> rows = driver.items("Geordnete Paare");
  EXPECT_THAT(rows.at(0), testing::StartsWith("X 1\t-10\tY 1\t1/2\tX 21\t\tY 21\t\t"));
  EXPECT_THAT(rows.at(13), testing::StartsWith("X 14\t3\tY 14\t9\t"));

  driver.set("mit Y = f(X) =", "LN(X)");
  driver.click("Y-Werte berechnen");
  EXPECT_THAT(driver.message(), HasSubstr("für X = -10; -3; -2.5;"));
  driver.click("OK");
  EXPECT_THAT(driver.items("Geordnete Paare").at(9), testing::StartsWith("X 10\t1\tY 10\t0\t"));
  EXPECT_THAT(driver.items("Geordnete Paare").at(1), testing::StartsWith("X 2\t-3\tY 2\t\t"));
  driver.click("Darstellung");
  EXPECT_THAT(driver.message(), HasSubstr("Zum Paar 1 fehlt der Y-Wert."));
  driver.click("OK");

  const platform::TemporaryFolder folder;
  const std::string path = folder.path("paare.efk");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  const platform::Lines saved = platform::readLines(path);
  ASSERT_EQ(saved.size(), 160);
  EXPECT_EQ(saved[0], "-10");
  EXPECT_EQ(saved[19], "0");
  driver.click("Löschen");
  EXPECT_THAT(driver.items("Geordnete Paare").at(0), testing::StartsWith("X 1\t\tY 1\t\t"));
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_THAT(driver.items("Geordnete Paare").at(9), testing::StartsWith("X 10\t1\tY 10\t0\t"));
}

TEST_F(DataPages, AnOrderedPairIsReadAsTheNumberTypedOrRefused) {
  openPage(12);
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"X", "„X“ ist für X 2 keine Zahl."},  // a term in X would be read at some x
      {"2*", "„2*“ ist für X 2 keine Zahl."},
      {"1e308", "X 2: erlaubt sind Werte von -10^10 bis 10^10."},
      {"2*PI", ""},
  };
  for (const auto& [typed, message] : cases) {
    driver.cell("Geordnete Paare", 1, 1, typed);
    driver.click("Darstellung");
    EXPECT_EQ(driver.message(), message) << typed;
    if (*message) driver.click("OK");
  }
}

TEST_F(DataPages, AMeasuredSeriesNamesItsLawAndSkipsEmptyRows) {
  openPage(13);
  EXPECT_EQ(driver.text("Zusammenhang"), "Y/X , direkte Proportionalität");
  for (int row = 1; row <= 5; ++row) {
    driver.cell("Messwertreihe", 0, row, "");
    driver.cell("Messwertreihe", 1, row, "");
  }
  // Y = 6/X in rows 1, 2 and 30, with an empty row and a zero between them.
  driver.cell("Messwertreihe", 0, 1, "1");
  driver.cell("Messwertreihe", 1, 1, "6");
  driver.cell("Messwertreihe", 0, 2, "2");
  driver.cell("Messwertreihe", 1, 2, "3");
  driver.cell("Messwertreihe", 0, 4, "0");
  driver.cell("Messwertreihe", 1, 4, "5");
  driver.cell("Messwertreihe", 0, 30, "3");
  driver.cell("Messwertreihe", 1, 30, "6/3");
  driver.set("3.Zusammenhang", "y*x^2");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Zusammenhang"), "Y*X , indirekte Proportionalität");
  EXPECT_EQ(driver.items("Messwertreihe").at(30), "3\t6/3\t0.6667\t0.2222\t18");
  // Y·X² = 6, 12, 18: mean 12, sample variance 36.
  EXPECT_EQ(driver.text("Fehler 3.Zusammenhang"), "36");

  driver.cell("Messwertreihe", 1, 2, "");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Bitte geben Sie bei Y in Zeile 2 eine Zahl ein.");
  driver.click("OK");
  EXPECT_EQ(driver.items("Messwertreihe").at(30), "3\t6/3\t\t\t") << "no result of the last series stays";
  driver.cell("Messwertreihe", 1, 2, "1e308");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Y in Zeile 2: erlaubt sind Werte von -10^10 bis 10^10.");
  driver.click("OK");

  driver.cell("Messwertreihe", 1, 2, "3");
  const platform::TemporaryFolder folder;
  const std::string path = folder.path("reihe.wrt");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  const platform::Lines saved = platform::readLines(path);
  ASSERT_EQ(saved.size(), 103);
  EXPECT_EQ(saved[0], "Y*X^2");
  EXPECT_EQ(saved[60], "6/3");
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("Wahrscheinlichster Zusammenhang\nY*X , indirekte Proportionalität"));
  // The report holds every result of the page, the relative error too.
  const std::string relative = "relativer Fehler\t" + driver.text("Wert des relativen Fehlers");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr(relative));
  driver.menu("Drucken");
  ASSERT_TRUE(base::lastPrintedText());
  EXPECT_THAT(base::lastPrintedText()->lines, Contains(relative));
  driver.set("3.Zusammenhang", "Y");
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_EQ(driver.text("3.Zusammenhang"), "Y*X^2");
}

}  // namespace
}  // namespace topics::functions
