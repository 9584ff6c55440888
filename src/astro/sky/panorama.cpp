#include "astro/sky/panorama.h"

#include <algorithm>

#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/moon_positions.h"
#include "astro/earth/night_theme.h"
#include "astro/windows/time_text.h"
#include "platform/random.h"

namespace astro {
namespace {

using ui::Color;
using ui::Vec2;

constexpr int kGroundHeight = 30;
constexpr double kAltitudeSpan = 75;
constexpr Color kGround{4, 8, 16};
constexpr ui::Pen kHorizonLinePen{{170, 190, 225, 90}};

class HorizonProjection : public SkyProjection {
 public:
  HorizonProjection(ui::Size size, double azimuth, LocalFrame frame)
      : size_{std::max(size.width, 2), std::max(size.height, 1)}, azimuth_(azimuth) {
    const double meridian = frame.siderealTime * kDegreesPerHour;
    toHorizon_ = {{directionOf(meridian, frame.latitude - 90), directionOf(meridian - 90, 0),
                   directionOf(meridian, frame.latitude)}};
  }

  double xOf(double azimuth) const { return middle() * (1 + AngleDifference(azimuth, azimuth_) / 90); }
  double yOf(double altitude) const { return size_.height * (1 - altitude / kAltitudeSpan) - kGroundHeight; }
  double azimuthAt(double x) const { return azimuth_ + 90 * (x / middle() - 1); }

  std::optional<Vec2> himmelsprojektion(const Vec3& direction) const {
    constexpr double kHighest = 84;  // Nearer the zenith a short line would run across the whole picture.
    const Polar local = CartesianToPolar(toHorizon_ * direction);
    if (local.latitude > kHighest || std::abs(AngleDifference(local.longitude, azimuth_)) > 135) return std::nullopt;
    return Vec2{xOf(local.longitude), yOf(local.latitude)};
  }

  std::optional<Vec2> project(const Vec3& direction) const override { return himmelsprojektion(direction); }

  std::optional<Vec3> directionAt(Vec2 pixel) const override {
    const double altitude = DegToRad(kAltitudeSpan * (1 - (pixel.y + kGroundHeight) / size_.height));
    const Vec2 level = ui::polar(std::cos(altitude), DegToRad(azimuthAt(pixel.x)));
    const auto& [south, west, zenith] = toHorizon_.rows;
    return level.x * south + level.y * west + std::sin(altitude) * zenith;
  }

 private:
  int middle() const { return size_.width / 2; }

  ui::Size size_;
  double azimuth_;
  Matrix33 toHorizon_;
};

Backdrop backdropFor(int magnitudeLimit) {
  const double dusk = (5 - magnitudeLimit) / 4.0;
  return {ui::mix({4, 8, 26}, {38, 70, 140}, dusk), ui::mix({26, 48, 100}, {142, 158, 200}, dusk),
          std::max(0.0, 1 - 2 * dusk)};
}

void drawReferenceLines(SkyPainter& sky, const Panorama& view) {
  if (view.grid) {
    for (int dec = -60; dec <= 60; dec += 30) sky.parallel(dec, kGridPen);
    for (int ra = 0; ra < 360; ra += 60) sky.hourCircle(ra, 90, kGridPen);
  }
  if (view.boundaries) sky.paths(constellationBoundaries(), kBoundaryPen);
  if (view.figures)
    sky.paths(constellationFigures(), view.brightFigures ? ui::Pen{{255, 232, 120}, kHairline} : kFigurePen);
  if (view.ecliptic) sky.ecliptic();
  if (view.equator) sky.parallel(0, kEquatorPen);
  if (view.vernalPoint) sky.vernalPoint();
  if (view.zodiacSigns) sky.zodiacSigns(view.constellationNames == 0);
  for (int hour = 1; view.rightAscensions && hour < 24; ++hour) {
    sky.caption(directionOf(hour * kDegreesPerHour, 0), std::to_string(hour) + "h",
                {.size = 9, .color = kEquatorPen.color.withAlpha(255)});
  }
}

void drawAltitudeLines(ui::Canvas& canvas, const HorizonProjection& horizon) {
  canvas.pen = kHorizonLinePen;
  canvas.brush = ui::Brush::clear();
  canvas.font = {.size = 9, .color = night::kMutedText};
  for (int altitude = 15; altitude <= 60; altitude += 15) {
    const double y = horizon.yOf(altitude);
    canvas.line(0, y, canvas.width(), y);
    canvas.textOut(canvas.width() - 8, y - 2, std::to_string(altitude) + "°", ui::Anchor::BottomRight);
  }
}

/// A range of hills all round the horizon.
struct Ridge {
  double height, relief;  ///< pixels above the horizon
  double phase;

