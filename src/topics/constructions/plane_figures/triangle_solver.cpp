#include "topics/constructions/plane_figures/triangle_solver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/geometry.h"
#include "base/number_text.h"
#include "platform/format.h"

namespace topics::constructions {
namespace {

constexpr double kPi = std::numbers::pi;

enum Part { kA, kB, kC, kAlpha, kBeta, kGamma };

/// The parts of one solution, as far as they are known.
struct Parts {
  std::array<double, 6> v{};
  std::array<bool, 6> known{};
  bool impossible = false;  // a sine above 1
  std::optional<std::pair<Part, double>> alternative;

  bool has(std::initializer_list<Part> parts) const {
    return std::all_of(parts.begin(), parts.end(), [this](Part p) { return known[p]; });
  }
  void set(Part p, double value) {
    v[p] = value;
    known[p] = true;
  }
};

/// Two sides and the angle opposite one of them: the angle opposite the other one has two values when that side is
/// the longer one.
bool ambiguous(const Parts& p) {
  const auto given = [&](Part x, Part y, Part angle) { return p.has({x, y, angle}); };
  const auto& v = p.v;
  return (given(kA, kB, kAlpha) && v[kB] > v[kA]) || (given(kA, kB, kBeta) && v[kA] > v[kB]) ||
         (given(kA, kC, kAlpha) && v[kC] > v[kA]) || (given(kA, kC, kGamma) && v[kA] > v[kC]) ||
         (given(kB, kC, kBeta) && v[kC] > v[kB]) || (given(kB, kC, kGamma) && v[kB] > v[kC]);
}

bool inadmissible(const Parts& p) {
  const auto& v = p.v;
  const bool sides =
      p.has({kA, kB, kC}) && (v[kA] + v[kB] <= v[kC] || v[kB] + v[kC] <= v[kA] || v[kA] + v[kC] <= v[kB]);
  const double angles = v[kAlpha] + v[kBeta] + v[kGamma];
  const bool angleOnly = p.has({kAlpha, kBeta, kGamma});
  const bool wide = v[kAlpha] >= kPi || v[kBeta] >= kPi || v[kGamma] >= kPi;
  return sides || angles > kPi || wide || angleOnly;
}

/// The angle X opposite side x from the angle Y opposite side y, then the third angle Z.
void sineStep(Parts& p, Part angleX, Part angleY, Part angleZ, bool twoSolutions) {
  const Part x = static_cast<Part>(angleX - kAlpha), y = static_cast<Part>(angleY - kAlpha);
  if (!p.has({x, y, angleY}) || p.known[angleX]) return;
  const double sine = std::sin(p.v[angleY]) * p.v[x] / p.v[y];
  if (!(std::abs(sine) <= 1 + 1e-12)) {
    p.impossible = true;
    return;
  }
  const double angle = std::asin(std::clamp(sine, -1.0, 1.0));
  p.set(angleX, angle);
  if (twoSolutions) p.alternative = {angleX, kPi - angle};
  if (!p.known[angleZ]) p.set(angleZ, kPi - p.v[angleY] - angle);
}

void solvePass(Parts& p, bool twoSolutions) {
  auto& v = p.v;
  const auto rule = [&](std::initializer_list<Part> inputs, Part target, auto value) {
    if (p.has(inputs) && !p.known[target]) p.set(target, value());
  };
  rule({kAlpha, kBeta}, kGamma, [&] { return kPi - v[kAlpha] - v[kBeta]; });
  rule({kAlpha, kGamma}, kBeta, [&] { return kPi - v[kAlpha] - v[kGamma]; });
  rule({kGamma, kBeta}, kAlpha, [&] { return kPi - v[kGamma] - v[kBeta]; });
  // The half-angle formula tan(α/2) = √((a−b+c)(a+b−c) / ((a+b+c)(b+c−a))): the law of cosines would lose every
  // digit of a thin angle, whose cosine rounds to 1. Sides that break the triangle inequality give no angle.
  const auto fromSides = [&](Part opposite, Part s1, Part s2) {
    const double a = v[opposite], b = v[s1], c = v[s2];
    // Grouped so that only the closest lengths are subtracted from each other, as Kahan does for Heron's formula.
    const double d = b - c, excess = b >= c ? c - (a - b) : b - (a - c);
    const double across = (a - d) * (a + d), around = (a + b + c) * excess;
    return across >= 0 && around > 0 ? 2 * std::atan(std::sqrt(across / around)) : std::nan("");
  };
  rule({kA, kB, kC}, kAlpha, [&] { return fromSides(kA, kB, kC); });
  rule({kA, kB, kC}, kBeta, [&] { return fromSides(kB, kA, kC); });
  rule({kA, kB, kC}, kGamma, [&] { return fromSides(kC, kA, kB); });
  const auto side = [&](Part s1, Part s2, Part angle) {
    return std::sqrt(std::max(0.0, v[s1] * v[s1] + v[s2] * v[s2] - 2 * v[s1] * v[s2] * std::cos(v[angle])));
  };
  rule({kA, kB, kGamma}, kC, [&] { return side(kA, kB, kGamma); });
  rule({kC, kB, kAlpha}, kA, [&] { return side(kC, kB, kAlpha); });
  rule({kA, kC, kBeta}, kB, [&] { return side(kA, kC, kBeta); });
  sineStep(p, kAlpha, kGamma, kBeta, twoSolutions);
  sineStep(p, kGamma, kAlpha, kBeta, twoSolutions);
  sineStep(p, kGamma, kBeta, kAlpha, twoSolutions);
  sineStep(p, kBeta, kGamma, kAlpha, twoSolutions);
  sineStep(p, kBeta, kAlpha, kGamma, twoSolutions);
  sineStep(p, kAlpha, kBeta, kGamma, twoSolutions);
  rule({kA, kAlpha, kBeta}, kB, [&] { return v[kA] * std::sin(v[kBeta]) / std::sin(v[kAlpha]); });
  rule({kB, kAlpha, kBeta}, kA, [&] { return v[kB] * std::sin(v[kAlpha]) / std::sin(v[kBeta]); });
  rule({kC, kAlpha, kGamma}, kA, [&] { return v[kC] * std::sin(v[kAlpha]) / std::sin(v[kGamma]); });
}

/// Three passes; a triangle only if every part came out as a true length or angle.
std::optional<Triangle> solve(Parts p, bool twoSolutions) {
  for (int pass = 0; pass < 3; ++pass) solvePass(p, twoSolutions);
  const bool sound = !p.impossible && std::all_of(p.known.begin(), p.known.end(), [](bool k) { return k; }) &&
                     std::all_of(p.v.begin(), p.v.end(), [](double x) { return std::isfinite(x) && x > 1e-12; });
  if (!sound) return std::nullopt;
  return Triangle{p.v[kA], p.v[kB], p.v[kC], p.v[kAlpha], p.v[kBeta], p.v[kGamma]};
}

std::string t3(double x) { return base::zahlzutext(x, 1, 3); }
std::string w3(double radians) { return base::winkelzutext(radians, 1, 3) + "°"; }
std::string point(ui::Vec2 p, int decimals) {
  return fmt::format("({} ; {})", base::zahlzutext(p.x, 1, decimals), base::zahlzutext(p.y, 1, decimals));
}

}  // namespace

std::array<ui::Vec2, 3> Triangle::vertices() const {
  return {ui::Vec2{0, 0}, ui::Vec2{c, 0}, ui::Vec2{b * std::cos(alpha), b * std::sin(alpha)}};
}

TriangleSolution dreieckberechnen(const std::array<double, 6>& typed) {
  TriangleSolution solution;
  Parts given;
  int count = 0;
  for (int i = 0; i < 6 && count < 3; ++i) {
    if (typed[i] > 0 && std::isfinite(typed[i])) {
      given.set(static_cast<Part>(i), i >= kAlpha ? typed[i] * kPi / 180 : typed[i]);
      solution.used[i] = true;
      ++count;
    }
  }
  // An angle of 180° or more is wrong however few parts are given.
  if (inadmissible(given)) {
    solution.error = kNoTriangle;
    return solution;
  }
  if (count < 3) return solution;
  const bool twoSolutions = ambiguous(given);
  Parts first = given;
  for (int pass = 0; pass < 3; ++pass) solvePass(first, twoSolutions);
  const std::optional<Triangle> one = solve(given, twoSolutions);
  if (!one) {
    solution.error = kNoTriangle;
    return solution;
  }
  solution.triangles.push_back(*one);
  if (twoSolutions && first.alternative) {
    Parts second = given;
    second.set(first.alternative->first, first.alternative->second);
    if (const std::optional<Triangle> other = solve(second, false)) {
      solution.triangles.push_back(*other);
    } else {
      solution.error = kNoTriangle;
    }
  }
  return solution;
}

std::optional<Triangle> dreieckauspunkten(ui::Vec2 a, ui::Vec2 b, ui::Vec2 c) {
  const double ab = std::hypot(b.x - a.x, b.y - a.y), bc = std::hypot(c.x - b.x, c.y - b.y),
               ac = std::hypot(c.x - a.x, c.y - a.y);
  const double twiceArea = (b.y - c.y) * a.x + (a.y - b.y) * c.x + (c.y - a.y) * b.x;
  if (ab * bc * ac == 0 || !std::isfinite(ab * bc * ac) || std::abs(twiceArea) <= 1e-12 * (ab * bc + ac * ac)) {
    return std::nullopt;
  }
  // From cross and dot product rather than the law of cosines, whose cosine rounds to 1 for the thin angle of a
  // long flat triangle, whose sine would then be 0 and its circumradius infinite.
  const auto angleAt = [](ui::Vec2 vertex, ui::Vec2 p, ui::Vec2 q) {
    const double ux = p.x - vertex.x, uy = p.y - vertex.y, vx = q.x - vertex.x, vy = q.y - vertex.y;
    return std::atan2(std::abs(ux * vy - uy * vx), ux * vx + uy * vy);
  };
  return Triangle{bc, ac, ab, angleAt(a, b, c), angleAt(b, a, c), angleAt(c, a, b)};
}

std::optional<ui::Vec2> umkreismittelpunkt(const std::array<ui::Vec2, 3>& p) {
  const auto [x1, y1] = p[0];
  const auto [x2, y2] = p[1];
  const auto [x3, y3] = p[2];
  const double d = x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2);
  if (d == 0) return std::nullopt;
  const double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
  return ui::Vec2{(s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / (2 * d),
                  (s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / (2 * d)};
}

platform::Lines dreieckausgeben(const Triangle& t, const std::array<ui::Vec2, 3>& vertices, int centroidDecimals) {
  const double area = t.a * t.b * std::sin(t.gamma) / 2, s = (t.a + t.b + t.c) / 2;
  platform::Lines lines = {
      "Seite a\t" + t3(t.a),
      "Seite b\t" + t3(t.b),
      "Seite c\t" + t3(t.c),
      "Winkel alpha\t" + w3(t.alpha),
      "Winkel beta\t" + w3(t.beta),
      "Winkel gamma\t" + w3(t.gamma),
      "Winkelhalbierende alpha\t" + t3(2 * t.b * t.c * std::cos(t.alpha / 2) / (t.b + t.c)),
      "Winkelhalbierende beta\t" + t3(2 * t.a * t.c * std::cos(t.beta / 2) / (t.a + t.c)),
      "Winkelhalbierende gamma\t" + t3(2 * t.a * t.b * std::cos(t.gamma / 2) / (t.a + t.b)),
      "Seitenhalbierende von a\t" + t3(std::sqrt(t.b * t.b + t.c * t.c + 2 * t.b * t.c * std::cos(t.alpha)) / 2),
      "Seitenhalbierende von b\t" + t3(std::sqrt(t.a * t.a + t.c * t.c + 2 * t.a * t.c * std::cos(t.beta)) / 2),
      "Seitenhalbierende von c\t" + t3(std::sqrt(t.a * t.a + t.b * t.b + 2 * t.a * t.b * std::cos(t.gamma)) / 2),
      "Höhe auf a\t" + t3(t.b * std::sin(t.gamma)),
      "Höhe auf b\t" + t3(t.a * std::sin(t.gamma)),
      "Höhe auf c\t" + t3(t.a * std::sin(t.beta)),
      "Flächeninhalt\t" + t3(area) + " FE",
      "Umfang\t" + t3(2 * s),
      "Inkreisradius\t" + t3(area / s),
      "Umkreisradius\t" + t3(t.a / 2 / std::sin(t.alpha)),
  };
  if (const std::optional<ui::Vec2> m = umkreismittelpunkt(vertices)) {
    lines.push_back("Umkreismittelpunkt\t" + point(*m, 2));
    lines.push_back("Inkreismittelpunkt\t" + point(base::inkreismittelpunkt(vertices[0], vertices[1], vertices[2]), 2));
  }
  lines.push_back("Schwerpunkt\t" + point((vertices[0] + vertices[1] + vertices[2]) * (1.0 / 3), centroidDecimals));
  return lines;
}

}  // namespace topics::constructions
