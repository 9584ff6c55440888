#include "topics/constructions/plane_figures/right_triangle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "base/arithmetic.h"
#include "base/geometry.h"
#include "base/number_text.h"
#include "platform/format.h"

namespace topics::constructions {
namespace {

constexpr double kPi = std::numbers::pi;

/// One way to a quantity from two others (or one, for the angles).
struct Rule {
  std::vector<RightPart> inputs;
  RightPart target;
  std::function<double(const RightParts&)> solve;
};

/// The leg rule: z from the hypotenuse-like x and the leg y.
double leg(double x, double y) { return std::sqrt(std::max(0.0, x * x - y * y)); }

/// h from a segment x and the area: the root of h³ + x²h − 2Ax = 0 by Cardano's formula.
double heightFromSegment(double x, double area) {
  const double w = std::sqrt(area * area * x * x + std::pow(x, 6) / 27);
  return base::kubikwurzel(area * x + w) + base::kubikwurzel(area * x - w);
}

const std::vector<Rule>& rules() {
  using P = const RightParts&;
  static const std::vector<Rule> table = {
      {{kAngleAlpha}, kAngleBeta, [](P v) { return kPi / 2 - v[kAngleAlpha]; }},
      {{kAngleBeta}, kAngleAlpha, [](P v) { return kPi / 2 - v[kAngleBeta]; }},
      {{kLegA, kLegB}, kHypotenuse, [](P v) { return std::hypot(v[kLegA], v[kLegB]); }},
      {{kHypotenuse, kLegA}, kLegB, [](P v) { return leg(v[kHypotenuse], v[kLegA]); }},
      {{kLegA, kHeight}, kSegmentP, [](P v) { return leg(v[kLegA], v[kHeight]); }},
      {{kLegA, kSegmentP}, kHeight, [](P v) { return leg(v[kLegA], v[kSegmentP]); }},
      {{kLegA, kSegmentQ},
       kSegmentP,
       [](P v) { return -v[kSegmentQ] / 2 + std::sqrt(v[kLegA] * v[kLegA] + v[kSegmentQ] * v[kSegmentQ] / 4); }},
      {{kLegA, kAngleAlpha}, kHypotenuse, [](P v) { return v[kLegA] / std::sin(v[kAngleAlpha]); }},
      {{kLegA, kAngleBeta}, kHeight, [](P v) { return v[kLegA] * std::sin(v[kAngleBeta]); }},
      {{kLegB, kAngleBeta}, kHeight, [](P v) { return v[kLegB] * std::cos(v[kAngleBeta]); }},
      {{kLegA, kRightArea}, kLegB, [](P v) { return 2 * v[kRightArea] / v[kLegA]; }},
      {{kLegB, kRightArea}, kLegA, [](P v) { return 2 * v[kRightArea] / v[kLegB]; }},
      {{kHypotenuse, kLegB}, kLegA, [](P v) { return leg(v[kHypotenuse], v[kLegB]); }},
      {{kLegB, kHeight}, kSegmentQ, [](P v) { return leg(v[kLegB], v[kHeight]); }},
      {{kLegB, kSegmentP},
       kSegmentQ,
       [](P v) { return -v[kSegmentP] / 2 + std::sqrt(v[kLegB] * v[kLegB] + v[kSegmentP] * v[kSegmentP] / 4); }},
      // c and h fix the triangle up to swapping the legs: q takes the larger root unless α is known above 45°.
      {{kHypotenuse, kHeight},
       kSegmentQ,
       [](P v) {
         const double root = std::sqrt(std::abs(v[kHypotenuse] * v[kHypotenuse] / 4 - v[kHeight] * v[kHeight]));
         return v[kAngleAlpha] > kPi / 4 ? v[kHypotenuse] / 2 - root : v[kHypotenuse] / 2 + root;
       }},
      {{kLegB, kSegmentQ}, kHeight, [](P v) { return leg(v[kLegB], v[kSegmentQ]); }},
      {{kLegB, kAngleAlpha}, kHypotenuse, [](P v) { return v[kLegB] / std::cos(v[kAngleAlpha]); }},
      {{kLegA, kHypotenuse}, kSegmentP, [](P v) { return v[kLegA] * v[kLegA] / v[kHypotenuse]; }},
      {{kLegB, kHypotenuse}, kSegmentQ, [](P v) { return v[kLegB] * v[kLegB] / v[kHypotenuse]; }},
      {{kHeight, kSegmentQ}, kSegmentP, [](P v) { return v[kHeight] * v[kHeight] / v[kSegmentQ]; }},
      {{kSegmentP, kSegmentQ}, kHeight, [](P v) { return std::sqrt(v[kSegmentP] * v[kSegmentQ]); }},
      {{kSegmentP, kSegmentQ}, kHypotenuse, [](P v) { return v[kSegmentP] + v[kSegmentQ]; }},
      {{kSegmentP, kHeight}, kSegmentQ, [](P v) { return v[kHeight] * v[kHeight] / v[kSegmentP]; }},
      {{kLegA, kLegB}, kAngleAlpha, [](P v) { return std::atan(v[kLegA] / v[kLegB]); }},
      {{kLegA, kLegB}, kAngleBeta, [](P v) { return std::atan(v[kLegB] / v[kLegA]); }},
      {{kLegA, kLegB}, kRightArea, [](P v) { return v[kLegA] * v[kLegB] / 2; }},
      {{kHypotenuse, kSegmentP}, kLegA, [](P v) { return std::sqrt(v[kHypotenuse] * v[kSegmentP]); }},
      {{kHypotenuse, kSegmentQ}, kLegB, [](P v) { return std::sqrt(v[kHypotenuse] * v[kSegmentQ]); }},
      {{kHypotenuse, kAngleAlpha}, kLegA, [](P v) { return v[kHypotenuse] * std::sin(v[kAngleAlpha]); }},
      {{kHypotenuse, kRightArea}, kHeight, [](P v) { return 2 * v[kRightArea] / v[kHypotenuse]; }},
      {{kHeight, kAngleAlpha}, kLegB, [](P v) { return v[kHeight] / std::sin(v[kAngleAlpha]); }},
      {{kHeight, kRightArea}, kHypotenuse, [](P v) { return 2 * v[kRightArea] / v[kHeight]; }},
      {{kSegmentP, kAngleAlpha}, kLegA, [](P v) { return v[kSegmentP] / std::sin(v[kAngleAlpha]); }},
      {{kSegmentQ, kAngleBeta}, kLegB, [](P v) { return v[kSegmentQ] / std::sin(v[kAngleBeta]); }},
      {{kAngleAlpha, kRightArea},
       kLegA,
       [](P v) { return std::sqrt(2 * v[kRightArea] * std::sin(v[kAngleAlpha]) / std::sin(v[kAngleBeta])); }},
      {{kSegmentP, kRightArea}, kHeight, [](P v) { return heightFromSegment(v[kSegmentP], v[kRightArea]); }},
      {{kSegmentQ, kRightArea}, kHeight, [](P v) { return heightFromSegment(v[kSegmentQ], v[kRightArea]); }},
  };
  return table;
}

bool inadmissible(const RightParts& v) {
  const double a = v[kLegA], b = v[kLegB], c = v[kHypotenuse], h = v[kHeight], p = v[kSegmentP], q = v[kSegmentQ];
  const double area = v[kRightArea];
  const bool hypotenuse = c > 0 && (c <= a || c <= b || 2 * h > c || c <= p || c <= q || 4 * area > c * c);
  const bool legs = (a > 0 && (a <= h || a <= p)) || (b > 0 && (b <= h || b <= q));
  const bool angles =
      v[kAngleAlpha] >= kPi / 2 || v[kAngleBeta] >= kPi / 2 || (v[kAngleAlpha] > 0 && v[kAngleBeta] > 0);
  return hypotenuse || legs || (area > 0 && h * h > area) || angles;
}

std::string t3(double x) { return base::zahlzutext(x, 1, 3); }
std::string t4(double x) { return base::zahlzutext(x, 1, 4); }

}  // namespace

RightTriangleSolution rechtwinkligberechnen(const RightParts& typed) {
  RightTriangleSolution solution;
  RightParts v{};
  std::array<bool, 9> known{};
  int count = 0;
  for (int i = 0; i < 9 && count < 2; ++i) {
    if (typed[i] > 0 && std::isfinite(typed[i])) {
      v[i] = i == kAngleAlpha || i == kAngleBeta ? typed[i] * kPi / 180 : typed[i];
      known[i] = true;
      ++count;
    }
  }
  solution.used = known;
  if (inadmissible(v)) {
    solution.error = kNoRightTriangle;
    return solution;
  }
  if (count < 2) return solution;
  for (int pass = 0; pass < 4; ++pass) {
    for (const Rule& rule : rules()) {
      const bool ready = std::all_of(rule.inputs.begin(), rule.inputs.end(), [&](RightPart p) { return known[p]; });
      if (ready && !known[rule.target]) {
        v[rule.target] = rule.solve(v);
        known[rule.target] = true;
      }
    }
  }
  const bool sound = std::all_of(known.begin(), known.end(), [](bool k) { return k; }) &&
                     std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x) && x > 0; });
  if (!sound) {
    solution.error = kNoRightTriangle;
    return solution;
  }
  solution.parts = v;
  return solution;
}

