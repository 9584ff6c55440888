#include "topics/explanations/fourteen_topics/topic_window.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/ui/canvas.h"
#include "platform/ui/driver.h"
#include "platform/ui/paint_box.h"
#include "plot/options.h"
#include "support/override.h"

namespace topics::explanations {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class TopicWindow : public testing::Test {
 protected:
  void openPage(int page, int sub = -1) {
    const support::Override<int> preselection(base::seitenwahl, page);
    const support::Override<int> subChoice(base::unterwahl, sub);
    driver.open<Tphyf2>();
  }

  support::Override<plot::Options> options{plot::options, {}};
  support::Override<double> scale{massstab, 1};
  ui::Driver driver;
};

TEST_F(TopicWindow, TheRootsPageListsTheRootsAndRunsACoefficient) {
  openPage(1);
  EXPECT_EQ(driver.text(1), "Nullstellen einer ganzrationalen Gleichung");
  EXPECT_FALSE(driver.has("Vergrößern"));
  EXPECT_THAT(driver.items("Nullstellen"), Contains("1.3792051"));
  for (int k = 10; k >= 3; --k) driver.set("Koeffizient von x^" + std::to_string(k), "0");
  driver.set("Koeffizient von x^2", "1");
  driver.set("Koeffizient von x^1", "0");
  driver.set("Koeffizient von x^0", "1");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Nullstellen"), ElementsAre("0\t+1·i", "0\t-1·i"));
  // Roots too small for the seven decimals are written with their power of ten, never as two lines "0"; the double
  // root of x² is one line.
  const struct {
    const char* a0;
    std::vector<std::string> roots;
  } tiny[] = {{"1e-18", {"0\t+1·10^-9·i", "0\t-1·10^-9·i"}},
              {"-1e-18", {"-1·10^-9", "1·10^-9"}},
              {"4e-300", {"0\t+2·10^-150·i", "0\t-2·10^-150·i"}},
              {"0", {"0 (doppelt)"}}};
  for (const auto& [a0, roots] : tiny) {
    driver.set("Koeffizient von x^0", a0);
    driver.key("Enter");
    EXPECT_EQ(driver.items("Nullstellen"), roots) << a0;
  }
  driver.set("Koeffizient von x^0", "1");
  driver.key("Enter");

  driver.set("Δa", 0);
  driver.click("Simulation");
  driver.tick(3);
  EXPECT_EQ(driver.text("Koeffizient von x^0"), "1.03");
  driver.click("Stopp");
  EXPECT_FALSE(driver.hasRunningTimer());
}

TEST_F(TopicWindow, AWrongCoefficientIsRefusedByNameAndLeavesNoRoots) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"abc", "„ABC“ ist für Koeffizient von x^6 keine Zahl."},
      {"((", "„((“ ist für Koeffizient von x^6 keine Zahl."},
      {"1/0", "„1/0“ ist für Koeffizient von x^6 keine Zahl."},
      {"1e308", "Koeffizient von x^6: erlaubt sind Werte von -10^6 bis 10^6."},
  };
  openPage(1);
  for (const auto& [text, message] : cases) {
    driver.set("Koeffizient von x^6", "1");
    driver.click("Berechnung");
    ASSERT_FALSE(driver.items("Nullstellen").empty());
    driver.set("Koeffizient von x^6", text);
    driver.click("Berechnung");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_TRUE(driver.items("Nullstellen").empty()) << text;
    EXPECT_TRUE(driver.has(message));
    EXPECT_THAT(driver.dump(), testing::Not(HasSubstr("nan")));
  }
  driver.set("Koeffizient von x^6", "");  // an empty coefficient is 0
  driver.click("Berechnung");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(driver.items("Nullstellen").size(), 10u);
}

