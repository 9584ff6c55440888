#include "topics/collections/mixed/surface_study.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "base/term_tools.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

TEST(SurfaceStudy, TheViewAndTheCellsFollowThePicture) {
  const SurfaceView view(506, 550, 1);
  EXPECT_NEAR(view.sx, 42.1667, 1e-4);
  EXPECT_EQ(view.sy, 55);
  EXPECT_EQ(view.x0, 253);
  EXPECT_EQ(view.y0, 275);
  // One unit of x moves a point half a unit left and half a unit down; z moves it up.
  EXPECT_EQ(view.project(2, 0, 0), ui::Vec2(std::trunc(253 - 42.1667), std::trunc(275 + 42.1667)));
  EXPECT_EQ(view.project(0, 1, 1), ui::Vec2(std::trunc(253 + 42.1667), 220));
  // Zoomed out twice, -5 to 5 lies wholly in the picture: 25 slices of 0.4, each from column 148 to 358 in 26 cells
  // of 8 columns.
  const SurfaceView wide(506, 550, 2);
  const Surface plane = surfaceCells("X*0+Y*0", -5, 5, wide);
  EXPECT_EQ(plane.problem, "");
  EXPECT_EQ(plane.cells.size(), 25u * 26u);
  EXPECT_EQ(plane.cells.front().corners[0].y, std::trunc(275 - 5 * (506.0 / 24) / 2));
  // At the normal zoom the cells of the near slices that lie wholly right of the picture are left out.
  const std::size_t near = surfaceCells("X*0+Y*0", -5, 5, view).cells.size();
  EXPECT_LT(near, 25u * 52u);
  EXPECT_GT(near, 24u * 52u);
}

TEST(SurfaceStudy, LeavesOutWhatIsUndefinedAndRefusesBadIntervals) {
  const SurfaceView view(506, 550, 1);
  // ln y is undefined for y ≤ 0: only the cells over the right half remain.
  const Surface half = surfaceCells("LN(Y)+X*0", -5, 5, view);
  EXPECT_GT(half.cells.size(), 25u * 20u);
  EXPECT_LT(half.cells.size(), 25u * 30u);
  // EXP is a function, not a product of E and X.
  EXPECT_EQ(surfaceCells("EXP(-X^2-Y^2)", -5, 5, SurfaceView(506, 550, 2)).cells.size(), 25u * 26u);
  EXPECT_NE(surfaceCells("X", 0, 1e308, view).problem, "");
  EXPECT_NE(surfaceCells("X", 5, -5, view).problem, "");
  EXPECT_NE(surfaceCells("X+", -5, 5, view).problem, "");
  // A steeper cell is darker; every shade is a yellow from half to full brightness.
  const ui::Color flat = cellShade({{{0, 0}, {-20, 20}, {-12, 20}, {8, 0}}});
  EXPECT_EQ(flat, ui::Color(167, 167, 0));  // twice the area 160: 255 · (160/1024 + 0.5)
  EXPECT_EQ(cellShade({{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}), ui::Color(130, 130, 0));
}

TEST(SurfaceStudy, FormsThePartialDerivatives) {
  const auto equal = [](const std::string& a, const std::string& b) {
    return base::compareTerms(a, b, "XY").verdict == base::TermsAre::Equal;
  };
  EXPECT_TRUE(equal(partialDerivative("X^2*Y", "df/dx"), "2*X*Y"));
  EXPECT_TRUE(equal(partialDerivative("X^2*Y", "df/dy"), "X^2"));
  EXPECT_TRUE(equal(partialDerivative("X^2*Y", "d²f/dxy"), "2*X"));
  EXPECT_TRUE(equal(partialDerivative("X^3*Y^2", "d²f/dxx"), "6*X*Y^2"));
  EXPECT_TRUE(equal(partialDerivative("X^3*Y^2", "d²f/dyy"), "2*X^3"));
}

TEST(SurfaceStudyPage, StartsWithTheFunctionAndItsDerivative) {
  const support::Override<int> page(base::seitenwahl, Tfsortier::kSurface);
  ui::Driver driver;
  driver.open<Tfsortier>();
  EXPECT_EQ(driver.text("Ableitung"), "df/dx");
  EXPECT_FALSE(driver.text("Ableitungsterm").empty());
  driver.set("f(x,y)", "X^2*Y");
  driver.click("d²f/dxy");
  EXPECT_EQ(driver.text("Ableitung"), "d²f/dxy");
  EXPECT_EQ(base::compareTerms(driver.text("Ableitungsterm"), "2*X", "XY").verdict, base::TermsAre::Equal);
}

// A wrong entry is named by its field and leaves neither picture of the last one.
TEST(SurfaceStudyPage, AWrongEntryIsNamedAndLeavesNoPicture) {
  const support::Override<int> page(base::seitenwahl, Tfsortier::kSurface);
  ui::Driver driver;
  driver.open<Tfsortier>();
  const struct {
    const char* field;
    const char* text;
    const char* button;
    const char* message;
  } cases[] = {
      {"f(x,y)", "X+*", "Darstellung", "„X+*“ ist für f(x,y) kein lesbarer Term: Am Ende des Terms fehlt etwas."},
      {"f(x,y)", "", "df/dy", "Bitte geben Sie bei f(x,y) einen Term ein."},
      {"Ableitungsterm", "SIN((", "Darstellung",
       "„SIN((“ ist für Ableitungsterm kein lesbarer Term: Eine Klammer wird nicht geschlossen."},
      {"Intervall von", "abc", "d²f/dxx", "„abc“ ist für Intervallanfang keine Zahl."},
      {"bis", "1/0", "Darstellung", "„1/0“ ist für Intervallende keine Zahl."},
      {"bis", "1e308", "Darstellung", "Intervallende: erlaubt sind Werte von -10^6 bis 10^6."},
  };
  for (const auto& [field, text, button, message] : cases) {
    driver.click("Darstellung");
    ASSERT_THAT(driver.items("Fläche f"), testing::Contains(testing::StartsWith("Z = "))) << text;
    const std::string derivative = driver.text("Ableitung");
    const std::string before = driver.text(field);
    support::expectRefusal(driver, {field, text, message}, [&] { driver.click(button); });
    EXPECT_EQ(driver.text("Ableitung"), derivative) << text;
    EXPECT_THAT(driver.items("Fläche f"), testing::Not(testing::Contains(testing::StartsWith("Z = ")))) << text;
    driver.set(field, before);
  }
}

}  // namespace
}  // namespace topics::collections
