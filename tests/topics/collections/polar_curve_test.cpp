#include "topics/collections/mixed/polar_curve.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "terms/term.h"
#include "topics/collections/mixed/mixed_window.h"
#include "topics/collections/mixed/xy_graph.h"

namespace topics::collections {
namespace {

TEST(XyGraph, ChoosesStepsOfOneTwoOrFiveAndWritesShortLabels) {
  // Radii 0 to 2.4 on a circle of 250 pixels with labels 26 pixels apart.
  const AxisSteps steps = xyschritte(0, 2.4, 26, 250);
  EXPECT_DOUBLE_EQ(steps.major, 0.5);
  EXPECT_DOUBLE_EQ(steps.minor, 0.1);
  EXPECT_EQ(steps.decimals, 1);
  const AxisSteps wide = xyschritte(0, 1000, 26, 250);
  EXPECT_DOUBLE_EQ(wide.major, 200);
  EXPECT_EQ(wide.decimals, 0);
  EXPECT_EQ(xyzahltext(-0.04, 1), "0");
  EXPECT_EQ(xyzahltext(1.5, 1), "1.5");
  {
    const support::Override<bool> comma(base::dezimalkomma, true);  // the labels of the rings are the window's numbers
    EXPECT_EQ(xyzahltext(1.5, 1), "1,5");
    EXPECT_EQ(xyzahltext(-0.04, 1), "0");
  }
  EXPECT_EQ(xyzahltext(2, 1), "2");
  EXPECT_EQ(xyzahltext(250, 0), "250");
  EXPECT_EQ(xymischen(ui::kRed, 1, ui::kWhite, 1), ui::Color(255, 127, 127));
  EXPECT_EQ(xymischen(ui::kRed, 1, ui::kWhite, 3), ui::Color(255, 191, 191));
  EXPECT_EQ(xymischen(ui::kRed, 0, ui::kWhite, 0), ui::kBlack);
}

TEST(XyGraph, LinesEndOnTheCircle) {
  ui::Bitmap picture(300, 300);
  XyGraph graph(picture.canvas(), 300, 300, ui::kWhite, ui::kBlack);
  graph.xybereich(0, 100, 0, 100, 50, 50, 50, 50);
  graph.xypolarachsen(ui::kWhite, XyAlign::Centre, false, 0, 2, 0);
  ASSERT_TRUE(graph.drawing());
  EXPECT_EQ(graph.centre(), ui::Vec2(150, 150));
  EXPECT_EQ(graph.radius(), 100);
  EXPECT_EQ(graph.pixelOf(90, 1), ui::Vec2(150, 100));
  EXPECT_EQ(graph.pixelOf(0, -1), ui::Vec2(150, 150));  // a negative radius is held at the centre
  const ui::Color blue(0, 0, 255);
  graph.xystiftfarbe(blue);
  // From the centre to radius 4 at 0°: drawn up to the circle at x = 250, not beyond.
  graph.xysetzen(0, 0);
  graph.xyziehen(0, 4);
  EXPECT_EQ(picture.canvas().pixel(240, 150), blue);
  EXPECT_NE(picture.canvas().pixel(260, 150), blue);
  // Between two points outside the circle nothing is drawn, even across it.
  graph.xysetzen(90, 3);
  graph.xyziehen(270, 3);
  EXPECT_NE(picture.canvas().pixel(150, 120), blue);
}

TEST(XyGraph, AnAreaWithoutRoomOrRangeDrawsNothing) {
  ui::Bitmap picture(100, 100);
  XyGraph graph(picture.canvas(), 100, 100, ui::kWhite, ui::kBlack);
  graph.xybereich(0, 100, 0, 100, 60, 60, 0, 0);
  graph.xypolarachsen(ui::kRed, XyAlign::Centre, true, 0, 1, 0);
  EXPECT_FALSE(graph.drawing());
  graph.xybereich(0, 100, 0, 100, 10, 10, 10, 10);
  graph.xypolarachsen(ui::kRed, XyAlign::Centre, true, 1, 1, 0);
  EXPECT_FALSE(graph.drawing());
}

TEST(PolarCurves, ReadTheLibraryAndTheirRange) {
  const std::vector<LibraryRecord> records =
      libraryRecords({"Kardioide", "Polar", "1+COS(W)", "Kreis", "COS(T)", "SIN(T)", "Kardioide", "X", "2", "Rest"});
  ASSERT_EQ(records.size(), 3u);
  EXPECT_THAT(polarCurveNames(records), testing::ElementsAre("Kardioide"));
  EXPECT_EQ(lastTermNamed(records, "Kardioide"), "2");
  EXPECT_EQ(lastTermNamed(records, "Spirale"), std::nullopt);
  EXPECT_EQ(polarTermInX("WURZEL(W)*SINW(W)+W3(2*W)+P*W"), "WURZEL(X)*SINW(X)+W3(2*X)+P*X");

  const std::optional<DegreeRange> backwards = degreeRange(90, 0);
  ASSERT_TRUE(backwards);
  EXPECT_EQ(backwards->first, 90);
  EXPECT_EQ(backwards->last, 270);
  EXPECT_FALSE(degreeRange(0, 1e308));
  EXPECT_FALSE(degreeRange(0, NAN));
  EXPECT_TRUE(degreeRange(-1800, 1800));
  EXPECT_FALSE(degreeRange(0, 3601));

  bool upward = true;
  double p = nextPolarParameter(9.99, 0.02, upward);
  EXPECT_EQ(p, 10);
  EXPECT_FALSE(upward);
  EXPECT_NEAR(nextPolarParameter(p, 0.02, upward), 9.98, 1e-12);
}

TEST(PolarCurvePage, TheLemniscateOfTheLibraryIsBernoullis) {
  // r² = a² cos 2W where cos 2W is positive, and no point away from the centre elsewhere: two loops, not four.
  const auto term =
      lastTermNamed(libraryRecords(base::loadTextResource("plavine", "mkurv")), "Lemniskate von Bernoulli");
  ASSERT_TRUE(term);
  const std::string inX = polarTermInX(*term);
  const double a2 = std::pow(terms::termwert(inX, 0), 2);
  for (const double degrees : {10.0, 30.0, 170.0, 200.0}) {
    const double w = degrees * std::numbers::pi / 180;
    EXPECT_NEAR(std::pow(terms::termwert(inX, w), 2), a2 * std::cos(2 * w), 1e-9) << degrees;
  }
  for (const double degrees : {60.0, 90.0, 120.0, 250.0}) {
    const double r = terms::termwert(inX, degrees * std::numbers::pi / 180);
    EXPECT_FALSE(terms::termspeicher.termstatus == terms::kValid && r > 0) << degrees;
  }
}

TEST(PolarCurvePage, ShowsALibraryCurveAndRefusesAHugeRange) {
  const support::Override<int> page(base::seitenwahl, Tfsortier::kPolarCurves);
  ui::Driver driver;
  driver.open<Tfsortier>();
  // The second of the sorted polar curves of the library.
  EXPECT_EQ(driver.info("Kurvenbibliothek").content, "Cassinische Kurve");
  EXPECT_EQ(driver.text("R = f(P;W)"), "WURZEL(COS(2*W)+WURZEL(COS(2*W)^2-1+1.2^4))");
  driver.set("Kurvenbibliothek", "Rosenkurve mit vier Blättern");
  EXPECT_EQ(driver.text("R = f(P;W)"), "3*COS(2*W)");
  // A wrong entry is named in a message, and the picture says it in place of a curve.
  const struct {
    const char* field;
    const char* text;
    std::string message;
  } refused[] = {
      {"° bis", "1e308", "Endwinkel: erlaubt sind Werte von -10^9 bis 10^9."},
      {"° bis", "100000", kPolarRangeTooWide},
      {"W von", "abc", "„abc“ ist für Startwinkel keine Zahl."},
      {"Parameter P =", "", "Bitte geben Sie bei Parameter P eine Zahl ein."},
      {"R = f(P;W)", "COS(*W)",
       "„COS(*W)“ ist für R = f(P;W) kein lesbarer Term: vor „*“ an Stelle 5 fehlt eine Zahl oder ein Term."},
      {"R = f(P;W)", "", "Bitte geben Sie bei R = f(P;W) einen Term ein."},
  };
  for (const auto& [field, text, message] : refused) {
    const std::string before = driver.text(field);
    support::expectRefusal(driver, {field, text, message}, [&] { driver.key("Enter"); });
    EXPECT_THAT(driver.items(ui::ControlKind::PaintBox), testing::Contains(message));
    driver.set(field, before);
  }
  driver.set("Parameter P =", "9.99");
  driver.click("Simulation");
  driver.tick(2);
  EXPECT_EQ(driver.text("Parameter P ="), "9.98");
  driver.click("Stopp");
  EXPECT_FALSE(driver.hasRunningTimer());
}

}  // namespace
}  // namespace topics::collections
