#include "astro/positional/chebyshev.h"

#include <algorithm>
#include <utility>

namespace astro {

double ChebyshevEval(const TChebyshevPoly& poly, double t) {
  // Clenshaw's recurrence
  const double u = (2 * t - poly.ta - poly.tb) / (poly.tb - poly.ta);
  double current = 0;
  double previous = 0;
  for (int j = poly.n; j >= 1; --j) previous = std::exchange(current, 2 * u * current - previous + poly.c[j]);
  return u * current - previous + poly.c[0] / 2;
}

ChebyshevFit fitChebyshev(Polar (*position)(double t), double ta, double tb, int degree) {
  const int n = std::clamp(degree, 0, TChebyshevPoly::kMaxDegree);
  const int nodes = n + 1;
  const TChebyshevPoly empty{n, ta, tb, {}};
  ChebyshevFit fit{empty, empty, empty};

  double laterRa = 360;
  for (int k = 0; k < nodes; ++k) {  // the nodes run backwards in time, so the right ascension must fall
    const double angle = std::numbers::pi * (k + 0.5) / nodes;
    Polar place = position(std::cos(angle) * (tb - ta) / 2 + (tb + ta) / 2);
    while (place.longitude > laterRa) place.longitude -= 360;
    laterRa = place.longitude;

    for (int j = 0; j <= n; ++j) {
      const double weight = 2 * std::cos(j * angle) / nodes;
      fit.ra.c[j] += weight * place.longitude;
      fit.dec.c[j] += weight * place.latitude;
      fit.r.c[j] += weight * place.r;
    }
  }
  return fit;
}

}  // namespace astro
