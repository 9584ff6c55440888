// The newer pages of the science topics window, used as the user does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/globals.h"
#include "base/plot_list.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "platform/ui/paint_box.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/science/science_topics/science_window.h"

namespace topics::science {
namespace {

using testing::HasSubstr;

class SciencePage : public testing::Test {
 protected:
  TpForm10& open(int page) {
    const support::Override<int> preselection(base::seitenwahl, page);
    TpForm10& window = driver.open<TpForm10>();
    driver.resize({1024, 768});
    return window;
  }
  std::string texts(std::string_view box) const {
    std::string all;
    for (const std::string& text : driver.items(box)) all += text + "\n";
    return all;
  }

  platform::TemporaryFolder folder;
  support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
};

TEST_F(SciencePage, ARefusedTargetLeavesNoZoomsOfTheLastOne) {
  open(1);
  const auto middleOfFirst = [&] {
    auto& box = const_cast<ui::PaintBox&>(dynamic_cast<const ui::PaintBox&>(*driver.info("Bild 1").control));
    return box.bitmap().pixel(box.width() / 2, box.height() / 2);
  };
  ASSERT_NE(middleOfFirst(), ui::kWhite);  // the zooms of the first target are drawn at the start
  driver.set("x1", "abc");
  driver.click("Vergrößerungen zeichnen");
  EXPECT_EQ(driver.message(), "„abc“ ist für x1 keine Zahl.");
  driver.key("Enter");
  EXPECT_EQ(middleOfFirst(), ui::kWhite);
}

TEST_F(SciencePage, TheSineFitsAreListedBySmallestErrorAlsoPastTen) {
  open(3);
  driver.click("Löschen");
  // y = 40 sin(2x) + 5: fits caught in other minima miss by much more than 10, the best by almost nothing.
  for (int row = 1; row <= 20; ++row) {
    const double x = 0.3 * row;
    driver.cell("Wertepaare", 0, row, fmt::format("{:.4f}", x));
    driver.cell("Wertepaare", 1, row, fmt::format("{:.4f}", 40 * std::sin(2 * x) + 5));
  }
  driver.click("Berechnung");
  std::vector<double> errors;
  for (std::string line : driver.items("Ergebnisse")) {
    line = line.substr(0, line.find('\t'));
    std::replace(line.begin(), line.end(), ',', '.');
    errors.push_back(std::stod(line));
  }
  ASSERT_GT(errors.size(), 1u);
  EXPECT_GT(errors.back(), 10);
  EXPECT_TRUE(std::is_sorted(errors.begin(), errors.end()));
}

// New pairs, loaded or typed, are drawn as they stand, without the fit of the pairs before.
TEST_F(SciencePage, TheSineRegressionForgetsTheFitOfOtherPairs) {
  open(3);
  driver.click("Berechnung");
  ASSERT_FALSE(driver.items("Ergebnisse").empty());
  platform::Lines pairs;
  for (int k = 0; k < 156; ++k) pairs.push_back(fmt::format("{:.4f} {:.4f}", 0.1 * k, 2 * std::sin(0.07 * k) + 1));
  const std::string path = folder.path("paare.tre");
  platform::writeDataLines(path, pairs);
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_THAT(driver.items("Ergebnisse"), testing::IsEmpty());
  EXPECT_EQ(driver.items("Wertepaare").at(1), "0\t1\t");  // no f(x) of the old fit
  // The plot holds the new points alone: no curve.
  std::vector<std::string> plotted;
  for (base::zeichenlisteanfang(); !base::zeichenlisteende();) plotted.push_back(base::zeichenlistetextlesen());
  EXPECT_GE(plotted.size(), 2 * 156u);
  EXPECT_THAT(plotted, testing::Not(testing::Contains(testing::HasSubstr("SIN"))));
  driver.click("Berechnung");
  ASSERT_FALSE(driver.items("Ergebnisse").empty());
  driver.cell("Wertepaare", 1, 3, "7");
  EXPECT_THAT(driver.items("Ergebnisse"), testing::IsEmpty());
}

// Loaded pairs are drawn without the polynomial of the pairs before, and so are random ones and none.
TEST_F(SciencePage, TheLeastSquaresForgetTheFitOfOtherPairs) {
  open(10);
  ASSERT_NE(driver.text("Polynom"), "");
  const std::string path = folder.path("paare.mkq");
  platform::writeDataLines(path, {"0 1", "1 3", "2 5"});
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_EQ(driver.text("Polynom"), "");
  driver.click("Auswertung");
  EXPECT_THAT(driver.text("Polynom"), HasSubstr("Y = "));  // y = 2x + 1 through the three pairs
  driver.cell("Wertepaare", 1, 2, "4");
  EXPECT_EQ(driver.text("Polynom"), "");
}

TEST_F(SciencePage, ThePhotometricCalculatorSaysWhatItNeeds) {
  open(17);
  driver.set("M", "-4,2");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "Für die Berechnung sind zwei der Größen M, m und r nötig (r in pc oder in ly).");
  driver.key("Enter");
  driver.set("m", "0,8");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(driver.text("r in pc"), "100");  // m - M = 5 lg r - 5
  // Rigel: a magnitude computed back from the distance differs from the one typed only in digits that are not shown.
  driver.set("M", "-7");
  driver.set("m", "0,1");
  driver.set("r in pc", "");
  driver.set("r in ly", "");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("r in pc"), "263");
  EXPECT_EQ(driver.text("m"), "0,1");
  EXPECT_EQ(driver.info("m").control->hint(), "") << "the magnitude typed is the one used";
}

