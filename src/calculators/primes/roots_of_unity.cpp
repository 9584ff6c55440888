// The complex solutions of z^n = 1.

#include <cmath>
#include <numbers>
#include <numeric>

#include "calculators/frame/calculator.h"

namespace calculators {
namespace {

constexpr int kDecimals = 4;

bool showsAsZero(double x) { return zahlzutext(std::abs(x), 1, kDecimals) == "0"; }

void showRoot(TRechenkontext& k, int index, int n) {
  const double angle = 2 * std::numbers::pi * index / n;
  const double re = std::cos(angle);
  const double im = std::sin(angle);
  k.ausgabezeile("w{} = {}{}", index, showsAsZero(re) ? "" : zahlzutext(re, 1, kDecimals),
                 showsAsZero(im) ? "" : " " + base::zahlmitvorzeichen(im, 1, kDecimals) + " i");
}

void rootsOfUnity(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 1000);
  k.ausgabezeile("{}.te Einheitswurzeln", n);
  for (int index = 0; index < n; ++index) showRoot(k, index, n);
}

void primitiveRootsOfUnity(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 1000);
  k.ausgabezeile("{}.te primitive Einheitswurzeln", n);
  for (int index = 1; index < n; ++index) {
    if (std::gcd(index, n) == 1) showRoot(k, index, n);
  }
}

const Registration registration{
    {154, rootsOfUnity},
    {155, primitiveRootsOfUnity},
};

}  // namespace
}  // namespace calculators
