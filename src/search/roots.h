#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/enclosures.h"

// Roots: narrowing a proven sign change down to two neighbouring doubles, the order of a root from the derivatives that
// hold 0 there, touching roots, and places where f is exactly 0.
namespace search::detail {

/// Newton steps stop within so many doubles of a root; halvings finish.
inline constexpr double kNewtonFinish = 8;
/// Bits at which the turn of f between two doubles is found last, where it touches 0 at the lower ones, and at how
/// many places of one search.
inline constexpr long kRaisedTurnPrecision = 8192;
inline constexpr int kMostRaisedTurns = 4;
/// How many doubles beside the doubles' turn of f the turn of f with its numbers as typed is looked for.
inline constexpr int kTypedTurnApart = 16;
/// How far apart, for |x| up to 1 and relative beyond, two crossings of 0 are looked at as one touching root that the
/// typed decimals' roundings split.
inline constexpr double kTypedTwinsApart = 0x1p-16;

/// How the numbers of a term read as typed: each the double it stands for (2, 0.5, 2.25); each the shortest decimal
/// of its double, some of them rounded there (0.1); or some with more digits than that, which the reading with the
/// numbers as typed does not take as they stand (7501.46889999999984866008).
enum class TypedNumbers { Doubles, Rounded, ReadOtherwise };

/// The roots that the other stages prove or come upon, refined and listed. Reads the enclosures; writes the roots found
/// and the places it cannot decide, and keeps the exact zeros, which the steps add to.
class Roots {
 public:
  /// What the roots write: the places found, and the stretches that stay undecided.
  struct Written {
    std::vector<RangeFinding>& found;
    std::vector<Stretch>& undecided;
  };
  /// How often a root counts and which way it goes through 0.
  struct Order {
    int multiplicity = 1;
    bool proven = false;  ///< by f^(multiplicity), which excludes 0 there, while every lower derivative holds it
    int sign = 0;         ///< of f^(multiplicity)
  };

  /// On [a, b]. `vanishing`: whether f is 0 on the whole range, as the stretches of zeros decide before the range is
  /// split; then no root is listed.
  Roots(Enclosures& in, std::string_view text, double a, double b, Written written, const bool& vanishing)
      : in_(in), text_(text), a_(a), b_(b), written_(written), vanishing_(vanishing) {}

  ExactZeros& exactZeros() { return exactZeros_; }

  bool holdsZero(std::size_t order, const Bracket& b, bool smoothOnly = false);
  Bracket refined(std::size_t order, double u, double v, int signAtU);
  void addSimpleRoot(const Bracket& b, int signLeft);
  bool addRoot(const Bracket& b, int least = 1);
  void addTwoAboutACorner(const Bracket& b);
  /// `count` simple roots between the two neighbouring doubles of b, as the count over the reals between them proved
  /// them, f having the sign `signLeft` left of the first.
  void addSimpleRootsBetween(const Bracket& b, int count, int signLeft);
  /// Where f is ABS(g) or (g)^2, its roots in i are those of g, each touching 0: the search of g over i lists them,
  /// each with its bracket, where it decides every place of i, and they are added; so, with their orders, where f is
  /// g times factors that keep 0 out over i. False, and nothing added, where it does not, or finds anything but roots.
  bool addRootsOfItsPartIn(const Interval& i);
  bool addTouchingRootsOfItsPart(const Bracket& b);
  bool countedByItsPartAbout(RangeFinding& root);
  void addCountedByItsPart(const RangeFinding& root);
  Interval leastIn(const Interval& i);
  std::optional<Bracket> touchingIn(const Interval& i, std::optional<Bracket>* apart = nullptr);
  bool keepsItsSignBeside(const Interval& i, const Bracket& turn);
  bool crossedAtACornerIn(const Interval& i);
  bool reachesZeroIn(const Bracket& m);
  bool addExactZerosAbout(const Bracket& m);
  bool addTouchingAsTyped(const Bracket& m, const Interval& i);
  void touchingAsTypedBetweenCrossings();
  std::optional<double> exactZeroIn(const Interval& i);
  void noteExactZero(const Interval& i, const Enclosure& lo, const Enclosure& hi);
  void addExactZeros();
  void addRootsAtTheEnds();
  void countRootsApart(std::vector<RangeFinding>& found);
  bool addCountedIn(const Interval& i);