// A computed quantity is held to its field's range as a typed one is, and a tiny distance keeps its digits.
TEST_F(SciencePage, ThePhotometricCalculatorRefusesResultsBeyondItsFields) {
  open(17);
  struct Case {
    const char *M, *r, *message;
  };
  for (const Case& c :
       {Case{"0", "1e-300", "Die scheinbare Helligkeit m wäre -1505 mag. Erlaubt sind Werte von -50 bis 50."},
        Case{"40", "1e20", "Die scheinbare Helligkeit m wäre 135 mag. Erlaubt sind Werte von -50 bis 50."},
        Case{"-50", "1e20", "Die Entfernung in ly wäre 3.262E20. Erlaubt sind Werte über 0 bis 10^20."}}) {
    driver.set("M", c.M);
    driver.set("m", "");
    driver.set("r in pc", c.r);
    driver.set("r in ly", "");
    driver.click("Berechnung");
    EXPECT_EQ(driver.message(), c.message) << c.r;
    driver.key("Enter");
    EXPECT_EQ(driver.text("m"), "") << c.r;
  }
  driver.set("M", "0");
  driver.set("r in pc", "1e-9");  // a fifth of an astronomical unit
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(driver.text("m"), "-50");
  EXPECT_EQ(driver.text("r in ly"), "0.00000000326");
}

TEST_F(SciencePage, AValuePairIsReadWholeOrRefusedByItsCell) {
  open(10);
  driver.click("Löschen");
  driver.cell("Wertepaare", 0, 1, "0");
  driver.cell("Wertepaare", 0, 2, "1");
  driver.cell("Wertepaare", 1, 2, "2");
  driver.cell("Wertepaare", 1, 3, "5");  // a y without its x
  driver.click("Auswertung");
  EXPECT_EQ(driver.message(), "Bitte geben Sie bei x in Zeile 3 eine Zahl ein.");
  driver.key("Enter");
  driver.cell("Wertepaare", 0, 3, "2");
  driver.cell("Wertepaare", 2, 3, "X+1");
  driver.click("Auswertung");
  EXPECT_EQ(driver.message(), "„X+1“ ist für p² in Zeile 3 keine Zahl.");
  driver.key("Enter");
  driver.cell("Wertepaare", 2, 3, "");
  driver.click("Auswertung");
  EXPECT_EQ(driver.message(), "");
  // The empty y and weight show what they stand for; three points fit a parabola exactly, without a variance.
  EXPECT_EQ(driver.items("Wertepaare")[1], "0\t0\t0.0001\t-");
}

TEST_F(SciencePage, MayaCalendarRoundOfTheEndOfTheThirteenthBaktun) {
  open(15);
  driver.set("Tag", "21");
  driver.set("Monat", "12");
  driver.set("Jahr", "2012");
  driver.click("Datum übernehmen");
  EXPECT_THAT(texts("Kalenderrunde"), HasSubstr("Tzolkin 4 Ahau"));
  EXPECT_THAT(texts("Kalenderrunde"), HasSubstr("Haab 3 Kankin"));
  EXPECT_THAT(texts("Kalenderrunde"), HasSubstr("13 Baktun 0 Katun 0 Tun 0 Uinal 0 Kin"));
  // A day that does not exist is refused and the last valid one stays, also in the picture.
  driver.set("Tag", "31");
  driver.set("Monat", "2");
  driver.click("Datum übernehmen");
  EXPECT_THAT(driver.message(), HasSubstr("gibt es im gregorianischen Kalender nicht"));
  driver.key("Enter");
  EXPECT_EQ(driver.text("Tag"), "21");
  EXPECT_EQ(driver.text("Monat"), "12");
  driver.resize({1000, 700});
  EXPECT_THAT(texts("Kalenderrunde"), HasSubstr("Tzolkin 4 Ahau"));
  EXPECT_EQ(driver.message(), "");
}

