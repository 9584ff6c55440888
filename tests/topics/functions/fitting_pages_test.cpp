// The pages of the function-analysis window that fit curves, functions and splines to points.
#include <gmock/gmock.h>

#include "base/dialogs.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "platform/files.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "plot/mapping.h"
#include "plot/options.h"
#include "support/override.h"
#include "terms/term.h"
#include "topics/functions/analysis/analysis_window.h"

namespace topics::functions {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

class FittingPages : public testing::Test {
 protected:
  void openPage(int page) {
    const support::Override<int> preselection(base::seitenwahl, page);
    driver.open<TForm13>();
  }
  std::string roundTrip(const platform::Lines& lines, std::string_view name) {
    const std::string path = folder.path(name);
    platform::writeDataLines(path, lines);
    driver.answerFileDialog(path);
    driver.menu("Daten laden");
    return path;
  }

  support::Override<std::array<std::string, terms::kSlotCount + 1>> slots{terms::termspeicher.terme, {}};
  support::Override<plot::Options> options{plot::options, {}};
  support::Override<double> zoom{vergroesserung, 1};
  const platform::TemporaryFolder folder;
  ui::Driver driver;
};

TEST_F(FittingPages, TheCurveFitStartsWithAGrowthAndFitsALineFromAFile) {
  openPage(14);
  EXPECT_EQ(driver.text("Lösung"), "Lösung : f(x) = 1.9923119*EXP(0.3003881*X)");
  EXPECT_THAT(driver.items("Ergebnisse").back(), StartsWith("Standardabweichung = "));

  // Three pairs on y = 2x + 1, the second with a decimal comma and the third after a gap.
  const std::string path = roundTrip({"1", "3", "2,5", "6", "", "", "3", "7"}, "linie.kor");
  EXPECT_EQ(driver.text("Datenpaare").find("16.3"), std::string::npos);
  driver.click("y = Ax + B");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Lösung"), "Lösung : f(x) = 2*X+1");
  EXPECT_EQ(driver.items("Ergebnisse").size(), 5);
  EXPECT_NEAR(terms::termwert(terms::termspeicher.terme[1], 10), 21, 1e-12);

  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  EXPECT_EQ(platform::readLines(path), platform::Lines({"1", "3", "2,5", "6", "", "", "3", "7"}));

  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(),
              HasSubstr("Nichtlineare Kurvenanpasung\nDatenpaare\n1\t3\n2,5\t6\n3\t7\nKurventyp y = Ax + B\n"));
}

TEST_F(FittingPages, TheCurveFitRefusesBadDataAndRaisesTheLevelAboveTheData) {
  openPage(14);
  driver.cell("Datenpaare", 3, 1, "abc");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "„abc“ ist für y zu Paar 2 keine Zahl.");
  driver.click("OK");
  for (const auto& [typed, message] : {std::pair{"1e308", "y zu Paar 2: erlaubt sind Werte von -10^10 bis 10^10."},
                                       {"", "Bitte geben Sie bei y zu Paar 2 eine Zahl ein."}}) {
    driver.cell("Datenpaare", 3, 1, typed);
    driver.click("Berechnung");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
  }
  driver.cell("Datenpaare", 3, 1, "2,7");
  driver.click("y = A/x + B");
  driver.click("Berechnung");
  EXPECT_THAT(driver.message(), HasSubstr("darf kein x-Wert 0 sein"));
  driver.click("OK");
  EXPECT_THAT(driver.items("Ergebnisse"), testing::IsEmpty());  // no fit of the last data stays
  EXPECT_EQ(driver.text("Lösung"), "Lösung : f(x) = ");

  EXPECT_FALSE(driver.has("Parameter A ="));
  driver.click("y = A/(1 + C e^(B x))");
  ASSERT_TRUE(driver.has("Parameter A ="));
  driver.key("Enter");
  EXPECT_EQ(driver.text("Parameter A ="), "16.30016");
  EXPECT_THAT(driver.text("Lösung"), StartsWith("Lösung : f(x) = 16.300163/(1+"));

  // The whole exponent: a text that is no number is named, one beyond ±10 is brought to 10 and shown.
  driver.click("y = C x^A , A ganzzahlig");
  driver.set("Parameter A =", "abc");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "„abc“ ist für Parameter A keine Zahl.");
  driver.click("OK");
  driver.set("Parameter A =", "25");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Parameter A ="), "10");
}

