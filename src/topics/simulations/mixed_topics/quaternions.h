#pragma once

#include <complex>
#include <optional>
#include <string>
#include <vector>

namespace topics::simulations {

/// q = a + b·i + c·j + d·k with i² = j² = k² = ijk = -1.
struct TQuaternion {
  double a = 0;
  double b = 0;
  double c = 0;
  double d = 0;

  friend bool operator==(const TQuaternion&, const TQuaternion&) = default;
};

TQuaternion quaternionaddieren(const TQuaternion& p, const TQuaternion& q);
TQuaternion quaternionsubtrahieren(const TQuaternion& p, const TQuaternion& q);
/// p·q, which in general differs from q·p.
TQuaternion quaternionmultiplizieren(const TQuaternion& p, const TQuaternion& q);
/// p·q⁻¹; nothing for q = 0.
std::optional<TQuaternion> quaterniondividieren(const TQuaternion& p, const TQuaternion& q);
TQuaternion quaternionquadrat(const TQuaternion& q);
/// The norm as a real quaternion.
TQuaternion quaternionbetrag(const TQuaternion& q);

/// A function of a complex variable carried over to quaternions: q = a + v with the vector part v lies in the complex
/// plane spanned by 1 and the unit u = v/|v|, where u² = -1, so f(q) = Re f(a + i|v|) + Im f(a + i|v|)·u. A real q
/// takes u = i. Nothing where f has no value.
using ComplexFunction = std::optional<std::complex<double>> (*)(std::complex<double>);
std::optional<TQuaternion> alongAxis(const TQuaternion& q, ComplexFunction f);

std::optional<TQuaternion> quaternionwurzel(const TQuaternion& q);
std::optional<TQuaternion> quaternionexp(const TQuaternion& q);
/// The principal logarithm; nothing for 0.
std::optional<TQuaternion> quaternionln(const TQuaternion& q);
std::optional<TQuaternion> quaternionsinus(const TQuaternion& q);
std::optional<TQuaternion> quaternionkosinus(const TQuaternion& q);
/// Nothing where the cosine is 0.
std::optional<TQuaternion> quaterniontangens(const TQuaternion& q);
std::optional<TQuaternion> quaternionsinushyp(const TQuaternion& q);
std::optional<TQuaternion> quaternionkosinushyp(const TQuaternion& q);
std::optional<TQuaternion> quaterniontangenshyp(const TQuaternion& q);
/// p^q = exp(ln p · q); 0^q is 0 for a real q > 0 and has no value otherwise.
std::optional<TQuaternion> quaternionpotenz(const TQuaternion& p, const TQuaternion& q);

/// How the tiny components of a quaternion are written: results round them to four decimals, typed quaternions keep
/// them, so that 10^-100 is not echoed as 0.
enum class TinyParts { Rounded, Kept };
/// One component with its sign: "+4", "-1,5", "+1,2346E+10", and a kept tiny one as "+1,0000E-100".
std::string komponententext(double x, TinyParts tiny = TinyParts::Rounded);
/// "1 -2 ·i -1 ·j +4 ·k", without the components that are written as 0; "0" when none is left.
std::string quaterniontext(const TQuaternion& q, TinyParts tiny = TinyParts::Rounded);

/// The result list of the two quaternions: sums, differences, products, quotients, powers, then the functions of each.
/// Every line is there; one without a value says "nicht definiert".
std::vector<std::string> quaternionResults(const TQuaternion& q1, const TQuaternion& q2);

}  // namespace topics::simulations
