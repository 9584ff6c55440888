#pragma once

#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// Complex numbers in polar or rectangular form. Where a value does not exist, the routines return the fixed result
// named with them; only `CRoot` of degree 0 throws.

namespace numbers {

inline bool IsNaND(double x) { return std::isnan(x); }
inline bool IsInfD(double x) { return std::isinf(x); }
inline constexpr double NaND = std::numeric_limits<double>::quiet_NaN();
inline constexpr double PosInfD = std::numeric_limits<double>::infinity();
constexpr double SignInfD(double x) { return x < 0 ? -PosInfD : PosInfD; }

enum class ComplexForm : std::uint8_t { kPolar, kRectangular };

/// Powers and roots come out in polar form; the accessors work for either.
struct TComplex {
  ComplexForm form = ComplexForm::kRectangular;
  double first = 0;   ///< the real part or the modulus
  double second = 0;  ///< the imaginary part or the argument in radians

  double re() const { return value().real(); }
  double im() const { return value().imag(); }
  std::complex<double> value() const;
};

constexpr TComplex CSet(double x, double y, ComplexForm form = ComplexForm::kRectangular) { return {form, x, y}; }

/// `z` in the given form; a new argument lies in (-π, π]. Anything infinite becomes (∞, 0) in polar and (∞, ∞) in
/// rectangular form; a NaN becomes the rectangular (NaN, NaN).
TComplex CConvert(const TComplex& z, ComplexForm form);
/// The angle reduced into (-π, π].
double CNormArg(double phi);

/// Real and imaginary part in place of the two "%*.*f" of `format`, such as "%*.*f +%*.*f i". For a negative imaginary
/// part the first "+" becomes "-".
std::string CToText(const TComplex& z, int width, int decimals, std::string_view format);
/// The same with modulus and argument (in radians), as in "%*.*f · CIS(%*.*f)".
std::string CToPolarText(const TComplex& z, int width, int decimals, std::string_view format);
/// 1 + i gives "1.41421356 · CIS(45°)".
std::string CToCisText(const TComplex& z);

TComplex CAdd(const TComplex& a, const TComplex& b);
TComplex CSub(const TComplex& a, const TComplex& b);
/// Product and quotient have the form of `a`. A division by 0 gives 0.
TComplex CMul(const TComplex& a, const TComplex& b);
TComplex CDiv(const TComplex& a, const TComplex& b);

inline TComplex operator+(const TComplex& a, const TComplex& b) { return CAdd(a, b); }
inline TComplex operator-(const TComplex& a, const TComplex& b) { return CSub(a, b); }
inline TComplex operator*(const TComplex& a, const TComplex& b) { return CMul(a, b); }
inline TComplex operator/(const TComplex& a, const TComplex& b) { return CDiv(a, b); }

double CAbs(const TComplex& z);
double CAbs2(const TComplex& z);
TComplex CConj(const TComplex& z);
/// Components below 1e-12 become 0.
TComplex CClean(const TComplex& z);
TComplex CSqr(const TComplex& z);

// Every power and root of 0 is 0.
TComplex CIntPow(const TComplex& z, int n);
TComplex CRealPow(const TComplex& z, double x);
/// Branch k of the n-th root.
TComplex CRoot(const TComplex& z, int k, int n);
TComplex CPow(const TComplex& z, const TComplex& p);

TComplex CExp(const TComplex& z);
TComplex CSin(const TComplex& z);
TComplex CCos(const TComplex& z);
TComplex CSinh(const TComplex& z);
TComplex CCosh(const TComplex& z);
TComplex CBesselI0(const TComplex& z);
TComplex CBesselJ0(const TComplex& z);

// These give 0 at their singularities.
TComplex CLn(const TComplex& z);
TComplex CTan(const TComplex& z);
TComplex CCot(const TComplex& z);
TComplex CSec(const TComplex& z);
TComplex CCsc(const TComplex& z);
TComplex CCoth(const TComplex& z);
TComplex CLnGamma(const TComplex& z);

/// Infinite at the poles.
TComplex CTanh(const TComplex& z);
/// Infinite at the poles and from a modulus of e^75 on; 0 below e^-200.
TComplex CGamma(const TComplex& z);

}  // namespace numbers
