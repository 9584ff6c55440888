// The cubic spline through up to fifteen points, with a choice of three end conditions.

#include "base/number_text.h"
#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"
#include "demos/functions/polynomial.h"

namespace demos {
namespace {

constexpr std::size_t kFewestNodes = 3;

enum class Ends { Natural, Extrapolated, Parabolic };

struct Interval {
  Vec2 start;
  double width;
  double slope;  ///< Of the chord.
};

/// The equation below · M[i−1] + diagonal · M[i] + above · M[i+1] = right for the second derivatives M.
struct Row {
  double below, diagonal, above, right;
};

/// The second derivative at an end node is `next` times that at its neighbour plus `nextButOne` times the following.
struct EndRule {
  double next = 0;
  double nextButOne = 0;
};

/// y = start.y + b·t + c·t² + d·t³ with t = x − start.x
struct Piece {
  Vec2 start;
  double b, c, d;

  double operator()(double x) const {
    const double t = x - start.x;
    return start.y + t * (b + t * (c + t * d));
  }
};

EndRule endRule(Ends ends, const Interval& outer, const Interval& inner) {
  const double ratio = outer.width / inner.width;
  if (ends == Ends::Extrapolated) return {1 + ratio, -ratio};
  return ends == Ends::Parabolic ? EndRule{1, 0} : EndRule{};
}

/// One equation for each inner node: the slope is continuous there.
std::vector<Row> splinesystemaufstellen(const std::vector<Interval>& intervals) {
  std::vector<Row> rows;
  for (std::size_t i = 1; i < intervals.size(); ++i) {
    const Interval& left = intervals[i - 1];
    const Interval& right = intervals[i];
    rows.push_back({left.width, 2 * (left.width + right.width), right.width, 6 * (right.slope - left.slope)});
  }
  return rows;
}

/// Eliminates the end nodes from the first and the last equation.
void splinerandbedingung(std::vector<Row>& rows, EndRule left, EndRule right) {
  Row& first = rows.front();
  first.diagonal += first.below * left.next;
  first.above += first.below * left.nextButOne;
  Row& last = rows.back();
  last.diagonal += last.above * right.next;
  last.below += last.above * right.nextButOne;
}

/// The second derivatives at all nodes, with 0 at both ends.
std::vector<double> tridiagonalloesen(std::vector<Row> rows) {
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const double factor = rows[i].below / rows[i - 1].diagonal;
    rows[i].diagonal -= factor * rows[i - 1].above;
    rows[i].right -= factor * rows[i - 1].right;
  }
  std::vector<double> m(rows.size() + 2);
  for (std::size_t node = rows.size(); node > 0; --node) {
    const Row& row = rows[node - 1];
    m[node] = (row.right - row.above * m[node + 1]) / row.diagonal;
  }
  return m;
}

void splinerandwerte(std::vector<double>& m, EndRule left, EndRule right) {
  const std::size_t last = m.size() - 1;
  m[0] = left.next * m[1] + left.nextButOne * m[2];
  m[last] = right.next * m[last - 1] + right.nextButOne * m[last - 2];
}

std::vector<Piece> splinekoeffizienten(const std::vector<Interval>& intervals, const std::vector<double>& m) {
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < intervals.size(); ++i) {
    const auto [start, width, slope] = intervals[i];
    pieces.push_back({start, slope - (2 * m[i] + m[i + 1]) * width / 6, m[i] / 2, (m[i + 1] - m[i]) / (6 * width)});
  }
  return pieces;
}

/// From left to right, for at least three nodes; missing if two of them have the same x.
std::optional<std::vector<Piece>> spline(std::vector<Vec2> nodes, Ends ends) {
  std::ranges::sort(nodes, {}, &Vec2::x);
  std::vector<Interval> intervals;
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    const Vec2 chord = nodes[i] - nodes[i - 1];
    if (chord.x == 0) return std::nullopt;
    intervals.push_back({nodes[i - 1], chord.x, chord.y / chord.x});
  }
  // A single inner node gives nothing to extrapolate from.
  if (ends == Ends::Extrapolated && nodes.size() == kFewestNodes) ends = Ends::Parabolic;
  const EndRule left = endRule(ends, intervals[0], intervals[1]);
  const EndRule right = endRule(ends, intervals.rbegin()[0], intervals.rbegin()[1]);

  std::vector<Row> rows = splinesystemaufstellen(intervals);
  splinerandbedingung(rows, left, right);
  std::vector<double> secondDerivatives = tridiagonalloesen(std::move(rows));
  splinerandwerte(secondDerivatives, left, right);
  return splinekoeffizienten(intervals, secondDerivatives);
}

/// The piece's term in powers of X.
std::string termText(const Piece& piece) {
  Polynomial f{{piece.d}};
  for (const double next : {piece.c, piece.b, piece.start.y}) {
    f.addRoot(piece.start.x);
    f.coefficients[0] += next;
  }
  constexpr const char* kPowers[] = {"", "*X", "*X^2", "*X^3"};
  std::string text;
  for (int power = 3; power >= 0; --power) {
    const std::string summand = base::summandtext(f.coefficient(power), 1, 5);
    if (!summand.empty()) text += summand + kPowers[power];
  }
  termbereinigen(text);
  return text;
}

void splinesegmentezeichnen(TZeichenkontext& k, const std::vector<Piece>& pieces) {
  const bool gleichungen = k.cb3an;

  k.pen(kBlue, kThick).graph([&](double x) {
    const auto next = std::find_if(pieces.begin() + 1, pieces.end(), [x](const Piece& p) { return p.start.x > x; });
    return next[-1](x);
  });
  if (!gleichungen) return;
  for (const Piece& piece : pieces) k.note("Y = " + base::shownTerm(termText(piece)));
}

void kubischesplineszeichnen(TZeichenkontext& k) {
  const bool endenExtrapoliert = k.cb1an;
  const bool endenParabolisch = k.cb2an;

  k.setMax(1, std::max(k.punktanzahl, 1));
  std::vector<Vec2> nodes;
  for (const Vec2 point : k.points()) nodes.push_back(k.toUnits(point));
  if (nodes.size() >= kFewestNodes) {
    const Ends ends = endenParabolisch ? Ends::Parabolic : endenExtrapoliert ? Ends::Extrapolated : Ends::Natural;
    if (const auto pieces = spline(std::move(nodes), ends)) {
      splinesegmentezeichnen(k, *pieces);
    } else {
      k.note("Zwei Argumente haben gleiche Werte!", kRed);
    }
  }
  k.punktezeichnen();
  k.pointTable();
}

const Registration registration({
    .number = 92,
    .paint = kubischesplineszeichnen,
    .start =
        [](Scene& s) {
          constexpr Vec2 kPoints[] = {{-6, -2}, {-4, 1}, {-1, -3}, {1, 1}, {4, 2}, {6, -1}};
          s.setPointsInUnits(kPoints, s.fitting());
        },
    .points = {0, 15},
    .step = [](Scene& s) { (s.r2an ? swingY(s.regler1) : swingX(s.regler1))(s); },
});

}  // namespace
}  // namespace demos