TEST_F(TopicWindow, ARadiationTemperatureThatIsNoNumberDrawsNoCurves) {
  openPage(8);
  driver.select("Diagramm", 2);
  ASSERT_FALSE(driver.items("Intensität").empty());
  driver.set("Temperatur 2", "abc");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "„abc“ ist für Temperatur 2 keine Zahl.");
  driver.click("OK");
  EXPECT_TRUE(driver.items("Intensität").empty());
  EXPECT_THAT(driver.dump(), HasSubstr("„abc“ ist für Temperatur 2 keine Zahl."));  // drawn in the picture
  driver.set("Temperatur 2", "60000");                                              // brought into range, and shown so
  driver.click("Berechnung");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(driver.text("Temperatur 2"), "50000");
}

TEST_F(TopicWindow, TheConstructionPageBuildsThePolynomialOfItsPoints) {
  openPage(3);
  EXPECT_TRUE(driver.has("Gitternetz"));
  EXPECT_FALSE(driver.has("Vergrößern"));
  EXPECT_EQ(driver.text("Grad"), "3");
  driver.cell("Punkte", 1, 1, "-1");
  driver.cell("Punkte", 2, 1, "1");
  driver.cell("Punkte", 1, 2, "0");
  driver.cell("Punkte", 2, 2, "0");
  driver.cell("Punkte", 1, 3, "1");
  driver.cell("Punkte", 2, 3, "1");
  driver.key("Enter");
  // N1 keeps its kind and so stays on the axis: a root at -1, a maximum at (0, 0) and (1, 1) contradict no rule
  EXPECT_THAT(driver.text("Polynom"), HasSubstr("Y = "));

  // The chosen point becomes a point of the graph: x^2 through (-1, 1), (0, 0), (1, 1)
  const ui::ControlInfo box = driver.info("Koordinatensystem");
  const int cx = box.size.width / 2, cy = box.size.height / 2;
  const double s = box.size.width / 12.0;
  driver.mouse("Koordinatensystem", {cx - static_cast<int>(s), cy}, {.button = ui::MouseButton::Right});
  driver.menu("Punkt auf der Funktion");
  driver.mouse("Koordinatensystem", {cx, cy}, {.button = ui::MouseButton::Right});
  driver.menu("Punkt auf der Funktion");
  driver.cell("Punkte", 2, 1, "1");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Polynom"), "Y = X^2");
  EXPECT_EQ(driver.text("Grad"), "2");

  driver.cell("Punkte", 1, 2, "1");  // two points at x = 1
  driver.key("Enter");
  EXPECT_THAT(driver.text("Polynom"), HasSubstr("Keine Lösung"));
}

TEST_F(TopicWindow, TheConstructionPageRefusesACoordinateThatIsNoNumber) {
  openPage(3);  // N1 (-3 | 0), E2 (-1 | 2), P3 (2 | -1)
  for (const auto& [typed, message] : {std::pair{"abc", "„abc“ ist für x von E2 keine Zahl."},
                                       {"", "Bitte geben Sie bei x von E2 eine Zahl ein."},
                                       {"1e308", "x von E2: erlaubt sind Werte von -10^6 bis 10^6."}}) {
    driver.cell("Punkte", 1, 2, typed);
    driver.key("Enter");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_EQ(driver.text("Polynom"), message);  // and no polynomial through (0 | 2) in its place
  }
  driver.cell("Punkte", 1, 2, "-1");
  driver.cell("Punkte", 2, 1, "abc");  // a root stays on the x axis whatever its y cell holds
  driver.key("Enter");
  EXPECT_TRUE(driver.messages().empty());
  // The cubic with f(-3) = 0, f(-1) = 2, f'(-1) = 0, f(2) = -1: 8/5 - 23/30 x - 1/3 x² + 1/30 x³
  EXPECT_EQ(driver.text("Polynom"), "Y = 1.6 -0.766667*X -0.333333*X^2 +0.0333333*X^3");
}

