#include "search/range_search.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <numeric>
#include <sstream>
#include <thread>
#include <tuple>

#include "platform/clock.h"
#include "support/exact_term.h"
#include "support/known_place.h"
#include "support/random_factors.h"
#include "support/range_judge.h"
#include "terms/derivative.h"
#include "terms/enclosure.h"
#include "terms/term.h"

namespace search {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;

std::vector<double> placesOf(const RangeSearch& s, Place kind) {
  std::vector<double> x;
  for (const RangeFinding& f : s.found) {
    if (f.kind == kind) x.push_back(f.x);
  }
  return x;
}

double middle(double lo, double hi) { return lo / 2 + hi / 2; }

/// Whether `x` is one of the places.
bool listedAt(const std::vector<double>& places, double x) { return std::ranges::find(places, x) != places.end(); }

/// Whether `s` lists a place of that kind at the doubles about `x`, or in a bracket that holds it.
bool listedAt(const RangeSearch& s, Place kind, const support::ExactPlace& x) {
  return std::ranges::any_of(s.found, [&](const RangeFinding& f) {
    return f.kind == kind &&
           (testing::Matches(support::atPlace(x))(f.x) || (f.bracket && support::holds(*f.bracket, x)));
  });
}

/// Whether `s` lists a removable gap at the doubles about `x`, or in a bracket that holds it.
bool gapAt(const RangeSearch& s, const support::ExactPlace& x) {
  return std::ranges::any_of(s.gaps, [&](double g) {
    const auto bracket = s.gapBrackets.find(g);
    return testing::Matches(support::atPlace(x))(g) ||
           (bracket != s.gapBrackets.end() && support::holds(bracket->second, x));
  });
}

/// A range whose term is 0 on these stretches and has no root elsewhere; none where it is 0 on the whole range.
struct RootCase {
  std::string term;
  double from, to;
  std::vector<support::ExactPlace> roots;
};

/// The search decides everything and lists just the roots, each at the doubles about its place.
void expectRootsOnly(const RootCase& c) {
  const RangeSearch s = searchRange(c.term, c.from, c.to);
  EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term << " on " << c.from << ".." << c.to;
  EXPECT_TRUE(s.complete) << c.term << " on " << c.from << ".." << c.to << ": " << mayBeMissing("Nullstellen", s);
}

struct StretchCase {
  const char* term;
  double from, to;
  std::vector<std::pair<support::ExactPlace, support::ExactPlace>> stretches;
};

/// The search decides everything and lists just the stretches, each end at the doubles about its place.
void expectStretchesOnly(const StretchCase& c) {
  const RangeSearch s = searchRange(c.term, c.from, c.to);
  EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
  EXPECT_EQ(s.vanishes, c.stretches.empty()) << c.term;
  EXPECT_THAT(s.roots(), IsEmpty()) << c.term;
  ASSERT_EQ(s.zeroStretches.size(), c.stretches.size()) << c.term;
  for (std::size_t k = 0; k < c.stretches.size(); ++k) {
    const auto [from, to] = c.stretches[k];
    EXPECT_THAT(s.zeroStretches[k].from, support::atPlace(from))
        << c.term << " from " << support::exactDecimal(s.zeroStretches[k].from);
    EXPECT_THAT(s.zeroStretches[k].to, support::atPlace(to))
        << c.term << " to " << support::exactDecimal(s.zeroStretches[k].to);
  }
}

/// Every root once with its multiplicity and nothing else, every pole and every removable gap, and every place decided;
/// each where the bracket that the search proves it in says, or at one of the doubles beside it.
void expectFoundAsConstructed(const support::FactorTerm& given) {
  const RangeSearch s = searchRange(given.text, given.from, given.to);
  // A root between two doubles beside a place so built may be named instead, with that place.
  support::FactorTerm t = given;
  std::erase_if(t.roots, [&](const support::KnownPlace& r) {
    const auto atANamedPlace = [&](double x) { return std::abs(x - r.x) <= 1e-15 * std::max(1.0, std::abs(x)); };
    const support::ExactPlace exact = r.exact.empty() ? support::ExactPlace(r.x) : support::ExactPlace(r.exact);
    const auto holdsIt = [&](const Stretch& u) { return support::holds({u.from, u.to}, exact); };
    return std::ranges::any_of(t.named, atANamedPlace) && std::ranges::any_of(s.undecided, holdsIt);
  });
  std::vector<double> roots, poles;
  std::vector<int> orders;
  support::Placed rootsAt, polesAt;
  for (const RangeFinding& f : s.found) {
    if (f.kind == Place::Pole) poles.push_back(f.x), polesAt.brackets.push_back(f.bracket);
    if (f.kind != Place::Root) continue;
    // A place that stands for several roots, once for each, with its order where the search counted it.
    for (int k = 0; k < f.roots; ++k) {
      roots.push_back(f.x);
      orders.push_back(f.orders.empty() ? (f.roots > 1 ? 1 : f.multiplicity) : f.orders[static_cast<std::size_t>(k)]);
      rootsAt.brackets.push_back(f.bracket);
    }
  }
  EXPECT_EQ(support::wrongRoots(t, roots, rootsAt, orders), "");
  // Complete, or naming only the places so built: the stretch named holds the double nearest to the place.
  const auto namedByConstruction = [&](const Stretch& u) {
    return std::any_of(t.named.begin(), t.named.end(), [&](double x) { return u.from <= x && x <= u.to; });
  };
  EXPECT_TRUE(s.complete || std::all_of(s.undecided.begin(), s.undecided.end(), namedByConstruction))
      << mayBeMissing("Nullstellen", s) << " for " << t.describe();
  // Without a value in the range where so built, and never where it has a place.
  EXPECT_TRUE(s.withoutValues() || !t.withoutValues) << t.describe();
  EXPECT_FALSE(s.withoutValues() && !(t.roots.empty() && t.poles.empty() && t.gaps.empty())) << t.describe();
  for (const support::KnownPlace& p : t.poles) {
    bool listed = false;
    for (std::size_t i = 0; i < poles.size(); ++i)
      listed = listed || support::placedAt(poles[i], i, polesAt, p, t.text, INFINITY, true);
    EXPECT_TRUE(listed) << "pole " << p.x << " missing for " << t.describe();
  }
  for (const std::string& g : t.exactGaps) EXPECT_TRUE(gapAt(s, g)) << "gap " << g << " missing for " << t.describe();
}

// The judge holds a double to the doubles about the root, and a shown decimal to half its unit, by the signs in MPFR:
// tolerances of 10^-7 or two units took both wrong places below for the root 1/3.
TEST(SearchRange, JudgesAListedPlaceByTheSignsAboutIt) {
  support::FactorTerm t;
  t.text = "3*X-1";
  t.roots = {{1.0 / 3, 1}};
  const double third = 1.0 / 3, beside = std::nextafter(third, 1.0);
  EXPECT_EQ(support::wrongRoots(t, {third}), "");
  EXPECT_EQ(support::wrongRoots(t, {beside}, {.brackets = {std::pair{third, beside}}}), "");
  EXPECT_NE(support::wrongRoots(t, {std::nextafter(beside, 1.0)}), "");
  EXPECT_EQ(support::wrongRoots(t, {0.333333}, {.unit = 1e-6}), "");
  EXPECT_NE(support::wrongRoots(t, {0.333334}, {.unit = 1e-6}), "");
  // So does the judge of a place known to many digits: 1/3 lies between `third` and `beside`, 0.3 is the double.
  EXPECT_THAT(third, support::atPlace("1/3"));
  EXPECT_THAT(beside, support::atPlace("0.333333333333333333333333333333333333333333"));
  EXPECT_THAT(std::nextafter(beside, 1.0), Not(support::atPlace("1/3")));
  EXPECT_THAT(std::nextafter(third, 0.0), Not(support::atPlace("1/3")));
  EXPECT_THAT(0.3, support::atPlace(0.3));
  EXPECT_THAT(std::nextafter(0.3, 1.0), Not(support::atPlace(0.3)));
  // The double 0.3 lies below 3/10, the next one above it.
  EXPECT_THAT(std::nextafter(0.3, 1.0), support::atPlace("3/10"));
  EXPECT_THAT(std::nextafter(0.3, 0.0), Not(support::atPlace("3/10")));
  // So does the judge of the windows over every shape, which took a double within 10^-9 of the root's size.
  EXPECT_EQ(support::wrongListing(t, support::Searched::Roots, {.places = {beside}}), "");
  EXPECT_NE(support::wrongListing(t, support::Searched::Roots, {.places = {third + 1e-12}}), "");
  EXPECT_EQ(support::wrongListing(t, support::Searched::Roots, {.places = {0.333333}, .units = {1e-6}}), "");
  EXPECT_NE(support::wrongListing(t, support::Searched::Roots, {.places = {0.333334}, .units = {1e-6}}), "");
  // A double two beyond the root is not one about it, however near.
  EXPECT_NE(support::wrongListing(t, support::Searched::Roots, {.places = {std::nextafter(beside, 1.0)}}), "");
  // A touching root at 1/3, which is no double, reaches 0 between the doubles; a minimum e^-280 above 0 does not.
  support::FactorTerm touching{.text = "(3*X-1)^2", .roots = {{third, 2}}};
  EXPECT_EQ(support::wrongRoots(touching, {third}), "");
  touching.text = "(3*X-1)^2+EXP(0-280)";
  EXPECT_NE(support::wrongRoots(touching, {third}), "");
  // The roots (1 ∓ e^-140)/3 of (3*X-1)^2-EXP(0-280), both between the doubles about 1/3 (mpmath): each takes one
  // entry there, so that one entry for both, or one beyond those doubles, is wrong.
  const support::FactorTerm pair{
      .text = "(3*X-1)^2-EXP(0-280)",
      .roots = {{third, 1, "0.33333333333333333333333333333333333333333333333333333333333328065266465754623451"},
                {third, 1, "0.33333333333333333333333333333333333333333333333333333333333338601400200912043216"}}};
  const support::Placed between{.brackets = {std::pair{third, beside}, std::pair{third, beside}}};
  EXPECT_EQ(support::wrongRoots(pair, {third, third}, between), "");
  EXPECT_NE(support::wrongRoots(pair, {third}, {.brackets = {std::pair{third, beside}}}), "");
  EXPECT_NE(support::wrongRoots(pair, {third, third, third},
                                {.brackets = {between.brackets[0], between.brackets[0], between.brackets[0]}}),
            "");
  const double farther = std::nextafter(beside, 1.0);
  EXPECT_NE(support::wrongRoots(pair, {beside, beside},
                                {.brackets = {std::pair{beside, farther}, std::pair{beside, farther}}}),
            "");
  // So does the judge of the windows: both about 1/3, neither a double beyond, and a touching root reaches 0.
  EXPECT_EQ(support::wrongListing(pair, support::Searched::Roots, {.places = {third, beside}}), "");
  EXPECT_NE(support::wrongListing(pair, support::Searched::Roots, {.places = {third, farther}}), "");
  touching.text = "(3*X-1)^2";
  EXPECT_EQ(support::wrongListing(touching, support::Searched::Roots, {.places = {beside}}), "");
  EXPECT_NE(support::wrongListing(touching, support::Searched::Roots, {.places = {farther}}), "");
  touching.text = "(3*X-1)^2+EXP(0-280)";
  EXPECT_NE(support::wrongListing(touching, support::Searched::Roots, {.places = {third}}), "");
}

// Roots that no double tells apart, known to many digits by construction: on either side of one double, and two or
// three, two double ones or a double one beside a simple one between the same two doubles, and on either side of a
// corner a tiny amount below 0.
TEST(SearchRange, CountsEveryRootBetweenTheSameDoublesAsConstructed) {
  for (const unsigned seed : support::testSeeds({91u, 92u})) {
    for (const char* generator : {"zwei Nullstellen beiderseits einer Gleitkommazahl",
                                  "mehrere Nullstellen zwischen denselben Gleitkommazahlen", "Ecke winzig unter 0",
                                  "schnell zwischen zwei Gleitkommazahlen"}) {
      for (const support::FactorTerm& t : support::termsOf(generator, seed, 12)) expectFoundAsConstructed(t);
    }
  }
}

TEST(SearchRange, FindsEveryRootOfRandomProductsOnceWithItsMultiplicityAndEveryPole) {
  for (const unsigned seed : {1u, 2u}) {
    for (const support::FactorTerm& t : support::factorTerms(seed, 40)) expectFoundAsConstructed(t);
  }
}

/// Where a search lists a simple root of a product of linear factors, the product changes its sign within half a unit
/// of the sixth decimal shown, as MPFR tells from the factors, whatever the enclosures say: the digits shown are right.
std::string rootsOffTheirDecimals(const support::FactorTerm& t) {
  if (t.numerator.empty()) return {};
  const RangeSearch s = searchRange(t.text, t.from, t.to);
  std::ostringstream wrong;
  for (const RangeFinding& f : s.found) {
    if (f.kind != Place::Root || f.multiplicity != 1) continue;
    // Another root within a unit leaves the sign alone.
    const bool crowded = std::count_if(t.roots.begin(), t.roots.end(),
                                       [&](const support::KnownPlace& r) { return std::abs(r.x - f.x) <= 1e-6; }) > 1;
    if (crowded) continue;
    char shown[64], below[64], above[64];
    std::snprintf(shown, sizeof shown, "%.6f", f.x);
    const double at = std::strtod(shown, nullptr);
    std::snprintf(below, sizeof below, "%.7f", at - 5e-7);
    std::snprintf(above, sizeof above, "%.7f", at + 5e-7);
    if (support::exactSignAt(t, below) * support::exactSignAt(t, above) >= 0) {
      wrong << "no root within half a unit of " << shown << "; ";
    }
  }
  const std::string text = wrong.str();
  return text.empty() ? text : text + "for " + t.describe();
}

TEST(SearchRange, ShowsEachSimpleRootWithinAUnitOfItsLastDecimal) {
  for (const unsigned seed : {5u, 6u}) {
    for (const support::FactorTerm& t : support::factorTerms(seed, 20)) EXPECT_EQ(rootsOffTheirDecimals(t), "");
    for (const support::FactorTerm& t : support::hardTerms(seed, 10)) EXPECT_EQ(rootsOffTheirDecimals(t), "");
  }
}

TEST(SearchRange, DecidesTheShapesThatDefeatSamples) {
  for (const unsigned seed : support::testSeeds({3u, 4u})) {
    // Roots as close as 10^-9 of their size are told apart to the last digits.
    for (const support::FactorTerm& t : support::hardTerms(seed, 25)) expectFoundAsConstructed(t);
  }
}

TEST(SearchRange, DecidesTheShapesWithKnownTurns) {
  // Minima far below 2^-400 above 0 have no root; roots of order up to 9 count as often as their order. Seed 60251
  // has a pole 0.0028 beside the root of the factor X-r, where TAN alone passes the language's limit; seed 60137 a
  // pole of TAN(3.8*X-0.1132)-2.143 that lies within the rounding of the argument at the double beside it.
  for (const unsigned seed : support::testSeeds({7u, 60251u, 60137u})) {
    for (const support::FactorTerm& t : support::turnTerms(seed, 8)) expectFoundAsConstructed(t);
  }
}

/// Each root and pole beside 0 at the doubles about it or in its bracket, judged by the signs in MPFR, where a
/// tolerance of 10^-7 would take any place beside 0 for it.
TEST(SearchRange, FindsThePlacesBesideZeroAtTheirDoubles) {
  for (const unsigned seed : support::testSeeds({81u, 82u, 83u})) {
    for (const support::FactorTerm& t : support::termsOf("Stellen nahe 0", seed, 12)) expectFoundAsConstructed(t);
  }
}

TEST(SearchRange, ListsThePolesBesideZero) {
  struct Case {
    const char* term;
    double from, to;
    support::ExactPlace pole;  ///< (c - π/2)/a for TAN(a*X-c), c and a the doubles of their decimals; d for 1/(X-d)
  };
  const Case cases[] = {
      // Beside 0 the doubles lie far closer than the rounding of the tangent's argument at the usual precision. The
      // poles from mpmath at 60 digits.
      {"TAN(X-1.57081)", -1, 1, "0.000013673205103420345908690197828910923037004414"},
      {"TAN(X-1.57081)", -3, 3, "0.000013673205103420345908690197828910923037004414"},
      {"TAN(1.3*X-1.5709)", -1, 1, "0.0000797486193102644745496143857123176907084482735"},
      // The tangent's ball at the doubles beside these poles keeps the pole out at 64 bits, but holds 0.
      {"TAN(1.33*X-1.56999632679489664611)", -0.0193770474805, 0.0336401959597,
       "-0.000601503759398476001730308599953377474931918506"},
      {"TAN(1.34*X-1.57149632679489648091)", -0.013905467818, 0.0136500713263,
       "0.000522388059701389277623560105410042885203567976"},
      // 0 lies in the stretch where the language refuses the values beside the pole: f is -10^17 there, no gap.
      {"1/(X-0.00000000000000001)", -1, 1, 1e-17},
      {"1/(X-0.0000000000000000000000000000000000000001)", -1e-6, 1e-6, 1e-40},
      {"1/"
       "(X-0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000000001)",
       -1e6, 1e6, 1e-303},
      // ln|x| grows towards 0 too slowly for the growth over a thousand doubles to tell; its limits do.
      {"LN(ABS(X))", -2, 2, 0.0},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Pole", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Pole, {c.pole}), "") << c.term;
    EXPECT_THAT(s.gaps, IsEmpty()) << c.term;
  }
}

// About 1/3 the language has no values of 1/(SIN(100·X)·(X−1/3)^20) from about 0.01 to 0.68, and that stretch holds
// the poles kπ/100 beside the one at 1/3: more than one search for poles in a stretch lists. Each is listed or lies
// where the search names places as missing.
TEST(SearchRange, NamesThePolesOfAStretchWithoutValuesThatItDoesNotList) {
  const RangeSearch s = searchRange("1/(SIN(100*X)*(X-1/3)^20)", -1, 1.5);
  const std::vector<double> poles = placesOf(s, Place::Pole);
  const auto named = [&](double x) {
    return std::ranges::any_of(s.undecided, [&](const Stretch& u) { return u.from <= x && x <= u.to; });
  };
  std::vector<support::ExactPlace> known{"1/3"};
  for (int k = -31; k <= 47; ++k) known.push_back(support::piTimes(k, 100));
  const auto brackets = s.brackets();
  const auto listed = [&](const support::ExactPlace& x) {
    return std::ranges::any_of(poles, [&](double p) {
      return support::atPlace(x).Matches(p) || (brackets.contains(p) && support::holds(brackets.at(p), x));
    });
  };
  for (const support::ExactPlace& x : known) {
    const auto [lo, hi] = support::doublesAbout(x);
    EXPECT_TRUE(listed(x) || (named(lo) && named(hi))) << x.text;
  }
  EXPECT_FALSE(s.complete);
  EXPECT_THAT(placesOf(s, Place::Edge), IsEmpty());
}

// The language has no values of these beside their poles, as far as |x|^-100 passes 10^10; a ball over a piece of
// that stretch beside 0 spans more orders of magnitude than it can hold without 0, and the search for poles proves
// the piece bounded by the Taylor series, which keeps them apart, rather than spending its budget there.
TEST(SearchRange, ProvesThePolesOfHighOrderWithinItsBudget) {
  const struct {
    const char* term;
    double from, to;
    std::vector<double> poles;
  } cases[] = {
      {"EXP(X)/X^100", -1, 1, {0}}, {"EXP(X)/X^100", 0, 1, {0}}, {"EXP(X)/X^100", -3, 2, {0}},
      {"X^(-100)", -1, 1, {0}},     {"1/X^200", -1, 1, {0}},     {"1/(X^40*(X-0.001)^40)", -1, 1, {0, 0.001}},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Pole", s);
    EXPECT_EQ(placesOf(s, Place::Pole), c.poles) << c.term << " on " << c.from << ".." << c.to;
  }
  // The poles 1/(kπ) crowd towards 0 in the stretch without values: whatever the search leaves, it names.
  const RangeSearch crowd = searchRange("1/(X^100*SIN(1/X))", -1, 1);
  EXPECT_FALSE(crowd.complete);
  const auto named = [&](double x) {
    return std::ranges::any_of(crowd.undecided, [&](const Stretch& u) { return u.from <= x && x <= u.to; });
  };
  for (int k = 1; k <= 1000; ++k) {
    for (const int sign : {1, -1}) {
      const support::ExactPlace pole = support::overPi(sign, k);
      const double x = sign / (k * std::numbers::pi);
      EXPECT_TRUE(listedAt(crowd, Place::Pole, pole) || named(x)) << x;
    }
  }
}

// Beside these poles the values lie far below the least normal double, where the bounds of a ball have lost their
// bits: e^-800/(3x - 1) and e^-2000/(3x - 1) are positive right of 1/3 and negative left of it, with no root.
TEST(SearchRange, ProvesThePolesOfValuesBelowTheDoubles) {
  for (const char* term : {"EXP(0-800)/(3*X-1)", "EXP(0-2000)/(3*X-1)"}) {
    const RangeSearch s = searchRange(term, 0, 1);
    EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Pole", s);
    EXPECT_THAT(placesOf(s, Place::Root), IsEmpty()) << term;
    EXPECT_EQ(support::wrongPlaces(s, Place::Pole, {"1/3"}), "") << term;
  }
}

TEST(SearchRange, FindsWhatSamplesMissedInTheWindows) {
  // The places by construction, each number of a term the double that the language reads, from mpmath at 60 digits
  // where they are none: c - 1/100, c ± √(ln 2)/1000, 2cos(kπ/9), -235π, a/b, (b + π/2 + kπ)/a, 2πk ± 3.
  struct Case {
    const char* term;
    double from, to;
    std::vector<support::ExactPlace> roots;
  };
  const Case cases[] = {
      {"1/(X-1.2345)+100", -100, 100, {"1.22449999999999993072208326339023187756538391"}},
      {"(X-25.0003)*(X-25.0013)", -100, 100, {25.0003, 25.0013}},
      {"(X-1000)*(X-1000.04)", -2000, 2000, {1000.0, 1000.04}},
      {"1-2*EXP(0-((X-1.2345)*1000)^2)",
       -100,
       100,
       {"1.23366744538884223296573009874533667651775332", "1.2353325546111576284784364280351270786130145"}},
      // 2cos(20°) and its companions solve x³ - 3x = 1.
      {"X^3-3*X-1",
       -1e9,
       1e9,
       {"-1.53208888623795607040478530111083334787166491", "-0.347296355333860697703433253538629592000751354",
        "1.87938524157181676810821855464946293987241627"}},
      {"(X-1.2345)^2+0.000000000000001", -100, 100, {}},
      {"(X-0.123)^2+0.0001", -1, 1, {}},
      {"X^3-3*X+2", -3, 3, {-2.0, 1.0}},
      {"SQRT(X-0.3)", -1, 1, {0.3}},  // at the end of the domain
      // e^x is 10^-321 there, and sin(x)·e^x far below the least double: 235π, not 6·10^-4 beside it.
      {"SIN(X)*EXP(X)", -740, -736, {"-738.274273593601411038721195070683177786334809"}},
      // Through the pole of TAN at (304696.5997 + π/2 + kπ)/5.8364 the values change their sign by way of 0; beside it
      // the argument needs more than 64 bits to keep the pole out of its ball.
      {"(35303.5477*X-0.0001)/(TAN(5.8364*X-304696.5997)+X^2)",
       0,
       0.4,
       {"0.00000000283257651185011065743601520049372408408342588", "0.236825776154643257022982816901034478250508826"}},
      // Its slope is about 10^-820, beyond the doubles, and gives no Newton step.
      {"(1.5793*X-0.0191)*EXP(X-1890.1278)", -10, 10, {"0.0120939656809979103506520167636041665452212745"}},
      // The ball of (X-1)^4 about 1 holds numbers below 0, where the square root has no value.
      {"SQRT((X-1)^4)", -10, 10, {1.0}},
      // The saw |x - 2πk| has its roots at 2πk and rises to π at the corners between them, 2π as the double.
      {"SZ(X)",
       -10,
       10,
       {"-6.2831853071795864769252867665590057683943388", 0.0, "6.2831853071795864769252867665590057683943388"}},
      {"SZ(X)-3",
       -10,
       10,
       {"-9.5663706143591729538505735331180115367886776", "-9.2831853071795864769252867665590057683943388",
        "-3.2831853071795864769252867665590057683943388", -3.0, 3.0, "3.2831853071795864769252867665590057683943388",
        "9.2831853071795864769252867665590057683943388", "9.5663706143591729538505735331180115367886776"}},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term;
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term;
  }
  const RangeSearch pole = searchRange("1/(X-1.2345)+100", -100, 100);
  EXPECT_EQ(support::wrongPlaces(pole, Place::Pole, {1.2345}), "");
  // The double root of x³ - 3x + 2 at 1 counts twice.
  EXPECT_EQ(searchRange("X^3-3*X+2", -3, 3).found.back().multiplicity, 2);
}

TEST(SearchRange, FindsAllTwoThousandSolutionsOfAnOscillation) {
  const RangeSearch s = searchRange("COS(10*PI*X)-0.5", -100, 100);
  ASSERT_TRUE(s.complete);
  const std::vector<double> roots = s.roots();
  ASSERT_EQ(roots.size(), 2000u);
  // x = ±1/30 + n/5 = (6n ± 1)/30
  for (const double x : roots) {
    const long k = std::lround(x * 30);
    EXPECT_TRUE(std::abs(k % 6) == 1 || std::abs(k % 6) == 5) << x;
    EXPECT_THAT(x, support::atPlace(std::to_string(k) + "/30")) << x;
  }
}

TEST(SearchRange, NamesWhatItCannotDecide) {
  const RangeSearch sine = searchRange("SIN(X)", -1e15, 1e15);
  EXPECT_FALSE(sine.complete);
  EXPECT_FALSE(sine.undecided.empty());
  EXPECT_THAT(mayBeMissing("Lösungen", sine), testing::StartsWith("Möglicherweise fehlen Lösungen zwischen"));
  const RangeSearch random = searchRange("MCARLO(0)-0.5", 0, 1);
  EXPECT_TRUE(random.unsupported);
  EXPECT_FALSE(random.complete);
  EXPECT_THAT(searchRange("X", 0, 1).undecided, IsEmpty());
}

TEST(SearchRange, TellsPolesJumpsGapsAndFunctionsThatVanish) {
  const RangeSearch pole = searchRange("1/X", -1, 1);
  EXPECT_THAT(pole.roots(), IsEmpty());
  EXPECT_THAT(placesOf(pole, Place::Pole), ElementsAre(0.0));
  const RangeSearch jump = searchRange("INT(X)-0.5", -0.37, 1.41);
  EXPECT_THAT(jump.roots(), IsEmpty());
  EXPECT_THAT(placesOf(jump, Place::Jump), ElementsAre(1.0));
  // A removable gap is neither root nor pole.
  const RangeSearch gap = searchRange("SIN(X)/X", -1, 1);
  EXPECT_THAT(gap.found, IsEmpty());
  EXPECT_THAT(gap.gaps, ElementsAre(0));
  // Zero on a whole stretch means no single root: X - X, and the second derivative of the line (X²-1)/(X-1).
  EXPECT_TRUE(searchRange("X-X", -1, 1).vanishes);
  // Also where only the decimals as typed cancel, not their doubles; a hair beside 0 is no stretch of zeros.
  EXPECT_TRUE(searchRange("X*(0.1+0.2)-0.3*X", -1, 1).vanishes);
  // The double 0.3 lies below 0.3, where the term as typed is 2·10^-17 already: the stretch begins at the next one.
  const RangeSearch typed = searchRange("ABS(X-0.3)+ABS(X-2)-1.7", 0.3, 2);
  EXPECT_FALSE(typed.vanishes);
  EXPECT_THAT(typed.found, IsEmpty());
  ASSERT_EQ(typed.zeroStretches.size(), 1u);
  EXPECT_EQ(typed.zeroStretches[0].from, std::nextafter(0.3, 1.0));
  EXPECT_EQ(typed.zeroStretches[0].to, 2);
  const RangeSearch hair = searchRange("ABS(X-0.3)+ABS(X-2)-1.7+10^(-15)", -5, 5);
  EXPECT_TRUE(hair.complete) << mayBeMissing("Nullstellen", hair);
  EXPECT_THAT(hair.found, IsEmpty());
  EXPECT_THAT(hair.zeroStretches, IsEmpty());
  const std::string line = terms::ableitung(terms::ableitung("(X^2-1)/(X-1)"));
  const RangeSearch curvature = searchRange(line, -3, 3);
  EXPECT_TRUE(curvature.vanishes);
  EXPECT_THAT(curvature.found, IsEmpty());
  EXPECT_THAT(curvature.gaps, ElementsAre(1));
  // A step function that takes the value 0 on its way has a root there, wherever the step lies.
  for (const double step : {0.0, 0.5, 1.0}) {
    const RangeSearch sign = searchRange(step == 0 ? "SGN(X)" : "SGN(X-" + std::to_string(step) + ")", -3, 3);
    EXPECT_TRUE(sign.complete) << step << ": " << mayBeMissing("Nullstellen", sign);
    EXPECT_THAT(sign.roots(), ElementsAre(step));
  }
  // ⌊x⌋ is 0 from 0 to 1 alone: a stretch, and no single root.
  const RangeSearch floor = searchRange("INT(X)", -3, 3);
  EXPECT_FALSE(floor.vanishes);
  EXPECT_THAT(floor.roots(), IsEmpty());
  ASSERT_EQ(floor.zeroStretches.size(), 1u);
  EXPECT_EQ(floor.zeroStretches[0].from, 0);
  EXPECT_EQ(floor.zeroStretches[0].to, std::nextafter(1.0, 0.0));
  // sin(x)/x turns at ±2,0815759778181007 and ±5,940369990572712, the zeros of (2 - x²)sin x - 2x·cos x (mpmath at 60
  // digits), not at 0, where it is only undefined.
  const RangeSearch turns = searchRange(terms::ableitung(terms::ableitung("SIN(X)/X")), -7, 7);
  EXPECT_EQ(support::wrongPlaces(
                turns, Place::Root,
                {"-5.94036999057271249715324110127497385761228466", "-2.08157597781810061053764960156859949761791503",
                 "2.08157597781810061053764960156859949761791503", "5.94036999057271249715324110127497385761228466"}),
            "");
  EXPECT_THAT(turns.gaps, ElementsAre(0));
  EXPECT_FALSE(searchRange("1", 1, 1).anyDefined);
  // The language refuses the power 10^(-13), below its limit: the term has no values, and so no gap at 0 either.
  const RangeSearch refused = searchRange("X-10^(-13)", -1e-12, 1e-12);
  EXPECT_FALSE(refused.anyDefined);
  EXPECT_THAT(refused.gaps, IsEmpty());
  EXPECT_THAT(searchRange("X", -1e308, 1e308).roots(), ElementsAre(0));
}

// Where the language clamps each of two parts that cancel, as those of 1/(X-1)-1/(X-1) beside 1, balls over the
// pieces there leave open whether the term has values: the one double where a divisor is 0 is still its gap.
TEST(SearchRange, FindsTheGapsOfTermsWhoseClampedPartsCancel) {
  struct Case {
    const char* term;
    bool vanishes;
    std::vector<double> gaps;
  };
  const std::vector<Case> cases{
      {"1/(X-1)-1/(X-1)", true, {1}},
      {"1/(X-0.3)-1/(X-0.3)", true, {0.3}},
      {"1/(X-1)-1/(X-1)+1/(X+2)-1/(X+2)", true, {-2, 1}},
      {"1/(X-1)-1/(X-1)+X^2+1", false, {1}},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, -3, 3);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(s.vanishes, c.vanishes) << c.term;
    EXPECT_THAT(s.found, IsEmpty()) << c.term;
    EXPECT_EQ(s.gaps, c.gaps) << c.term;
  }
}

// A term that is 0 wherever it has a value, but has none at a place between two doubles, as 1/(3*X-1)-1/(3*X-1) at
// 1/3: the language may have values at both doubles beside it. The search lists the place between the two doubles
// about it or names it, and never calls the range decided without it; a quotient of polynomials, read exactly with
// its numbers as typed, has the place listed. The double nearest each of these places lies below it: 1/3 is
// 0.3333…, its double 0.33333333333333331483; 1/7 → 0.14285714285714284921, π/2 → 1.57079632679489655800 and
// π → 3.14159265358979311600.
// A removable gap at an end of the range is decided as one inside it: (1-cos u)/u² > 0 and (1-J0(u))/u² > 0 for u ≠ 0,
// with limits 1/2 and 1/4 at 0, and sin(u)/u - 1 < 0 there with limit 0; none has a root beside its gap. The root e^-36
// of (X/X)*(X-EXP(0-36)) beside its gap stays.
TEST(SearchRange, DecidesARemovableGapAtAnEndOfTheRange) {
  struct Case {
    std::string term;
    double from, to, gap;
  };
  const std::vector<Case> cases{
      {"(1-COS(X))/X^2", 0, 1, 0},       {"(1-COS(X))/X^2", -1, 0, 0},
      {"(1-BESSJ0(X))/X^2", 0, 1, 0},    {"(1-BESSJ0(X))/X^2", -1, 0, 0},
      {"SIN(X)/X-1", 0, 1, 0},           {"(1-COS(X-2))/(X-2)^2", 2, 3, 2},
      {"(1-COS(X-2))/(X-2)^2", 1, 2, 2}, {"SIN(X-0.5)/(X-0.5)", 0.5, 3, 0.5},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << " on " << c.from << ".." << c.to << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_THAT(s.found, IsEmpty()) << c.term << " on " << c.from << ".." << c.to;
    EXPECT_THAT(s.gaps, ElementsAre(c.gap)) << c.term << " on " << c.from << ".." << c.to;
  }
  const RangeSearch beside = searchRange("(X/X)*(X-EXP(0-36))", 0, 1);
  EXPECT_EQ(support::wrongPlaces(beside, Place::Root, {"2.319522830243569388312263609738080041136e-16"}), "");
  // The texts of the derivatives of (1-cos u)/u², whose parts cancel beside 0 to x^5 and x^8 of themselves: the
  // slope -x/12 + x³/180 - … and the curvature -1/12 + x²/60 - … have no root on 0 < |x| <= 2: their first ones lie
  // at 8,9868 and 2,6062 (mpmath at 40 digits). The language refuses
  // the curvature below 6.9·10^-94, where its x^8 falls to 0, and the middles of the balls there have any sign.
  const std::string slope = "(SIN(X)*X^2-(1-COS(X))*2*X)/(X^2)^2",
                    curvature =
                        "((COS(X)*X^2+SIN(X)*2*X-(2*SIN(X)*X+(1-COS(X))*2))*(X^2)^2-(SIN(X)*X^2-(1-COS(X))*2*X)*2*"
                        "X^2*2*X)/((X^2)^2)^2";
  for (const std::string& term : {slope, curvature}) {
    for (const auto& [from, to] : {std::pair{0.0, 1.0}, std::pair{-1.0, 0.0}, std::pair{0.0, 2.0}}) {
      const RangeSearch s = searchRange(term, from, to);
      EXPECT_TRUE(s.complete) << term << " on " << from << ".." << to << ": " << mayBeMissing("Nullstellen", s);
      EXPECT_THAT(s.found, IsEmpty()) << term << " on " << from << ".." << to;
    }
  }
}

