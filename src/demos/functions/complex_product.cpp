// The product of two complex numbers by ruler and compass: the intercept theorem multiplies the moduli, and two
// reflections add the angles. The quotient is the product with the reciprocal.

#include "demos/engine/demo.h"
#include "demos/functions/gaussian_plane.h"

namespace demos {
namespace {

struct Construction {
  Complex first;
  Complex second;
  Complex product = first * second;
  Complex c = std::abs(second);
  Complex d{0, std::abs(first)};
  Complex e{0, std::abs(product)};
  Complex f = std::conj(second);
  /// F mirrored at the bisector of the first number's angle.
  Complex g = second * std::polar(1.0, std::arg(first));
};

void drawCircleThrough(TZeichenkontext& k, Complex z) { k.kreisrealversetzt(k.origin(), std::abs(z) * kUnit); }

void drawModuli(TZeichenkontext& k, const Construction& figure) {
  k.noFill().pen(tint(kGreen, 0.6), kThin);
  drawCircleThrough(k, figure.first);
  drawCircleThrough(k, figure.second);
  drawCircleThrough(k.pen(tint(kRed, 0.6), kThin), figure.product);
  k.pen(kBlue).linieintversetzt(placeOf(k, figure.d), placeOf(k, 1));
  k.pen(kBlue, kThin).geraderealversetzt(placeOf(k, figure.c), placeOf(k, figure.e));
}

void drawAngles(TZeichenkontext& k, const Construction& figure) {
  k.dashed(kOrange).geraderealversetzt(k.origin(), k.origin() + heading(std::arg(figure.first) / 2));
  k.pen(kOrange).polyline({placeOf(k, figure.second), placeOf(k, figure.f), placeOf(k, figure.g)});
  k.pen(kRed, kThick).linieintversetzt(k.origin(), placeOf(k, std::abs(figure.first) < 1 ? figure.g : figure.product));
}

void showConstruction(TZeichenkontext& k, const Construction& figure, const std::string& name) {
  const bool hilfspunkte = k.cb1an;

  drawModuli(k, figure);
  drawAngles(k, figure);
  for (int row = 1; const Complex z : {figure.c, figure.d, figure.e, figure.f, figure.g}) {
    const std::string letter = pointName(row + 2);
    if (hilfspunkte) k.point(placeOf(k, z), letter);
    tabulateComplex(k, 3, row++, letter, z);
  }
  k.point(placeOf(k, figure.product), name, kPurple);
  tabulateComplex(k, 0, 3, name, figure.product);
  k.note(name + " " + complexText(figure.product), kRed);
  k.note("Betrag " + name + " = " + zahlzutext2(std::abs(figure.product)), kRed);
  k.note("Winkel = " + argumentText(figure.product) + "°", kRed);
}

void komplexquotientzeichnen(TZeichenkontext& k, Complex dividend, Complex divisor) {
  constexpr double kLeastDivisor = 1e-9;
  if (std::abs(divisor) < kLeastDivisor) return k.note("Durch Z2 = 0 kann nicht geteilt werden.", kRed);
  const Complex reciprocal = 1.0 / divisor;
  k.dotted(kInk).linieintversetzt(placeOf(k, divisor), placeOf(k, reciprocal));
  showConstruction(k, {dividend, reciprocal}, "Z1/Z2");
  k.point(placeOf(k, reciprocal), "Z");
  tabulateComplex(k, 6, 1, "Z2(invers)", std::conj(reciprocal));
  tabulateComplex(k, 6, 2, "Z=1/Z2", reciprocal);
}

void zahlangabenschreiben(TZeichenkontext& k, int index, Color color) {
  const Complex z = complexAt(k, index);
  const std::string number = std::to_string(index);
  k.note("Zahl " + number + " " + complexText(z), color);
  k.note("Betrag der Zahl " + number + " = " + zahlzutext2(std::abs(z)), color);
  k.note("Winkel " + number + " = " + argumentText(z) + "°", color);
}

void komplexproduktzeichnen(TZeichenkontext& k) {
  k.title = k.r2an ? "Quotient komplexer Zahlen" : "Produkt komplexer Zahlen";
  drawGaussianAxes(k);
  for (int i = 1; i <= 2; ++i) {
    k.pointInput(0, i, i);
    if (i > k.punktanzahl) continue;
    const Color color = i == 1 ? kGreen : kBlue;
    k.cell(0, i, "Z" + std::to_string(i));
    k.pen(color, kThick).linieintversetzt(k.origin(), k.punktmenge[i]);
    zahlangabenschreiben(k, i, color);
  }
  if (k.punktanzahl == 2 && k.r2an) komplexquotientzeichnen(k, complexAt(k, 1), complexAt(k, 2));
  if (k.punktanzahl == 2 && !k.r2an) showConstruction(k, {complexAt(k, 1), complexAt(k, 2)}, "Z1·Z2");
  k.punktezeichnen({"Z1", "Z2"});
}

/// The card of the nine values at the top left reaches about so far into the picture.
constexpr Vec2 kCardReach{195, 195};

/// The modulus of the result whose circle passes the value card, within what the construction needs to be read, and
/// within the picture: a low picture leaves less room above and below the origin than beside it.
double resultModulus(const Scene& s) {
  constexpr double kLeast = 2.2;
  constexpr double kMost = 4.2;
  constexpr double kClearance = 0.15;
  // Rounding each factor to tenths may lengthen the product by about so much.
  constexpr double kRounding = 0.3;
  const Vec2 origin = s.shifted(s.origin());
  const Vec2 room{std::max(0.0, origin.x - kCardReach.x), std::max(0.0, origin.y - kCardReach.y)};
  const double modulus = std::clamp(length(room) / s.zoomfaktor - kClearance, kLeast, kMost);
  return std::min(modulus, s.roomAround(s.origin()) / s.zoomfaktor - kRounding);
}

Complex roundedToTenths(Complex z) { return {std::round(z.real() * 10) / 10, std::round(z.imag() * 10) / 10}; }

/// Two factors whose product, and every point of the construction, lies to the right of the value card: the product
/// at 55° with G, the second factor below the real axis.
void placeNumbers(Scene& s) {
  const double modulus = resultModulus(s);
  const Complex first = std::polar(0.9 * std::sqrt(modulus), toRadians(70));
  const Complex second = std::polar(std::sqrt(modulus) / 0.9, toRadians(-15));
  const Complex z2 = s.r2an ? 1.0 / second : second;
  s.setPoints({placeOf(s, roundedToTenths(first)), placeOf(s, roundedToTenths(z2))});
}

const Registration registration({
    .number = 195,
    .paint = komplexproduktzeichnen,
    .axes = Axes::Program,
    .variants = {{"Quotient komplexer Zahlen", selectRadio(2)},
                 {"Grafische Division komplexer Zahlen", selectRadio(2)}},
    .start = placeNumbers,
    .points = {0, 2},
});

}  // namespace
}  // namespace demos
