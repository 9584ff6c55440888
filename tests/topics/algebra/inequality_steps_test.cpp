#include <gmock/gmock.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "support/override.h"
#include "terms/term.h"
#include "terms/term_state.h"
#include "topics/algebra/workbench/equation.h"

// The inequality page beside the steps of INT and FRAC of a monotone argument u, judged by construction: the steps lie
// where u reaches a whole number k, the roots where it reaches k plus the constant, each x = u⁻¹(y) in MPFR, and the
// sign of every piece between them is read from u at the doubles in MPFR.
namespace topics::algebra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Enough for u - k at the doubles beside 0, where 2^x leaves 1 by 2^-1074·ln 2.
constexpr mpfr_prec_t kBits = 1400;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// A number in MPFR, freed with it.
struct Big {
  Big() { mpfr_init2(v, kBits); }
  explicit Big(double x) : Big() { mpfr_set_d(v, x, MPFR_RNDN); }
  ~Big() { mpfr_clear(v); }
  Big(const Big&) = delete;
  Big& operator=(const Big&) = delete;
  mpfr_t v;
};

using Map = std::function<void(mpfr_t out, const mpfr_t in)>;

/// A monotone argument of the steps, its text, where it reaches a value (u(x) and u⁻¹(y)), and the first and the last
/// whole value of u that bound the ranges it is tried on: at a double where u⁻¹ of it is one (2^0, e^0, ln 1, √4,
/// 3³, 1²), else between two (∛2, log₂11, ln 20, √10).
struct Argument {
  const char* text;
  Map u, inverse;
  double firstStep, lastStep;
};

void negated(mpfr_t x) { mpfr_neg(x, x, MPFR_RNDN); }

const std::vector<Argument>& arguments() {
  static const std::vector<Argument> all{
      {"2^X", [](mpfr_t o, const mpfr_t i) { mpfr_exp2(o, i, MPFR_RNDN); },
       [](mpfr_t o, const mpfr_t i) { mpfr_log2(o, i, MPFR_RNDN); }, 1, 11},
      {"2^(0-X)",
       [](mpfr_t o, const mpfr_t i) {
         mpfr_neg(o, i, MPFR_RNDN);
         mpfr_exp2(o, o, MPFR_RNDN);
       },
       [](mpfr_t o, const mpfr_t i) {
         mpfr_log2(o, i, MPFR_RNDN);
         negated(o);
       },
       1, 9},
      {"EXP(X)", [](mpfr_t o, const mpfr_t i) { mpfr_exp(o, i, MPFR_RNDN); },
       [](mpfr_t o, const mpfr_t i) { mpfr_log(o, i, MPFR_RNDN); }, 1, 20},
      {"LN(X)", [](mpfr_t o, const mpfr_t i) { mpfr_log(o, i, MPFR_RNDN); },
       [](mpfr_t o, const mpfr_t i) { mpfr_exp(o, i, MPFR_RNDN); }, 0, 2},
      {"LN(X)", [](mpfr_t o, const mpfr_t i) { mpfr_log(o, i, MPFR_RNDN); },
       [](mpfr_t o, const mpfr_t i) { mpfr_exp(o, i, MPFR_RNDN); }, -3, 0},
      {"SQRT(X)", [](mpfr_t o, const mpfr_t i) { mpfr_sqrt(o, i, MPFR_RNDN); },
       [](mpfr_t o, const mpfr_t i) { mpfr_sqr(o, i, MPFR_RNDN); }, 2, 5},
      {"X^3", [](mpfr_t o, const mpfr_t i) { mpfr_pow_ui(o, i, 3, MPFR_RNDN); },
       [](mpfr_t o, const mpfr_t i) { mpfr_cbrt(o, i, MPFR_RNDN); }, 2, 27},
      {"X^3", [](mpfr_t o, const mpfr_t i) { mpfr_pow_ui(o, i, 3, MPFR_RNDN); },
       [](mpfr_t o, const mpfr_t i) { mpfr_cbrt(o, i, MPFR_RNDN); }, -27, -2},
      {"X*X", [](mpfr_t o, const mpfr_t i) { mpfr_sqr(o, i, MPFR_RNDN); },
       [](mpfr_t o, const mpfr_t i) { mpfr_sqrt(o, i, MPFR_RNDN); }, 1, 10},
      // Left of 0, where x² falls.
      {"X*X", [](mpfr_t o, const mpfr_t i) { mpfr_sqr(o, i, MPFR_RNDN); },
       [](mpfr_t o, const mpfr_t i) {
         mpfr_sqrt(o, i, MPFR_RNDN);
         negated(o);
       },
       1, 10},
  };
  return all;
}