TEST(SearchRange, NamesPlacesWithoutValuesBetweenTwoDoublesWhereTheTermVanishes) {
  struct Case {
    const char* term;
    std::vector<double> places;  // where the term has no value, none of them a double
  };
  const double pi = std::numbers::pi;
  const std::vector<Case> cases{
      {"1/(3*X-1)-1/(3*X-1)", {1.0 / 3}},   {"1/(X-1/3)-1/(X-1/3)", {1.0 / 3}}, {"1/(7*X-1)-1/(7*X-1)", {1.0 / 7}},
      {"TAN(X)-TAN(X)", {-pi / 2, pi / 2}}, {"SIN(X)/SIN(X)-1", {-pi, pi}},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, -4, 4);
    EXPECT_TRUE(s.vanishes) << c.term;
    for (const double place : c.places) {
      const double x = place < 0 ? std::nextafter(place, -HUGE_VAL) : place;  // the double below it
      const auto holds = [&](double lo, double hi) { return lo <= x && std::nextafter(x, HUGE_VAL) <= hi; };
      const bool listed =
          std::ranges::any_of(s.gapBrackets, [&](const auto& g) { return holds(g.second.first, g.second.second); });
      const bool named = std::ranges::any_of(s.undecided, [&](const Stretch& u) { return holds(u.from, u.to); });
      EXPECT_TRUE(listed || named) << c.term << " at " << x;
      EXPECT_FALSE(s.complete && !listed) << c.term << " at " << x;
    }
  }
  for (const char* rational : {"1/(3*X-1)-1/(3*X-1)", "1/(X-1/3)-1/(X-1/3)", "1/(7*X-1)-1/(7*X-1)"})
    EXPECT_TRUE(searchRange(rational, -4, 4).complete) << rational;
  // Where the place is a double, it is listed, as before.
  const RangeSearch half = searchRange("1/(X-0.5)-1/(X-0.5)", -4, 4);
  EXPECT_TRUE(half.complete) << mayBeMissing("Nullstellen", half);
  EXPECT_THAT(half.gaps, ElementsAre(0.5));
  const RangeSearch sine = searchRange("SIN(X)/SIN(X)-1", -4, 4);
  EXPECT_THAT(sine.gaps, ElementsAre(0));
}

/// The text with the decimal point, whatever mark the settings give.
std::string withPoint(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

// A term that is 0 wherever it has a value, with borders of its domain in the range: the stretches without values run
// from the border to the next or to the end of the range, each end at the doubles about the border; where f passes
// the language's limit 10^10, from there: tan x = ±10^10 at ±π/2 ∓ arctan 10^-10, ψ(x) = -10^10 at
// 1,0000000000577·10^-10 (mpmath at 60 digits), and ψ has no value from -10^-5 on, the double that the language
// compares with.
TEST(SearchRange, TellsWhereATermThatVanishesHasNoValue) {
  struct Case {
    const char* term;
    std::vector<std::pair<support::ExactPlace, support::ExactPlace>> without;
  };
  const std::vector<Case> cases{
      {"LN(3*X-1)-LN(3*X-1)", {{-4.0, "1/3"}}},
      {"SQRT(X^2-1)*0", {{-1.0, 1.0}}},
      {"SQRT(1-X^2)*0", {{-4.0, -1.0}, {1.0, 4.0}}},
      {"ARCSIN(X/2)-ARCSIN(X/2)", {{-4.0, -2.0}, {2.0, 4.0}}},
      {"TAN(X)*0",
       {{"-1.5707963268948966192313216916394181087652513663542",
         "-1.5707963266948966192313216916400847754319180330209"},
        {"1.5707963266948966192313216916400847754319180330209",
         "1.5707963268948966192313216916394181087652513663542"}}},
      // beside the poles at -1, -2, -3 ψ grows: poles, not stretches
      {"DIGAMMA(X)*X", {{-0.00001, "0.00000000010000000000577215664770357246287920586737284221487"}}},
      // left of 0 x^x has values at the whole numbers alone, each the border of the stretches on both sides
      {"X^X*0", {{-4.0, -3.0}, {-3.0, -2.0}, {-2.0, -1.0}, {-1.0, 0.0}}},
  };
  // A stretch runs from the first double without a value to the last, so that the border lies between an end and the
  // double beyond it, or is that end, where the language's rounding takes the double about it in.
  const auto atBorder = [](double end, const support::ExactPlace& border) {
    return support::holds({std::nextafter(end, -INFINITY), std::nextafter(end, INFINITY)}, border);
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, -4, 4);
    ASSERT_EQ(s.withoutValueStretches.size(), c.without.size()) << c.term;
    for (std::size_t k = 0; k < c.without.size(); ++k) {
      const Stretch& found = s.withoutValueStretches[k];
      EXPECT_TRUE(atBorder(found.from, c.without[k].first)) << c.term << " from " << support::exactDecimal(found.from);
      EXPECT_TRUE(atBorder(found.to, c.without[k].second)) << c.term << " to " << support::exactDecimal(found.to);
    }
  }
  // A list names a stretch without values that its decimals write as one place among the places left out, and a
  // wider one ends the stretches of zeros it names.
  const FoundRoots tan = rootsOf(searchRange("TAN(X)*0", -4, 4));
  EXPECT_TRUE(valuesAllOver(tan, 6));
  EXPECT_EQ(withPoint(exceptWithoutValue(tan, -4, 4, "x", 6)), " außer bei x = -1.570796 und x = 1.570796");
  EXPECT_FALSE(valuesAllOver(tan, 12));
  EXPECT_THAT(vanishingLines("f(x) = 0", tan, tan.range, 12), testing::SizeIs(3));
  const FoundRoots ln = rootsOf(searchRange("LN(3*X-1)-LN(3*X-1)", -4, 4));
  EXPECT_FALSE(valuesAllOver(ln, 6));
  const std::vector<std::string> lnLines = vanishingLines("f(x) = 0", ln, ln.range, 6);
  ASSERT_THAT(lnLines, testing::SizeIs(1));
  EXPECT_EQ(withPoint(lnLines[0]), "f(x) = 0 für alle x zwischen 0.333334 und 4");
  // A gap that a stretch without values or an undecided one beside it writes as the same place is named once.
  FoundRoots doubled;
  doubled.gaps = {1.0 / 3};
  doubled.undecided = {{0.33333333330, 0.33333333331}};
  doubled.withoutValueStretches = {{0.33333333333333337, 0.33333333333333343}, {0.99999999999999989, 1}};
  EXPECT_EQ(withPoint(exceptWithoutValue(doubled, 0, 2, "x", 4)), " außer bei x = 0.3333 und x = 1");
  // x·ψ(x) tends to -1 at 0 from both sides, and has no value from -10^-5 to 10^-10: a gap at four decimals.
  const RangeSearch digamma = withNarrowStretchesAsGaps(searchRange("DIGAMMA(X)*X", -0.5, 0.5), 4);
  ASSERT_THAT(digamma.gaps, testing::SizeIs(1));
  // It lies among the doubles without a value: from the least above the -10^-5 that the language compares with to the
  // last below ψ(x) = -10^10.
  EXPECT_GE(digamma.gaps[0], std::nextafter(-0.00001, 0.0));
  EXPECT_TRUE(
      support::holds({digamma.gaps[0], HUGE_VAL}, "0.00000000010000000000577215664770357246287920586737284221487"));
}

TEST(SearchRange, PlacesAJumpAtTheDoubleWhereTheStepTakesPlace) {
  // frac(x) < 1/2 from each whole number on: the steps of INT lie at the whole numbers, 0 among them, and those of
  // the ceiling -INT(-X) too, where the whole number keeps the value from the left.
  for (const std::string term : {"INT(X)-(X-0.5)", "-INT(-X)-(X+0.5)"}) {
    const RangeSearch s = searchRange(term, -2.5, 2.5);
    EXPECT_THAT(placesOf(s, Place::Jump), ElementsAre(-2, -1, 0, 1, 2)) << term;
    EXPECT_THAT(s.roots(), ElementsAre(-2.5, -1.5, -0.5, 0.5, 1.5, 2.5)) << term;
  }
  // A step at a place that no double is: INT(3·x) takes 1 at the least double above 1/3.
  EXPECT_THAT(placesOf(searchRange("INT(3*X)-3*X+0.5", 0.2, 0.5), Place::Jump),
              ElementsAre(std::nextafter(1.0 / 3, 1.0)));
  // At a step on a double, f is -2 on the reals below it, 1 at it and 4 above it: no root, as no value is 0. The same
  // at 1/3, which is no double, though the language reads 1 at the double below it, where it rounds 3·X to 1.
  for (const std::string term : {"3*SGN(X-0.25)+1", "3*SGN(0.25-X)+1", "3*SGN(3*X-1)+1"}) {
    const RangeSearch s = searchRange(term, 0, 1);
    EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_THAT(s.roots(), IsEmpty()) << term;
    EXPECT_EQ(placesOf(s, Place::Jump).size(), 1U) << term;
  }
}

// A whole step whose branch before it only comes near 0, or passes 0 closer to the step than any double, where the
// doubles on both sides keep one sign: x - INT(x) - 1 is x < 0 left of 0, though the language reads 1 - 5·10^-324 as 1
// at the double below 0; FRAC(X) is 1 - 2^-19 at the last double before 10^10, from which on the language gives it no
// value; FRAC(X)-1+EXP(0-40) has its root e^-40 below 3, between the double below 3 and the step, and jumps back at 3.
TEST(SearchRange, TellsWhatABranchDoesBetweenTheLastDoubleAndAWholeStep) {
  const struct {
    std::string term;
    double from, to;
    std::vector<support::ExactPlace> roots, jumps;
  } cases[] = {
      {"X-INT(X)-1", -1, 1, {}, {}},
      {"2*(X-INT(X))-2+X^2/7-(X^2/7)", -0.5, 0.5, {}, {}},
      {"FRAC(X)", 9999999998, 10000000002, {9999999998.0, 9999999999.0}, {}},
      {"FRAC(X)-0.5", 9999999998.2, 10000000002, {9999999998.5, 9999999999.5}, {9999999999.0}},
      {"FRAC(X)-1+EXP(0-40)", 2, 3.5, {"2.99999999999999999575164574470841100467076521714134198212043"}, {3.0}},
      {"1-FRAC(X)-EXP(0-40)", 2.5, 3.5, {"2.99999999999999999575164574470841100467076521714134198212043"}, {3.0}},
      {"X-INT(X)-0.9999999", 9999999998.5, 9999999999.5, {"9999999998.9999999"}, {9999999999.0}},
      // The branch above the step passes 0 there, e^-40 above 3 and 4, and the jumps lie at 3 and 4.
      {"FRAC(X)-EXP(0-40)",
       2.5,
       4.5,
       {"3.00000000000000000424835425529158899532923478285865801787957",
        "4.00000000000000000424835425529158899532923478285865801787957"},
       {3.0, 4.0}},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term;
    EXPECT_EQ(support::wrongPlaces(s, Place::Jump, c.jumps), "") << c.term;
  }
}

/// The fractions k/q for the whole numbers k with from <= k/q <= to.
std::vector<support::ExactPlace> fractions(int q, double from, double to) {
  std::vector<support::ExactPlace> places;
  for (long k = std::lround(std::ceil(from * q)); k <= to * q; ++k)
    places.emplace_back(std::to_string(k) + "/" + std::to_string(q));
  return places;
}

TEST(SearchRange, ListsARootAtAStepWhereTheLanguageGivesZero) {
  // 3·x rounds to 1 at the double nearest 1/3, which is no double itself: SGN and FRAC give 0 there.
  const struct {
    std::string term;
    double from, to;
    std::vector<support::ExactPlace> roots;
  } cases[] = {
      {"SGN(3*X-1)", 0, 1, {"1/3"}},
      {"SGN(X-1/7)", -4, 4, {"1/7"}},
      {"FRAC(3*X)", 0, 2, fractions(3, 0, 2)},
      {"FRAC(5*X)", -1.3, 0.9, fractions(5, -1.3, 0.9)},
      // Every whole number, whether or not a halving of the range meets it.
      {"X-INT(X)", -6, 6, fractions(1, -6, 6)},
      {"X-INT(X)", -4, 4, fractions(1, -4, 4)},
      {"X-INT(X)", -37.3, 41.9, fractions(1, -37.3, 41.9)},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    const std::vector<double> roots = s.roots();
    ASSERT_EQ(roots.size(), c.roots.size()) << c.term << " on " << c.from << ".." << c.to;
    const terms::Term f(c.term);
    for (std::size_t k = 0; k < roots.size(); ++k) {
      // Where 3·x rounds to 5 at both doubles about 5/3, either is the root.
      EXPECT_THAT(roots[k], support::atPlace(c.roots[k])) << c.term;
      EXPECT_EQ(f.evaluate(roots[k]).value, 0) << c.term << " at " << roots[k];
    }
  }
}

// The language reads 0 beside a step where it loses a value that mathematics keeps: e^x as 1 just above 0, where
// FRAC(e^x) = e^x - 1 > 0, and EXP(0-1000) as 0 at the zero of a sign. No root lies there.
TEST(SearchRange, ListsNoRootWhereTheLanguageLosesTheValueBesideAStep) {
  const struct {
    std::string term;
    double from, to;
    std::vector<support::ExactPlace> roots;
  } cases[] = {
      {"FRAC(EXP(X))",
       0,
       2,
       {support::valueOf("0"), support::valueOf("LN(2)"), support::valueOf("LN(3)"), support::valueOf("LN(4)"),
        support::valueOf("LN(5)"), support::valueOf("LN(6)"), support::valueOf("LN(7)")}},
      // Summands that cancel leave a ball about 0 at the steps' places between two doubles, ln 3, ln 5, ln 6 and ln 7.
      {"FRAC(EXP(X))+X^2/7-(X^2/7)",
       0,
       2,
       {support::valueOf("0"), support::valueOf("LN(2)"), support::valueOf("LN(3)"), support::valueOf("LN(4)"),
        support::valueOf("LN(5)"), support::valueOf("LN(6)"), support::valueOf("LN(7)")}},
      {"SIN(X)*SGN(SIN(X))+EXP(0-1000)", -1, 4, {}},
      {"SIN(X)*SGN(SIN(X))+EXP(0-1000)", 0, 4, {}},
      {"SGN(X)*X+EXP(0-1000)", -1, 1, {}},
      // Without the constant, |sin x| is 0 at 0 and π.
      {"SIN(X)*SGN(SIN(X))", -1, 4, {support::valueOf("0"), support::valueOf("PI")}},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term << " on " << c.from << ".." << c.to;
  }
}

// A step on the double beyond an end of the range, where a summand that cancels rounds the tiny value beside it
// away: FRAC(2·x) is 2^-45 at the double above 86, lost against x²/7 ≈ 1057, 1 - FRAC(2·x) is 2^-45 at the double
// below 86, and the sign's |x - 86| is 2^-46 at both. The step's root 86 lies outside such a range; at its end or
// inside, it is listed.
TEST(SearchRange, ListsNoRootWhereACancellingSummandRoundsAwayTheValueBesideAStepBeyondTheRange) {
  const double above86 = std::nextafter(86.0, 100.0), below86 = std::nextafter(86.0, 0.0);
  const double belowMinus90 = std::nextafter(-90.0, -100.0);
  const std::string frac = "FRAC(2*X)+X^2/7-(X^2/7)";
  const RootCase cases[] = {
      {frac, above86, 87, {"86.5", "87"}},
      {"(FRAC(2*X))+X^2/7-(X^2/7)",
       above86,
       91.59,
       {"86.5", "87", "87.5", "88", "88.5", "89", "89.5", "90", "90.5", "91", "91.5"}},
      {"((FRAC(2*X))+X^2/7)-(X^2/7)", above86, 87, {"86.5", "87"}},
      {"(1-FRAC(2*X))+X^2/7-(X^2/7)", 85.3, below86, {}},
      {frac, -90.7, belowMinus90, {"-90.5"}},
      {frac, 85.3, below86, {"85.5"}},
      // The branch passes 0 e^-40/2 after each step, nearer to 86 than to the end; 1,25·10^-14 after it, nearer to
      // the end.
      {"FRAC(2*X)-EXP(0-40)+X^2/7-(X^2/7)",
       above86,
       87,
       {support::valueOf("86.5+EXP(0-40)/2"), support::valueOf("87+EXP(0-40)/2")}},
      {"FRAC(2*X)-0.000000000000025+X^2/7-(X^2/7)", above86, 86.2, {support::valueOf("86+0.000000000000025/2")}},
      // |x - 86| by a sign, 1,4·10^-14 at the doubles beside 86.
      {"SGN(X-86)*(X-86)+X^2/7-(X^2/7)", above86, 87, {}},
      {"SGN(X-86)*(X-86)+X^2/7-(X^2/7)", 85, below86, {}},
      {"HEAVISIDE(X-86)*(X-86)+X^2/7-(X^2/7)", above86, 87, {}},
      {"SGN(X-86)*(X-86)+X^2/7-(X^2/7)", 85.9, 87, {"86"}},
      // The step at the end, and just inside.
      {frac, 86, 87, {"86", "86.5", "87"}},
      {frac, 85.9, 87, {"86", "86.5", "87"}},
      {frac, 85.3, 86, {"85.5", "86"}},
  };
  for (const RootCase& c : cases) expectRootsOnly(c);
}

// The slope has no bound at the border of the domain, a double where the term still has a value: its sign there
// differs from that at the double beside it, and between the two it is continuous and monotone up to where it keeps
// the sign it has at the border. One root lies between, within 2^-53 of the border.
TEST(SearchRange, ListsTheRootBetweenTheLastDoublesBesideABorderWhereTheSlopeHasNoBound) {
  const RootCase cases[] = {
      {"ARCSIN(X)-PI/2+EXP(0-40)", 0.9, 1, {support::valueOf("COS(EXP(0-40))")}},
      {"ARCCOS(X)-EXP(0-40)", 0.9, 1, {support::valueOf("COS(EXP(0-40))")}},
      {"SQRT(1-X)-EXP(0-40)", 0.9, 1, {support::valueOf("1-EXP(0-80)")}},
      {"SQRT(1-X^2)-EXP(0-30)", 0, 1, {support::valueOf("SQRT(1-EXP(0-60))")}},
      {"SQRT(X+1)-EXP(0-40)", -1, 0, {support::valueOf("EXP(0-80)-1")}},
      {"ARCSIN(X)+PI/2-EXP(0-40)", -1, -0.9, {support::valueOf("0-COS(EXP(0-40))")}},
      // Above e^-40 wherever it has a value.
      {"SQRT(1-X)+EXP(0-40)", 0.9, 1, {}},
  };
  for (const RootCase& c : cases) expectRootsOnly(c);
}

// The argument of FRAC passes a whole number between two doubles, where the language gives almost 1 at the double
// below and a few units of rounding above: x² = 2 and 8 at √2 and √8, tan x = 4 at arctan 4. FRAC is 0 at the place
// itself, a root; e^-100 beside it keeps it away from 0.
TEST(SearchRange, ListsARootWhereTheArgumentOfAStepPassesAWholeNumberBetweenTwoDoubles) {
  const struct {
    std::string term;
    double from, to;
    std::vector<support::ExactPlace> roots;
  } cases[] = {
      {"FRAC(X*X)", 1.4, 1.5, {support::valueOf("SQRT(2)")}},
      {"FRAC(X*X)", 2.8, 2.85, {support::valueOf("SQRT(8)")}},
      {"FRAC(TAN(X))", 1.3, 1.35, {support::valueOf("ARCTAN(4)")}},
      {"FRAC(X*X)+EXP(0-100)", 1.4, 1.5, {}},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term << " on " << c.from << ".." << c.to;
  }
  EXPECT_TRUE(searchRange("FRAC(X*X)+EXP(0-100)", 1.4, 1.5).complete);
  // 10^-20 less, the branch above the step passes 0 at √(2 + 10^-20), between √2 and the double above it.
  const RangeSearch below = searchRange("FRAC(X*X)-0.00000000000000000001", 1.4, 1.5);
  EXPECT_TRUE(!below.complete || !below.roots().empty()) << mayBeMissing("Nullstellen", below);
}

/// The places that the constant term `form` gives with each whole k from `from` to `to` for its letter k.
std::vector<support::ExactPlace> places(const std::string& form, long from, long to) {
  std::vector<support::ExactPlace> exact;
  for (long k = from; k <= to; ++k) {
    std::string text = form;
    for (std::size_t at = text.find('k'); at != std::string::npos; at = text.find('k', at + 1))
      text.replace(at, 1, "(" + std::to_string(k) + ")");
    exact.push_back(support::valueOf(text));
  }
  return exact;
}

std::vector<support::ExactPlace> joined(std::vector<support::ExactPlace> a, const std::vector<support::ExactPlace>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Beyond such a step the language reads its argument within a unit of rounding of the whole number, so that its value
// of the branch lies far beyond the ball there, for more doubles than the walk over them takes: FRAC(X*X) is x² - 3
// from √3 on, where the language's x² - 3 moves by steps of 4,4·10^-16. The branch keeps 0 out there, and every
// root is listed with nothing named beside it.
TEST(SearchRange, DecidesThePiecesBesideAStepWhereTheLanguageRoundsItsArgument) {
  const RootCase cases[] = {
      {"FRAC(X*X)", 0, 3, places("SQRT(k)", 0, 9)},
      {"FRAC(3*X*X)", 0, 2, places("SQRT(k/3)", 0, 12)},
      {"FRAC(5*X*X)", -2, 1, joined(places("0-SQRT((20-k)/5)", 0, 19), places("SQRT(k/5)", 0, 5))},
      {"FRAC(TAN(X))", 1.3, 1.35, {support::valueOf("ARCTAN(4)")}},
      {"FRAC(TAN(X))", -1.4, 1.4, joined(places("0-ARCTAN(5-k)", 0, 4), places("ARCTAN(k)", 0, 5))},
      {"FRAC(EXP(X))", 0.5, 3, places("LN(k)", 2, 20)},
      {"FRAC(X^3)", 0, 2, joined({0.0}, places("EXP(LN(k)/3)", 1, 8))},
  };
  for (const RootCase& c : cases) expectRootsOnly(c);
  // Less 0,5, f jumps from 0,5 to -0,5 at each step, between two doubles, and passes 0 between the steps.
  const struct {
    std::string term;
    double from, to;
    std::vector<support::ExactPlace> roots, jumps;
  } jumping[] = {
      {"FRAC(X*X)-0.5", 1.1, 1.9, places("SQRT(k+0.5)", 1, 3), places("SQRT(k)", 2, 3)},
      {"FRAC(TAN(X))-0.5", 0.1, 1.4, places("ARCTAN(k+0.5)", 0, 5), places("ARCTAN(k)", 1, 5)},
  };
  for (const auto& c : jumping) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Lösungen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term;
    EXPECT_EQ(support::wrongPlaces(s, Place::Jump, c.jumps), "") << c.term;
  }
  // 10^-14 less, the branch above √2 passes 0 at √(2 + 10^-14), 16 doubles beyond it, among the doubles that the
  // language rounds: that root is listed or its place named.
  const RangeSearch beyond = searchRange("FRAC(X*X)-0.00000000000001", 1.4, 1.5);
  if (beyond.complete) {
    EXPECT_EQ(support::wrongPlaces(beyond, Place::Root, {support::valueOf("SQRT(2+0.00000000000001)")}), "");
  }
}

// A step may lie on a double, where its argument is a whole number exactly, as X*X at 1 and 2^X at 2: the language's
// value there is that of the place, and the reals beside it up to the next double are the branch of that side.
// Beside a step between two doubles its argument stands for the whole number in the rest of the term too, as X^3 in
// INT(X^3)-X^3, 0 at ∛4; and where the argument only touches a whole number, as sin x touches 1 at π/2, f keeps 0
// out whichever side of it the argument lies on. Each root is listed and each jump told, with nothing named.
TEST(SearchRange, DecidesAStepOnADoubleAndTheArgumentBesideIt) {
  const struct {
    std::string term;
    double from, to;
    std::vector<support::ExactPlace> roots, jumps;
  } cases[] = {
      {"FRAC(X*X)-0.5", 0, 3, places("SQRT(k+0.5)", 0, 8), places("SQRT(k)", 1, 9)},
      {"FRAC(X)-0.5", 0.9, 1.6, {1.5}, {1.0}},
      {"FRAC(7*X)-0.5", 0.9, 1, {"13/14"}, {1.0}},
      {"FRAC(2^X)-0.5", 0, 3, places("LN(k+0.5)/LN(2)", 1, 7), places("LN(k)/LN(2)", 2, 8)},
      // At 0, where the doubles crowd so that every ball about them at the usual precision holds the step.
      {"FRAC(2^X)-0.5", -1, 0.5, {-1.0}, {0.0}},
      {"FRAC(EXP(X))-0.5", -0.5, 0.5, {support::valueOf("LN(1.5)")}, {0.0}},
      {"INT(2^X)-0.5", -0.5, 0.5, {}, {0.0}},
      {"FRAC(2^X)-0.5", -5e-17, 1e-16, {}, {0.0}},
      {"FRAC(X^3)-0.5", 0, 2, places("EXP(LN(k+0.5)/3)", 0, 7), places("EXP(LN(k)/3)", 1, 8)},
      {"INT(X^3)-X^3", 0, 2, joined({0.0}, places("EXP(LN(k)/3)", 1, 8)), {}},
      {"X^3-INT(X^3)", -1.5, 0.5, joined(places("0-EXP(LN(3-k)/3)", 0, 1), {-1.0, 0.0}), {}},
      {"INT(X*X)*(X*X-INT(X*X))", 1.2, 3, places("SQRT(k)", 2, 9), {}},
      {"INT(2^X)-2^X", -1, 3, places("LN(k)/LN(2)", 1, 8), {}},
      {"INT(2^X)-2^X+0.5", 0, 3, places("LN(k+0.5)/LN(2)", 1, 7), places("LN(k)/LN(2)", 2, 8)},
      {"FRAC(SIN(X))-0.5", 0, 7, {support::piTimes(1, 6), support::piTimes(5, 6), support::piTimes(13, 6)}, {}},
      {"FRAC(COS(X))-0.5", -1, 1, {}, {}},
      // Two steps on one double, of X and 2·X at each whole number.
      {"FRAC(X)+FRAC(2*X)-1", 0, 3, {"1/3", "2/3", "4/3", "5/3", "7/3", "8/3"}, {0.5, 1.0, 1.5, 2.0, 2.5, 3.0}},
      // A sign reads its argument as 0 at its zero wherever it stands: sgn(x² - 2) + x² - 2 is 0 at √2; x²·sgn(x² - 1)
      // - 1 is -1 at 1, where it steps up to x² - 1, which is 0 there only as a limit.
      {"SGN(X^2-2)+X^2-2", 0, 3, {support::valueOf("SQRT(2)")}, {}},
      {"X^2*SGN(X^2-1)-1", 0, 2, {}, {1.0}},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << " on " << c.from << ".." << c.to << ": " << mayBeMissing("Lösungen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term << " on " << c.from << ".." << c.to;
    EXPECT_EQ(support::wrongPlaces(s, Place::Jump, c.jumps), "") << c.term;
  }
  // X^3+1 leaves 1 at 0 by the cube of x: FRAC(X^3+1)-0.5 jumps there from 0,5 to -0,5, which is listed or named,
  // never read as no place; nothing else lies in the range.
  const RangeSearch cube = searchRange("FRAC(X^3+1)-0.5", -0.5, 0.5);
  const bool jump = cube.found.size() == 1 && cube.found[0].x == 0 && cube.found[0].kind == Place::Jump;
  const bool named =
      cube.found.empty() && cube.undecided.size() == 1 && cube.undecided[0].from <= 0 && cube.undecided[0].to >= 0;
  EXPECT_TRUE(jump || named) << mayBeMissing("Lösungen", cube);
}

// FRAC(X) is x - k right of a negative whole number k and 0 at it: LN(1+FRAC(X)) is 0 at k and ln(1 + x - k), which
// falls beyond every bound, between k and the double above it, and keeps below 0 there: the roots at the steps are all
// there is. So for its negative. Right of a positive k,
// 1 + FRAC(X) stays at 1 or above. t·(t + 800) for t = ln(1 + frac x) has a second root at t = -800, e^-800 right of
// each negative k, far below the double above it: those reals are named.
TEST(SearchRange, DecidesTheValuesBesideAZeroAtAStepThatGrowBeyondEveryBound) {
  for (const std::string f : {"LN(1+FRAC(X))", "0-LN(1+FRAC(X))"}) {
    const RangeSearch negative = searchRange(f, -2.5, -0.5);
    EXPECT_EQ(negative.roots(), (std::vector<double>{-2, -1})) << f;
    EXPECT_TRUE(negative.complete) << f << ": " << mayBeMissing("Nullstellen", negative);
    const RangeSearch positive = searchRange(f, 0.5, 2.5);
    EXPECT_TRUE(positive.complete) << f << ": " << mayBeMissing("Nullstellen", positive);
    EXPECT_EQ(positive.roots(), (std::vector<double>{1, 2})) << f;
  }
  const RangeSearch twice = searchRange("LN(1+FRAC(X))*(LN(1+FRAC(X))+800)", -2.5, -0.5);
  EXPECT_EQ(twice.roots(), (std::vector<double>{-2, -1}));
  for (const double k : {-2.0, -1.0}) {
    const double above = std::nextafter(k, 0.0);
    EXPECT_TRUE(std::ranges::any_of(twice.undecided, [&](const Stretch& u) { return u.from <= k && above <= u.to; }))
        << "beside " << k << ": " << mayBeMissing("Nullstellen", twice);
  }
}

// A sign that changes across a step whose branch falls to -∞ beside it is a jump, not a root: LN(1+FRAC(X))+1 is 1
// at each whole number k < 0 and ln(1 + x - k - 1) + 1 just right of it, below 0; its roots are k + 1/e - 1 for k = 0,
// -1, -2. tan(1.5707963·u) + 10 with u = frac x likewise, its roots k + arctan(-10)/1.5707963.
TEST(SearchRange, TellsAJumpFromARootWhereTheBranchBesideAStepFallsBeyondEveryBound) {
  const struct {
    std::string term;
    double a, b;
    std::string root;  ///< the root right of -1, less the whole number
  } cases[] = {
      {"LN(1+FRAC(X))+1", -3, 3, "EXP(0-1)-1"},
      {"TAN(FRAC(X)*1.5707963)+10", -2, 2, "ARCTAN(0-10)/1.5707963"},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.a, c.b);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    std::vector<support::ExactPlace> roots;
    for (int k = static_cast<int>(c.a) + 1; k <= 0; ++k)
      roots.push_back(support::valueOf(std::to_string(k) + "+" + c.root));
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, roots), "") << c.term;
  }
}

TEST(SearchRange, ListsTheRootsBetweenAnEndOfAFinestIntervalAndAPole) {
  // tan x = c at nπ + arctan c, 1/|c| beside the pole at nπ ± π/2: within 2^-44 of |x| of it.
  const struct {
    std::string term;
    double from, to;
    std::vector<double> roots, poles;
  } cases[] = {
      {"TAN(X)-1000000000",
       100000,
       100010,
       {100001.60655274251, 100004.7481453961, 100007.88973804968},
       {100001.6065527435, 100004.7481453971, 100007.88973805068}},
      {"TAN(X)-1000000",
       100000000,
       100000010,
       {100000002.76969285, 100000005.9112855, 100000009.05287816},
       {100000002.76969385, 100000005.9112865, 100000009.05287915}},
      // Some 150 and 300 doubles beside the pole, where the language gives up 10^-10 from it on: the piece between
      // that border and the end of the finest interval holds the root, and the ball of its slope over the whole of
      // it holds 0.
      {"TAN(X)-473185714",
       -85508,
       -85503,
       {-85506.29804908231, -85503.15645642873},
       {-85506.2980490802, -85503.1564564266}},
      {"TAN(X)+110687937",
       -170712,
       -170692,
       {-170709.43240707993, -170706.29081442635, -170703.14922177276, -170700.00762911918, -170696.8660364656,
        -170693.724443812},
       {-170709.43240708899, -170706.2908144354, -170703.1492217818, -170700.0076291282, -170696.86603647462,
        -170693.72444382103}},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(s.roots(), c.roots) << c.term;
    // The poles of TAN at (2k + 1)π/2, k by the place listed.
    std::vector<support::ExactPlace> poles;
    for (const double x : c.poles) poles.push_back(support::piTimes(std::llround(2 * x / M_PI), 2));
    EXPECT_EQ(support::wrongPlaces(s, Place::Pole, poles), "") << c.term;
  }
}

