#pragma once

#include <complex>
#include <cstdint>
#include <string>
#include <string_view>

// Terms of one complex variable Z: + - * / ^ (and · for *), brackets, |…| for the modulus, numbers, Z, I, PI, É for e,
// the parameters P and Q, and 27 functions, special functions of a complex argument among them. Each call reads the
// text afresh.

namespace numbers {

using KomplexWert = std::complex<double>;

/// How the last evaluation went.
enum KomplexStatus : std::uint8_t {
  kKomplexGueltig = 0,
  kKomplexFehlerhaft = 1,  ///< empty or malformed text
  kKomplexAusserhalb = 2,  ///< a pole, or an overflow inside an operation
  kKomplexZuGross = 4,     ///< the value has a modulus above 1e15
};

/// The status of the last `komplextermwert`.
inline std::uint8_t komplexfehler = kKomplexGueltig;
/// What the letters P and Q stand for.
inline KomplexWert komplexp = 0;
inline KomplexWert komplexq = 0;
/// The modulus k of SN, CN and DN; used clamped to [0, 1].
inline double jacobimodul = 0.2;

/// The value of the term at z, and `komplexfehler`. A malformed part counts as 0 and sets the status 1; a value whose
/// squared modulus exceeds 1e30 is returned as 1e30 with status 4. The value is always finite.
KomplexWert komplextermwert(std::string_view term, KomplexWert z);

/// Readies a typed term: a comma becomes a point, blanks go, and a leading sign gets a 0 in front, so that -Z^2 is
/// -(Z^2) as the user means it.
void komplextermvorbereiten(std::string& term);

/// Why a term in Z that the user typed into the field `caption` is refused, as every term field says it: empty, a
/// number with two decimal marks ("31.2.2023"), a text this language cannot read, or a term with a value at none of
/// a few points of the plane ("1/0"). Empty where the term is taken. Leaves `komplexfehler` valid.
std::string komplextermfehler(std::string_view typed, std::string_view caption);

/// The exponential integral E1(z) and the digamma function ψ(z), which the terms call EI and DIGAMMA. At their poles
/// (0 for E1; 0, -1, -2, … for ψ) they give 1e10, and a term that calls them there has the status 2.
KomplexWert exponentialIntegral(KomplexWert z);
KomplexWert digamma(KomplexWert z);
bool isDigammaPole(KomplexWert z);

/// The Jacobi elliptic functions sn, cn and dn of a complex argument for the modulus k in [0, 1].
struct JacobiWerte {
  KomplexWert sn, cn, dn;
};
JacobiWerte jacobiElliptic(KomplexWert z, double k);

}  // namespace numbers
