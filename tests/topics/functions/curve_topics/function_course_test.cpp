#include "topics/functions/curve_topics/function_course.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "support/override.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

class FunctionCourse : public testing::Test {
 protected:
  support::Override<bool> point{base::dezimalkomma, false};
  support::Override<double> parameter{terms::termspeicher.P, 1};
};

TEST_F(FunctionCourse, TheTangentOfTheParabolaAtOneHasSlopeTwo) {
  // y = x² at 1: the difference quotient over 0.001 is 2.001, the tangent y = 2.001 x − 1.001.
  const std::optional<std::string> tangent = tangentTerm("X^2", 1);
  ASSERT_TRUE(tangent);
  EXPECT_EQ(*tangent, "2*X-1.001");
  EXPECT_FALSE(tangentTerm("LN(X)", -1));
}

TEST_F(FunctionCourse, ANearlyFlatTangentHasAVerticalNormal) {
  const std::optional<PlotLine> vertical = normalLine("COS(X)", 0);
  ASSERT_TRUE(vertical);
  ASSERT_TRUE(vertical->vertical);
  EXPECT_EQ(*vertical->vertical, 0);
  // The normal of y = x at 2 is y = −x + 4.
  const std::optional<PlotLine> normal = normalLine("X", 2);
  ASSERT_TRUE(normal);
  EXPECT_EQ(normal->term, "-1*X+4");
}

TEST_F(FunctionCourse, TheSecantNeedsTwoDistinctDefinedPoints) {
  EXPECT_EQ(secantTerm("X^2", -1, 2), "1*X+2");
  EXPECT_FALSE(secantTerm("X^2", 1, 1));
  EXPECT_FALSE(secantTerm("SQRT(X)", -1, 1));
}

TEST_F(FunctionCourse, TheCentreOfCurvatureOfTheParabolaAtItsVertexIsAtOneHalf) {
  const std::optional<ui::Vec2> centre = curvatureCentre("X^2", 0);
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 0, 0.01);
  EXPECT_NEAR(centre->y, 0.5, 0.01);
  EXPECT_FALSE(curvatureCentre("2*X+1", 3));  // a line has no curvature
}

}  // namespace
}  // namespace topics::functions