// At 10^9 the doubles lie 1.2·10^-7 apart, and each root of tan x = 10^9 lies 10^-9 before its pole, between the
// same two doubles: the values there, -10^9 plus at most 10^7, hide the growth. Each root is listed, or its place
// named.
TEST(SearchRange, NamesARootThatSharesItsDoublesWithAPole) {
  // kπ + arctan 10^9, mpmath at 50 digits
  const char* const roots[] = {"1000000000.99340090329351144982167456117855697",
                               "1000000004.13499355588330468828431794445805985",
                               "1000000007.27658620947309792674696132773756274"};
  const RangeSearch s = searchRange("TAN(X)-1000000000", 1e9, 1e9 + 10);
  for (const char* const exact : roots) {
    const double root = std::strtod(exact, nullptr);
    const bool listed = listedAt(s, Place::Root, exact);
    const bool named =
        std::ranges::any_of(s.undecided, [&](const Stretch& u) { return u.from <= root && root <= u.to; });
    EXPECT_TRUE(listed || named) << root << ": " << mayBeMissing("Nullstellen", s);
  }
}

// The places where |f| grows beyond every bound, known by construction, and bounded terms whose balls lose their bound
// beside a place without a value: those tend to 0, 1 or ±π/2, or are 0 wherever they have a value. e^(1/x) grows only
// right of 0, ln |x| as slowly as a logarithm, 1/ln |x| beside ±1 and not at 0, where it tends to 0; Γ and ψ have
// their poles at 0 and the negative whole numbers.
TEST(SearchRange, ListsAPoleOnlyWhereTheValuesGrowBeyondEveryBound) {
  const struct {
    const char* term;
    double from, to;
    std::vector<support::ExactPlace> poles;
  } cases[] = {
      {"EXP(1/X)", -1, 1, {0.0}},
      {"1/X", -1, 1, {0.0}},
      {"1/X^100", -1, 1, {0.0}},
      {"EXP(X)/X^100", -1, 1, {0.0}},
      {"TAN(X)", 1, 2, {support::piTimes(1, 2)}},
      {"TAN(X)", 4, 5, {support::piTimes(3, 2)}},
      {"GAMMA(X)", -2.5, 0.5, {-2.0, -1.0, 0.0}},
      {"DIGAMMA(X)", -2.5, 0.5, {-2.0, -1.0, 0.0}},
      {"LN(ABS(X))", -1, 2, {0.0}},
      {"1/LN(ABS(X))", -2, 2, {-1.0, 1.0}},
      {"1/(X-1/3)^7", 0, 1, {"1/3"}},
      {"1/(1+EXP(1/X))", -1, 1, {}},
      {"EXP(1/X)/(1+EXP(1/X))", -1, 1, {}},
      {"EXP(0-EXP(0-1/X))", -1, 1, {}},
      {"ARCSIN(1000000*(X-0.7))", 0, 1, {}},
      {"ARCSIN(X)+ARCCOS(X)-PI/2", -1, 1, {}},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_EQ(support::wrongPlaces(s, Place::Pole, c.poles), "") << c.term;
  }
}

// arctan(tan x/10^7) - 3·e^(-(tan x/10^7 - 5)²) is bounded, |f| ≤ π/2 + 3, however its values beside the pole of tan
// at (2·318309886 + 1)·π/2 grow against those farther out: it jumps there, and passes 0 twice between the double
// before it and the pole, where tan x/10^7 = 5 ± 0.05. No pole is listed, and the place is named.
TEST(SearchRange, ListsNoPoleWhereAnExponentialOfAPartNeverAboveZeroKeepsTheValuesBounded) {
  const RangeSearch s = searchRange("ARCTAN(TAN(X)/10^7)-3*EXP(0-(TAN(X)/10^7-5)^2)", 1000000000.5, 1000000001.5);
  EXPECT_THAT(placesOf(s, Place::Pole), IsEmpty());
  const double pole = std::strtod("1000000000.99340090329351144982", nullptr);
  EXPECT_TRUE(std::ranges::any_of(s.undecided, [&](const Stretch& u) { return u.from <= pole && pole <= u.to; }))
      << mayBeMissing("Nullstellen", s);
}

// Across a pole of TAN(X) the language has values at every double, and a part without a bound between two of them
// makes the sign change either a root or a jump: cot x and sin x·cos x are 0 at ±π/2, while tanh(tan x) and
// arctan(tan x) jump there from 1 to -1 and from π/2 to -π/2. All four are 0 where tan x is, at -π, 0 and π.
TEST(SearchRange, TellsARootAcrossAPoleOfAPartFromAJump) {
  using support::piTimes;
  const std::vector<support::ExactPlace> halves{piTimes(-1, 2), piTimes(1, 2)}, wholes{piTimes(-1), 0.0, piTimes(1)};
  const struct {
    std::string term;
    std::vector<support::ExactPlace> roots, jumps;
  } cases[] = {
      {"TANH(TAN(X))", wholes, halves},
      {"ARCTAN(TAN(X))", wholes, halves},
      {"1/TAN(X)", halves, {}},
      {"TAN(X)/(1+TAN(X)^2)", {piTimes(-1), piTimes(-1, 2), 0.0, piTimes(1, 2), piTimes(1)}, {}},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, -4, 4);
    EXPECT_THAT(s.roots(), support::atPlaces(c.roots)) << c.term;
    EXPECT_THAT(placesOf(s, Place::Jump), support::atPlaces(c.jumps)) << c.term;
  }
}

// Each term changes its sign across π/2, where tan x has no bound between two doubles; its limits on either side follow
// from cot x → 0, tan x → ±∞, tanh → ±1, arctan → ±π/2 and the parts continuous there. Both 0: a root. Opposite signs:
// a jump, however small, as ±e^-69 and ±e^-400·π/2, though cot x falls towards them as towards 0 over every piece the
// doubles reach. Where the limits do not tell, as e^-800 below every double, or limits of one sign on both sides of a
// change of sign, the place is named.
TEST(SearchRange, TellsARootAcrossAPoleOfAPartByItsLimitsOnEitherSide) {
  enum class At { Root, Jump, Named };
  const struct {
    std::string term;
    At at;
  } cases[] = {
      {"1/TAN(X)+EXP(0-69)*TANH(TAN(X))", At::Jump},     // ±e^-69
      {"1/TAN(X)+EXP(0-69)*ARCTAN(TAN(X))", At::Jump},   // ±e^-69·π/2
      {"1/TAN(X)+EXP(0-400)*ARCTAN(TAN(X))", At::Jump},  // ±e^-400·π/2
      {"TANH(TAN(X))*ABS(1/TAN(X))^0.001", At::Root},    // ±1·0
      {"X/TAN(X)", At::Root},                            // π/2·0
      {"X-1.5+TANH(TAN(X))", At::Jump},                  // π/2 - 1.5 ± 1
      {"1/TAN(X)-EXP(0-69)", At::Root},                  // cos x/sin x - e^-69, continuous: its root e^-69 before π/2
      {"1/TAN(X)+EXP(0-800)*TANH(TAN(X))", At::Named},   // ±e^-800, below every double
  };
  const support::ExactPlace halfPi = support::piTimes(1, 2);
  const auto holdsTheQuarter = [&](const Stretch& u) { return support::holds({u.from, u.to}, halfPi); };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, 1, 2);
    const std::vector<support::ExactPlace> quarter{halfPi}, none;
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.at == At::Root ? quarter : none), "") << c.term;
    EXPECT_EQ(support::wrongPlaces(s, Place::Jump, c.at == At::Jump ? quarter : none), "") << c.term;
    if (c.at == At::Named) {
      EXPECT_TRUE(std::ranges::any_of(s.undecided, holdsTheQuarter))
          << c.term << ": " << mayBeMissing("Nullstellen", s);
    } else {
      EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    }
  }
}

// Each term has, at the double beside the pole of tan x at π/2 or beside the place 1/3 where ln(3x-1) falls beyond
// every bound, the sign of its limit there, and passes 0 twice on the reals between: arctan(tan x) stays near π/2
// while 2/(1+(tan x/10^16-5)^2) passes it where tan x is about 4.5·10^16 and 5.5·10^16, nearer π/2 than the double
// 1.5707963267948966; 1/s + 0.3·tanh(s-20) with s = tan x/10^16 is 0 at s = 10/3 and about 19.83; ln u passes -99 and
// -101 in the third and -100 and -110 in the fourth, at u = e^-99 ... e^-110, far inside the doubles about 1/3. The
// limit and the sign at the double see none of them: each root is listed or its place named.
TEST(SearchRange, NamesTheRootsBetweenADoubleAndAPlaceWhereAPartHasNoBound) {
  const support::ExactPlace halfPi = support::piTimes(1, 2);
  const struct {
    std::string term;
    double from, to;
    std::vector<support::ExactPlace> roots;
  } cases[] = {
      {"ARCTAN(TAN(X))-2/(1+(TAN(X)/10^8/10^8-5)^2)", 1, 2, {halfPi, halfPi}},
      {"1/(TAN(X)/10^8/10^8)+0.3*TANH(TAN(X)/10^8/10^8-20)", 1, 2, {halfPi, halfPi}},
      {"1-2/(1+(LN(3*X-1)+100)^2)", 0, 1, {support::valueOf("(1+EXP(0-101))/3"), support::valueOf("(1+EXP(0-99))/3")}},
      {"ARCTAN(LN(3*X-1)+100)*ARCTAN(LN(3*X-1)+110)",
       0,
       1,
       {support::valueOf("(1+EXP(0-110))/3"), support::valueOf("(1+EXP(0-100))/3")}},
      // Below the least double above 0, where the values end at the double 0 itself, and on both sides of a gap there.
      {"1-2/(1+(LN(X)+800)^2)", -1, 1, {support::valueOf("EXP(0-801)"), support::valueOf("EXP(0-799)")}},
      {"1-2/(1+(LN(ABS(X))+800)^2)",
       -1,
       1,
       {support::valueOf("0-EXP(0-799)"), support::valueOf("0-EXP(0-801)"), support::valueOf("EXP(0-801)"),
        support::valueOf("EXP(0-799)")}},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    // Each root lies in the bracket of as many listed roots as share its doubles, or among the places named.
    for (const support::ExactPlace& root : c.roots) {
      const auto holdsIt = [&](const RangeFinding& f) {
        return f.kind == Place::Root && support::holds(f.bracket.value_or(std::pair{f.x, f.x}), root);
      };
      const bool named = std::ranges::any_of(s.undecided, [&](const Stretch& u) {
        return support::holds({u.from, u.to}, root);
      });
      const auto together = std::ranges::count_if(c.roots, [&](const support::ExactPlace& other) {
        return support::doublesAbout(other) == support::doublesAbout(root);
      });
      EXPECT_TRUE(named || std::ranges::count_if(s.found, holdsIt) >= together)
          << c.term << " at " << root.text << ": " << mayBeMissing("Nullstellen", s);
    }
  }
}

// A root beside a pole, between the same two doubles, where the values at the doubles show no growth: e^-20·Γ(u) = ±1
// at u = -3 ∓ d with d between 10^-11 and 10^-9 (Γ(-3 ∓ d) ≈ ±1/(6d)), far within the 1.2·10^-7 between the doubles
// about 999999997; 1/sin x = ±e^400 at π ∓ e^-400, between the doubles about π. Each place is named, never passed over
// as a pole alone or as nothing at all. Γ alone, with the same doubles, tan x, and terms that keep their sign by their
// form, as e^(1/x), ln |x|, x^-100 and INT(TAN(X))+0.5, keep their pole alone.
TEST(SearchRange, NamesARootBesideAPoleBetweenTheDoublesNextToIt) {
  const double pole = 999999997, pi = M_PI;
  const struct {
    const char* term;
    double from, to;
    std::pair<double, double> root;  // the doubles the root lies between
  } named[] = {
      {"EXP(0-20)*GAMMA(X-1000000000)-1", 999999996.5, 999999997.5, {std::nextafter(pole, 0.0), pole}},
      {"EXP(0-20)*GAMMA(X-1000000000)+1", 999999996.5, 999999997.5, {pole, std::nextafter(pole, 2 * pole)}},
      // No quotient, and nothing in its form keeps it from 0: its roots on both sides of the pole are named.
      {"ABS(EXP(0-20)*GAMMA(X-1000000000))-1", 999999996.5, 999999997.5, {std::nextafter(pole, 0.0), pole}},
      {"EXP(0-400)/SIN(X)-1", 3, 3.3, {pi, std::nextafter(pi, 4.0)}},
      {"EXP(0-400)/SIN(X)+1", 3, 3.3, {pi, std::nextafter(pi, 4.0)}},
      // Γ(x) = -5 at 1/(5·20!) = 8·10^-20 left of -20, where the ball at 64 bits of sin(-20π)·Γ(21) is ±40, also
      // where the range ends at the pole; e^-40/(x - 1) = -1 at 1 - e^-40, before the pole at the end of the range.
      {"GAMMA(X)+5", -20.5, -19.5, {std::nextafter(-20.0, -21.0), -20}},
      {"GAMMA(X)+5", -20.5, -20, {std::nextafter(-20.0, -21.0), -20}},
      {"EXP(0-40)/(X-1)+1", 0, 1, {std::nextafter(1.0, 0.0), 1}},
  };
  for (const auto& c : named) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    const bool holds = std::ranges::any_of(
        s.undecided, [&](const Stretch& u) { return u.from <= c.root.first && c.root.second <= u.to; });
    EXPECT_TRUE(holds) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_THAT(s.roots(), IsEmpty()) << c.term;
  }
  const struct {
    const char* term;
    double from, to;
    std::vector<support::ExactPlace> poles;
  } alone[] = {
      {"GAMMA(X-1000000000)", 999999996.5, 999999997.5, {pole}},
      {"GAMMA(X)", -3.5, 0.5, {-3.0, -2.0, -1.0, 0.0}},
      {"TAN(X)", 1, 2, {support::piTimes(1, 2)}},
      {"1/SIN(X)", 3, 3.3, {support::piTimes(1, 1)}},
      {"EXP(1/X)", -1, 1, {0.0}},
      {"LN(ABS(X))", -0.5, 0.5, {0.0}},
      {"X^(0-100)", -1, 1, {0.0}},
      {"INT(TAN(X))+0.5", 1, 2, {support::piTimes(1, 2)}},
      // As the equation page writes u = 0: the 0 taken away changes nothing of the form.
      {"(LN(ABS(X)))-(0)", -0.5, 0.5, {0.0}},
      {"(X^(-1/3))-(0)", -1, 1, {0.0}},
      {"(INT(TAN(X))+0.5)-(0)", 1, 2, {support::piTimes(1, 2)}},
      {"(X^(0-100))+(0)", -1, 1, {0.0}},
      // c/q with c > 0 and q never below 0 is above 0 wherever it has a value, however near 0 the ball of q reaches;
      // with 1 added it keeps 0 out. The pole of the first lies just below the double above π, at the end of a piece.
      {"EXP(0-400)/SIN(X)^2+1", 3, 3.3, {support::piTimes(1, 1)}},
      {"EXP(0-400)/SIN(X)^2+1", M_PI - 1.5e-5, M_PI + 1.5e-5, {support::piTimes(1, 1)}},
      {"EXP(0-300)/(X-1/3)^2+1", 0, 1, {"0.333333333333333333333333333333333333333333333"}},
      // A product with a part that keeps its sign, and an absolute value, keep the pole of the other part alone.
      {"0.5*X^(-0.5)", 0, 1, {0.0}},
      {"0.5*(X-1)^(-0.5)", 0, 2, {1.0}},
      {"ABS(TAN(X))", 1, 2, {support::piTimes(1, 2)}},
      {"ABS(5-TAN(X))", 1.4, 2, {support::piTimes(1, 2)}},
      // Its slopes, products of parts that are never 0 there: sgn is 0 only where its argument is.
      {"-(1+TAN(X)^2)*SGN(5-TAN(X))", 1.4, 2, {support::piTimes(1, 2)}},
      {"-2*TAN(X)*(1+TAN(X)^2)*SGN(5-TAN(X))", 1.4, 2, {support::piTimes(1, 2)}},
  };
  for (const auto& c : alone) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Pole, c.poles), "") << c.term;
    EXPECT_THAT(s.roots(), IsEmpty()) << c.term;
  }
}

// At |x| from 10^5 to 3·10^8 the root of tan x = -c lies some hundred doubles after its pole, where the ball of cos x
// over the piece between them holds 0 by the rounding of x, or a pole lies just beyond the double that ends a piece:
// cos x is monotone there, and its values at the doubles prove its sign. Where the language refuses |tan x| above
// 10^10, the stretch without values about the pole holds it. The roots kπ - arctan c and the poles by mpmath.
TEST(SearchRange, ListsTheRootsAndPolesOfATangentWhereItsBallsLoseThem) {
  const struct {
    const char* term;
    double from, to;
    std::vector<support::ExactPlace> roots;
    std::vector<long> poles;  // the odd multiples of π/2
  } cases[] = {
      {"TAN(X)+23391966",
       2193928,
       2193938,
       {"2193929.658838148062903906732475824222571", "2193932.800430801652697145195119207502074",
        "2193935.942023455242490383657762590781577"},
       {1396699, 1396701, 1396703}},
      {"TAN(X)+59947044",
       1421050,
       1421070,
       {"1421050.742165229011013041745078064388375", "1421053.883757882600806280207721447667878",
        "1421057.025350536190599518670364830947381", "1421060.166943189780392757133008214226883",
        "1421063.308535843370185995595651597506386", "1421066.450128496959979234058294980785889",
        "1421069.591721150549772472520938364065392"},
       {904669, 904671, 904673, 904675, 904677, 904679, 904681}},
      {"TAN(X)+46360",
       -285821369,
       -285821349,
       {"-285821366.0616932052993727346239764565538", "-285821362.9201005517095794961613330732743",
        "-285821359.7785078981197862576986896899948", "-285821356.6369152445299930192360463067152",
        "-285821353.4953225909401997807734029234357", "-285821350.3537299373504065423107595401562"},
       {-181959533, -181959531, -181959529, -181959527, -181959525, -181959523}},
      {"TAN(X)+472805390",
       157938,
       157943,
       {"157938.8582702485854089616022089067409695", "157941.9998629021752022000648522900204724"},
       {100547, 100549}},
      {"TAN(X)+903024836",
       -108136,
       -108126,
       {"-108135.1899328863707752488424065136979459", "-108132.0483402327809820103797631304184430",
        "-108128.9067475791911887719171197471389401"},
       {-68841, -68839, -68837}},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term;
    std::vector<support::ExactPlace> poles;
    for (const long k : c.poles) poles.push_back(support::piTimes(k, 2));
    EXPECT_EQ(support::wrongPlaces(s, Place::Pole, poles), "") << c.term;
    EXPECT_THAT(placesOf(s, Place::Edge), IsEmpty()) << c.term;
  }
}

// Far out, the balls of tan x over both pairs of doubles about the one they share beside a pole may lose their bound,
// though cos x passes 0 once there: one pole, and the roots kπ + arctan c beside it (mpmath, 40 digits), 0.0076 and
// 0.001 away.
TEST(SearchRange, TellsOnePoleOfATangentFarOutFromTwo) {
  const auto poles = [](long from, long to) {
    std::vector<support::ExactPlace> p;
    for (long k = from; k <= to; k += 2) p.push_back(support::piTimes(k, 2));
    return p;
  };
  const struct {
    const char* term;
    double from, to;
    std::vector<support::ExactPlace> roots, poles;
  } cases[] = {
      {"TAN(X)+132",
       -178386212,
       -178386192,
       {"-178386210.9290657912506514361092674445822", "-178386207.7874731376608581976466240613027",
        "-178386204.6458804840710649591839806780232", "-178386201.5042878304812717207213372947437",
        "-178386198.3626951768914784822586939114642", "-178386195.2211025233016852437960505281847",
        "-178386192.0795098697118920053334071449051"},
       poles(-113564189, -113564177)},
      {"TAN(X)-974",
       -493977056,
       -493977036,
       {"-493977052.9449984863644085144000241646955", "-493977049.803405832774615275937380781416",
        "-493977046.6618131791848220374747373981365", "-493977043.520220525595028799012094014857",
        "-493977040.3786278720052355605494506315775", "-493977037.237035218415442322086807248298"},
       poles(-314475559, -314475549)},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term;
    EXPECT_EQ(support::wrongPlaces(s, Place::Pole, c.poles), "") << c.term;
  }
}

// 1/cot x, 1/sec x and 1/csc x are tan x, cos x and sin x, whose roots π, π/2 and π lie between two doubles where
// cot, sec and csc have their poles: each a root, and 1/cot x - e^-69 has its own e^-69 beyond π.
TEST(SearchRange, ListsTheRootsOfTheReciprocalsOfCotSecAndCsc) {
  const struct {
    const char* term;
    double from, to;
    support::ExactPlace root;
  } cases[] = {
      {"1/COT(X)", 3, 3.3, support::piTimes(1, 1)},
      {"1/SEC(X)", 1, 2, support::piTimes(1, 2)},
      {"1/CSC(X)", 3, 3.3, support::piTimes(1, 1)},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, {c.root}), "") << c.term;
  }
  // tan x = e^-69 at π + arctan(e^-69), between π and the double above it.
  const RangeSearch shifted = searchRange("1/COT(X)-EXP(0-69)", 3, 3.3);
  EXPECT_TRUE(shifted.complete) << mayBeMissing("Nullstellen", shifted);
  ASSERT_EQ(shifted.rootBrackets().size(), 1u);
  const auto bracket = shifted.rootBrackets()[0];
  ASSERT_TRUE(bracket.has_value());
  EXPECT_LE(bracket->first, M_PI);
  EXPECT_GE(bracket->second, std::nextafter(M_PI, 4.0));
}

// cot x, sec x and csc x pass from -∞ to +∞ or back across their poles, as tan x does: tanh(cot x) and arctan(csc x)
// jump at π, tanh(sec x) at π/2, and tan x + e^-69·tanh(cot x) jumps from -e^-69 to e^-69 at π, where tan x alone is 0.
TEST(SearchRange, TellsAJumpAcrossAPoleOfCotSecAndCsc) {
  const struct {
    const char* term;
    double from, to;
    support::ExactPlace jump;
  } cases[] = {
      {"TANH(COT(X))", 3, 3.3, support::piTimes(1, 1)},
      {"ARCTAN(CSC(X))", 3, 3.3, support::piTimes(1, 1)},
      {"TANH(SEC(X))", 1, 2, support::piTimes(1, 2)},
      {"1/COT(X)+EXP(0-69)*TANH(COT(X))", 3, 3.3, support::piTimes(1, 1)},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Jump, {c.jump}), "") << c.term;
    EXPECT_THAT(s.roots(), IsEmpty()) << c.term;
  }
}

// e^(-tan² x) keeps its sign up to ±π/2, where it has no value and tends to 0: there is nothing to list or name, though
// the language reads 0 beside the place. ln |tan x| keeps its sign too, but grows beyond every bound there, as slowly
// as a logarithm: a pole, listed or named, not passed over.
TEST(SearchRange, ListsNothingAcrossAPoleOfAPartWhereTheTermKeepsItsSign) {
  const RangeSearch s = searchRange("EXP(0-TAN(X)^2)", -4, 4);
  EXPECT_TRUE(s.complete) << mayBeMissing("Nullstellen", s);
  EXPECT_THAT(s.found, IsEmpty());
  const RangeSearch slow = searchRange("LN(ABS(TAN(X)))", 1, 2);
  const bool named =
      std::ranges::any_of(slow.undecided, [](const Stretch& u) { return u.from <= M_PI / 2 && M_PI / 2 <= u.to; });
  const bool listed = support::wrongPlaces(slow, Place::Pole, {support::piTimes(1, 2)}).empty();
  EXPECT_TRUE(named || listed) << mayBeMissing("Nullstellen", slow);
}

TEST(SearchRange, ListsNoRootWhereTheLanguageGivesUpBesideAPole) {
  // ψ has its roots at 1.4616321…, -0.5040830…, -1.5734984…, -2.6107208…, -3.6352933… and its poles at 0 and
  // every negative whole number; the language gives up on it from 10^-5 left of each pole on, where it is 10^5.
  const RangeSearch s = searchRange("DIGAMMA(X)", -4, 4);
  EXPECT_TRUE(s.complete) << mayBeMissing("Nullstellen", s);
  // The roots from mpmath's findroot at 60 digits.
  const std::vector<support::ExactPlace> roots = {
      "-3.63529336643690109783918156694601771394842386", "-2.61072086844414465000153771571872420795107401",
      "-1.57349847316239045877828604369043461265504086", "-0.504083008264455409258269304533302498955385182",
      "1.4616321449683623412626595423257213284681962"};
  EXPECT_EQ(support::wrongPlaces(s, Place::Root, roots), "");
  EXPECT_THAT(placesOf(s, Place::Pole), ElementsAre(-4, -3, -2, -1, 0));
  // Where a narrowest interval ends at the last double before such a stretch, its ball takes in a place without a
  // value, and the value and the slope there decide it.
  const RangeSearch beside = searchRange("DIGAMMA(X)", -4.625, -0.638);
  EXPECT_TRUE(beside.complete) << mayBeMissing("Nullstellen", beside);
  EXPECT_EQ(support::wrongPlaces(beside, Place::Root, {roots[0], roots[1], roots[2]}), "");
}

TEST(SearchRange, NamesTheStretchesWhereATermIsZeroAsFarAsTheirEnds) {
  // |g| - g is 0 where g ≥ 0 and -2g elsewhere; its balls over an interval hold the width of g twice, and INT(X)'s
  // are exactly 0 between 0 and 1. None of them has a single root.
  using support::piTimes;
  const StretchCase cases[] = {
      {"ABS(X-1)-(X-1)", -3, 3, {{1.0, 3.0}}},
      {"ABS(X^2-0.0001)-(X^2-0.0001)", -3, 3, {{-3.0, "-0.01"}, {"0.01", 3.0}}},
      {"ABS((X-0.3)*(X-0.31))-(X-0.3)*(X-0.31)", -3, 3, {{-3.0, "0.3"}, {"0.31", 3.0}}},
      {"ABS(SIN(X))-SIN(X)", -7, 7, {{piTimes(-2), piTimes(-1)}, {0.0, piTimes(1)}, {piTimes(2), 7.0}}},
      {"INT(X)", -3, 3, {{0.0, std::nextafter(1.0, 0.0)}}},
      {"INT(X)", 0, 3, {{0.0, std::nextafter(1.0, 0.0)}}},
      // 0.3, 1.7, 0.1, 0.7 and 0.6 are no doubles: as the language reads them, the first sum is 5.6·10^-17 and the
      // second -2.8·10^-17 between its corners, while the decimals as typed cancel there.
      {"ABS(X-0.3)+ABS(X-2)-1.7", -5, 5, {{"0.3", 2.0}}},
      {"ABS(X-0.3)+ABS(X-2)-1.7", 0.5, 5, {{0.5, 2.0}}},
      {"ABS(X-0.1)+ABS(X-0.7)-0.6", -100, 100, {{"0.1", "0.7"}}},
      // As the language reads it, the term is -1.8·10^-13 on the stretch and rises left of -0.345 through an exact 0
      // 22 doubles away, which is no part of it.
      {"74.97*(ABS(X+0.345)-X+(-19.388+19.043))", -8.07, 9.11, {{"-0.345", 9.11}}},
      {"(X+0.3+ABS(X-0.3))/2-0.3", -3, 3, {{-3.0, "0.3"}}},
      {"ABS(X-1)+ABS(X+1)-(2)", -6, 6, {{-1.0, 1.0}}},
      // FRAC is x - trunc(x), X itself between -1 and 1; beside 1 only INT is 0, up to the corner where it jumps to 1.
      {"FRAC(X)-X", -0.5, 0.5, {}},
      {"FRAC(X)-X", 0.5, 1.5, {{0.5, std::nextafter(1.0, 0.0)}}},
      {"FRAC(X)*INT(X)", 0.5, 1.5, {{0.5, 1.0}}},
      {"INT(X)*SQRT(FRAC(X))", 0.5, 1.5, {{0.5, 1.0}}},
      // A range narrower than a few of the finest pieces.
      {"INT(X)", 0.9999999999999, 1, {{0.9999999999999, std::nextafter(1.0, 0.0)}}},
  };
  for (const StretchCase& c : cases) expectStretchesOnly(c);
}

/// The doubles on either side of a place c that no double is, from c in extended precision.
std::pair<double, double> doublesAbout(long double c) {
  const double near = static_cast<double>(c);
  return near < c ? std::pair{near, std::nextafter(near, 2.0 * near + 1)}
                  : std::pair{std::nextafter(near, -1e300), near};
}

TEST(SearchRange, ProvesAStretchOfZerosUpToTheStep) {
  // Between two doubles about a step the language's rounding decides which side each takes: SGN(X-1/3) is 0 at the
  // double nearest 1/3, where X-1/3 is 0, and 3·x rounds to 1 there, and to 2 at the double below 2/3. Each stretch
  // goes on to the last double where the language reads 0, and the doubles beside 0 are reached too.
  const double third = 1.0 / 3, seventh = 1.0 / 7, twoThirds = 2.0 / 3,
               tiny = std::numeric_limits<double>::denorm_min();
  const auto before = [](double x) { return std::nextafter(x, -1.0); };
  const auto after = [](double x) { return std::nextafter(x, 2.0); };
  ASSERT_EQ(3 * third, 1);
  ASSERT_EQ(3 * after(third), 1);  // 1 + 2^-53 rounds to even
  ASSERT_NE(3 * before(third), 1);
  ASSERT_NE(3 * after(after(third)), 1);
  ASSERT_EQ(3 * twoThirds, 2);
  constexpr long double pi = 3.14159265358979323846264338327950288L;
  const auto [belowPi, abovePi] = doublesAbout(pi);
  const auto [belowTwoPi, aboveTwoPi] = doublesAbout(2 * pi);
  const StretchCase cases[] = {
      {"ABS(SGN(X-1/3))-1", 0, 1, {{0.0, before(third)}, {after(third), 1}}},
      {"ABS(SGN(X-1/7))-1", -4, 4, {{-4, before(seventh)}, {after(seventh), 4}}},
      {"ABS(SGN(3*X-1))-1", -2, 3, {{-2, before(third)}, {after(after(third)), 3}}},
      {"SGN(X-1/3)+1", 0, 1, {{0.0, before(third)}}},
      {"SGN(X-1/3)-1", 0, 1, {{after(third), 1}}},
      {"INT(3*X)", 0, 1, {{0.0, before(third)}}},
      {"INT(3*X)-1", 0, 1, {{third, before(twoThirds)}}},
      {"ABS(SGN(X))-1", -1, 1, {{-1, -tiny}, {tiny, 1}}},
      {"ABS(SGN(SIN(X)))-1",
       -7,
       7,
       {{-7, -aboveTwoPi},
        {-belowTwoPi, -abovePi},
        {-belowPi, -tiny},
        {tiny, belowPi},
        {abovePi, belowTwoPi},
        {aboveTwoPi, 7}}},
  };
  for (const StretchCase& c : cases) expectStretchesOnly(c);
}

