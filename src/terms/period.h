#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "terms/term.h"

namespace terms {

/// A period numerator/denominator·π^piPower > 0 of a term.
struct Period {
  std::int64_t numerator = 1, denominator = 1;
  int piPower = 0;

  /// The period as the double nearest to it.
  double value() const;
};

/// A term that its parts prove periodic, f(x + p) = f(x) for every x where either side has a value, or a sum,
/// difference, product or quotient of such a part and another, `rest`.
///
/// The parts prove it so: a part that shifts by r·p when x shifts by p (X by p, c·X by c·p, sums and differences
/// by the sum and difference of their shifts) keeps that law under INT where r·p is a whole number; sines and cosines
/// of it repeat where r·p is a multiple of 2π, tangents and cotangents where it is one of π, and powers of -1 where it
/// is an even number, and FRAC and SGN of it where it moves away from 0 (`Outward`); every function of a part that
/// repeats repeats, and so do sums, products, quotients and powers of such parts and of numbers. Numbers are read as
/// mathematics reads them: a double as the fraction it is, PI as π. Parts whose values depend on more than their
/// argument, as MCARLO, TIME or the user's functions F1 to F5, prove nothing.
struct PeriodicSplit {
  enum class Join : std::uint8_t {
    Itself,      ///< the term is periodic; `rest` is empty
    Sum,         ///< periodic + rest
    Difference,  ///< periodic − rest, or rest − periodic where `restFirst`
    Product,     ///< periodic · rest
    Quotient,    ///< periodic / rest, or rest / periodic where `restFirst`
  };
  Join join = Join::Itself;
  Period period;
  Term periodic = Term(), rest = Term();
  bool restFirst = false;
  /// Parts of the periodic part under FRAC or SGN, which keep its law only at places where they have the sign of
  /// `rate` times that of the direction in which x goes, since a shift then moves them away from 0: FRAC(u + n) is
  /// FRAC(u) only where u and u + n have one sign.
  struct Outward {
    Term part = Term();
    int rate = 1;
  };
  std::vector<Outward> outward{};
};

/// The term as one periodic part, or one periodic part joined to a rest at its top, as `PeriodicSplit` says; a period
/// of the whole numbers where `whole` is set, as a sequence needs it. Nothing where the parts prove no period.
std::optional<PeriodicSplit> periodicSplit(const Term& term, bool whole);

}  // namespace terms
