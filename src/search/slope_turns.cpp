#include "search/slope_turns.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/clock.h"
#include "search/slope_across.h"
#include "terms/enclosure.h"
#include "terms/term.h"

namespace search {
namespace {

using terms::Defined;
using terms::Enclosure;
using terms::TermEnclosure;

/// Halvings from the bracket of a few samples down to neighbouring doubles, also towards 0.
constexpr int kMostSteps = 2200;

/// The sign of the slope at x, at 64 bits or else at 256; 0 where it is 0, nothing where it has no value or neither
/// precision tells.
std::optional<int> slopeSign(const TermEnclosure& series, double x, int order = 1) {
  for (const long precision : {64L, 256L}) {
    const Enclosure d = series.derivativeOver(x, x, order, precision);
    if (d.defined != Defined::Everywhere || !d.bounded()) return std::nullopt;
    if (d.excludesZero()) return d.lower > 0 ? 1 : -1;
    if (d.lower == 0 && d.upper == 0) return 0;
  }
  return std::nullopt;
}

/// The size of the slope, or of the derivative of the order given, at x, for the choice of the nearer of two doubles.
double slopeSize(const TermEnclosure& series, double x, int order) {
  const Enclosure d = series.derivativeOver(x, x, order, 256);
  return d.bounded() ? std::abs(d.lower / 2 + d.upper / 2) : HUGE_VAL;
}

/// The number with the fewest decimals in the middle half of [u, v], or its middle where none has fewer: an extremum
/// at a short number, as 0, is met at once.
double shortestWithin(double u, double v) {
  const double mid = u / 2 + v / 2, from = u + (v - u) / 4, to = v - (v - u) / 4;
  for (int decimals = 0; decimals <= 17; ++decimals) {
    const double scale = std::pow(10.0, decimals), x = std::round(mid * scale) / scale;
    if (x > from && x < to) return x;
  }
  return mid;
}

}  // namespace

namespace {

/// The turn in [lo, hi] as `slopeTurnBetween` finds it, with the two doubles about it where it lies between them.
std::optional<SlopeTurn> turnBetween(std::string_view term, double lo, double hi, bool maximum, int order) {
  if (!(lo < hi)) return std::nullopt;
  const terms::Term reading(term);
  const Enclosure whole = TermEnclosure(reading).over(lo, hi);
  if (!whole.continuous || whole.defined != Defined::Everywhere) return std::nullopt;
  const TermEnclosure series(reading, TermEnclosure::Mode::Pure);
  const int before = maximum ? 1 : -1;
  if (slopeSign(series, lo, order) != before || slopeSign(series, hi, order) != -before) return std::nullopt;
  double u = lo, v = hi;
  for (int step = 0; step < kMostSteps; ++step) {
    const double m = shortestWithin(u, v);
    if (!(u < m && m < v)) break;
    const std::optional<int> s = slopeSign(series, m, order);
    if (!s || *s == 0) return SlopeTurn{m, maximum};
    (*s == before ? u : v) = m;
  }
  return SlopeTurn{slopeSize(series, u, order) <= slopeSize(series, v, order) ? u : v, maximum, Stretch{u, v}};
}

}  // namespace

std::optional<double> slopeTurnBetween(std::string_view term, double lo, double hi, bool maximum, int order) {
  const std::optional<SlopeTurn> turn = turnBetween(term, lo, hi, maximum, order);
  return turn ? std::optional(turn->x) : std::nullopt;
}

std::optional<std::pair<double, double>> derivativeTurnNear(std::string_view term, double lo, double hi, int order,
                                                            bool rising) {
  if (!(lo <= hi)) return std::nullopt;
  const TermEnclosure series(terms::Term(term), TermEnclosure::Mode::Pure);
  const int before = rising ? -1 : 1;
  const auto sign = [&](double x) { return slopeSign(series, x, order); };
  // Widened on both sides until the series proves the signs at the ends.
  const double widest = 1e-6 * std::max(1.0, std::max(std::abs(lo), std::abs(hi)));
  double u = lo, v = hi;
  for (double width = std::max(hi - lo, std::nextafter(std::abs(hi), INFINITY) - std::abs(hi));
       sign(u) != before || sign(v) != -before; width *= 4) {
    if (width > widest) return std::nullopt;
    if (sign(u) != before) u = lo - width;
    if (sign(v) != -before) v = hi + width;
  }
  for (int step = 0; step < kMostSteps; ++step) {
    const double m = u / 2 + v / 2;
    if (!(u < m && m < v)) break;
    const std::optional<int> s = sign(m);
    if (!s) break;
    if (*s == 0) return std::pair{m, m};
    (*s == before ? u : v) = m;
  }
  return std::pair{u, v};
}

namespace {

/// How many enclosures the search of the slope computes at most, about: a piece takes four at each precision, the
/// halving down to a turn about 60, and the parts of a piece between two neighbouring doubles 48.
constexpr std::size_t kMostPieces = 160000;
constexpr std::size_t kPieceCost = 4;
constexpr std::size_t kTurnCost = 64;
constexpr std::size_t kBetweenDoublesCost = 48;
/// Milliseconds of processor time that the search of the slope takes at most.
constexpr std::int64_t kMostProcessorTime = 4000;

/// The search of the slope's sign changes over a range, piece by piece from the left.
class SlopePieces {
 public:
  /// A piece to decide, and the cell of the range it lies in.
  struct Pending {
    Stretch piece;
    int cell = 0;
  };

