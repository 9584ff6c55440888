#include "astro/sky/planisphere.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "astro/algorithms/civil_time.h"
#include "astro/earth/night_theme.h"
#include "astro/windows/time_text.h"

namespace astro {
namespace {

using ui::Vec2;

constexpr double kLatitude = 51, kLongitude = 15, kZone = 1;
constexpr double kSouthernLimit = -57;

/// Distances from the pole are true. The horizon is as large as fits the canvas.
class PolarProjection : public SkyProjection {
 public:
  PolarProjection(ui::Size size, double siderealTime) : meridian_(DegToRad(siderealTime * kDegreesPerHour)) {
    constexpr double kHorizonWidth = 204, kHorizonHeight = 180;  // degrees
    pixelsPerDegree_ = std::max(0.1, std::min((size.width - 90) / kHorizonWidth, (size.height - 56) / kHorizonHeight));
    pole_ = {size.width / 2, size.height / 2 - (90 - kLatitude) * pixelsPerDegree_};
  }

  std::optional<Vec2> project(const Vec3& direction) const override {
    const double dec = ArcSinDeg(direction.z);
    if (dec < kSouthernLimit) return std::nullopt;
    const Vec2 outwards = ui::normalized(ui::rotated({direction.x, direction.y}, -meridian_));
    return pole_ + (90 - dec) * pixelsPerDegree_ * Vec2{-outwards.y, outwards.x};
  }

  std::optional<Vec3> directionAt(Vec2 pixel) const override {
    const Vec2 fromPole = (pixel - pole_) / pixelsPerDegree_;
    const double polarDistance = DegToRad(std::min(180.0, ui::length(fromPole)));
    const Vec2 level = std::sin(polarDistance) * ui::rotated(ui::normalized({fromPole.y, -fromPole.x}), meridian_);
    return Vec3{level.x, level.y, std::cos(polarDistance)};
  }

  /// The azimuth counts from south through west; the altitude must not lie far below the horizon.
  Vec2 pixelOf(double azimuth, double altitude) const {
    const auto [ra, dec] = TransformCoordinates({azimuth, altitude}, SkySystem::Horizontal, SkySystem::Equatorial,
                                                {RadToDeg(meridian_) / kDegreesPerHour, kLatitude});
    return project(directionOf(ra, dec)).value();
  }

  std::vector<Vec2> altitudeCircle(double altitude) const {
    std::vector<Vec2> circle;
    for (int azimuth = 0; azimuth <= 360; azimuth += 2) circle.push_back(pixelOf(azimuth, altitude));
    return circle;
  }

