#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "terms/enclosure.h"
#include "terms/term.h"

namespace terms {

/// Where a term's values go as x grows beyond every bound, as the rules of limits decide it.
struct RuledLimit {
  enum class Kind : std::uint8_t {
    Value,          ///< they settle at `value`
    PlusInfinity,   ///< they grow beyond every bound, positive
    MinusInfinity,  ///< the same, negative
    None,           ///< they oscillate without settling, or poles come back however far out
    Undefined,      ///< the term has no values far out
  };
  Kind kind = Kind::None;
  double value = 0;
  /// The value is known to within this: 0 where it is exact, as the 0 that a vanishing term settles on.
  double error = 0;
};

/// The limit of a term for x → sign·∞ by the rules of limits over its parts, without the language's limits on
/// magnitudes: each part far out is an asymptotic expansion in the powers of x, ln x and ln ln x and exponentials of
/// them (ln x ≪ x^a ≪ e^x, each with its exponent), a bounded oscillation, or has no values. Sums, products,
/// quotients, powers and the continuous and monotone functions combine them, and the indeterminate forms (∞ − ∞,
/// 0·∞, ∞/∞, 1^∞, 0^0) are settled by the expansions' leading terms; a subterm that a sum both adds and subtracts
/// cancels exactly, wherever it has values, and so does a factor that a quotient both multiplies with and divides by,
/// wherever it has values other than 0 (for `whole` places only, where it is an expansion of a known sign). At `whole`
/// places an oscillation counts only where it is one there too, as (-1)^K or sin K, or FRAC, sin and cos of a part that
/// creeps on by vanishing steps, as ln K, and (-1)^p(K), INT and FRAC of a polynomial p with whole coefficients are
/// read at those places. Nothing
/// where the rules cannot decide: a function without a rule, a cancellation that rounding leaves in doubt, or an
/// oscillation whose limits are unknown.
std::optional<RuledLimit> limitByRules(const Term& term, double sign, bool whole = false);

/// The limit of a term as x grows beyond every bound, as a term whose ball over x in [-1, 1] holds it at `precision`
/// bits: each part whose limit the rules give exactly, as 1 for x/x and for SGN(x), becomes a ball about it below
/// that precision wide, and the parts free of x stay as they are, so that 1 + EXP(0-40)·SGN(x) reads 1 + e^-40, which
/// the rules' doubles write as 1. A part that is made of no such parts, as ARCTAN(x), whose argument grows beyond every
/// bound, becomes a ball as wide as the error the rules give its limit, and the term is not `exact`. The ball holds
/// the limit only where the term is continuous about those parts: where its enclosure over [-1, 1] is regular.
/// Nothing where the rules give some part no finite limit.
struct RuledLimitTerm {
  Term term;
  bool exact = true;
};
std::optional<RuledLimitTerm> ruledLimitTerm(const Term& term, long precision);

/// The limit from the right at x less that from the left, each as `ruledLimitTerm` reads it, enclosed at
/// `precision` bits: 2·e^-40 for (X/X)*(1+EXP(0-40)*SGN(X)) at 0. `alike` where the two read as one exact term, so
/// that the limits are one, as those of (X/X)*(1+EXP(0-40)*SGN(X)^2) at 0. Nothing where that does not read both.
struct EnclosedJump {
  Enclosure jump;
  bool alike = false;
  Enclosure left, right;  ///< the limits themselves
};
std::optional<EnclosedJump> jumpByRules(const Term& term, double x, long precision);

/// A term with the summands that it both adds and subtracts, and the factors that it both multiplies with and divides
/// by, left out, as x·sin x/(x·sin x) is 1 and (x + sin x) − sin x is x: the term is `rest` wherever each of
/// `summands` has a value and each of `factors` a value other than 0, and has no value where a factor is 0. Nothing
/// where no members cancel.
struct CancelledForm {
  Term rest;
  std::vector<Term> factors, summands;
};
std::optional<CancelledForm> cancelledForm(const Term& term);

/// A limit at one side of a place: a value between `lower` and `upper`, exactly that where they agree, or ±∞.
struct SideLimit {
  RuledLimit::Kind kind = RuledLimit::Kind::Value;  ///< `Value`, `PlusInfinity` or `MinusInfinity`
  double lower = 0, upper = 0;
};
struct BesidePole {
  SideLimit left, right;
};

/// The limits of a term on each side of a place p between the neighbouring doubles `lo` and `hi`, where its part
/// `part` tends to before·∞ as x nears p from the left and to after·∞ from the right, as the caller proves: each
/// largest part that reads X only within copies of `part` tends to what the rules of limits give for it as a function
/// of `part`; each part that holds X but no copy of `part` is continuous on [lo, hi], where its ball encloses its value
/// at p; and sums, differences, products and quotients join these as limits do, a bounded value over a growing one
/// tending to exactly 0. Nothing where a part is neither, or the rules or the balls tell nothing, or a join is
/// indeterminate, as ∞ − ∞.
std::optional<BesidePole> limitsBesidePole(const Term& term, const Term& part, double lo, double hi, int before,
                                           int after);

/// The limit of a term at the place where the argument u of its part LN(u) falls to 0, from the side where u > 0, and
/// the sign of the values as they come near it: where the term reads X only within copies of u, the rules of limits
/// read it as a function of t = ln u, with e^t for each copy of u outside LN, as t tends to −∞: u·LN(u) tends to 0
/// from below, as t·e^t does, and ARCTAN(LN(u)) to −π/2. `approach` is the sign of the values beside the place where
/// the limit is 0, as the rules read f/|f|, and 0 where they do not tell it. Nothing where the term reads X outside
/// the copies of u, or the rules tell nothing.
struct BorderLimit {
  SideLimit limit;
  int approach = 0;
};
std::optional<BorderLimit> limitAsTheLogarithmFalls(const Term& term, const Term::PolarPart& logarithm);

/// The sign the term keeps at every place between the double `at` (lo or hi) and the place between lo and hi where its
/// part `part` passes every bound towards `towards`·∞, as TAN(u) at a pole of u, which the caller proves to lie
/// there: the term is read as a function of the part t, with X elsewhere anywhere in [lo, hi], over the values of t
/// from its ball at `at` out to infinity, in pieces each twice as far out as the last and the rest of them at once,
/// in spans that tell a bound approached from one taken, so that 1/t keeps 0 out as t grows. ARCTAN(TAN(X)) keeps
/// its sign on each side of π/2; ARCTAN(TAN(X))-2/(1+(TAN(X)/10^16-5)^2) does not, as it passes 0 twice for tan x
/// about 5·10^16, between 1.5707963267948966 and π/2. 0 where the pieces do not prove one sign. `spent` counts the
/// spans enclosed.
int signAsThePartGrows(const Term& term, const Term& part, double lo, double hi, double at, int towards, int& spent);
/// The same at every place from the double `from` on towards `place`, the double beside it, where the term has a
/// value, where the argument u of the part LN(u) falls to 0 at `place` or before it: t = ln u runs from ln of the
/// bound of u between the two to −∞, each copy of u elsewhere is e^t, and X elsewhere lies between the two, short of
/// `place`. (3*X-1)*LN(3*X-1) keeps its sign, as t·e^t does; 1-2/(1+(LN(3*X-1)+100)^2) passes 0 at u = e^-99 and
/// e^-101, far beyond the doubles about 1/3.
int signAsTheLogarithmFalls(const Term& term, const Term::PolarPart& logarithm, double from, double place, int& spent);

/// What the rules, where they leave a term open, see in it that readings at places far out cannot tell.
enum class FarDoubt : std::uint8_t {
  None,
  /// A circular or step function of a part they do not know, which may swing at any speed between the places, as
  /// sin ψ(x): a value read from them proves nothing.
  Swings,
  /// A part that grows beyond every bound times one that comes as near 0 as it likes again and again, by an amount
  /// they do not know, as k·(1 + sin √k) at whole places, or times such a swing, as x·(1 + sin ψ(x)): its values may
  /// come back however far out, between any places, so that neither a value nor growth read from them proves anything.
  ComesBack,
};
FarDoubt farOutDoubt(const Term& term, double sign, bool whole = false);

}  // namespace terms
