#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/place_text.h"

/// The one search for roots, poles, jumps and gaps of a term over a range that every window uses, for its terms, their
/// derivatives and their differences. It decides by enclosures of the term and of its derivatives over whole
/// intervals, in ball arithmetic (`terms::TermEnclosure`): every place is a proven root, pole, jump, gap or border of
/// the domain, proven to hold none, or named among the stretches that it could not decide.
namespace search {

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
  /// They go from − to + (only with a sign change; where the place stands for several `roots`, at the first of them).
  bool rising = false;
  /// How often a root counts, as far as the shape of the values near it tells: odd where the sign changes, even
  /// where the values touch 0.
  int multiplicity = 1;
  /// How many roots, each proven apart from the others, the place stands for where no double between them tells them
  /// apart: 2 for the roots 1 ± e^-140 of (X-1)^2-EXP(0-280), one on either side of the double 1, and for those of
  /// (X-1/3)^2-EXP(0-280) between the two doubles about 1/3; 3 for 1 and 1 ± e^-150 of (X-1)^3-EXP(0-300)*(X-1).
  /// The bracket then holds them all.
  int roots = 1;
  /// How often each of those roots counts, in order, where the signs of the derivatives between the doubles proved
  /// them: {2, 2} for the two double roots 1/3 ± e^-140 of ((X-1/3)^2-EXP(0-280))^2, {1, 3, 1} for 1/3 - e^-150, 1/3
  /// and 1/3 + e^-150 of (X-1/3)^3*((X-1/3)^2-EXP(0-300)). Empty where they were not counted so.
  std::vector<int> orders{};
  /// The neighbouring doubles between which a root is proven to lie, x one of them, or the narrow interval that holds
  /// a pole, x its middle; unset where x is the place.
  std::optional<std::pair<double, double>> bracket{};
  /// The roots were counted over the reals strictly between the two doubles of the bracket, as where the argument of a
  /// sine moves more than π from one to the next: none of them lies on either double.
  bool countedBetween = false;
  /// A touching root of the term with its numbers as typed, which the roundings of its decimals hide: (0,3·x - 1)^2
  /// for 0.09*X^2-0.6*X+1 at 10/3, where the doubles stay 10^-17 above 0. Its value there is 0 as typed.
  bool asTyped = false;
};

struct RangeSearchOptions {
  int steps = 1000;  ///< no longer used: the enclosures decide every place, whatever the number of samples
  /// Asked now and then with the share of the scan done; when it says no, the search ends incomplete.
  std::function<bool(double done)> keepGoing{};
  /// How often `keepGoing` is asked at most: a window that pumps its messages there needs no more than every 40 ms,
  /// a search that must end within a frame of an animation needs it every millisecond.
  std::chrono::milliseconds askEvery{40};
  /// Where the language has no value of the term anywhere in the range, it is searched as mathematics reads it,
  /// without the language's limits on magnitudes (its domains stay): for a derivative that a window forms to find the
  /// extrema or inflection points of a function, whose text may hold a factor beyond 10^10 where the function does
  /// not, as 823996471·7·6·(X-92.901)^5, the second derivative of 823996471·(X-92.901)^7.
  bool withoutLimits = false;
  /// The term that the one searched is the derivative of, of the order `derivativeOrder`, as the windows that search
  /// derivatives know it. Where the two agree at random places of the range, the search encloses the derivative over
  /// intervals from the Taylor series of this term: the text of a derivative repeats its parts, and its balls grow with
  /// each repetition (the third derivative of X^3/(X^2-1) holds (X^2-1)^8). Places are still read from the text.
  std::string derivativeOf{};
  int derivativeOrder = 0;
};

/// A stretch of the range that a search could not decide: a root, a pole or a jump may hide in it.
struct Stretch {
  double from = 0;
  double to = 0;
};

