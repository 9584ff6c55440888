// The closed path of a pen in a wheel with p teeth that rolls inside a ring with q teeth.

#include <numeric>

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kSamplesPerLoop = 40;

void spirographzeichnen(TZeichenkontext& k) {
  const int p = std::max(std::min(k.regler1, k.regler2), 1);
  const int q = std::max({k.regler1, k.regler2, 1});
  if (p == q) return k.complain("keine Spirograph-Kurve für p = q");

  // Lengths are in radii of the ring.
  const double orbit = 1.0 * (q - p) / q;
  const double spin = 1.0 * (q - p) / p;
  const double penDistance = k.regler3 / 45.0;
  const int turns = p / std::gcd(p, q);
  const int loops = q / std::gcd(p, q);
  const double room = std::min(k.malbreite, k.malhoehe) / 2.0 - 20;

  for (int copy = 0; copy < k.regler4; ++copy) {
    const double scale = (1 - copy / 10.0) * room / (orbit + penDistance);
    const auto pen = [&](double t) {
      return k.origin() + (heading(t) * orbit + heading(-spin * t) * penDistance) * scale;
    };
    k.pen(ui::mix(kBlue, kMagenta, 1.0 * copy / k.regler4), kThin);
    k.curve(pen, 0, turns * kFullTurn, kSamplesPerLoop * loops);
  }
}

const Registration registration({
    .number = 169,
    .paint = spirographzeichnen,
    .step = regler3pendeln,
});

}  // namespace
}  // namespace demos
