// Parametric solutions of equations between squares, cubes and fourth powers.

#include <utility>

#include "calculators/diophantine/wide_integer.h"
#include "calculators/frame/calculator.h"
#include "numbers/mp/mp_int.h"

namespace calculators {
namespace {

using numbers::mp_int;

/// b², x² and a² are in arithmetic progression with the difference h.
void congruum(TRechenkontext& k) {
  const auto show = [&k](std::string_view name, Wide value) {
    k.ausgabezeile(name);
    k.ausgabezeile("\t{}", value);
  };
  Wide m = signedInput(k, 1);
  Wide n = signedInput(k, 2);
  if (m < n) std::swap(m, n);
  show("Parameter m ", m);
  show("Parameter n ", n);
  show("Congruum h ", 4 * m * n * (m * m - n * n));
  show("Zahl x ", m * m + n * n);
  show("Zahl a ", magnitude(m * m - n * n + 2 * m * n));
  show("Zahl b ", magnitude(m * m - n * n - 2 * m * n));
}

/// x³ + y³ + z³ = t³
void ramanujansCubes(TRechenkontext& k) {
  const Wide a = signedInput(k, 1);
  const Wide b = signedInput(k, 2);
  k.ausgabezeile("a =\t{}", a);
  k.ausgabezeile("b =\t{}", b);
  k.ausgabeleerzeile();
  k.ausgabezeile("x =\t{}", 3 * a * a + 5 * a * b - 5 * b * b);
  k.ausgabezeile("y =\t{}", 4 * a * a - 4 * a * b + 6 * b * b);
  k.ausgabezeile("z =\t{}", 5 * a * a - 5 * a * b - 3 * b * b);
  k.ausgabezeile("t =\t{}", 6 * a * a - 4 * a * b + 4 * b * b);
}

/// A⁴ + B⁴ = C⁴ + D⁴
void eulersFourthPowers(TRechenkontext& k) {
  const auto show = [&k](char name, const mp_int& value) { k.ausgabezeile("    {} = {}", name, value.toString()); };
  const mp_int m = signedInput(k, 1);
  const mp_int n = signedInput(k, 2);
  const mp_int mm = square(m);
  const mp_int nn = square(n);
  const auto sextic = [](const mp_int& u, const mp_int& v) { return ((u + 10 * v) * u + v * v) * u + 4 * v * v * v; };
  const mp_int common = (mm + nn) * (18 * mm * nn - square(mm) - square(nn));
  const mp_int p = n * common;
  const mp_int q = 2 * m * sextic(mm, nn);
  const mp_int r = 2 * n * sextic(nn, mm);
  const mp_int s = m * common;
  show('m', m);
  show('n', n);
  if (r == s || p == q) return k.ausgabezeile("keine Lösung");
  show('A', absolute(p + q));
  show('B', absolute(r - s));
  show('C', absolute(p - q));
  show('D', absolute(r + s));
}

const Registration registration{{40, congruum}, {122, eulersFourthPowers}, {474, ramanujansCubes}};

}  // namespace
}  // namespace calculators
