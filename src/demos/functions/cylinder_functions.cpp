// The Bessel functions J and Y and the modified Bessel functions I and K of the orders 0 to 6.

#include "demos/engine/demo.h"
#include "terms/special_functions.h"

namespace demos {
namespace {

constexpr double kOriginShift = -300;
constexpr double kLargestValue = 1e6;

/// For each radio button the routines for the order 0, the order 1 and all higher ones.
constexpr terms::SpecialFunction kRoutines[][3] = {{terms::kBesselJ0, terms::kBesselJ1, terms::kBesselJn},
                                                   {terms::kBesselY0, terms::kBesselY1, terms::kBesselYn},
                                                   {terms::kBesselI0, terms::kBesselI1, terms::kBesselIn},
                                                   {terms::kBesselK0, terms::kBesselK1, terms::kBesselKn}};

Color colorOf(int order) { return std::array{kBlue, kGreen, kRed, kMaroon}[order % 4]; }
Vec2 zeroOf(const Scene& s) { return s.origin(kOriginShift); }
double unitOf(const Scene& s) {
  const bool doppelterMassstab = s.cb2an;
  return kUnit * (doppelterMassstab ? 4 : 2);
}

std::optional<double> zylinderfunktionswert(const Scene& s, int order, double x) {
  const auto value = terms::specialValue(kRoutines[s.selectedRadio() - 1][std::min(order, 2)], x, order);
  return value && std::abs(*value) <= kLargestValue ? value : std::nullopt;
}

void zylinderachsenkreuz(TZeichenkontext& k) { k.axes({.origin = zeroOf(k), .step = Vec2{kUnit, kUnit} / unitOf(k)}); }

void writeCoordinates(TZeichenkontext& k, const std::string& x, const std::string& y) {
  Vec2 place = k.screen(k.malbreite - 260, 20);
  k.font(colorOf(k.regler1), 11);
  for (const std::string& line : {std::string("Koordinaten des Punktes B"), "x = " + x, "y = " + y}) {
    k.textschreiben(place, line);
    place.y += 20;
  }
}

void moveA(Scene& s, double x) { s.punktmenge[1].x = zeroOf(s).x + x * unitOf(s); }

void zylinderfunktionenzeichnen(TZeichenkontext& k) {
  const bool ordnungen0BisN = k.cb1an;
  const bool koordinatenVonB = k.cb3an;

  const Vec2 zero = zeroOf(k);
  const double unit = unitOf(k);
  Vec2& a = k.punktmenge[1];
  a = {std::max(a.x, zero.x + 1), zero.y};
  const double x = (a.x - zero.x) / unit;
  const std::optional<double> y = zylinderfunktionswert(k, k.regler1, x);

  if (k.achsenschalter) zylinderachsenkreuz(k);
  for (int order = ordnungen0BisN ? 0 : k.regler1; order <= k.regler1; ++order) {
    k.pen(colorOf(order), order == k.regler1 ? kThick : kNormal);
    k.graph([&](double at) { return zylinderfunktionswert(k, order, at).value_or(NAN); }, zero, {unit, unit});
  }
  if (y) {
    // Beyond the top or bottom edge B waits on it, whole, while its coordinates give the true value.
    const Box picture = k.bounds();
    const Vec2 b{a.x, limited(zero.y - *y * unit, picture.top + kFigureMargin, picture.bottom - kFigureMargin)};
    k.pen(colorOf(k.regler1), kThin).linieintversetzt(a, b);
    k.point(b, "B");
  }
  k.punktezeichnen();

  const std::string xText = zahlzutext4(x);
  const std::string yText = y ? zahlzutext4(*y) : "-";
  if (koordinatenVonB) writeCoordinates(k, xText, yText);
  k.cells(0, 1, {"A", "", "0"});
  k.inputCell(1, 1, xText, moveA);
  k.cells(0, 2, {"B", "", yText});
  k.inputCell(1, 2, xText, moveA);
}

const Registration registration({
    .number = 165,
    .paint = zylinderfunktionenzeichnen,
    .axes = Axes::Program,
    .start = [](Scene& s) { s.setPoints({s.origin(kOriginShift + kUnit)}); },
});

}  // namespace
}  // namespace demos