/// A term of the steps of u: its text with u in place of "U", the sign it has for a value of u, and the values of u
/// beyond a whole number k where it may change its sign: its steps at k and its roots at k plus each of `offsets`.
struct StepTerm {
  const char* text;
  std::function<int(const mpfr_t u)> sign;
  std::vector<double> offsets;
};

/// The language's FRAC(u), u less its whole part towards 0, with the sign of u, and its INT(u), the whole number at or
/// below u: the two differ below 0, where FRAC(-2.3) is -0.3 and INT(-2.3) is -3.
void fractionOf(mpfr_t out, const mpfr_t u) { mpfr_frac(out, u, MPFR_RNDN); }

void wholeOf(mpfr_t out, const mpfr_t u) { mpfr_floor(out, u); }

/// The sign of FRAC(u) - c, or of c - FRAC(u).
int fractionAgainst(const mpfr_t u, double c, bool fractionAbove) {
  Big f;
  fractionOf(f.v, u);
  const int cmp = mpfr_cmp_d(f.v, c);
  return fractionAbove ? cmp : -cmp;
}

/// The sign of INT(u) - u + c.
int wholeLessArgument(const mpfr_t u, double c) {
  Big f;
  wholeOf(f.v, u);
  mpfr_sub(f.v, f.v, u, MPFR_RNDN);
  Big constant(c);
  mpfr_add(f.v, f.v, constant.v, MPFR_RNDN);
  return mpfr_sgn(f.v);
}

const std::vector<StepTerm>& stepTerms() {
  static const std::vector<StepTerm> all{
      {"FRAC(U)-0.5", [](const mpfr_t u) { return fractionAgainst(u, 0.5, true); }, {0.5}},
      {"0.25-FRAC(U)", [](const mpfr_t u) { return fractionAgainst(u, 0.25, false); }, {0.25}},
      // Below 0, where FRAC(u) is too; and a root just after each step.
      {"FRAC(U)+0.5", [](const mpfr_t u) { return fractionAgainst(u, -0.5, true); }, {0.5}},
      {"0.001-FRAC(U)", [](const mpfr_t u) { return fractionAgainst(u, 0.001, false); }, {0.001}},
      // With u itself beside its whole part.
      {"INT(U)-U+0.75", [](const mpfr_t u) { return wholeLessArgument(u, 0.75); }, {0.75}},
  };
  return all;
}

std::string replaced(std::string text, const std::string& u) {
  for (std::size_t at = text.find('U'); at != std::string::npos; at = text.find('U', at + u.size()))
    text.replace(at, 1, "(" + u + ")");
  return text;
}

/// What one inequality is, with what the page says of it.
struct Case {
  const Argument& argument;
  const StepTerm& term;
  double from, to;
  bool below;  ///< the term < 0 rather than > 0: "0" on the left and the term on the right
};

std::string describe(const Case& c) {
  std::ostringstream out;
  out.precision(17);
  out << (c.below ? "0 > " : "") << replaced(c.term.text, c.argument.text) << (c.below ? "" : " > 0") << " on "
      << c.from << ".." << c.to;
  return out.str();
}

/// The sign of the case's inequality at the double x, exactly: 1 where it holds.
int exactSign(const Case& c, double x) {
  const Big at(x);
  Big u;
  c.argument.u(u.v, at.v);
  const int s = c.term.sign(u.v);
  return c.below ? -s : s;
}

/// The doubles about each place where the inequality may change, with whether the place is a root, ascending, and the
/// ends of the range.
struct Border {
  double lo, hi;
  bool root;
};

