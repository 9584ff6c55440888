#include "topics/functions/curve_topics/affine_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number_text.h"

namespace topics::functions {
namespace {

constexpr double kDegree = 180 / std::numbers::pi;

std::string number(double x) { return base::zahlzutext(std::abs(x) < 5e-10 ? 0 : x, 1, 3); }

/// Whether x is 0 within the rounding of numbers of the size `scale`.
bool negligible(double x, double scale) { return std::abs(x) <= 1e-9 * std::max(scale, 1e-300); }

struct Matrix {
  double m11, m12, m21, m22;
  double scale() const { return std::max({std::abs(m11), std::abs(m12), std::abs(m21), std::abs(m22)}); }
};

class Analysis {
 public:
  explicit Analysis(AffineAnalysis& result) : result_(result) {}

  void add(std::string line) { result_.lines.push_back(std::move(line)); }
  void putFirst(std::string line) { result_.lines.insert(result_.lines.begin(), std::move(line)); }
  /// The line through the origin along the eigenvector of the factor λ.
  void fixedLine(const Matrix& m, double lambda) {
    const double scale = m.scale();
    // (m − λ) u = 0: u = (m12, λ − m11) unless that row vanishes, else (λ − m22, m21) from the second row.
    double ux = m.m12, uy = lambda - m.m11;
    if (negligible(ux, scale) && negligible(uy, scale)) {
      ux = lambda - m.m22;
      uy = m.m21;
    }
    if (negligible(ux, scale) && negligible(uy, scale)) return;  // every line is fixed; listed by the caller
    if (negligible(ux, std::max(scale, std::abs(uy)))) {
      add("x = 0");
      return;
    }
    const double slope = uy / ux;
    add("y = " + number(slope) + "x");
    result_.slopes.push_back(slope);
  }
  void matrixRows(const Matrix& t) {
    add("  " + number(t.m11) + "\t" + number(t.m12));
    add("  " + number(t.m21) + "\t" + number(t.m22));
  }
  /// Shear or stretch-shear of the double factor s = (m11 + m22) / 2: the axis and the signed shear angle.
  void shear(const Matrix& m, std::string_view angleCaption) {
    const double s = (m.m11 + m.m22) / 2;
    add("Scherungsachse");
    fixedLine(m, s);
    const double angle = negligible(s, m.scale()) ? 90 : std::atan((m.m12 - m.m21) / s) * kDegree;
    add(std::string(angleCaption) + number(angle) + "°");
  }

 private:
  AffineAnalysis& result_;
};

void twoFactors(Analysis& analysis, const Matrix& m, double lambda1, double lambda2) {
  analysis.add("Streckfaktoren");
  analysis.add("   " + number(lambda1) + " ; " + number(lambda2));
  analysis.add("Fixgeraden");
  if (negligible(m.m12, m.scale()) && negligible(m.m21, m.scale())) {
    analysis.add("y = 0");  // the axes, listed only
    analysis.add("x = 0");
    return;
  }
  analysis.fixedLine(m, lambda1);
  analysis.fixedLine(m, lambda2);
}

void withRotation(Analysis& analysis, const Matrix& m) {
  const double phi = negligible(m.m11, m.scale()) ? -std::numbers::pi / 2 : std::atan(-m.m21 / m.m11);
  analysis.add("Drehwinkel " + number(-phi * kDegree) + "°");
  const double c = std::cos(phi), s = std::sin(phi);
  const Matrix t{c * m.m11 - s * m.m21, c * m.m12 - s * m.m22, 0, s * m.m12 + c * m.m22};
  if (negligible(t.m11 - t.m22, t.scale())) {
    analysis.add("Streckfaktor\t" + number(t.m11));
    if (negligible(t.m12, t.scale())) {
      analysis.putFirst("Streckung und Drehung");
      analysis.add("Matrix der Streckung");
    } else {
      analysis.putFirst("Streckscherung und Drehung");
      analysis.shear(t, "Scherungswinkel ");
      analysis.add("Matrix der Streckscherung");
    }
  } else {
    analysis.putFirst("Euler-Affinität und Drehung");
    // T is triangular, so its factors are its diagonal.
    twoFactors(analysis, t, std::min(t.m11, t.m22), std::max(t.m11, t.m22));
    analysis.add("Matrix der Euler-Affinität");
  }
  analysis.matrixRows(t);
}

}  // namespace

std::optional<AffineMap> affineMapOf(const std::array<ui::Vec2, 3>& from, const std::array<ui::Vec2, 3>& to) {
  const ui::Vec2 u = from[1] - from[0], v = from[2] - from[0];
  const double det = u.x * v.y - u.y * v.x;
  const double extent = std::max({std::abs(u.x), std::abs(u.y), std::abs(v.x), std::abs(v.y)});
  if (!std::isfinite(det) || std::abs(det) <= 1e-12 * extent * extent || extent == 0) return std::nullopt;
  const ui::Vec2 du = to[1] - to[0], dv = to[2] - to[0];
  AffineMap map;
  map.a11 = (du.x * v.y - dv.x * u.y) / det;
  map.a12 = (dv.x * u.x - du.x * v.x) / det;
  map.a21 = (du.y * v.y - dv.y * u.y) / det;
  map.a22 = (dv.y * u.x - du.y * v.x) / det;
  map.b1 = to[0].x - map.a11 * from[0].x - map.a12 * from[0].y;
  map.b2 = to[0].y - map.a21 * from[0].x - map.a22 * from[0].y;
  for (const double value : {map.a11, map.a12, map.a21, map.a22, map.b1, map.b2}) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return map;
}

AffineAnalysis analyseAffineMap(const AffineMap& map) {
  AffineAnalysis result;
  Analysis analysis(result);
  const Matrix m{map.a11, map.a12, map.a21, map.a22};
  const double scale = m.scale();
  const double d = (m.m11 - m.m22) * (m.m11 - m.m22) + 4 * m.m12 * m.m21;
  if (!std::isfinite(d)) {
    analysis.add("Zahlen zu groß für die Analyse");
    return result;
  }
  if (negligible(d, scale * scale)) {
    const double s = (m.m11 + m.m22) / 2;
    if (negligible(m.m12, scale) && negligible(m.m21, scale)) {
      analysis.putFirst("Zentrische Streckung");
      analysis.add("Streckfaktor\t" + number(s));
      return result;
    }
    if (negligible(s - 1, std::max(1.0, scale))) {
      analysis.putFirst("Scherung");
    } else {
      analysis.putFirst("Streckscherung");
      analysis.add("Streckfaktor\t" + number(s));
    }
    analysis.shear(m, "Scherungswinkel ");
  } else if (d > 0) {
    analysis.putFirst("Euler-Affinität");
    const double mean = (m.m11 + m.m22) / 2, half = std::sqrt(d) / 2;
    twoFactors(analysis, m, mean - half, mean + half);
  } else {
    withRotation(analysis, m);
  }
  return result;
}

}  // namespace topics::functions