  double topAt(double azimuth) const {
    double waves = 0;
    for (const int count : {2, 5, 9, 17, 31, 58}) waves += SinDeg(count * (azimuth + phase)) / (2 + count / 2.5);
    return height + relief * waves;
  }

  void draw(ui::Canvas& canvas, const HorizonProjection& horizon) const {
    constexpr int kStep = 5;
    std::vector<Vec2> outline{{canvas.width() + kStep, canvas.height()}, {-kStep, canvas.height()}};
    for (int x = -kStep; x < canvas.width() + 2 * kStep; x += kStep) {
      outline.emplace_back(x, horizon.yOf(0) - topAt(horizon.azimuthAt(x)));
    }
    canvas.polygon(outline);
  }
};

void drawFir(ui::Canvas& canvas, Vec2 foot, double height) {
  constexpr Vec2 kRightSide[] = {{0.11, -0.68}, {0.05, -0.7}, {0.18, -0.38}, {0.1, -0.41},
                                 {0.25, -0.06}, {0.03, -0.1}, {0.03, 0.1}};
  std::vector<Vec2> outline{foot - Vec2{0, height}};
  for (const Vec2 corner : kRightSide) {
    outline.push_back(foot + height * corner);
    outline.insert(outline.begin(), foot + height * Vec2{-corner.x, corner.y});
  }
  canvas.polygon(outline);
}

/// Hills and copses that stay at their azimuths when the view turns.
void drawLandscape(ui::Canvas& canvas, const HorizonProjection& horizon, Color haze) {
  constexpr Ridge kFar{24, 26, 40}, kMiddle{11, 17, 163}, kNear{1, 7, 281};
  canvas.brush = ui::mix(haze, kGround, 0.35);
  kFar.draw(canvas, horizon);
  canvas.brush = ui::mix(haze, kGround, 0.66);
  kMiddle.draw(canvas, horizon);
  canvas.brush = kGround;
  kNear.draw(canvas, horizon);

  platform::Random random(11);
  for (const int copse : {-158, -121, -73, -31, 24, 62, 112, 151}) {
    for (int tree = random.between(5, 11); tree > 0; --tree) {
      const double offset = random.real(-7, 7);
      const double height = random.real(26, 54) - 2.4 * std::abs(offset);
      drawFir(canvas, {horizon.xOf(copse + offset), horizon.yOf(0) - kNear.topAt(copse + offset)}, height);
    }
  }
}

void drawCompass(ui::Canvas& canvas, const HorizonProjection& horizon) {
  canvas.font = {.size = 12, .color = night::kGold, .bold = true};
  for (int azimuth = 0; const char* letter : {"S", "W", "N", "O"}) {
    constexpr double kMargin = 12;
    const double x = horizon.xOf(azimuth);
    if (x > -kMargin && x < canvas.width() + kMargin) {
      canvas.textOut(std::max(kMargin, std::min(x, canvas.width() - kMargin)), horizon.yOf(0) + 6, letter,
                     ui::Anchor::Bottom);
    }
    azimuth += 90;
  }
}

/// An inset that shows the four moons as in binoculars: east is to the left.
void drawJupiterMoons(ui::Canvas& canvas, double jd) {
  constexpr std::pair<const char*, Color> kMoons[] = {
      {"Io", {255, 232, 110}}, {"Europa", ui::kWhite}, {"Ganymed", {110, 208, 255}}, {"Kallisto", {240, 140, 240}}};
  constexpr Vec2 kPlanet{172, 33};
  constexpr double kPixelsPerRadius = 5.8;
  canvas.pen = kHorizonLinePen;
  canvas.brush = kGround;
  canvas.roundRect({10, 10, 334, 74}, 12);
  drawBodySymbol(canvas, kJupiter, kPlanet, jd);
  canvas.pen = ui::kNoPen;
  double x = 22;
  for (int i = 0; const Vec3& moon : jupitermonde(jd)) {
    const auto& [name, color] = kMoons[i++];
    const bool behindJupiter = moon.z < 0 && std::hypot(moon.x, moon.y) < 1;
    canvas.brush = color;
    if (!behindJupiter) canvas.circle(kPlanet + kPixelsPerRadius * Vec2{moon.x, -moon.y}, 2.2);
    canvas.brush = ui::Brush::clear();
    canvas.font = {.size = 8, .color = color};
    canvas.textOut(x, 53, name);
    x += canvas.textWidth(name) + 14;
  }
}

}  // namespace

double Panorama::clockZone() const {
  const CalendarDate date = dateOfDay(dayNumberOfDate(clockTime));
  return place.zone + (observesSummerTime && sommerzeitpruefen(date.day, date.month, date.year) ? 1 : 0);
}

DrawnObjects Panorama::draw(ui::Canvas& canvas) const {
  constexpr double kNamesBelow[] = {-10, 2.5, 3.5, 10};
  const CalendarDate date = dateOfDay(dayNumberOfDate(clockTime));
  const bool summer = clockZone() > place.zone;
  const TDateTime universal = clockTime - clockZone() / 24;
  const double jd = DateTimeToJD(universal);
  const LocalFrame frame{siderealTimeAt(universal, place.position.longitude), place.position.latitude};
  const HorizonProjection horizon(canvas.size(), azimuth, frame);
  const Backdrop colors = backdropFor(magnitudeLimit);

  SkyPainter sky(canvas, horizon);
  sky.backdrop(colors);
  drawReferenceLines(sky, *this);
  canvas.pen = kHorizonLinePen;
  if (meridian) canvas.line(horizon.xOf(0), 0, horizon.xOf(0), canvas.height());
  if (altitudeLines) drawAltitudeLines(canvas, horizon);
  sky.constellationNames(constellationNames);
  sky.stars(stars(),
            {.magnitudeLimit = 1.0 * magnitudeLimit, .colored = !whiteStars, .namesBelow = kNamesBelow[starNames]});
  sky.bodies((planets ? bodiesUpTo(kUranus) : BodySet()).set(kSun).set(kMoon, moon), jd);

  canvas.pen = ui::kNoPen;
  if (landscape) drawLandscape(canvas, horizon, colors.bottom);
  canvas.fillRect({0, horizon.yOf(0) + (landscape ? 8 : 0), canvas.width(), canvas.height()}, kGround);
  canvas.brush = ui::Brush::clear();
  drawCompass(canvas, horizon);
  canvas.font = {.size = 9, .color = night::kMutedText};
  canvas.textOut(12, canvas.height() - 20,
                 place.name + ", " + dateText(date) + " " + timeOfDayText(hoursOfDay(clockTime)) +
                     (summer ? " Sommerzeit" : "") + (siderealTime ? " / " + timeOfDayText(frame.siderealTime) : ""));
  if (jupiterMoons && date.year >= 1940 && date.year <= 2060) drawJupiterMoons(canvas, jd);
  return std::move(sky.drawn);
}

}  // namespace astro
