// Numbers of dots that can be laid out as regular figures and solids.

#include <limits>

#include "calculators/bignumbers/long_results.h"

namespace calculators {
namespace {

using Figure = mp_int (*)(const mp_int&);

mp_int centredTriangle(const mp_int& n) { return 3 * n * (n - 1) / 2 + 1; }
mp_int centredSquare(const mp_int& n) { return square(n) + square(n - 1); }
mp_int pentagon(const mp_int& n) { return n * (3 * n - 1) / 2; }
mp_int hexagon(const mp_int& n) { return n * (2 * n - 1); }
mp_int centredHexagon(const mp_int& n) { return 3 * n * (n - 1) + 1; }
mp_int tetrahedron(const mp_int& n) { return n * (n + 1) * (n + 2) / 6; }
mp_int centredCube(const mp_int& n) { return power(n, 3) + power(n - 1, 3); }
mp_int octahedron(const mp_int& n) { return n * (2 * square(n) + 1) / 3; }
mp_int rhombicDodecahedron(const mp_int& n) { return power(n, 4) - power(n - 1, 4); }

constexpr int kLargestPlaneIndex = 1'000'000'000;
constexpr int kLargestSolidIndex = 8'000'000;

template <Figure Dots, int LargestIndex>
void listRun(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(3, LargestIndex);
  k.ausgabezeile("ab Index = {}", first);
  for (int n = first; n <= first + 100; ++n) showDigits(k, Dots(n));
}

template <Figure Dots>
void listWithIndices(TRechenkontext& k) {
  const int64_t first = k.eingabe1begrenzt(1, std::numeric_limits<int>::max());
  for (int64_t n = first; n <= first + 50; ++n) showLabelled(k, fmt::format("n = {}", n), Dots(n));
}

void integerValuedPolynomial(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, kLargestPlaneIndex);
  const mp_int squared = square(mp_int(n));
  k.ausgabezeile("f(n) = n^5/120 - n³/24 + n/30");
  k.ausgabeleerzeile();
  k.ausgabezeile("für n = {}", n);
  showWithLength(k, n * (squared - 1) * (squared - 4) / 120);
}

const Registration registration{
    {415, integerValuedPolynomial},
    {418, listWithIndices<centredSquare>},
    {419, listWithIndices<pentagon>},
    {453, listRun<centredTriangle, kLargestPlaneIndex>},
    {454, listRun<hexagon, kLargestPlaneIndex>},
    {455, listRun<centredHexagon, kLargestPlaneIndex>},
    {456, listRun<tetrahedron, kLargestSolidIndex>},
    {560, listRun<centredCube, kLargestSolidIndex>},
    {561, listRun<octahedron, kLargestSolidIndex>},
    {562, listRun<rhombicDodecahedron, kLargestSolidIndex>},
};

}  // namespace
}  // namespace calculators
