#include "topics/functions/curves/curve_table.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/error.h"
#include "platform/text.h"
#include "support/override.h"

namespace topics::functions {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The fields of a row without their blanks.
std::vector<std::string> fields(const std::string& row) {
  std::vector<std::string> result;
  for (const std::string& field : platform::split(row, '\t')) result.push_back(platform::trim(field));
  return result;
}

class CurveTable : public testing::Test {
 protected:
  support::Override<bool> comma{base::dezimalkomma, false};
};

TEST_F(CurveTable, AddsTheStepSoTheLastRowFollowsTheRounding) {
  const ValueTable table = curveValueTable({.x = "COS(K)", .y = "SIN(K)"}, 1, 2, 0.2);
  ASSERT_EQ(table.rows.size(), 6u);
  // On the unit circle R is 1 and the polar angle is K in degrees: 2 rad = 114.59°.
  EXPECT_THAT(fields(table.rows.back()), ElementsAre("2", "-0.4161", "0.9093", "1", "114.59"));
}

TEST_F(CurveTable, APolarRowShowsTheAngleInDegrees) {
  const ValueTable table = curveValueTable({.polar = true, .r = "2*(1+COS(W))"}, 3.141592653589793, 3.2, 1);
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_THAT(fields(table.rows[0]), ElementsAre("3.142", "180", "0"));
}

TEST_F(CurveTable, NamesUndefinedPointsAndKeepsWholeWords) {
  // WURZEL keeps its W when W becomes the variable, and K1 is no K.
  const ValueTable polar = curveValueTable({.polar = true, .r = "WURZEL(W)"}, -1, 0, 1);
  EXPECT_THAT(polar.rows[0], HasSubstr("nicht def."));
  EXPECT_THAT(polar.rows[1], testing::EndsWith("0"));
  const ValueTable parametric = curveValueTable({.x = "LN(K)", .y = "K"}, 0, 1, 1);
  EXPECT_THAT(parametric.rows[0], HasSubstr("nicht def."));
  EXPECT_THAT(fields(parametric.rows[1]), ElementsAre("1", "0", "1", "1", "90"));
}

TEST_F(CurveTable, RefusesTablesWithoutEnd) {
  EXPECT_THROW(curveValueTable({.x = "K", .y = "K"}, 0, 1, 1e-9), platform::Error);
  EXPECT_THROW(curveValueTable({.x = "K", .y = "K"}, 0, 1e308, 1), platform::Error);
  EXPECT_EQ(curveValueTable({.x = "K", .y = "K"}, 0, 1, -1).rows.size(), 6u);  // a step ≤ 0 is 0.2
}

TEST(CurveLibrary, ReadsTriplesAndFindsTheFirstOfAName) {
  const std::vector<std::string> lines = {"a", "K", "K^2", "Herz", "Polar", "1+COS(W)", "a", "1", "2", "rest"};
  const std::vector<LibraryCurve> curves = curvesOf(lines);
  ASSERT_EQ(curves.size(), 3u);
  EXPECT_TRUE(curves[1].curve.polar);
  EXPECT_EQ(curves[1].curve.r, "1+COS(W)");
  EXPECT_EQ(findCurve(curves, "a")->curve.y, "K^2");
  EXPECT_EQ(linesOf(curves), std::vector<std::string>(lines.begin(), lines.end() - 1));
}

}  // namespace
}  // namespace topics::functions
