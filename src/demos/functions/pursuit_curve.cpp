// A pursuer always heads for a target that runs round a circle.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// The length of the whole curve, in degrees that the target runs.
constexpr int kLongestChase = 2400;

struct Chase {
  Vec2 target;
  std::vector<Vec2> path;  ///< Of the pursuer.
  bool caught = false;
};

/// One step for each degree. A speed factor of 2 makes the pursuer as fast as the target.
Chase chaseUntil(const Scene& s, int degrees) {
  const Circle track{s.punktmenge[1], s.pixelabstand(1, 2)};
  const double stride = s.regler2 / 20.0 * toRadians(track.radius);
  Chase chase{s.punktmenge[2], {s.punktmenge[3]}};
  for (int angle = 0; angle <= degrees; ++angle) {
    const Vec2 pursuer = chase.path.back();
    const double gap = distance(pursuer, chase.target);
    chase.caught = gap < 1;
    if (chase.caught) break;
    chase.target = track.at(-toRadians(angle));
    chase.path.push_back(lerp(pursuer, chase.target, stride / gap));
  }
  return chase;
}

void verfolgungskurvezeichnen(TZeichenkontext& k) {
  const bool ganzeKurve = k.cb1an;
  const bool dickeKurve = k.cb2an;

  const Chase chase = chaseUntil(k, k.regler1);
  const double width = dickeKurve ? kThick : kThin;

  k.pen(kGray).kreisrealversetzt(k.punktmenge[1], k.pixelabstand(1, 2));
  if (ganzeKurve) k.pen(tint(kBlue, 0.4), width).polyline(chaseUntil(k, kLongestChase).path);
  k.pen(kBlue, width).polyline(chase.path);
  k.pen(kRed).linieintversetzt(chase.target, chase.path.back());
  k.point(chase.target, "P");
  k.point(chase.path.back(), "Q");
  k.punktezeichnen();

  k.pointTable();
  k.tabellenpunkt(3, 1, "P", chase.target);
  k.tabellenpunkt(3, 2, "Q", chase.path.back());
}

void stopAtCatch(Scene& s) {
  if (chaseUntil(s, s.regler1).caught) s.simulationlaeuft = false;
}

void rewindAfterCatch(Scene& s) {
  if (chaseUntil(s, s.regler1).caught) s.setSlider(1, 0);
}

const Registration registration({
    .number = 6,
    .paint = verfolgungskurvezeichnen,
    .labels = {{1, inDegrees()}, {2, dividedBy(10, 1)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(), s.design(200, 300), s.design(300, 100)});
        },
    .step = inOrder({cycleSlider(1), stopAtCatch}),
    .onSimulationStart = rewindAfterCatch,
});

}  // namespace
}  // namespace demos
