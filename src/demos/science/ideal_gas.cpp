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

/// The card of the counts covers the top-left corner of the box about so far. The molecules keep out of it as out of
/// a corner of the box, so that it hides none of them.
constexpr Vec2 kCardCorner{150, 64};

bool onTheCard(Vec2 center, double radius) {
  return center.x < kCardCorner.x + radius && center.y < kCardCorner.y + radius;
}

/// Out of the card's corner by the shorter way.
void keepOffTheCard(Vec2& center, double radius) {
  if (!onTheCard(center, radius)) return;
  const Vec2 beyond = kCardCorner + Vec2{radius, radius};
  if (beyond.x - center.x < beyond.y - center.y) {
    center.x = beyond.x;
  } else {
    center.y = beyond.y;
  }
}

void confine(Scene& s) {
  const bool membran = s.cb1an;

  for (Molecule& molecule : s.state<Gas>().teilchen) {
    // The outline lies half a pixel beyond the radius, and the last row and column of pixels are the box's size less 1.
    const double radius = molecule.radius() + 1;
    const double floor = molecule.large && membran ? middleOf(s) : s.malhoehe;
    molecule.center = {limited(molecule.center.x, radius, s.malbreite - radius),
                       limited(molecule.center.y, radius, floor - radius)};
    keepOffTheCard(molecule.center, radius);
  }
}

/// Half of the small molecules come before the large ones, so that neither kind hides the other.
void fillUpperHalf(Scene& s) {
  constexpr double kMargin = 25;
  constexpr int kTries = 100;
  std::vector<Molecule>& molecules = s.state<Gas>().teilchen;
  molecules.clear();
  platform::Random& random = platform::randomSource();
  const auto anywhere = [&] {
    return Vec2{random.real(kMargin, s.malbreite - kMargin), random.real(kMargin, middleOf(s) - kMargin)};
  };
  for (int i = 0; i < s.regler1 + s.regler2; ++i) {
    Molecule molecule{anywhere(), i >= s.regler1 / 2 && i < s.regler1 / 2 + s.regler2};
    for (int tries = 0; tries < kTries && onTheCard(molecule.center, molecule.radius() + 1); ++tries) {
      molecule.center = anywhere();
    }
    molecules.push_back(molecule);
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
