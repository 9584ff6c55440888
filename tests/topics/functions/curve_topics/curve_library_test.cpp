#include "topics/functions/curve_topics/curve_library.h"

#include <gmock/gmock.h>

#include <numbers>

#include "support/override.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(CurveLibrary, PointsOfParameterAndPolarCurves) {
  const support::Override<double> parameter(terms::termspeicher.P, 1);
  const std::optional<ui::Vec2> top = curvePoint({.x = "SIN(K)", .y = "2*COS(K)"}, 0);
  ASSERT_TRUE(top);
  EXPECT_NEAR(top->x, 0, 1e-12);
  EXPECT_NEAR(top->y, 2, 1e-12);
  // The cardioid r = 2(1 + cos W) at W = π/2 has r = 2, so the point (0, 2).
  const std::optional<ui::Vec2> side = curvePoint({.polar = true, .r = "2*(1+COS(W))"}, kPi / 2);
  ASSERT_TRUE(side);
  EXPECT_NEAR(side->x, 0, 1e-12);
  EXPECT_NEAR(side->y, 2, 1e-12);
  // P enters the terms; a point outside the domain is none.
  EXPECT_NEAR(curvePoint({.x = "P*K", .y = "K"}, 3)->x, 3, 1e-12);
  EXPECT_FALSE(curvePoint({.x = "LN(K)", .y = "K"}, -1));
}

TEST(CurveLibrary, TheLastEntryOfANameWinsAndTheShippedLibraryHasCurves) {
  const std::vector<LibraryCurve> curves = {{"Kreis", {.x = "COS(K)", .y = "SIN(K)"}},
                                            {"Kreis", {.polar = true, .r = "1"}}};
  ASSERT_NE(lastCurveNamed(curves, "Kreis"), nullptr);
  EXPECT_TRUE(lastCurveNamed(curves, "Kreis")->curve.polar);
  EXPECT_EQ(lastCurveNamed(curves, "Krei"), nullptr);
  EXPECT_GE(curveLibrary().size(), 5u);
}

}  // namespace
}  // namespace topics::functions