struct RangeSearch {
  std::vector<RangeFinding> found;  ///< ascending
  bool anyDefined = false;          ///< the function has a value somewhere in the range
  /// False when the search was stopped, or could not decide every place within its budget: roots may be missing.
  bool complete = true;
  bool stopped = false;  ///< the search ended early because `keepGoing` said no
  /// Where a root may be missing, ascending; empty when every place was decided (or the search was stopped).
  std::vector<Stretch> undecided;
  /// The function is 0 on the whole range (an identity such as a second derivative that cancels to 0): it has no
  /// single roots there, and `found` holds none.
  bool vanishes = false;
  /// Stretches of the range where the function is 0 throughout, as INT(X) from 0 to 1, ascending: it has no single
  /// roots there, and `found` holds none inside them. Empty where it `vanishes` on the whole range.
  std::vector<Stretch> zeroStretches;
  /// The term calls a function that has no enclosure; its places are among `undecided`.
  bool unsupported = false;
  /// Single places where the function has no value but is bounded on both sides, as (X²-1)/(X-1) at 1: neither
  /// roots nor poles, ascending.
  std::vector<double> gaps;
  /// Where each gap lies, by its place: the doubles beside it, or the narrow stretch without values about it.
  std::map<double, std::pair<double, double>> gapBrackets;
  /// Stretches of the range where the function has no value at all, ascending, each from the first double without one
  /// beside a border (`Place::Edge`) to the last before the next border or the end of the range: [-4, 1/3] for
  /// LN(3*X-1) on [-4, 4].
  std::vector<Stretch> withoutValueStretches;
  /// The range searched.
  Stretch range;
  /// How many enclosures the search computed: its cost, which the benchmarks report.
  std::size_t enclosures = 0;

  /// The places of the roots, ascending.
  std::vector<double> roots() const;
  /// Where each of `roots` is proven to lie, in their order.
  std::vector<std::optional<std::pair<double, double>>> rootBrackets() const;
  /// How many roots each of `roots` stands for (`RangeFinding::roots`), in their order.
  std::vector<int> rootCounts() const;
  /// Where each place found and each gap is proven to lie, by its place: a list writes each with the decimals that
  /// both ends share (`base::listedPlaces`), so that a pole of 1/(X-1.00500000000000001), beside the double
  /// 1,00499999999999989, reads 1,005 at two decimals, not 1.
  std::map<double, std::pair<double, double>> brackets() const;
  /// The term has no value anywhere in the range, as the enclosures prove where the search decided every place and
  /// found none with one, as for 10^11*X, whose factor lies beyond the language's limit: no place, no stretch, no gap.
  bool withoutValues() const;
};

/// The roots, poles, jumps, gaps and edges of the domain of a term in [a, b] (nothing unless a < b), decided by
/// enclosures of the term and of its derivatives over whole intervals: a place is listed only where it is proven, and
/// every place that could not be decided is among `undecided`. The term is read as `terms::Term` reads it, with the
/// parameters of `termspeicher`. Where it vanishes on the whole range, no single root is meant, and none is listed.
RangeSearch searchRange(std::string_view term, double a, double b, const RangeSearchOptions& options = {});

/// The search of a term as mathematics reads it, without the language's limits on magnitudes (its domains stay),
/// wherever the language has values of it or not.
RangeSearch searchWithoutLimits(std::string_view term, double a, double b, const RangeSearchOptions& options = {});

/// What lies between two places where a curve seems to jump, judged by the enclosures of the term between them.
enum class Gap : unsigned char {
  Steep,  ///< the curve is continuous there, only steep
  Pole,   ///< its values grow beyond every bound
  Jump,   ///< it jumps, or is undefined somewhere between
};

Gap gapBetween(std::string_view term, double x0, double x1);

/// Whether no step function of the term (INT, SGN, FRAC, …) may jump anywhere in [a, b], as the enclosure of the
/// term over the whole of it tells. Where one jumps, the term has no derivative there, though the text of its
/// derivative has a value: that of INT(X) is 0 everywhere, while INT(X) jumps at every whole number.
bool withoutSteps(std::string_view term, double a, double b);

