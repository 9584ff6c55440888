#pragma once

#include <functional>
#include <optional>
#include <string_view>

/// Integrals of a term over a range, enclosed over whole pieces of it rather than read from values at chosen places: a
/// bump 2·10^-6 wide between two samples of a midpoint rule adds nothing to its sum, and one sample on the peak of
/// 10^6/(1+(10^6·(x-0.3))^2) adds 320 for an area of π.
namespace search {

struct IntegralBounds {
  double lower = 0, upper = 0;
  /// The bounds lie within the tolerance asked for; false where the budget ran out first, or where the values may
  /// pass the language's limit or grow beyond every bound.
  bool proven = false;
  /// Every piece was proven to hold only values counted as they are: none refused, none beyond the limit.
  bool throughout = false;

  double middle() const { return lower / 2 + upper / 2; }
};

struct IntegralOptions {
  /// The bounds may lie so far apart, or `share` of the integral, whichever is more.
  double tolerance = 1e-4;
  double share = 1e-12;
  /// Read the term as mathematics does, without the language's limit of 10^10, as of a product of two values that
  /// the language takes.
  bool withoutLimits = false;
  /// The integral of the magnitude of the term: where the term keeps its sign on a piece, its Taylor form serves,
  /// where ABS of it would have a corner at each root.
  bool absolute = false;
  /// The bits of the balls of the Taylor forms: more where the parts of the term cancel beyond the 64 bits, as those
  /// of SIN(X)-(SIN(X)+10^-17).
  long precision = 64;
  /// The order of the rest of the Taylor form of a piece: higher where what is left of parts that cancel lies far below
  /// their size, as -10^-20·sin x of SIN(X)^2-(SIN(X)+10^-20)^2, whose rest over a piece is that of the parts.
  int order = 6;
  /// Asked now and then; where it says no, the bounds come back as far as they got.
  std::function<bool()> keepGoing{};
};

/// The integral of `term` over [a, b] (0 unless a < b), as the language reads the term, with a value that is refused
/// where the term has none counting as 0, as the midpoint rule of a window counts it: each piece contributes its
/// width times the enclosure of the term over it, or, where the term is smooth there, its Taylor form about the
/// middle. Where the values may pass the language's limit of 10^10, as beside a pole, that side has no bound: the
/// integral of 1/X over [-4, 4] has neither, that of its magnitude only a lower one. The piece that leaves the most
/// open is halved until the bounds lie within the tolerance.
IntegralBounds enclosedIntegral(std::string_view term, double a, double b, const IntegralOptions& options = {});

/// The integral as closely as the budget bounds it, for one that lies below the decimals shown: within a
/// hundred-thousandth of itself where the enclosures allow. Where the parts of the term cancel beyond the 64 bits of
/// the balls, as SIN(X) and SIN(X)+10^-17 do, it is tried at 256; where what is left lies so far below the parts that
/// the rest of their Taylor forms hides it, as -10^-20·(1 - cos 10) of SIN(X)^2-(SIN(X)+10^-20)^2 over [0, 10], with
/// Taylor forms of order 16. The closest bounds found, none where none are finite; `options` gives the reading and
/// the budget.
std::optional<IntegralBounds> closeIntegral(std::string_view term, double a, double b, IntegralOptions options);

}  // namespace search
