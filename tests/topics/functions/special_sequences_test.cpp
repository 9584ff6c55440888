#include "topics/functions/analysis/special_sequences.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "support/override.h"

namespace topics::functions {
namespace {

using Values = std::array<double, 5>;
constexpr std::nullopt_t _ = std::nullopt;

struct Case {
  GivenQuantities given;  // A(1), d or q, N, A(N), S(N)
  std::optional<Values> expected;
};

void check(const Case& c, std::optional<SpecialSequence> (*solve)(const GivenQuantities&)) {
  const std::optional<SpecialSequence> sequence = solve(c.given);
  ASSERT_EQ(sequence.has_value(), c.expected.has_value());
  if (!sequence) return;
  for (int q = 0; q < 5; ++q) EXPECT_NEAR(sequence->values[q], (*c.expected)[q], 1e-9) << "quantity " << q;
}

TEST(SpecialSequences, ArithmeticSequencesFromAnyThreeQuantities) {
  const Case cases[] = {
      {{3, 2, 10, _, _}, Values{3, 2, 10, 21, 120}},
      {{1, 1, _, _, 15}, Values{1, 1, 5, 5, 15}},        // N² + N - 30 = 0
      {{_, 2, _, 21, 120}, Values{-1, 2, 12, 21, 120}},  // N² - 22N + 120 = 0 also has the root 10
      {{_, _, 10, 21, 120}, Values{3, 2, 10, 21, 120}},
      {{3, _, _, 21, 120}, Values{3, 2, 10, 21, 120}},
      {{3, 2, _, 21, _}, Values{3, 2, 10, 21, 120}},
      {{1, 1, _, _, 16}, _},  // no whole number of members
      {{3, 0, _, 5, _}, _},   // d = 0 never leads from 3 to 5
      {{3, 2, _, _, _}, _},   // only two
  };
  for (int i = 0; const Case& c : cases) {
    SCOPED_TRACE(i++);
    check(c, arithmeticSequence);
  }
  const support::Override<bool> comma(base::dezimalkomma, false);
  EXPECT_EQ(arithmeticSequence({3, 2, 10, _, _})->shownTerm, "1+2*K");
}

TEST(SpecialSequences, GeometricSequencesFromAnyThreeQuantities) {
  const Case cases[] = {
      {{2, 0.5, 5, _, _}, Values{2, 0.5, 5, 0.125, 3.875}},
      {{3, 1, 4, _, _}, Values{3, 1, 4, 3, 12}},  // q = 1: a constant sequence
      {{_, 1, 4, _, 12}, Values{3, 1, 4, 3, 12}},
      {{1, _, 4, -8, _}, Values{1, -2, 4, -8, -5}},  // a negative quotient from an odd power
      {{1, 0.5, _, _, 1.9375}, Values{1, 0.5, 5, 0.0625, 1.9375}},
      {{1, 0.5, _, _, 2}, _},  // the limit of the series is never reached
      {{1, _, _, 16, 31}, Values{1, 2, 5, 16, 31}},
      {{_, 2, _, 16, 31}, Values{1, 2, 5, 16, 31}},
      {{_, 2, _, 16, 30}, Values{2, 2, 4, 16, 30}},
      {{_, 2, _, 16, 29}, _},  // no count of members gives this sum
      {{1, 2, _, 16, _}, Values{1, 2, 5, 16, 31}},
      {{1, 1, _, 2, _}, _},
      // 1 + q + q² = 7 has the roots -3 and 2; the scan from -10 meets -3 first.
      {{1, _, 3, _, 7}, Values{1, -3, 3, 9, 7}},
      // a1·q² = 4 and a1·(1 + q + q²) = 7: 3q² - 4q - 4 = 0 has the roots -2/3 and 2.
      {{_, _, 3, 4, 7}, Values{9, -2.0 / 3, 3, 4, 7}},
      // q² = 4 and 1 + q + q² = 3: the sum takes -2 of the two roots.
      {{1, _, 3, 4, 3}, Values{1, -2, 3, 4, 3}},
      // Quotients far beyond ±10: 1 + q = 1000, and q² - 1000q + 999 = (q - 1)(q - 999).
      {{1, _, 2, _, 1000}, Values{1, 999, 2, 999, 1000}},
      {{_, _, 2, 999, 1000}, Values{1, 999, 2, 999, 1000}},
      {{-2, _, 2, _, 40000}, Values{-2, -20001, 2, 40002, 40000}},
  };
  for (int i = 0; const Case& c : cases) {
    SCOPED_TRACE(i++);
    check(c, geometricSequence);
  }
  // The second quotient is named where the first is taken.
  EXPECT_EQ(geometricSequence({1, _, 3, _, 7})->quotientRemark, "Auch q = 2 erfüllt die Angaben.");
  EXPECT_EQ(geometricSequence({1, 2, 5, _, _})->quotientRemark, "");
  // 1 + q + q² = 111 at q = 10 and q = -11, which lies below the scan from -10 and is named after it.
  EXPECT_EQ(geometricSequence({1, _, 3, _, 111})->values[1], 10);
  EXPECT_EQ(geometricSequence({1, _, 3, _, 111})->quotientRemark, "Auch q = -11 erfüllt die Angaben.");
  // An even power has two real roots: 1, 2, 4 and 1, -2, 4 have the same ends.
  EXPECT_EQ(geometricSequence({1, _, 3, 4, _})->quotientRemark, "Auch q = -2 erfüllt die Angaben.");
  EXPECT_EQ(geometricSequence({1, _, 4, -8, _})->quotientRemark, "");
  // Where the sum is N times a member, q = 1 is taken, and the other roots are named beside it: 1 + q + q² = 3 at
  // q = 1 and q = -2; 4 - 2 + 1 = 3 ends in 1 as 1 + 1 + 1 does; 1 + q + q² + q³ = 4 has no root but 1.
  for (const auto& [given, remark] : std::vector<std::pair<GivenQuantities, std::string>>{
           {{1, _, 3, _, 3}, "Auch q = -2 erfüllt die Angaben."},
           {{0.1, _, 3, _, 0.3}, "Auch q = -2 erfüllt die Angaben."},
           {{_, _, 3, 1, 3}, "Auch q = -0.5 erfüllt die Angaben."},
           {{1, _, 4, _, 4}, ""},
           {{_, _, 4, 1, 4}, ""},
       }) {
    SCOPED_TRACE(remark);
    const std::optional<SpecialSequence> ones = geometricSequence(given);
    ASSERT_TRUE(ones);
    EXPECT_EQ(ones->values[1], 1);
    EXPECT_EQ(ones->quotientRemark, remark);
  }
  const support::Override<bool> comma(base::dezimalkomma, true);
  const std::optional<SpecialSequence> halves = geometricSequence({2, 0.5, 5, _, _});
  EXPECT_EQ(halves->shownTerm, "2*(0,5)^(K-1)");
  using Kind = search::Limit::Kind;
  EXPECT_EQ(halves->seriesSum, (search::Limit{Kind::Value, 4}));
  // 1 + 2 + 4 + … grows beyond every bound, -1 - 2 - 4 - … below it; 1 - 2 + 4 - … swings ever wider.
  EXPECT_EQ(geometricSequence({1, 2, 5, _, _})->seriesSum.kind, Kind::PlusInfinity);
  EXPECT_EQ(geometricSequence({-1, 1, 5, _, _})->seriesSum.kind, Kind::MinusInfinity);
  EXPECT_EQ(geometricSequence({1, -2, 5, _, _})->seriesSum.kind, Kind::None);
}

}  // namespace
}  // namespace topics::functions