platform::Lines rechtwinkligausgeben(const RightParts& v) {
  const double a = v[kLegA], b = v[kLegB], c = v[kHypotenuse], alpha = v[kAngleAlpha], beta = v[kAngleBeta];
  const double s = (a + b + c) / 2, r = 2 * v[kRightArea] / (a + b + c);
  const ui::Vec2 A{0, 0}, B{c, 0}, C{b * std::cos(alpha), b * std::sin(alpha)};
  const ui::Vec2 incentre = base::inkreismittelpunkt(A, B, C);
  const auto point = [](ui::Vec2 p) {
    return fmt::format("({} ; {})", base::zahlzutext2(p.x), base::zahlzutext2(p.y));
  };
  return {
      "Seite a\t" + t3(a),
      "Seite b\t" + t3(b),
      "Seite c\t" + t3(c),
      "Höhe\t" + t3(v[kHeight]),
      "Abschnitt p\t" + t3(v[kSegmentP]),
      "Abschnitt q\t" + t3(v[kSegmentQ]),
      "Winkel alpha\t" + base::winkelzutext(alpha, 1, 3) + "°",
      "Winkel beta\t" + base::winkelzutext(beta, 1, 3) + "°",
      "Fläche F\t" + t3(v[kRightArea]),
      "Umfang\t" + t4(a + b + c),
      "Abstand der Kreismittelpunkte\t" + t4(std::sqrt(std::abs(c * c / 4 - c * r))),
      "Winkelhalbierende gamma\t" + t4(2 * a * b * std::cos(kPi / 4) / (a + b)),
      "Winkelhalbierende alpha\t" + t4(2 * b * c * std::cos(alpha / 2) / (b + c)),
      "Winkelhalbierende beta\t" + t4(2 * a * c * std::cos(beta / 2) / (a + c)),
      "Seitenhalbierende von c\t" + t4(c / 2),
      "Seitenhalbierende von a\t" + t4(std::sqrt(b * b + c * c + 2 * b * c * std::cos(alpha)) / 2),
      "Seitenhalbierende von b\t" + t4(std::sqrt(a * a + c * c + 2 * a * c * std::cos(beta)) / 2),
      "Ankreisradius der Seite c\t" + t4(s),
      "Ankreisradius der Seite a\t" + t4(s * std::tan(alpha / 2)),
      "Ankreisradius der Seite b\t" + t4(s * std::tan(beta / 2)),
      "Inkreisradius\t" + t4(r),
      "Umkreisradius\t" + t4(c / 2),
      "Umkreismittelpunkt\t" + point((A + B) * 0.5),
      "Inkreismittelpunkt\t" + point(incentre),
  };
}

}  // namespace topics::constructions
