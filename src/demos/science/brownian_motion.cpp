// Brownian motion: a particle takes random diagonal steps and is reflected at the edges of the picture.

#include "demos/engine/demo.h"
#include "platform/random.h"

namespace demos {
namespace {

constexpr int kStepsPerPosition = 10'000;
constexpr int kFrames = 100;

struct Walk {
  std::vector<Vec2> path;  ///< The start and every observed position.
  Vec2 position;
  int steps = 0;
};

double stepWithin(double value, double limit) {
  const double next = value + (platform::randomBelow(2) == 0 ? -1 : 1);
  return next > limit ? 2 * limit - next : std::abs(next);
}

void release(Scene& s) {
  Walk& walk = s.state<Walk>();
  walk.position = {s.malbreite / 2, s.malhoehe / 2};
  walk.path = {walk.position};
}

bool brownschebewegungexperiment(Scene& s) {
  Walk& walk = s.state<Walk>();
  const int total = s.regler1 * kStepsPerPosition;
  for (int i = 0; i < total / kFrames; ++i) {
    walk.position = {stepWithin(walk.position.x, s.malbreite), stepWithin(walk.position.y, s.malhoehe)};
    if (++walk.steps % std::max(s.regler2, 1) == 0) walk.path.push_back(walk.position);
  }
  return walk.steps < total;
}

void paint(TZeichenkontext& k) {
  const Walk& walk = k.state<Walk>();
  if (walk.path.empty()) return k.note("„Darstellung“ startet ein neues Teilchen.", kGray);
  k.pen(kBlue, kThin).polyline(walk.path);
  k.point(walk.path.front(), "Start", kInk);
  k.point(walk.position, "Ende", kInk);
}

const Registration registration({
    .number = 143,
    .paint = paint,
    .centred = false,
    .exactPixels = true,
    .labels = {{1, times(kStepsPerPosition)}},
    .experiment = {.begin = release, .advance = brownschebewegungexperiment},
});

}  // namespace
}  // namespace demos