TEST_F(SciencePage, MayaDaysCarryIntoTheNextYear) {
  open(15);
  driver.set("Tag", "31");
  driver.set("Monat", "12");
  driver.set("Jahr", "2012");
  driver.click("Datum übernehmen");
  driver.set("v =", 0);
  driver.click("1 Tag weiter");
  EXPECT_EQ(driver.text("Tag"), "1");
  EXPECT_EQ(driver.text("Monat"), "1");
  EXPECT_EQ(driver.text("Jahr"), "2013");
  driver.click("1 Tag zurück");
  EXPECT_EQ(driver.text("Jahr"), "2012");
  // The simulation turns a day in eight ticks.
  driver.click("Simulation");
  driver.tick(16);
  driver.click("Stopp");
  EXPECT_EQ(driver.text("Tag"), "2");
  EXPECT_FALSE(driver.hasRunningTimer());
}

TEST_F(SciencePage, MonthSheetsStepByMonthAndSwitchTheirCalendar) {
  TpForm10& window = open(11);
  driver.set("Datum", "2024-01-31");
  driver.click("einen Monat weiter");
  EXPECT_EQ(driver.text("Datum"), "2024-02-28");
  EXPECT_THAT(texts("Kalenderblatt"), HasSubstr("Februar 2024"));
  driver.set("Kalendertyp", "Jüdischer Kalender");
  EXPECT_EQ(window.title(), "Jüdischer Kalender");
  EXPECT_THAT(driver.dump(), HasSubstr("25.9. Hanukkah"));
  EXPECT_THAT(texts("Kalenderblatt"), HasSubstr("Adar"));
  driver.set("Kalendertyp", "Mondphasenkalender");
  EXPECT_FALSE(driver.has("Feiertage"));
}

TEST_F(SciencePage, PolyhedronFilesAndEdgesDrawnWithTheMouse) {
  open(8);
  driver.set("Beispiele", "Würfel");
  EXPECT_EQ(driver.items("Punktliste").size(), 8u);
  EXPECT_EQ(driver.items("Kantenliste").size(), 12u);
  // A damaged file changes nothing.
  platform::writeDataLines(folder.path("kaputt.kpo"), {"A\t(0|0|0)", "#", "A-Q", "#"});
  driver.answerFileDialog(folder.path("kaputt.kpo"));
  driver.click("Daten laden");
  EXPECT_THAT(driver.message(), HasSubstr("verbindet keine zwei Punkte"));
  driver.key("Enter");
  EXPECT_EQ(driver.items("Punktliste").size(), 8u);
  // So does an empty one, which no page writes, and one that is no text.
  for (const std::string_view bytes : {std::string_view(), std::string_view("A\0B", 3)}) {
    platform::writeFile(folder.path("leer.kpo"), bytes);
    driver.answerFileDialog(folder.path("leer.kpo"));
    driver.click("Daten laden");
    EXPECT_THAT(driver.message(), testing::AnyOf(HasSubstr("ist leer"), HasSubstr("keine Textdatei")));
    driver.key("Enter");
    EXPECT_EQ(driver.items("Punktliste").size(), 8u);
  }
  // Saved and loaded again, the solid is the same.
  driver.answerFileDialog(folder.path("wuerfel.kpo"));
  driver.click("Daten speichern");
  driver.click("Alle Punkte und Kanten löschen");
  EXPECT_TRUE(driver.items("Punktliste").empty());
  driver.answerFileDialog(folder.path("wuerfel.kpo"));
  driver.click("Daten laden");
  EXPECT_EQ(driver.items("Kantenliste").size(), 12u);
}

TEST_F(SciencePage, APointDraggedInTheFrontViewOfATurnedSolidFollowsTheMouse) {
  open(8);
  driver.click("Alle Punkte und Kanten löschen");
  driver.set("X =", "1");
  driver.set("Y =", "1");
  driver.set("Z =", "0");
  driver.click("Punkt hinzufügen");
  driver.set("Winkel in °", 90);
  // Turned by 90°, the point (1|1|0) has u = 1 and v = -1. The front view has W/2 + 50 u across and H/4 - 50 z down.
  const ui::Size box = driver.info("Zweitafelprojektion").size;
  const int h2 = box.height / 2;
  const ui::Point front{box.width / 2 + 50, h2 - h2 / 2};
  driver.drag("Zweitafelprojektion", front, {front.x - 50, front.y - 50});
  // Now u = 0 and z = 1 with v kept: x = u cos φ - v sin φ = 1, y = u sin φ + v cos φ = 0.
  EXPECT_EQ(driver.items("Punktliste").at(0), "A\t(1|0|1)");
}

