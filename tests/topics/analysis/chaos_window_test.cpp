#include "topics/analysis/chaos/chaos_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/globals.h"
#include "base/number_text.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"

namespace topics::analysis {
namespace {

using support::Override;

class ChaosWindow : public testing::Test {
 protected:
  void open(int kind, std::string caption) {
    const Override<int> preselection(base::seitenwahl, kind);
    const Override<std::string> menu(base::menuetext, std::move(caption));
    driver.open<TFchaos>();
  }
  void choose(std::string_view name) {
    const std::vector<std::string> names = driver.items("Bilder");
    const auto at = std::find(names.begin(), names.end(), name);
    ASSERT_NE(at, names.end()) << name;
    driver.select("Bilder", static_cast<int>(at - names.begin()));
  }
  ui::Driver driver;
};

TEST_F(ChaosWindow, TheMenuCaptionChoosesThePictureOfItsKind) {
  open(4, "Lorenz-Attraktor");
  EXPECT_EQ(driver.text("E8"), "10");
  EXPECT_EQ(driver.text("E9"), "28");
  // A caption that is not in the list leaves the first picture chosen.
  driver.closeAll();
  open(4, "Kein Bild");
  EXPECT_EQ(driver.text("Bildname"), driver.items("Bilder").front());
}

TEST_F(ChaosWindow, AttractorCodesFitTheirMap) {
  open(4, "Quadratische Abbildung aus Code");
  const std::vector<std::string> codes = driver.items("Attraktor-Codes");
  ASSERT_GE(codes.size(), 3u);
  ASSERT_NE(codes[0][0], ' ');  // a heading
  driver.select("Attraktor-Codes", 1);
  EXPECT_EQ(driver.text("E8"), codes[1].substr(1));
  const std::string quadratic = driver.text("E8");
  driver.select("Attraktor-Codes", 0);
  EXPECT_EQ(driver.text("E8"), quadratic);
  // The cubic map takes only codes of twenty letters.
  choose("Kubische Abbildung aus Code");
  const std::string cubic = driver.text("E8");
  driver.select("Attraktor-Codes", 1);
  EXPECT_EQ(driver.text("E8"), cubic);
}

TEST_F(ChaosWindow, TheIfsEditorHoldsTheMapsOfThePicture) {
  const Override<bool> comma(base::dezimalkomma, true);
  open(2, "Farn");
  driver.click("Editor einblenden");
  EXPECT_EQ(driver.text("E1"), "Farn");
  const std::string grid = driver.text("Abbildungen");
  EXPECT_EQ(grid.substr(0, grid.find('\n')), "P in %\tA\tB\tC\tD\tE\tF");
  EXPECT_NE(grid.find("86\t0,85\t0,04\t-0,04\t0,85\t0\t1,6\n"), std::string::npos);
  // A picture with fewer maps leaves no row of the one before.
  choose("Drachenkurve");
  EXPECT_EQ(driver.text("Abbildungen").find("0,85"), std::string::npos);
}

// The catalogue keeps its numbers with a comma; with the decimal point set, the maps and the view show a point.
TEST_F(ChaosWindow, WithTheDecimalPointTheCatalogueShowsPoints) {
  const Override<bool> point(base::dezimalkomma, false);
  open(2, "Farn");
  driver.click("Editor einblenden");
  EXPECT_NE(driver.text("Abbildungen").find("86\t0.85\t0.04\t-0.04\t0.85\t0\t1.6\n"), std::string::npos);
  for (const char* field : {"E2", "E3", "E4", "E5"})
    EXPECT_EQ(driver.text(field).find(','), std::string::npos) << field;
}

// A parameter that is no number is named by the label beside it, and the picture of the last one goes.
TEST_F(ChaosWindow, AParameterThatIsNoNumberIsNamedByItsLabel) {
  const struct {
    const char* field;
    const char* text;
    const char* message;
  } cases[] = {
      {"E2", "abc", "„abc“ ist für x-Minimum keine Zahl."},
      {"E5", "", "Bitte geben Sie bei y-Maximum eine Zahl ein."},
      {"E3", "1/0", "„1/0“ ist für x-Maximum keine Zahl."},
      {"E1", "2,5", "„2,5“ ist für Iterationen keine ganze Zahl."},
      {"E4", "1e308", "y-Minimum: erlaubt sind Werte von -10^15 bis 10^15."},
  };
  open(0, "Mandelbrotmenge");
  for (const auto& [field, text, message] : cases) {
    const std::string kept = driver.text(field);
    support::expectRefusal(driver, {field, text, message}, [&] { driver.click("Darstellung"); });
    EXPECT_EQ(driver.text("Darstellung"), "Darstellung");
    driver.set(field, kept);
    driver.click("Darstellung");
    EXPECT_EQ(driver.message(), "") << message;
  }
}

TEST_F(ChaosWindow, TheSizeLineFollowsTheBoxThatShowsThePicture) {
  open(0, "Mandelbrotmenge");
  driver.click("Darstellung");
  const ui::Size drawn = driver.info("Bild").size;
  const std::string size = std::to_string(drawn.width) + "×" + std::to_string(drawn.height);
  EXPECT_TRUE(driver.text("Zeichenzeit").starts_with(size + " | ")) << driver.text("Zeichenzeit");
  // A smaller window shows the upper left part of the picture, a larger one all of it with room to spare.
  driver.resize({700, 500});
  const ui::Size box = driver.info("Bild").size;
  ASSERT_LT(box.width, drawn.width);
  EXPECT_TRUE(driver.text("Zeichenzeit")
                  .starts_with(std::to_string(box.width) + "×" + std::to_string(box.height) + " von " + size + " | "))
      << driver.text("Zeichenzeit");
  EXPECT_FALSE(driver.info("Zeichenzeit").clipped);
  driver.resize({1400, 1000});
  EXPECT_TRUE(driver.text("Zeichenzeit").starts_with(size + " | ")) << driver.text("Zeichenzeit");
  driver.click("Darstellung");
  const ui::Size redrawn = driver.info("Bild").size;
  EXPECT_TRUE(driver.text("Zeichenzeit")
                  .starts_with(std::to_string(redrawn.width) + "×" + std::to_string(redrawn.height) + " | "));
}

TEST_F(ChaosWindow, SimulationsShowTheInputsTheyRepaired) {
  open(3, "Zellularautomat");
  driver.set("E1", "300");
  driver.set("E2", "4");
  driver.click("Darstellung");
  EXPECT_EQ(driver.text("E1"), "126");
  EXPECT_EQ(driver.info("E1").control->hint(), "Verwendet wird 126 statt „300“.");
  EXPECT_EQ(driver.text("E2"), "3");
  driver.set("E1", "1e2");
  driver.click("Darstellung");
  EXPECT_EQ(driver.text("E1"), "1e2") << "a rule used as typed stays as typed";
  choose("Chaosspiel");
  driver.set("E2", "1,5");
  driver.set("E1", "40");
  driver.click("Darstellung");
  EXPECT_EQ(driver.text("E2"), base::zahlzutext(0.5, 1, 4));
  EXPECT_EQ(driver.text("E1"), "32");
  choose("Bitmuster");
  driver.set("E1", "-0");
  driver.click("Darstellung");
  EXPECT_EQ(driver.text("E1"), "3");
  EXPECT_EQ(driver.info("E1").control->hint(), "Verwendet wird 3 statt „-0“.");
  // Text where a whole number belongs gives a message, and the window is ready for the next picture.
  driver.set("E1", "abc");
  driver.click("Darstellung");
  EXPECT_NE(driver.message().find("„abc“"), std::string::npos);
  driver.click("OK");
  EXPECT_EQ(driver.text("Darstellung"), "Darstellung");
}

TEST_F(ChaosWindow, ATermThatCannotBeDrawnIsRefused) {
  const struct {
    const char* term;
    const char* message;
  } cases[] = {
      {"", "Bitte geben Sie bei Term einen Term ein."},
      {"SIN(", "„SIN(“ ist für Term kein lesbarer Term: an Stelle 5 fehlt eine Zahl oder ein Term."},
      // A term without a value anywhere in the view would only blank the picture.
      {"SQRT(-1-X*X-P*P)", "„SQRT(-1-X*X-P*P)“ (Term) hat im Ausschnitt keinen Wert."},
      // One without a value anywhere is refused as every term field refuses it.
      {"SQRT(-1-P*P)", "„SQRT(-1-P*P)“ ist für Term an keiner Stelle definiert."},
      {"X*P*(1-P)", ""},
  };
  open(6, "Feigenbaum-Diagramme");
  for (const auto& [term, message] : cases) {
    driver.set("E1", term);
    driver.click("Darstellung");
    EXPECT_EQ(driver.message(), message) << term;
    if (*message) driver.click("OK");
  }
}

TEST_F(ChaosWindow, ACircleFractalNamesATermThatCannotBeRead) {
  // Such a term drew a black picture under the name of the last one.
  open(5, "Kreisfraktale");
  for (const auto& [text, message] :
       {std::pair{"abc", "„abc“ ist für Term kein lesbarer Term: „abc“ an Stelle 1 ist kein Name der Termsprache."},
        std::pair{"SIN((", "„SIN((“ ist für Term kein lesbarer Term: an Stelle 6 fehlt eine Zahl oder ein Term."},
        std::pair{"", "Bitte geben Sie bei Term einen Term ein."}, std::pair{"X*X-Y", ""}}) {
    driver.set("E3", text);
    driver.click("Darstellung");
    EXPECT_EQ(driver.message(), message) << text;
    if (*message) driver.click("OK");
  }
}

TEST_F(ChaosWindow, TheCurlicueShowsTheAngleAndStepItUses) {
  open(3, "Curlicue");
  driver.set("E1", "");
  driver.set("E2", "-1");
  driver.click("Darstellung");
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(driver.text("E1"), "0");
  EXPECT_EQ(driver.info("E1").control->hint(), "Leer gelassen; verwendet wird 0.");
  EXPECT_EQ(driver.text("E2"), "2");
  EXPECT_EQ(driver.info("E2").control->hint(), "Verwendet wird 2 statt „-1“.");
  driver.set("E1", "1/(X-1)");
  driver.click("Darstellung");
  EXPECT_EQ(driver.message(), "„1/(X-1)“ (Winkelterm) hat bei x = 1 keinen Wert.");
  driver.click("OK");
  driver.set("E1", "1/0");
  driver.click("Darstellung");
  EXPECT_EQ(driver.message(), "„1/0“ ist für Winkelterm an keiner Stelle definiert.");
}

}  // namespace
}  // namespace topics::analysis
