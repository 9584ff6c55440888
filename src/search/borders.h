#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "search/enclosures.h"
#include "search/limits.h"
#include "search/poles.h"
#include "search/roots.h"
#include "search/steps.h"

// Borders and gaps: the ends of the stretches where f has no values, judged as roots, poles or edges, and removable
// gaps, where the limits from both sides agree.
namespace search::detail {

/// What a search finds within this share of max(1, |x|) of a removable gap at x belongs to the gap: the doubles there
/// lose the values beside the gap to cancellation.
inline constexpr double kGapHair = 1e-15;
/// Limits from both sides that differ by more than this share of their size make a jump; less, and the place is
/// undecided. A removable gap needs them equal.
inline constexpr double kLimitAgreement = 1e-9;
/// Values this large beside an undefined place belong to a pole: the language refuses them from 10^10 on.
inline constexpr double kHuge = 1e8;
/// Places beside a border of the domain that lies between two doubles, at 2^-depth of their distance from it, and how
/// much the largest |f| over the piece from each of them to the border must fall from one to the next, as log2, for
/// f to tend to 0 there: x^a falls by 32·a. Finding the border to those depths at the point precision costs about as
/// many enclosures at the sharp precision.
inline constexpr std::array kBorderDepths = {64, 96, 128, 160};
inline constexpr double kFallTowardsABorderLog2 = 1;
/// How much the falls over those equal steps may differ where the term falls as a power of the distance does: by the
/// rounding of the bounds only.
inline constexpr double kSpreadOfAPowersFallLog2 = 0x1p-10;
inline constexpr std::size_t kBorderWalkCost = 2 * 180;
/// Cuts of the piece beside a border of the domain, each 2^-kPoleCutLog2 of the rest, enough to come from a finest
/// interval near 1 down to the doubles beside 0.
inline constexpr int kMostCutsBesideABorder = 300;
/// Halvings of those cuts, all together, where a ball over a whole cut cannot decide it: enough to come from a finest
/// interval down to the doubles about a few roots.
inline constexpr std::size_t kMostHalvesBesideABorder = 64;
/// Pieces of the stretch between a border of the domain and one of the language's values, where only the limits
/// refuse the values, over which the sign of f is proven: enough to come down a thousand binades in pieces that
/// halve their distances from the border, and to halve a few of them where cancelling parts widen a ball.
inline constexpr std::size_t kMostPiecesBeyondTheLimits = 256;
/// Equal parts of two neighbouring doubles there, where the ball over both cannot tell the sign.
inline constexpr int kPartsBetweenNeighbours = 64;
/// Pieces of a sliver beside a hole, all together, into which it is cut to decide its roots: enough to come down the
/// thousand binades towards a hole at 0 on each side, in pieces that halve their distances from it, and to cut a few
/// of them further.
inline constexpr std::size_t kMostPiecesBesideAHole = 2400;
/// Finest widths on each side of a narrow stretch without values that the enclosures must prove free of roots for the
/// stretch to be a gap or a jump alone.
inline constexpr double kReachBesideAHole = 48;

/// The last double where a function has a value, and its neighbour without one.
struct DomainEnd {
  double defined = 0, beyond = 0;
};

/// What f does towards a place between two doubles where its values end, as its enclosures over the pieces beside the
/// place prove: it reaches 0 there, it crosses 0 between the place and the double beside it, it keeps away from 0, or
/// neither is proven.
enum class AtTheBorder : std::uint8_t { Zero, Crosses, Away, Untold };

/// The end of a stretch where f has no values, between the double `x` where it has one and its neighbour.
struct Border {
  double x = 0;
  double beyond = 0;         ///< the neighbouring double, where f has no value
  bool definedLeft = false;  ///< f has values left of it, none right of it
  bool touchesZero = false;  ///< f's enclosure holds 0 between the two doubles
  /// f has the other sign than at x between x and the place where its values end: its root lies between them.
  bool crosses = false;
  /// Whether f reaches 0 between the two doubles where its values end is not proven: the border is named.
  bool untold = false;
  bool unbounded = false;  ///< f without the language's limits has no bound there, even beyond the doubles
  double value = 0;        ///< f(x)
  /// Beside it f may have roots that the search could not decide, crowding towards it: the stretch is named, and
  /// the border is no root.
  bool crowded = false;
};

/// The borders of the domain of f in the range, and its removable gaps. Reads the enclosures and asks the other stages;
/// writes the places found, the gaps and the stretches it cannot decide.
class Borders {
 public:
  /// The stages that the borders ask: for roots beside a border, poles beyond the language's limits, the simplest
  /// place of a gap, and whether the pieces beside a border hold no root that the splitting could not decide.
  struct Stages {
    Roots& roots;
    Poles& poles;
    Steps& steps;
    std::function<bool(Taylor& t)> isolated;
  };
  /// The range and the term, whose limits decide the gaps.
  struct Range {
    double a = 0, b = 0;
    const std::string& text;
  };
  struct Written {
    std::vector<RangeFinding>& found;
    std::vector<double>& gaps;
    /// Where each gap lies: the doubles beside it, or the narrow stretch without values about it.
    std::map<double, std::pair<double, double>>& gapBrackets;
    std::vector<Stretch>& undecided;
  };