  SlopePieces(std::string_view term, double a, double b, const std::vector<Stretch>& leftOut,
              const std::function<bool(double)>& keepGoing, int order)
      : term_(term),
        order_(order),
        series_(terms::Term(term), TermEnclosure::Mode::Pure),
        a_(a),
        b_(b),
        leftOut_(withTheEndsWithoutValues(leftOut)),
        keepGoing_(keepGoing),
        gaps_(gapsToRead()) {}

  SlopeTurns run() {
    const std::vector<Stretch> cells = cellsOfTheRange();
    std::vector<Pending> pieces;
    for (std::size_t k = cells.size(); k > 0; --k) pieces.push_back({cells[k - 1], static_cast<int>(k - 1)});
    failures_.assign(cells.size(), 0);
    while (!pieces.empty() && !found_.stopped) {
      const auto [piece, cell] = pieces.back();
      pieces.pop_back();
      done_ = (piece.from - a_) / (b_ - a_);
      if (decided(piece)) continue;
      // Where the pieces of a cell fail too often, its rest is named: a kink or a pole is closed in on by one piece
      // at each halving, while near the gap of BESSJ1(X)/X at 0 the pieces must shrink with a power of x.
      if (++failures_[static_cast<std::size_t>(cell)] > kMostFailures) {
        undecided(piece);
        continue;
      }
      const double m = shortestWithin(piece.from, piece.to);
      if (piece.from < m && m < piece.to) {
        pieces.insert(pieces.end(), {{{m, piece.to}, cell}, {{piece.from, m}, cell}});
      } else if (!spend(kBetweenDoublesCost)) {
        undecided(piece);
      } else if (!decidedOverParts(piece) && !atAKink(piece) && withoutSteps(term_, piece.from, piece.to)) {
        undecided(piece);
      }
      // Between two doubles where a step may jump, the extrema are those of the steps.
    }
    if (found_.stopped) found_.undecided.clear();
    addTurnsAtEnds();
    std::sort(found_.turns.begin(), found_.turns.end(),
              [](const SlopeTurn& p, const SlopeTurn& q) { return p.x < q.x; });
    // A kink at a double is met from the pieces on both sides of it; two turns between the same doubles are two.
    const auto same = [](const SlopeTurn& p, const SlopeTurn& q) {
      return p.x == q.x && p.between.has_value() == q.between.has_value() &&
             (!p.between || (p.between->from == q.between->from && p.between->to == q.between->to));
    };
    found_.turns.erase(std::unique(found_.turns.begin(), found_.turns.end(), same), found_.turns.end());
    return found_;
  }

 private:
  /// The range in equal cells, each cut where a stretch left out lies inside it: the pieces on either side of a pole
  /// close in on it with a failure at each halving, a thousand down to the least double, and neither side takes the
  /// other's share, as on both sides of the pole of GAMMA(X) at 0.
  std::vector<Stretch> cellsOfTheRange() const {
    std::vector<Stretch> leftOut = leftOut_;
    std::ranges::sort(leftOut, {}, &Stretch::from);
    std::vector<Stretch> cells;
    for (int k = 1; k <= kCells; ++k) {
      double from = k == 1 ? a_ : a_ + (b_ - a_) * (k - 1) / kCells;
      const double to = k == kCells ? b_ : a_ + (b_ - a_) * k / kCells;
      for (const Stretch& out : leftOut) {
        if (out.to <= from || out.from >= to) continue;
        if (out.from > from) cells.push_back({from, out.from});
        from = std::max(from, out.to);
      }
      if (from < to) cells.push_back({from, to});
    }
    return cells;
  }

