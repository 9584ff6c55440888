#include "topics/functions/parametric/parametric_window.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "base/packed_file.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"

namespace topics::functions {
namespace {

using support::Override;
using testing::HasSubstr;

class ParametricWindow : public testing::Test {
 protected:
  platform::TemporaryFolder folder;
  Override<bool> comma{base::dezimalkomma, false};
  Override<int> example{base::unterwahl, base::kNoPreselection};
  Override<std::string> file{flaechendatei, ""};
  ui::Driver driver;
};

// Without a preselection the window opens on the first example in sorted order, the ellipsoid.
TEST_F(ParametricWindow, StartsWithAnExampleAndSavesAndLoadsIt) {
  driver.open<Tform3d>();
  EXPECT_EQ(driver.text("x = f(u,v,t) ="), "4*COS(U)*COS(V)");
  const std::string path = folder.path() + "/torus.ddd";
  driver.answerFileDialog(path);
  driver.click("Fläche speichern");
  driver.set("x = f(u,v,t) =", "U");
  driver.set("u Anzahl", "7");
  driver.answerFileDialog(path);
  driver.click("Fläche laden");
  EXPECT_EQ(driver.text("x = f(u,v,t) ="), "4*COS(U)*COS(V)");
  EXPECT_EQ(driver.text("u Anzahl"), "30");
  EXPECT_EQ(flaechendatei, path);
}

TEST_F(ParametricWindow, ADamagedFileChangesNothing) {
  driver.open<Tform3d>();
  const std::string path = folder.path() + "/kaputt.ddd";
  std::vector<std::string> lines = linesOf({});
  lines[12] = "999";
  base::stringsverpacktspeichern(lines, path);
  driver.answerFileDialog(path);
  driver.click("Fläche laden");
  EXPECT_THAT(driver.message(), HasSubstr("Zeile 13"));
  driver.click("OK");
  EXPECT_EQ(driver.text("x = f(u,v,t) ="), "4*COS(U)*COS(V)");
}

TEST_F(ParametricWindow, TheSimulationNeedsTheTime) {
  driver.open<Tform3d>();
  driver.click("Simulation");
  EXPECT_THAT(driver.message(), HasSubstr("Parameter T"));
  driver.click("OK");
  driver.set("z = f(u,v,t,x,y) =", "SIN(V+T)");
  EXPECT_TRUE(driver.hasRunningTimer());  // a formula with T runs by itself
}

// The picture of the last surface stays, marked with what is wrong, while a field holds what cannot be drawn.
TEST_F(ParametricWindow, APictureFromFieldsThatHoldNoSurfaceSaysWhy) {
  driver.open<Tform3d>();
  const support::Refusal cases[] = {
      {"u von", "abc", "„abc“ ist für u von keine Zahl."},
      {"t bis", "1e308", "t bis: erlaubt sind Werte von -10^6 bis 10^6."},
      {"p =", "1/0", "„1/0“ ist für p keine Zahl."},
      {"x = f(u,v,t) =", "SIN((",
       "„SIN((“ ist für x = f(u,v,t) kein lesbarer Term: die Klammer an Stelle 5 wird nicht geschlossen."},
      {"x = f(u,v,t) =", "u + w",
       "„U + W“ ist für x = f(u,v,t) kein lesbarer Term: „W“ an Stelle 5 kommt in den Formeln nicht vor."},
      {"x = f(u,v,t) =", "COS(U))",
       "„COS(U))“ ist für x = f(u,v,t) kein lesbarer Term: zu „)“ an Stelle 7 fehlt die öffnende Klammer."},
      {"y = f(u,v,t,x) =", "", "Bitte geben Sie bei y = f(u,v,t,x) einen Term ein."},
  };
  for (const support::Refusal& refusal : cases) {
    const std::string before = driver.text(refusal.field);
    support::expectRefusalShown(driver, refusal);
    driver.set(refusal.field, before);
    EXPECT_THAT(driver.dump(), testing::Not(HasSubstr(refusal.message)));
  }
}

}  // namespace
}  // namespace topics::functions