std::vector<Border> borders(const Case& c) {
  const Big from(c.from), to(c.to);
  Big u0, u1;
  c.argument.u(u0.v, from.v);
  c.argument.u(u1.v, to.v);
  if (mpfr_cmp(u0.v, u1.v) > 0) mpfr_swap(u0.v, u1.v);
  std::vector<Border> found{{c.from, c.from, false}, {c.to, c.to, false}};
  const long first = static_cast<long>(std::floor(mpfr_get_d(u0.v, MPFR_RNDD))) - 1;
  const long last = static_cast<long>(std::ceil(mpfr_get_d(u1.v, MPFR_RNDU))) + 1;
  // The whole number and the double of the constant typed, added exactly: 1 + 0.001 is no double.
  std::vector<std::pair<std::pair<long, double>, bool>> values;
  for (long k = first; k <= last; ++k) {
    values.push_back({{k, 0.0}, false});
    for (const double d : c.term.offsets) values.push_back({{k, d}, true});
  }
  for (const auto& [y, root] : values) {
    Big value(y.second), x;
    mpfr_add_si(value.v, value.v, y.first, MPFR_RNDN);
    if (mpfr_cmp(value.v, u0.v) < 0 || mpfr_cmp(value.v, u1.v) > 0) continue;
    c.argument.inverse(x.v, value.v);
    const double lo = mpfr_get_d(x.v, MPFR_RNDD), hi = mpfr_get_d(x.v, MPFR_RNDU);
    if (hi < c.from || lo > c.to) continue;
    found.push_back({std::max(lo, c.from), std::min(hi, c.to), root});
  }
  std::sort(found.begin(), found.end(), [](const Border& l, const Border& r) { return l.lo < r.lo; });
  return found;
}

/// Empty where the page's intervals are those of the inequality: each end at the doubles about a place where u
/// reaches its whole number or root value, or at an end of the range; every double that an interval holds with the
/// sign that holds it, at the doubles about each place and at three doubles of each piece between them, apart from
/// the stretches that the page names; else what is wrong.
std::string wrongIntervals(const Case& c, const InequalitySolution& solution) {
  std::vector<Border> places = borders(c);
  // What the page names may hold anything: its ends are places, and nothing in it is judged.
  const auto named = [&](double x) {
    return std::ranges::any_of(solution.undecided, [&](const search::Stretch& s) { return s.from <= x && x <= s.to; });
  };
  for (const search::Stretch& s : solution.undecided) {
    places.push_back({s.from, s.from, true});
    places.push_back({s.to, s.to, true});
  }
  std::sort(places.begin(), places.end(), [](const Border& l, const Border& r) { return l.lo < r.lo; });
  const terms::Term language(c.below ? "0-(" + replaced(c.term.text, c.argument.text) + ")"
                                     : replaced(c.term.text, c.argument.text));
  const auto held = [&](double x) {
    return std::ranges::any_of(solution.intervals, [&](const Interval& i) {
      return (i.from < x || (i.fromIncluded && i.from == x)) && (x < i.to || (i.toIncluded && i.to == x));
    });
  };
  std::ostringstream out;
  out.precision(17);
  for (const Interval& i : solution.intervals) {
    for (const double end : {i.from, i.to}) {
      const bool atAPlace = std::ranges::any_of(places, [&](const Border& b) { return end == b.lo || end == b.hi; });
      if (!atAPlace) out << "the end " << end << " lies at no place; ";
    }
  }
  // Beside a place the language's rounding may give a double the value of the other side: either reading holds.
  const auto languageHolds = [&](double x) {
    const terms::TermValue y = language.evaluate(x);
    return y.usable() && y.value > 0;
  };
  for (const Border& b : places) {
    for (const double x : {b.lo, b.hi}) {
      const bool exact = exactSign(c, x) > 0;
      if (!named(x) && held(x) != exact && !b.root && held(x) != languageHolds(x))
        out << x << (held(x) ? " is held, where it fails; " : " is not held, where it holds; ");
    }
  }
  for (std::size_t k = 0; k + 1 < places.size(); ++k) {
    const double lo = std::nextafter(places[k].hi, kInfinity), hi = std::nextafter(places[k + 1].lo, -kInfinity);
    if (!(lo <= hi)) continue;
    for (const double x : {lo, lo / 2 + hi / 2, hi}) {
      if (!named(x) && held(x) != (exactSign(c, x) > 0))
        out << x << (held(x) ? " lies in an interval; " : " lies in none; ");
    }
  }
  return out.str().empty() ? "" : out.str() + "for " + describe(c);
}

class InequalitySteps : public testing::Test {
 protected:
  support::Override<terms::TTermspeicher> slots{terms::termspeicher, {}};
};

InequalitySolution solved(const Case& c) {
  const std::string term = replaced(c.term.text, c.argument.text);
  return solveInequality({.left = c.below ? "0" : term, .right = c.below ? term : "0", .from = c.from, .to = c.to});
}