 private:
  Bracket besideUntold(std::size_t order, double u, double v, double m, int signAtU);
  Bracket halvedByPreciseSigns(std::size_t order, double u, double v, int signAtU);
  std::optional<Bracket> newtonStep(std::size_t order, double u, double v, double m, const Enclosure& value);
  std::optional<bool> acrossACorner(const Bracket& b);
  std::optional<Order> orderAt(const Bracket& b);
  double nearerToZero(const Bracket& b);
  bool touchesZeroBetween(const Bracket& b);
  bool holdsZeroAtTheEnds(std::size_t order, double x);
  bool typedHoldsZeroAt(double x);
  bool roundedAsTyped();
  int typedSignAt(std::size_t order, double x);
  int typedSignOver(const Bracket& b, long precision);
  std::optional<RangeFinding> typedTurnIn(const Bracket& over, int side);
  bool turnTouchesZero(double lo, double hi, bool withoutValue = false);
  bool crossesTwiceBetween(double lo, double hi);
  int rootsBesideAnExactZero(RangeFinding& root);
  /// The roots of the part under ABS or a square (`ordersByItsPart`): their orders as roots of f, and the doubles about
  /// them all.
  struct ItsPartRoots {
    std::vector<int> orders;
    Bracket within;
  };
  std::optional<ItsPartRoots> ordersByItsPart(const Bracket& b);
  struct ItsPart {
    std::string text;
    enum class Kind : std::uint8_t { Absolute, Square, Factor } kind = Kind::Factor;
    int sign = 1;  ///< of the factors left out
    /// The order as a root of f of a root of the part of order m.
    int orderInF(int m) const;
  };
  std::optional<ItsPart> itsPartOver(double lo, double hi) const;
  bool keepsItsOrders(const ItsPart& part, double lo, double hi, int highest) const;
  bool mayBeOneOfItsOrder(const RangeFinding& root);
  bool countedByItsPartFrom(double lo, double hi) const;
  void countTogether(std::vector<RangeFinding>& found, const std::vector<double>& doubtful);
  bool countedByTheBranches(RangeFinding& root);
  bool sharperDoubtsTouching(const RangeFinding& root);
  /// The doubles about a root between which its roots are counted, and the roots at those ends where they are ends
  /// of the range and f is exactly 0 there.
  struct Counting {
    Interval within;
    std::vector<TermEnclosure::RootBetween> atEnds{};  ///< in order
    int signLeft = 0;          ///< of f left of within.lo, as the order of a root there and the sign beyond it tell
    bool told = true;          ///< whether each end has a sign or is such a root
    bool atARangeEnd = false;  ///< whether an end without a sign is one of the range
  };
  Counting countingAbout(const RangeFinding& root);
  std::optional<Order> exactOrderAt(double x);
  static std::vector<std::vector<TermEnclosure::RootBetween>> apartAtTheirDoubles(
      const std::vector<TermEnclosure::RootBetween>& counted);
  RangeFinding togetherIn(const RangeFinding& root, const std::vector<TermEnclosure::RootBetween>& counted,
                          int signLeft);
  void nameAbout(const RangeFinding& root);
  void nameWithin(std::vector<RangeFinding>& found, std::size_t i, const Interval& within);

  Enclosures& in_;
  const std::string text_;
  const double a_, b_;
  const Written written_;
  const bool& vanishing_;
  ExactZeros exactZeros_;
  std::optional<TypedNumbers> typedNumbers_;  ///< of the term's text, once asked (`roundedAsTyped`)
  int raisedTurns_ = 0;                       ///< the turns found at kRaisedTurnPrecision so far
  /// Neighbouring doubles between which f crosses 0 twice, as its turn beyond 0 and f'' of one sign prove, and those
  /// where its turn beyond 0 proves two crossings at least.
  std::vector<Bracket> crossedTwice_, crossedBeyondZero_;
  /// The brackets whose roots the search of the part under ABS or a square counted (`addTouchingRootsOfItsPart`).
  std::vector<Bracket> countedByItsPart_;
  std::vector<Bracket> countedOverTheReals_;  ///< the brackets of roots that `addSimpleRootsBetween` added
};

}  // namespace search::detail