TEST(SearchRange, TellsAStretchOfZerosAsTypedFromTinyValues) {
  // As the language reads it, the slope between the corners is -2.8·10^-17, which proves the product monotone there.
  const RangeSearch product = searchRange("(ABS(X-0.1)+ABS(X-0.7)-0.6)*(X-5)", -10, 10);
  EXPECT_TRUE(product.complete) << mayBeMissing("Nullstellen", product);
  EXPECT_THAT(product.roots(), ElementsAre(5));
  ASSERT_EQ(product.zeroStretches.size(), 1u);
  EXPECT_THAT(product.zeroStretches[0].from, support::atPlace("0.1"));
  EXPECT_THAT(product.zeroStretches[0].to, support::atPlace("0.7"));
  // A part that cancels, as SIN(X)-SIN(X), leaves the slope as the language reads it, 8.3·10^-14, proving nothing
  // between the corners either.
  const RangeSearch cancelling =
      searchRange("(-93.16*(ABS(X-9.538)+ABS(X-16.523)-6.985)*(X-3.449))+SIN(X)-(SIN(X))", -0.3, 21.18);
  EXPECT_TRUE(cancelling.complete) << mayBeMissing("Nullstellen", cancelling);
  EXPECT_THAT(cancelling.roots(), ElementsAre(3.449));
  ASSERT_EQ(cancelling.zeroStretches.size(), 1u);
  EXPECT_THAT(cancelling.zeroStretches[0].from, support::atPlace("9.538"));
  EXPECT_THAT(cancelling.zeroStretches[0].to, support::atPlace("16.523"));
  // This stretch ends at a double, 0, where the order of the root that the product has towards the right alone
  // cannot be told: the stretch decides it.
  const RangeSearch ending = searchRange("73.09*(ABS(X+0.87)+ABS(X+0)-0.87)*(X-3.019)", -10.05, 7.43);
  EXPECT_TRUE(ending.complete) << mayBeMissing("Nullstellen", ending);
  EXPECT_THAT(ending.roots(), ElementsAre(3.019));
  ASSERT_EQ(ending.zeroStretches.size(), 1u);
  EXPECT_THAT(ending.zeroStretches[0].from, support::atPlace("-0.87"));
  EXPECT_EQ(ending.zeroStretches[0].to, 0);
  // Summands that cancel leave the stretch as typed as it is: their Taylor remainders over wide pieces hold the width
  // to the power of the order, and the slope as the language reads it, 93.16·(16.523 - 9.538 - 6.985), is no proof.
  for (const char* cancelling : {"+SIN(X)-(SIN(X))", "+X^2/7-(X^2/7)"}) {
    const std::string term = "(-93.16*(ABS(X-9.538)+ABS(X-16.523)-6.985)*(X-3.449))" + std::string(cancelling);
    const RangeSearch s = searchRange(term, -0.3, 21.18);
    EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_THAT(s.roots(), ElementsAre(support::atPlace("3.449"))) << term;
    ASSERT_EQ(s.zeroStretches.size(), 1u) << term;
    EXPECT_THAT(s.zeroStretches[0].from, support::atPlace("9.538")) << term;
    EXPECT_THAT(s.zeroStretches[0].to, support::atPlace("16.523")) << term;
  }
  // As the language reads it, 0.72·(|x - 3.12| - x + (21.923 - 18.803)) passes 0 at 3.1199999999999988, where as
  // typed it is 1,44·(3.12 - x) > 0, and the sines' ball over the doubles beside it holds 0: no root.
  const RangeSearch beside = searchRange("(0.72*(ABS(X-3.12)-X+(-18.803+21.923)))+SIN(X)-(SIN(X))", -0.58, 8.02);
  EXPECT_TRUE(beside.complete) << mayBeMissing("Nullstellen", beside);
  EXPECT_THAT(beside.roots(), IsEmpty());
  ASSERT_EQ(beside.zeroStretches.size(), 1u);
  EXPECT_THAT(beside.zeroStretches[0].from, support::atPlace("3.12"));
  EXPECT_EQ(beside.zeroStretches[0].to, 8.02);
  // Values far within the rounding of typed decimals that are not 0 as typed, and a root among them, are no stretch.
  const RangeSearch small = searchRange("0.000000001*SIN(X)", -4, 4);
  EXPECT_EQ(support::wrongPlaces(small, Place::Root, {support::piTimes(-1), 0.0, support::piTimes(1)}), "");
  EXPECT_THAT(small.zeroStretches, IsEmpty());
  // arctan x + arctan(1/x) = π/2 for x > 0 and arcsin x + arccos x = π/2: the language reads 0 at every double, the
  // double of PI makes them 6·10^-17 without rounding. They hold throughout as typed, also beside the places where
  // their series stop converging, 0 for the first, ±1 for the second.
  for (const auto& [term, from, to] :
       {std::tuple{"ARCTAN(X)+ARCTAN(1/X)-PI/2", 0.5, 0.8}, std::tuple{"ARCSIN(X)+ARCCOS(X)-PI/2", -0.99, 0.99},
        std::tuple{"ARCTAN(X)+ARCTAN(1/X)-PI/2", 0.01, 3.0}}) {
    const RangeSearch identity = searchRange(term, from, to);
    EXPECT_TRUE(identity.complete) << term << ": " << mayBeMissing("Nullstellen", identity);
    EXPECT_TRUE(identity.vanishes) << term << " on " << from << ".." << to;
    EXPECT_THAT(identity.roots(), IsEmpty()) << term;
  }
}

TEST(SearchRange, NamesEveryStretchOfZerosOfTermsBuiltWithOne) {
  for (const unsigned seed : support::testSeeds({3601})) {
    for (const support::FactorTerm& t : support::stretchTerms(seed, 12)) {
      const RangeSearch s = searchRange(t.text, t.from, t.to);
      EXPECT_TRUE(s.complete) << mayBeMissing("Nullstellen", s) << " for " << t.describe();
      EXPECT_FALSE(s.vanishes) << t.describe();
      EXPECT_EQ(support::wrongRoots(t, s.roots(), {.brackets = s.rootBrackets()}), "") << seed;
      std::vector<std::pair<double, double>> named;
      for (const Stretch& z : s.zeroStretches) named.emplace_back(z.from, z.to);
      EXPECT_EQ(support::wrongStretches(t, named), "") << seed;
    }
  }
}

// Where parts cancel, the language reads the rest of the term, which keeps 0 out on the stretch by the rounding of
// its typed numbers alone: 18.081 - 16.883 - 1.198 is 2^-51 in their doubles, and its slope one-signed. A piece of
// the stretch exactly a share of the range wide, as from 17.085 to 17.979375 of the range up to the double above
// 24.24, is no piece without a root for that: the stretch is named whole.
TEST(SearchRange, NamesAStretchWherePartsCancelOverPiecesOfEveryWidth) {
  const std::string product = "-79.74*(ABS(X-16.883)+ABS(X-18.081)-1.198)*(X-12.87)";
  for (const double to : {24.24, std::nextafter(24.24, INFINITY)}) {
    const support::FactorTerm t{.text = "(" + product + ")+SIN(X)-SIN(X)",
                                .roots = {{12.87, 1}},
                                .from = 9.93,
                                .to = to,
                                .stretches = {{16.883, 18.081}}};
    const RangeSearch s = searchRange(t.text, t.from, t.to);
    EXPECT_TRUE(s.complete) << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongRoots(t, s.roots(), {.brackets = s.rootBrackets()}), "");
    std::vector<std::pair<double, double>> named;
    for (const Stretch& z : s.zeroStretches) named.emplace_back(z.from, z.to);
    EXPECT_EQ(support::wrongStretches(t, named), "") << to;
  }
}

TEST(SearchRange, PlacesARemovableGapAtTheDoubleWithoutAValue) {
  // Each term has no value at 0 alone and a finite limit there from both sides; cancellation ruins the values beside
  // 0, and (1+x)^(1/x) is 1 in the doubles from about 10^-17 on, where 1/x outgrows the rounding of 1 + x.
  for (const char* term : {"(1+X)^(1/X)", "(SQRT(1+X)-1)/X", "X^2*SIN(1/X)", "(EXP(X)-1)/X", "SIN(X)/X", "X*LN(ABS(X))",
                           "(1-COS(X))/X^2", "X/(EXP(X)-1)", "SIN(X)/X-1"}) {
    for (const auto& [from, to] : {std::pair{-0.5, 1.0}, std::pair{-0.37, 0.9}}) {
      const RangeSearch s = searchRange(term, from, to);
      EXPECT_THAT(s.gaps, ElementsAre(0.0)) << term << " on " << from << ".." << to;
      EXPECT_THAT(placesOf(s, Place::Pole), IsEmpty()) << term;
      EXPECT_THAT(placesOf(s, Place::Jump), IsEmpty()) << term;
      // x²·sin(1/x) has its roots 1/(kπ) crowding towards the gap; each root listed is one, by MPFR.
      if (std::string_view(term) != "X^2*SIN(1/X)") {
        EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Nullstellen", s);
      }
      for (const double root : s.roots()) EXPECT_TRUE(support::rootWithin(term, root, 0)) << term << " at " << root;
    }
  }
}

// sin(u)/u - 1 and (1 - cos u)/u² - 1/2 are below 0 wherever u is not 0, and fall towards 0 at u = 0, where they have
// no value. With u = 3x - 1 that place, 1/3, lies between two doubles, at both of which 3·x rounds to 1: the values
// that come ever nearer to 0 there touch no root. Nor do u^k/u and sin(u)·u/u, which cross 0 there, have one, with
// u = x - 1/3 or 7x - 2 as well: the language reads 0/0 at the double nearest the place.
TEST(SearchRange, ListsNoRootAtAGapBetweenTwoDoublesWhereTheValuesFallToZero) {
  for (const auto& [term, place] : std::vector<std::pair<std::string, double>>{
           {"SIN(3*X-1)/(3*X-1)-1", 1.0 / 3},
           {"(1-COS(3*X-1))/(3*X-1)^2-0.5", 1.0 / 3},
           {"(X-1/3)^2/(X-1/3)", 1.0 / 3},
           {"(3*X-1)^4/(3*X-1)", 1.0 / 3},
           {"SIN(3*X-1)*(3*X-1)/(3*X-1)", 1.0 / 3},
           {"(7*X-2)^2/(7*X-2)", 2.0 / 7},
       }) {
    const RangeSearch s = searchRange(term, 0, 1);
    EXPECT_THAT(s.roots(), IsEmpty()) << term;
    const bool named = std::any_of(s.undecided.begin(), s.undecided.end(), [&](const Stretch& u) {
      return u.from <= place && place <= std::nextafter(u.to, 1.0) && u.to - u.from < 1e-3;
    });
    EXPECT_TRUE(named || !s.gaps.empty()) << term << ": " << mayBeMissing("Nullstellen", s);
  }
}

TEST(SearchRange, TellsWhatLiesAtAPlaceWithoutValueByTheLimitsBesideIt) {
  // (x-c)²/(x-c) is x-c but at c, where it has no value: its sign changes across c, and it is 0 nowhere. |x-c|/(x-c)
  // jumps from -1 to 1 there, and |x|/x + 2 from 1 to 3.
  struct Case {
    const char* term;
    std::vector<double> gaps, jumps;
    double named = 0;  ///< how far from 1 the stretches named undecided reach, 0 where none is
  };
  const Case cases[] = {
      {"(X-1)^2/(X-1)", {1}, {}},
      {"(X-0.3)^3/(X-0.3)^2", {0.3}, {}},
      {"SIN(X-1)*(X-1)/(X-1)", {1}, {}},
      {"ABS(X-1)/(X-1)", {}, {1}},
      {"ABS(X)/X", {}, {0}},
      {"ABS(X)/X+2", {}, {0}},
      // x + 1 but at 1, where the sines of the numerator, which do not cancel in balls, swing ever faster: no
      // enclosure proves the stretch beside the gap free of roots, and it is named with the gap. Where the sum adds and
      // subtracts the same summand, the term is read without it wherever it has a value, and the gap is proven.
      {"(X^2-1+X*SIN(1/(X-1))-SIN(1/(X-1))*X)/(X-1)", {}, {}, 0.01},
      {"(X^2-1+X*SIN(1/(X-1))-X*SIN(1/(X-1)))/(X-1)", {1}, {}},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, -3, 3);
    EXPECT_EQ(s.complete, c.named == 0) << c.term << ": " << mayBeMissing("Nullstellen", s);
    for (const Stretch& u : s.undecided) {
      EXPECT_GT(u.from, 1 - c.named) << c.term;
      EXPECT_LT(u.to, 1 + c.named) << c.term;
    }
    // Each place is a double, 0.3 that of the term.
    EXPECT_EQ(s.gaps, c.gaps) << c.term;
    EXPECT_EQ(placesOf(s, Place::Jump), c.jumps) << c.term;
    for (const double root : s.roots()) EXPECT_GT(std::abs(root - 1), 0.1) << c.term;
  }
}

// Limits from both sides that the doubles write alike prove no removable gap: each of these jumps at 0 by 2e^-40,
// e^-40 or 2e^-700 (sgn, Heaviside, |x|/x and √(x²)/x turn there), and 1 + e^-40·arctan(1/x) by π·e^-40, which the
// rules of limits prove, each positive on the whole range. Less 1, the first, third and fifth are ±e^-40 or so on
// the two sides, with no root. With sgn² in place of sgn the limits are 1 + e^-40 on both sides: a gap.
// sin(x)/x + e^-40·x and (1+x)^(1/x), whose parts have series about 0, keep theirs.
TEST(SearchRange, TellsAJumpBelowTheDoublesStepFromAGap) {
  const auto jumpsAlone = [](const std::string& f) {
    const RangeSearch s = searchRange(f, -1, 1);
    EXPECT_TRUE(s.complete) << f << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_THAT(s.roots(), IsEmpty()) << f;
    EXPECT_THAT(s.gaps, IsEmpty()) << f;
    EXPECT_EQ(placesOf(s, Place::Jump), std::vector{0.0}) << f;
  };
  for (const char* term :
       {"(X/X)*(1+EXP(0-40)*SGN(X))", "(X/X)*(1+EXP(0-40)*HEAVISIDE(X))", "(X/X)*(1+EXP(0-40)*ABS(X)/X)",
        "SIN(X)/X+EXP(0-40)*SQRT(X^2)/X", "1+EXP(0-40)*ARCTAN(1/X)", "(X/X)*(1+EXP(0-700)*SGN(X))"}) {
    jumpsAlone(term);
  }
  for (const char* term :
       {"(X/X)*(1+EXP(0-40)*SGN(X))-1", "(X/X)*(1+EXP(0-40)*ABS(X)/X)-1", "1+EXP(0-40)*ARCTAN(1/X)-1"}) {
    jumpsAlone(term);
  }
  const RangeSearch alike = searchRange("(X/X)*(1+EXP(0-40)*SGN(X)^2)", -1, 1);
  EXPECT_TRUE(alike.complete) << mayBeMissing("Nullstellen", alike);
  EXPECT_THAT(alike.gaps, ElementsAre(0.0));
  for (const char* term : {"SIN(X)/X+EXP(0-40)*X", "(1+X)^(1/X)"}) {
    const RangeSearch s = searchRange(term, -0.5, 1);
    EXPECT_THAT(s.gaps, ElementsAre(0.0)) << term;
    EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Nullstellen", s);
  }
}

// sin(x)/x - 1 + e^-n is e^-n - x²/6 + x⁴/120 - … beside its gap at 0, with roots at ±r, about √6·e^(-n/2), where no
// ball of the quotient or of its slope over a piece beside 0 tells the sign (r from mpmath at 900 digits), also below
// 10^-162, where the product of two distances from the gap underflows; less e^-80 it has none.
TEST(SearchRange, DecidesBesideARemovableGapByTheSeriesOfTheQuotientThere) {
  for (const auto& [term, r] : {std::pair{"SIN(X)/X-1+EXP(0-80)", 1.04063001720460144690666522564e-17},
                                std::pair{"SIN(X)/X-1+EXP(0-800)", 4.69118828284115274016041251628e-174}}) {
    const RangeSearch s = searchRange(term, -1, 1);
    EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_THAT(s.gaps, ElementsAre(0.0)) << term;
    const std::vector<double> roots = s.roots();
    ASSERT_EQ(roots.size(), 2U) << term;
    for (const double root : {-r, r}) {
      const bool listed = std::ranges::any_of(
          roots, [&](double x) { return x >= std::nextafter(root, -1.0) && x <= std::nextafter(root, 1.0); });
      EXPECT_TRUE(listed) << term << " " << root;
    }
  }
  const RangeSearch none = searchRange("SIN(X)/X-1-EXP(0-80)", -1, 1);
  EXPECT_TRUE(none.complete) << mayBeMissing("Nullstellen", none);
  EXPECT_THAT(none.roots(), IsEmpty());
}

// x + 1 + c·arctan(1/x) tends to 1 − c·π/2 from the left of 0 and to 1 + c·π/2 from the right: it jumps by c·π,
// which the limits enclosed tell where c·π lies far below what the rounding of the doubles of the rules may leave.
TEST(SearchRange, TellsAJumpWhoseLimitsDifferLessThanTheirRounding) {
  for (const char* term :
       {"X+1+0.000000000001*ARCTAN(1/X)", "(X+1)*(1+0.0000000001*ARCTAN(1/X))", "X+1+0.000001*ARCTAN(1/X)"}) {
    const RangeSearch s = searchRange(term, -2, 2);
    EXPECT_THAT(s.gaps, testing::IsEmpty()) << term;
    EXPECT_THAT(placesOf(s, Place::Jump), testing::ElementsAre(0)) << term;
    EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Nullstellen", s);
  }
}

// (x-1)/(x-1)·(x-r)·(x-s) has the gap 1 and the roots r and s, the doubles nearest 1.00000000000002 and
// 1.000000000000021, about 90 doubles beyond it: f has one sign on both sides of the pair, and the stretch beside the
// gap is proven free of roots only up to them. Each root is listed or lies where roots are named as missing.
TEST(SearchRange, ListsOrNamesTheRootsBesideARemovableGap) {
  const RangeSearch s = searchRange("((X-1)/(X-1))*(X-1.00000000000002)*(X-1.000000000000021)", 0, 2);
  EXPECT_THAT(s.gaps, ElementsAre(1.0));
  for (const double root : {1.00000000000002, 1.000000000000021}) {
    const bool named = std::any_of(s.undecided.begin(), s.undecided.end(),
                                   [&](const Stretch& u) { return u.from <= root && root <= u.to; });
    EXPECT_TRUE(named || listedAt(s.roots(), root)) << root << ": " << mayBeMissing("Nullstellen", s);
  }
  for (const double root : s.roots()) EXPECT_TRUE(root == 1.00000000000002 || root == 1.000000000000021) << root;
}

TEST(SearchRange, TellsARemovableGapFromAPoleAtABorderOfTheDomain) {
  // e^(-1/x²) falls to 0 on both sides of 0, ln x falls beyond every bound, 1/x² grows beyond it.
  const RangeSearch bell = searchRange("EXP(0-1/X^2)", -4, 4);
  EXPECT_THAT(bell.found, IsEmpty());
  EXPECT_THAT(bell.gaps, ElementsAre(0));
  EXPECT_TRUE(bell.complete) << mayBeMissing("Nullstellen", bell);
  // arcsin x + arccos x = π/2 on [-1, 1], which has no values beyond: bounded, though the balls beside ±1 widen with
  // the slope of the arc sine, and no pole.
  EXPECT_THAT(placesOf(searchRange("ARCSIN(X)+ARCCOS(X)-PI/2", -2, 2), Place::Pole), IsEmpty());
  // 1/(1 + e^(1/x)) tends to 1 left of 0 and to 0 right of it, far below the doubles, where the balls of e^(1/x) lose
  // their bound: no pole.
  EXPECT_THAT(placesOf(searchRange("1/(1+EXP(1/X))", -1, 1), Place::Pole), IsEmpty());
  // Bounded terms that jump at a place where their balls lose every bound: e^u/(1+e^u) with u = 1/(x-a) goes from 0 to
  // 1, e^(-e^(-1/x)) from 0 to 1, arctan e^(1/x) from 0 to π/2 and tanh(1/x) from -1 to 1. No pole; the place is
  // decided or named.
  for (const auto& [term, place] : {std::pair{"EXP(1/X)/(1+EXP(1/X))", 0.0}, std::pair{"EXP(0-EXP(0-1/X))", 0.0},
                                    std::pair{"EXP(1/(X-0.3))/(1+EXP(1/(X-0.3)))", 0.3},
                                    std::pair{"ARCTAN(EXP(1/X))", 0.0}, std::pair{"TANH(1/X)", 0.0}}) {
    const RangeSearch s = searchRange(term, -1, 1);
    EXPECT_THAT(placesOf(s, Place::Pole), IsEmpty()) << term;
    const bool named = std::any_of(s.undecided.begin(), s.undecided.end(),
                                   [&](const Stretch& u) { return u.from <= place && place <= u.to; });
    EXPECT_TRUE(named || listedAt(s, Place::Jump, place) || listedAt(s, Place::Edge, place)) << term;
  }
  // arcsin(1000(x - 0.7)) is bounded by ±π/2 at the borders 0.699 and 0.701 of its domain, where its slope has none;
  // so is the obtuse arc sine, π/2 - arcsin below 0.
  for (const char* term : {"ARCSIN(1000*(X-0.7))", "ARCSINW(1000*(X-0.7))"}) {
    const RangeSearch arc = searchRange(term, -2, 2);
    EXPECT_TRUE(arc.complete) << term << ": " << mayBeMissing("Nullstellen", arc);
    EXPECT_THAT(placesOf(arc, Place::Pole), IsEmpty()) << term;
    // 0.7 ∓ 1/1000 for the double 0.7.
    EXPECT_EQ(support::wrongPlaces(arc, Place::Edge,
                                   {"0.698999999999999955591079014993738383054733276",
                                    "0.700999999999999955591079014993738383054733276"}),
              "")
        << term;
    EXPECT_THAT(arc.roots(), ElementsAre(0.7)) << term;
  }
  // Poles on both sides and on one, at a border of the domain: e^(-1/x) grows beyond every bound left of 0, beyond
  // even the exponents of the balls, and falls to 0 right of it; 1/√x and x^(-1/3) have values right of 0 only, and
  // the language refuses them from 10^10 and e^16 on, long before 0; e^x/x^100 passes 10^10 within ±0.79 of 0, and its
  // balls beside 0 lose the least value of x^100, which pieces whose ends differ little keep.
  struct Case {
    std::string term;
    double from, to;
    std::vector<double> poles;
    std::vector<support::ExactPlace> roots;
  };
  const std::vector<Case> cases = {
      {"LN(X)", -1, 4, {0}, {1.0}},
      {"1/X^2", -1, 4, {0}, {}},
      {"2*X/(X^2)^2", -1, 4, {0}, {}},
      {"1/(X-3)^2", -1, 4, {3}, {}},
      {"EXP(0-1/X)", -1, 4, {0}, {}},
      {"1/SQRT(X)", -1, 1, {0}, {}},
      {"1/SQRT(X)", 0, 1, {0}, {}},
      {"X^(-1/3)", -1, 1, {0}, {}},
      {"1/SQRT(1-X^2)", -2, 2, {-1, 1}, {}},
      {"EXP(X)/X^100", -1, 1, {0}, {}},
      {terms::ableitung("EXP(X)/X^100"), -1, 1, {0}, {}},
      {"1/(EXP(X)-1)", -1, 1, {0}, {}},
      {"ARTANH(X)-2", -20, 20, {-1, 1}, {"0.964027580075816883946413724100923150255029976"}},  // tanh 2, mpmath
      // A range that is not symmetric about the pole splits it off in an interval about 0.
      {"1/X", -0.5, 2, {0}, {}},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(placesOf(s, Place::Pole), c.poles) << c.term;
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term;
    EXPECT_THAT(placesOf(s, Place::Edge), IsEmpty()) << c.term;
    EXPECT_THAT(s.gaps, IsEmpty()) << c.term;
  }
}

TEST(SearchRange, ListsNoRootAtABorderTowardsWhichTheTermKeepsItsSign) {
  // ARCTAN(LN(X)) tends to -π/2 at 0, TANH(LN(X)) to -1 and ARCTAN(1/SQRT(X)) to π/2; SQRT(X-0.3) reaches 0 at its
  // border, which lies between two doubles.
  struct Case {
    const char* term;
    std::vector<support::ExactPlace> roots;
  };
  const Case cases[] = {
      {"ARCTAN(LN(X))", {1.0}},
      {"ARCTAN(LN(X))+1", {"0.210681508413533796883218281045612478254051948"}},  // e^-tan 1, mpmath
      {"TANH(LN(X))", {1.0}},
      {"ARCTAN(1/SQRT(X))", {}},
      {"SQRT(X-0.3)", {0.3}},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, -3, 3);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term;
  }
}

TEST(SearchRange, DecidesABorderBetweenTwoDoublesByTheValuesTowardsIt) {
  // u = 12.5·X - 0.0215 vanishes at 0.00172, which is no double. A border is a root where the values fall to 0 there
  // (SQRT, powers, ARCCOS at 1, a quotient under SQRT), a pole where they grow beyond every bound, and neither
  // where they keep away from 0: 1 + SQRT(u) is 1 there. The balls over the pieces beside the border decide it: those
  // of a root hold 0 and shrink as a power of their width, from 2^-64 of the doubles' distance to 2^-160. Where they
  // do neither, the border is named: ARCTAN(LN(u)) tends to -π/2 and TANH(LN(u)) to -1, but across the border the ball
  // of LN(u) has no bound, and theirs hold every value of the arc tangent; u·LN(u) and 1/LN(u) tend to 0 and have no
  // value at u = 0, where their balls have no bound. Where the term reads X only through u, the rules of limits read
  // it as a function of ln u as that falls beyond every bound: a limit, or a side from which it comes near 0, with the
  // sign of the double beside the border proves no root between them, the other sign one; a function of u that no
  // logarithm ends, as e^(-1/√u), keeps 0 out by its form.
  // The places for the doubles of the numbers of the terms, from mpmath at 60 digits: where u is 0, 1 or the like.
  const std::string atBorder = "0.00171999999999999986233234494648058898746967316";
  const std::string whereUIsOne = "0.0817199999999999998623323449464805889874696732";
  struct Case {
    const char* term;
    std::vector<support::ExactPlace> roots, poles;
    std::vector<double> named{};  ///< borders that the search names
  };
  const Case cases[] = {
      {"SQRT(12.5*X-0.0215)", {atBorder}, {}},
      {"(12.5*X-0.0215)^0.5", {atBorder}, {}},
      {"(12.5*X-0.0215)^(1/3)", {atBorder}, {}},
      {"SQRT(12.5*X-0.0215)^4", {atBorder}, {}},
      {"(X-1)^0.5", {1.0}, {}},
      {"(1-X)^2.5", {1.0}, {}},
      {"SQRT(0.0215-12.5*X)", {atBorder}, {}},
      {"SQRT((12.5*X-0.0215)/(X+2))", {atBorder}, {-2.0}},
      {"SQRT((12.5*X-0.0215)*(X-3.7))", {atBorder, 3.7}, {}},
      {"ARCTAN(LN((12.5*X-0.0215)*(3.7-X)))",
       {"0.023479705808339410621141247314146499254675769", "3.6782402941916607668768750376573805575138608"},
       {}},
      {"ARCCOS(12.5*X-0.9785)", {"0.158280000000000002913225216616410762071609497"}, {}},
      // Beside these borders the usual precision cannot tell whether the term has a value, or which sign it has.
      {"ARCCOS(1-(0.2343*X-0.0013))", {"0.00554844216816047756933440493792043491500478495"}, {}},
      {"LN(2265.1112*X-17111.3136)-0.282",
       {"7.55487826766296922695128596038102585566804609"},
       {"7.55429296363021940342259351658117140355388411"}},
      {"ARCTAN(LN(12.5*X-0.0215))", {whereUIsOne}, {}},
      {"ARCTAN(LN(((12626.5228*X-0.0215)*X)))",
       {"-0.00889849515435649288405096047929621972266061262", "0.00890019791926972774528955460943651385382170363"},
       {}},
      {"TANH(LN(0.0215-12.5*X))", {"-0.0782800000000000001376676550535194110125303268"}, {}},
      {"1+SQRT(12.5*X-0.0215)", {}, {}},
      // √u ± c is c at the border: above 0 for +c, however small, and below it for -c, whose root √u = c lies
      // c²/12.5 beyond the border, between it and the double beside it.
      {"SQRT(12.5*X-0.0215)+EXP(0-40)", {}, {}},
      {"SQRT(12.5*X-0.0215)+EXP(0-400)", {}, {}},
      {"SQRT(12.5*X-0.0215)-EXP(0-40)", {atBorder}, {}},
      {"SQRT(12.5*X-0.0215)-EXP(0-400)", {atBorder}, {}},
      {"1/LN(12.5*X-0.0215)", {}, {whereUIsOne}},
      {"LN(12.5*X-0.0215)", {whereUIsOne}, {atBorder}},
      {"1/SQRT(12.5*X-0.0215)", {}, {atBorder}},
      // e^(-1/√u) falls towards 0 faster than any power, and has no value at u = 0: values at places beside the
      // border, which fell evenly enough, made it a root. It lies in (0, 1] wherever it has a value: an edge.
      {"EXP(0-1/SQRT(12.5*X-0.0215))", {}, {}},
      // Values that end at a double without one, as those of LN(X) and SI(X) at 0, never reach their border, though
      // they fall towards it.
      {"X*LN(X)", {1.0}, {}},
      {"(12.5*X-0.0215)*LN(12.5*X-0.0215)", {whereUIsOne}, {}},
      {"(3*X-1)*LN(3*X-1)", {"2/3"}, {}},
      {"SQRT(3*X-1)*LN(3*X-1)", {"2/3"}, {}},
      {"1/LN(X-1/7)", {}, {"8/7"}},
      // u·ln u + e^-100 tends to e^-100 and is below 0 at the double above 1/3: its root u = e^W₋₁(-e^-100) lies
      // between them, and is listed; that no other lies there the spans of t·e^t do not prove, as t falls to -∞, and
      // the place is named beside it. u·ln u - e^-100 tends to -e^-100 and has no root there (mpmath).
      {"(3*X-1)*LN(3*X-1)+EXP(0-100)",
       {"0.333333333333333333333333333333333333333333333451825248348143196053293485415",
        "0.666666666666666666666666666666666666666666654266413413263880123467680653790"},
       {},
       {1.0 / 3}},
      {"(X-1/7)*LN(X-1/7)-EXP(0-100)",
       {"1.14285714285714285714285714285714285714285718005790261735121677245410089577"},
       {}},
      {"SQRT(3*X-1)*(X-2)", {"1/3", 2.0}, {}},
      {"SQRT(X)*LN(X)", {1.0}, {}},
      {"SI(X)", {}, {}},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, -10, 10);
    EXPECT_EQ(s.complete, c.named.empty()) << c.term << ": " << mayBeMissing("Nullstellen", s);
    for (const double place : c.named) {
      EXPECT_TRUE(std::any_of(s.undecided.begin(), s.undecided.end(),
                              [&](const Stretch& u) { return u.from <= place && place <= u.to; }))
          << c.term << ": " << place << " " << mayBeMissing("Nullstellen", s);
    }
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term;
    EXPECT_EQ(support::wrongPlaces(s, Place::Pole, c.poles), "") << c.term;
  }
}

TEST(SearchRange, TellsValuesFarBelowTheDoublesFromAStretchOfZeros) {
  // 2·e^(-10^4·(x²+10,89))·sinh(66000·x): its two parts, about 10^-47296, cancel exactly at 0 only, and beside 0 they
  // differ by less than their balls at the usual high precision, down to 10^-150 and below.
  // Its root lies at 0, on the first place halved to on -1..1, where only the doubles beside it tell their signs, and
  // among doubles that the sharp precision cannot tell from 0 on -2..1, which the higher precision narrows.
  for (const double from : {-1.0, -2.0}) {
    const RangeSearch s = searchRange("EXP(0-10000*(X-3.3)^2)-EXP(0-10000*(X+3.3)^2)", from, 1);
    EXPECT_THAT(s.zeroStretches, IsEmpty()) << from;
    EXPECT_FALSE(s.vanishes) << from;
    EXPECT_THAT(s.roots(), ElementsAre(0)) << from;
  }
}

TEST(SearchRange, TellsValuesThatCancelFarBelowTheDoublesFromAStretchOfZeros) {
  // Each is positive throughout, where the language gives 0 at every double: sec²x·sech²(tan x), the slope of
  // TANH(TAN(X)), is about e^-1800 at 1.5697 and falls towards π/2; 1 - tanh²x = 4e^(-2x)/(1+e^(-2x))² lies between
  // 2^-1150 and 2^-4040 on 400..1400. Their parts cancel below every ball of 2048 bits. e^(-e^x) on 6..7 lies
  // between e^-403 and e^-1097, below the least double at its end.
  const std::tuple<const char*, double, double> cases[] = {
      {"(1+TAN(X)^2)*(1-TANH(TAN(X))^2)", 1, 2},
      {"(1+COT(X)^2)*(1-TANH(COT(X))^2)", 3, 3.3},
      {"1-TANH(X)^2", 400, 1400},
      {"1-TANH(X)", 100, 1000},
      {"EXP(0-EXP(X))", 6, 7},
  };
  for (const auto& [term, from, to] : cases) {
    const RangeSearch s = searchRange(term, from, to);
    EXPECT_THAT(s.zeroStretches, IsEmpty()) << term;
    EXPECT_FALSE(s.vanishes) << term;
    EXPECT_THAT(s.roots(), IsEmpty()) << term;
  }
}

TEST(SearchRange, DecidesTanhFarOutWhereNoPrecisionTellsItFromOne) {
  // 1 - tanh x = 2/(e^(2x)+1) is about 2·e^-10000 at 5000, 1 - tanh² x = 1/cosh² x about 4·e^-6000 at 3000, and coth x
  // - 1 = 2/(e^(2x)-1): each ball of tanh x at 8192 bits holds 1 there, and the language gives 0 at every double.
  const std::tuple<const char*, double, double> withoutRoots[] = {
      {"1-TANH(X)", 5000, 5010}, {"1-TANH(X)^2", 3000, 3100}, {"TANH(X)-1", 5000, 5010},
      {"COTH(X)-1", 5000, 5010}, {"1+TANH(X)", -5010, -5000}, {"LN(1+TANH(0-X))", 5000, 5010},
  };
  for (const auto& [term, from, to] : withoutRoots) {
    const RangeSearch s = searchRange(term, from, to);
    EXPECT_TRUE(s.complete) << term;
    EXPECT_FALSE(s.vanishes) << term;
    EXPECT_THAT(s.zeroStretches, IsEmpty()) << term;
    EXPECT_THAT(s.found, IsEmpty()) << term;
  }
  // Where e^(2x) = 2·e^9000 ∓ 1: at 4500 + ln(2)/2 (mpmath), as near as e^-9000/4.
  for (const char* term : {"1-TANH(X)-EXP(0-9000)", "COTH(X)-1-EXP(0-9000)"}) {
    const RangeSearch s = searchRange(term, 4000, 5000);
    EXPECT_TRUE(s.complete) << term;
    ASSERT_THAT(s.roots(), testing::SizeIs(1)) << term;
    EXPECT_THAT(s.roots()[0], support::atPlace("4500.34657359027997265470861606072908828403775006718012762706034"))
        << term;
  }
}

