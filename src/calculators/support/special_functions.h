#pragma once

// These functions never throw. In trouble they return a stand-in value and leave a code in `lastMathError`.

namespace calculators {

enum class MathErrorCode { None = 0, Domain = -1, Singularity = -2, Overflow = -3, Underflow = -4 };

MathErrorCode lastMathError();
void SetMathError(MathErrorCode code);
/// Records `code` and returns `wert`.
double MathErrorValue(MathErrorCode code, double wert);

/// Γ(x) and ln |Γ(x)|. Poles and overflow give the largest double.
double GammaFunction(double x);
double LogGamma(double x);

/// x^y, with 0^0 = 1. A negative x needs a whole y.
double RealPower(double x, double y);
inline double IntegerPower(double x, int n) { return RealPower(x, n); }

/// Beyond this size of a or b, the three functions below lose their eighth decimal and report a domain error.
inline constexpr double kLargestShapeParameter = 1e8;

/// The regularised incomplete beta function I_x(a, b), for a, b > 0 and 0 ≤ x ≤ 1.
double IncompleteBeta(double a, double b, double x);
/// The regularised lower incomplete gamma function P(a, x); 0 unless a and x are positive.
double IncompleteGammaP(double a, double x);
/// Q(a, x) = 1 - P(a, x), without cancellation where it is small.
double IncompleteGammaQ(double a, double x);

/// The solution of w·e^w = x, with w ≥ -1 on the `principal` branch and w ≤ -1 on the other. With `offset` it is
/// W(x - 1/e), which keeps the precision near the branch point.
double LambertW(double x, bool principal, bool offset);

}  // namespace calculators
