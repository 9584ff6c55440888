#include "topics/functions/surface/surface_window.h"

#include <gmock/gmock.h>

#include "base/surface_request.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

using testing::HasSubstr;
using testing::Not;

class SurfaceWindow : public testing::Test {
 protected:
  support::Override<double> q{terms::termspeicher.Q, 1};
  support::Override<std::string> term{flaechenterm, ""};
  support::Override<int> mode{flaechenmodus, 0};
  support::Override<bool> direction{qrichtung, false};
  ui::Driver driver;
};

TEST_F(SurfaceWindow, ZoomsTheIntervalsWithTwoDecimalsAndResets) {
  driver.open<Tfplot3d>();
  EXPECT_EQ(driver.text("Term"), "3*SIN(X)*COS(Y)");
  driver.click("Vergrößern");
  EXPECT_EQ(driver.text("x von"), "-3.64");
  EXPECT_EQ(driver.text("z bis"), "3.64");
  driver.menu("Darstellung > Verkleinern");
  EXPECT_EQ(driver.text("x von"), "-4");
  driver.click("Grundeinstellung");
  EXPECT_EQ(driver.text("y bis"), "4");
}

// A refused interval end is named below the intervals while it is typed, and "Zeichnen" names it in a message.
TEST_F(SurfaceWindow, RefusesEmptyAndUnreadableIntervals) {
  driver.open<Tfplot3d>();
  const support::Refusal cases[] = {
      {"x von", "abc", "„abc“ ist für x von keine Zahl."},
      {"x von", "", "Bitte geben Sie bei x von eine Zahl ein."},
      {"x von", "1e308", "x von: erlaubt sind Werte von -10^6 bis 10^6."},
      {"x von", "4", "Das x-Intervall ist leer: die untere Grenze muss kleiner sein."},
  };
  for (const support::Refusal& refusal : cases) support::expectRefusalShown(driver, refusal);
  support::expectRefusal(driver, {"x von", "1/0", "„1/0“ ist für x von keine Zahl."},
                         [&] { driver.click("Zeichnen"); });
  driver.set("x von", "-2");
  EXPECT_THAT(driver.dump(), Not(HasSubstr("Intervall ist leer")));
  EXPECT_THAT(driver.dump(), Not(HasSubstr("ist für x von")));
}

TEST_F(SurfaceWindow, ATermThatCannotBeDrawnIsNamed) {
  driver.open<Tfplot3d>();
  driver.set("Term", "");
  driver.click("Zeichnen");
  EXPECT_EQ(driver.message(), "Bitte geben Sie bei F(X,Y) einen Term ein.");
  driver.click("OK");
  driver.set("Term", "3*/X");
  driver.click("Zeichnen");
  EXPECT_EQ(driver.message(),
            "„3*/X“ ist für F(X,Y) kein lesbarer Term: vor „/“ an Stelle 3 fehlt eine Zahl oder ein Term.");
  driver.click("OK");
  driver.set("Term", "X*Y");
  driver.click("Zeichnen");
  EXPECT_THAT(driver.dump(), Not(HasSubstr("Term.")));
}

TEST_F(SurfaceWindow, TheMouseTurnsThePictureAndTheAnglesFollow) {
  driver.open<Tfplot3d>();
  driver.drag("Fläche", {300, 300}, {340, 300});
  EXPECT_EQ(driver.text("z-Winkel"), "95");
  EXPECT_EQ(driver.text("x-Winkel"), "66");
}

TEST_F(SurfaceWindow, AnimatesQBetweenItsBounds) {
  driver.open<Tfplot3d>();
  EXPECT_EQ(driver.text("Q ="), "1");
  driver.set("Simulation", "Änderung von Q");
  driver.menu("Datei > Simulation");
  EXPECT_EQ(driver.text("Stopp"), "Stopp");
  driver.tick(5);
  EXPECT_DOUBLE_EQ(terms::termspeicher.Q, 0.5);
  driver.click("Stopp");
  EXPECT_TRUE(driver.has("Simulation"));
}

TEST_F(SurfaceWindow, ShowsWhatALexiconLinkAsksFor) {
  const support::Override<base::SurfaceRequest> request(base::surfaceRequest, {"Z^2", true});
  driver.open<Tfplot3d>();
  EXPECT_THAT(driver.dump(), HasSubstr("Realteil einer komplexen Funktion"));
  EXPECT_EQ(driver.text("Term"), "Z^2");
  EXPECT_THAT(driver.dump(), HasSubstr("F(Z) ="));
}

}  // namespace
}  // namespace topics::functions
