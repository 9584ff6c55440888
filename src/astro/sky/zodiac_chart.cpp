#include "astro/sky/zodiac_chart.h"

#include <algorithm>

#include "astro/earth/night_theme.h"
#include "platform/ui/application.h"

namespace astro {
namespace {

using ui::Vec2;

constexpr double kStripWidth = 180, kStripHeight = 80;  // degrees
constexpr int kScaleHeight = 26;
constexpr int kScaleWidth = 38;  // the declinations left of a strip, out of the way of the bodies' names
constexpr int kMargin = 14;

class Strip : public SkyProjection {
 public:
  Strip(ui::Size size, int index) : middleRa_(kStripWidth * (index + 0.5)) {
    const double roomAbove = size.height / 2 - kScaleHeight - kMargin;
    scale_ = std::max(0.1, std::min((size.width - kScaleWidth - kMargin) / kStripWidth, roomAbove / kStripHeight));
    const Vec2 half = Vec2{kStripWidth, kStripHeight} * scale_ / 2;
    middle_ = {(size.width + kScaleWidth - kMargin) / 2.0,
               size.height / 2 + (index == 0 ? -half.y - kScaleHeight : half.y + kMargin / 2)};
    area = ui::toRect({middle_ - half, middle_ + half});
  }

  double xOf(double ra) const { return middle_.x - scale_ * AngleDifference(ra, middleRa_); }
  Vec2 pixelOf(SkyPoint point) const { return {xOf(point.longitude), middle_.y - scale_ * point.latitude}; }
  int firstHour() const { return ui::toPixel((middleRa_ - kStripWidth / 2) / kDegreesPerHour); }
  /// Whether that right ascension lies on the strip or just beside it.
  bool isNear(double ra) const { return std::abs(AngleDifference(ra, middleRa_)) < 0.7 * kStripWidth; }

  std::optional<Vec2> project(const Vec3& direction) const override {
    const Polar place = CartesianToPolar(direction);
    if (!isNear(place.longitude)) return std::nullopt;
    return pixelOf({place.longitude, place.latitude});
  }

  std::optional<Vec3> directionAt(Vec2 pixel) const override {
    const Vec2 degrees = (middle_ - pixel) / scale_;
    return directionOf(middleRa_ + degrees.x, degrees.y);
  }

  ui::Rect area;

 private:
  double middleRa_, scale_;
  Vec2 middle_;
};

void drawStars(ui::Canvas& canvas, const Strip& strip) {
  SkyPainter sky(canvas, strip, strip.area);
  sky.backdrop({.top = {10, 19, 50}, .bottom = {14, 28, 68}});
  for (int ra = 0; ra < 360; ra += 30) sky.hourCircle(ra, 45, kGridPen);
  for (const int dec : {-20, 0, 20}) sky.parallel(dec, dec == 0 ? ui::Pen{kEquatorPen.color.withAlpha(90)} : kGridPen);
  sky.paths(constellationFigures(), {kFigurePen.color.withAlpha(95)});
  sky.ecliptic();
  sky.stars(stars(), {.size = 0.72});
}

void nameZodiac(SkyPainter& sky) {
  for (const Constellation& constellation : constellations()) {
    constexpr std::string_view kZodiac = "Ari Tau Gem Cnc Leo Vir Lib Sco Sgr Cap Aqr Psc";
    if (kZodiac.find(constellation.names[2]) == std::string_view::npos) continue;
    sky.caption(constellation.direction, constellation.names[1], {.size = 8, .color = {122, 166, 228}, .italic = true});
  }
}

void drawFrame(ui::Canvas& canvas, const Strip& strip) {
  canvas.pen = {{70, 96, 156}};
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(strip.area);
  canvas.font = {.size = 8, .color = night::kMutedText};
  for (int hour = strip.firstHour(); hour <= strip.firstHour() + 12; hour += 2) {
    canvas.textOut(strip.xOf(hour * kDegreesPerHour), strip.area.bottom + 3, std::to_string(hour) + "h",
                   ui::Anchor::Top);
  }
  for (const int dec : {-20, 0, 20}) {
    const Vec2 left{strip.area.left - 4, strip.pixelOf({0, 1.0 * dec}).y};
    canvas.textOut(left, (dec > 0 ? "+" : "") + std::to_string(dec) + "°", ui::Anchor::Right);
  }
}

void drawTrailDots(ui::Canvas& canvas, const Strip& strip, BodySet bodies, double jd) {
  canvas.pen = ui::kNoPen;
  for (int body = 0; body < kSkyBodies; ++body) {
    if (!bodies[body]) continue;
    const Vec2 at = strip.pixelOf(positionOf(SkyBody(body), jd));
    canvas.brush = colorOf(SkyBody(body));
    if (ui::Box(strip.area).contains(at)) canvas.circle(at, 1);
  }
}

void drawHiddenBand(ui::Canvas& canvas, const Strip& strip, double sunRa) {
  constexpr double kReach = 1.5 * kDegreesPerHour;
  if (!strip.isNear(sunRa)) return;
  canvas.fillRect({strip.xOf(sunRa + kReach), strip.area.top, strip.xOf(sunRa - kReach), strip.area.bottom},
                  ui::Color{130, 176, 244, 105});
}

}  // namespace

void ZodiacChart::draw(ui::Canvas& canvas) {
  const Strip strips[] = {{canvas.size(), 0}, {canvas.size(), 1}};
  if (starBand_.size() != canvas.size() || (bandHasTrails_ && !trails)) {
    starBand_ = ui::Bitmap(canvas.size(), ui::Color{5, 9, 26}, ui::displayScale());
    starBand_.canvas().smooth = true;
    for (const Strip& strip : strips) {
      drawStars(starBand_.canvas(), strip);
      drawFrame(starBand_.canvas(), strip);
    }
  }
  bandHasTrails_ = trails;
  canvas.draw(0, 0, starBand_);

  for (const Strip& strip : strips) {
    SkyPainter sky(canvas, strip, strip.area);
    if (hiddenBand) drawHiddenBand(canvas, strip, positionOf(kSun, jd).longitude);
    nameZodiac(sky);
    sky.bodies(bodies, jd, !trails);
    if (trails) drawTrailDots(starBand_.canvas(), strip, bodies, jd);
  }
}

}  // namespace astro