TEST(SearchRange, ProvesAStretchOfZerosOverItsWholeWidth) {
  // A bump 2·10^-6 wide at π on a term that is 0 elsewhere, and one 2·10^-4 wide at 0.7 on the stretch of |x| - x:
  // no place a search may pick, however many, needs to lie on them.
  const StretchCase cases[] = {
      // π ∓ 10^-6
      {"0>(1-ABS(1000000*(X-PI)))",
       -4,
       4,
       {{-4.0, "3.1415916535897932384626433832795028841971694"},
        {"3.1415936535897932384626433832795028841971694", 4.0}}},
      {"ABS(X)-X+((0.0001-ABS(X-0.7))>0)", -1, 1, {{0.0, "0.6999"}, {"0.7001", 1.0}}},
      // 0 wherever it has a value, by its rational form or by the Taylor polynomials of its parts, which cancel.
      {"SIN(X)^2+COS(X)^2-1", -10, 10, {}},
      // Beyond 12 the ball of the value passes the language's limit over any interval wider than 2^-12, while every
      // part keeps within it.
      {"COSH(X)^2-SINH(X)^2-1", -20, 20, {}},
      // min(x, 0) + |x|/2 - x/2 and max(x, 0.3) - |x - 0.3|/2 - (x + 0.3)/2 have a corner inside a piece, between
      // whose sides no interval is smooth.
      {"(X<0)+ABS(X)/2-X/2", -3, 7, {}},
      {"(0.3>X)-ABS(X-0.3)/2-(X+0.3)/2", -3, 3, {}},
      {"(X<1/3)-(X>1/3)+ABS(X-1/3)", 0, 1, {}},
      {"(X^2-1)/(X-1)-X-1", -3, 3, {}},
      // The tent left of 0 ends at 0, where the language gives 0 and the stretch begins: at 512 bits X+0.01 cannot
      // tell places below 10^-156 from 0, where the stretch had ended and 0 read as a root of its own.
      {"24.81*((0.01000000000000000021-ABS(X+0.01))>0)", -2.05, 5.7, {{-2.05, -0.02}, {0.0, 5.7}}},
  };
  for (const StretchCase& c : cases) expectStretchesOnly(c);
  // A step between two doubles is no corner: at the double nearest 1/3 the language gives SGN(X-1/3) = 0, and the
  // term -1, where the balls give 0.
  const RangeSearch step = searchRange("ABS(X-1/3)-ABS(X-1/3)+ABS(SGN(X-1/3))-1", 0, 1);
  EXPECT_FALSE(step.vanishes);
  for (const Stretch& z : step.zeroStretches) EXPECT_FALSE(z.from <= 1.0 / 3 && 1.0 / 3 <= z.to) << z.from;
}

// Squares whose typed decimals are no doubles: 0.09x² - 0.6x + 1 is (0,3x - 1)², which touches 0 at 10/3, while its
// doubles stay about 10^-17 above 0 there; 1.0000001 or 1.000000000000001 for the last number lifts it 10^-7 or
// 10^-15 above 0 as typed too.
// x² - 0,2x + 0,01 is (x - 0,1)², while its doubles cross 0 about 10^-9 on either side of 0,1.
TEST(SearchRange, ListsTheTouchingRootOfTheTermAsTyped) {
  const struct {
    const char* term;
    double a, b;
    std::vector<support::ExactPlace> roots;
    std::vector<int> multiplicities;
  } cases[] = {
      {"0.09*X^2-0.6*X+1", 0, 5, {"10/3"}, {2}},
      {"0.01*X^2-0.2*X+1", 0, 20, {"10"}, {2}},
      {"X^2-0.2*X+0.01", -4, 4, {"1/10"}, {2}},
      {"X^2-2.2*X+1.21", -4, 4, {"11/10"}, {2}},
      {"(X^2-0.2*X+0.01)*(X+3)", -4, 4, {"-3", "1/10"}, {1, 2}},
      {"(0.3*X-1)^2*(X+2)", -4, 4, {"-2", "10/3"}, {1, 2}},
      {"0.09*X^2-0.6*X+1.0000001", 0, 5, {}, {}},
      {"0.09*X^2-0.6*X+1.000000000000001", 0, 5, {}, {}},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.a, c.b);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term;
    std::vector<int> multiplicities;
    for (const RangeFinding& f : s.found) {
      if (f.kind == Place::Root) multiplicities.push_back(f.multiplicity);
    }
    EXPECT_EQ(multiplicities, c.multiplicities) << c.term;
  }
}

TEST(SearchRange, TellsARootFromAMinimumATinyAmountAboveZero) {
  // (3x - 1)² touches 0 at 1/3, which is no double; e^-280 above it, less than 2^-400, it has no root. At 1/3 the
  // values of (3x - 1)² at the doubles are 10^-33, far above e^-280: only the place between them tells.
  EXPECT_THAT(searchRange("(3*X-1)^2+EXP(0-280)", -1, 1).found, IsEmpty());
  const RangeSearch touching = searchRange("(3*X-1)^2", -1, 1);
  ASSERT_THAT(touching.roots(), ElementsAre(support::atPlace("1/3")));
  EXPECT_EQ(touching.found[0].multiplicity, 2);
  // 10^-34 below 0 it has two roots, 1/3 ± 10^-17, both between the double nearest 1/3 and the next: f is
  // positive at both, and at 2.4·10^-34 and 3·10^-33 far above the minimum.
  const RangeSearch below = searchRange("(X-1/3)^2-0.0000000000000000000000000000000001", -1, 1);
  EXPECT_TRUE(below.complete) << mayBeMissing("Nullstellen", below);
  // 1/3 ± √c for the double c of 10^-34, both between the same doubles (mpmath).
  ASSERT_THAT(below.roots(), ElementsAre(AllOf(support::atPlace("0.333333333333333323333333333333333694960313874"),
                                               support::atPlace("0.333333333333333343333333333333332971706352792"))));
  EXPECT_EQ(below.found[0].multiplicity, 2);
  // sin x - x + x³/6 = x^5/120 - …: a root of order 5 at 0, beside which its parts cancel to 10^-77 of themselves;
  // one of order 9, which is 10^-2700 at 10^-300, far below the rounding of its parts at any precision.
  for (const auto& [term, order] : {std::pair{"SIN(X)-X+X^3/6", 5}, std::pair{"SIN(X)-X+X^3/6-X^5/120+X^7/5040", 9}}) {
    const RangeSearch s = searchRange(term, -2, 2);
    EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_THAT(s.zeroStretches, IsEmpty()) << term;
    ASSERT_THAT(s.roots(), ElementsAre(0)) << term;
    EXPECT_EQ(s.found[0].multiplicity, order) << term;
  }
}

// Roots closer together than the doubles: each is counted, and the bracket holds them all. Their places by
// construction: (x - c)² - e^-2k has its roots at c ± e^-k, and x(x² - e^-300) at 0 and ±e^-150, shifted by 1. Beside 1
// the doubles lie 2^-53 below and 2^-52 above, far beyond e^-40 = 4.2·10^-18; the double nearest 1/3 lies
// 1.85·10^-17 below it and the next 3.7·10^-17 above it, both beyond e^-140.
TEST(SearchRange, CountsRootsThatNoDoubleTellsApart) {
  const double below1 = std::nextafter(1.0, 0.0), above1 = std::nextafter(1.0, 2.0);
  const double third = 1.0 / 3, aboveThird = std::nextafter(third, 1.0), fortyNinths = 4.444444444444445;
  const double below7 = std::nextafter(7.0, 0.0), above7 = std::nextafter(7.0, 8.0);
  struct Case {
    std::string term;
    double from, to;
    double x;
    std::vector<int> orders;  // of each root, in order
    std::pair<double, double> bracket;
  };
  const Case cases[] = {
      // One on either side of the double 1, where f is -e^-280 and positive at the doubles beside it.
      {"(X-1)^2-EXP(0-280)", 0, 2, 1, {1, 1}, {below1, above1}},
      {"(X-1)^2-EXP(0-80)", -3, 5, 1, {1, 1}, {below1, above1}},
      // Beside the root of its slope, which lies between 1 and the double above, f'' alone excludes 0 there.
      {"((X-1)^2-EXP(0-280))*(X+3)", 0, 3, 1, {1, 1}, {below1, above1}},
      // Both between the same two doubles, where f is positive: only its ball where it turns shows them.
      {"(X-1/3)^2-EXP(0-280)", 0, 1, third, {1, 1}, {third, aboveThird}},
      // 1 itself and one on either side of it.
      {"(X-1)^3-EXP(0-300)*(X-1)", 0, 2, 1, {1, 1, 1}, {below1, above1}},
      // A double root at 1, where f is exactly 0 and f''(1) = -2·e^-280 makes it negative right beside 1, and simple
      // ones at 1 ± e^-140, where it turns positive again before the doubles beside 1: no change of sign across them.
      {"(X-1)^4-EXP(0-280)*(X-1)^2", 0, 2, 1, {1, 2, 1}, {below1, above1}},
      {"(X-1)^4-EXP(0-280)*(X-1)^2", -1, 2, 1, {1, 2, 1}, {below1, above1}},
      // Two double roots at 1 ± e^-140, where the fourth derivative alone keeps 0 out: f'''(1) = 0 would put one
      // root of order 4 at 1, but f''(1) = -4·e^-280.
      {"((X-1)^2-EXP(0-280))^2", 0, 2, 1, {2, 2}, {below1, above1}},
      // The same between the doubles about 1/3, whose values and derivatives are those beside one root of order 4.
      {"((X-1/3)^2-EXP(0-280))^2", 0, 1, third, {2, 2}, {third, aboveThird}},
      // |g| and g² touch 0 where g has its roots, here 1/3 ± e^-100, 1/3 ± e^-1500 and 1/3 ± e^-140, all between the
      // same doubles, where f' turns three times.
      {"ABS(ABS(X-1/3)-EXP(0-100))", -1, 1, third, {2, 2}, {third, aboveThird}},
      {"(ABS(X-1/3)-EXP(0-1500))^2", -1, 1, third, {2, 2}, {third, aboveThird}},
      {"ABS((X-1/3)^2-EXP(0-280))", 0, 1, third, {2, 2}, {third, aboveThird}},
      // The same times a number, and with a summand added and taken away again, as the windows that meet two curves
      // write it.
      {"1.24*ABS(ABS(X-1/3)-7*EXP(0-908))", -1, 1, third, {2, 2}, {third, aboveThird}},
      // The same where the language reads f as 0 at the double nearest the corner, whose SGN(u)·u is 0 there while
      // u is not: 1/3 ± 2·e^-926, -11/3 ± (2/3)·e^-926 (the double nearest -11/3 lies 1,5·10^-16 above it) and
      // 7 ± 3·e^-836, one on each side of the double 7.
      {"ABS(SGN(X-1/3)*(X-1/3)-2*EXP(0-926))", -1, 1, third, {2, 2}, {third, aboveThird}},
      {"ABS(SGN(3*X+11)*(3*X+11)-2*EXP(0-926))",
       -10,
       10,
       -11.0 / 3,
       {2, 2},
       {std::nextafter(-11.0 / 3, -4.0), -11.0 / 3}},
      {"(SGN(3*X+11)*(3*X+11)-2*EXP(0-926))^2",
       -4,
       -3,
       -11.0 / 3,
       {2, 2},
       {std::nextafter(-11.0 / 3, -4.0), -11.0 / 3}},
      {"0.01*ABS(SGN(1*X-7)*(1*X-7)-3*EXP(0-836))", -10, 10, 7, {2, 2}, {below7, above7}},
      // 7 ± e^-100, where f is positive at 7 and at both doubles beside it.
      {"ABS(ABS(X-7)-EXP(0-100))", 6, 8, 7, {2, 2}, {below7, above7}},
      {"-26.05*(ABS(X-1/3)-EXP(0-755))^2", -1, 1, third, {2, 2}, {third, aboveThird}},
      {"(-26.05*(ABS(X-1/3)-EXP(0-755))^2)+SIN(X)-(SIN(X))", -1, 1, third, {2, 2}, {third, aboveThird}},
      {"(ABS(ABS(X-1/3)-EXP(0-100)))+X^2/7-(X^2/7)", -1, 1, third, {2, 2}, {third, aboveThird}},
      // Triple roots at 1 ± e^-140, on either side of 1.
      {"((X-1)^2-EXP(0-280))^3", 0, 2, 1, {3, 3}, {below1, above1}},
      // A triple root at 1/3 between two simple ones at 1/3 ± e^-150, all between the same doubles.
      {"(X-1/3)^3*((X-1/3)^2-EXP(0-300))", 0, 1, third, {1, 3, 1}, {third, aboveThird}},
      // A double root at 1/3 beside a simple one at 1/3 + e^-200.
      {"(X-1/3)^2*(X-1/3-EXP(0-200))", 0, 1, third, {2, 1}, {third, aboveThird}},
      // Four simple roots, 1 ± e^-145 and 1 ± e^-140, two on each side of 1.
      {"((X-1)^2-EXP(0-280))*((X-1)^2-EXP(0-290))", 0, 2, 1, {1, 1, 1, 1}, {below1, above1}},
      // (40 ± e^-239)/9, where f turns e^-478 below 0, which 512 bits do not tell beside the 1600 of 81x²; 40/9 lies
      // 6.9·10^-16 above the double below it and 2·10^-16 below the one above (mpmath).
      {"(9*X-40)^2-EXP(0-478)", 0, 9, fortyNinths, {1, 1}, {std::nextafter(fortyNinths, 0.0), fortyNinths}},
      // (2 ± e^-194)/7, where X^2/7 hides the turn e^-388 below 0 at 512 bits; 2/7 lies 1.6·10^-17 above the double
      // below it (mpmath).
      {"(0.34*((7*X-2)^2-EXP(0-388))+X^2/7)-(X^2/7)", 0, 1, 2.0 / 7, {1, 1}, {2.0 / 7, std::nextafter(2.0 / 7, 1.0)}},
      // A triple root at the start of the range and simple ones e^-300 and 2·e^-300 beyond it, all before the next
      // double; the same at the end of the range, with the simple ones before it.
      {"(X-1)^3*(X-1-EXP(0-300))*(X-1-2*EXP(0-300))", 1, 2, 1, {3, 1, 1}, {1, above1}},
      {"(X-1)^3*(X-1+EXP(0-300))*(X-1+2*EXP(0-300))", 0, 1, 1, {1, 1, 3}, {below1, 1}},
      {"(X-2)^3*(X-2-EXP(0-300))", 2, 3, 2, {3, 1}, {2, std::nextafter(2.0, 3.0)}},
      // -5 ± e^-225, where the sines hide the value -e^-450 at -5 at 512 bits.
      {"((X+5)^2-EXP(0-450))+SIN(X)-SIN(X)",
       -9,
       0,
       -5,
       {1, 1},
       {std::nextafter(-5.0, -9.0), std::nextafter(-5.0, 0.0)}},
      // -5 ± e^-66, each proven by a change of sign between -5 and a double beside it, both listed at -5.
      {"((0.06*((X+5)^2-EXP(0-132)))+SIN(X))-(SIN(X))",
       -10,
       10,
       -5,
       {1, 1},
       {std::nextafter(-5.0, -9.0), std::nextafter(-5.0, 0.0)}},
      // The roots of f'' of (X+1.84)^2*(X+1.8399999999999999)*(X+1.8399999999999996), with t the distance from
      // -1,84 in doubles at (18 ± √132)/24, on either side of t = 1, each nearer to it than to the doubles beyond.
      {terms::ableitung(terms::ableitung("(X+1.84)*(X+1.84)*(X+1.8399999999999999)*(X+1.8399999999999996)")),
       -4.43,
       -0.74,
       -1.84 + 0x1p-52,
       {1, 1},
       {-1.84, -1.84 + 2 * 0x1p-52}},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    ASSERT_EQ(s.found.size(), 1u) << c.term;
    EXPECT_EQ(s.found[0].x, c.x) << c.term;
    EXPECT_EQ(s.found[0].roots, static_cast<int>(c.orders.size())) << c.term;
    EXPECT_EQ(s.found[0].orders, c.orders) << c.term;
    EXPECT_EQ(s.found[0].bracket, std::optional(c.bracket)) << c.term;
    // The sign across the place changes where the roots count an odd number of times in all.
    EXPECT_EQ(s.found[0].signChange, std::accumulate(c.orders.begin(), c.orders.end(), 0) % 2 == 1) << c.term;
  }
  // The corner of ABS(X-1/3)-EXP(0-700) lies e^-700 below 0 between the doubles about 1/3, where halvings at 512 bits
  // end 10^-155 beside it: two roots, not one that touches 0.
  const RangeSearch corner = searchRange("ABS(X-1/3)-EXP(0-700)", -1, 1);
  ASSERT_EQ(corner.found.size(), 1u);
  EXPECT_EQ(corner.found[0].roots, 2);
  EXPECT_EQ(corner.found[0].bracket, std::optional(std::pair(third, aboveThird)));
  // Nor has (x+5)² + e^-450 a root, whose sines hide its minimum at 512 bits.
  const RangeSearch above = searchRange("((X+5)^2+EXP(0-450))+SIN(X)-SIN(X)", -9, 0);
  EXPECT_TRUE(above.complete) << mayBeMissing("Nullstellen", above);
  EXPECT_THAT(above.found, IsEmpty());
  // A root that touches 0, of whatever order, is one; so are the roots 1 ± e^-30, 10^-13 apart, each at its double.
  for (const char* term : {"(X-1)^2", "(X-1)^3", "(X-1/3)^2", "(X-1/3)^4", "ABS(X-1)-(X-1)/2", "X-1", "ABS(ABS(X-1/3))",
                           "(ABS(X-1/3))^2"}) {
    const RangeSearch s = searchRange(term, 0, 2);
    ASSERT_EQ(s.found.size(), 1u) << term;
    EXPECT_EQ(s.found[0].roots, 1) << term;
  }
  // So is one of higher order at an end of the range, where f is exactly 0, and those beyond the end are not counted:
  // (X-1)^3*(X-1+EXP(0-300)) has its simple root e^-300 below the start 1.
  struct AtAnEnd {
    const char* term;
    double from, to, x;
    int order;
  };
  for (const AtAnEnd& c :
       {AtAnEnd{"(X-1)^4", 1, 2, 1, 4}, AtAnEnd{"(X-1/2)^5", 0.5, 1, 0.5, 5}, AtAnEnd{"(X-1)^4", 0, 1, 1, 4},
        AtAnEnd{"(X-1)^3*(X-1+EXP(0-300))", 1, 2, 1, 3}, AtAnEnd{"(X-1)^3*(X-1-EXP(0-300))", 0, 1, 1, 3}}) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    ASSERT_EQ(s.found.size(), 1u) << c.term;
    EXPECT_EQ(s.found[0].x, c.x) << c.term;
    EXPECT_EQ(s.found[0].roots, 1) << c.term;
    EXPECT_EQ(s.found[0].multiplicity, c.order) << c.term;
  }
  const RangeSearch apart = searchRange("(X-1)^2-EXP(0-60)", 0, 2);
  ASSERT_THAT(apart.roots(), support::atPlaces({"0.999999999999906423770311598253950841677766213",
                                                "1.00000000000009357622968840174604915832223379"}));
  EXPECT_THAT(apart.rootCounts(), ElementsAre(1, 1));
  // A root 10^-130 beside a pole, both between the doubles about 1/3, is named, not counted.
  const RangeSearch pole = searchRange("(X-1/3-EXP(0-300))/(X-1/3)", 0, 1);
  EXPECT_FALSE(pole.complete);
  EXPECT_THAT(pole.found, IsEmpty());
  ASSERT_EQ(pole.undecided.size(), 1u);
  EXPECT_LE(pole.undecided[0].from, third);
  EXPECT_GE(pole.undecided[0].to, aboveThird);
  // 1/(x - a) + 1/(x - b) has its root midway between its poles a < b. Where no double lies between the root and a
  // pole, the place is named: 1/3 + 5·10^-17 lies between the double above 1/3 and the next, as does 1/3 + 10^-16;
  // 1 + e^-100/2 lies between 1 and the double above, e^-800/2 between 0 and the least double.
  struct Between {
    std::string term;
    double from, to;
    double below, above;  // the neighbouring doubles about the root
  };
  const Between betweenPoles[] = {
      {"1/(X-1/3)+1/(X-1/3-0.0000000000000001)", -1, 1, aboveThird, std::nextafter(aboveThird, 1.0)},
      {"1/(X-1/3)+1/(X-1/3-EXP(0-100))", 0, 1, third, aboveThird},
      {"1/(X-1)+1/(X-1-EXP(0-100))", 0, 2, 1, above1},
      {"1/X+1/(X-EXP(0-800))", -1, 1, 0, std::numeric_limits<double>::denorm_min()},
  };
  for (const Between& c : betweenPoles) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_FALSE(s.complete) << c.term;
    EXPECT_THAT(s.roots(), IsEmpty()) << c.term;
    EXPECT_TRUE(
        std::ranges::any_of(s.undecided, [&](const Stretch& u) { return u.from <= c.below && c.above <= u.to; }))
        << c.term << ": " << mayBeMissing("Nullstellen", s);
  }
  // A pole alone between its doubles, or at one, stays complete.
  for (const char* term : {"1/(X-1/3)", "1/(X-1/3)^2", "1/(X-1)", "1/(X-1)^2", "1/X+1/(X-1/3)", "TAN(X)"}) {
    const RangeSearch s = searchRange(term, -1, 2);
    EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Nullstellen", s);
  }
  // A single root of a high order is one, and complete.
  for (const char* term : {"(X-1)^4", "(X-1/3)^4", "(X-1)^5", "(X-1/3)^6", "(COS(X)^5)^5"}) {
    const RangeSearch s = searchRange(term, 0, 2);
    EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_THAT(s.rootCounts(), ElementsAre(1)) << term;
  }
}

/// Each root that `s` lists, once for every root that its place stands for, with the bracket that proves it.
std::vector<std::pair<double, std::optional<std::pair<double, double>>>> everyRootListed(const RangeSearch& s) {
  std::vector<std::pair<double, std::optional<std::pair<double, double>>>> listed;
  for (const RangeFinding& f : s.found) {
    if (f.kind != Place::Root) continue;
    for (int k = 0; k < f.roots; ++k) listed.emplace_back(f.x, f.bracket);
  }
  return listed;
}

// A corner or a sign that turns at a double or between two, where the term lies a tiny amount below 0: its branches
// cross 0 on either side, nearer to the place than any double, at p ± e^-n, which the language reads as 0 where the
// ball carries it. Two simple roots, each in a bracket that holds it, and none where the corner lies above 0. So for
// a smooth minimum below what 2048 bits place: (X-1/3)^2-EXP(0-3000) at 1/3 ± e^-1500.
// Roots between doubles whose signs do not tell them: a change of sign, or a root on a double, tells nothing of the
// doubles beyond it, where an argument that moves more than π from one double to the next crosses 0 again; and the
// roots of |g| where g crosses 0 some seventy doubles on either side of a corner (mpmath, 45 digits).
TEST(SearchRange, FindsTheRootsBesideThoseThatTheSignsTell) {
  for (const RootCase& c : std::vector<RootCase>{
           {"SIN((X-(0.5))*67108864*134217728*1.075)",
            0.5,
            0.5000000000000006,
            {0.5, "0.500000000000000324452883535686688323650316706"}},
           {"ABS(SGN(3*X+11)*(3*X+11)-EXP(0-30))",
            -4,
            -3,
            {"-3.66666666666669785874322946724868305277407793", "-3.6666666666666354745901038660846502805592554"}},
       }) {
    expectRootsOnly(c);
  }
}

TEST(SearchRange, CountsTheTwoRootsBesideACornerATinyAmountBelowZero) {
  const std::string e1000 = "5.075958897549456765291809479574336919306e-435";
  // 1/2 ± e^-1000, 1/3 ± e^-1500 and 1/3 ± e^-5000 lie far below the spacing of the doubles beside them: the bracket
  // about those doubles holds both.
  struct Case {
    const char* term;
    double from, to;
    std::vector<support::ExactPlace> roots;
  };
  const std::vector<Case> cases = {
      {"ABS(X)-EXP(0-1000)", -1, 1, {"-" + e1000, e1000}},
      {"SGN(X)*X-EXP(0-1000)", -1, 1, {"-" + e1000, e1000}},
      {"EXP(0-1000)-ABS(X)+X^2/7-(X^2/7)", -1, 1, {"-" + e1000, e1000}},
      {"ABS(X-0.5)-EXP(0-1000)", 0, 1, {"1/2", "1/2"}},
      {"ABS(X-1/3)-EXP(0-1500)", -1, 1, {"1/3", "1/3"}},
      {"ABS(3*X-1)-EXP(0-5000)+X^2/7-(X^2/7)", -1, 1, {"1/3", "1/3"}},
      // The sines keep their width over the two doubles, far above 0,35·3·e^-4444, at every precision.
      {"(0.35*(SGN(3*X-1)*(3*X-1)-3*EXP(0-4444)))+SIN(X)-(SIN(X))", -10, 10, {"1/3", "1/3"}},
      {"(0.35*(ABS(3*X-1)-3*EXP(0-4444)))+SIN(X)-(SIN(X))", -10, 10, {"1/3", "1/3"}},
      // The corner -7,5 ends two pieces of -10..10, where the language reads -e^-100 + sin x as sin x, so 0.
      {"SGN(X+7.5)*(X+7.5)-EXP(0-100)+SIN(X)-SIN(X)", -10, 10, {"-7.5", "-7.5"}},
      {"(8.76*(SGN(4*X+30)*(4*X+30)-2*EXP(0-2086)))+SIN(X)-(SIN(X))", -10, 10, {"-7.5", "-7.5"}},
      {"SGN(X-1/3)*(X-1/3)-EXP(0-1500)", -1, 1, {"1/3", "1/3"}},
      {"ABS(X-1/3)-EXP(0-700)", -1, 1, {"1/3", "1/3"}},
      {"(X-1/3)^2-EXP(0-3000)", -1, 1, {"1/3", "1/3"}},
      {"((3*X-1)^2-EXP(0-5000))+X^2/7-(X^2/7)", -1, 1, {"1/3", "1/3"}},
      {"ABS(X)+EXP(0-1000)", -1, 1, {}},
      {"SGN(X-1/3)*(X-1/3)+EXP(0-1500)", -1, 1, {}},
      {"ABS(X-1/3)+EXP(0-5000)", -1, 1, {}},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    const auto listed = everyRootListed(s);
    ASSERT_EQ(listed.size(), c.roots.size()) << c.term;
    for (std::size_t k = 0; k < listed.size(); ++k) {
      const auto& [x, bracket] = listed[k];
      ASSERT_TRUE(bracket.has_value()) << c.term << " at " << x;
      EXPECT_TRUE(support::holds(*bracket, c.roots[k])) << c.term << ": " << c.roots[k].text;
      EXPECT_TRUE(bracket->first <= x && x <= bracket->second) << c.term;
    }
  }
  // Where the count of the derivatives cannot tell them from one root of order 4, or a corner that no sign makes has
  // none, the place is named with both.
  for (const char* term : {"(X-1/3)^4-EXP(0-6000)", "SQRT((X-1/3)^2)-EXP(0-1500)"}) {
    EXPECT_EQ(everyRootListed(searchRange(term, -1, 1)).size(), 2u) << term;
  }
  // The roots ±e^-1000 lie on either side of the double 0, which stands for both.
  const RangeSearch corner = searchRange("ABS(X)-EXP(0-1000)", -1, 1);
  ASSERT_EQ(corner.found.size(), 1u);
  EXPECT_EQ(corner.found[0].x, 0);
  EXPECT_EQ(corner.found[0].orders, (std::vector<int>{1, 1}));
  EXPECT_FALSE(corner.found[0].signChange);
}

TEST(SearchRange, TakesAProductApartWhereItsOtherFactorsKeepZeroOut) {
  // The parts before the steps come as near to 0 as they like without reaching it, and the pairs of roots lie
  // between the doubles about 7 and 61/9: the factors e^x, 2 + cos x, 3 + cos 2x and x² + 1/2 change none of it.
  struct Case {
    const char* term;
    double from, to;
    std::vector<support::ExactPlace> roots;
  };
  const std::vector<Case> cases = {
      {"(FRAC(3*X)-1)^2*EXP(X)", -1, 1, {}},
      {"(FRAC(3*X)-1)^2*2", -1, 1, {}},
      {"ABS(FRAC(3*X)-1)*(2+COS(X))", 0, 8, {}},
      {"(1-FRAC(3*X))^3*EXP(X)", 0, 8, {}},
      {"EXP(X)*(X-INT(X)-1)^2", -2, 2, {}},
      {"(FRAC(3*X)-1)^2*(X-0.5)", 0, 1, {"1/2"}},
      {"ABS(ABS(X-7)-EXP(0-100))*EXP(X)", 6, 8, {"7", "7"}},
      {"(0.24*ABS(ABS(9*X-61)-EXP(0-2296)))*(3+COS(2*X))", -10, 10, {"61/9", "61/9"}},
      {"(-0.4*(ABS(9*X-39)-8*EXP(0-877))^2)*(X^2+0.5)", -10, 10, {"13/3", "13/3"}},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete && s.undecided.empty()) << c.term << ": " << mayBeMissing("Nullstellen", s);
    const auto listed = everyRootListed(s);
    ASSERT_EQ(listed.size(), c.roots.size()) << c.term;
    for (std::size_t k = 0; k < listed.size(); ++k) {
      const auto& [x, bracket] = listed[k];
      EXPECT_TRUE(bracket ? support::holds(*bracket, c.roots[k]) : support::holds({x, x}, c.roots[k])) << c.term;
    }
  }
  // Each root of the two beside 7 touches 0, as one of ABS does.
  const RangeSearch pair = searchRange("ABS(ABS(X-7)-EXP(0-100))*EXP(X)", 6, 8);
  ASSERT_EQ(pair.found.size(), 1u);
  EXPECT_EQ(pair.found[0].orders, (std::vector<int>{2, 2}));
  EXPECT_FALSE(pair.found[0].signChange);
}

TEST(SearchRange, SeesThroughASummandThatCancelsBesideAStepThatIsOnlyNeared) {
  // Each part comes as near to 0 as it likes before each step of FRAC and never reaches it: none of these has a root.
  // The language reads the part plus sin x as sin x there, and so the term as 0 at the double below each step, at k/9
  // for 2, 3 and 4 and between two doubles for the others.
  for (const char* term :
       {"((16.39*(FRAC(9*X)-1)^4)+SIN(X))-(SIN(X))", "(16.39*(FRAC(9*X)-1)^4)+SIN(X)-(SIN(X))",
        "SIN(X)+(FRAC(9*X)-1)^2*(2+COS(X))-SIN(X)", "((0.5*(1-FRAC(9*X))^5)+X^2/7)-(X^2/7)",
        "((16.39*ABS(FRAC(9*X)-1)*EXP(X))+COS(3*X))-(COS(3*X))", "(((2*(9*X-INT(9*X)-1)^3)+SIN(X))-(SIN(X)))-(0)"}) {
    const RangeSearch s = searchRange(term, 1.765, 4.027);
    EXPECT_TRUE(s.complete && s.undecided.empty()) << term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_TRUE(everyRootListed(s).empty()) << term;
  }
  // Where the part falls below 0 before each step, its roots stay, at the doubles nearest (k - (e^-100/16.39)^(1/4))/9
  // for k = 18 and 19 (mpmath): 1.99999999999923307887 and 2.11111111111034418998.
  const RangeSearch below = searchRange("((16.39*(FRAC(9*X)-1)^4-EXP(0-100))+SIN(X))-(SIN(X))", 1.9, 2.2);
  const auto listed = everyRootListed(below);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].first, 1.999999999999233);
  EXPECT_EQ(listed[1].first, 2.111111111110344);
}