TEST_F(TopicWindow, WithoutAChoiceTheTilingsShowAndTheirSizeOutlivesTheWindow) {
  const support::Override<int> edge(kantenlaenge, 20);
  openPage(-1);
  EXPECT_EQ(driver.text(1), "Parkettierung");
  EXPECT_TRUE(driver.has("Vergrößern"));
  driver.click("Verkleinern");
  EXPECT_EQ(kantenlaenge, 10);
  driver.click("Verkleinern");
  EXPECT_EQ(kantenlaenge, 10);
  driver.menu("Vergrößern");
  driver.close();
  openPage(0);
  EXPECT_EQ(kantenlaenge, 20);
  driver.click("Grundeinstellung");
  EXPECT_EQ(kantenlaenge, 40);
}

TEST_F(TopicWindow, TheSinePointersTurnAndStartAgainAfter720Degrees) {
  openPage(2);
  driver.set("Winkel", 719);
  driver.key("Enter");
  driver.tick();
  EXPECT_EQ(driver.info("Winkel").content, "720");
  driver.tick();
  EXPECT_EQ(driver.info("Winkel").content, "0");
  driver.click("Abbruch");
  EXPECT_FALSE(driver.hasRunningTimer());
}

TEST_F(TopicWindow, TheSinePointersStayInsideThePicture) {
  openPage(2);
  ui::PaintBox* box = nullptr;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.caption == "Zeiger") box = static_cast<ui::PaintBox*>(control.control);
  }
  ASSERT_NE(box, nullptr);
  // sin x + sin 2x + … with 16 terms reaches 16 radii; the others less.
  for (const int kind : {0, 2, 5}) {
    driver.set("Funktionstyp", driver.info("Funktionstyp").items.at(static_cast<std::size_t>(kind)));
    driver.set("Termzahl", "16");
    driver.set("Radius", "100");
    for (const int angle : {0, 45, 90, 180, 270}) {
      driver.set("Winkel in °", std::to_string(angle));
      const ui::Canvas& canvas = box->canvas();
      const int w = canvas.width(), h = canvas.height();
      const auto inside = [&](int x, int y) {
        const ui::Color p = canvas.pixel(x, y);
        return p != ui::kBlue && p != ui::kYellow && p != ui::kRed;
      };
      for (int x = 0; x < w; ++x) EXPECT_TRUE(inside(x, 0) && inside(x, h - 1)) << kind << " " << angle << " " << x;
      for (int y = 0; y < h; ++y) EXPECT_TRUE(inside(0, y) && inside(w - 1, y)) << kind << " " << angle << " " << y;
    }
  }
}

TEST_F(TopicWindow, TheLinearCaptionOpensTheLinearDrillAndCancellingGivesAGrade) {
  openPage(7, 15);
  EXPECT_EQ(driver.info("Aufgabentyp").content, "Lineare Gleichung allgemeine Form");
  EXPECT_THAT(driver.items("Karten"), Contains(HasSubstr("x")));
  driver.click("Test abbrechen");
  EXPECT_EQ(driver.message(), "0 Paare mit 0 Fehlern gefunden!\nDas entspricht einer Note 6!");
  driver.click("OK");
  EXPECT_TRUE(driver.info("Test starten").enabled);
}

TEST_F(TopicWindow, TheSolidsTurnAndZoomAndShowTheirMeasures) {
  openPage(4);
  EXPECT_THAT(driver.items("Körper"), Contains("V = 145.5 cm³"));
  driver.set("Winkel", 359);
  driver.click("Rotation");
  driver.tick(2);
  EXPECT_EQ(driver.info("Winkel").content, "0");
  driver.click("Rotation");
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.click("Verkleinern");
  EXPECT_NEAR(massstab, 1 / 1.1, 1e-12);
  driver.click("Grundeinstellung");
  EXPECT_EQ(massstab, 1);
}