 private:
  double meridian_;
  double pixelsPerDegree_;
  Vec2 pole_;
};

void drawEquatorialGrid(SkyPainter& sky) {
  for (int ra = 0; ra < 360; ra += 15) sky.hourCircle(ra, 83, kGridPen);
  for (int dec = -20; dec <= 80; dec += 20) sky.parallel(dec, dec == 0 ? kEquatorPen : kGridPen);
}

void drawHorizontalGrid(ui::Canvas& canvas, SkyPainter& sky, const PolarProjection& map) {
  canvas.pen = {{190, 200, 225, 44}, kHairline};
  for (int azimuth = 0; azimuth < 360; azimuth += 30) {
    std::vector<Vec2> vertical;
    for (int altitude = 0; altitude <= 88; altitude += 4) vertical.push_back(map.pixelOf(azimuth, altitude));
    canvas.polyline(vertical);
  }
  canvas.brush = ui::Brush::clear();
  for (const int altitude : {30, 60}) {
    canvas.polyline(map.altitudeCircle(altitude));
    sky.scaleText(map.pixelOf(0, altitude) + Vec2{3, 1}, std::to_string(altitude) + "°",
                  {.size = 8, .color = night::kMutedText});
  }
}

/// The cover of the map, through which what has set shows only dimly.
void drawHorizon(ui::Canvas& canvas, const PolarProjection& map) {
  const std::vector<Vec2> horizon = map.altitudeCircle(0);
  const ui::Box all = canvas.bounds().inflated(2);
  std::vector<Vec2> cover{
      all.topLeft(), {all.right, all.top}, all.bottomRight(), {all.left, all.bottom}, all.topLeft()};
  cover.insert(cover.end(), horizon.begin(), horizon.end());
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Color{30, 46, 84, 178};
  canvas.polygon(cover);
  canvas.pen = {night::kGold, 2};
  canvas.polyline(horizon);
}

/// A mark along the horizon: a direction or an azimuth, centred on `at`.
struct HorizonMark {
  std::string_view text;
  ui::Font font;
  Vec2 at;
  ui::Rect box;
};

std::vector<HorizonMark> horizonMarks(ui::Canvas& canvas, const PolarProjection& map) {
  constexpr std::string_view kLabels[] = {"Süd",  "30°",  "60°",  "West", "120°", "150°",
                                          "Nord", "210°", "240°", "Ost",  "300°", "330°"};
  std::vector<HorizonMark> marks;
  for (int azimuth = 0; const std::string_view label : kLabels) {
    const bool cardinal = azimuth % 90 == 0;
    canvas.font = {.size = cardinal ? 11.0 : 9.0, .color = cardinal ? night::kGold : night::kText, .bold = cardinal};
    const double width = canvas.textWidth(label), height = canvas.textHeight();
    const Vec2 outwards = ui::perpendicular(ui::normalized(map.pixelOf(azimuth + 1, 0) - map.pixelOf(azimuth - 1, 0)));
    const Vec2 at = map.pixelOf(azimuth, 0) + Vec2{outwards.x * (width / 2 + 8), outwards.y * 15};
    marks.push_back({label, canvas.font, at, ui::toRect(ui::Box::around(at, width / 2 + 2, height / 2))});
    azimuth += 30;
  }
  return marks;
}

void labelHorizon(ui::Canvas& canvas, const std::vector<HorizonMark>& marks) {
  canvas.brush = ui::Brush::clear();
  for (const HorizonMark& mark : marks) {
    canvas.font = mark.font;
    canvas.textOut(mark.at, mark.text, ui::Anchor::Center);
  }
}

}  // namespace

bool Planisphere::inSummerTime() const {
  const CalendarDate date = dateOfDay(dayNumberOfDate(clockTime));
  return sommerzeit(date.day, date.month, date.year);
}

DrawnObjects Planisphere::draw(ui::Canvas& canvas) const {
  constexpr double kNamesBelow = 2.2;
  const TDateTime universal = clockTime - clockZone(kZone, dateOfDay(dayNumberOfDate(clockTime))) / 24;
  const PolarProjection map(canvas.size(), siderealTimeAt(universal, kLongitude));

  SkyPainter sky(canvas, map);
  // The marks along the horizon are written last, above its cover, and the names keep clear of them.
  const std::vector<HorizonMark> marks = horizontalGrid ? horizonMarks(canvas, map) : std::vector<HorizonMark>();
  for (const HorizonMark& mark : marks) sky.reserve(mark.box);
  sky.backdrop();
  if (equatorialGrid) drawEquatorialGrid(sky);
  if (horizontalGrid) drawHorizontalGrid(canvas, sky, map);
  if (ecliptic) sky.ecliptic();
  if (figures) sky.paths(constellationFigures(), kFigurePen);
  sky.stars(planisphereStars(), {.magnitudeLimit = 1.0 * magnitudeLimit,
                                 .size = 0.85,
                                 .namesBelow = starNames ? kNamesBelow : -10,
                                 .namesGiveWay = true});
  if (horizontalGrid) sky.vernalPoint();
  if (ecliptic) sky.bodies(bodiesUpTo(kSaturn).set(kSun).set(kMoon), DateTimeToJD(universal));
  sky.placeWaitingNames();
  drawHorizon(canvas, map);
  labelHorizon(canvas, marks);
  return std::move(sky.drawn);
}

}  // namespace astro