  /// Whether the piece is settled: left out, without a sign change of the slope, or with one proven turn.
  bool decided(const Stretch& piece) {
    if (leftOutHolds(piece)) return true;
    if (!spend(kPieceCost)) {
      undecided(piece);
      return true;
    }
    if (decidedAt(piece, kPrecision)) return true;
    // Beside a pole, as within 5·10^-13 of those of GAMMA, the slope needs more bits than a wide piece.
    const double size = std::max({1.0, std::abs(piece.from), std::abs(piece.to)});
    if (piece.to - piece.from <= kNarrow * size && spend(kPieceCost) && decidedAt(piece, kNarrowPrecision)) return true;
    return besideAGap(piece);
  }

  /// Whether the slope keeps its sign over a piece beside a place left out at a double, or an end of the range, where
  /// the term is a quotient whose denominator vanishes, as the series of numerator and denominator there prove it:
  /// the balls over a piece of BESSJ1(X)/X near 0 cancel the more the nearer it lies, while its slope is -x/8 + ….
  bool besideAGap(const Stretch& piece) {
    if (order_ != 1) return false;
    constexpr double kWithin = 0x1p20;  // the ratio of the distances from the gap that the series reads at most
    for (const double gap : gaps_) {
      // By the signs, not the product of the distances, which underflows within 10^-162 of a gap at 0.
      if (!((piece.from > gap && piece.to > gap) || (piece.from < gap && piece.to < gap))) continue;
      const bool nearAtFrom = std::abs(piece.from - gap) < std::abs(piece.to - gap);
      const double near = nearAtFrom ? piece.from : piece.to, far = nearAtFrom ? piece.to : piece.from;
      if (std::abs(far - gap) > kWithin * std::abs(near - gap) || !spend(kPieceCost)) continue;
      if (series_.slopeSignBesideAVanishingQuotient(gap, near, far, kNarrowPrecision) != 0) return true;
    }
    return false;
  }

  /// The stretches left out, and an end of the range where the term has no value, out to the double beside it, as a
  /// place of the term's own search is left out with the doubles beside it: (1-BESSJ0(X))/X^2 from 0.
  std::vector<Stretch> withTheEndsWithoutValues(const std::vector<Stretch>& leftOut) const {
    std::vector<Stretch> out = leftOut;
    if (withoutValueAt(a_)) out.push_back({a_, std::nextafter(a_, HUGE_VAL)});
    if (withoutValueAt(b_)) out.push_back({std::nextafter(b_, -HUGE_VAL), b_});
    return out;
  }

  bool withoutValueAt(double x) const { return series_.at(x, kPrecision).defined == Defined::Nowhere; }

  /// The places where the term may have a gap: those left out at a double, each the middle of its stretch, the
  /// bracket with a double beside it on each side, and the ends of the range where the term has no value.
  std::vector<double> gapsToRead() const {
    std::vector<double> gaps;
    for (const double end : {a_, b_}) {
      if (withoutValueAt(end)) gaps.push_back(end);
    }
    for (const Stretch& out : leftOut_) {
      const double lo = std::nextafter(out.from, HUGE_VAL), hi = std::nextafter(out.to, -HUGE_VAL);
      if (lo <= hi && std::nextafter(std::nextafter(lo, HUGE_VAL), HUGE_VAL) >= hi) gaps.push_back(lo / 2 + hi / 2);
    }
    return gaps;
  }

  /// Whether the piece between two neighbouring doubles holds a kink where f turns, as ABS(BESSJ0(X)) at the roots
  /// of BESSJ0: the place of either double holds the piece.
  bool atAKink(const Stretch& piece) {
    // Only the term's own kinks are read so; a kink of its slope, as that of X*ABS(X) at 0, is told by the signs of
    // the curvature beside it, below.
    for (const double x : {piece.from, piece.to}) {
      const std::optional<bool> maximum = order_ == 1 ? extremumAtAKink(std::string(term_), x) : std::nullopt;
      if (maximum) {
        found_.turns.push_back({x, *maximum});
        return true;
      }
    }
    // A cusp, as that of WURZEL3(X^2) at 0, where the slope has no value: f is continuous across the place, and the
    // slopes at the doubles beside it have opposite signs.
    for (const double x : {piece.from, piece.to}) {
      const double lo = std::nextafter(x, -HUGE_VAL), hi = std::nextafter(x, HUGE_VAL);
      const std::optional<int> before = slopeSign(series_, lo, order_), after = slopeSign(series_, hi, order_);
      if (!before || !after || *before * *after >= 0) continue;
      if (const std::optional<SlopeTurn> turn = turnBetween(term_, lo, hi, *before > 0, order_)) {
        found_.turns.push_back(*turn);
        return true;
      }
    }
    return false;
  }

