#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "base/globals.h"
#include "numbers/bignum/complex_term.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/collections/mixed/conformal_map.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

TEST(ConformalMap, ThePlaneTakesTenthsOfItsSmallerHalfLessAMargin) {
  const PlaneGeometry plane(502, 550);
  EXPECT_EQ(plane.cx, 251);
  EXPECT_EQ(plane.cy, 275);
  EXPECT_EQ(plane.s, 21);
  EXPECT_EQ(plane.u, 210);
  // A box too small for the margin keeps a unit of ten pixels.
  EXPECT_EQ(PlaneGeometry(60, 60).u, 10);
  const ConformalPoint p{.px = 42, .py = -105};
  EXPECT_EQ(sourceNumber(p, plane), Complex(0.2, 0.5));
}

TEST(ConformalMap, CirclesAndRaysAreSampledDenselyAndEndExactly) {
  const std::vector<std::vector<Complex>> curves = sampledFigure(ConformalFigure::Circle, 0.2);
  ASSERT_EQ(curves.size(), 10u + 37u);
  // Every 0.01 radian from -π to the first angle beyond π.
  EXPECT_NEAR(std::arg(curves[0][1]) - std::arg(curves[0][0]), 0.01, 1e-12);
  EXPECT_NEAR(std::abs(curves[9][0]), 1, 1e-12);
  EXPECT_GT(std::arg(curves[9].back() * std::polar(1.0, -std::numbers::pi)), 0);
  // The rays, every 0.012 units, end on the unit circle.
  for (std::size_t k = 10; k < curves.size(); ++k) {
    EXPECT_NEAR(std::abs(curves[k].back()), 1, 1e-12);
    EXPECT_NEAR(std::abs(curves[k][1] - curves[k][0]), 0.012, 1e-12);
  }
  EXPECT_EQ(sampledRays(0.2, 0).size(), 25u);
  EXPECT_EQ(sampledFigure(ConformalFigure::Stack, 0.2).size(), 17u);
}

TEST(ConformalMap, ImagesSkipUndefinedPointsAndBreakAtJumps) {
  const PlaneGeometry plane(400, 400);  // u = 160
  const auto identity = [](Complex z) { return std::optional<Complex>(z); };
  const std::vector<std::vector<ui::Vec2>> same = imagePolylines(identity, {{0, {0.5, 0.5}}}, plane, 1);
  ASSERT_EQ(same.size(), 1u);
  EXPECT_EQ(same[0], (std::vector<ui::Vec2>{{200, 200}, {280, 120}}));
  // The zoom divides the image: the same points come twice as close to the centre.
  EXPECT_EQ(imagePolylines(identity, {{{0.5, 0.5}}}, plane, 2)[0][0], ui::Vec2(240, 160));
  // The reciprocal has a pole at 0, which is left out, and from 0.9 to 0.5 its image jumps by 142 pixels, which are
  // not joined; beyond 1000 pixels nothing is drawn.
  const auto reciprocal = [](Complex z) { return z == Complex(0) ? std::nullopt : std::optional<Complex>(1.0 / z); };
  const std::vector<std::vector<ui::Vec2>> broken =
      imagePolylines(reciprocal, {{{1.0, 0}, {0.9, 0}, {0, 0}, {0.5, 0}, {0.45, 0}, {0.1, 0}}}, plane, 1);
  EXPECT_EQ(broken, (std::vector<std::vector<ui::Vec2>>{{{360, 200}, {378, 200}}, {{520, 200}, {556, 200}}}));
}

TEST(ConformalMap, TheSimulationMovesThePointOnItsPath) {
  ConformalPoint p{.px = 0, .py = 0};
  moveConformalPoint(p, ConformalMotion::Radial, 400, 400);
  EXPECT_EQ(p.px, 2);
  EXPECT_EQ(p.py, 0);
  // A radial run on the vertical axis goes up and down it instead of dividing by cos 90°.
  ConformalPoint vertical{.px = 0, .py = -50};
  for (int i = 0; i < 100; ++i) moveConformalPoint(vertical, ConformalMotion::Radial, 400, 400);
  EXPECT_NEAR(vertical.px, 0, 1e-9);
  EXPECT_TRUE(std::isfinite(vertical.py));
  EXPECT_LE(std::abs(vertical.py), 202);
  ConformalPoint round{.px = 30, .py = 40};
  moveConformalPoint(round, ConformalMotion::Circular, 400, 400);
  EXPECT_NEAR(std::hypot(round.px, round.py), 50, 1e-12);
  EXPECT_NEAR(std::atan2(40, 30) - std::atan2(round.py, round.px), 0.03, 1e-12);
  ConformalPoint edge{.px = 198, .py = 0};
  moveConformalPoint(edge, ConformalMotion::Horizontal, 400, 400);
  EXPECT_EQ(edge.px, 200);
  EXPECT_EQ(edge.step, -2);
}

TEST(ConformalPage, MapsTheUnitCircleBySineAndFollowsTheChoices) {
  const support::Override<int> page(base::seitenwahl, Tfsortier::kConformal);
  ui::Driver driver;
  driver.open<Tfsortier>();
  EXPECT_EQ(driver.text("F(Z) ="), "SIN(Z)");
  // sin(i) = i·sinh(1), the point at which the image of the imaginary axis leaves the picture of the unit disc.
  numbers::komplexfehler = 0;
  EXPECT_NEAR(std::abs(numbers::komplextermwert("SIN(Z)", Complex(0, 1)) - Complex(0, std::sinh(1.0))), 0, 1e-12);
  driver.click("Simulation");
  EXPECT_TRUE(driver.hasRunningTimer());
  driver.tick(5);
  driver.click("Abbruch");
  EXPECT_FALSE(driver.hasRunningTimer());
  // An empty or unreadable function is named, and no image is drawn for it.
  for (const auto& [text, message] : {std::pair{"", "Bitte geben Sie bei F(Z) einen Term ein."},
                                      {"SIN(*Z)", "„SIN(*Z)“ ist für F(Z) kein lesbarer Term."}}) {
    support::expectRefusal(driver, {"F(Z) =", text, message}, [&] { driver.key("Enter"); });
    EXPECT_THAT(driver.items("Bildebene"), testing::Contains(message));
  }
  EXPECT_TRUE(driver.has("Vergrößern"));
}

}  // namespace
}  // namespace topics::collections
