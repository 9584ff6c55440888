#include "topics/functions/curve_topics/topics_window.h"

#include <gmock/gmock.h>

#include <set>

#include "base/globals.h"
#include "platform/format.h"
#include "platform/ui/driver.h"
#include "plot/mapping.h"
#include "plot/options.h"
#include "support/override.h"
#include "support/refusals.h"
#include "terms/term_state.h"
#include "topics/functions/surface/surface_window.h"

namespace topics::functions {
namespace {

using testing::HasSubstr;
using testing::Not;

class TopicsWindow : public testing::Test {
 protected:
  void openPage(int page) {
    const support::Override<int> preselection(base::seitenwahl, page);
    driver.open<Tphy1>();
  }
  ui::Point pixel(double x, double y) const {
    return {static_cast<int>(std::lround(plot::weltxzubildreal(x))),
            static_cast<int>(std::lround(plot::weltyzubildreal(y)))};
  }

  support::Override<bool> point{base::dezimalkomma, false};
  support::Override<double> parameter{terms::termspeicher.P, 0};
  support::Override<plot::Options> options{plot::options, {}};
  ui::Driver driver;
};

// A field of the pictures that holds no number draws nothing from it while it is typed, and "Darstellung" names it.
TEST_F(TopicsWindow, PicturesNameAFieldThatHoldsNoNumber) {
  const struct {
    int page;
    const char* field;
    const char* text;
    const char* message;
  } cases[] = {
      {4, "Radius", "abc", "„abc“ ist für Radius keine Zahl."},
      {4, "Parameter P", "1/0", "„1/0“ ist für Parameter P keine Zahl."},
      {5, "von", "", "Bitte geben Sie bei der Eingabe „von“ eine Zahl ein."},
      {11, "Parameter p =", "1e309", "„1e309“ ist für Parameter p zu groß."},
      {11, "Parameter p =", "1e308", "Parameter p: erlaubt sind Werte von -10^6 bis 10^6."},
      {6, "b =", "abc", "„abc“ ist für Realteil von b keine Zahl."},
      {6, "Radius", "", "Bitte geben Sie bei Radius eine Zahl ein."},
      {10, "B y", "1e308", "B y: erlaubt sind Werte von -10^6 bis 10^6."},
  };
  for (const auto& [page, field, text, message] : cases) {
    openPage(page);
    support::expectRefusal(driver, {field, text, message}, [&] { driver.click("Darstellung"); });
    driver.close();
  }
}

// The complex map draws the unit circle for a radius of 0 or below, and the field says so.
TEST_F(TopicsWindow, TheComplexMapShowsTheRadiusItUsesForOneBelowZero) {
  openPage(6);
  driver.set("Radius", "-5");
  driver.click("Darstellung");
  EXPECT_EQ(driver.text("Radius"), "1");
}

// So do both inversions, which drew the circle of radius 1 while the field said 0.
TEST_F(TopicsWindow, TheInversionsShowTheRadiusTheyUseForOneBelowZero) {
  for (const int page : {4, 5}) {
    for (const char* radius : {"0", "-5"}) {
      openPage(page);
      driver.set("Radius", radius);
      driver.click("Darstellung");
      EXPECT_EQ(driver.text("Radius"), "1") << page << " " << radius;
      EXPECT_EQ(driver.info("Radius").control->hint(), fmt::format("Verwendet wird 1 statt „{}“.", radius)) << page;
      driver.close();
    }
  }
}

// The affine map lists no analysis of the last points while a coordinate holds no number.
TEST_F(TopicsWindow, TheAffineMapLeavesNoAnalysisOfTheLastPoints) {
  openPage(10);
  ASSERT_THAT(driver.items("Analyse"), Not(testing::IsEmpty()));
  driver.set("C' x", "abc");
  EXPECT_THAT(driver.items("Analyse"), testing::IsEmpty());
  EXPECT_EQ(driver.text("Transformationsmatrix"), "Transformationsmatrix");
}

TEST_F(TopicsWindow, WithoutPreselectionTheClimateDiagramsOpenWithoutZoomAndGrid) {
  openPage(-1);
  EXPECT_THAT(driver.dump(), HasSubstr("panel \"Klimadiagramme\""));
  EXPECT_FALSE(driver.has("Vergrößern"));
  EXPECT_FALSE(driver.has("Gitter"));
  EXPECT_THAT(driver.dump(), HasSubstr("Temperaturmittel"));
}

TEST(TopicsWindowClosed, SwitchesAxesAndGridOfThePlotWindowOnAgain) {
  const support::Override<plot::Options> options(plot::options, {});
  {
    ui::Driver other;
    const support::Override<int> preselection(base::seitenwahl, 1);
    other.open<Tphy1>();
    other.click("Gitter");
    EXPECT_FALSE(plot::options.grid);
    plot::options.axes = false;
  }
  EXPECT_TRUE(plot::options.grid);
  EXPECT_TRUE(plot::options.axes);
}

TEST_F(TopicsWindow, APointOfTheFunctionCourseRefusesToLeaveTheDomain) {
  openPage(1);
  EXPECT_EQ(driver.text("A: x ="), "0");
  EXPECT_EQ(driver.text("y = 0"), "y = 0");
  driver.set("Funktion Y =", "LN(X)");
  driver.set("A: x =", "1");
  driver.click("Darstellung");
  EXPECT_THAT(driver.dump(), HasSubstr("Y = LN(X)"));
  EXPECT_EQ(driver.text("A: x ="), "1");
  driver.set("A: x =", "-2");  // refused: A stays at 1
  driver.set("Schrittweite Δ", "0.5");
  driver.set("A: x =", "1");
  for (int i = 0; i < 3; ++i) driver.tick();
  EXPECT_EQ(driver.text("A: x ="), "1");
}

TEST_F(TopicsWindow, DraggingAPointPutsItOnAMultipleOfAHundredth) {
  openPage(1);
  driver.drag("Bild", pixel(0, 0), pixel(1.234, 0.5));
  EXPECT_EQ(driver.text("A: x ="), "1.23");
  EXPECT_THAT(driver.dump(), HasSubstr("Y = X*SIN(X+P)"));
}

TEST_F(TopicsWindow, TheParameterAnimationTurnsAtFifteen) {
  openPage(1);
  driver.set("Parameter P", "14.99");
  driver.click("Animation");
  EXPECT_TRUE(driver.has("Abbruch"));
  driver.tick();
  EXPECT_EQ(driver.text("Parameter P"), "15.01");
  driver.tick();
  EXPECT_EQ(driver.text("Parameter P"), "14.99");
  driver.click("Abbruch");
  EXPECT_THAT(driver.dump(), Not(HasSubstr("Abbruch")));
}

TEST_F(TopicsWindow, TheSeriesStartsWithTheFirstOfItsLibraryAndCutsTheEndTo200) {
  openPage(8);
  EXPECT_EQ(driver.text("Funktionalreihe Y ="), "4/PI*SIN((2*P-1)*X)/(2*P-1)");
  driver.set("Endparameter P", "500");
  driver.click("Darstellung");
  EXPECT_EQ(driver.text("Endparameter P"), "200");
  driver.set("Endparameter P", "30");
  driver.click("alle Näherungen zeichnen");
  EXPECT_TRUE(driver.has("Darstellung"));  // the partial sums have been drawn and the button is back
}

TEST_F(TopicsWindow, TheAnimationOfParameterARunsToSixAndTurns) {
  openPage(11);
  driver.click("Zurücksetzen");
  EXPECT_THAT(driver.dump(), HasSubstr("Y = X*SIN(X)\n"));
  driver.click("Animation");
  driver.tick(300);
  EXPECT_EQ(driver.text("Parameter a"), "6");
  driver.tick(2);
  EXPECT_EQ(driver.text("Parameter a"), "5.96");
  driver.click("Abbruch");
}

TEST_F(TopicsWindow, WalterDiagramsLabelThePrecipitationUpTo350) {
  openPage(0);
  EXPECT_THAT(driver.dump(), Not(HasSubstr("\n    350\n")));
  driver.click("Walter-Diagramme");
  EXPECT_THAT(driver.dump(), HasSubstr("\n    350\n"));
  driver.select("Station links", driver.items("Station links").size() - 1);
  EXPECT_THAT(driver.dump(), HasSubstr("Zugspitze (gerundete Näherungswerte)"));
}

TEST_F(TopicsWindow, ARandomTipHasSixDistinctNumbersAndARepeatedNumberCountsOnce) {
  openPage(3);
  for (int round = 0; round < 20; ++round) {
    driver.click("Zufallstipp");
    std::set<std::string> numbers;
    for (int i = 1; i <= 6; ++i) numbers.insert(driver.text("Zahl " + std::to_string(i)));
    EXPECT_EQ(numbers.size(), 6u);
  }
  for (int i = 1; i <= 6; ++i) driver.set("Zahl " + std::to_string(i), "7");
  driver.click("Auswertung");
  EXPECT_THAT(driver.dump(), HasSubstr("0 Sechser"));
  EXPECT_THAT(driver.dump(), Not(HasSubstr("mit ZZ")));
}

TEST_F(TopicsWindow, TheRotationNamesItsStepsAndPassesTheComplexMapToTheSurfaceWindow) {
  openPage(7);
  EXPECT_THAT(driver.dump(), HasSubstr("vollständige Drehung"));
  driver.set("Schritt", 4);
  EXPECT_THAT(driver.dump(), HasSubstr("Drehung um z-Achse"));
  driver.close();
  openPage(6);
  driver.click("f(z) darstellen");
  EXPECT_THAT(driver.dump(), HasSubstr("Realteil einer komplexen Funktion"));
  EXPECT_EQ(flaechenterm, "Z^2+(1+1*I)*Z+(-1+1*I)");
  driver.key("Escape");
}

}  // namespace
}  // namespace topics::functions
