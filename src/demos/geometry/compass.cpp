// A compass whose rose or needle can be turned; either way the needle shows the bearing.

#include "demos/engine/demo.h"

namespace demos {
namespace {

struct Rose {
  Circle rim;
  double north;  ///< The direction of north on the screen.

  /// Bearings are degrees, clockwise from north.
  double direction(double degrees) const { return north - toRadians(degrees); }
  Vec2 at(double degrees, double share) const { return rim.center + heading(direction(degrees)) * rim.radius * share; }
};

/// `count` rays at equal distances, each with a light and a dark flank.
void drawRays(TZeichenkontext& k, const Rose& rose, int count, double first, double share, Color color) {
  for (int i = 0; i < count; ++i) {
    const double degrees = first + 360.0 * i / count;
    for (const double flank : {-45, 45}) {
      k.pen(tint(color, 0.6), kThin).fill(tint(color, flank < 0 ? 0.08 : 0.45));
      k.polygon({rose.rim.center, rose.at(degrees, share), rose.at(degrees + flank, 0.2 * share)});
    }
  }
}

void drawRose(TZeichenkontext& k, const Rose& rose) {
  k.pen(kInk, kThick).fill(tint(kYellow, 0.08)).kreisrealversetzt(rose.rim);
  k.pen(kSilver, kThin).noFill().kreisrealversetzt(rose.rim.center, 0.48 * rose.rim.radius);
  drawRays(k, rose, 8, 22.5, 0.48, kGray);
  drawRays(k, rose, 4, 45, 0.62, kBrown);
  drawRays(k, rose, 4, 0, 0.76, kNavy);
  k.pen(kInk);
  for (int degrees = 0; degrees < 360; degrees += 5) {
    k.linieint(rose.at(degrees, degrees % 10 == 0 ? 0.9 : 0.95), rose.at(degrees, 1));
  }
}

/// The tops of the letters face outwards.
void kreistextschreiben(TZeichenkontext& k, const Rose& rose, std::string_view text, double share, double degrees) {
  const auto saved = k.leinwand().save();
  k.leinwand().font.angle = toDegrees(rose.direction(degrees)) - 90;
  k.textschreiben(rose.at(degrees, share), text, Anchor::Center);
}

void writeDirections(TZeichenkontext& k, const Rose& rose) {
  constexpr const char* kNames[] = {"N", "NO", "O", "SO", "S", "SW", "W", "NW"};
  for (int i = 0; i < std::ssize(kNames); ++i) {
    k.font(kNavy, i % 2 == 0 ? 20 : 14, true);
    kreistextschreiben(k, rose, kNames[i], i % 2 == 0 ? 0.83 : 0.85, 45 * i);
  }
  k.font(kInk, 14);
  for (int degrees = 30; degrees < 360; degrees += 30) {
    if (degrees % 90 != 0) kreistextschreiben(k, rose, std::to_string(degrees), 0.84, degrees);
  }
}

void kompassnadelzeichnen(TZeichenkontext& k, const Circle& rim, double angle) {
  const Vec2 halfWidth = perpendicular(heading(angle)) * 10;
  k.pen(kInk, kThin).fill(kRed).polygon({rim.at(angle), rim.center + halfWidth, rim.center - halfWidth});
  k.fill(kInk).polygon({rim.at(angle + kPi), rim.center + halfWidth, rim.center - halfWidth});
  k.point(rim.center);
}

void himmelsrichtungenzeichnen(TZeichenkontext& k) {
  constexpr int kSize = 720;
  k.fit(kSize, kSize);
  const Rose rose{{{kSize / 2, kSize / 2}, kSize / 2 - 30}, kPi / 2 + (k.r1an ? toRadians(k.regler1) : 0)};
  drawRose(k, rose);
  writeDirections(k, rose);
  kompassnadelzeichnen(k, rose.rim, rose.direction(k.regler1));
}

const Registration registration({
    .number = 246,
    .paint = himmelsrichtungenzeichnen,
    .centred = false,
    .labels = {{1, inDegrees()}},
    .step = cycleSlider(1),
});

}  // namespace
}  // namespace demos