// FRAC(2^X) is 2^x below 0, above 1/2 from -1 on, and 2^x - 1 < 1/2 from 0 to log₂3; 2^0 = 1 exactly. Beside 0 the
// doubles crowd so that the language reads 2^x as 1 from -8·10^-17 to 10^-16, while every real there but 0 lies on its
// side of the step.
TEST_F(InequalitySteps, AStepAtAWholePowerEndsTheIntervalBeforeIt) {
  const auto lines = [](const char* term, double from, double to) {
    const EquationInput input{.left = term, .right = "0", .from = from, .to = to};
    return intervalLines(solveInequality(input), input);
  };
  const platform::Lines first = lines("FRAC(2^X)-0.5", -0.103, 3.672);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), "[ -0.103 ; 0 [");
  EXPECT_THAT(first, Not(testing::Contains(HasSubstr("Möglicherweise"))));
  EXPECT_THAT(lines("FRAC(2^X)-0.5", -1, 0.5), ElementsAre("] -1 ; 0 ["));
  EXPECT_THAT(lines("0.5-FRAC(2^X)", -1e-300, 1e-300), ElementsAre("[ 0 ; 1E-300 ]"));
  // FRAC(x) - 1 + e^-40 > 0 from its root 3 - e^-40 up to the step at 3, both between the same two doubles.
  EXPECT_THAT(lines("FRAC(X)-1+EXP(0-40)", 2, 3.5),
              ElementsAre("] 3 ; 3 [ (beide Grenzen zwischen 2.9999999999999996 und 3)"));
}

// COS(X) and 1 - X² reach 1 at 0 alone: FRAC of them less 1/2 is -1/2 there and between 1/4 and 1/2 beside it,
// where they lie between 3/4 and 1 on -0.5..0.5, though every ball over the reals beside 0 reaches 1.
TEST_F(InequalitySteps, AValueAloneAtADoubleIsNoSolution) {
  for (const char* term : {"FRAC(COS(X))-0.5", "FRAC(1-X^2)-0.5"}) {
    const InequalitySolution solution = solveInequality({.left = term, .right = "0", .from = -0.5, .to = 0.5});
    for (const Interval& i : solution.intervals) {
      const bool holdsZero =
          (i.from < 0 || (i.from == 0 && i.fromIncluded)) && (0 < i.to || (i.to == 0 && i.toIncluded));
      EXPECT_FALSE(holdsZero) << term << " " << i.from << ".." << i.to;
    }
  }
  // Where cos x reaches 1 at 0 alone, by its second derivative, the place is decided.
  const EquationInput input{.left = "FRAC(COS(X))-0.5", .right = "0", .from = -0.5, .to = 0.5};
  EXPECT_THAT(intervalLines(solveInequality(input), input), ElementsAre("[ -0.5 ; 0 [", "] 0 ; 0.5 ]"));
  const EquationInput other{.left = "0", .right = "FRAC(COS(X))-0.5", .from = -0.5, .to = 0.5};
  EXPECT_THAT(intervalLines(solveInequality(other), other), ElementsAre("[ 0 ; 0 ]"));
}

/// The ranges of an argument: from a step to a step, from one double before or after them, and from between two.
std::vector<std::pair<double, double>> rangesOf(const Argument& argument) {
  const auto placeOf = [&](double y) {
    const Big value(y);
    Big x;
    argument.inverse(x.v, value.v);
    return mpfr_get_d(x.v, MPFR_RNDN);
  };
  const auto ordered = [](double p, double q) { return std::pair{std::min(p, q), std::max(p, q)}; };
  const auto [a, b] = ordered(placeOf(argument.firstStep), placeOf(argument.lastStep));
  return {{a, b},
          {std::nextafter(a, -kInfinity), std::nextafter(b, kInfinity)},
          {std::nextafter(a, kInfinity), std::nextafter(b, -kInfinity)},
          ordered(placeOf(argument.firstStep + 0.3), placeOf(argument.lastStep - 0.6))};
}

TEST_F(InequalitySteps, StepsOfPowersExponentialsLogarithmsRootsAndPolynomialsBoundTheIntervals) {
  for (const Argument& argument : arguments()) {
    for (const auto& [from, to] : rangesOf(argument)) {
      for (const StepTerm& term : stepTerms()) {
        for (const bool below : {false, true}) {
          const Case c{argument, term, from, to, below};
          const InequalitySolution solution = solved(c);
          EXPECT_EQ(solution.missing, "") << describe(c);
          EXPECT_EQ(wrongIntervals(c, solution), "");
        }
      }
    }
  }
}

}  // namespace
}  // namespace topics::algebra