TEST_F(TopicWindow, MovingAveragesSaveTheValuesDrawnAndRefuseADamagedFile) {
  openPage(5);
  driver.click("Löschen");
  driver.cell("Wertepaare", 0, 1, "2*pi");
  driver.cell("Wertepaare", 1, 1, "1");
  driver.cell("Wertepaare", 0, 3, "-1");
  driver.cell("Wertepaare", 1, 3, "0,5");
  driver.click("Darstellung");
  EXPECT_EQ(driver.text("Paarzahl"), "2");
  const platform::TemporaryFolder folder;
  const std::string path = folder.path("paare.tre");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  EXPECT_THAT(platform::readLines(path), ElementsAre("6.283185\t1", "-1\t0.5"));

  platform::writeDataLines(path, {"1 2", "drei vier"});
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_THAT(driver.message(), HasSubstr("Zeile 2"));
  driver.click("OK");
  EXPECT_EQ(driver.items("Wertepaare").at(1), "2*pi\t1");

  // A pair whose cell is no number is refused by its cell, neither left out nor saved without a word.
  for (const auto& [typed, message] : {std::pair{"abc", "„abc“ ist für y in Zeile 3 keine Zahl."},
                                       {"", "Bitte geben Sie bei y in Zeile 3 eine Zahl ein."}}) {
    driver.cell("Wertepaare", 1, 3, typed);
    driver.click("Darstellung");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_EQ(driver.text("Paarzahl"), "-");
    EXPECT_THAT(driver.items("Mittelwerte"), Contains(message));
    driver.answerFileDialog(path);
    driver.menu("Daten speichern");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_THAT(platform::readLines(path), ElementsAre("1 2", "drei vier"));
  }
}

TEST_F(TopicWindow, TheCalculatingMachineMultipliesOnEnterAndRefusesANegativeFactor) {
  openPage(10);
  driver.set("Faktor a", "12");
  driver.set("Faktor b", "3");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Produkt"), "= 36");
  driver.tick(16);
  EXPECT_FALSE(driver.hasRunningTimer());
  EXPECT_TRUE(driver.has("Multiplikation"));
  driver.set("Faktor a", "-5");
  driver.click("Multiplikation");
  EXPECT_EQ(driver.message(), "Faktor a: erlaubt sind ganze Zahlen von 0 bis 999.");
  driver.click("OK");
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.set("Faktor a", "abc");
  driver.click("Multiplikation");
  EXPECT_EQ(driver.message(), "„abc“ ist für Faktor a keine ganze Zahl.");
  driver.click("OK");
  EXPECT_FALSE(driver.hasRunningTimer());
}

TEST_F(TopicWindow, TheNewtonDiagramListsRootsAndNeedsATerm) {
  openPage(11);
  EXPECT_THAT(driver.text("Nullstellen"), HasSubstr("3.641593; 2.070796; 0.5; 0"));
  driver.set("Funktion", "X^2-2");
  driver.click("Iteration darstellen");
  const ui::ControlInfo box = driver.info("Newton-Diagramm");
  driver.drag("Newton-Diagramm", {box.size.width / 2, box.size.height - 95},
              {box.size.width * 3 / 4, box.size.height - 95});
  EXPECT_THAT(driver.text("Nullstellen"), HasSubstr("1.414214; -1.414214"));
  // A function that is no term gives a message and leaves neither the roots of the last one nor a picture of it.
  for (const auto& [typed, message] :
       {std::pair{"", "Bitte geben Sie bei Funktion einen Term ein."},
        {"abc", "„ABC“ ist für Funktion kein lesbarer Term: „ABC“ an Stelle 1 ist kein Name der Termsprache."},
        {"SIN((", "„SIN((“ ist für Funktion kein lesbarer Term: an Stelle 6 fehlt eine Zahl oder ein Term."}}) {
    driver.set("Funktion", "X^2-2");
    driver.key("Enter");
    ASSERT_THAT(driver.text("Nullstellen"), HasSubstr("1.414214"));
    driver.set("Funktion", typed);
    driver.key("Enter");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_EQ(driver.text("Nullstellen"), "") << typed;
    EXPECT_THAT(driver.items("Newton-Diagramm"), Contains(message));
  }
  driver.set("Funktion", "1/X");  // a readable term without a derivative that Newton can follow
  driver.key("Enter");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(driver.text("Nullstellen"), "-");
}

