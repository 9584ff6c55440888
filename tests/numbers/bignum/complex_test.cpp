#include "numbers/bignum/complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "base/globals.h"

namespace numbers {
namespace {

using Complex = std::complex<double>;
using enum ComplexForm;
using std::numbers::pi;

void expectComponents(const TComplex& z, ComplexForm form, double first, double second) {
  EXPECT_EQ(z.form, form);
  EXPECT_NEAR(z.first, first, 1e-14);
  EXPECT_NEAR(z.second, second, 1e-14);
}

TEST(Complex, ArithmeticKeepsTheFormOfItsFirstOperand) {
  const TComplex twoI = CSet(2, pi / 2, kPolar);
  expectComponents(CConvert(CConj(CSet(-1, 0)), kPolar), kPolar, 1, pi);
  expectComponents(twoI + CSet(1, 1), kRectangular, 1, 3);
  expectComponents(twoI * CSet(-3, 0), kPolar, 6, -pi / 2);
  expectComponents(CSet(4, 2) / twoI, kRectangular, 1, -2);
  expectComponents(CClean(CSet(1e-13, 2, kPolar)), kPolar, 0, 0);
  EXPECT_LE(std::abs(CNormArg(1e300)), pi);
}

TEST(Complex, PowersAndRoots) {
  expectComponents(CIntPow(CSet(0, 1), 2), kPolar, 1, pi);
  expectComponents(CRoot(CSet(-4, 0), 0, 2), kPolar, 2, pi / 2);
  expectComponents(CRoot(CSet(-4, 0), 1, 2), kPolar, 2, -pi / 2);
  expectComponents(CPow(CSet(0, 1), CSet(0, 1)), kRectangular, std::exp(-pi / 2), 0);
}

TEST(Complex, FunctionsAgreeWithReferenceValues) {
  struct Case {
    TComplex (*function)(const TComplex&);
    Complex z, expected;  // computed with mpmath
  };
  const Case cases[] = {
      {CLn, {-3, 4}, {1.60943791243, 2.21429743559}},
      {CExp, {1, 2}, {-1.13120438376, 2.471726672}},
      {CSin, {1, 2}, {3.16577851322, 1.95960104142}},
      {CCos, {1, 2}, {2.03272300702, -3.05189779915}},
      {CTan, {1, 2}, {0.0338128260799, 1.01479361615}},
      {CTan, {1, 900}, {0, 1}},
      {CCot, {1, 2}, {0.0327977555338, -0.984329226458}},
      {CSec, {1, 2}, {0.151176298266, 0.226973675394}},
      {CCsc, {1, 2}, {0.2283750656, -0.141363021612}},
      {CSinh, {1, 2}, {-0.489056259041, 1.40311925062}},
      {CCosh, {1, 2}, {-0.642148124716, 1.06860742138}},
      {CTanh, {1, 2}, {1.16673625724, -0.243458201186}},
      {CCoth, {1, 2}, {0.821329797494, 0.171383612909}},
      {CGamma, {5, 0}, {24, 0}},
      {CGamma, {-2.5, -1}, {-0.0417366258079, 0.0863691073698}},
      {CLnGamma, {-3.5, 0}, {-1.30900668499, -12.5663706144}},
      {CLnGamma, {-30.25, 0.5}, {-75.243488534, -94.9341720954}},
      {CLnGamma, {-1e+09, -2}, {-19723265852.7, 3141592613.71}},
      {CBesselI0, {3, -2}, {-0.469517192044, -4.31378840947}},
      {CBesselJ0, {0, 0}, {1, 0}},
      {CBesselJ0, {-60, 1}, {-0.141601154535, 0.0544769930281}},
      {CBesselJ0, {200000, 1}, {0.00180263016335, 0.00158473524976}},
  };
  for (const auto& [function, z, expected] : cases) {
    const Complex value = function(CSet(z.real(), z.imag())).value();
    EXPECT_LT(std::abs(value - expected), 1e-10 * std::abs(expected)) << z << " gives " << value;
  }
}

// J0 is the mean of cos(z cos θ) over a quarter turn; with many nodes the midpoint rule gives it to the doubles'
// precision, independently of the expansion that the function uses far from 0.
Complex besselJ0ByIntegral(Complex z) {
  const int nodes = static_cast<int>(4 * std::abs(z)) + 200;
  Complex sum = 0;
  for (int k = 0; k < nodes; ++k) sum += std::cos(z * std::cos(pi / 2 * (k + 0.5) / nodes));
  return sum / static_cast<double>(nodes);
}

TEST(Complex, BesselFunctionsAgreeWithIndependentValuesNearAndFar) {
  std::mt19937_64 random(20261230);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int trial = 0; trial < 400; ++trial) {
    // Real arguments from 0 to 10^6, evenly in the logarithm, against the library's real Bessel functions.
    const double x = std::pow(10.0, -2 + 8 * unit(random));
    const double j0 = std::cyl_bessel_j(0.0, x);
    EXPECT_NEAR(CBesselJ0(CSet(x, 0)).value().real(), j0, 1e-9 * std::max(1 / std::sqrt(x), std::abs(j0))) << x;
    const double y = 700 * unit(random);
    const double i0 = std::cyl_bessel_i(0.0, y);
    EXPECT_NEAR(CBesselI0(CSet(y, 0)).value().real(), i0, 1e-9 * i0) << y;
    // Complex arguments on both sides of where the expansion takes over.
    const Complex z = std::polar(5 + 295 * unit(random), pi * (2 * unit(random) - 1));
    const Complex expected = besselJ0ByIntegral(z);
    EXPECT_LT(std::abs(CBesselJ0(CSet(z.real(), z.imag())).value() - expected), 1e-9 * std::abs(expected) + 1e-12) << z;
  }
}

TEST(Complex, SingularitiesHaveFixedResults) {
  const TComplex zero;
  for (const TComplex& z : {CSet(1, 0) / zero, CLn(zero), CPow(zero, CSet(2, 0)), CTan(CSet(pi / 2, 0)), CCot(zero),
                            CLnGamma(CSet(-3, 0))}) {
    expectComponents(z, kRectangular, 0, 0);
  }
  for (const TComplex& z : {CGamma(CSet(-3, 0)), CGamma(CSet(200, 0)), CTanh(CSet(0, pi / 2))})
    EXPECT_TRUE(IsInfD(z.first));
}

TEST(Complex, Texts) {
  base::dezimalkomma = true;
  EXPECT_EQ(CToText(CSet(3, -4), 6, 2, "%*.*f +%*.*f i"), "  3,00 -  4,00 i");
  base::dezimalkomma = false;
  EXPECT_EQ(CToText(CSet(-1e-17, 4), 1, 2, "%*.*f +%*.*f i"), "0.00 +4.00 i");
  EXPECT_EQ(CToText(CGamma({}), 1, 2, "%*.*f +%*.*f i"), "∞ +∞ i");
  EXPECT_EQ(CToPolarText(CSet(0, -2), 1, 3, "%*.*f · CIS(%*.*f)"), "2.000 · CIS(-1.571)");
  EXPECT_EQ(CToCisText(CSet(1, 1)), "1.41421356 · CIS(45°)");
}

}  // namespace
}  // namespace numbers
