// Two kinds of molecules spread through a box by random steps; a membrane lets only the small ones pass.

#include "demos/engine/demo.h"
#include "platform/random.h"

namespace demos {
namespace {

constexpr double kSmallRadius = 11;
constexpr double kLargeRadius = 20;
constexpr double kMembraneThickness = 8;

struct Molecule {
  Vec2 center;
  bool large;

  double radius() const { return large ? kLargeRadius : kSmallRadius; }
};

struct Gas {
  std::vector<Molecule> teilchen;
};

double middleOf(const Scene& s) { return s.malhoehe / 2; }

void confine(Scene& s) {
  const bool membran = s.cb1an;

  for (Molecule& molecule : s.state<Gas>().teilchen) {
    // The outline lies half a pixel beyond the radius, and the last row and column of pixels are the box's size less 1.
    const double radius = molecule.radius() + 1;
    const double floor = molecule.large && membran ? middleOf(s) : s.malhoehe;
    molecule.center = {limited(molecule.center.x, radius, s.malbreite - radius),
                       limited(molecule.center.y, radius, floor - radius)};
  }
}

/// Half of the small molecules come before the large ones, so that neither kind hides the other.
void fillUpperHalf(Scene& s) {
  constexpr double kMargin = 25;
  std::vector<Molecule>& molecules = s.state<Gas>().teilchen;
  molecules.clear();
  platform::Random& random = platform::randomSource();
  for (int i = 0; i < s.regler1 + s.regler2; ++i) {
    const Vec2 center{random.real(kMargin, s.malbreite - kMargin), random.real(kMargin, middleOf(s) - kMargin)};
    molecules.push_back({center, i >= s.regler1 / 2 && i < s.regler1 / 2 + s.regler2});
  }
}

void jostle(Scene& s) {
  const int reach = std::max((s.regler3 - 150) / 20 + 3, 0);
  platform::Random& random = platform::randomSource();
  for (Molecule& molecule : s.state<Gas>().teilchen) {
    molecule.center += {random.between(-reach, reach), random.between(-reach, reach)};
  }
  confine(s);
}

void drawMembrane(TZeichenkontext& k) {
  constexpr int kPorePitch = 50;
  const double top = middleOf(k);
  k.pen(kGray, kThin).fill(kWhite).rectangle({-1, top}, {k.malbreite, top + kMembraneThickness});
  k.fill(kGray);
  for (int x = 0; x < k.malbreite; x += kPorePitch)
    k.rectangle({x, top}, {x + kPorePitch / 2, top + kMembraneThickness});
}

/// How many of a kind are above and how many below the middle.
std::string distribution(Scene& s, bool large) {
  int above = 0;
  int below = 0;
  for (const Molecule& molecule : s.state<Gas>().teilchen) {
    if (molecule.large == large) ++(molecule.center.y > middleOf(s) + kMembraneThickness / 2 ? below : above);
  }
  return std::to_string(above) + ":" + std::to_string(below);
}

void idealesgaszeichnen(TZeichenkontext& k) {
  const bool membran = k.cb1an;

  if (membran) drawMembrane(k);
  for (const Molecule& molecule : k.state<Gas>().teilchen) {
    k.ball(molecule.center, molecule.radius(), molecule.large ? kRed : kBlue);
  }
  k.note("Molekül A: " + distribution(k, false), kBlue);
  k.note("Molekül B: " + distribution(k, true), kRed);
}

const Registration registration({
    .number = 210,
    .paint = idealesgaszeichnen,
    .centred = false,
    .start = fillUpperHalf,
    .step = jostle,
    .onSlider =
        [](Scene& s, int slider, int) {
          if (slider != 3) fillUpperHalf(s);
        },
    .onCheck = [](Scene& s, int) { confine(s); },
});

}  // namespace
}  // namespace demos
