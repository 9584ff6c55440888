// The n-th roots of a complex number are the corners of a regular polygon about the origin.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kCellsPerUnit = 5;
constexpr double kPlaneUnit = kCellsPerUnit * kUnit;
constexpr int kFreeRadicand = 5;  // the radio button

struct PolarNumber {
  double modulus;
  double argument;
};

PolarNumber radicand(const Scene& s) {
  constexpr double kArguments[] = {0, kPi, kPi / 2, 3 * kPi / 2};  // of 1, −1, i and −i
  if (s.selectedRadio() < kFreeRadicand) return {1, kArguments[s.selectedRadio() - 1]};
  return {distance(s.origin(), s.punktmenge[1]) / kPlaneUnit, bearing(s.origin(), s.punktmenge[1])};
}

std::string rootText(PolarNumber root) {
  const double sine = std::sin(root.argument);
  const std::string real = zahlzutext4(root.modulus * std::cos(root.argument));
  return sine == 0 ? real : real + zahlmitvorzeichen(root.modulus * sine, 1, 4) + " i";
}

void einheitswurzelzeichnen(TZeichenkontext& k) {
  const bool einheitskreis = k.cb1an;
  const bool vieleck = k.cb2an;

  const int n = std::max(k.regler1, 1);
  const PolarNumber z = radicand(k);
  const double modulus = std::pow(z.modulus, 1.0 / n);
  const std::vector<Vec2> corners = regularPolygon({k.origin(), modulus * kPlaneUnit}, n, z.argument / n);

  if (k.achsenschalter) k.axes({.origin = k.origin(), .step = Vec2{1, 1} / kCellsPerUnit, .yName = "iy"});
  if (einheitskreis) k.pen(kBlue).kreisrealversetzt(k.origin(), kPlaneUnit);
  if (vieleck) k.pen(kRed, kThick).fill(glaze(kRed, 0.07)).polygon(corners);
  for (int i = 0; i < n; ++i) {
    const std::string name = "w" + std::to_string(i);
    const PolarNumber root{modulus, (z.argument + kFullTurn * i) / n};
    k.point(corners[i], name);
    k.result(name + " = " + rootText(root));
  }
  k.punktanzahl = k.selectedRadio() == kFreeRadicand ? 1 : 0;
  k.punktezeichnen({"Z"});
}

void resetRadicand(Scene& s) { s.punktmenge[1] = Circle{s.origin(), kPlaneUnit}.at(kPi / 4); }

const Registration registration({
    .number = 89,
    .paint = einheitswurzelzeichnen,
    .axes = Axes::Program,
    .start = resetRadicand,
    .drag = inPicture({1}),
    .onRadio = resetRadicand,
});

}  // namespace
}  // namespace demos