TEST(SearchRange, ListsARootAFewDoublesBesideAnExactZero) {
  // f is 0 at a double, and crosses or touches 0 again a few doubles beyond it, e^-35 beside 1 or e^-17 beside 10^8:
  // two roots, each where it is proven, which lie within the doubles that once made them one.
  struct Case {
    const char* term;
    double from, to;
    std::vector<support::ExactPlace> roots;  // by construction, the exponentials by mpmath
    bool atTheirDoubles = false;             // each root a double where f is exactly 0
  };
  const Case cases[] = {
      {"(X-1)*(X-1-EXP(0-35))", 0, 2, {1.0, "1.00000000000000063051167601469893856390211922"}},
      {"(X-1)*(X-1+EXP(0-35))", 0, 2, {"0.999999999999999369488323985301061436097880775", 1.0}},
      {"(X-1)^2*(X-1-EXP(0-35))", 0, 2, {1.0, "1.00000000000000063051167601469893856390211922"}},
      {"(X-1)^2*(X-1-EXP(0-35))^2", 0, 2, {1.0, "1.00000000000000063051167601469893856390211922"}},
      {"SIN(X-100000000)*SIN(X-100000000-EXP(0-17))",
       99999999,
       100000001,
       {1e8, "100000000.00000004139937718785166659651027719"}},
      // Two simple roots at neighbouring doubles, where the language reads 0 at each: 2 and 2 + 2^-51, 1 + 9·2^-52
      // and 1 + 10·2^-52, the doubles of the numbers typed; also where the range is just the two.
      {"(X-2)*(X-2.0000000000000004)", 0, 3, {2.0, 2 + 0x1p-51}},
      {"(2.0000000000000004-X)*(X-2)", 0, 3, {2.0, 2 + 0x1p-51}},
      {"(X-2)*(X-2.0000000000000004)", 2, 2 + 0x1p-51, {2.0, 2 + 0x1p-51}},
      {"(X-1.000000000000002)*(X-1.0000000000000022)", 0, 3, {1 + 9 * 0x1p-52, 1 + 10 * 0x1p-52}},
      // Three and four simple roots at neighbouring doubles, each listed at its double, also where the range is two,
      // three or four doubles wide and a root lies beyond it: 2 + 2^-51 and 2 + 2^-50 are the doubles of the numbers
      // typed, as 1 + k·2^-52 are.
      {"(X-2)*(X-2.0000000000000004)*(X-2.0000000000000009)", 0, 3, {2.0, 2 + 0x1p-51, 2 + 0x1p-50}, true},
      {"(X-2)*(X-2.0000000000000004)*(X-2.0000000000000009)", 2, 2 + 0x1p-51, {2.0, 2 + 0x1p-51}, true},
      {"(X-2)*(X-2.0000000000000004)*(X-2.0000000000000009)", 2, 2 + 0x1p-50, {2.0, 2 + 0x1p-51, 2 + 0x1p-50}, true},
      {"(X-2)*(X-2.0000000000000004)*(X-2.0000000000000009)",
       2 + 0x1p-51,
       2 + 0x1p-50,
       {2 + 0x1p-51, 2 + 0x1p-50},
       true},
      {"(X-2)*(X-2.0000000000000004)*(X-2.0000000000000009)",
       2 - 0x1p-52,
       2 + 0x1p-50,
       {2.0, 2 + 0x1p-51, 2 + 0x1p-50},
       true},
      {"(X-1)*(X-1.0000000000000002)*(X-1.0000000000000004)*(X-1.0000000000000007)",
       0,
       3,
       {1.0, 1 + 0x1p-52, 1 + 0x1p-51, 1 + 3 * 0x1p-52},
       true},
      {"(X-1)*(X-1.0000000000000002)*(X-1.0000000000000004)*(X-1.0000000000000007)",
       1,
       1 + 3 * 0x1p-52,
       {1.0, 1 + 0x1p-52, 1 + 0x1p-51, 1 + 3 * 0x1p-52},
       true},
      // Roots a double or two apart, where f' has its roots between them, and a piece of a few doubles that no
      // derivative decides, which begins at a root.
      {"(X-6.75)*(X-6.750000000000002)*(X-6.750000000000003)*(X-6.7500000000000036)",
       4.74,
       9.13,
       {6.75, 6.75 + 2 * 0x1p-50, 6.75 + 3 * 0x1p-50, 6.75 + 4 * 0x1p-50},
       true},
      {"(X+1.5)*(X+1.5)*(X+1.4999999999999998)*(X+1.4999999999999993)*(X+1.4999999999999991)",
       -1.5 + 0x1p-52,
       -1.5 + 6 * 0x1p-52,
       {-1.5 + 0x1p-52, -1.5 + 3 * 0x1p-52, -1.5 + 4 * 0x1p-52},
       true},
      // The same with the square as a power, whose series beside its root is the product of the factor with itself.
      {"(X+1.5)^2*(X+1.4999999999999998)*(X+1.4999999999999993)*(X+1.4999999999999991)",
       -1.5 + 0x1p-52,
       -1.5 + 6 * 0x1p-52,
       {-1.5 + 0x1p-52, -1.5 + 3 * 0x1p-52, -1.5 + 4 * 0x1p-52},
       true},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term;
    EXPECT_THAT(s.rootCounts(), Each(1)) << c.term;
    // Where they lie at their doubles, each is simple and changes the sign, the other way from the one before.
    const bool atDoubles = std::ranges::none_of(s.found, [](const RangeFinding& f) { return f.bracket.has_value(); });
    EXPECT_TRUE(atDoubles || !c.atTheirDoubles) << c.term;
    for (std::size_t k = 0; atDoubles && k < s.found.size(); ++k) {
      EXPECT_TRUE(s.found[k].signChange) << c.term;
      if (k > 0) {
        EXPECT_NE(s.found[k - 1].rising, s.found[k].rising) << c.term;
      }
    }
  }
  // Where the sines cancel, f is its rest on every interval, whose series tell the roots at the ends of a range
  // three doubles wide: the three simple roots, each at its double.
  const RangeSearch untold =
      searchRange("(X-2)*(X-2.0000000000000004)*(X-2.0000000000000009)+SIN(X)-SIN(X)", 2, 2 + 0x1p-50);
  EXPECT_TRUE(untold.complete) << mayBeMissing("Nullstellen", untold);
  std::vector<double> threeAt;
  for (const RangeFinding& f : untold.found) {
    threeAt.push_back(f.x);
    EXPECT_EQ(f.multiplicity, 1);
    EXPECT_FALSE(f.bracket);
  }
  EXPECT_THAT(threeAt, testing::ElementsAre(2.0, 2 + 0x1p-51, 2 + 0x1p-50));
  // A simple root beside a double one at the next double: f' has one root between them and one at the second; so too
  // with the square as a power, on ranges that reach a double beyond the roots or begin at the first.
  struct BesideADouble {
    const char* term;
    double from, to, simple, twofold;
  };
  const BesideADouble besideDoubles[] = {
      {"(X-2)*(X-2.0000000000000004)*(X-2.0000000000000004)", 0, 7, 2.0, 2 + 0x1p-51},
      {"(X-4.67)*(X-4.670000000000001)^2", 0, 7, 4.67, 4.670000000000001},
      {"(X-4.67)*(X-4.670000000000001)^2", 4.669999999999999, 4.670000000000002, 4.67, 4.670000000000001},
      {"(X-4.67)*(X-4.670000000000001)^2", 4.67, 4.670000000000001, 4.67, 4.670000000000001},
  };
  for (const BesideADouble& b : besideDoubles) {
    const RangeSearch s = searchRange(b.term, b.from, b.to);
    EXPECT_TRUE(s.complete) << b.term << " on " << b.from << ".." << b.to << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, {b.simple, b.twofold}), "") << b.term << " on " << b.from;
    ASSERT_EQ(s.found.size(), 2u) << b.term << " on " << b.from;
    EXPECT_EQ(s.found[0].multiplicity, 1) << b.term << " on " << b.from;
    EXPECT_EQ(s.found[1].multiplicity, 2) << b.term << " on " << b.from;
  }
  // Where X^2/7 cancels, the root 6,01 at its double and the one at the next double are both listed, not the first
  // alone, each at its double.
  const RangeSearch cancelling = searchRange("((X-6.01)*(X-6.010000000000001))+X^2/7-(X^2/7)", 3.46, 7.75);
  EXPECT_TRUE(cancelling.complete) << mayBeMissing("Nullstellen", cancelling);
  EXPECT_EQ(support::wrongPlaces(cancelling, Place::Root, {6.01, std::nextafter(6.01, 7.0)}), "");
  EXPECT_THAT(cancelling.rootCounts(), Each(1));
  // The language reads 4.99 and 4.990000000000002 as two doubles two apart: a simple root at the first, a double one
  // at the second, and f > 0 at the double between them. Where X^2/7 cancels, f is its rest on every interval, and
  // the slope of the rest is exactly 0 at the second, which no ball of the sevenths shows.
  const double simple = 4.99, twice = 4.990000000000002;
  for (const auto& [from, to] : {std::pair{2.59, 5.78}, std::pair{4.98, 5.0}}) {
    const RangeSearch both =
        searchRange("((X-4.99)*(X-4.990000000000002)*(X-4.990000000000002))+X^2/7-(X^2/7)", from, to);
    EXPECT_TRUE(both.complete) << mayBeMissing("Nullstellen", both);
    ASSERT_EQ(both.found.size(), 2u) << from;
    EXPECT_EQ(both.found[0].x, simple);
    EXPECT_TRUE(both.found[0].signChange);
    EXPECT_EQ(both.found[0].multiplicity, 1);
    EXPECT_EQ(both.found[1].x, twice);
    EXPECT_FALSE(both.found[1].signChange);
    EXPECT_EQ(both.found[1].multiplicity, 2);
  }
  // On a range that leaves a root out: with t the distance from -2,92 in doubles, f = t(t-1)(t-2)^2 on 1 ≤ t ≤ 3 has
  // f' = 0 at (7 + √17)/8 ≈ 1,39 and at 2, and f'' = 0 at (30 + √132)/24 ≈ 1,73; (7 - √17)/8 ≈ 0,36 and
  // (30 - √132)/24 ≈ 0,77 lie between the double before the start and the start, outside the range, and are not
  // listed.
  const std::string cut = "(X+2.92)*(X+2.9199999999999995)*(X+2.919999999999999)*(X+2.919999999999999)";
  const double from = -2.92 + 0x1p-51, to = -2.92 + 3 * 0x1p-51;
  const RangeSearch slope = searchRange(terms::ableitung(cut), from, to, {.derivativeOf = cut, .derivativeOrder = 1});
  EXPECT_TRUE(slope.complete) << mayBeMissing("Nullstellen", slope);
  ASSERT_THAT(slope.rootCounts(), ElementsAre(2)) << mayBeMissing("Nullstellen", slope);
  EXPECT_EQ(slope.found[0].bracket, std::optional(std::pair(from, from + 0x1p-51)));
  EXPECT_EQ(slope.found[0].orders, std::vector({1, 1}));
  const RangeSearch bend =
      searchRange(terms::ableitung(terms::ableitung(cut)), from, to, {.derivativeOf = cut, .derivativeOrder = 2});
  EXPECT_TRUE(bend.complete) << mayBeMissing("Nullstellen", bend);
  ASSERT_THAT(bend.rootCounts(), ElementsAre(1));
  EXPECT_EQ(bend.found[0].bracket, std::optional(std::pair(from, from + 0x1p-51)));
  // The multiplicity that the derivatives bound has the parity of the signs about the bracket.
  const RangeSearch touching = searchRange("(X-1)^2*(X-1-EXP(0-35))^2", 0, 2);
  ASSERT_EQ(touching.found.size(), 2u);
  EXPECT_FALSE(touching.found[1].signChange);
  EXPECT_EQ(touching.found[1].multiplicity % 2, 0);
}

TEST(SearchRange, NamesARootBetweenAStepAndTheDoubleThatTheLanguageRoundsOntoIt) {
  // tan(frac(5x)) - tan π is 0 at each step k/5 itself, on the side where frac(5x) comes near 0: from the left for
  // k < 0, from the right for k > 0. No double lies there; the language reads 5·X at the double nearest k/5 as k, and
  // its value there, 1.2·10^-16 for the double of π, as that of the step. Each root is listed or lies where the
  // search names a place.
  const RangeSearch s = searchRange("TAN(FRAC(5*X))-TAN(PI)", -2, 2);
  for (int k = -9; k <= 9; ++k) {
    if (k == 0) continue;
    const std::string root =
        (k < 0 ? "-" : "") + std::to_string(std::abs(k) / 5) + "." + std::to_string(std::abs(k) % 5 * 2);
    const bool listed = std::ranges::any_of(s.found, [&](const RangeFinding& f) {
      return f.kind == Place::Root && support::holds(f.bracket.value_or(std::pair{f.x, f.x}), root);
    });
    const bool named = std::ranges::any_of(s.undecided, [&](const Stretch& u) {
      return support::holds({u.from, u.to}, root);
    });
    EXPECT_TRUE(listed || named) << root << ": " << mayBeMissing("Nullstellen", s);
  }
  EXPECT_EQ(support::wrongPlaces(searchRange("TAN(FRAC(5*X))-TAN(PI)", -0.1, 0.1), Place::Root, {"0"}), "");
}

TEST(SearchRange, ListsTheCornerOfASteepAbsoluteValueWhereItTouchesZero) {
  // |g| touches 0 where g crosses it between two doubles; the ball at the place found where it turns lies 26·2^-512
  // from 0 and beyond for ABS(5-TAN(X)), whose slope is ±26 there: only the enclosure over the turn tells.
  struct Case {
    const char* term;
    double from, to;
    std::vector<support::ExactPlace> roots;  // mpmath
  };
  const Case cases[] = {
      {"ABS(5-TAN(X))", 0, 1.5, {"1.3734007669450158608612719264449611486509996"}},
      {"ABS(5-TAN(X))-(0)", 0, 1.5, {"1.3734007669450158608612719264449611486509996"}},
      {"ABS(50-TAN(X))-(0)", 1.5, 1.56, {"1.5507989928217460861705684947381549541493515"}},
      {"ABS(EXP(3*X)-20)-(0)", 0, 1.5, {"0.998577424517996997811741192047513591892200541"}},
      {"ABS(7*SIN(X)-3)",
       0,
       3,
       {"0.442911044073638933843659347272257746394865621", "2.69868160951615430461898403600724513780230378"}},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term;
  }
  // A corner e^-700 above 0 is no root.
  for (const char* term : {"ABS(5-TAN(X))+EXP(0-700)", "ABS(50-TAN(X))+EXP(0-700)-(0)"}) {
    EXPECT_THAT(searchRange(term, 0, 1.56).roots(), IsEmpty()) << term;
  }
}

TEST(SearchRange, ListsNoRootWhereOnlyTheBallsBesideAPoleHoldZero) {
  // tan(x²) - (tan(x²) + 0.001) is -0.001 wherever it has a value; beside the poles at √(kπ + π/2) the balls of the two
  // tangents, 10^13 and more, hold it anywhere between ±0.01, and those of |…| - 0.005 hold 0, though the values at
  // high precision at every double are -0.004.
  for (const char* term : {"ABS(TAN(X*X)-(TAN(X*X)+0.001))-0.005", "ABS(TAN(X*X)-(TAN(X*X)+0.001))-0.005-(0)"}) {
    EXPECT_THAT(searchRange(term, 0, 4).roots(), IsEmpty()) << term;
  }
}

TEST(SearchRange, DecidesWherePartsThatCancelWidenTheBallOfTheSlope) {
  // √(x²+1) - x = c at x = (1 - c²)/(2c); its slope -1/(2x²) is 5·10^-13 there, and its ball over [x, x + w] holds
  // ±2w/x, as x/√(x²+1) and 1 cancel: only a Taylor form of more terms keeps 0 out of wide pieces.
  const RangeSearch s = searchRange("SQRT(X^2+1)-X-0.0000005", 100000, 2000000);
  EXPECT_TRUE(s.complete) << mayBeMissing("Nullstellen", s);
  EXPECT_EQ(support::wrongPlaces(s, Place::Root, {"999999.999999750045251888174125056334162973034"}), "");  // mpmath
}

TEST(SearchRange, DecidesThePlacesBesideAStretchWhereOnlyTheLanguageRefusesValues) {
  // The cube root is 0 at 0; the language refuses its values below e^-16, up to 1.4·10^-21, and left of 0.
  for (const auto& [from, to] : {std::pair{-10.0, 10.0}, std::pair{0.0, 10.0}, std::pair{-0.5, 2.0}}) {
    const RangeSearch root = searchRange("X^(1/3)", from, to);
    EXPECT_THAT(root.roots(), ElementsAre(0.0)) << from << ".." << to;
    EXPECT_TRUE(root.complete) << mayBeMissing("Nullstellen", root);
  }
  // The second derivative of x·ln|x| is 1/x, written so that the language refuses it within 10^-5 of 0.
  const RangeSearch curvature = searchRange(terms::ableitung(terms::ableitung("X*LN(ABS(X))")), -0.5, 2);
  EXPECT_THAT(curvature.roots(), IsEmpty());
  EXPECT_TRUE(curvature.complete) << mayBeMissing("Wendepunkte", curvature);
  // A factor beyond 10^10 refuses every value of a product; a derivative formed by a window is searched as
  // mathematics reads it then: 823996471·42·(x - 92.901)^5 vanishes at 92.901 only.
  const std::string huge = "823996471.149799943*7*6*(X-92.901)^5";
  EXPECT_FALSE(searchRange(huge, 92.67, 93.17).anyDefined);
  const RangeSearch derived = searchRange(huge, 92.67, 93.17, {.withoutLimits = true});
  EXPECT_THAT(derived.roots(), ElementsAre(92.901));
  EXPECT_TRUE(derived.complete) << mayBeMissing("Wendepunkte", derived);
}

// x^p - 0.1 has its value -0.1 alone at 0: left of it the power has none, and right of it the language refuses them up
// to the place where they pass e^-16, 1.4·10^-21 for the cube root; none of it is a gap. The root is 0.1^(1/p), for
// the double of 0.1, within its bracket.
TEST(SearchRange, AStretchWhereOnlyTheLanguageRefusesValuesIsNoGap) {
  const long double tenth = 0.1;
  const struct {
    const char* term;
    long double root;
    bool refusedBeside0;
  } cases[] = {{"X^(1/3)-0.1", tenth * tenth * tenth, true},
               {"X^(1/5)-0.1", tenth * tenth * tenth * tenth * tenth, true},
               {"X^0.3-0.1", std::pow(tenth, 1 / static_cast<long double>(0.3)), true},
               {"SQRT(X)-0.1", tenth * tenth, false}};
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, -1, 1);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_THAT(s.gaps, IsEmpty()) << c.term;
    const std::vector<double> edges = placesOf(s, Place::Edge);
    ASSERT_EQ(edges.size(), c.refusedBeside0 ? 2U : 1U) << c.term;
    EXPECT_EQ(edges[0], 0) << c.term;
    if (c.refusedBeside0) {
      EXPECT_GT(edges[1], 0) << c.term;
    }
    ASSERT_EQ(s.roots().size(), 1U) << c.term;
    const auto [lo, hi] = s.rootBrackets()[0].value_or(std::pair{s.roots()[0], s.roots()[0]});
    EXPECT_TRUE(lo <= c.root && c.root <= hi) << c.term << ": " << lo << ".." << hi;
  }
}

// u = 10^-10·(x - 1/3) + e^-92 vanishes at 1/3 - 10^10·e^-92, between two doubles, and the language refuses its
// powers below e^-16 up to u = e^-48 or e^-32, where it reads no value at either double. f without the limits goes on
// to that root: 3·u^p - 2·u^p is u^p, but the ball of the difference over the refused stretch holds 0, since its parts
// grow by more than half from one end to the other, and that between the two doubles of the same by √u from u to
// 2.5·u. (x - 1)^0.5 is 0 at 1, where the language reads it, and is refused up to 1 + e^-32. Each border of the
// language's values stays an edge beside the root.
TEST(SearchRange, ProvesTheSignUpToARootBeyondWhereTheLanguageRefusesValues) {
  const std::string u = "(0.0000000001*(X-1/3)+EXP(0-92))";
  const support::ExactPlace root = "0.333333333333333333333333333332224394314021196953873735798981";  // mpmath
  for (const std::string power : {"^(1/3)", "^0.5"}) {
    const std::string term = u + power + "*3-" + u + power + "*2";
    const RangeSearch s = searchRange(term, -1, 2);
    EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, {root}), "") << term;
    EXPECT_EQ(placesOf(s, Place::Edge).size(), 1U) << term;
  }
  const RangeSearch s = searchRange("(X-1)^0.5", 0, 2);
  EXPECT_TRUE(s.complete) << mayBeMissing("Nullstellen", s);
  EXPECT_EQ(support::wrongPlaces(s, Place::Root, {1.0}), "");
  const auto edge = std::ranges::find(s.found, Place::Edge, &RangeFinding::kind);
  ASSERT_NE(edge, s.found.end());
  ASSERT_TRUE(edge->bracket.has_value());
  EXPECT_TRUE(support::holds(*edge->bracket, "1.0000000000000126641655490941757231209041559650963821358338"));
}

// Left of 0 the language gives X^X a value at the whole numbers only; beside 0 it is 1, and nothing grows there.
TEST(SearchRange, DecidesPlacesWhereTheLanguageHasValuesAlone) {
  const RangeSearch power = searchRange("X^X", -5, 5);
  EXPECT_TRUE(power.complete) << mayBeMissing("Nullstellen", power);
  EXPECT_THAT(placesOf(power, Place::Pole), IsEmpty());
  EXPECT_THAT(power.roots(), IsEmpty());
  // (-2)^(-2) = 1/4, and x^x >= e^(-1/e) for x > 0. Each whole number is a place alone, whether the halvings end
  // there or pass it: an edge of the domain on both sides, or the root.
  for (const double to : {3.0, -1.0, -0.5}) {
    const RangeSearch level = searchRange("X^X-0.25", -5, to);
    EXPECT_TRUE(level.complete) << mayBeMissing("Nullstellen", level) << to;
    EXPECT_THAT(level.roots(), ElementsAre(-2)) << to;
    EXPECT_THAT(placesOf(level, Place::Edge), testing::IsSupersetOf({-5.0, -4.0, -3.0, -1.0})) << to;
  }
  // -(x - r)^2 is below 0 but at r: the one value lies at r, between two doubles, where the language reads 0 at the
  // double nearest r (x - 1/3 is 0 there), or at both, as 3·x rounds to 1 at the double above 1/3 as well.
  for (const auto& [term, root] : std::vector<std::pair<std::string, double>>{{"SQRT(0-(X-1/3)^2)", 1.0 / 3},
                                                                              {"SQRT(0-(3*X-1)^2)", 1.0 / 3},
                                                                              {"SQRT(0-(7*X-2)^2)", 2.0 / 7},
                                                                              {"SQRT(X-1/3)*SQRT(1/3-X)", 1.0 / 3}}) {
    const RangeSearch s = searchRange(term, -3, 3);
    EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_THAT(s.roots(), ElementsAre(root)) << term;
  }
  const RangeSearch lifted = searchRange("SQRT(0-(X-1/3)^2)+1", -3, 3);
  EXPECT_FALSE(lifted.withoutValues());
  EXPECT_THAT(lifted.roots(), IsEmpty());
  EXPECT_THAT(placesOf(lifted, Place::Edge), ElementsAre(1.0 / 3));
  // The double nearest 1/3 lies below it: as an end of the range it has the value the language reads there, though
  // the one value of the balls lies beyond.
  const RangeSearch upTo = searchRange("SQRT(0-(X-1/3)^2)", 0, 1.0 / 3);
  EXPECT_TRUE(upTo.complete) << mayBeMissing("Nullstellen", upTo);
  EXPECT_THAT(upTo.roots(), ElementsAre(1.0 / 3));
  EXPECT_THAT(placesOf(searchRange("SQRT(0-(X-1/3)^2)+1", 0, 1.0 / 3), Place::Edge), ElementsAre(1.0 / 3));
  // e^-100 is the one value, at 1/3, though the language loses it against x²/7 and reads 0 at the double: no root,
  // inside the range or at its end.
  for (const double to : {3.0, 1.0 / 3}) {
    const RangeSearch lost = searchRange("SQRT(0-(X-1/3)^2)+EXP(0-100)+X^2/7-(X^2/7)", 0, to);
    EXPECT_TRUE(lost.complete) << mayBeMissing("Nullstellen", lost) << to;
    EXPECT_THAT(lost.roots(), IsEmpty()) << to;
    EXPECT_THAT(placesOf(lost, Place::Edge), ElementsAre(1.0 / 3)) << to;
  }
  // Bounded functions of a logarithm swing ever faster towards 0, where they have no pole.
  for (const char* swinging : {"COS(LN(X)^4)", "TAN(LN(X))-1"}) {
    EXPECT_THAT(placesOf(searchRange(swinging, -1, 1), Place::Pole), Not(testing::Contains(0))) << swinging;
  }
}

TEST(SearchRange, ListsARootAtAnEndOfTheRangeAsOneInside) {
  // sin(π·x) vanishes a sixth of a unit of the last place beyond ±4, since PI is rounded: the ends are the doubles
  // nearest to those roots, as 3 is to the root beside it.
  const RangeSearch s = searchRange("SIN(PI*X)", -4, 4);
  EXPECT_THAT(s.roots(), ElementsAre(-4, -3, -2, -1, 0, 1, 2, 3, 4));
  EXPECT_EQ(searchRange("SIN(10*PI*X)", -6, 6).roots().size(), 121u);
  // Beyond 4 lies a pole of 1/sin(π·x), not a root.
  EXPECT_THAT(searchRange("1/SIN(PI*X)", 3.5, 4).roots(), IsEmpty());
}

// A root between an end and the double beyond it lies outside the range; the end stands for it only where the term
// as typed is 0 there, as sin(4π) is.
TEST(SearchRange, ListsNoRootBetweenAnEndOfTheRangeAndTheDoubleBeyond) {
  // The root of X-0.33333333333333337+X-1/3 lies half way between 1/3 and the double 0.33333333333333337 above it,
  // below that double as the language reads the term and as typed; so with the double below 1/3.
  for (const auto& [term, a, b] : std::vector<std::tuple<std::string, double, double>>{
           {"X-0.33333333333333337+X-1/3", 0.33333333333333337, 1},
           {"(X-0.33333333333333337+X-1/3)^2", 0.33333333333333337, 1},
           {"X-0.33333333333333326+X-1/3", 0, 0.33333333333333326},
           {"(X-0.33333333333333326+X-1/3)^2", 0, 0.33333333333333326},
       }) {
    const RangeSearch s = searchRange(term, a, b);
    EXPECT_THAT(s.roots(), IsEmpty()) << term;
    EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Nullstellen", s);
  }
  for (const unsigned seed : support::testSeeds({95u, 96u})) {
    for (const support::FactorTerm& t : support::termsOf("Nullstelle am Bereichsende, daneben oder dahinter", seed, 24))
      expectFoundAsConstructed(t);
  }
}

// A step of FRAC at a whole number within a logarithm or a quotient: LN(FRAC(X)) has no value at 1 and 2 and no
// root, and falls to -∞ right of each; FRAC(X)/(1+FRAC(X)) and LN(1+FRAC(X)) are 0 at -2 and -1 and fall to -∞ right
// of each, where FRAC(x) = x + 1 and x + 2 tend to -1.
TEST(SearchRange, ListsTheOneSidedPolesBesideAStep) {
  struct Case {
    const char* term;
    double from, to;
    std::vector<double> roots, poles;
  };
  for (const Case& c : std::vector<Case>{
           {"LN(FRAC(X))", 0.5, 2.5, {}, {1, 2}},
           {"FRAC(X)/(1+FRAC(X))", -2.5, -0.5, {-2, -1}, {-2, -1}},
           {"LN(1+FRAC(X))", -3, -0.5, {-3, -2, -1}, {-3, -2, -1}},
           {"SQRT(FRAC(X))", 0.5, 2.5, {1, 2}, {}},
       }) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(s.roots(), c.roots) << c.term;
    EXPECT_EQ(placesOf(s, Place::Pole), c.poles) << c.term;
  }
  for (const unsigned seed : support::testSeeds({97u, 98u})) {
    for (const support::FactorTerm& t : support::termsOf("Stufe mit Rand oder Pol", seed, 16))
      expectFoundAsConstructed(t);
  }
}

// The root of a square root is that of its argument, where the slope has no bound: √|x| at 0, √|x - 1/3| at 1/3,
// which lies between two doubles, and √(x⁴) at 0.
TEST(SearchRange, ListsTheRootOfASquareRootWhereItsSlopeHasNoBound) {
  for (const auto& [term, root] : std::vector<std::pair<std::string, support::ExactPlace>>{
           {"SQRT(ABS(X))", 0.0}, {"SQRT(ABS(X-1/3))", "1/3"}, {"SQRT(X*X*X*X)", 0.0}}) {
    const RangeSearch s = searchRange(term, -3, 3);
    EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, {root}), "") << term;
  }
  // √(|x| - 1) has its roots at ±1 and no values between; √(|x| - e^-800) at ±e^-800, between 0 and the doubles
  // beside it, where it has no value but the language reads e^-800 as 0.
  EXPECT_THAT(searchRange("SQRT(ABS(X)-1)", -3, 3).roots(), ElementsAre(-1, 1));
  const RangeSearch tiny = searchRange("SQRT(ABS(X)-EXP(0-800))", -1, 1);
  EXPECT_TRUE(tiny.complete) << mayBeMissing("Nullstellen", tiny);
  EXPECT_THAT(tiny.rootCounts(), ElementsAre(2));
  EXPECT_EQ(tiny.found[0].bracket, std::optional(std::pair(-0x1p-1074, 0x1p-1074)));
}

TEST(SearchRange, ListsARootThatTouchesZeroAtAnEndOfTheRange) {
  // cos(π·x) = -1 at every odd x, where cos(π·x)+1 touches 0 from above; π is rounded, so its value there is a ball
  // about 0 and not 0 itself.
  for (const auto& [term, a, b, roots] : std::vector<std::tuple<std::string, double, double, std::vector<double>>>{
           {"COS(PI*X)+1", -1, 3, {-1, 1, 3}},
           {"COS(PI*X)+1", 0, 1, {1}},
           {"1-SIN(PI*X/2)", 0, 1, {1}},
           {"(X-1)^2", 1, 2, {1}},
           {"(X-2)^4*(X+1)", -1, 2, {-1, 2}},
           {"SIN(PI*X)*(COS(PI*X)+1)", 0.5, 1, {1}},
           {"COS(PI*X)+1.000000000001", 0, 1, {}},
           // A step through 0 at an end, and INT(X) at 0, where its stretch of zeros lies beyond the range.
           {"SGN(X-1)", 1, 3, {1}},
           {"SGN(X-1)", -3, 1, {1}},
           {"SGN(X)+SIN(X)-SIN(X)", 0, 1, {0}},
           {"INT(X)", -3, 0, {0}},
           // A step just beyond an end that the language's rounding moves onto it: 5·X rounds to 1 at the double
           // 0.2, above 1/5, and 3·X at the double below 1/3; the double after 0.2 is no root.
           {"FRAC(5*X)", 0.2, 0.3, {0.2}},
           {"SGN(5*X-1)", 0.2, 0.3, {0.2}},
           {"FRAC(2/X)", 0.4, 0.45, {0.4}},
           {"FRAC(3*X)", 0.1, 1.0 / 3, {1.0 / 3}},
           {"SGN(3*X-1)", 0, 1.0 / 3, {1.0 / 3}},
           {"FRAC(5*X)", std::nextafter(0.2, 1.0), 0.3, {}},
       }) {
    const RangeSearch s = searchRange(term, a, b);
    EXPECT_EQ(s.roots(), roots) << term << " on " << a << ".." << b;  // each a double
    EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Nullstellen", s);
  }
  for (const auto& [term, multiplicity] : std::vector<std::pair<std::string, int>>{
           {"COS(PI*X)+1", 2}, {"SIN(PI*X)*(COS(PI*X)+1)", 3}, {"(COS(PI*X)+1)^2", 4}}) {
    const RangeSearch s = searchRange(term, 0.5, 1);
    ASSERT_EQ(s.found.size(), 1u) << term;
    EXPECT_EQ(s.found[0].multiplicity, multiplicity) << term;
    EXPECT_EQ(s.found[0].signChange, multiplicity % 2 == 1) << term;
  }
}

// Far out a finest interval holds hundreds of doubles, 57 units at 10^15, where sin crosses 0 every π: three
// multiples of π lie between 10^15 and 10^15 + 10 (318309886183791π to 318309886183793π), seven between 4·10^15 and
// 4·10^15 + 20, three between 10^14 and 10^14 + 10, each between two doubles 1/8, 1/2 and 1/64 apart. sin² and |sin|
// touch 0 there.
TEST(SearchRange, ListsEveryRootOfAFinestIntervalFarOut) {
  for (const auto& [term, a, b, count] : std::vector<std::tuple<std::string, double, double, std::size_t>>{
           {"SIN(X)", 1e15, 1e15 + 10, 3},
           {"SIN(X)", -1e15 - 10, -1e15, 3},
           {"COS(X-PI/2)", 1e15, 1e15 + 10, 3},
           {"SIN(X)", 4e15, 4e15 + 20, 7},
           // Two between 10^14 + 5 and 10^14 + 10, where sin x has one sign at both ends.
           {"SIN(X)", 1e14, 1e14 + 10, 3},
           {"SIN(X)^2", 1e15, 1e15 + 10, 3},
           {"ABS(SIN(X))", 1e15, 1e15 + 10, 3},
       }) {
    const RangeSearch s = searchRange(term, a, b);
    EXPECT_EQ(s.roots().size(), count) << term << " on " << a << ".." << b;
    for (const double root : s.roots()) EXPECT_TRUE(support::changesSignAt("SIN(X)", root)) << root;
    EXPECT_TRUE(s.complete) << term << ": " << mayBeMissing("Nullstellen", s);
  }
}

// The same finest intervals hold the steps of functions of sin x: sgn(sin x) jumps at each of the three multiples of π
// between 10^15 and 10^15 + 10, and int(sin x) is 0 where sin x >= 0, from 10^15 to 318309886183791π and from
// 318309886183792π to 318309886183793π, and -1 between, though 0 at both ends of that stretch.
TEST(SearchRange, ListsEveryStepOfAFinestIntervalFarOut) {
  const double a = 1e15, b = 1e15 + 10;
  // In long double, whose 64 bits keep four decimals of them beside 10^15.
  const std::vector<long double> multiples{1000000000000001.031894537L, 1000000000000004.17348719L,
                                           1000000000000007.315079844L};
  // sgn(sin x) + 1/2 jumps at each multiple of π; sgn(sin x) is 0 there.
  for (const bool roots : {false, true}) {
    const RangeSearch sign = searchRange(roots ? "SGN(SIN(X))" : "SGN(SIN(X))+0.5", a, b);
    const std::vector<double> places = roots ? sign.roots() : placesOf(sign, Place::Jump);
    ASSERT_EQ(places.size(), multiples.size()) << mayBeMissing("Sprünge", sign);
    for (std::size_t k = 0; k < places.size(); ++k) {
      const auto bracket = sign.brackets().at(places[k]);
      EXPECT_LE(bracket.first, multiples[k]) << k;
      EXPECT_GE(bracket.second, multiples[k]) << k;
    }
  }
  const RangeSearch whole = searchRange("INT(SIN(X))", a, b);
  ASSERT_EQ(whole.zeroStretches.size(), 2u);
  EXPECT_EQ(whole.zeroStretches[0].from, a);
  EXPECT_LT(whole.zeroStretches[0].to, multiples[0]);
  EXPECT_GT(whole.zeroStretches[1].from, multiples[1]);
  EXPECT_LT(whole.zeroStretches[1].to, multiples[2]);
}

// |sin x| - sin x·sgn(sin x) is 0 on both sides of π and at π itself: one stretch. H(sin x)² - H(sin x) is 0 beside π
// and -1/4 at π, where HEAVISIDE reads 1/2: π lies between its two stretches.
TEST(SearchRange, AStretchOfZerosGoesAcrossASignThatTurnsBetweenTwoDoublesWhereTheTermIsZeroThere) {
  constexpr long double kPi = 3.14159265358979323846264338327950288L;
  const RangeSearch across = searchRange("ABS(SIN(X))-SIN(X)*SGN(SIN(X))", 3, 3.3);
  EXPECT_TRUE(across.complete) << mayBeMissing("Nullstellen", across);
  EXPECT_TRUE(across.vanishes);
  const RangeSearch apart = searchRange("HEAVISIDE(SIN(X))^2-HEAVISIDE(SIN(X))", 3, 3.3);
  ASSERT_EQ(apart.zeroStretches.size(), 2u);
  EXPECT_LT(apart.zeroStretches[0].to, kPi);
  EXPECT_GT(apart.zeroStretches[1].from, kPi);
}

