#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace terms {
class Term;
}

/// The one search for zeros and poles of a function over a range that every window uses, for its terms, their
/// derivatives and their differences.
///
/// A scan at equal steps finds what lies between two samples only where the samples show it. So each place where the
/// samples change their sign, meet 0, turn towards 0, or stop being defined is sampled again four times as finely, and
/// so on down to a millionth of the first step. There a sign change whose values shrink towards the crossing as the
/// step is halved is a root, one whose values grow is a pole, and one whose values stay apart is a jump; a turn
/// towards 0 touches it where its least value vanishes beside the values around it. Roots a thousandth apart, double
/// and triple roots between two samples and steep crossings beside poles are found so; roots closer than the finest
/// step count as one, with the multiplicity of all of them.
namespace base {

/// A real function of x: its value, or nothing where it is not defined.
using RealFunction = std::function<std::optional<double>(double x)>;

/// The values of a term that are true function values (of status valid or step), nothing elsewhere.
RealFunction functionOfTerm(const terms::Term& term);

/// What a search over a range finds at one place.
enum class Place : unsigned char {
  Root,  ///< the values shrink to 0
  Pole,  ///< the values grow beyond every bound
  Jump,  ///< the sign changes across a step that the values do not close
  Edge,  ///< the function is defined on one side only, and does not vanish or grow there
};

struct RangeFinding {
  double x = 0;
  Place kind = Place::Root;
  bool signChange = true;  ///< the values on both sides have opposite signs
  bool rising = false;     ///< they go from − to + (only with a sign change)
  /// How often a root counts, as far as the shape of the values near it tells: odd where the sign changes, even
  /// where the values touch 0.
  int multiplicity = 1;
};

struct RangeSearchOptions {
  int steps = 1000;  ///< of the first scan, which samples the ends of the range and every step between
  /// Asked now and then with the share of the scan done; when it says no, the search ends incomplete.
  std::function<bool(double done)> keepGoing{};
};

/// A stretch of the range that a search could not decide: a root, a pole or a jump may hide in it.
struct Stretch {
  double from = 0;
  double to = 0;
};

struct RangeSearch {
  std::vector<RangeFinding> found;  ///< ascending
  bool anyDefined = false;          ///< the function had a value at one sample at least
  /// False when the search was stopped, or could not decide every place within its budget: roots may be missing.
  bool complete = true;
  bool stopped = false;  ///< the search ended early because `keepGoing` said no
  /// Where a root may be missing, ascending; empty when every place was decided (or the search was stopped).
  std::vector<Stretch> undecided;
  /// The function is 0 on the whole range (an identity such as a second derivative that cancels to 0): it has no
  /// single roots there, and `found` holds none.
  bool vanishes = false;
  /// The term calls a function that has no enclosure; its places are among `undecided`.
  bool unsupported = false;
  /// Single places where the function has no value but is bounded on both sides, as (X²-1)/(X-1) at 1: neither
  /// roots nor poles, ascending.
  std::vector<double> gaps;

  /// The places of the roots, ascending.
  std::vector<double> roots() const;
};

/// The roots, poles, jumps and edges of the domain of `f` in [a, b] (nothing unless a < b). Where f vanishes on a
/// whole stretch, no single root is meant, and none is listed there.
RangeSearch searchRange(const RealFunction& f, double a, double b, const RangeSearchOptions& options = {});

/// The same search for a term, decided by enclosures of the term and of its derivative over whole intervals: a place
/// is listed only where it is proven, and every place that could not be decided is among `undecided`. The term is
/// read as `terms::Term` reads it, with the parameters of `termspeicher`.
RangeSearch searchRange(std::string_view term, double a, double b, const RangeSearchOptions& options = {});

/// What lies between two places where a curve seems to jump, judged as the search judges a sign change: by whether
/// the difference of the values shrinks as the step is halved.
enum class Gap : unsigned char {
  Steep,  ///< the curve is continuous there, only steep
  Pole,   ///< its values grow beyond every bound
  Jump,   ///< it jumps, or is undefined somewhere between
};

Gap gapBetween(const RealFunction& f, double x0, double x1);
Gap gapBetween(std::string_view term, double x0, double x1);

/// The roots that a window lists from a search, ascending, and whether the search decided every place.
struct FoundRoots {
  std::vector<double> roots;
  bool complete = true;  ///< false: roots may be missing
  bool stopped = false;
  std::vector<Stretch> undecided;  ///< where they may be missing
};

FoundRoots rootsOf(const RangeSearch& search);

/// The line that ends a list of what a search found where it could not decide every place, in the words of the list:
/// `mayBeMissing("Lösungen")` is "Möglicherweise fehlen Lösungen.".
std::string mayBeMissing(std::string_view what);

/// The same line naming where they may be missing, with the decimal mark of the settings: "Möglicherweise fehlen
/// Lösungen zwischen 1,5 und 2,25." for one stretch, the first and the count for many; "Möglicherweise fehlen
/// Lösungen, die Suche wurde abgebrochen." when it was stopped; empty when the search is complete.
std::string mayBeMissing(std::string_view what, const RangeSearch& search);
std::string mayBeMissing(std::string_view what, const FoundRoots& roots);

}  // namespace base
