#include "topics/functions/analysis/cubic_spline.h"

#include <algorithm>
#include <cmath>

#include "base/dialogs.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "topics/functions/analysis/data_pairs.h"

namespace topics::functions {
namespace {

constexpr int kTooFewOrRepeated = 16;
/// The least gap between two nodes, as a share of the nodes' size, that the doubles give to some four digits.
constexpr double kSmallestGap = 1e-12;

/// The tridiagonal system of the inner second derivatives M1 .. MN-1; row i stands at index i - 1.
struct Tridiagonal {
  std::vector<double> lower, diagonal, upper, right;

  explicit Tridiagonal(std::size_t rows) : lower(rows), diagonal(rows), upper(rows), right(rows) {}

  /// Elimination without pivoting, which the diagonal dominance of the system allows.
  std::vector<double> solve() {
    const std::size_t n = diagonal.size();
    for (std::size_t i = 1; i < n; ++i) {
      const double f = lower[i] / diagonal[i - 1];
      diagonal[i] -= f * upper[i - 1];
      right[i] -= f * right[i - 1];
    }
    std::vector<double> m(n);
    m[n - 1] = right[n - 1] / diagonal[n - 1];
    for (std::size_t i = n - 1; i-- > 0;) m[i] = (right[i] - upper[i] * m[i + 1]) / diagonal[i];
    return m;
  }
};

/// The second derivatives M0 .. MN at the nodes.
std::vector<double> curvatures(const std::vector<double>& h, const std::vector<double>& s, SplineEnd end) {
  const std::size_t pieces = h.size();
  // Through three points both extrapolations say only that M is linear; the parabola (M constant) is the choice.
  if (end == SplineEnd::Extrapolated && pieces == 2) end = SplineEnd::Parabolic;
  Tridiagonal system(pieces - 1);
  for (std::size_t i = 1; i < pieces; ++i) {
    system.lower[i - 1] = h[i - 1];
    system.diagonal[i - 1] = 2 * (h[i - 1] + h[i]);
    system.upper[i - 1] = h[i];
    system.right[i - 1] = 6 * (s[i] - s[i - 1]);
  }
  const std::size_t first = 0, last = pieces - 2;
  const double h0 = h.front(), h1 = h[1], hn = h.back(), hm = h[pieces - 2];
  if (end == SplineEnd::Extrapolated) {
    system.diagonal[first] += h0 + h0 * h0 / h1;
    system.upper[first] -= h0 * h0 / h1;
    system.diagonal[last] += hn + hn * hn / hm;
    system.lower[last] -= hn * hn / hm;
  } else if (end == SplineEnd::Parabolic) {
    system.diagonal[first] += h0;
    system.diagonal[last] += hn;
  }
  std::vector<double> m = system.solve();
  double m0 = 0, mn = 0;
  if (end == SplineEnd::Extrapolated) {
    m0 = m[0] - (m[1] - m[0]) * h0 / h1;
    mn = m[last] + (m[last] - m[last - 1]) * hn / hm;
  } else if (end == SplineEnd::Parabolic) {
    m0 = m.front();
    mn = m.back();
  }
  m.insert(m.begin(), m0);
  m.push_back(mn);
  return m;
}

std::string number(double x) { return base::zahlzutext(x, 1, 7); }

/// A node as the message names it: with the digits that tell it from its neighbour, also at the end of the doubles.
std::string nodeText(double x) { return base::distinctNumberText(x); }

/// The refusal for a spline whose nodes lie too close together for the doubles, naming the closest two.
[[noreturn]] void throwTooClose(const std::vector<ui::Vec2>& nodes, const std::vector<double>& h) {
  const std::size_t i = static_cast<std::size_t>(std::ranges::min_element(h) - h.begin());
  throw platform::Error(fmt::format(
      "Die Stützstellen X = {} und X = {} liegen so nahe beieinander, dass sich die Splines mit der Genauigkeit "
      "des Rechners nicht bestimmen lassen. Bitte rücken Sie sie weiter auseinander.",
      nodeText(nodes[i].x), nodeText(nodes[i + 1].x)));
}

/// Whether the coefficients are numbers that can be shown, and so can be worked with.
bool showable(const SplinePiece& piece) {
  return std::ranges::all_of(std::array{piece.a, piece.b, piece.c, piece.d}, base::showable);
}

void listSpline(platform::Lines& lines, const CubicSpline& spline) {
  for (std::size_t i = 0; i < spline.pieces.size(); ++i) {
    const SplinePiece& p = spline.pieces[i];
    lines.push_back(
        fmt::format("{}\t{}\t{}\t{}\t{}\t{}", i, number(p.x0), number(p.d), number(p.c), number(p.b), number(p.a)));
  }
  lines.push_back(fmt::format("{}\t{}", spline.pieces.size(), number(spline.pieces.back().x1)));
  lines.push_back("Fläche unter den Spline-Kurven vom 1. bis n.Punkt " + base::zahlzutext2(spline.area));
  lines.push_back("Fläche unter der Kurve (Trapezregel) " + base::zahlzutext2(spline.trapezoidArea));
}

}  // namespace

double SplinePiece::value(double x) const {
  const double t = x - x0;
  return a + t * (b + t * (c + t * d));
}

double SplinePiece::area() const {
  const double h = x1 - x0;
  return h * (a + h * (b / 2 + h * (c / 3 + h * d / 4)));
}

std::array<double, 4> SplinePiece::powers() const {
  return {d, c - 3 * d * x0, b - 2 * c * x0 + 3 * d * x0 * x0, a - b * x0 + c * x0 * x0 - d * x0 * x0 * x0};
}

std::vector<ui::Vec2> splineNodes(std::vector<ui::Vec2> points) {
  std::ranges::sort(points, {}, &ui::Vec2::x);
  const bool repeated = std::ranges::adjacent_find(points, {}, &ui::Vec2::x) != points.end();
  if (points.size() < 3 || repeated) throw platform::Error(base::errorText(kTooFewOrRepeated));
  return points;
}

CubicSpline cubicSpline(const std::vector<ui::Vec2>& nodes, SplineEnd end) {
  const std::size_t pieces = nodes.size() - 1;
  std::vector<double> h(pieces), s(pieces);
  for (std::size_t i = 0; i < pieces; ++i) {
    h[i] = nodes[i + 1].x - nodes[i].x;
    s[i] = (nodes[i + 1].y - nodes[i].y) / h[i];
  }
  // The system mixes the gaps with their ratios, and the rounding of the nodes is of their size: a gap near that
  // rounding turns the coefficients into noise.
  const double size = std::max({nodes.back().x - nodes.front().x, std::abs(nodes.front().x), std::abs(nodes.back().x)});
  if (std::ranges::min(h) <= size * kSmallestGap) throwTooClose(nodes, h);
  const std::vector<double> m = curvatures(h, s, end);
  CubicSpline spline;
  for (std::size_t i = 0; i < pieces; ++i) {
    const SplinePiece piece{.x0 = nodes[i].x,
                            .x1 = nodes[i + 1].x,
                            .a = nodes[i].y,
                            .b = s[i] - (2 * m[i] + m[i + 1]) * h[i] / 6,
                            .c = m[i] / 2,
                            .d = (m[i + 1] - m[i]) / (6 * h[i])};
    if (!showable(piece)) throwTooClose(nodes, h);
    spline.pieces.push_back(piece);
    spline.area += piece.area();
    spline.trapezoidArea += (nodes[i].y + nodes[i + 1].y) * h[i] / 2;
  }
  if (!base::showable(spline.area)) throwTooClose(nodes, h);
  return spline;
}

platform::Lines splineTable(const std::array<CubicSpline, 3>& splines) {
  platform::Lines lines{"Nummer\tX\tA3\tA2\tA1\tA0"};
  for (std::size_t k = 0; k < splines.size(); ++k) {
    if (k > 0) lines.push_back(" ");
    lines.emplace_back(kSplineKinds[k].title);
    listSpline(lines, splines[k]);
  }
  return lines;
}

std::string pieceText(const SplinePiece& piece) {
  const auto [a3, a2, a1, a0] = piece.powers();
  return fmt::format("{}*X^3{}*X^2{}*X{}", base::zahlzutext(a3, 1, 5), base::zahlmitvorzeichen(a2, 1, 5),
                     base::zahlmitvorzeichen(a1, 1, 5), base::zahlmitvorzeichen(a0, 1, 5));
}

std::string pieceTerm(const SplinePiece& piece) {
  const std::string t = "(X" + signedTermNumber(-piece.x0) + ")";
  return fmt::format("{}{}*{}{}*{}^2{}*{}^3", termNumber(piece.a), signedTermNumber(piece.b), t,
                     signedTermNumber(piece.c), t, signedTermNumber(piece.d), t);
}

}  // namespace topics::functions
