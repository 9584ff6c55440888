#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "base/number_text.h"
#include "search/borders.h"
#include "search/enclosures.h"
#include "search/limits.h"
#include "search/poles.h"
#include "search/range_search.h"
#include "search/roots.h"
#include "search/steps.h"
#include "search/zero_stretches.h"
#include "terms/enclosure.h"
#include "terms/term.h"

// The search decides each place of the range by enclosures, in ball arithmetic, of the term and of its derivatives
// over whole intervals. An interval where f is undefined, or its enclosure excludes 0, holds no root. Where f and
// f', …, f^(k) are defined and continuous and f^(k) excludes 0, f^(k-1) is strictly monotone, so it has at most one
// root there, found by its signs at the ends; those roots cut the interval into pieces on which f^(k-2) is monotone,
// and so on down to f. A place where f and its first m-1 derivatives all hold 0 over the two doubles that enclose a
// root of f^(m-1) is a root of multiplicity m. Everything else is split, down to a finest width, where the ends decide:
// the borders of the domain, poles, removable gaps and jumps. What the budget leaves is undecided.
namespace search::detail {

/// A plot asks whether two of its points join for many pairs: it gets this share of the budget and the time.
inline constexpr double kShareForAGap = 1.0 / 16;
/// The derivatives that may decide an interval about a root of high order before it is split to the finest width:
/// enough for the orders up to 9 that sums of a few powers and the functions of the language make by cancelling.
inline constexpr std::size_t kHigherOrders = 10;
/// So many intervals left undecided in one stretch of a cluster's width (`clusterAt`) make it a cluster.
inline constexpr int kCrowd = 128;
/// Enough halvings to come from the finest width down to neighbouring doubles.
inline constexpr int kHalvingsToTheDoubles = 12;
/// How often a regular finest interval that no derivative decides is halved at most, and down to how many doubles
/// on either side of its middle.
inline constexpr int kHalvingsOfARegularPiece = 12;
inline constexpr double kDoublesOfARegularPiece = 2;
/// The most doubles inside such a piece whose signs are read, one by one, for changes that its ends do not show.
inline constexpr int kDoublesReadInARegularPiece = 16;
/// Halvings of the pieces between the steps of a finest interval, all together: enough to come down to the doubles
/// beside a step at 0 on both sides.
inline constexpr std::size_t kMostStepPieces = 4096;
/// Enclosures that may prove a finest interval without values throughout, its poles included.
inline constexpr std::size_t kWithoutValuesBudget = 1024;

/// Whether the language reads a value of the term at one of a few places of [a, b]: a search that runs out of budget
/// before it proves a stretch defined still knows that the term has values.
inline bool hasValuesAtSamples(std::string_view text, double a, double b) {
  const terms::Term f(text);
  constexpr int kPlaces = 64;
  for (int k = 0; k <= kPlaces; ++k) {
    const double u = static_cast<double>(k) / kPlaces;
    if (f.evaluate(a * (1 - u) + b * u).usable()) return true;
  }
  return false;
}

// What several stages read from an interval, as functions of it alone.
// pieces.cpp
void split(const Interval& i, Queue& queue);
// assembly.cpp
std::vector<Stretch> merged(std::vector<Stretch> stretches, double apart, const std::vector<double>& places = {});

/// The search over a range: it splits the range into pieces and decides each with the stages, on the enclosures of
/// its term (`Enclosures`), which count what it spends, and assembles what they found.
class EnclosedSearch {
 public:
  /// A search with the given share of the budget and the time.
  /// `withoutLimits`: the term is read without the language's limits on magnitudes, as the mode `Pure` reads it.
  EnclosedSearch(std::string_view text, double a, double b, const RangeSearchOptions& options, double share = 1,
                 bool withoutLimits = false)
      : in_(text, a, b, options, share, withoutLimits), a_(a), b_(b), text_(text) {}

  RangeSearch run();