// Where a sign turns between the two doubles beside π, f changes its sign there, or touches 0, with no double at 0.
// It is continuous where each branch, ±sin²x and 0, is 0 once sin x is: a root; where the branches keep apart at
// π, as ±1 or ±e^-100 beside a sine that vanishes there, it jumps, unless it is 0 at π itself, where its sign reads
// 0. Where f keeps its sign and its branches keep away from 0 up to π, its value at π tells: sgn² is 0 there, a root
// alone, and |sin x| + e^-1000 is e^-1000, none. Where no proof tells, π is named.
TEST(SearchRange, TellsARootFromAJumpWhereASignTurnsBetweenTwoDoubles) {
  constexpr long double kPi = 3.14159265358979323846264338327950288L;
  enum class At : std::uint8_t { Root, Jump, Nothing, Named };
  const struct {
    std::string term;
    At at;
  } cases[] = {
      {"SIN(X)^2*SGN(SIN(X))", At::Root},
      {"(SIN(X)+0)^2*SGN(SIN(X)+0)", At::Root},
      {"SIN(X)^3*HEAVISIDE(SIN(X))+SIN(X)^3", At::Root},
      // |sin x| touches 0 at π.
      {"SIN(X)*SGN(SIN(X))", At::Root},
      // The sign of 0 is 0, and HEAVISIDE reads 1/2 there: each passes 0 at π, between its jumps.
      {"SGN(SIN(X))", At::Root},
      {"HEAVISIDE(SIN(X))-0.5", At::Root},
      {"SIN(X)+SGN(SIN(X))*EXP(0-100)", At::Root},
      {"SGN(SIN(X))+0.5", At::Jump},
      {"SIN(X)+(SGN(SIN(X))+0.5)*EXP(0-100)", At::Jump},
      // sgn(cos(x/2)) turns at π too, and f is 0 there, which the branches of the two arguments do not tell.
      {"SGN(SIN(X))^2*SGN(COS(X/2))", At::Named},
      // The two signs have arguments of their own, one the negative of the other.
      {"SIN(X)^2*HEAVISIDE(SIN(X))-SIN(X)^2*HEAVISIDE(0-SIN(X))", At::Root},
      {"SGN(SIN(X))-SGN(0-SIN(X))", At::Root},
      {"SGN(SIN(X))^2", At::Root},
      {"ABS(SGN(0-SIN(X)))*EXP(X)", At::Root},
      // At π itself HEAVISIDE reads 1/2.
      {"SGN(SIN(X))^2*(X+1)+HEAVISIDE(0-SIN(X))", At::Nothing},
      {"SIN(X)*SGN(SIN(X))+EXP(0-1000)", At::Nothing},
      {"SGN(SIN(X))^2+EXP(0-1000)", At::Nothing},
      // sin²x touches 0 at π without a change of sign: sgn and H read 0 and 1/2 there all the same.
      {"SGN(SIN(X)^2)", At::Root},
      {"HEAVISIDE(SIN(X)^2)-0.5", At::Root},
      {"SGN(SIN(X)^2)+EXP(0-1000)", At::Nothing},
      // sin²x + e^-1000 never reaches 0: a square is never below 0, though its ball about π is. sin²x - e^-1000 has
      // two roots e^-500 beside π, where SGN reads 0.
      {"SGN(SIN(X)^2+EXP(0-1000))", At::Nothing},
      {"SGN(SIN(X)^2-EXP(0-1000))", At::Named},
      // Both -1 beside π, at both doubles, but the second sign turns e^-100 after the first: f is 1 between them.
      {"SGN(SIN(X))*SGN(SIN(X)+EXP(0-100))", At::Named},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, 3, 3.3);
    const std::vector<double> places = c.at == At::Root ? s.roots() : placesOf(s, Place::Jump);
    if (c.at == At::Nothing) {
      EXPECT_TRUE(s.complete && s.found.empty()) << c.term << ": " << mayBeMissing("Nullstellen", s);
      continue;
    }
    if (c.at == At::Named) {
      EXPECT_TRUE(s.roots().empty() && places.empty()) << c.term;
      ASSERT_EQ(s.undecided.size(), 1u) << c.term;
      EXPECT_LE(s.undecided[0].from, kPi) << c.term;
      EXPECT_GE(s.undecided[0].to, kPi) << c.term;
      continue;
    }
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(s.roots().size() + placesOf(s, Place::Jump).size(), 1u) << c.term;
    ASSERT_EQ(places.size(), 1u) << c.term;
    const auto bracket = s.brackets().at(places[0]);
    EXPECT_LE(bracket.first, kPi) << c.term;
    EXPECT_GE(bracket.second, kPi) << c.term;
  }
  // Beside 0 the language's sin²x falls below the least normal double and reads 0: no step is moved there, and
  // the root at 0 stands alone.
  for (const std::string f : {"X^2*SGN(X)", "SIN(X)^2*SGN(SIN(X))", "X^3*SGN(X)"}) {
    const RangeSearch s = searchRange(f, -1, 1);
    EXPECT_TRUE(s.complete) << f << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_THAT(s.roots(), ElementsAre(0)) << f;
  }
  const RangeSearch wide = searchRange("SIN(X)^2*SGN(SIN(X))", -4, 4);
  EXPECT_TRUE(wide.complete) << mayBeMissing("Nullstellen", wide);
  const std::vector<double> roots = wide.roots();
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[1], 0);
  for (const std::size_t k : {0u, 2u}) {
    const auto bracket = wide.brackets().at(roots[k]);
    const long double root = k == 0 ? -kPi : kPi;
    EXPECT_LE(bracket.first, root) << k;
    EXPECT_GE(bracket.second, root) << k;
  }
}

// With π itself, sin(π·x) is 0 at every whole number and tan(π·x/4) is 1 at 1, where their balls hold 0 and 1 at any
// precision and the sign or the whole part turns, or sin²(π·x) touches 0; the language, with the double of π, reads 1
// and 0,9999999999999999 there. The step's place is the root, on the reals beside the double; where f keeps 0 out
// there, it is none.
TEST(SearchRange, ListsTheRootAtAStepWhoseArgumentTurnsAtADoubleWithPiItself) {
  const struct {
    std::string term;
    double from, to;
    std::vector<support::ExactPlace> roots;
  } cases[] = {
      {"SGN(SIN(PI*X))", 0.5, 1.5, {"1"}},
      {"SGN(SIN(PI*X))*X", 0.5, 2.5, {"1", "2"}},
      {"ABS(SGN(SIN(PI*X)))", 0.5, 1.5, {"1"}},
      {"SGN(COS(PI*X))", 0, 1, {"0.5"}},
      // sin²(π·x) touches 0 at 1, where its sign is 0 alone.
      {"SGN(SIN(PI*X)^2)", 0.5, 1.5, {"1"}},
      {"HEAVISIDE(SIN(2*PI*X))-0.5", 0.25, 0.75, {"0.5"}},
      {"FRAC(TAN(PI*X/4))", 0.5, 1.2, {"1"}},
      {"SGN(SIN(PI*X))+0.5", 0.5, 1.5, {}},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term << " on " << c.from << ".." << c.to;
    if (!c.roots.empty()) {
      EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    }
  }
}

TEST(SearchRange, SpendsWhatItCannotAffordNearTheMiddle) {
  // x = tan x has a root beside each of the 636,620 poles of tan on ±10^6: those nearest 0 are proven, the rest named.
  const RangeSearch s = searchRange("0+1*TAN(X)-X", -1e6, 1e6);
  EXPECT_FALSE(s.complete);
  // The roots of tan x = x beside 0, from mpmath's findroot at 60 digits.
  const std::string beside0 = "4.49340945790906417530788092728032208221558387";
  const std::vector<testing::Matcher<double>> near0 = {support::atPlace("-" + beside0), 0.0, support::atPlace(beside0)};
  EXPECT_THAT(s.roots(), testing::IsSupersetOf(near0));
  EXPECT_GT(s.roots().size(), 500u);
  ASSERT_FALSE(s.undecided.empty());
  const auto nearest = std::min_element(s.undecided.begin(), s.undecided.end(), [](const Stretch& p, const Stretch& q) {
    return std::min(std::abs(p.from), std::abs(p.to)) < std::min(std::abs(q.from), std::abs(q.to));
  });
  EXPECT_GT(std::min(std::abs(nearest->from), std::abs(nearest->to)), 1000);
}

// The second derivative of 2^x/x^100 defeats balls about 0, where every enclosure loses its bounds: the search asks
// whether to go on there as everywhere, stops when told, and ends within its time with the place named.
TEST(SearchRange, KeepsAskingAndEndsInTimeWhereEveryEnclosureFails) {
  const std::string steep = terms::ableitung(terms::ableitung("2^X/X^100"));
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  Clock::duration longest{};
  const std::int64_t started = platform::threadTicks();
  const RangeSearch s = searchRange(steep, -10, 10, {.keepGoing = [&](double) {
                                      longest = std::max(longest, Clock::now() - last);
                                      last = Clock::now();
                                      return true;
                                    }});
  EXPECT_LT(platform::threadTicks() - started, 12'000);  // milliseconds of processor time
  EXPECT_LT(longest, std::chrono::seconds(1));
  EXPECT_FALSE(s.complete);
  ASSERT_FALSE(s.undecided.empty());
  EXPECT_LT(s.undecided.front().from, 0);
  EXPECT_GT(s.undecided.back().to, 0);
  int asked = 0;
  const RangeSearch stopped = searchRange(steep, -10, 10, {.keepGoing = [&](double) { return ++asked < 5; }});
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(asked, 5);
}

TEST(SearchRange, SaysWhenItWasStopped) {
  const RangeSearch s = searchRange("SIN(X)", -1e6, 1e6, {.keepGoing = [](double) { return false; }});
  EXPECT_FALSE(s.complete);
  EXPECT_TRUE(s.stopped);
  EXPECT_EQ(mayBeMissing("Lösungen", s), "Möglicherweise fehlen Lösungen, die Suche wurde abgebrochen.");
}

// The caller is slow to answer, so that the search asks at every step until it is told to stop.
TEST(SearchRange, HandsOnAShareOfTheRangeBetween0And1) {
  struct Case {
    const char* term;
    double from, to;
  };
  const Case cases[] = {{"X", 0, 0x1p-1074},
                        {"SIN(X)", -1e308, 1e308},
                        {"1/(X-0.3)", -1e308, 1e308},
                        {"-5-1*SIN(X)-X", -20, 20},
                        {"X^X", -1e6, 1e6}};
  for (const Case& c : cases) {
    std::vector<double> shares;
    searchRange(c.term, c.from, c.to, {.keepGoing = [&](double done) {
                  shares.push_back(done);
                  std::this_thread::sleep_for(std::chrono::milliseconds(45));
                  return shares.size() < 4;
                }});
    EXPECT_THAT(shares, Not(IsEmpty())) << c.term;
    EXPECT_THAT(shares, Each(AllOf(Ge(0.0), Le(1.0)))) << c.term << " on " << c.from << ".." << c.to;
  }
}

TEST(SearchRange, DecidesWhatBallsLoseOverWideIntervals) {
  struct Case {
    std::string term;
    double from, to;
    std::vector<support::ExactPlace> roots, poles;
  };
  const std::string dip = "1-2*EXP(0-((X-1.2345)*1000)^2)";
  using support::piTimes;
  const Case cases[] = {
      // e^(-10^6·x²) spans more orders of magnitude than the midpoint of a ball can tell from 0.
      {terms::ableitung(dip), -6, 6, {1.2345}, {}},
      {terms::ableitung(dip), -7, 7, {1.2345}, {}},
      // Where the slope of e^(-(1000·x)²) is steepest: c ± 1/(1000√2) for the double c of 1.2345 (mpmath).
      {terms::ableitung(terms::ableitung(dip)),
       -7,
       7,
       {"1.23379289321881338319768241902812702852609908", "1.23520710678118647824648410775233672660466875"},
       {}},
      {"X*EXP(0-1000000*X^2)", -5, 5, {0.0}, {}},
      // Beside a pole of TAN a ball of one double's width holds values of both signs.
      {"1/TAN(X)",
       -6,
       6,
       {piTimes(-3, 2), piTimes(-1, 2), piTimes(1, 2), piTimes(3, 2)},
       {piTimes(-1), 0.0, piTimes(1)}},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term;
    EXPECT_EQ(support::wrongPlaces(s, Place::Pole, c.poles), "") << c.term;
  }
}

TEST(SearchRange, FindsEveryZeroOfAFastOscillationWellWithinItsBudget) {
  const RangeSearch s = searchRange("SIN(100*X)", -100, 100);
  ASSERT_TRUE(s.complete);
  const std::vector<double> roots = s.roots();
  ASSERT_EQ(roots.size(), 6367u);  // kπ/100 for |k| <= 3183
  for (const double x : roots) EXPECT_THAT(x, support::atPlace(support::piTimes(std::lround(x * 100 / M_PI), 100)));
  EXPECT_LT(s.enclosures / roots.size(), 40u);
}

TEST(SearchRange, DecidesRootsBetweenNeighbouringDoubles) {
  struct Case {
    const char* term;
    std::vector<support::ExactPlace> roots;
    bool signChange;
  };
  const Case cases[] = {
      {"ABS(3*X-1)", {"1/3"}, false},  // a corner at a place that is no double
      {"(X-1/3)^6", {"1/3"}, false},  {"(3*X-1)^4", {"1/3"}, false}, {"ABS(3*X-1)+0.0000000000000001", {}, false},
      {"(X-0.1)^6", {0.1}, false},  // more derivatives vanish than the search encloses
      {"(X-0.1)^7", {0.1}, true},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, -1, 1);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    ASSERT_THAT(s.roots(), support::atPlaces(c.roots)) << c.term;
    if (!c.roots.empty()) {
      EXPECT_EQ(s.found.front().signChange, c.signChange) << c.term;
    }
  }
}

TEST(SearchRange, DecidesARangeOfAFewDoublesAboutARoot) {
  // A range as narrow as the finest pieces elsewhere: 17 doubles about each root of random products, and 3 about
  // a root that lies between two doubles or at one.
  for (const support::FactorTerm& t : support::factorTerms(11, 6)) {
    for (const support::KnownPlace& r : t.roots) {
      const auto apart = [&](const support::KnownPlace& p) { return &p == &r || std::abs(p.x - r.x) > 1e-6; };
      if (!std::all_of(t.roots.begin(), t.roots.end(), apart) || !std::all_of(t.poles.begin(), t.poles.end(), apart)) {
        continue;
      }
      support::FactorTerm narrow = t;
      narrow.from = narrow.to = r.x;
      for (int k = 0; k < 8; ++k) {
        narrow.from = std::nextafter(narrow.from, -1e300);
        narrow.to = std::nextafter(narrow.to, 1e300);
      }
      narrow.roots = {r};
      narrow.poles.clear();
      narrow.gaps.clear();
      expectFoundAsConstructed(narrow);
    }
  }
  const struct {
    const char* term;
    double from, to, root;
  } cases[] = {
      {"X-1.0000000000000002", 1, 1.0000000000000004, 1.0000000000000002},
      {"X-1", 0.9999999999999999, 1.0000000000000002, 1},
      {"X^2-2", 1.4142135623730949, 1.4142135623730954, 1.4142135623730951},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_THAT(s.roots(), ElementsAre(c.root)) << c.term;
  }
}

TEST(SearchRange, TellsCurvesThatMeetFromCurvesThatStayApartWhereTheirDifferenceCancels) {
  // The difference f - g of two curves that share a summand h, f = t + h and g = h: its balls over intervals hold the
  // width of h twice, which hides a minimum of t 10^-15 above 0 and the sign at a root of t.
  struct Case {
    const char* term;
    std::vector<support::ExactPlace> roots;  ///< the numbers of the factors as the doubles the language reads
  };
  const Case cases[] = {
      {"(0.37*(X-3.7221)^2+0.000000000000001)+X^2/7-(X^2/7)", {}},
      {"(0.37*(X-3.7221)^2+0.000000000000001)+SIN(X)-(SIN(X))", {}},
      {"(X-1/3)^2+SIN(X)-(SIN(X))", {"1/3"}},
      // Two meeting points 1.4·10^-8 apart, with the minimum of t between them below 0.
      {"((X-2.225)*(X-2.2250000141687178)*(X-1.4215))+X^2/7-(X^2/7)", {1.4215, 2.225, 2.2250000141687178}},
      {"((X+2.225)*(X+2.2249999971185495)*(X-1.3192))+SIN(X)-(SIN(X))", {-2.225, -2.2249999971185495, 1.3192}},
      // t is 10^-18 in size, and the balls of its derivatives are as wide as those of the parabolas.
      {"((0.001*X+0.002)^3*(0.0015*X-0.0009)^3)+X^2/7-(X^2/7)",
       {-2.0, "0.599999999999999971087942067053215694987699598"}},  // 0.0009/0.0015 of the doubles, mpmath
      // Roots at doubles, where the sines leave only their rounding: at the ends of the range, beside a corner and at
      // a border of the domain.
      {"(X^2-36)+SIN(X)-(SIN(X))", {-6.0, 6.0}},
      {"(ABS(X-1)-0.5)+SIN(X)-(SIN(X))", {0.5, 1.5}},
      {"(SQRT(X+1)*(X-2))+SIN(X)-(SIN(X))", {-1.0, 2.0}},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, -6, 6);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term;
  }
  // Between two bells, 10^-388 above 0 where they meet, the balls of f and of its first derivatives hold 0 at 256
  // bits, while 2048 bits tell f there above 0: no root of order 4.
  const RangeSearch bells =
      searchRange("(2.06*(EXP(0-((X-5.4916)*41)^2)+EXP(0-((X-6.9491)*41)^2)))+X^2/7-(X^2/7)", 6, 6.5);
  EXPECT_TRUE(bells.complete) << mayBeMissing("Nullstellen", bells);
  EXPECT_THAT(bells.roots(), IsEmpty());
  // Beside 1/3 the point precision places the turn within 2^-170, where (X-1/3)^4 is far above e^-700.
  const RangeSearch minimum = searchRange("((X-1/3)^4+EXP(0-700))+X^2/7-(X^2/7)", -10, 10);
  EXPECT_TRUE(minimum.complete) << mayBeMissing("Nullstellen", minimum);
  EXPECT_THAT(minimum.roots(), IsEmpty());
  // A root of order 10 at 447.5297 - 159.5π lies 10^-17 beside a double, where the slope is too small for its sign.
  const RangeSearch tenfold = searchRange("((COS(X-447.5296999999999911779)^2)^5)+X^2/7-(X^2/7)", -55, -52);
  EXPECT_TRUE(tenfold.complete) << mayBeMissing("Nullstellen", tenfold);
  EXPECT_EQ(support::wrongPlaces(tenfold, Place::Root, {support::piTimes(447.5296999999999911779, -319, 2)}), "");
  // Beside 0 the doubles lie so close to such a root that the slope at both is below the rounding of the sines at the
  // precision of places between doubles: the root 8480.74599999999918509275 - 2699.5π is 2.1·10^-19 beside the double
  // listed, and counts ten times.
  const RangeSearch nearZero = searchRange("((COS(X-8480.74599999999918509275)^2)^5+SIN(X))-(SIN(X))", -1, 1);
  EXPECT_TRUE(nearZero.complete) << mayBeMissing("Nullstellen", nearZero);
  ASSERT_THAT(nearZero.roots(), ElementsAre(0.016631634352337863));
  EXPECT_EQ(nearZero.found.front().multiplicity, 10);
  // A millionth beside its 64 roots of order 25, π apart, the values are 10^-150, below the rounding of the parabolas
  // at any precision the search affords: none of those doubles is a root, and what cannot be told is named.
  const RangeSearch flat = searchRange("((COS(X-7792.041)^5)^5)+X^2/7-(X^2/7)", -100, 100);
  const std::vector<double> roots = flat.roots();
  for (std::size_t i = 1; i < roots.size(); ++i) EXPECT_GT(roots[i] - roots[i - 1], 3) << roots[i];
  EXPECT_TRUE(flat.complete ? roots.size() == 64 : !flat.undecided.empty()) << roots.size();
}

// Each of these was once lost or miscounted: a double root between two doubles where f' at the nearer one is too small
// for 64 bits, and roots of order 8 and 25, more than the four derivatives a search first looks at.
TEST(SearchRange, CountsEachRootAsOftenAsItsFactorOccurs) {
  struct Case {
    const char* term;
    double from, to;
    std::vector<support::ExactPlace> roots;
    int multiplicity;
  };
  std::vector<support::ExactPlace> cosine;  // 554933.8424 + π/2 + nπ, for the double 554933.8424
  const double pi = std::acos(-1.0), shift = 554933.8424;
  for (long n = std::lround(std::ceil((-100 - shift - pi / 2) / pi)); shift + pi / 2 + n * pi < 100; ++n) {
    cosine.push_back(support::piTimes(shift, 2 * n + 1, 2));
  }
  // -6474.8223 + nπ/3, whose root beside 0 lay in a crowd of undecided intervals
  std::vector<support::ExactPlace> sine;
  for (long n = std::lround(std::ceil((-10 + 6474.8223) * 3 / pi)); - 6474.8223 + n * pi / 3 < 10; ++n) {
    sine.push_back(support::piTimes(-6474.8223, n, 3));
  }
  // -c/d and f/e of the doubles of the coefficients, from mpmath at 60 digits.
  const Case cases[] = {
      {"(25.93635549527083128396*X+73.01175317101892403571)^2",
       -8,
       8,
       {"-2.8150351804181470424975872439376037254270066"},
       2},
      {"SIN(3*(X+6474.8223))^9", -10, 10, sine, 9},
      {"(0.00000105994407735048*X-0.55449318137975089904)^2",
       -943446,
       943446,
       {"523134.374000000010671124858439536801226152118"},
       2},
      {"(X-0.1)^8", -1, 1, {0.1}, 8},
      {"(COS(X-554933.8424)^5)^5", -100, 100, cosine, 25},
  };
  for (const Case& k : cases) {
    const RangeSearch s = searchRange(k.term, k.from, k.to);
    EXPECT_TRUE(s.complete) << k.term << ": " << mayBeMissing("Nullstellen", s);
    ASSERT_EQ(support::wrongPlaces(s, Place::Root, k.roots), "") << k.term;
    for (const RangeFinding& r : s.found) {
      EXPECT_EQ(r.multiplicity, k.multiplicity) << k.term << " at " << r.x;
      EXPECT_EQ(r.signChange, k.multiplicity % 2 == 1) << k.term << " at " << r.x;
    }
  }
}

TEST(SearchRange, TellsAnOscillationFromARemovableGap) {
  // cos(1/x) vanishes at 1/((k + ½)π) for every k: the crowd about 0 is named, every root outside it listed.
  const RangeSearch oscillation = searchRange("COS(1/X)", -1, 1);
  EXPECT_FALSE(oscillation.complete);
  ASSERT_EQ(oscillation.undecided.size(), 1u);
  const Stretch around = oscillation.undecided.front();
  EXPECT_TRUE(around.from < 0 && around.to > 0 && around.to < 0.01);
  EXPECT_THAT(oscillation.gaps, IsEmpty());
  const double pi = std::acos(-1.0);
  std::size_t outside = 0;
  for (int k = 0; 1 / ((k + 0.5) * pi) > around.to; ++k) outside += 2;
  std::size_t listedOutside = 0;
  for (const double x : oscillation.roots()) {
    const long k = std::lround(1 / (std::abs(x) * pi) - 0.5);
    EXPECT_THAT(std::abs(x), support::atPlace(support::overPi(2, 2 * k + 1)));
    listedOutside += x < around.from || x > around.to;
  }
  EXPECT_EQ(listedOutside, outside);
  // The slope of sin(x)/x changes its sign across its removable gap, where it has no value: no root there.
  const RangeSearch slope = searchRange(terms::ableitung("SIN(X)/X"), -7, 7);
  EXPECT_TRUE(slope.complete) << mayBeMissing("Nullstellen", slope);
  // The roots of tan x = x beside 0, from mpmath's findroot at 60 digits.
  EXPECT_THAT(slope.roots(), support::atPlaces({"-4.49340945790906417530788092728032208221558387",
                                                "4.49340945790906417530788092728032208221558387"}));
  EXPECT_THAT(slope.gaps, ElementsAre(0));
}

// A place without a value stands alone only as far as the enclosures prove each side of it free of roots: the signs
// at places spread beside the gap of ((X-1)/(X-1))·(x-a)·(x-b), with a and b the doubles 1 + 9·2^-52 and 1 + 10·2^-52,
// all missed the two roots between them. What the place is, the limits on its two sides tell: sin x / x and
// (1 - cos x)/x² tend to 1 and 1/2, e^(-1/x²)/x² to 0, |x|/x + 2 jumps from 1 to 3 and sgn(x)·x/x from -1 to 1,
// ln|x| falls beyond every bound. cos(1/x) has no limit at 0, and its roots 1/((k + ½)π) crowd towards it; those of
// x·sin(1/x), 1/(kπ), crowd towards a gap, since it tends to 0.
TEST(SearchRange, TellsWhatLiesBesideAHoleByProof) {
  enum class Beside : std::uint8_t { Gap, Jump, Pole, Crowd, CrowdAndGap };
  struct Case {
    const char* term;
    double from, to, place;
    Beside kind;
    bool decided;
    std::vector<double> roots{};
  };
  const double pi = std::acos(-1.0), a = 1 + 9 * 0x1p-52, b = 1 + 10 * 0x1p-52;
  const Case cases[] = {
      {"SIN(X)/X", -1, 1, 0, Beside::Gap, true},
      {"(1-COS(X))/X^2", -3, 3, 0, Beside::Gap, true},
      {"X/X", -3, 7, 0, Beside::Gap, true},
      {"EXP(0-1/X^2)/X^2", -3, 3, 0, Beside::Gap, true},
      {"ABS(X)/X+2", -3, 3, 0, Beside::Jump, true},
      {"ABS(X)/X+2", -0.5, 2, 0, Beside::Jump, true},
      {"SGN(X)*X/X", -3, 3, 0, Beside::Jump, true},
      {"LN(ABS(X))", -0.5, 0.5, 0, Beside::Pole, true},
      {"COS(1/X)", -0.5, 2, 0, Beside::Crowd, false},
      {"X*SIN(1/X)", -0.5, 2, 0, Beside::CrowdAndGap, false},
      {"((X-1)/(X-1))*(X-1.000000000000002)*(X-1.0000000000000022)", 0, 3, 1, Beside::Gap, false, {a, b}},
      // Roots within 10^-15 of a gap are no part of it: the two at the doubles nearest 2.2·10^-19 and 2.3·10^-19.
      {"(X/X)*(X-0.00000000000000000022)*(X-0.00000000000000000023)", -3, 3, 0, Beside::Gap, true, {2.2e-19, 2.3e-19}},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    const auto at = [&](Place kind) { return listedAt(s, kind, c.place); };
    const auto named = [&](double x) {
      return std::any_of(s.undecided.begin(), s.undecided.end(),
                         [&](const Stretch& u) { return u.from <= x && x <= u.to; });
    };
    const bool crowd = c.kind == Beside::Crowd || c.kind == Beside::CrowdAndGap;
    const bool gap = c.kind == Beside::Gap || c.kind == Beside::CrowdAndGap;
    EXPECT_TRUE(s.complete || !c.decided) << c.term << ": " << mayBeMissing("Nullstellen", s);
    // Where the search may name the place, it need not list the gap; it never lists one that is not there.
    EXPECT_EQ(gapAt(s, c.place) || (gap && !c.decided && named(c.place)), gap) << c.term;
    EXPECT_EQ(at(Place::Jump), c.kind == Beside::Jump) << c.term;
    EXPECT_EQ(at(Place::Pole), c.kind == Beside::Pole) << c.term;
    EXPECT_TRUE(named(c.place) || !crowd) << c.term;
    for (const double root : c.roots) {
      EXPECT_TRUE(named(root) || listedAt(s.roots(), root))
          << c.term << ": " << root << " " << mayBeMissing("Nullstellen", s);
    }
    for (const double x : s.roots()) {
      if (c.kind == Beside::Crowd || c.kind == Beside::CrowdAndGap) {
        // Each listed root is one of the crowd's: 1/((k + ½)π) or 1/(kπ) for a whole k.
        const double shift = c.kind == Beside::Crowd ? 0.5 : 0;
        const long k = std::lround(1 / (std::abs(x) * pi) - shift);
        const support::ExactPlace root = shift == 0 ? support::overPi(1, k) : support::overPi(2, 2 * k + 1);
        EXPECT_THAT(std::abs(x), support::atPlace(root)) << c.term;
      } else if (c.roots.empty()) {
        EXPECT_GT(std::abs(x - c.place), 0.1) << c.term << ": " << x;
      } else {
        EXPECT_THAT(c.roots, testing::Contains(x)) << c.term;
      }
    }
  }
}

// A place found within 10^-15 of a removable gap belongs to it only where it touches the doubles about the gap: a root
// between two doubles clear of them, with values of opposite signs at both, is apart from it, and so is a pole, which
// the growth of the least values proves. e^-36 = 2.3·10^-16 and e^-37 (mpmath); the gap at 0 stays. Where f only
// touches 0 there, the ball that holds 0 may do so for the cancelling beside the gap alone, and the place is named.
TEST(SearchRange, KeepsThePlacesApartFromARemovableGapWithinAHairOfIt) {
  const support::ExactPlace e36 = "2.3195228302435693883122636097380800411365160774211e-16",
                            minusE36 = "-2.3195228302435693883122636097380800411365160774211e-16",
                            e37 = "8.5330476257440657942780498229412441657969597670687e-17";
  const struct {
    const char* term;
    std::vector<support::ExactPlace> roots, poles;
  } cases[] = {
      {"(X/X)*(X-EXP(0-36))", {e36}, {}},
      {"(SIN(X)/X)*(X-EXP(0-36))", {e36}, {}},
      {"(X/X)*(X+EXP(0-36))*(X-EXP(0-37))", {minusE36, e37}, {}},
      {"(X/X)/(X-EXP(0-36))", {}, {e36}},
      // Within the finest width beside the gap, where pieces that close in on it decide the roots.
      {"(X/X)*(X-EXP(0-60))", {"8.7565107626965203384887328007391660365571074817818e-27"}, {}},
      {"(X/X)*(X^2-EXP(0-100))",
       {"-1.9287498479639177830173428165270125747528326512303e-22",
        "1.9287498479639177830173428165270125747528326512303e-22"},
       {}},
  };
  for (const auto& c : cases) {
    const RangeSearch s = searchRange(c.term, -1, 2);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "") << c.term;
    EXPECT_EQ(support::wrongPlaces(s, Place::Pole, c.poles), "") << c.term;
    EXPECT_THAT(s.gaps, ElementsAre(0)) << c.term;
  }
  const RangeSearch touching = searchRange("(X/X)*(X-EXP(0-36))^2", -1, 2);
  EXPECT_TRUE(std::ranges::any_of(touching.undecided, [&](const Stretch& u) {
    return support::holds({u.from, u.to}, e36);
  })) << mayBeMissing("Nullstellen", touching);
}

TEST(SearchRange, ProvesTheSlopesBesideARemovableGapWhosePartsCancelThere) {
  // Beside 0 these slopes are -x/12, 2x/3 and x/60 and a little more: each changes its sign across the gap of its
  // term and has no root on -1..1, where the balls of the parts of each cancel beside 0 at every precision.
  for (const char* term : {"(1-COS(X))/X^2", "SIN(X)/X-COS(X)", "(SIN(X)-X)/X^3"}) {
    const RangeSearch slope = searchRange(terms::ableitung(term), -1, 1);
    EXPECT_TRUE(slope.complete) << term << ": " << mayBeMissing("Nullstellen", slope);
    EXPECT_THAT(slope.roots(), IsEmpty()) << term;
    EXPECT_THAT(slope.gaps, ElementsAre(0)) << term;
  }
}

TEST(SearchRange, ProvesAGapWhereOnlyTheBallOfPiKeepsTheFirstCoefficientFromZero) {
  // (arccos x - π/2)/x = -arcsin x/x: a gap at 0, where the first coefficient of the numerator, π/2 - π/2, is no
  // exact ball at any precision; its slope is -x/3 and a little more beside 0, with no root on -1..1. Beside it, e^-100
  // in the numerator makes a pole of the gap.
  const std::string f = "(ARCCOS(X)-PI/2)/X";
  const RangeSearch slope = searchRange(terms::ableitung(f), -1, 1);
  EXPECT_TRUE(slope.complete) << mayBeMissing("Nullstellen", slope);
  EXPECT_THAT(slope.roots(), IsEmpty());
  EXPECT_THAT(slope.gaps, ElementsAre(0));
  const RangeSearch pole = searchRange("(ARCCOS(X)-PI/2+EXP(0-100))/X", -1, 1);
  EXPECT_THAT(pole.gaps, IsEmpty());
  EXPECT_TRUE(std::ranges::any_of(pole.found, [](const RangeFinding& p) { return p.kind == Place::Pole && p.x == 0; }));
}

