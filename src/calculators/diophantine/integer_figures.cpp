// Oblique triangles and cuboids with whole sides.

#include <algorithm>
#include <array>
#include <numeric>

#include "calculators/frame/calculator.h"
#include "numbers/mp/mp_int.h"
#include "platform/text.h"

namespace calculators {
namespace {

using numbers::mp_int;

/// The value is the sign s in c² = a² + b² + s·a·b.
enum Angle { kSixty = -1, kHundredTwenty = 1 };

struct Sides {
  int64_t a, b, c;
};

/// A triangle for m > n that has the angle opposite c.
Sides triangleWith(Angle angle, int64_t m, int64_t n) {
  return {m * m - n * n, 2 * m * n + angle * n * n, m * m + n * n + angle * m * n};
}

/// Whether the parameters give a triangle with coprime sides that no other pair gives.
bool isPrimitivePair(Angle angle, int m, int n) {
  const bool inRange = n < m && (angle == kHundredTwenty || m < 2 * n);
  return inRange && std::gcd(m, n) == 1 && (m - angle * n) % 3 != 0;
}

void primitiveTriangles(TRechenkontext& k, Angle angle) {
  constexpr int kSpan = 25;
  const int firstN = k.eingabe2begrenzt(1, 10'000);
  const int firstM = k.eingabe1begrenzt(firstN, 10'000);
  for (int m = firstM; m <= firstM + kSpan; ++m) {
    for (int n = firstN; n <= firstN + kSpan; ++n) {
      if (!isPrimitivePair(angle, m, n)) continue;
      const auto [y, x, z] = triangleWith(angle, m, n);
      k.ausgabezeile("m = {}; n = {}", m, n);
      k.ausgabezeile("    x =\t{}", x);
      k.ausgabezeile("    y =\t{}", y);
      k.ausgabezeile("    z =\t{}", z);
    }
  }
}

void twentyTriangles(TRechenkontext& k, Angle angle) {
  const int v = k.eingabe2begrenzt(1, 10'000);
  for (int u = k.eingabe1begrenzt(v + 1, 10'000), count = 0; count < 20; ++u, ++count) {
    while (std::gcd(u, v) != 1) ++u;
    const auto [a, b, c] = triangleWith(angle, u, v);
    k.ausgabezeile("(u | v)\t{} | {}", u, v);
    k.ausgabezeile("Seite a\t{}", a);
    k.ausgabezeile("Seite b\t{}", b);
    k.ausgabezeile("Seite c\t{}", c);
  }
}

void showHeronianTriangle(TRechenkontext& k, const mp_int& p, const mp_int& q, const mp_int& r, const mp_int& s) {
  constexpr std::array kNames{'a', 'b', 'c'};
  const std::array sides{absolute((p * p + q * q) * r * s / 2), absolute((r * r + s * s) * p * q / 2),
                         absolute((p * s + q * r) * (p * r - q * s) / 2)};
  const mp_int area = absolute(p * q * r * s) * sides[2] / 2;
  require(!area.isZero());
  k.ausgabezeile("Heronisches Tripel");
  for (int i = 0; i < 3; ++i) k.ausgabezeile(" {} =\t{}", kNames[i], sides[i].toString());
  k.ausgabezeile("Flächeninhalt A =\t{}", area.toString());
  for (int i = 0; i < 3; ++i) {
    k.ausgabezeile("Höhe auf {} =\t{}", kNames[i], base::zahlzutext4(2 * area.toReal() / sides[i].toReal()));
  }
}

void heronianTriple(TRechenkontext& k) {
  std::vector<int64_t> values = k.eingabeliste(1);
  values.resize(4);
  const auto [p, q, r, s] = std::array{values[0], values[1], values[2], values[3]};
  if ((p & q & r & s & 1) == 0) return k.ausgabezeile("nicht alle Zahlen ungerade");
  if (std::gcd(std::gcd(p, q), std::gcd(r, s)) != 1) return k.ausgabezeile("nicht teilerfremde Zahlen");
  showHeronianTriangle(k, p, q, r, s);
}

void trianglesWithPerimeter(TRechenkontext& k) {
  const int perimeter = k.eingabe1begrenzt(3, 1000);
  k.ausgabezeile("mit Umfang {}", perimeter);
  int count = 0;
  for (int a = 1; 3 * a <= perimeter; ++a) {
    for (int b = a, c = perimeter - 2 * a; b <= c; ++b, --c) {
      if (c >= a + b) continue;
      k.ausgabezeile("\t{}, {}, {}", a, b, c);
      ++count;
    }
  }
  k.ausgabeeinfuegen(1, base::anzahltext(count, "ganzzahliges Dreieck", "ganzzahlige Dreiecke"));
}

void cuboidsWithSurface(TRechenkontext& k) {
  const int half = (k.eingabe1begrenzt(22, 100'000) + 1) / 2;
  k.eingabe1setzen(2 * half);
  k.ausgabezeile("Seiten a,b,c eines Quaders");
  int count = 0;
  for (int a = 1; 3 * a * a < half; ++a) {
    for (int b = a + 1; b * b + 2 * a * b < half; ++b) {
      if ((half - a * b) % (a + b) != 0) continue;
      k.ausgabezeile("    ({}, {}, {})", a, b, (half - a * b) / (a + b));
      ++count;
    }
  }
  k.ausgabeeinfuegen(2, fmt::format("Lösungen: {}", count));
}

const Registration registration{
    {172, heronianTriple, {.title = false}},
    {194, trianglesWithPerimeter},
    {236, cuboidsWithSurface},
    {444, [](TRechenkontext& k) { primitiveTriangles(k, kHundredTwenty); }},
    {445, [](TRechenkontext& k) { primitiveTriangles(k, kSixty); }},
    {520, [](TRechenkontext& k) { twentyTriangles(k, kSixty); }},
    {521, [](TRechenkontext& k) { twentyTriangles(k, kHundredTwenty); }},
};

}  // namespace
}  // namespace calculators