TEST_F(FittingPages, TheFunctionThroughThePointsFollowsTypeTableAndMouse) {
  openPage(15);
  const ui::ControlInfo types = driver.info("Funktionstyp");
  EXPECT_EQ(types.index, 28);
  EXPECT_EQ(types.content, "y = p·x³ + q·x + r");
  EXPECT_THAT(driver.items("Funktionsgraph"), Contains("Y = -0.0167*X^3-0.2833*X+2.3"));

  driver.set("Funktionstyp", "y = b·x + a");
  EXPECT_EQ(driver.items("Punkte").size(), 3);
  EXPECT_THAT(driver.items("Funktionsgraph"), Contains("Y = -0.333*X+2.333"));
  driver.set("Funktionstyp", "y = a·x² + b");
  driver.cell("Punkte", 1, 2, "-1");
  driver.cell("Punkte", 2, 2, "5");
  EXPECT_THAT(driver.items("Funktionsgraph"), Contains("Durch diese Punkte geht keine Funktion dieses Typs."));
  // A coordinate whose function would leave the doubles is named as such, not taken for points without a function.
  for (const char* bad : {"1e200", "abc", ""}) {
    driver.cell("Punkte", 1, 2, bad);
    EXPECT_THAT(driver.items("Funktionsgraph"),
                Contains("Eine Koordinate der Punkte ist keine Zahl von -10^6 bis 10^6."))
        << bad;
  }
  driver.cell("Punkte", 1, 2, "-1");

  // A at (1 | 2) is dragged to where (2 | 4) is drawn; through it and B at (-1 | 5) runs -x²/3 + 16/3.
  const ui::Point a = toPoint(plot::toScreen({1, 2})), target = toPoint(plot::toScreen({2, 4}));
  driver.drag("Funktionsgraph", a, target);
  EXPECT_EQ(driver.items("Punkte").at(1), "A\t2\t4");
  EXPECT_THAT(driver.items("Funktionsgraph"), Contains("Y = -0.333*X^2+5.333"));
}

TEST_F(FittingPages, TheSimulationMovesThePointUntilItIsStopped) {
  openPage(15);
  driver.set("Schritt", 20);
  driver.click("Simulation");
  ASSERT_TRUE(driver.has("Stopp"));
  const double step = 20 / plot::zeichenbereich.sx;
  driver.tick(3);
  const platform::Lines a = platform::split(driver.items("Punkte").at(1), '\t');
  EXPECT_NEAR(base::textzuzahl(a.at(1)), 1 + 3 * step, 0.02);
  EXPECT_EQ(a.at(2), "2");
  driver.click("Stopp");
  EXPECT_TRUE(driver.has("Simulation"));
  EXPECT_FALSE(driver.hasRunningTimer());
}

TEST_F(FittingPages, TheSplinesUseEveryFilledPointAndKeepTheirCellsInFiles) {
  openPage(16);
  EXPECT_EQ(driver.items("Ergebnisse").size(), 3 * 24 + 15);
  EXPECT_EQ(driver.items("Ergebnisse").at(1), "Natürliche Splines");

  // Three points on y = x in the first column and a fourth in the second, after two empty rows.
  platform::Lines lines(50);
  for (const auto& [line, text] :
       {std::pair{0, "0"}, {1, "0"}, {2, "1"}, {3, "1"}, {4, "2"}, {5, "2"}, {10, "3"}, {11, "3,0"}}) {
    lines[line] = text;
  }
  const std::string path = roundTrip(lines, "gerade.spl");
  EXPECT_EQ(driver.items("Ergebnisse").size(), 3 * 24 + 15);  // loading does not compute
  driver.click("Berechnung");
  const std::vector<std::string> result = driver.items("Ergebnisse");
  ASSERT_EQ(result.size(), 3 * 3 + 15);
  EXPECT_EQ(result[2], "0\t0\t0\t0\t1\t0");
  EXPECT_EQ(result[5], "3\t3");
  EXPECT_EQ(result[6], "Fläche unter den Spline-Kurven vom 1. bis n.Punkt 4.5");

  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  EXPECT_EQ(platform::readLines(path), lines);

  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), StartsWith("Stützstellen\nX\tY\n0\t0\n1\t1\n2\t2\n3\t3,0\n \nSplines\n"));
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("von 0 bis 1 … Y = 0*X^3+0*X^2+1*X+0\n"));

  driver.cell("Stützstellen", 2, 1, "1");
  driver.key("Enter");
  EXPECT_EQ(driver.message(), base::errorText(16));
  driver.click("OK");
  EXPECT_TRUE(driver.items("Ergebnisse").empty());  // the refused entry leaves no splines of the last one
}

}  // namespace
}  // namespace topics::functions