  /// Whether the slope at the middle of the piece, widened by the curvature over it times half its width, keeps 0
  /// out: the ball of the slope over a piece of BESSJ1(X)/X near 0 spreads with each X in it, this one does not.
  bool centredSlopeKeepsZeroOut(const Stretch& piece, const Enclosure& curvature, long precision) const {
    const double mid = piece.from / 2 + piece.to / 2;
    const Enclosure atMiddle = series_.derivativeOver(mid, mid, order_, precision);
    if (!atMiddle.regular()) return false;
    const double half = std::max(mid - piece.from, piece.to - mid);
    const double bend = std::max(std::abs(curvature.lower), std::abs(curvature.upper));
    // Each rounding of the doubles here is taken outwards.
    const double spread = std::nextafter(std::nextafter(bend * half, HUGE_VAL), HUGE_VAL);
    return std::nextafter(atMiddle.lower - spread, -HUGE_VAL) > 0 ||
           std::nextafter(atMiddle.upper + spread, HUGE_VAL) < 0;
  }

  /// Whether the piece between two neighbouring doubles is settled by its parts, whose ends are no doubles: beside a
  /// pole, the ball over the two doubles next to it spreads as far as they lie from it.
  bool decidedOverParts(const Stretch& piece) {
    // A sign is proven where the size passes the doubles too, as that of 2/X^3 between the least two doubles.
    const auto keepsOut = [](const std::vector<Enclosure>& parts) {
      return !parts.empty() && std::all_of(parts.begin(), parts.end(), [&](const Enclosure& e) {
        return e.defined == Defined::Everywhere && e.continuous && e.excludesZero() &&
               (e.lower > 0) == (parts.front().lower > 0);
      });
    };
    const std::vector<Enclosure> slopes =
        series_.derivativeOverParts(piece.from, piece.to, kParts, order_, kNarrowPrecision);
    if (keepsOut(slopes)) return true;
    const std::vector<Enclosure> curvatures =
        series_.derivativeOverParts(piece.from, piece.to, kParts, order_ + 1, kNarrowPrecision);
    return keepsOut(curvatures) && monotoneSlope(piece, curvatures.front().lower > 0);
  }

  bool decidedAt(const Stretch& piece, long precision) {
    const Enclosure slope = series_.derivativeOver(piece.from, piece.to, order_, precision);
    // Its sign is proven where its size passes the doubles, as that of 1/X below 10^-154.
    if (slope.defined == Defined::Everywhere && slope.continuous && slope.excludesZero()) return true;
    if (slope.regular()) {
      // Where the slope is 0 throughout, f is constant there: no extremum of its own.
      if (slope.lower == 0 && slope.upper == 0) return true;
    }
    // Beside a pole the slope over a piece spreads far more than the curvature, which alone may prove it monotone.
    const Enclosure curvature = series_.derivativeOver(piece.from, piece.to, order_ + 1, precision);
    if (curvature.regular() && centredSlopeKeepsZeroOut(piece, curvature, precision)) return true;
    return curvature.regular() && curvature.excludesZero() && monotoneSlope(piece, curvature.lower > 0);
  }

  /// Where the slope is strictly monotone over the piece, it has one root at most: the signs at the ends tell whether
  /// it has one and where it turns. A root at an end is kept with the sign beside it, for the piece on its other side.
  bool monotoneSlope(const Stretch& piece, bool rising) {
    const std::optional<int> before = slopeSign(series_, piece.from, order_),
                             after = slopeSign(series_, piece.to, order_);
    // The slope moves away from 0 from an end where it keeps 0 out, as beside a pole, where the other end has none.
    const int growing = rising ? 1 : -1;
    if ((before && *before == growing) || (after && *after == -growing)) return true;
    if (!before || !after) return false;
    if (*before == 0) ends_[piece.from].after = *after;
    if (*after == 0) ends_[piece.to].before = *before;
    if (*before == 0 || *after == 0 || *before == *after) return true;
    if (!spend(kTurnCost)) return false;
    const std::optional<SlopeTurn> turn = turnBetween(term_, piece.from, piece.to, *before > 0, order_);
    if (!turn) return false;
    found_.turns.push_back(*turn);
    return true;
  }

