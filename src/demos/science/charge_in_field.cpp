// A charged ball on a thread is deflected between the plates of a capacitor.

#include "demos/engine/demo.h"

namespace demos {
namespace {

// The layout, in a picture of 600 × 500 pixels
constexpr Vec2 kHook{300, 50};
constexpr double kThreadLength = 190;
constexpr double kPlateTop = 80;
constexpr double kPlateBottom = 400;
constexpr double kMiddle = (kPlateTop + kPlateBottom) / 2;
constexpr double kHalfGap = 210;

/// `x` pixels from the middle towards one side: −1 is left, +1 is right.
Vec2 beside(int side, double x, double y) { return {kHook.x + side * x, y}; }

Color colorOf(int charge) { return charge > 0 ? kRed : charge < 0 ? kBlue : kSilver; }
const char* signOf(int charge) { return charge > 0 ? "+" : charge < 0 ? "−" : ""; }

void drawCapacitor(TZeichenkontext& k) {
  for (const int side : {-1, 1}) {
    const int charge = -side * k.regler1;
    k.pen(kInk).polyline(
        {beside(side, 225, kMiddle), beside(side, 250, kMiddle), beside(side, 250, 450), beside(side, 60, 450)});
    k.fill(tint(colorOf(charge), 0.6)).rectangle(beside(side, kHalfGap, kPlateTop), beside(side, 225, kPlateBottom));
    k.font(colorOf(charge), 24, true).textschreiben(beside(side, 245, kPlateTop), signOf(charge), Anchor::Center);
  }
  k.fill(tint(kSilver)).rectangle(beside(-1, 60, 425), beside(1, 60, 475));
  k.font(kGray).textschreiben({kHook.x, 430}, "Spannung", Anchor::Top);
  k.font(kInk, 11, true).textschreiben({kHook.x, 450}, zahlzutext2(k.regler1) + " mV", Anchor::Top);

  k.pen(kInk).linieint(beside(-1, 70, kHook.y), beside(1, 70, kHook.y));
  for (int x = -70; x < 70; x += 10) k.pen(kGray, kThin).linieint(kHook + Vec2{x, 0}, kHook + Vec2{x + 10, -10});
}

/// The stronger the field, the closer the arrows.
void drawField(TZeichenkontext& k) {
  const int direction = k.regler1 > 0 ? 1 : -1;
  const double spacing = std::max(16 * (11 - std::abs(k.regler1) / 10.0), 8.0);
  const int half = ui::toPixel(std::floor((kMiddle - kPlateTop) / spacing));
  k.pen(kSilver, kThin);
  for (int i = -half; i <= half; ++i) {
    const double y = kMiddle + i * spacing;
    k.pfeil(beside(-direction, kHalfGap, y), beside(direction, kHalfGap, y));
  }
}

void ladungimelektrischenfeldzeichnen(TZeichenkontext& k) {
  const bool kraefte = k.cb1an;
  const bool feldlinien = k.cb2an;

  constexpr double kPixelsPerForce = 8;
  k.fit(600, 500);
  const Vec2 electric{k.regler1 * k.regler2 / 1000.0, 0};
  const Vec2 weight{0, 4 * std::max(k.regler3, 1)};
  const Vec2 ball = kHook + normalized(electric + weight) * kThreadLength;

  if (feldlinien && k.regler1 != 0) drawField(k);
  drawCapacitor(k);
  k.pen(kInk).linieint(kHook, ball);
  k.ball(ball, 28, tint(colorOf(k.regler2), 0.7));
  if (kraefte) {
    const Vec2 below = ball + weight * kPixelsPerForce;
    const Vec2 tip = below + electric * kPixelsPerForce;
    k.pen(kRed).pfeil(ball, below);
    k.pen(kBlue).pfeil(below, tip);
    k.pen(kMaroon).pfeil(ball, tip);
  }
  k.font(kInk, 24, true).textschreiben(ball, signOf(k.regler2), Anchor::Center);
}

const Registration registration({
    .number = 213,
    .paint = ladungimelektrischenfeldzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .step = regler1pendeln,
});

}  // namespace
}  // namespace demos
