#include "demos/geometry/arbelos_figure.h"

#include <algorithm>

#include "base/number_text.h"

namespace demos::arbelos {

Arbelos Arbelos::of(Scene& s) {
  TPunktmenge& p = s.punktmenge;
  p[2].x = std::max(p[2].x, p[1].x + 2 * kLeastPart);
  p[3].x = limited(p[3].x, p[1].x + kLeastPart, p[2].x - kLeastPart);
  return {p[1], p[2], p[3]};
}

std::string lengthText(double pixels) { return base::zahlzutext(pixels / 2, 1, 1); }

void drawHalfDisc(TZeichenkontext& k, Vec2 left, Vec2 right) { k.sector(circleOver(left, right), 0, kPi); }

void drawFrame(TZeichenkontext& k, const Arbelos& figure) {
  k.pen(kGray, kThin).linieintversetzt(figure.f, figure.c());
  drawHalfDisc(k.pen(kInk).noFill(), figure.a, figure.b);
}

void drawHalfDiscs(TZeichenkontext& k, const Arbelos& figure) {
  k.pen(kInk).fill(glaze(kYellow, 0.4));
  drawHalfDisc(k, figure.a, figure.f);
  drawHalfDisc(k, figure.f, figure.b);
  drawFrame(k, figure);
}

void drawPoints(TZeichenkontext& k, Vec2 c) {
  k.point(c, "C");
  k.punktezeichnen({"A", "B", "F"});
}

void noteArcs(TZeichenkontext& k, const Arbelos& figure) {
  const double af = distance(figure.a, figure.f);
  k.note("Durchmesser AF = " + lengthText(af));
  k.note("Durchmesser K1 = K2 = " + lengthText(2 * figure.twinRadius()));
  k.note("Halbkreisbogen AB = " + lengthText(kPi / 2 * figure.diameter()));
  k.note("Halbkreisbogen AF = " + lengthText(kPi / 2 * af));
  k.note("Halbkreisbogen BF = " + lengthText(kPi / 2 * (figure.diameter() - af)));
}

}  // namespace demos::arbelos
