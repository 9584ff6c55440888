#pragma once

#include <cstdint>
#include <optional>

namespace terms {

class Term;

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