// A field or cell that holds no number is named in the message, and what the last calculation showed is gone.
TEST_F(SciencePage, ANumberTypedWrongInAFieldIsNamed) {
  open(17);
  const support::Refusal cases[] = {
      {"M", "abc", "„abc“ ist für absolute Helligkeit M keine Zahl."},
      {"m", "1/0", "„1/0“ ist für scheinbare Helligkeit m keine Zahl."},
      {"m", "1e308", "scheinbare Helligkeit m: erlaubt sind Werte von -50 bis 50."},
      {"r in pc", "-5", "Entfernung in pc: erlaubt sind Werte über 0 bis 10^20."},
  };
  for (const support::Refusal& refusal : cases) {
    for (const char* cleared : {"M", "m", "r in pc", "r in ly"}) driver.set(cleared, "");
    support::expectRefusal(driver, refusal, [&] { driver.click("Berechnung"); });
  }
  driver.set("r in pc", "");
  driver.set("M", "1");
  driver.set("m", "6");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("r in pc"), "100");  // m - M = 5 lg r - 5
}

TEST_F(SciencePage, ANumberTypedWrongInACellIsNamedAndLeavesNoPolynomial) {
  open(10);
  const auto cellText = [this](int column, int row) {
    return platform::split(driver.items("Wertepaare").at(static_cast<std::size_t>(row)), '\t')
        .at(static_cast<std::size_t>(column));
  };
  driver.click("Auswertung");
  ASSERT_FALSE(driver.text("Polynom").empty());
  const struct {
    int column, row;
    const char* text;
    const char* message;
  } cases[] = {
      {0, 2, "1/0", "„1/0“ ist für x in Zeile 2 keine Zahl."},
      {1, 1, "abc", "„abc“ ist für y in Zeile 1 keine Zahl."},
      {2, 1, "1e308", "p² in Zeile 1: erlaubt sind Werte von -10^6 bis 10^6."},
  };
  for (const auto& [column, row, text, message] : cases) {
    const std::string before = cellText(column, row);
    driver.cell("Wertepaare", column, row, text);
    driver.click("Auswertung");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_EQ(driver.text("Polynom"), "") << text;
    driver.cell("Wertepaare", column, row, before);
  }
  // An empty y is 0 and an empty weight the least, and the grid shows them.
  driver.cell("Wertepaare", 1, 1, "");
  driver.cell("Wertepaare", 2, 1, "");
  driver.click("Auswertung");
  EXPECT_EQ(cellText(1, 1), "0");
  EXPECT_EQ(cellText(2, 1), "0.0001");
  EXPECT_FALSE(driver.text("Polynom").empty());
}

// The first curve's run: empty fields take -π, π and 0.01 and show them; text that is no number is named.
TEST_F(SciencePage, TheCurveListShowsTheRunItUsesAndNamesAWrongOne) {
  open(6);
  const int from = 30, to = 31, step = 32;  // the run of the first curve: four curves share these captions
  const struct {
    ui::Target field;
    const char* text;
    const char* message;
  } refused[] = {
      {from, "abc", "„abc“ ist für Parameteranfang der Kurve 1 keine Zahl."},
      {step, "1/0", "„1/0“ ist für Schrittweite der Kurve 1 keine Zahl."},
      {step, "0", "Schrittweite der Kurve 1: erlaubt sind Werte über 0 bis 10^6."},  // it would never reach the end
      {step, "-1", "Schrittweite der Kurve 1: erlaubt sind Werte über 0 bis 10^6."},
      {"Parameter P =", "", "Bitte geben Sie bei Parameter P eine Zahl ein."},
      {"y = f(x) =", "SIN((",
       "„SIN((“ ist für y = f(x) kein lesbarer Term: an Stelle 6 fehlt eine Zahl oder ein Term."},
  };
  for (const auto& [field, text, message] : refused) {
    const std::string before = driver.text(field);
    support::expectRefusal(driver, {field, text, message}, [&] { driver.click("Kurven darstellen"); });
    driver.set(field, before);
  }
  // The runs are read before the functions, so an unreadable function still leaves the run used in the fields.
  driver.set(from, "");
  driver.set(to, "");
  driver.set(step, "");
  driver.set("y = f(x) =", "SIN((");
  driver.click("Kurven darstellen");
  driver.click("OK");
  EXPECT_EQ(driver.text(from), "-3.14159265359");
  EXPECT_EQ(driver.text(to), "3.14159265359");
  EXPECT_EQ(driver.text(step), "0.01");
}

}  // namespace
}  // namespace topics::science
