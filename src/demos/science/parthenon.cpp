// The front of a Greek temple, to be compared with the golden rectangle.

#include <numbers>

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kMajorShare = std::numbers::phi - 1;
constexpr double kStepHeight = 10;
constexpr double kArchitraveHeight = 25;
constexpr Color kMarble = Color::fromRgb(0xF4EEDF);

void drawColumn(TZeichenkontext& k, const Box& shaft) {
  constexpr int kFlutes = 4;
  k.pen(kBrown, kThin).rectangle(shaft.topLeft(), shaft.bottomRight());
  k.pen(tint(kBrown, 0.35), kThin);
  for (int flute = 1; flute < kFlutes; ++flute) {
    const double x = shaft.left + shaft.width() * flute / kFlutes;
    k.linieintversetzt({x, shaft.top}, {x, shaft.bottom});
  }
  k.pen(kBrown, kThin).rectangle({shaft.left - 2, shaft.top}, {shaft.right + 2, shaft.top + 10});
}

/// Columns and gaps are equally wide.
void drawTemple(TZeichenkontext& k, const Box& front) {
  k.pen(kBrown, kThin).fill(kMarble);
  double level = front.bottom;
  for (const double overhang : {40, 20, 2}) {
    k.rectangle({front.left - overhang, level}, {front.right + overhang, level - kStepHeight});
    level -= kStepHeight;
  }
  const double beam = front.bottom - k.regler1 / 100.0 * front.height();
  const double eaves = beam - kArchitraveHeight;
  k.rectangle({front.left, eaves}, {front.right, beam});
  k.polygon({{front.left, eaves},
             {front.left - 6, eaves - 6},
             {front.center().x, front.top},
             {front.right + 6, eaves - 6},
             {front.right, eaves}});

  const int columns = std::max(k.regler2, 1);
  const double width = front.width() / (2 * columns - 1);
  for (int column = 0; column < columns; ++column) {
    const double left = front.left + 2 * column * width;
    drawColumn(k, {left, beam, left + width, level});
  }
}

/// Two quarter circles carry the minor and the major part of the width up the sides.
void drawGoldenSection(TZeichenkontext& k, const Box& front) {
  const double major = kMajorShare * front.width();
  const double minor = front.width() - major;
  const Vec2 cut{front.left + minor, front.bottom - minor};
  k.pen(kRed).linieintversetzt({cut.x, front.top - 10}, {cut.x, front.bottom + 50});
  k.linieintversetzt({front.left - 30, cut.y}, {front.right + 30, cut.y});
  k.pen(kMagenta).arc({{front.left, front.bottom}, minor}, 0, kPi / 2);
  k.arc({front.bottomRight(), major}, kPi / 2, kPi / 2);
  k.font(kRed, 16).textschreiben({cut.x + 4, front.top - 40}, "φ ≈ 0,6180");
}

void parthenontempelzeichnen(TZeichenkontext& k) {
  const bool goldenesRechteck = k.cb1an;
  const bool goldenerSchnitt = k.cb2an;

  const auto [a, b] = k.firstPoints<2>();
  const Box front{a.x, b.y, b.x, a.y};
  k.pen(kBlue, kThin).fill(glaze(kBlue, 0.07)).rectangle(a, b);
  drawTemple(k, front);
  if (goldenesRechteck) k.pen(kBlue, kThick).noFill().rectangle(a, {b.x, a.y - kMajorShare * front.width()});
  if (goldenerSchnitt) drawGoldenSection(k, front);
  k.punktezeichnen();
}

/// A stays on the ground, and the front symmetric.
void placeCorners(Scene& s, double left, double top) {
  const double x = std::min(left, s.mitte - 20.0);
  s.setPoints({{x, s.skalierenganz(310)}, {2 * s.mitte - x, std::min(top, s.skalierenreal(270))}});
}

const Registration registration({
    .number = 215,
    .paint = parthenontempelzeichnen,
    .labels = {{1, dividedBy(100)}},
    .start = [](Scene& s) { placeCorners(s, s.skalierenganz(50), s.skalierenrund(150 * kMajorShare)); },
    .drag = [](Scene& s, const Drag&) { placeCorners(s, s.punktmenge[1].x, s.punktmenge[2].y); },
});

}  // namespace
}  // namespace demos