/// The roots that a window lists from a search, ascending, and whether the search decided every place.
struct FoundRoots {
  std::vector<double> roots;
  bool complete = true;  ///< false: roots may be missing
  bool stopped = false;
  std::vector<Stretch> undecided;  ///< where they may be missing
  /// Where a root is proven to lie, by its place: the two neighbouring doubles about it.
  std::map<double, std::pair<double, double>> brackets{};
  /// Where the function is proven to be 0 throughout, ascending; none of their places is among `roots`.
  std::vector<Stretch> zeroStretches{};
  /// Single places without a value, as 0 for X/X-1, ascending, and where each is proven to lie.
  std::vector<double> gaps{};
  std::map<double, std::pair<double, double>> gapBrackets{};
  /// Where the function has no value at all, ascending, as `RangeSearch::withoutValueStretches`.
  std::vector<Stretch> withoutValueStretches{};
  Stretch range{};  ///< the range searched
  /// The roots that stand for more than one (`RangeFinding::roots`), by their place, with how many.
  std::map<double, int> together{};
};

FoundRoots rootsOf(const RangeSearch& search);

/// The roots as a list writes them, with `decimals`, each with the bracket in which it is proven to lie: no digit
/// written is one that a place within the bracket would change.
std::vector<base::ListedPlace> listedRoots(const FoundRoots& found, int decimals);
std::vector<base::ListedPlace> listedRoots(const RangeSearch& search, int decimals);

/// How many of the roots that a place stands for change the sign of f: those that count an odd number of times, as
/// the slope (x-1/3)²·(5·(x-1/3)² - 3·e^-300) of (X-1/3)^3*((X-1/3)^2-EXP(0-300)) has a double root at 1/3 between
/// two simple ones, and the term has two extrema there. Each of them where the search did not count how often
/// (`RangeFinding::orders`).
int signChanges(const RangeFinding& f);

/// What follows a listed root that stands for `count` roots proven apart, which lie within `bracket` and which no
/// double between them tells apart, in the words of the list: `togetherNote("eine", "Lösungen", 2, {…})` is " (eine
/// von 2 Lösungen zwischen 0,9999999999999999 und 1,0000000000000002)" for the roots 1 ± e^-140 of
/// (X-1)^2-EXP(0-280). A list writes such a root once for each of them, each with the note; empty for a single root.
std::string togetherNote(std::string_view one, std::string_view many, int count,
                         const std::optional<std::pair<double, double>>& bracket);
std::string togetherNote(std::string_view one, std::string_view many, const FoundRoots& found, double root);

/// The roots of `found`, each as often as it stands for roots proven apart (`FoundRoots::together`), ascending: 1
/// twice for the roots 1 ± e^-140 of (X-1)^2-EXP(0-280).
std::vector<double> everyRoot(const FoundRoots& found);

/// How many roots one place stands for and where they lie, for a narrow list that writes them one after another and
/// this once: `togetherWithin("Nullstellen", found, 1)` is "2 Nullstellen zwischen 0,9999999999999999 und
/// 1,0000000000000002" for (X-1)^2-EXP(0-280); empty for a single root.
std::string togetherWithin(std::string_view many, const FoundRoots& found, double root);

/// The line that ends a list of what a search found where it could not decide every place, in the words of the list:
/// `mayBeMissing("Lösungen")` is "Möglicherweise fehlen Lösungen.".
std::string mayBeMissing(std::string_view what);

/// The same line naming where they may be missing, with the decimal mark of the settings: "Möglicherweise fehlen
/// Lösungen zwischen 1,5 und 2,25." for one stretch ("… bei 4,712389" for one narrower than the digits shown), the
/// first, the count of the others ("und in einem weiteren Abschnitt bis 7,5") and the last end for many, or where
/// each is one place, those places ("bei -3,141593 und 3,141593", "… und an 2 weiteren Stellen bis 6,283185");
/// "Möglicherweise fehlen Lösungen, die Suche wurde abgebrochen." when it was stopped; empty when it is complete.
std::string mayBeMissing(std::string_view what, const RangeSearch& search);
std::string mayBeMissing(std::string_view what, const FoundRoots& roots);

