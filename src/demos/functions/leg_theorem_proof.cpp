// A shear, a quarter turn and another shear carry the square on the leg a into the rectangle p·c.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// The foot of the altitude keeps this distance from both ends of the hypotenuse.
constexpr double kMargin = 10;
constexpr double kTurningSteps = 180;
constexpr double kRestingSteps = 25;

/// The right triangle over AB whose altitude has the foot F. The animation shears by one pixel a step.
struct Proof {
  Vec2 a;
  Vec2 b;
  Vec2 f;
  double q = f.x - a.x;
  double p = b.x - f.x;
  double h = std::sqrt(p * q);
  Vec2 c{f.x, f.y - h};
  /// The steps at which the three movements begin, and the end of the last.
  std::array<double, 4> phases{0, q, q + kTurningSteps, q + kTurningSteps + h};

  double progress(int phase, double step) const {
    return limited((step - phases[phase]) / (phases[phase + 1] - phases[phase]), 0, 1);
  }

  /// The square on its way; step 0 gives the square itself.
  std::array<Vec2, 4> figure(double step) const {
    const double turn = progress(1, step) * kPi / 2;
    const Vec2 base = punktdrehen(lerp(c, a, progress(0, step)), b, turn);
    const Vec2 side = punktdrehen(perpendicular(c - b), {}, turn) + Vec2{0, h * progress(2, step)};
    return {b, base, base + side, b + side};
  }
};

void drawPhaseNames(TZeichenkontext& k, const Proof& proof) {
  constexpr std::string_view kNames[] = {"1. Scherung", "Drehung", "2. Scherung"};
  const double step = k.simulationszeit;
  k.font(kRed, 12).textschreiben(k.screen(15, 16), "Kathetensatz  a² = p · c");
  for (int phase = 0; phase < std::ssize(kNames); ++phase) {
    const Vec2 place{15, 45 + 25 * phase};
    if (step > 0 && step >= proof.phases[phase] && step < proof.phases[phase + 1]) {
      k.noPen().fill(tint(kYellow, 0.7)).leinwand().roundRect({place - Vec2{5, 2}, place + Vec2{108, 22}}, 8);
    }
    k.font(kInk, 12).textschreiben(k.screen(place.x, place.y), kNames[phase]);
  }
}

void drawSideNames(TZeichenkontext& k, const Proof& proof) {
  k.font(kBlue, 11);
  k.textschreiben(midpoint(proof.f, proof.c) - Vec2{6, 0}, "h", Anchor::Right);
  k.textschreiben(midpoint(proof.a, proof.f) - Vec2{0, 3}, "q", Anchor::Bottom);
  k.textschreiben(midpoint(proof.f, proof.b) - Vec2{0, 3}, "p", Anchor::Bottom);
  k.textschreiben(proof.b + Vec2{6, (proof.p + proof.q) / 2}, "c", Anchor::Left);
  k.textschreiben(midpoint(proof.b, proof.c) - Vec2{4, 2}, "a", Anchor::TopRight);
}

void drawProof(TZeichenkontext& k, const Proof& proof) {
  const double hypotenuse = proof.p + proof.q;
  k.pen(kBlue).fill(tint(kBlue, 0.3)).rectangle(proof.f, proof.b + Vec2{0, hypotenuse});
  k.pen(kRed).fill(tint(kRed, 0.3)).polygon(proof.figure(0));
  k.pen(kOlive).fill(glaze(kYellow, 0.7)).polygon(proof.figure(k.simulationszeit));
  k.dashed().arc({proof.b, hypotenuse}, kPi, kPi / 2);
  k.pen(kGray, kThin).arc({midpoint(proof.a, proof.b), hypotenuse / 2}, 0.0, kPi);
  k.pen(kInk).linieintversetzt(proof.f, proof.c);
  k.pen(kInk, kThick).noFill().polygon({proof.a, proof.b, proof.c});
  drawSideNames(k, proof);
  drawPhaseNames(k, proof);
  k.point(proof.c, "C");
}

void kathetensatznachweiszeichnen(TZeichenkontext& k) {
  const auto [a, b] = k.firstPoints<2>();
  if (b.x - a.x >= 2 * kMargin) {
    Vec2& f = k.punktmenge[3];
    f.x = limited(f.x, a.x + kMargin, b.x - kMargin);
    const Proof proof{a, b, f};
    k.schrittgrenze = ui::toPixel(proof.phases.back());
    drawProof(k, proof);
  } else {
    k.note("B muss weiter rechts von A liegen.", kRed);
  }
  k.punktezeichnen({"A", "B", "F"});
}

void start(Scene& s) {
  s.setPoints({s.design(110, 200), s.design(290, 200), s.design(220, 200)});
  s.simulationszeit = s.pixelabstand(1, 3) / 2;
}

void advance(Scene& s) {
  s.simulationszeit += s.simulationsschritt;
  if (s.simulationszeit > s.schrittgrenze + kRestingSteps) s.simulationszeit = 0;
}

const Registration registration({
    .number = 203,
    .paint = kathetensatznachweiszeichnen,
    .grid = Grid::Corner,
    .start = start,
    .drag = horizontal({1, 2, 3}),
    .step = advance,
});

}  // namespace
}  // namespace demos
