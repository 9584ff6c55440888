// The conics through five of the triangle's points, drawn as the second crossing of a line that turns about the fifth
// point, and the Jerabek hyperbola with its centre.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "topics/triangle/workbench/families.h"

namespace topics::triangle {

double Conic::value(Vec2 p) const {
  return k[0] * p.x * p.x + k[1] * p.x * p.y + k[2] * p.y * p.y + k[3] * p.x + k[4] * p.y + k[5];
}

std::optional<Vec2> Conic::secondPoint(Vec2 p, Vec2 d) const {
  // Along p + s·d the equation is s·(gradient · d) + s²·(quadratic part of d) = 0, since p lies on the conic.
  const double quadratic = k[0] * d.x * d.x + k[1] * d.x * d.y + k[2] * d.y * d.y;
  const double linear = (2 * k[0] * p.x + k[1] * p.y + k[3]) * d.x + (k[1] * p.x + 2 * k[2] * p.y + k[4]) * d.y;
  if (quadratic == 0 || linear == 0) return std::nullopt;
  return p + d * (-linear / quadratic);
}

std::optional<Conic> conicThrough(const std::array<Vec2, 5>& points) {
  // The coefficients are the kernel of the five rows (x², xy, y², x, y, 1). The points are moved to their mean and
  // scaled to about 1 first, so that the elimination compares numbers of one size.
  Vec2 mean{};
  for (const Vec2 p : points) mean = mean + p / 5;
  double spread = 0;
  for (const Vec2 p : points) spread = std::max(spread, ui::distance(p, mean));
  if (!(spread > 0) || !std::isfinite(spread)) return std::nullopt;
  std::array<std::array<double, 6>, 5> rows{};
  for (int r = 0; r < 5; ++r) {
    const Vec2 q = (points[r] - mean) / spread;
    rows[r] = {q.x * q.x, q.x * q.y, q.y * q.y, q.x, q.y, 1};
  }
  std::array<int, 5> pivotColumn{};
  int rank = 0;
  for (int column = 0; column < 6 && rank < 5; ++column) {
    int best = rank;
    for (int r = rank + 1; r < 5; ++r) {
      if (std::abs(rows[r][column]) > std::abs(rows[best][column])) best = r;
    }
    if (std::abs(rows[best][column]) < 1e-10) continue;
    std::swap(rows[rank], rows[best]);
    for (int r = 0; r < 5; ++r) {
      if (r == rank) continue;
      const double factor = rows[r][column] / rows[rank][column];
      for (int c = 0; c < 6; ++c) rows[r][c] -= factor * rows[rank][c];
    }
    pivotColumn[rank++] = column;
  }
  if (rank < 5) return std::nullopt;
  int free = 0;
  while (std::ranges::find(pivotColumn, free) != pivotColumn.end()) ++free;
  std::array<double, 6> local{};
  local[free] = 1;
  for (int r = 0; r < 5; ++r) local[pivotColumn[r]] = -rows[r][free] / rows[r][pivotColumn[r]];
  // Back from q = (p − mean) / spread to p: expand a·qx² + ... with qx = (x − mx) / s.
  const double s = spread, mx = mean.x, my = mean.y;
  const auto [a, b, c, d, e, f] = local;
  Conic conic;
  conic.k[0] = a / (s * s);
  conic.k[1] = b / (s * s);
  conic.k[2] = c / (s * s);
  conic.k[3] = (-2 * a * mx - b * my) / (s * s) + d / s;
  conic.k[4] = (-b * mx - 2 * c * my) / (s * s) + e / s;
  conic.k[5] = (a * mx * mx + b * mx * my + c * my * my) / (s * s) - (d * mx + e * my) / s + f;
  return conic;
}

namespace {

constexpr int kJerabekCentre = 379;
constexpr int kLemoine = slot::Lemoine;

/// Which curve points are drawn and where a new stroke begins.
struct StrokeRule {
  std::function<bool(Vec2)> inside;
  std::function<bool(Vec2, Vec2)> jump;  ///< from the previous point to the next
};

/// Draws the conic through the five points, with the line turning about the last, in 315 directions.
void drawConic(TrianglePaint& paint, const std::array<int, 5>& numbers, const StrokeRule& rule) {
  std::array<Vec2, 5> points;
  for (int i = 0; i < 5; ++i) {
    if (!paint.defined(numbers[i])) return;
    points[i] = paint.real(numbers[i]);
  }
  const std::optional<Conic> conic = conicThrough(points);
  if (!conic) return;
  constexpr Vec2 gap{std::numeric_limits<double>::quiet_NaN(), 0};
  std::vector<Vec2> curve;
  std::optional<Vec2> previous;
  for (double t = 0.001; t <= std::numbers::pi; t += 0.01) {
    const std::optional<Vec2> q = conic->secondPoint(points[4], {std::cos(t), std::sin(t)});
    if (!q || !rule.inside(*q)) {
      previous.reset();
      curve.push_back(gap);
      continue;
    }
    if (previous && rule.jump(*previous, *q)) curve.push_back(gap);
    curve.push_back(*q);
    previous = q;
  }
  paint.canvas.pen = ui::Pen{ui::kBlue};
  paint.canvas.polyline(curve);
}

void jerabekCentre(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const auto sin2 = [](double x) { return std::sin(x) * std::sin(x); };
  paint.setTrilinear(kJerabekCentre, std::cos(m.alpha) * sin2(m.beta - m.gamma),
                     std::cos(m.beta) * sin2(m.gamma - m.alpha), std::cos(m.gamma) * sin2(m.alpha - m.beta));
  if (!paint.defined(kJerabekCentre)) return;
  paint.label(kJerabekCentre, "Je");
  paint.listPoint(kJerabekCentre, "Jerabek-Zentrum");
}

void conicObjects(TrianglePaint& paint) {
  const StrokeRule conicRule{
      [](Vec2 p) { return std::abs(p.x) < 1600 && std::abs(p.y) < 1600; },
      [](Vec2 from, Vec2 to) { return ui::distance(from, to) > 250; },
  };
  using namespace slot;
  const std::pair<std::string_view, std::array<int, 5>> conics[] = {
      {"Hyperbel ABCIU", {A, B, C, I, U}},
      {"Kegelschnitt ABHIU", {A, B, I, U, H}},
      {"Kegelschnitt ACHIU", {A, C, I, U, H}},
      {"Kegelschnitt BCHIU", {B, C, I, U, H}},
      {"Stammler-Hyperbel", {I, U, kLemoine, Excentre1, Excentre2}},
      {"Feuerbach-Hyperbel", {A, B, C, I, H}},
  };
  for (const auto& [name, points] : conics) {
    if (paint.checked(name)) drawConic(paint, points, conicRule);
  }
  if (paint.checked("Jerabek-Hyperbel")) {
    const double w = paint.width(), h = paint.height();
    const StrokeRule jerabekRule{
        [w, h](Vec2 p) { return p.x > -200 && p.x < w + 200 && p.y > -200 && p.y < h + 200; },
        [](Vec2 from, Vec2 to) { return std::abs(to.x - from.x) > 200 && std::abs(to.y - from.y) > 200; },
    };
    drawConic(paint, {A, B, C, H, U}, jerabekRule);
    jerabekCentre(paint);
  }
  paint.canvas.pen = ui::Pen{ui::kBlack};
}

const FamilyRegistration registration(Family::Conics, conicObjects);

}  // namespace
}  // namespace topics::triangle
