#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace search {

/// Where the values of a function or a sequence go as its variable grows beyond every bound.
struct Limit {
  enum class Kind : std::uint8_t {
    Value,          ///< they settle at `value`
    PlusInfinity,   ///< they grow beyond every bound, positive ("bestimmt divergent")
    MinusInfinity,  ///< the same, negative
    None,           ///< proven not to settle: two values, or growth and a fall back, that recur ("unbestimmt")
    Undecided,      ///< neither a limit nor its absence could be proven ("nicht entschieden")
    Undefined,      ///< the function has no values far out: there is no limit to speak of, and none is shown
    /// they settle at a value too large for the number texts: `value`·10^`power`, with 1 ≤ |value| < 10
    BeyondTheNumbers,
  };
  Kind kind = Kind::Undecided;
  double value = 0;
  std::int64_t power = 0;
  /// Beyond the number texts, for a power of ten too large to be written out, as that of e^(e^50): its size as a
  /// power of ten, powerOfTen·2^powerOfTenScale, with the sign in `value` (±1).
  double powerOfTen = 0;
  std::int64_t powerOfTenScale = 0;
  /// Beyond even such powers of ten, as the constant e^(e^(e^(e^10))): only its sign (`value`, ±1) and whether it is
  /// large (`power` 1) or near 0 (`power` −1) are known.
  bool beyondThePowers = false;
  /// Of a `Value` reckoned in doubles, or of the mantissa beyond them, how far the limit may lie from `value` at most;
  /// 0 where `value` is the limit or the double nearest to it. Of a power of ten beyond the number texts, how far
  /// its size may lie from powerOfTen·2^powerOfTenScale, in units of 2^powerOfTenScale.
  double error = 0;

  /// The same limit as the doubles give it, however far each may lie from the true one.
  bool operator==(const Limit& other) const {
    return kind == other.kind && value == other.value && power == other.power && powerOfTen == other.powerOfTen &&
           powerOfTenScale == other.powerOfTenScale && beyondThePowers == other.beyondThePowers;
  }
};

struct LimitSearch {
  /// Only whole places, for a sequence.
  bool whole = false;
};

/// The limit of a term for x → sign·∞: exact for a rational function, from its degrees and leading coefficients; else
/// by the rules of limits over its parts (`terms::limitByRules`) where they decide; for any other term from its
/// enclosures at x = ±m·2^(2^k), k up to 60, a value (to nine digits) or an infinity only where they settle on it,
/// `None` only where the rules or a part proven periodic show values that recur apart (`recursApart`), and
/// `Undecided` where nothing proves either, as for a term beyond the rules that settles as slowly as a power of
/// ln ln x, or where poles come back however far out, as those of 1/(x·sin x). Values beyond even the scales of the
/// enclosures, as e^(e^100) or e^(−e^100), come from the limit of their logarithm, read to all its digits. Summands
/// free of x whose value lies beyond the doubles, as e^(−e^100) + 1/x, are that value beside the limit of the others.
/// `search.whole` asks for the limit of the sequence of its values at whole places.
Limit limitAtInfinity(std::string_view term, double sign, const LimitSearch& search = {});

/// The limit of a term as its variable approaches x from the side of `side` (±1): that of the term at x + side/t for
/// t → +∞, decided as `limitAtInfinity` decides, so that (e^x − 1 − x)/x² gives 1/2 at 0, where its values are lost to
/// cancellation. `Undefined` where the term has no values on that side.
Limit limitAt(std::string_view term, double x, double side);

/// Whether the rules of limits give f one finite number from both sides of x, exactly: 1 for SIN(X)/X at 0, and not
/// for (X/X)*(1+EXP(0-40)*SGN(X)), whose limits 1 ± e^-40 the doubles write alike. Also where the limits enclosed
/// read as one term from both sides (`terms::jumpByRules`), as 1 + e^-40 of (X/X)*(1+EXP(0-40)*SGN(X)^2).
bool limitsExactlyAgreeAt(std::string_view term, double x);

/// Whether the rules of limits prove f(x + 1/t) − f(x − 1/t) to tend to a number other than 0 as t → +∞: f jumps at
/// x, though its limits from both sides lie closer than a double's step, as those of 1+EXP(0-40)*ARCTAN(1/X) at 0,
/// 1 ± π/2·e^-40.
bool provenJumpAt(std::string_view term, double x);
/// Whether the limits of f from both sides of x, each enclosed as `terms::jumpByRules` encloses it, are two numbers
/// apart, which the rules' doubles may lose below their rounding, as 1 ± e^-40 of (X/X)*(1+EXP(0-40)*SGN(X)) at 0:
/// their signs then, left and right, 0 where a ball holds 0.
std::optional<std::pair<int, int>> jumpEnclosedAt(std::string_view term, double x);

/// A limit that settles at value·2^scale: a value, or one beyond the number texts, as 10^1000 or e^1000.
Limit settledLimit(double value, std::int64_t scale = 0);

/// "+∞", "-∞", the value as `zahlzutext`(value, width, decimals) writes it, "unbestimmt", "nicht entschieden", or ""
/// for `Undefined`. A
/// value beyond the number texts is written in their form for large numbers, its power of ten as large as it is, and
/// said to be so: "2,0·10^434 (außerhalb des Zahlenbereichs)", or with a power of ten too large to be written out
/// written as a power itself: "10^(2,3·10^21) (außerhalb des Zahlenbereichs)"; beyond even that, what is known of it:
/// "eine positive Konstante, zu groß, um sie auszuschreiben (außerhalb des Zahlenbereichs)".
std::string limitText(const Limit& limit, int width, int decimals);

}  // namespace search