  /// Takes `cost` from the budget, asking `keepGoing` now and then; false where the budget is spent.
  bool spend(std::size_t cost) {
    const std::size_t before = enclosed_;
    enclosed_ += cost;
    if (enclosed_ / kAsking != before / kAsking) {
      if (keepGoing_ && !keepGoing_(done_)) found_.stopped = true;
      // Some terms take far longer to enclose than others, as GAMMA(X+1)/GAMMA(X): the time is a budget too.
      if (platform::threadTicks() - started_ > kMostProcessorTime) spentTime_ = true;
    }
    return enclosed_ <= kMostPieces && !spentTime_;
  }

  bool leftOutHolds(const Stretch& piece) const {
    return std::any_of(leftOut_.begin(), leftOut_.end(),
                       [&](const Stretch& s) { return s.from <= piece.from && piece.to <= s.to; });
  }

  /// Names the piece, joined to the last one named where they meet.
  void undecided(const Stretch& piece) {
    std::vector<Stretch>& named = found_.undecided;
    if (!named.empty() && named.back().to >= piece.from) {
      named.back().to = std::max(named.back().to, piece.to);
    } else {
      named.push_back(piece);
    }
  }

  /// The turns at the ends of pieces, where the slope is 0 and the pieces on both sides prove opposite signs.
  void addTurnsAtEnds() {
    for (const auto& [x, signs] : ends_) {
      if (signs.before * signs.after < 0) found_.turns.push_back({x, signs.before > 0});
    }
  }

  static constexpr long kPrecision = 64;
  /// How much of the budget is spent between two questions to `keepGoing`.
  static constexpr std::size_t kAsking = 128;
  static constexpr long kNarrowPrecision = 256;
  /// How narrow a piece is, for its size, where it is enclosed again at `kNarrowPrecision`.
  static constexpr double kNarrow = 1e-9;
  /// The range is searched in equal cells, and how many pieces of a cell may fail before the rest of it is named.
  static constexpr int kCells = 1024;
  static constexpr int kMostFailures = 4096;
  /// The parts of a piece between two neighbouring doubles.
  static constexpr int kParts = 16;

  /// The signs of the slope before and after an end of pieces where it is 0; 0 where not known.
  struct Signs {
    int before = 0, after = 0;
  };

  const std::string_view term_;
  const int order_;  ///< of the derivative whose sign changes are searched: 1 for extrema, 2 for inflection points
  const TermEnclosure series_;
  const double a_, b_;
  const std::vector<Stretch> leftOut_;
  const std::function<bool(double)>& keepGoing_;
  const std::vector<double> gaps_;
  std::size_t enclosed_ = 0;
  const std::int64_t started_ = platform::threadTicks();
  bool spentTime_ = false;  ///< the processor time of the budget is taken
  double done_ = 0;         ///< the share of the range left of the piece decided now
  std::map<double, Signs> ends_;
  std::vector<int> failures_;  ///< of each cell
  SlopeTurns found_;
};

}  // namespace

SlopeTurns slopeTurnsOver(std::string_view term, double a, double b, const std::vector<Stretch>& leftOut,
                          const std::function<bool(double)>& keepGoing, int order) {
  if (!(a < b)) return {};
  return SlopePieces(term, a, b, leftOut, keepGoing, order).run();
}

std::vector<Stretch> notRootsOf(const RangeSearch& found) {
  const auto around = [](double x, const std::optional<std::pair<double, double>>& bracket) {
    const auto [lo, hi] = bracket.value_or(std::pair{x, x});
    return Stretch{std::nextafter(lo, -HUGE_VAL), std::nextafter(hi, HUGE_VAL)};
  };
  std::vector<Stretch> out;
  for (const RangeFinding& place : found.found) {
    if (place.kind != Place::Root) out.push_back(around(place.x, place.bracket));
  }
  for (const double gap : found.gaps) {
    const auto bracket = found.gapBrackets.find(gap);
    out.push_back(around(gap, bracket == found.gapBrackets.end() ? std::nullopt : std::optional(bracket->second)));
  }
  out.insert(out.end(), found.withoutValueStretches.begin(), found.withoutValueStretches.end());
  return out;
}

bool hasSeriesSlope(std::string_view term) {
  return TermEnclosure(terms::Term(term), TermEnclosure::Mode::Pure).hasSeries();
}

}  // namespace search