namespace {

/// Between two crests of the cosine f falls from x³ - 2 < 0 to x³ > 0 at the trough and back: one root on each side of
/// each trough below the cube root of 2, and none beyond it. A period whose pair is not listed must meet a stretch
/// named undecided.
void expectTheRootsOfTheTroughs(const RangeSearch& s) {
  constexpr double a = 463842.6706, b = 1.4044;
  const std::vector<double> roots = s.roots();
  const double pi = std::acos(-1.0), halfPeriod = pi / a;
  const auto named = [&](double from, double to) {
    return std::any_of(s.undecided.begin(), s.undecided.end(),
                       [&](const Stretch& u) { return u.from <= to && from <= u.to; });
  };
  const auto listedIn = [&](double from, double to) {
    return std::lower_bound(roots.begin(), roots.end(), to) - std::lower_bound(roots.begin(), roots.end(), from);
  };
  int unaccounted = 0, wrong = 0;
  std::ptrdiff_t judged = 0;
  for (int k = 0;; ++k) {
    const double trough = ((2 * k + 1) * pi + b) / a;
    if (trough >= std::cbrt(2.0)) break;
    const auto before = listedIn(trough - halfPeriod, trough), after = listedIn(trough, trough + halfPeriod);
    judged += before + after;
    if (before > 1 || after > 1) ++wrong;
    if ((before != 1 || after != 1) && !named(trough - halfPeriod, trough + halfPeriod)) ++unaccounted;
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(unaccounted, 0) << mayBeMissing("Nullstellen", s);
  // Every listed root lies in the period of some trough.
  EXPECT_EQ(judged, static_cast<std::ptrdiff_t>(roots.size()));
  EXPECT_TRUE(std::all_of(roots.begin(), roots.end(), [](double x) { return x > 0 && x < std::cbrt(2.0); }));
}

}  // namespace

// x³ - x/x - cos⁵(ax - b) is x³ > 0 at each trough of the cosine right of 0 and below 0 at each crest, so that every
// trough between 0 and the cube root of 2 holds two roots, 3.4·10^-7 apart at x = 0.25; the removable gap of x/x at 0
// lies among them, and the places spread about it all fall between the troughs. Each trough's pair is listed, or the
// trough lies where roots are named as missing; on -12..12 the cluster about the gap reached past 0.05 and was taken
// for the gap alone.
TEST(SearchRange, ListsOrNamesTheRootsOfAFastOscillationBesideARemovableGap) {
  for (const double end : {10.0, 12.0}) {
    SCOPED_TRACE(end);
    expectTheRootsOfTheTroughs(searchRange("X^3-X/X-COS(463842.6706*X-1.4044)^5", -end, end));
  }
}

TEST(SearchRange, NamesRootsThatCrowdTowardsABorderOfTheDomain) {
  // sin(ln(x - 1)) vanishes at 1 + e^(-kπ) for every k, ever nearer to the border of its domain at 1: the roots that
  // the doubles beside 1 tell apart are listed, the crowd beside the border is named, and the border is no root.
  const RangeSearch s = searchRange("SIN(LN(X-1))", 0, 3);
  EXPECT_FALSE(s.complete);
  ASSERT_FALSE(s.undecided.empty());
  const Stretch crowd = s.undecided.front();
  EXPECT_LE(crowd.from, std::nextafter(1.0, 2.0));
  EXPECT_GT(crowd.to, 1);
  EXPECT_LT(crowd.to, 1 + 1e-9);
  const double pi = std::acos(-1.0);
  std::size_t beyond = 0;
  for (int k = 0; std::exp(-k * pi) > crowd.to - 1; ++k) ++beyond;
  // 1 + e^(-kπ) from k = 0 on, mpmath at 60 digits.
  const std::vector<std::string> known = {"2.0",
                                          "1.04321391826377224977441773717172801127572811",
                                          "1.00186744273170798881443021293482703039342281",
                                          "1.00008069951757030459923920503392434662395298",
                                          "1.0000034873423562089954917752662652081277882",
                                          "1.00000015070172753900646107481166194778582777",
                                          "1.00000000651241213607990072821216331671703715",
                                          "1.0000000002814268457485552721091176409011745",
                                          "1.00000000001216155670940930839740555047525885",
                                          "1.00000000000052554851760064485552225283588735",
                                          "1.00000000000002271101068324093838679275239094",
                                          "1.00000000000000098143175935323226825921271417"};
  for (const double x : s.roots()) {
    EXPECT_GT(x, crowd.to);
    const auto k = static_cast<std::size_t>(std::lround(-std::log(x - 1) / pi));
    ASSERT_LT(k, known.size()) << x;
    EXPECT_THAT(x, support::atPlace(known[k]));
  }
  EXPECT_EQ(s.roots().size(), beyond);
  // sin(1/x) vanishes at 1/(kπ), crowding towards 0, where the range ends: every root listed is one of them.
  const RangeSearch waves = searchRange("SIN(1/X)", 0, 1);
  EXPECT_FALSE(waves.complete);
  for (const double x : waves.roots()) EXPECT_THAT(x, support::atPlace(support::overPi(1, std::lround(1 / (x * pi)))));
}

TEST(SearchRange, DecidesWhereOnlyAPartOfTheTermPassesTheLanguagesLimit) {
  // The third derivative of x³/(x²-1) = x + (1/(x-1) + 1/(x+1))/2 is -3·((x-1)^-4 + (x+1)^-4): below 0 throughout,
  // with poles at ±1. Its text holds (x²-1)^8, whose products the language refuses beyond 10^10, far from the poles.
  const std::string third = terms::ableitung(terms::ableitung(terms::ableitung("X^3/(X^2-1)")));
  const RangeSearch s = searchRange(third, -10, 10);
  EXPECT_TRUE(s.complete) << mayBeMissing("Nullstellen", s);
  EXPECT_THAT(s.roots(), IsEmpty());
  EXPECT_EQ(support::wrongPlaces(s, Place::Pole, {-1.0, 1.0}), "");
  // e^x - 10^10 lies within 3·10^-44 of the limit -10^10 at -100, which has values, and reaches +10^10 at ln(2·10^10).
  for (const char* term : {"EXP(X)-10^10", "10^10-EXP(X)"}) {
    const RangeSearch limit = searchRange(term, -100, 100);
    EXPECT_TRUE(limit.complete) << term << ": " << mayBeMissing("Nullstellen", limit);
    // 10·ln 10, mpmath
    EXPECT_THAT(limit.roots(), ElementsAre(support::atPlace("23.0258509299404568401799145468436420760110149"))) << term;
    EXPECT_EQ(support::wrongPlaces(limit, Place::Edge, {"23.718998110500402149597146668301818644086515"}), "")
        << term;  // ln(2·10^10), mpmath
  }
  // The same beside a sine that cancels, which widens the balls over every interval beyond the limit: two curves that
  // stay 10^10 apart have no meeting point.
  const RangeSearch apart = searchRange("((EXP(X-30)-10^10)+SIN(X))-(SIN(X))", -6, 6);
  EXPECT_TRUE(apart.complete) << mayBeMissing("Nullstellen", apart);
  EXPECT_THAT(apart.found, IsEmpty());
  // The language refuses 2·e^(30x²) where e^(30x²) passes 10^10 / 2, beyond ±√(ln(5·10^9)/30): the values lie
  // between two borders, and neither end of the range has one.
  const RangeSearch between = searchRange("2*EXP(30*X^2)", -1, 1);
  EXPECT_TRUE(between.complete) << mayBeMissing("Nullstellen", between);
  const std::string border = "0.862799778808898233767146994785101538515238013";  // mpmath
  EXPECT_EQ(support::wrongPlaces(between, Place::Edge, {"-" + border, border}), "");
  // x^(1/x) is refused below e^-16, where ln(x)/x < -16, left of W(16)/16 = 0.12832454484141554 (mpmath), but for
  // whole exponents: at 1/8 it is 8^-8 alone. Two borders where one end of the range has values and the other none.
  const RangeSearch powers = searchRange("X^(1/X)", 0.12, 0.2);
  EXPECT_TRUE(powers.complete) << mayBeMissing("Nullstellen", powers);
  EXPECT_EQ(support::wrongPlaces(powers, Place::Edge, {0.125, "0.128324544841415536704848316066606482221867441"}), "");
}

/// The two neighbouring doubles about a place of mathematics, given to more digits than a double holds: a search lists
/// a border, or a root, between two doubles at one of them.
testing::Matcher<double> besideThePlace(const char* digits) {
  const long double place = std::strtold(digits, nullptr);
  double below = static_cast<double>(place);
  if (below > place) below = std::nextafter(below, -std::numeric_limits<double>::infinity());
  return testing::AnyOf(below, std::nextafter(below, std::numeric_limits<double>::infinity()));
}

/// A term whose values the language refuses only for their size, with the places where they reach its limit of 10^10
/// and its roots, each solved exactly (by mpmath at 50 digits).
struct SizeBorderCase {
  const char* term;
  double from, to;
  std::vector<const char*> edges, roots;
};

TEST(SearchRange, FindsEveryBorderOfTheLanguagesLimitByItsEnclosures) {
  const std::vector<SizeBorderCase> cases = {
      // 2·e^(30x²) = 10^10 at x = ±√(ln(5·10^9)/30).
      {"2*EXP(30*X^2)", -1, 1, {"-0.8627997788088982337671469947851", "0.8627997788088982337671469947851"}, {}},
      // 2u³ - 3u² = 10^10 with u = e^(10x²), and 0 where 2u = 3, at ±√(ln(3/2)/10): two borders and two roots.
      {"2*EXP(30*X^2)-3*EXP(20*X^2)",
       -2,
       2,
       {"-0.8628167260577447848155315241891", "0.8628167260577447848155315241891"},
       {"-0.2013616418556832243575317582447", "0.2013616418556832243575317582447"}},
      // 1000·e^(20 sin x) = 10^10 where sin x = ln(10^7)/20: at arcsin of it and π minus it, in each period.
      {"1000*EXP(20*SIN(X))",
       0,
       22,
       {"0.9372021148368431210130037568824", "2.204390538752950117449639626397", "7.220387422016429597938290523441",
        "8.487575845932536594374926392956", "13.50357272919601607486357729000", "14.77076115311212307130021315952",
        "19.78675803637560255178886405656", "21.05394646029170954822549992607"},
       {}},
      // 1 + 1.8·10^10·e^(-t²) passes 10^10 for |t| < √(ln(1.8·10^10/(10^10-1))), t = 10^8·(x - 0.3): a stretch
      // without values 1.5·10^-8 wide, which places spread over an interval pass by.
      {"1+2*(9000000000*EXP(0-(100000000*(X-0.3))^2))",
       -4,
       4,
       {"0.2999999923332753622914442760094", "0.3000000076667246155040952314874"},
       {}},
      // sinh x = 10^10 at arsinh(10^10).
      {"SINH(X)", 0, 30, {"23.71899811050040214959964666830"}, {"0"}},
      // Bi passes 10^10 at 10.96 and is 1,9·10^37 at 25.77, from where on the language gives 10^10 itself: its values
      // start again there, and none of them is 5.
      {"BI(X)-5", 20, 40, {"25.77"}, {}},
      // -10^10 + e^x has values down to -30, within 10^-3 of the limit, beside sines that cancel, which widen every
      // ball over an interval beyond the limit; it reaches +10^10 at ln(2·10^10).
      {"((EXP(X)-10^10)+SIN(X))-(SIN(X))",
       -30,
       30,
       {"23.71899811050040214959714666830"},
       {"23.02585092994045684017991454684"}},
  };
  for (const SizeBorderCase& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    const std::vector<double> edges = placesOf(s, Place::Edge), roots = s.roots();
    ASSERT_EQ(edges.size(), c.edges.size()) << c.term;
    for (std::size_t k = 0; k < edges.size(); ++k) EXPECT_THAT(edges[k], besideThePlace(c.edges[k])) << c.term;
    ASSERT_EQ(roots.size(), c.roots.size()) << c.term;
    for (std::size_t k = 0; k < roots.size(); ++k) EXPECT_THAT(roots[k], besideThePlace(c.roots[k])) << c.term;
  }
  // x² reaches 10^10 at 10^5, a double, where 10^-10·x² has no value: the values end at the double below, and fall
  // towards 0 there.
  const RangeSearch square = searchRange("1-0.0000000001*X^2", -2e5, 2e5);
  EXPECT_TRUE(square.complete) << mayBeMissing("Nullstellen", square);
  EXPECT_THAT(square.roots(), ElementsAre(std::nextafter(-1e5, 0.0), std::nextafter(1e5, 0.0)));
  // A factor of 10^11 refuses every value, e^(x²+30) passes e^30 > 10^10 everywhere, and e^(30x²) passes 10^10
  // beyond ±√(ln(10^10)/30) = ±0.876087.
  for (const auto& [term, from, to] :
       std::vector<std::tuple<const char*, double, double>>{{"10^11*X^2-10^11", -10, 10},
                                                            {"(10^11*X^2-10^11)/(10^11*X-10^11)", -10, 10},
                                                            {"EXP(X^2+30)", -3, 3},
                                                            {"2*EXP(30*X^2)", 0.877, 1}}) {
    const RangeSearch refused = searchRange(term, from, to);
    EXPECT_TRUE(refused.withoutValues()) << term << ": " << mayBeMissing("Nullstellen", refused);
  }
}

/// Where the language clamps a part at 10^10 and goes on with that value, what it reads is no value of the term: the
/// roots there are those of mathematics, each solved by mpmath at 50 digits, and a clamped 0 is none.
TEST(SearchRange, ListsTheRootsWhereTheLanguageClampsAPart) {
  struct Case {
    const char* term;
    double from, to;
    std::vector<const char*> roots;
  };
  const std::vector<Case> cases{
      // x^99 = 10^10 at 10^(10/99), where x^100 is clamped, from 10^(1/10) on.
      {"X^100/X-10000000000", 0.5, 30, {"1.2618568830660204256568920633419662450802491171466"}},
      // ln(x)^100 = 10^10·x, where ln(x)^100 is clamped, from e^(10^(1/10)) = 3.5216 on.
      {"(LN(X))^100/X-10000000000", 1.5, 4, {"3.5789895091354837298746515732129952831378174068913"}},
      // x^12 = e^x, where x^12 is clamped, from 10^(5/6) = 6.81 on.
      {"X^12/EXP(X)-1", 10, 60, {"45.923802726973720076503129818675834779673266821716"}},
      // e^x = 10^11, beyond the clamp of e^x - 10^11 itself.
      {"EXP(X)-100000000000", 0.5, 30, {"25.328436022934502524197906001528006283612116374917"}},
      // The clamped reading 10^10/x - 5·10^9 is 0 at 2; x^99 passes 5·10^9 at 1.2524, left of the range.
      {"X^100/X-5000000000", 1.3, 30, {}},
      {"5000000000-X^100/X", 1.3, 30, {}},
  };
  for (const Case& c : cases) {
    const RangeSearch s = searchRange(c.term, c.from, c.to);
    EXPECT_TRUE(s.complete) << c.term << ": " << mayBeMissing("Nullstellen", s);
    std::vector<testing::Matcher<double>> roots;
    for (const char* root : c.roots) roots.push_back(besideThePlace(root));
    EXPECT_THAT(s.roots(), ElementsAreArray(roots)) << c.term;
  }
}

/// A derivative searched with the term it comes from, and what mathematics knows of it.
struct DerivativeCase {
  std::string function;
  int order = 1;
  std::string text;  ///< as the window searches it: the derivative of `function`, unless typed otherwise
  double from = -10, to = 10;
  std::vector<support::ExactPlace> roots{}, poles{};
  std::vector<double> gaps{};
  bool vanishes = false;
};

std::string derived(const std::string& f, int order) {
  std::string d = f;
  for (int k = 0; k < order; ++k) d = terms::ableitung(d);
  return d;
}

TEST(SearchRange, EnclosesADerivativeFromTheSeriesOfTheTermItComesFrom) {
  const std::string quotient = "X^3/(X^2-1)";  // x + (1/(x-1) + 1/(x+1))/2
  const std::string twoDips = "EXP(0-((X-3.3)*100)^2)+EXP(0-((X+3.3)*100)^2)";
  // √3, √(c/3) for the double c of 1.23456789012345, the zeros of (2 - x²)sin x - 2x·cos x and 3.3 ± 1/(100√2)
  // for the double 3.3, from mpmath at 60 digits.
  const std::string root3 = "1.73205080756887729352744634150587236694280525";
  const std::string typed = "0.641500296212831073777633020576750136441937993";
  const DerivativeCase cases[] = {
      // f' = x²(x²-3)/(x²-1)², f'' = 2x(x²+3)/(x²-1)³, f''' = -3((x-1)^-4 + (x+1)^-4)
      {quotient, 1, derived(quotient, 1), -10, 10, {"-" + root3, 0.0, root3}, {-1.0, 1.0}},
      {quotient, 2, derived(quotient, 2), -10, 10, {0.0}, {-1.0, 1.0}},
      {quotient, 3, derived(quotient, 3), -10, 10, {}, {-1.0, 1.0}},
      // (sin x/x)'' vanishes where tan x = 2x/(2 - x²), and has the gap of sin x/x at 0.
      {"SIN(X)/X",
       2,
       derived("SIN(X)/X", 2),
       -7,
       7,
       {"-5.94036999057271249715324110127497385761228466", "-2.08157597781810061053764960156859949761791503",
        "2.08157597781810061053764960156859949761791503", "5.94036999057271249715324110127497385761228466"},
       {},
       {0}},
      // The line x + 1 with its gap at 1: its second derivative is 0 wherever it has a value.
      {"(X^2-1)/(X-1)", 2, derived("(X^2-1)/(X-1)", 2), -3, 3, {}, {}, {1}, true},
      // The text keeps the coefficient as typed, 3x² - 1.23456789012345: the roots of ±√(c/3).
      {"X^3-1.23456789012345*X", 1, derived("X^3-1.23456789012345*X", 1), -2, 2, {"-" + typed, typed}},
      // A derivative typed by hand that is none: the root is that of the text, 1, and not that of 2x.
      {"X^2", 1, "X-1", -2, 2, {1.0}},
      // Two narrow dips far apart, whose tails lie far below the doubles: f' is 0 at their middles and between them,
      // f'' where each turns, 1/(100·√2) from its middle; the tails keep their signs out to the ends.
      {twoDips, 1, derived(twoDips, 1), -10, 10, {-3.3, 0.0, 3.3}},
      {twoDips,
       2,
       derived(twoDips, 2),
       -10,
       10,
       {"-3.30707106781186529760832450359600202261178146", "-3.29292893218813434712030761635390504182608475",
        "3.29292893218813434712030761635390504182608475", "3.30707106781186529760832450359600202261178146"}},
      // (e^x/x^100)'' = e^x·x^-102·((x - 100)² + 100) > 0, and beyond every bound towards 0.
      {"EXP(X)/X^100", 2, derived("EXP(X)/X^100", 2), -10, 10, {}, {0.0}},
  };
  for (const DerivativeCase& c : cases) {
    SCOPED_TRACE(c.text + " as derivative " + std::to_string(c.order) + " of " + c.function);
    const RangeSearch s = searchRange(c.text, c.from, c.to, {.derivativeOf = c.function, .derivativeOrder = c.order});
    EXPECT_TRUE(s.complete) << mayBeMissing("Nullstellen", s);
    EXPECT_EQ(s.vanishes, c.vanishes);
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, c.roots), "");
    EXPECT_EQ(support::wrongPlaces(s, Place::Pole, c.poles), "");
    EXPECT_EQ(s.gaps, c.gaps);
  }
}

TEST(SearchRange, ListsNoRootThatOnlyTheDoubleOfPiWouldMake) {
  // sin(πx)/(x - 1) has a removable gap at 1, where its slope tends to 0 and its curvature to π³/3. The double of π
  // would leave sin(π·x) 1.2·10^-16 at 1, and the texts of f' and f'' roots at 1 + 2.28·10^-6 and 1 - 2.87·10^-6 that
  // the term does not have: f' = (sin t - t·cos t)/(x - 1)² with t = π(x - 1), which keeps its sign on (0, π], and its
  // other roots solve tan t = t. Those are listed (mpmath), and nothing beside the gap.
  const std::string f = "SIN(PI*X)/(X-1)";
  const std::vector<std::vector<support::ExactPlace>> roots = {
      {"-1.4590240329567613794454690325868205149472898", "-0.430296653124202757772198445458548368922031532"},
      {"-1.93030992812434105637113657095470244024147799", "-0.890878495588805779429784081399908352374719586",
       "0.337413787417807619103156564137424643544154741", "1.66258621258219238089684343586257535645584526"}};
  for (const int order : {1, 2}) {
    SCOPED_TRACE(order);
    const RangeSearch s =
        searchRange(derived(f, order), -2, 2, {.withoutLimits = true, .derivativeOf = f, .derivativeOrder = order});
    EXPECT_EQ(support::wrongPlaces(s, Place::Root, roots[order - 1]), "");
    EXPECT_TRUE(s.complete) << mayBeMissing("Nullstellen", s);
  }
}

/// The term read by MPFR at two precisions each for ordinary places and for those far from 1, where a random term
/// cancels far more, as COS(X)-1+0.0012*X does at 10^-300.
struct ExactReadings {
  struct Twice {
    Twice(const std::string& term, int bits) : fine(term, bits), finer(term, 2 * bits) {}
    support::ExactTerm fine, finer;
  };
  explicit ExactReadings(const std::string& term) : ordinary(term, 512), far(term, 4096) {}
  Twice ordinary, far;
};

/// The sign of the term at x, 0 where it has no value or the two precisions disagree.
int signAt(const ExactReadings& f, double x) {
  const ExactReadings::Twice& reading = x != 0 && std::abs(std::ilogb(x)) > 64 ? f.far : f.ordinary;
  const std::optional<int> sign = reading.fine.signAt(x);
  return sign && sign == reading.finer.signAt(x) ? *sign : 0;
}

/// What a search says of a term, checked against its exact values at random places: between two neighbouring places
/// that it lists or names the sign stays the same, and at a root where it changes, the values at the doubles beyond
/// its bracket, or beside it, have opposite signs.
std::string inconsistencies(const std::string& term, double from, double to, std::mt19937& random) {
  const RangeSearch s = searchRange(term, from, to);
  const ExactReadings f(term);
  std::vector<double> cuts{from, to};
  for (const RangeFinding& p : s.found) cuts.push_back(p.x);
  cuts.insert(cuts.end(), s.gaps.begin(), s.gaps.end());
  for (const Stretch& u : s.undecided) cuts.insert(cuts.end(), {u.from, u.to});
  std::sort(cuts.begin(), cuts.end());
  const auto undecided = [&](double x) {
    return std::any_of(s.undecided.begin(), s.undecided.end(),
                       [&](const Stretch& u) { return u.from <= x && x <= u.to; });
  };
  std::ostringstream wrong;
  wrong.precision(17);
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const double lo = cuts[k], hi = cuts[k + 1];
    if (!(lo < hi) || undecided(middle(lo, hi))) continue;
    int seen = 0;
    for (int trial = 0; trial < 6; ++trial) {
      // The listed places themselves may have any sign, as a pole at the double beside it: only those between count.
      const double x = std::uniform_real_distribution(lo, hi)(random);
      if (!(lo < x && x < hi)) continue;
      const int sign = signAt(f, x);
      if (sign != 0 && seen != 0 && sign != seen) wrong << "signs differ between " << lo << " and " << hi << "; ";
      if (sign != 0) seen = sign;
    }
  }
  for (const RangeFinding& p : s.found) {
    // Inside a named stretch roots may crowd closer than any unit, as those of SIN(1/X^2) about 0.
    if (p.kind != Place::Root || !p.signChange || undecided(p.x)) continue;
    const auto [lo, hi] = p.bracket.value_or(std::pair{p.x, p.x});
    const double before = std::nextafter(lo, -INFINITY), after = std::nextafter(hi, INFINITY);
    // Another place listed between them may take the change back.
    const bool crowded =
        std::any_of(cuts.begin(), cuts.end(), [&](double c) { return c != p.x && before <= c && c <= after; });
    const int left = signAt(f, before), right = signAt(f, after);
    if (!crowded && left != 0 && right != 0 && left == right) wrong << "no sign change at the root " << p.x << "; ";
  }
  const std::string text = wrong.str();
  return text.empty() ? text : text + "for " + term + " on [" + std::to_string(from) + ", " + std::to_string(to) + "]";
}

TEST(SearchRange, AgreesWithTheSignsOfRandomTermsAtHighPrecision) {
  for (const unsigned seed : support::testSeeds({2026123113})) {
    std::mt19937 random(seed);
    for (int n = 0; n < 60; ++n) {
      const std::string term = support::randomTerm(random);
      const double range = std::pow(10.0, std::uniform_int_distribution(0, 3)(random));
      EXPECT_EQ(inconsistencies(term, -range, range, random), "") << seed;
    }
  }
}

/// Where the signs at two doubles differ, a listed place or a named stretch lies between them: read at every double
/// of the first stretch beside a border, and in runs further out, where the roots come ever closer towards it.
std::string missedChangesBeside(const std::string& term, double from, double to, double border, double towards) {
  const RangeSearch s = searchRange(term, from, to);
  const ExactReadings f(term);
  std::vector<double> cuts;
  for (const RangeFinding& p : s.found) cuts.push_back(p.x);
  for (const Stretch& u : s.undecided) cuts.insert(cuts.end(), {u.from, u.to});
  const auto cutIn = [&](double lo, double hi) {
    return std::ranges::any_of(cuts, [&](double c) { return lo <= c && c <= hi; });
  };
  const auto named = [&](double x) {
    return std::ranges::any_of(s.undecided, [&](const Stretch& u) { return u.from <= x && x <= u.to; });
  };
  std::ostringstream wrong;
  wrong.precision(17);
  const auto run = [&](double x, int doubles) {
    int last = 0;
    double lastAt = x;
    for (int k = 0; k < doubles; ++k, x = std::nextafter(x, towards)) {
      const int sign = named(x) ? 0 : signAt(f, x);
      if (sign == 0 && named(x)) last = 0;
      if (sign == 0) continue;
      if (last != 0 && sign != last && !cutIn(std::min(lastAt, x), std::max(lastAt, x)))
        wrong << "signs differ between " << lastAt << " and " << x << "; ";
      last = sign;
      lastAt = x;
    }
  };
  run(border, 4000);
  for (int k = 10; k < 60; k += 3) run(border + std::ldexp(towards - border, -k), 64);
  const std::string text = wrong.str();
  return text.empty() ? text : text + "for " + term;
}

// The roots crowd towards a border of the domain where the argument of a sine or cosine there has no bound: ln u / x
// = (k + 1/2)π, 1/√u = kπ and 1/arccos u = (k + 1/2)π have their roots closer than the doubles beside the border,
// which lies between two of them.
TEST(SearchRange, NamesTheRootsThatCrowdTowardsABorderBetweenDoubles) {
  struct Case {
    const char* term;
    double from, to;
    double border, towards;
  };
  for (const Case& c :
       {Case{"COS(LN(96218.3255*X-57.1245)/X)", -1000, 1000, 57.1245 / 96218.3255, 1000},
        Case{"COS(5*LN(3*X-1)/X)", 0, 2, 1.0 / 3, 2}, Case{"SIN(LN(10*X-1)^3)", 0, 1, 0.1, 1},
        Case{"COS(0.001*LN(7*X-2)/(X-0.25))", 0, 1, 2.0 / 7, 1}, Case{"SIN(1/SQRT(3*X-1))", 0, 1, 1.0 / 3, 1},
        Case{"SIN(1/SQRT(1-3*X))", -1, 1, 1.0 / 3, -1}, Case{"COS(1/ARCCOS(3*X))", -0.2, 0.5, 1.0 / 3, -0.2}}) {
    EXPECT_EQ(missedChangesBeside(c.term, c.from, c.to, c.border, c.towards), "");
  }
}

TEST(SearchRange, NamesItsStretchesInWords) {
  RangeSearch s;
  s.complete = false;
  s.undecided = {{4.7123889803846, 4.7123889803849}};
  EXPECT_THAT(mayBeMissing("Lösungen", s), testing::MatchesRegex("Möglicherweise fehlen Lösungen bei 4.712389\\."));
  s.undecided.push_back({7.25, 7.5});
  EXPECT_THAT(
      mayBeMissing("Lösungen", s),
      testing::MatchesRegex("Möglicherweise fehlen Lösungen bei 4.712389 und in einem weiteren Abschnitt bis 7.5\\."));
  // Where every stretch is one place, each is a place.
  s.undecided = {{-3.14159265358979, -3.14159265358979}, {3.14159265358979, 3.14159265358979}};
  EXPECT_THAT(mayBeMissing("Wendepunkte", s),
              testing::MatchesRegex("Möglicherweise fehlen Wendepunkte bei -3.141593 und 3.141593\\."));
  s.undecided.push_back({6.28318530717958, 6.28318530717959});
  EXPECT_THAT(mayBeMissing("Wendepunkte", s),
              testing::MatchesRegex("Möglicherweise fehlen Wendepunkte bei -3.141593 und an 2 weiteren Stellen bis "
                                    "6.283185\\."));
  // Slivers on either side of a place, and stretches that touch in the digits shown, are named once.
  s.undecided = {{-4e-44, -4e-44}, {4e-44, 4e-44}};
  EXPECT_THAT(mayBeMissing("Wendepunkte", s), testing::MatchesRegex("Möglicherweise fehlen Wendepunkte bei 0\\."));
  s.undecided = {{0, 3.7201e-5}, {3.72052e-5, 3.75387e-5}, {0.5, 0.75}};
  EXPECT_THAT(mayBeMissing("Nullstellen", s),
              testing::MatchesRegex("Möglicherweise fehlen Nullstellen zwischen 0 und 0.000038 und in einem weiteren "
                                    "Abschnitt bis 0.75\\."));
  // A stretch that reaches below 0 does not read as beginning at 0.
  s.undecided = {{-1.9185335986549035e-08, 3.719329833984375e-05}};
  EXPECT_THAT(mayBeMissing("Lösungen", s),
              testing::MatchesRegex("Möglicherweise fehlen Lösungen zwischen -0.000000019 und 0.000037\\."));
}

TEST(GapBetween, TellsASteepCrossingFromAPoleAndAJump) {
  EXPECT_EQ(gapBetween("(X-1)^4*(X+2)*(X-3)*1000", -2.01, -1.99), Gap::Steep);
  EXPECT_EQ(gapBetween("1/(X-0.3)", 0.29, 0.31), Gap::Pole);
  EXPECT_EQ(gapBetween("INT(X)", 0.9, 1.1), Gap::Jump);
  EXPECT_EQ(gapBetween("SQRT(X)", -0.1, 0.1), Gap::Jump);
}

TEST(GapBetween, NeverJoinsAcrossAStretchWithoutValues) {
  // SQRT((X-c)^2-w^2) has values at both points and none on the open stretch from c-w to c+w; LN(ABS(X-c)-w) falls
  // beyond every bound at its ends.
  struct Case {
    const char* term;
    double x0, x1;
    Gap gap;
  };
  for (const Case& c :
       {Case{"SQRT(X^2-1)", -1.1, 1.1, Gap::Jump}, Case{"SQRT((X-0.3)^2-0.000001)", 0.29, 0.31, Gap::Jump},
        Case{"SQRT((X-2)^2-0.000000000001)", 1.9, 2.1, Gap::Jump},
        Case{"SQRT((X-5)^2-0.000000000000000001)", 4.999, 5.001, Gap::Jump},
        Case{"LN(ABS(X-0.5)-0.0001)", 0.4, 0.7, Gap::Pole}, Case{"LN(ABS(X+3)-0.0000001)", -3.01, -2.98, Gap::Pole}}) {
    EXPECT_EQ(gapBetween(c.term, c.x0, c.x1), c.gap) << c.term;
    EXPECT_EQ(gapBetween(c.term, c.x1, c.x0), c.gap) << c.term;
  }
  // Beside the stretch the curve is continuous.
  EXPECT_EQ(gapBetween("SQRT(X^2-1)", 1.1, 1.5), Gap::Steep);
  EXPECT_EQ(gapBetween("SQRT((X-2)^2-0.000000000001)", 2.1, 2.2), Gap::Steep);
}

// A root is listed with the decimals that the doubles about it share: atan(10^6) + kπ beside 10^8 are
// 100000002,76969284588…, 100000005,91128549947… and 100000009,05287815306…, and the double listed for the second,
// …5,9112855047, would read …5,911286 at six decimals. Newton's list sorts and cuts its roots; each keeps its bracket.
TEST(RangeSearch, RootsAreListedWithTheDecimalsTheirBracketsProve) {
  FoundRoots found = rootsOf(searchRange("TAN(X)-1000000", 1e8, 1e8 + 10));
  EXPECT_THAT(base::placeTexts(listedRoots(found, 6)),
              testing::ElementsAre("100000002.769693", "100000005.9112855", "100000009.052878"));
  std::reverse(found.roots.begin(), found.roots.end());
  found.roots.resize(2);
  EXPECT_THAT(base::placeTexts(listedRoots(found, 6)), testing::ElementsAre("100000009.052878", "100000005.9112855"));
}

TEST(SearchRange, ARangeThatStartsBesideAStepBetweenDoublesHasItsRootAtTheStartOnlyWhereTheLanguageReadsTheStep) {
  // At the double nearest 238/3, 238/3 - 2^-46/3, the product 3·x is 238 - 2^-46, which rounds to 238: FRAC(3*X) is
  // 0 there. At the double above, 3·x is 238 + 2^-45, exactly a double: FRAC is 2^-45 there, which the meeting form
  // loses against x²/7, and the step lies below the range.
  const double nearest = 238.0 / 3, above = std::nextafter(nearest, 100.0);
  ASSERT_EQ(3 * nearest, 238.0);
  ASSERT_EQ(3 * above - 238, 0x1p-45);
  for (const std::string& term : {std::string("FRAC(3*X)"), std::string("(FRAC(3*X))+X^2/7-(X^2/7)")}) {
    const RangeSearch fromNearest = searchRange(term, nearest, 79.5), fromAbove = searchRange(term, above, 79.5);
    EXPECT_TRUE(fromNearest.complete && fromAbove.complete) << term;
    EXPECT_THAT(fromNearest.roots(), ElementsAre(nearest)) << term;
    EXPECT_THAT(fromAbove.roots(), IsEmpty()) << term;
  }
}

}  // namespace
}  // namespace search
