#include "topics/functions/analysis/sequences.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/globals.h"
#include "support/known_place.h"
#include "support/override.h"

namespace topics::functions {
namespace {

using testing::ElementsAre;

const Progress kAlways = [](double) { return true; };

/// A limit as known: its kind, and for a value or one beyond the number texts the constant term whose value it is, as
/// mathematics reads it (`support::valueOf`); for one whose power of ten is too large to be written out, e^(±e^k),
/// the sign of that power in `powerOfTen` and k.
struct Expected {
  Expected(const search::Limit& known, std::string constant = "")  // NOLINT(google-explicit-constructor)
      : limit(known), value(std::move(constant)) {}
  search::Limit limit;
  std::string value;

  testing::AssertionResult matches(const search::Limit& found) const {
    if (found.kind != limit.kind) return testing::AssertionFailure() << "another kind";
    if (limit.kind == search::Limit::Kind::Value) return support::atValue(found, value);
    if (limit.kind != search::Limit::Kind::BeyondTheNumbers) return testing::AssertionSuccess();
    if (limit.powerOfTen == 0) return support::atMantissa(found, value);
    // a power of ten too large to be written out, as that of e^(e^50), within the error stated
    if (found.value != limit.value) return testing::AssertionFailure() << "the sign " << found.value;
    return support::atPowerOfTen(found, limit.powerOfTen, value);
  }
};

TEST(Sequences, TheDepthOfARecursionIsTheFarthestPredecessorItNames) {
  EXPECT_EQ(recursionDepth("1/K"), 0);
  EXPECT_EQ(recursionDepth("A(K-1)/2"), 1);
  EXPECT_EQ(recursionDepth("A(K-1)+A(K-2)"), 2);
  EXPECT_EQ(recursionDepth("2*A(K-2)"), 2);  // without A(K-1) as well
  EXPECT_EQ(evaluatedSequenceTerm("A(K-1)+A(K-2)*K+K0"), "(R)+(Q)*X+K0");
}

TEST(Sequences, ARecursiveSequenceBeginsWithItsStartValues) {
  SequenceMembers fibonacci("A(K-1)+A(K-2)", {.a1 = 1, .a2 = 1, .k0 = 1});
  std::vector<double> members;
  for (int i = 0; i < 8; ++i) members.push_back(fibonacci.next().value);
  EXPECT_THAT(members, ElementsAre(1, 1, 2, 3, 5, 8, 13, 21));
  EXPECT_EQ(fibonacci.index(), 9);

  SequenceMembers withIndex("A(K-1)+K", {.a1 = 0, .k0 = 0});  // the triangular numbers
  for (const double expected : {0, 1, 3, 6, 10}) EXPECT_EQ(withIndex.next().value, expected);
}

TEST(Sequences, LimitsAreJudgedAtIndexesFarApart) {
  using Kind = search::Limit::Kind;
  struct Case {
    std::string term;
    SequenceStart start;
    Expected limit;
  };
  const search::Limit none{Kind::None}, undecided{}, plus{Kind::PlusInfinity}, minus{Kind::MinusInfinity};
  const auto value = [](const char* constant) { return Expected{{Kind::Value}, constant}; };
  const Case cases[] = {
      {"1/K", {}, value("0")},
      {"(2*K+1)/K", {}, value("2")},
      {"(1+1/K)^K", {}, value("EXP(1)")},
      {"LN(K)", {}, plus},   // grows beyond every bound, ever more slowly
      {"(-1)^K", {}, none},  // alternates
      {"(-1)^K*K", {}, none},
      {"SQRT(K)", {}, plus},
      {"3-K^2", {}, minus},
      {"2^K", {}, plus},
      {"", {}, undecided},
      {"1-K^(-0.05)", {}, value("1")},  // K^(-0.05) falls below 0.01 only beyond K = 10^40
      {"LN(K)/K^0.01", {}, value("0")},
      {"SQRT(-K)", {}, search::Limit{Kind::Undefined}},  // no members at all
      // nor where a factor cancelled is sin(πk) = 0, whose rounded value in the table only makes the quotient 1
      {"SIN(PI*K)*K/(K*SIN(PI*K))", {}, search::Limit{Kind::Undefined}},
      {"EXP(0-EXP(100))+1/K", {}, {{.kind = Kind::BeyondTheNumbers, .value = 1, .powerOfTen = -1}, "100"}},
      // a member added and subtracted again cancels, whatever it does
      {"(SIN(EXP(K))+1/K)-SIN(EXP(K))", {}, value("0")},
      {"K*SIN(K)-K*SIN(K)+2+1/K", {}, value("2")},
      // constants below and beyond the doubles: e^-1000 = 5.0759588975…·10^-435, e^(e^50) = 10^(2.2516890…·10^21)
      {"EXP(-1000)*(1+1/K)", {}, {{Kind::BeyondTheNumbers, 5.0759588975494568, -435}, "EXP(-1000)"}},
      {"EXP(EXP(50))+1/K", {}, {{.kind = Kind::BeyondTheNumbers, .value = 1, .powerOfTen = 1}, "50"}},
  };
  for (const Case& c : cases) {
    const search::Limit limit = sequenceLimit(c.term, c.start);
    EXPECT_EQ(limit.kind, c.limit.limit.kind) << c.term;
    EXPECT_TRUE(c.limit.matches(limit)) << c.term;
  }
}

TEST(Sequences, ARecursiveLimitIsOnlyWhatItsEnclosuresProve) {
  using Kind = search::Limit::Kind;
  struct Case {
    std::string term;
    SequenceStart start;
    Expected limit;
  };
  const search::Limit none{Kind::None}, undecided{}, plus{Kind::PlusInfinity}, minus{Kind::MinusInfinity};
  const auto value = [](const char* constant) { return Expected{{Kind::Value}, constant}; };
  const Case cases[] = {
      // contractions: the one fixed point of an interval the members enter
      {"A(K-1)/2+1", {.a1 = 1}, value("2")},
      {"SQRT(2+A(K-1))", {.a1 = 0}, value("2")},
      {"COS(A(K-1))",
       {.a1 = 1},
       value("0.739085133215160641655312087673873404013411758900757465")},  // the root of cos x = x
      {"COS(A(K-1))",
       {.a1 = 1000},
       value("0.739085133215160641655312087673873404013411758900757465")},  // from far away
      {"(A(K-1)+2/A(K-1))/2", {.a1 = 1}, value("SQRT(2)")},                 // Heron's method
      {"(A(K-1)+2/A(K-1))/2", {.a1 = -3}, value("-SQRT(2)")},
      {"A(K-1)*A(K-1)", {.a1 = 0.5}, value("0")},  // 2^-(2^K): 0 itself, not a small number near it
      // the smaller root of x² - x + c, 2c/(1 + √(1 - 4c)) without cancellation
      {"A(K-1)*A(K-1)+0.000001", {.a1 = 0.5}, value("2*0.000001/(1+SQRT(1-4*0.000001))")},
      {"A(K-1)/3", {.a1 = 1}, value("0")},
      // exact members that repeat
      {"-A(K-1)", {.a1 = 1}, none},
      {"1-A(K-1)", {.a1 = 0.25}, none},
      {"-A(K-1)", {.a1 = 0}, value("0")},
      {"A(K-1)", {.a1 = 5}, value("5")},
      {"3", {.a1 = 1}, value("3")},
      // growth by at least a constant, from a member on, by the slope of the map less X
      {"A(K-1)+1", {.a1 = 1}, plus},
      {"A(K-1)-2", {.a1 = 1}, minus},
      {"2*A(K-1)-1", {.a1 = 0}, minus},
      // or, for a polynomial map, by its expansion beyond a member: x² − x = 2 + 3t + t² at x = 2 + t
      {"A(K-1)*A(K-1)", {.a1 = 2}, plus},
      {"A(K-1)^3", {.a1 = 2}, plus},
      {"A(K-1)^2-4*A(K-1)+3", {.a1 = 6}, plus},  // 6, 15, 168, …: x² − 5x + 3 = 9 + 7t + t² at 6 + t
      {"A(K-1)-A(K-1)^2", {.a1 = 2}, minus},     // 2, −2, −6, −42, …
      // π and φ as themselves: π·x² − x = 4π − 2 + (4π − 1)·t + π·t² at 2 + t, x² + φ − x = φ + t + t² at 0 + t
      {"A(K-1)^2*PI", {.a1 = 2}, plus},
      {"A(K-1)^2+PHI", {.a1 = 0}, plus},
      {"A(K-1)^2-2", {.a1 = 1}, value("-1")},      // 1, −1, −1, …: no growth beyond the members
      {"A(K-1)^3+A(K-1)", {.a1 = 0}, value("0")},  // the members stay 0
      // nothing proven
      {"4*A(K-1)*(1-A(K-1))", {.a1 = 0.3}, undecided},  // chaotic
      {"A(K-1)+1/K", {.a1 = 1}, undecided},             // the harmonic series: its map changes with K
      {"A(K-1)+1/K^2", {.a1 = 1}, undecided},
      // two members back, decided while they are exact
      {"A(K-1)-A(K-2)", {.a1 = 1, .a2 = 1}, none},  // 1, 1, 0, -1, -1, 0, 1, 1, …
      {"A(K-2)", {.a1 = 2, .a2 = 2}, value("2")},
      {"A(K-2)", {.a1 = 2, .a2 = 3}, none},
      // the last digit of the Fibonacci numbers repeats with the period 60
      {"A(K-1)+A(K-2)-10*INT((A(K-1)+A(K-2))/10)", {.a1 = 1, .a2 = 1}, none},
      {"3.7*A(K-1)*(1-A(K-1))", {.a1 = 1}, value("0")},    // 1, 0, 0, …
      {"A(K-1)*A(K-2)", {.a1 = 5, .a2 = 0}, value("0")},   // 0, 5, 0, 0, …
      {"A(K-1)*A(K-2)/4", {.a1 = 2, .a2 = 4}, undecided},  // 4, 2, 2, 1, 1/2, …: no longer exact below the doubles
      // a part in A(K-1) plus one in A(K-2) that adds at least a constant beyond both members
      {"A(K-1)+A(K-2)", {.a1 = 1, .a2 = 1}, plus},  // the Fibonacci numbers
      {"A(K-1)+A(K-2)", {.a1 = -1, .a2 = -2}, minus},
      // the triangular numbers 1, 3, 6, 10, …, whose part in A(K-2) falls beyond every bound
      {"2*A(K-1)-A(K-2)+1", {.a1 = 1, .a2 = 0}, undecided},
      {"A(K-1)+A(K-2)^2-3", {.a1 = 2, .a2 = 2}, plus},  // 2, 2, 3, 4, 10, …: y² − 3 ≥ 1 beyond 2
      {"A(K-1)+A(K-2)<3", {.a1 = 1, .a2 = 1}, value("3")},
      // a product of both, whose sign "·-" is no summand's: 1, 1, 2, 4, 4, -4, 4, 28, -28, 700, …
      {"A(K-1)·-A(K-2)+3*A(K-1)", {.a1 = 1, .a2 = 1}, undecided},  // the smaller of the sum and 3: 1, 1, 2, 3, 3, …
      {"SQRT(A(K-1)-5)", {.a1 = 1}, undecided},                    // no member after the first
  };
  for (const Case& c : cases) {
    const search::Limit limit = sequenceLimit(c.term, c.start);
    EXPECT_EQ(limit.kind, c.limit.limit.kind) << c.term << " from " << c.start.a1;
    EXPECT_TRUE(c.limit.matches(limit)) << c.term << " from " << c.start.a1;
  }
}

TEST(Sequences, PartialSumsAddTheMembersOfTheirRange) {
  // 1 + 1/2 + … + 1/100, the harmonic number H(100).
  EXPECT_NEAR(partialSum("1/K", {}, 1, 100, kAlways).value, 5.187377517639621, 1e-12);
  EXPECT_EQ(partialSum("K", {}, 5, 10, kAlways).value, 45);
  // Fibonacci numbers 5 to 10 from F(1) = F(2) = 1: 5 + 8 + 13 + 21 + 34 + 55; the recursion still starts at index 1.
  EXPECT_EQ(partialSum("A(K-1)+A(K-2)", {.a1 = 1, .a2 = 1, .k0 = 1}, 5, 10, kAlways).value, 136);
  EXPECT_EQ(partialSum("A(K-1)+A(K-2)", {.a1 = 1, .a2 = 1, .k0 = 1}, 1, 10, kAlways).value, 143);
  // A member without a value adds nothing, as in the table; where none has one there is no sum, not 0.
  EXPECT_EQ(partialSum("SQRT(50-K)", {}, 50, 100, kAlways).value, 0);  // √0 alone
  EXPECT_FALSE(partialSum("SQRT(50-K)", {}, 50, 100, kAlways).withoutValues);
  EXPECT_EQ(partialSumText(partialSum("SQRT(0-K)", {}, 1, 100, kAlways), 4), "unbestimmt");
  // 2^70, then 2^-2 … 2^-40, then -2^70: a running sum in any fixed precision loses the small members beside the
  // large one. Their exact sum 1/2 - 2^-40 is a double.
  const std::string cancelling = "((2-K)>0)*2^70-(((K-40)>0)<1)*2^70+(1-((2-K)>0))*(1-(((K-40)>0)<1))/2^K";
  EXPECT_EQ(partialSum(cancelling, {}, 1, 41, kAlways).value, 0.5 - std::ldexp(1.0, -40));
  // 100·(10^11 + 2^-16) = 10^13 + 0,00152587890625, whose double 10^13 + 2^-9 would read 0,002.
  {
    const support::Override<bool> comma(base::dezimalkomma, false);
    EXPECT_EQ(partialSumText(partialSum("10^11+1/65536", {}, 1, 100, kAlways), 4), "10000000000000.0015");
    EXPECT_EQ(memberTable("10^9+1/65536", {}, 3, 6, kAlways).back(), "  3\t1000000000.000015\t3000000000.000046");
  }
  // A stopped sum says so.
  int asked = 0;
  const PartialSum stopped = partialSum("1/K", {}, 1, 2147483646, [&](double) { return ++asked < 3; });
  EXPECT_FALSE(stopped.complete);
  EXPECT_EQ(asked, 3);
}

TEST(Sequences, PartialSumsHoldMembersFarBeyondTenToTheTen) {
  struct Case {
    std::string term;
    SequenceStart start;
    std::int64_t to;
    double sum;
  };
  const Case cases[] = {
      {"1*(2)^(K-1)", {}, 100, 1267650600228229401496703205375.0},          // 2^100 - 1
      {"2^K", {}, 64, 36893488147419103230.0},                              // 2^65 - 2
      {"K*K*K", {}, 100000, 25000500002500000000.0},                        // (n(n+1)/2)²
      {"A(K-1)+A(K-2)", {.a1 = 1, .a2 = 1}, 100, 927372692193078999175.0},  // F(102) - 1
      {"-(10^K)", {}, 20, -111111111111111111110.0},
  };
  for (const Case& c : cases) {
    const PartialSum sum = partialSum(c.term, c.start, 1, c.to, kAlways);
    EXPECT_FALSE(sum.tooLarge) << c.term;
    EXPECT_NEAR(sum.value / c.sum, 1, 1e-15) << c.term;
  }
  // Beyond the range of the arithmetic the sum says so instead of leaving members out.
  EXPECT_TRUE(partialSum("2^K", {}, 1, 2000, kAlways).tooLarge);
  EXPECT_TRUE(partialSum("A(K-1)*A(K-1)", {.a1 = 2}, 1, 20, kAlways).tooLarge);  // 2^(2^19)
  EXPECT_EQ(partialSumText(partialSum("2^K", {}, 1, 2000, kAlways), 4), "zu groß");
}

TEST(Sequences, BigValuesAreWrittenWithAPowerOfTen) {
  const support::Override<bool> comma(base::dezimalkomma, true);
  EXPECT_EQ(sequenceNumberText(1267650600228229401496703205375.0, 1, 4), "1,2676506·10^30");
  EXPECT_EQ(sequenceNumberText(-9.999999999999e20, 1, 4), "-1·10^21");
  EXPECT_EQ(sequenceNumberText(927372692193078999175.0, 1, 4), "9,273726922·10^20");
  EXPECT_EQ(sequenceNumberText(999999999999999.0, 1, 4), "999999999999999");
  EXPECT_EQ(sequenceNumberText(5.187377517639621, 1, 4), "5,1874");
  EXPECT_EQ(partialSumText({.value = 0, .complete = false}, 4), "");
}

TEST(Sequences, TheTableListsMembersWithRunningSums) {
  const support::Override<bool> comma(base::dezimalkomma, false);
  EXPECT_THAT(memberTable("1/K", {}, 4, 6, kAlways),
              ElementsAre("  1\t1\t1", "  2\t0.5\t1.5", "  3\t0.333333\t1.833333", "  4\t0.25\t2.083333"));
  // The Fibonacci table starts at index 3 with the member 2 and the sum 4, and ends past 10^10.
  const platform::Lines fibonacci = memberTable("A(K-1)+A(K-2)", {.a1 = 1, .a2 = 1, .k0 = 1}, 500, 4, kAlways);
  EXPECT_EQ(fibonacci.front(), "  3\t2\t4");
  // F(1) + … + F(n) = F(n + 2) - 1 first exceeds 10^10 at n = 48: F(50) = 12586269025.
  EXPECT_EQ(fibonacci.size(), 46);
  EXPECT_EQ(fibonacci.back(), " 48\t4807526976\t12586269024");
  EXPECT_THAT(memberTable("1/(K-2)", {}, 3, 6, kAlways), ElementsAre("  1\t-1\t-1", "  2\tunbestimmt", "  3\t1\t0"));
  EXPECT_THAT(memberTable("1/K", {.k0 = 7}, 3, 6, kAlways), ElementsAre("  7\t0.142857\t0.142857"));
  EXPECT_EQ(memberTable("1/K", {}, 1'000'000, 6, kAlways).size(), 10'000);
}

}  // namespace
}  // namespace topics::functions
