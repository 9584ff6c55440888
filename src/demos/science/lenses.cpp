// The image that a thin lens forms of an arrow, with the three principal rays.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// The scale of distances where the picture has room for the farthest object and focus that the sliders allow.
constexpr double kPixelsPerMillimetre = 5;
/// Heights have a scale of their own.
constexpr double kHeightPerMillimetre = 4;
constexpr double kHalfAperture = 150;
/// Beyond this image distance in millimetres the rays are left out.
constexpr double kFarthestImage = 1600;

/// Distances are millimetres and count positive on the object's side.
struct Imaging {
  Vec2 center;
  double objectDistance;
  double focalLength;   ///< Negative for a diverging lens.
  double objectHeight;  ///< In pixels.
  double pixelsPerMillimetre = kPixelsPerMillimetre;

  Vec2 onAxis(double distance) const { return center - Vec2{distance * pixelsPerMillimetre, 0}; }
  Vec2 objectTip() const { return onAxis(objectDistance) - Vec2{0, objectHeight}; }
  bool hasImage() const { return objectDistance != focalLength; }
  /// Negative for a real image, which is upside down.
  double magnification() const { return hasImage() ? focalLength / (focalLength - objectDistance) : 0; }
  double imageDistance() const { return magnification() * objectDistance; }
  Vec2 imageTip() const { return lerp(center, objectTip(), magnification()); }
};

Imaging imagingOf(const Scene& s, bool diverging) {
  // In a narrow picture the lens moves right as far as the object needs, in whole grid cells.
  constexpr double kRoomForName = 50;
  const double middle = std::floor(s.malbreite / kUnit) * kUnit / 2;
  // A narrow picture shrinks the distances, so that the farthest object and the farthest focus behind the lens
  // still fit side by side.
  constexpr double kRoomForFocus = 20;
  const double farthest = s.slider(1).max + s.slider(2).max;
  const double scale =
      std::clamp((s.malbreite - kRoomForName - kRoomForFocus) / std::max(farthest, 1.0), 1.0, kPixelsPerMillimetre);
  const double objectDistance = std::max(1.0 * s.regler1, 1.0);
  const double focalLength = std::max(s.regler2, 1);
  const double clear = std::ceil((objectDistance * scale + kRoomForName) / kUnit) * kUnit;
  const double rightmost =
      std::max(kRoomForName, s.malbreite - std::max(2 * kUnit, focalLength * scale + kRoomForFocus));
  const double leftmost = std::min(diverging ? middle + 100 : middle, rightmost);
  const double center = std::clamp(clear, leftmost, rightmost);
  return {.center = {center, s.malhoehe / 2},
          .objectDistance = objectDistance,
          .focalLength = diverging ? -focalLength : focalLength,
          .objectHeight = 1.0 * s.regler3,
          .pixelsPerMillimetre = scale};
}

/// Glass with these half thicknesses at the axis and at the rim.
void drawLens(TZeichenkontext& k, Vec2 center, double atAxis, double atRim) {
  constexpr int kSteps = 20;
  std::vector<Vec2> outline;
  for (const int side : {-1, 1}) {
    for (int i = -kSteps; i <= kSteps; ++i) {
      const double height = 1.0 * i / kSteps;
      outline.push_back(center + side * Vec2{std::lerp(atAxis, atRim, square(height)), height * kHalfAperture});
    }
  }
  k.pen(kTeal).fill(glaze(kTeal)).polygon(outline);
}

/// The optical axis with a mark at every centimetre from the lens.
void drawBench(TZeichenkontext& k, const Imaging& lens) {
  const Vec2 center = lens.center;
  const double pitch = 10 * lens.pixelsPerMillimetre;
  k.dashed(kSilver).linieint({center.x, 20}, {center.x, k.malhoehe - 20});
  k.pen(kGray, kThin).font(kGray, 8.5).linieint({20, center.y}, {k.malbreite - 20, center.y});
  const int first = static_cast<int>(std::ceil((center.x - k.malbreite + 25) / pitch));
  const int last = static_cast<int>(std::floor((center.x - 25) / pitch));
  for (int centimetres = first; centimetres <= last; ++centimetres) {
    const double x = center.x - centimetres * pitch;
    k.linieint({x, center.y - 4}, {x, center.y + 4});
    k.zahlschreiben({x, center.y + 6}, centimetres, Anchor::Top);
  }
}

