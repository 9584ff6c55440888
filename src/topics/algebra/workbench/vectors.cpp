#include "topics/algebra/workbench/vectors.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "base/number_text.h"

namespace topics::algebra {
namespace {

using base::Vec3;

/// Entries below this share of the largest entry count as 0 when the rank is taken.
constexpr double kRankTolerance = 1e-9;

std::string letter(int i) { return std::string(1, static_cast<char>('a' + i)); }

std::string valueLine(const std::string& caption, double value) {
  return caption + "\t" + base::zahlzutext(value, 2, 4);
}

std::string vectorLine(const std::string& caption, const Vec3& v) { return caption + "\t" + vectorText(v); }

/// The six pairs of the four vectors: (a, b), (a, c), (a, d), (b, c), (b, d), (c, d).
std::vector<std::pair<int, int>> pairs() {
  std::vector<std::pair<int, int>> result;
  for (int i = 0; i < 4; ++i)
    for (int k = i + 1; k < 4; ++k) result.emplace_back(i, k);
  return result;
}

double determinant(const Vec3& u, const Vec3& v, const Vec3& w) { return base::dot(base::cross(u, v), w); }

void addVectors(const FourVectors& vs, std::vector<std::string>& lines) {
  for (int i = 0; i < 4; ++i) lines.push_back(vectorLine("Vektor " + letter(i), vs[i]));
  for (int i = 0; i < 4; ++i) {
    const double length = base::norm(vs[i]);
    if (length != 0) lines.push_back(vectorLine("Normierter Vektor " + letter(i), vs[i] / length));
  }
  lines.emplace_back();
}

void addPairs(const FourVectors& vs, std::vector<std::string>& lines) {
  for (auto [i, k] : pairs()) {
    lines.push_back(vectorLine("Vektorsumme " + letter(i) + " + " + letter(k), vs[i] + vs[k]));
  }
  for (auto [i, k] : pairs()) {
    lines.push_back(valueLine("Skalarprodukt " + letter(i) + " · " + letter(k), base::dot(vs[i], vs[k])));
  }
  for (int i = 0; i < 4; ++i) lines.push_back(valueLine("Betrag | " + letter(i) + " |", base::norm(vs[i])));
  for (auto [i, k] : pairs()) {
    const double lu = base::norm(vs[i]), lv = base::norm(vs[k]);
    const std::string caption = "Winkel zwischen " + letter(i) + " und " + letter(k) + "\t";
    lines.push_back(caption +
                    (lu == 0 || lv == 0 ? std::string("unbestimmt") : angleText(base::dot(vs[i], vs[k]) / lu / lv)));
  }
  lines.emplace_back();
  for (int i = 0; i < 4; ++i) {
    for (int k = 0; k < 4; ++k) {
      const double lv = base::norm(vs[k]);
      if (k == i || lv == 0) continue;
      lines.push_back(
          vectorLine("Projektion von " + letter(i) + " auf " + letter(k), (base::dot(vs[i], vs[k]) / lv / lv) * vs[k]));
    }
  }
  lines.emplace_back();
}

void addProducts(const FourVectors& vs, std::vector<std::string>& lines) {
  const auto& [a, b, c, d] = vs;
  using base::cross;
  using base::dot;
  // The three orders of a, b, c: first pair, third vector, and their letters.
  struct Order {
    const Vec3 &u, &v, &w;
    const char *p, *q, *r;
  };
  for (const Order& o : {Order{a, b, c, "a", "b", "c"}, Order{a, c, b, "a", "c", "b"}, Order{b, c, a, "b", "c", "a"}}) {
    const std::string p = o.p, q = o.q, r = o.r;
    const Vec3 uv = cross(o.u, o.v);
    lines.push_back(vectorLine("Vektorprodukt " + p + " x " + q, uv));
    lines.push_back(vectorLine("Vektorprodukt " + q + " x " + p, -uv));
    lines.push_back(valueLine("Spatprodukt (" + p + " x " + q + ") · " + r, dot(uv, o.w)));
    lines.push_back(vectorLine("Tripelprodukt (" + p + " x " + q + ") x " + r, cross(uv, o.w)));
    lines.push_back(vectorLine("Tripelprodukt " + p + " x (" + q + " x " + r + ")", cross(o.u, cross(o.v, o.w))));
  }
  lines.push_back(vectorLine("Vierfachprodukt ((a x b) x c) x d", cross(cross(cross(a, b), c), d)));
  lines.push_back(vectorLine("Vierfachprodukt (a x b) x (c x d)", cross(cross(a, b), cross(c, d))));
  lines.push_back(valueLine("Vierfachprodukt (a x b) · (c x d)", dot(cross(a, b), cross(c, d))));
  lines.emplace_back();
}

void addDirections(const FourVectors& vs, std::vector<std::string>& lines) {
  static const char* const kNames[] = {"alpha", "beta", "gamma"};
  static const char* const kAxes[] = {"x", "y", "z"};
  for (int i = 0; i < 4; ++i) {
    const double length = base::norm(vs[i]);
    if (length == 0) continue;
    const double cosines[] = {vs[i].x / length, vs[i].y / length, vs[i].z / length};
    for (int k = 0; k < 3; ++k) {
      lines.push_back(valueLine(std::string("Richtungskosinus ") + kNames[k] + " von " + letter(i), cosines[k]));
    }
    for (int k = 0; k < 3; ++k) {
      lines.push_back("Winkel zwischen " + letter(i) + " und " + kAxes[k] + "-Achse\t" + angleText(cosines[k]));
    }
  }
  lines.emplace_back();
}

/// w = s·u + t·v, with s and t from the normal equations; none when u and v are parallel or w is off their plane.
std::optional<std::pair<double, double>> combinationOfTwo(const Vec3& u, const Vec3& v, const Vec3& w) {
  if (vectorRank({u, v}) < 2) return std::nullopt;
  const double uu = base::dot(u, u), uv = base::dot(u, v), vv = base::dot(v, v);
  const double uw = base::dot(u, w), vw = base::dot(v, w);
  const double det = uu * vv - uv * uv;
  const double s = (uw * vv - vw * uv) / det, t = (uu * vw - uv * uw) / det;
  const Vec3 rest = s * u + t * v - w;
  const double scale = std::max({1.0, base::norm(w), std::abs(s) * std::sqrt(uu), std::abs(t) * std::sqrt(vv)});
  if (base::norm(rest) > 1e-9 * scale) return std::nullopt;
  return std::pair{s, t};
}

std::string dependenceLine(const char* names, const Vec3& u, const Vec3& v, const Vec3& w) {
  const bool dependent = vectorRank({u, v, w}) < 3;
  return std::string("Vektoren ") + names + " sind\t linear " + (dependent ? "" : "un") + "abhängig";
}

void addCombinations(const FourVectors& vs, std::vector<std::string>& lines) {
  const auto& [a, b, c, d] = vs;
  if (vectorRank({a, b, c}) == 3) {
    const double det = determinant(a, b, c);
    const double r = determinant(d, b, c) / det, s = determinant(a, d, c) / det, t = determinant(a, b, d) / det;
    lines.push_back("Linearkombination\t" + base::zahlzutext(r, 2, 4) + " a " + base::zahlmitvorzeichen(s, 2, 4) +
                    " b " + base::zahlmitvorzeichen(t, 2, 4) + " c = d");
  } else if (vectorRank({a, b, c, d}) == vectorRank({a, b, c})) {
    lines.emplace_back("Linearkombination\t von d durch a,b,c nicht eindeutig, a, b, c sind linear abhängig");
  } else {
    lines.emplace_back("Linearkombination\t von d durch a,b,c nicht möglich");
  }
  if (const auto st = combinationOfTwo(a, b, c)) {
    lines.push_back("Linearkombination\t" + base::zahlzutext(st->first, 2, 4) + " a " +
                    base::zahlmitvorzeichen(st->second, 2, 4) + " b = c");
  } else {
    lines.emplace_back("Linearkombination\t von c durch a,b nicht möglich");
  }
  lines.push_back(dependenceLine("a, b, c", a, b, c));
  lines.push_back(dependenceLine("a, b, d", a, b, d));
  lines.push_back(dependenceLine("b, c, d", b, c, d));
}

}  // namespace

std::string vectorText(const Vec3& v) {
  return "(" + base::zahlzutext(v.x, 1, 4) + " | " + base::zahlzutext(v.y, 1, 4) + " | " + base::zahlzutext(v.z, 1, 4) +
         ")";
}

std::string angleText(double cosine) {
  return base::winkelzutext(std::acos(std::clamp(cosine, -1.0, 1.0)), 2, 4) + "°";
}

int vectorRank(const std::vector<Vec3>& vectors) {
  std::vector<std::array<double, 3>> rows;
  double largest = 0;
  for (const Vec3& v : vectors) {
    rows.push_back({v.x, v.y, v.z});
    largest = std::max({largest, std::abs(v.x), std::abs(v.y), std::abs(v.z)});
  }
  if (largest == 0) return 0;
  int rank = 0;
  for (int column = 0; column < 3 && rank < static_cast<int>(rows.size()); ++column) {
    auto pivot = std::max_element(rows.begin() + rank, rows.end(), [column](const auto& x, const auto& y) {
      return std::abs(x[column]) < std::abs(y[column]);
    });
    if (std::abs((*pivot)[column]) <= kRankTolerance * largest) continue;
    std::swap(*pivot, rows[rank]);
    for (std::size_t i = rank + 1; i < rows.size(); ++i) {
      const double factor = rows[i][column] / rows[rank][column];
      for (int k = column; k < 3; ++k) rows[i][k] -= factor * rows[rank][k];
    }
    ++rank;
  }
  return rank;
}

std::vector<std::string> vectorReport(const FourVectors& vectors) {
  std::vector<std::string> lines;
  addVectors(vectors, lines);
  addPairs(vectors, lines);
  addProducts(vectors, lines);
  addDirections(vectors, lines);
  addCombinations(vectors, lines);
  return lines;
}

std::optional<std::pair<double, double>> planeFactors(ui::Vec2 a, ui::Vec2 b, ui::Vec2 c) {
  const double det = a.y * b.x - a.x * b.y;
  const double scale = std::hypot(a.x, a.y) * std::hypot(b.x, b.y);
  if (scale == 0 || std::abs(det) <= kRankTolerance * scale) return std::nullopt;
  return std::pair{(c.y * b.x - c.x * b.y) / det, (a.y * c.x - a.x * c.y) / det};
}

std::string planeCombinationText(const std::optional<std::pair<double, double>>& factors) {
  if (!factors) return "c ist keine Linearkombination von a und b";
  const auto [r, s] = *factors;
  return "c = " + base::zahlzutext2(r) + " a " + (s >= 0 ? "+" : "") + base::zahlzutext2(s) + " b";
}

}  // namespace topics::algebra
