#include "topics/functions/curves/function_tables.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/error.h"
#include "platform/text.h"
#include "support/override.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

using testing::ElementsAre;

std::vector<std::string> fields(const std::string& row) {
  std::vector<std::string> result;
  for (const std::string& field : platform::split(row, '\t')) result.push_back(platform::trim(field));
  return result;
}

class FunctionTables : public testing::Test {
 protected:
  support::Override<bool> comma{base::dezimalkomma, false};
  support::Override<double> p{terms::termspeicher.P, 0};
};

TEST_F(FunctionTables, ARealTableReadsYAsP) {
  const std::vector<std::string> rows = realFunctionTable("X*Y", {-1, 0, 1, 2, 3}, -5, 5, 0.05);
  EXPECT_EQ(rows.size(), 201u);
  EXPECT_THAT(fields(rows.front()), ElementsAre("-5", "5", "0", "-5", "-10", "-15", ""));
  // LN(X) is undefined left of 0, and PHI keeps its letters.
  EXPECT_THAT(fields(realFunctionTable("LN(X)+Y", {-1, 1, 1, 1, 1}, 2, 2, 1)[0]),
              ElementsAre("2", "unbestimmt", "2", "2", "2", "2", ""));
}

TEST_F(FunctionTables, AComplexTableWritesAPlusBi) {
  const std::vector<std::string> rows = complexFunctionTable("Z", {1, 0, 1, 2, 3}, -2, 2, 4);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(fields(rows[0])[1], "1-2i");
  EXPECT_EQ(fields(rows[1])[1], "1+2i");
  EXPECT_EQ(fields(complexFunctionTable("1/Z", {0, 1, 1, 1, 1}, 0, 0, 1)[0])[1], "unbestimmt");
  // From -3 to 3 in steps of 0.02 the accumulated y passes 3 by a rounding error before the last row.
  EXPECT_EQ(complexFunctionTable("Z", {0, 0, 0, 0, 0}, -3, 3, 0.02).size(), 300u);
}

TEST_F(FunctionTables, RefusesEndlessTables) {
  EXPECT_THROW(realFunctionTable("X", {0, 0, 0, 0, 0}, 0, 1, 1e-12), platform::Error);
  EXPECT_EQ(realFunctionTable("X", {0, 0, 0, 0, 0}, 0, 0.05, -1).size(), 6u);  // a step ≤ 0 is 0.01
}

TEST(WithYAsP, ReplacesYOnlyWhereItStandsAlone) { EXPECT_EQ(withYAsP("X*Y+SIN(Y)^2"), "X*(P)+SIN((P))^2"); }

}  // namespace
}  // namespace topics::functions