/// Light is drawn solid; the lines that it only seems to take are dashed.
void drawRays(TZeichenkontext& k, const Imaging& lens) {
  const Vec2 tip = lens.objectTip();
  const Vec2 image = lens.imageTip();
  const bool isVirtual = lens.magnification() > 0;
  const auto drawRay = [&](double height, Color color) {
    const Vec2 hit{lens.center.x, height};
    if (isVirtual) k.dashed(color).linieint(hit, image);
    k.pen(color).linieint(tip, hit);
    k.ray(hit, isVirtual ? 2 * hit - image : image);
  };
  const bool diverging = lens.focalLength < 0;
  if (diverging) k.dashed(kBlue).linieint(image, lens.onAxis(-lens.focalLength));
  if (isVirtual)
    k.dashed(kGreen).linieint(diverging ? Vec2{lens.center.x, image.y} : tip, lens.onAxis(lens.focalLength));
  drawRay(lens.center.y, kRed);
  drawRay(tip.y, kBlue);
  drawRay(image.y, kGreen);
}

void drawArrow(TZeichenkontext& k, Vec2 foot, Vec2 tip, const char* name, Color color) {
  const bool upright = tip.y <= foot.y;
  k.pen(color, 3).arrow(foot, tip);
  k.font(color, 10, true).textschreiben(tip + Vec2{0, upright ? -6 : 6}, name, upright ? Anchor::Bottom : Anchor::Top);
}

void drawImaging(TZeichenkontext& k, const Imaging& lens) {
  drawBench(k, lens);
  if (lens.hasImage() && std::abs(lens.imageDistance()) < kFarthestImage) drawRays(k, lens);
  drawArrow(k, lens.onAxis(lens.objectDistance), lens.objectTip(), "Objekt", kNavy);
  if (lens.hasImage()) drawArrow(k, lens.onAxis(lens.imageDistance()), lens.imageTip(), "Bild", kPurple);
  for (const int side : {-1, 1}) {
    const Vec2 focus = lens.onAxis(side * lens.focalLength);
    k.point(focus);
    k.font(kInk).textschreiben(focus - Vec2{0, 6}, "F", Anchor::Bottom);
  }

  const double objectSize = lens.objectHeight / kHeightPerMillimetre;
  k.note("Objektweite " + zahlzutext2(lens.objectDistance) + " mm", kNavy);
  k.note("Bildweite " + zahlzutext(lens.imageDistance(), 1, 3) + " mm", kPurple);
  k.note("Objektgröße " + zahlzutext2(objectSize) + " mm", kNavy);
  k.note("Bildgröße " + zahlzutext2(-lens.magnification() * objectSize) + " mm", kPurple);
  k.note("Brennweite " + zahlzutext2(std::abs(lens.focalLength)) + " mm");
}

void zerstreuungslinsezeichnen(TZeichenkontext& k) {
  k.title = "Zerstreuungslinse";
  const Imaging lens = imagingOf(k, true);
  drawLens(k, lens.center, 4, 18);
  drawImaging(k, lens);
}

void sammellinsezeichnen(TZeichenkontext& k) {
  if (k.r2an) return zerstreuungslinsezeichnen(k);
  k.title = "Sammellinse";
  const Imaging lens = imagingOf(k, false);
  drawLens(k, lens.center, 25, 0);
  k.pen(kGray, kThin).fill(kSilver);
  for (const int side : {-1, 1}) {
    k.rectangle(lens.center + Vec2{-10, side * (kHalfAperture - 14)},
                lens.center + Vec2{10, side * (kHalfAperture + 8)});
  }
  drawImaging(k, lens);
}

const Registration registration({
    .number = 170,
    .paint = sammellinsezeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{3, dividedBy(kHeightPerMillimetre)}},
    .variants = {{"Zerstreuungslinse", selectRadio(2)}, {"Strahlenverlauf an der Zerstreuungslinse", selectRadio(2)}},
});

}  // namespace
}  // namespace demos
