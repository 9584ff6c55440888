#include "search/value_bounds.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "terms/enclosure.h"
#include "terms/term.h"

namespace search {
namespace {

/// Pieces that one bound may halve.
constexpr int kMostPieces = 4000;

struct Piece {
  double from = 0, to = 0;
  double upper = HUGE_VAL;  ///< of the values times the sign
  bool operator<(const Piece& other) const { return upper < other.upper; }
};

/// The supremum of the values of a term times `sign`: 1 for the greatest value, -1 for the negative of the least.
class Supremum {
 public:
  Supremum(const terms::Term& term, const terms::TermEnclosure& enclosure, int sign)
      : term_(term), enclosure_(enclosure), sign_(sign) {}

  /// Its bounds over [a, b]; `proven` where they lie within the tolerance and every place read had a value.
  std::pair<double, double> over(double a, double b, double tolerance, bool& proven) {
    see(a);
    see(b);
    std::priority_queue<Piece> open;
    open.push(piece(a, b));
    for (int pieces = 1; pieces < kMostPieces && !open.empty() && open.top().upper - reached_ > tolerance;) {
      const Piece top = open.top();
      open.pop();
      const double middle = top.from / 2 + top.to / 2;
      // Between two neighbouring doubles only the ends are places, and both were read.
      if (!(middle > top.from && middle < top.to)) continue;
      see(middle);
      open.push(piece(top.from, middle));
      open.push(piece(middle, top.to));
      pieces += 2;
    }
    const double upper = open.empty() ? reached_ : std::max(reached_, open.top().upper);
    proven = proven && valued_ && std::isfinite(upper) && upper - reached_ <= tolerance;
    return {reached_, upper};
  }

 private:
  void see(double x) {
    const terms::TermValue v = term_.evaluate(x);
    if (!v.usable()) {
      valued_ = false;
      return;
    }
    reached_ = std::max(reached_, sign_ * v.value);
  }

  /// The enclosure over the piece, narrowed to its mean-value form where that holds less.
  Piece piece(double from, double to) const {
    Piece p{from, to};
    const auto narrow = [&](const terms::Enclosure& e) {
      if (e.defined == terms::Defined::Everywhere && !e.unsupported && e.bounded())
        p.upper = std::min(p.upper, sign_ > 0 ? e.upper : -e.lower);
    };
    const terms::Enclosure values = enclosure_.over(from, to);
    narrow(values);
    if (values.continuous) narrow(enclosure_.centredOver(from, to));
    return p;
  }

  const terms::Term& term_;
  const terms::TermEnclosure& enclosure_;
  int sign_;
  double reached_ = -HUGE_VAL;  ///< the greatest value times the sign at a place read
  bool valued_ = true;
};

}  // namespace

ValueBounds valueBounds(std::string_view text, double a, double b, double tolerance) {
  const terms::Term term(text);
  const terms::TermEnclosure enclosure(term);
  ValueBounds bounds{.proven = a <= b};
  if (!bounds.proven) return bounds;
  const auto [lowestNegative, highestNegative] = Supremum(term, enclosure, -1).over(a, b, tolerance, bounds.proven);
  bounds.least = {-highestNegative, -lowestNegative};
  bounds.most = Supremum(term, enclosure, 1).over(a, b, tolerance, bounds.proven);
  return bounds;
}

}  // namespace search
