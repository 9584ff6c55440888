#include "topics/functions/curve_topics/complex_map.h"

#include <cmath>

#include "base/number_text.h"

namespace topics::functions {

using numbers::CSqr;
using numbers::TComplex;

TComplex complexMap(int kind, const ComplexParameters& p, const TComplex& z, const TComplex& previous) {
  switch (kind) {
    case 1: return ((z + p.b) * z + p.c) * z + p.d;
    case 2: return p.b * z + p.c;
    case 3: return std::abs(z.re()) + std::abs(z.im()) > 1e-6 ? p.b / z + p.c : previous;
    case 4: return (z + p.b) / (z - p.c);
    case 5: return (CSqr(z) + p.b) / (CSqr(z) - p.c);
    case 6: return CSqr(CSqr(z) + p.b) + p.c;
    case 7: return (p.d * z + p.b) / (p.e * z + p.c);
    case 8: return z.re() == 0 && z.im() == 0 ? numbers::CSet(1000, 0) : p.b * z + p.c / z;
    default: return (z + p.b) * z + p.c;
  }
}

std::string complexMapTerm(int kind, const ComplexParameters& p) {
  const auto text = [](const TComplex& z) {
    return "(" + base::zahlzutextp(z.re(), 1, 5) + base::zahlmitvorzeichenp(z.im(), 1, 5) + "*I)";
  };
  const std::string B = text(p.b), C = text(p.c), D = text(p.d), E = text(p.e);
  switch (kind) {
    case 1: return "Z^3+" + B + "*Z^2+" + C + "*Z+" + D;
    case 2: return B + "*Z+" + C;
    case 3: return B + "/Z+" + C;
    case 4: return "(Z+" + B + ")/(Z-" + C + ")";
    case 5: return "(Z^2+" + B + ")/(Z^2-" + C + ")";
    case 6: return "(Z^2+" + B + ")^2+" + C;
    case 7: return "(" + D + "*Z+" + B + ")/(" + E + "*Z+" + C + ")";
    case 8: return B + "*Z+" + C + "/Z";
    default: return "Z^2+" + B + "*Z+" + C;
  }
}

}  // namespace topics::functions
