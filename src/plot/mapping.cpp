#include "plot/mapping.h"

#include <climits>

#include "base/globals.h"
#include "platform/checked.h"

namespace plot {
namespace {

Interval savedByCaller;
Interval savedForForeignArea;

int cutToPixel(double value) { return platform::roundClamped(std::trunc(value), -INT_MAX, INT_MAX); }

}  // namespace

void TZeichenbereich::fitTo(int width, int height) {
  breite = width;
  hoehe = height;
  sx = width / weltbreite();
  sy = height / welthoehe();
  x0 = std::rint(-xmin * width / weltbreite());
  y0 = std::rint(height * ymin / welthoehe() + height);
}

bool TZeichenbereich::usable() const {
  // Beyond this a double no longer tells neighbouring pixels apart.
  constexpr double kFarthestOrigin = 1e15;
  return breite > 0 && hoehe > 0 && sx > 0 && sy > 0 && std::isfinite(sx + sy) &&
         std::abs(x0) + std::abs(y0) < kFarthestOrigin;
}

void zeichenbereichsetzen(int breite, int hoehe, double xmaxnormal, double xminnormal, double xmaxbreit,
                          double xminbreit) {
  base::achsenmodus = 0;
  savedForForeignArea = zeichenbereich.interval();
  const double xmin = base::breitbild ? xminbreit : xminnormal;
  const double xmax = base::breitbild ? xmaxbreit : xmaxnormal;
  const double aspect = static_cast<double>(hoehe) / breite;
  zeichenbereich.interval() = {xmin, xmax, aspect * xmin, aspect * xmax};
  zeichenbereich.fitTo(breite, hoehe);
}

void zeichenbereichzurueck() { zeichenbereich.interval() = savedForForeignArea; }

void intervallsichern() { savedByCaller = zeichenbereich.interval(); }

void intervallholen() { zeichenbereich.interval() = savedByCaller; }

int weltxzubild(double x) { return cutToPixel(weltxzubildreal(x)); }

int weltyzubild(double y) { return cutToPixel(weltyzubildreal(y)); }

}  // namespace plot