/// "zwischen 0 und 1": the ends of a stretch where a function is 0 throughout, each rounded into the stretch where the
/// nearest would lie beyond it by more than the doubles about it, with the fewest decimals from `decimals` on that
/// still tell the ends apart. So the two stretches beside a bump 2·10^-7 wide at π read "zwischen -4 und 3,141592"
/// and "zwischen 3,141593 und 4" at six decimals, where the nearest, 3,141593, would close the bump.
std::string betweenInside(const Stretch& s, int decimals);

/// The pieces of the stretch s where f has values, between the stretches without values in it that `decimals` write
/// wider than one place: (1/3, 4] of [-4, 4] for LN(3*X-1)-LN(3*X-1). Those that they write as one place, as the
/// 2·10^-10 about π/2 where the language refuses TAN(X)*0, are left to `exceptWithoutValue`.
std::vector<Stretch> piecesWithValues(const FoundRoots& roots, const Stretch& s, int decimals);

/// Whether a line may name f as 0 on the whole range searched, leaving out only the places that `exceptWithoutValue`
/// names: where f has values on all of it but at places that `decimals` write as one. Else it names each of the
/// `piecesWithValues` of the range.
bool valuesAllOver(const FoundRoots& roots, int decimals);

/// Where a line names f 0 throughout the stretch s: `every` and its ends, "für alle x zwischen 0 und 1"; "für x = -4"
/// for a stretch of one double, as a place where x^x*0 has a value alone.
std::string forEvery(const Stretch& s, std::string_view every, std::string_view variable, int decimals);

/// One line for each stretch where the function is 0 throughout, in the words of the list: `vanishingLines("f(x) = 0",
/// roots, 3)` is {"f(x) = 0 für alle x zwischen 0 und 1"} for INT(X) on [-3, 3]. An end is rounded into the stretch
/// where the nearest would lie beyond it by more than the doubles about it; where `decimals` leave nothing of the
/// stretch, it gets more. A stretch that holds a wider stretch without values is named piece by piece.
std::vector<std::string> vanishingLines(std::string_view equality, const FoundRoots& roots, int decimals);
/// The lines for the one stretch s, as the whole range where f vanishes on it but lacks values on a wider stretch.
std::vector<std::string> vanishingLines(std::string_view equality, const FoundRoots& roots, const Stretch& s,
                                        int decimals);

/// What the search of a derivative found, with the gaps and the stretches without values of the search of its
/// function: a derivative has no value where the function has none, as that of LN(3*X-1)-LN(3*X-1) left of 1/3,
/// whose text has values there.
FoundRoots withTheDomainOf(FoundRoots roots, const FoundRoots& function);

/// The search with each stretch without values inside the range that `decimals` write as one place taken as a gap,
/// for a list that names gaps: DIGAMMA(X)*X has no value from -10^-5 to 10^-10, where the language refuses ψ, and
/// tends to -1 from both sides.
RangeSearch withNarrowStretchesAsGaps(RangeSearch search, int decimals);

/// What a line that names f as 0 throughout [from, to] leaves out: " außer bei x = 0" for X/X-1, which has no value
/// there, " außer bei x = -1 und x = 1", or " außer an 12 Stellen ohne Wert" for many; empty where f has a value at
/// every place of it. A stretch without values that `decimals` write as one place is named as one of them, as those
/// about ±π/2 of TAN(X)*0, and so is one that the search left undecided, where f may have none, as TAN(X)-TAN(X) at
/// ±π/2. `variable` is the name the list gives x.
std::string exceptWithoutValue(const FoundRoots& roots, double from, double to, std::string_view variable,
                               int decimals);

}  // namespace search