// The search for the roots shows its share where the roots are listed, and Esc or its button stops it.
TEST_F(TopicWindow, ALongSearchOfTheNewtonDiagramShowsItsProgressAndStopsWithEscapeOrItsButton) {
  openPage(11);
  driver.set("Funktion", "SIN(EXP(X^2))");
  driver.setPatience({.pumps = 1});
  driver.key("Enter");
  ASSERT_TRUE(driver.busy());
  EXPECT_THAT(driver.text("Nullstellen"), testing::StartsWith("Die Suche läuft: "));
  driver.key("Esc");
  driver.setPatience({});
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(driver.windowCount(), 1);
  EXPECT_THAT(driver.text("Nullstellen"),
              testing::StartsWith("Möglicherweise fehlen Nullstellen, die Suche wurde abgebrochen."));
  // A stopped search stays stopped when the picture is drawn again.
  driver.click("Iteration darstellen");
  ASSERT_TRUE(driver.finish());
  EXPECT_THAT(driver.text("Nullstellen"), testing::StartsWith("Möglicherweise fehlen Nullstellen"));
  // "Auswertung" searches again, and says "Abbruch" meanwhile; the picture drawn after a stop shows a new function
  // typed meanwhile, whose roots are searched then.
  driver.setPatience({.pumps = 1});
  driver.click("Auswertung");
  ASSERT_TRUE(driver.busy());
  EXPECT_FALSE(driver.has("Auswertung"));
  driver.set("Funktion", "X^2-2");
  driver.click("Abbruch");
  driver.setPatience({});
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(driver.text("Nullstellen"), "1.414214; -1.414214");
}

TEST_F(TopicWindow, TheChordExperimentRunsOnTheClockAndStopsBeforeTheWindowCloses) {
  openPage(13);
  EXPECT_EQ(driver.text("Versuchszahl"), "999");
  driver.click("Simulation");
  EXPECT_FALSE(bertrandgestoppt);
  driver.tick(5);
  EXPECT_EQ(driver.text("Versuchszahl"), "1500");
  driver.click("Abbruch");
  EXPECT_TRUE(bertrandgestoppt);
  driver.tick(3);
  EXPECT_EQ(driver.text("Versuchszahl"), "1500");
  driver.click("Simulation");
  driver.key("Esc");  // stops the run first
  EXPECT_TRUE(bertrandgestoppt);
  EXPECT_EQ(driver.windowCount(), 1);
}

// The bars of the crust stand for the logarithms of the abundance: the axis says so and names the values at the powers
// of ten (oxygen, 461000 mg/kg, reaches above 10^5), not the logarithm 5,66 at its top.
TEST_F(TopicWindow, TheChemistryChartLabelsALogarithmicAxisWithTheValuesItStandsFor) {
  const support::Override<bool> comma(base::dezimalkomma, true);
  openPage(6);
  driver.set("Chemische Größe", "Vorkommen in der Erdrinde");
  const std::vector<std::string> drawn = driver.items("Diagramm");
  EXPECT_THAT(drawn, Contains("in mg/kg, logarithmische Skala"));
  EXPECT_THAT(drawn, IsSupersetOf({"1", "10", "10²", "10³", "10⁴", "10⁵"}));
  EXPECT_THAT(drawn, Not(Contains("10⁶")));
  EXPECT_THAT(drawn, Not(Contains("5,66")));
  driver.set("Chemische Größe", "Atommasse");
  EXPECT_THAT(driver.items("Diagramm"), Not(Contains("in mg/kg, logarithmische Skala")));
}

}  // namespace
}  // namespace topics::explanations