 private:
  // pieces.cpp
  void subdivide(const Interval& range);
  void examine(const Interval& i, Queue& queue);
  bool cancels(const Interval& i);
  bool refusedByTheLimitsOnly(const Interval& i, const Enclosure& f, Queue& queue);
  void towardsTheBorder(const Interval& i, bool definedLo, Queue& queue);
  void sideOfABorder(Interval side, bool borderAbove, Queue& queue);
  void sizesDownToTheDoubles(const Interval& i);
  void sizesBetweenNeighbours(const Interval& i, const Interval& p);
  bool isolated(Taylor& t);
  bool isolatedByHigherDerivatives(const Interval& i, std::size_t highest = kMostMultiplicity,
                                   long precision = kSharpPrecision);
  bool isolate(const Interval& i, std::size_t k);
  void finest(const Interval& i, const Enclosure& f);
  double endValue(double x, const Enclosure& at);
  bool onlyValueDecided(const Interval& i);
  bool languageValueAloneDecided(const Interval& i);
  void languageValueAloneAtAnEnd(double end, double direction);
  Place valueAloneKind(double lo, double hi, double read);
  void regularButUndecided(const Interval& i, int halvings = 0);
  bool changesMoreThanItsEnds(const Interval& i, int lo, int hi);
  bool endsDecide(const Interval& i, int lo, int hi);
  void restOfThePiece(const Interval& i, std::size_t foundBefore, std::size_t undecidedBefore);
  void restStretch(const Interval& s, bool besideARoot);
  bool withoutFurtherRoots(const Interval& s);
  bool zeroOfItsPartAlone(const Interval& i);
  void jumpAt(const Bracket& step);
  void changeAtAStep(const Steps::Jump& jump, int signLo);
  void acrossAPolarPartAtAStep(const Bracket& b, int signLo);
  bool touchAtAStep(const Bracket& step);
  bool rootBesideAWholeStep(const Bracket& step);
  bool rootBesideAStepAt(const Bracket& b, int signLo);
  void addRootBeside(const Bracket& b, double x, bool rising);
  bool rootBesideALostZero(const Bracket& step, int signLo);
  bool zeroAcross(const Bracket& step);
  bool clearBesideZerosAtSteps(const std::vector<Bracket>& steps) const;
  bool zeroAndPoleAtAStepIn(const Interval& i);
  void splitWithoutClusters(const Interval& run);

  // poles.cpp
  void trouble(const Interval& i, const Enclosure& f, double lo, double hi);
  void crossing(const Interval& i, int signLo);
  bool poleOfAQuotientAt(const Bracket& place);
  std::optional<Bracket> pureChangeIn(const Interval& i, int signLo);
  TermEnclosure::BesidePlace besidePlace(const Bracket& b, int signLo, int signHi);
  /// What f does at a place between two doubles where a part of it has a pole.
  enum class Across : std::uint8_t { Root, Jump, Undecided };
  Across acrossAPolarPart(const Bracket& place, int signLo);
  bool keepsItsSignsBeside(const terms::Term::PolarPart& polar, const Bracket& place, int before, int after,
                           int signLo);
  bool unboundedInside(const Interval& i);
  bool keepsSignAcrossAnUnboundedPart(const Interval& i);
  void besidePoles(const Interval& i, const std::vector<Interval>& poles);
  void besideAPole(const Interval& i);

  // step_pieces.cpp
  void besideSteps(const Interval& i, const Steps::Found& steps);
  void stepPiece(const Bracket& before, double from, double to, const Bracket& after);
  void signAcrossRoundedDoubles(double rounded, double kept, const Bracket& step);
  bool clearOverRoundedDoubles(double rounded, double kept, const Bracket& step) const;
  bool decidedBesideAStep(const Interval& p);
  void joinZerosAtSteps(std::vector<Stretch>& stretches);

  // assembly.cpp
  RangeSearch unsupportedTerm(std::string_view text);
  RangeSearch assembled();
  void settleLastPlaces();
  std::vector<RangeFinding> listedOnce();
  void settleStretches(RangeSearch& result);
  void judgeClusters();

  // The enclosures, which every stage asks, and what the search was asked.
  Enclosures in_;
  const double a_, b_;
  const std::string text_;

  // The stages that stand alone on the enclosures.
  Steps steps_{in_, text_};
  SpreadPlaces spread_;
  Poles poles_{in_};

  // What the stages find, and the assembly turns into the result.
  std::vector<RangeFinding> found_;
  std::vector<double> valuesAlone_;  ///< places where f has a value with none on either side, as X^X at -5
  std::vector<double> gaps_;
  std::map<double, std::pair<double, double>> gapBrackets_;
  std::vector<Stretch> undecided_;
  /// What the budget left unexamined: undecided too, but not for the troubles of the enclosures there.
  std::vector<Stretch> unexamined_;
  std::vector<Stretch> zeros_;  ///< intervals where f is 0 throughout
  bool vanishing_ = false;      ///< f is 0 on the whole range: no single roots are listed
  bool anyDefined_ = false;
  bool unsupported_ = false;

  // Of the pieces (pieces.cpp); the clusters are judged from `clustered_`.
  /// How many intervals each stretch of a cluster's width could not decide, by the width's exponent and the place.
  std::map<std::pair<int, double>, int> crowds_;
  bool crowding_ = true;
  std::vector<Interval> clustered_;

  // The stages that the search hands what they write.
  Roots roots_{in_, text_, a_, b_, {found_, undecided_}, vanishing_};
  Borders borders_ = Borders(in_, {roots_, poles_, steps_, [this](Taylor& t) { return isolated(t); }}, {a_, b_, text_},
                             {found_, gaps_, gapBrackets_, undecided_}, vanishing_, anyDefined_);
  ZeroStretches zeroStretches_{in_, borders_, spread_, {a_, b_, text_}, {zeros_, undecided_}};
};

}  // namespace search::detail