  /// `vanishing`: f is 0 on the whole range; `anyDefined`: f has values somewhere in it, as found so far.
  Borders(Enclosures& in, Stages stages, Range range, Written written, const bool& vanishing, const bool& anyDefined)
      : in_(in),
        roots_(stages.roots),
        poles_(stages.poles),
        steps_(stages.steps),
        isolated_(std::move(stages.isolated)),
        a_(range.a),
        b_(range.b),
        text_(range.text),
        written_(written),
        vanishing_(vanishing),
        anyDefined_(anyDefined) {}

  /// A place without a value, at a double, or in the narrow stretch `around` where the language has none.
  void addHole(double hole);
  void addHole(double hole, const Bracket& around);
  bool rootsOfItsPartAbout(const Bracket& around);
  void addHole(double hole, const Limit& left, const Limit& right, const Bracket& around);
  bool settledAcrossAHole(const Interval& i);
  bool holeBeside(const Interval& run, double hole);
  bool holeBeside(const Interval& run, double hole, const Bracket& around);
  bool stretchWithoutValuesAt(const Interval& i, double place);
  bool zeroBesideStretchWithoutValues(const Interval& i);
  bool touchedWithin(const Interval& i, std::optional<Bracket>* apart = nullptr);
  bool rootBesideABorder(const Interval& i, const Bracket& place, int signLo);
  void placeGapsAtTheirDoubles();
  void dropBesideGaps();
  std::optional<double> undefinedPlaceIn(const Interval& i);
  /// A place without a value, and whether the search told every double of the interval apart.
  struct WithoutValue {
    std::optional<double> place{};
    bool told = true;
    /// Two neighbouring doubles with values between which f is proven to have none, as 1/(3*X-1)-1/(3*X-1) at 1/3.
    std::optional<Bracket> between{};
  };
  WithoutValue placeWithoutValueIn(const Interval& i);
  void border(Interval i, bool definedLo, bool judgePiece = true);
  DomainEnd domainEndIn(const Interval& i, bool definedLo);
  /// The border at `end`, found in i.
  void border(const Interval& i, const DomainEnd& end, bool judgePiece);
  bool keepsZeroOutBetween(double lo, double hi, double defined);
  bool withoutUndecidedRoots(const Interval& i);
  void judgeBorders();

 private:
  WithoutValue placeWithoutValueIn(const Interval& i, std::size_t& left);
  std::optional<WithoutValue> doubleByDouble(const Interval& i);
  bool valuesOnBothSides(double x) const;
  bool limitsAgreeAt(double x);
  bool likeLimitsAgreeAt(double x);
  void addJump(double hole, const Bracket& around, std::pair<int, int> signs);
  void addHoleBetweenLikeLimits(double hole, const Bracket& around);
  Limit limitTowards(double x, double side);
  void settleGapAt(double c);
  enum class BesideAGap : std::uint8_t { Gap, Apart, Untold };
  BesideAGap besideTheGap(const RangeFinding& f, const Bracket& gap);
  bool withoutRootsBeside(const Stretch& u, double hole);
  std::vector<Stretch> undecidedBeside(const Stretch& u, double hole);
  void addGap(double hole, const Bracket& around);
  std::optional<Bracket> provenWithoutValueBetween(double lo, double hi) const;
  AtTheBorder touchesZeroTowards(double defined, double beyond, bool holdsZero);
  AtTheBorder towardsTheBorder(double defined, double beyond);
  AtTheBorder fallTowardsTheBorder(double defined, double beyond);
  bool awayAtTheBorder(double defined, double beyond);
  bool keepsTheSignOf(const Enclosure& piece, int side);
  bool judgeBesideBorder(double border, double beyond, double far);
  bool withoutUndecidedRootsInHalves(const Interval& i, std::size_t& left);
  bool rootBetweenNeighbours(const Interval& i);
  bool poleBeyondTheLimits(const Border& b);
  bool poleBesideAZeroAtAStep(const Border& b, const Border& after);
  void judgeStretchWithoutValues(const Border& b, const Border& after);
  bool growsTowards(const Border& left, const Border& right);
  double growthTowards(const Border& b, double from = 0);
  bool growsSteadilyTowards(const Border& b);
  bool mayHideARootBeforeAPole(const Border& b);
  void addEdge(const Border& b);
  void rootBeyondTheLimits(const Border& b);
  int signKeptBetween(double near, double far, double border);
  std::optional<DomainEnd> pureBorderBeyond(const Border& b);
  bool keepsItsSignTowards(const Border& b);
  std::optional<AtTheBorder> towardsALogarithmsEnd(const Border& b);
  bool endsBetween(const terms::Term::PolarPart& logarithm, double x, double beyond);
  bool keepsItsSignsBesideALogarithmsEnd(double hole, const Bracket& around);

  Enclosures& in_;
  Roots& roots_;
  Poles& poles_;
  Steps& steps_;
  const std::function<bool(Taylor& t)> isolated_;
  const double a_, b_;
  const std::string& text_;
  const Written written_;
  const bool& vanishing_;
  const bool& anyDefined_;

  std::vector<Border> ends_;          ///< of the stretches without values, as found
  std::vector<double> jumpingHoles_;  ///< places without a value where f jumps, as ABS(X)/X at 0
  /// The doubles about holes where a logarithm ends and f read through it did not keep its sign between.
  std::vector<Stretch> besideALogarithmsEnd_;
  std::map<std::pair<std::uint64_t, bool>, Limit> limits_;  ///< by the bits of the place, and from the right
};

}  // namespace search::detail
