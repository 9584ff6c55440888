#include "astro/sky/sky_painter.h"

#include <algorithm>
#include <utility>

#include "astro/moon_disc.h"
#include "astro/positional/frames.h"
#include "platform/ui/bitmap.h"

namespace astro {
namespace {

using ui::Color;
using ui::Vec2;

constexpr Color kSpace{2, 4, 14};
constexpr Color kMilkyWay{176, 184, 226};
constexpr Color kStarName{186, 202, 232};
constexpr Color kConstellationName{112, 160, 226};
constexpr Color kZodiac{226, 186, 110, 200};
constexpr Color kDeepSky{132, 222, 200};
constexpr Color kVernalPoint{255, 112, 104};

Color starColor(int colorClass) {
  constexpr Color kColors[] = {{150, 184, 255}, {200, 222, 255}, {255, 255, 255}, {255, 250, 214},
                               {255, 236, 160}, {255, 200, 130}, {255, 156, 112}, {248, 118, 96}};
  return kColors[std::clamp(colorClass, 1, 8) - 1];
}

double starRadius(double magnitude) { return std::max(0.7, 3.6 - 0.52 * magnitude); }

double symbolRadius(SkyBody body) {
  constexpr double kRadii[kSkyBodies] = {3.5, 5, 4.2, 6, 4.6, 3.8, 3.8, 9, 9, 2.6, 2.6};
  return kRadii[body];
}

/// Light that fades away from the middle.
void drawGlow(ui::Canvas& canvas, Vec2 at, double radius, Color color) {
  canvas.brush = ui::Brush::radialGradient(at, radius, color, color.withAlpha(0));
  canvas.circle(at, radius);
}

void drawStar(ui::Canvas& canvas, Vec2 at, double radius, Color color) {
  constexpr double kGlowsFrom = 1.9;
  if (radius >= kGlowsFrom) drawGlow(canvas, at, 3 * radius, color.withAlpha(95));
  canvas.brush =
      radius >= kGlowsFrom ? ui::mix(color, ui::kWhite, 0.35) : color.withAlpha(ui::toPixel(110 + 90 * radius));
  canvas.circle(at, radius - 0.4);
}

void drawTiltedEllipse(ui::Canvas& canvas, Vec2 at, double rx, double ry) {
  constexpr int kCorners = 20;
  constexpr double kTilt = -0.35;
  std::array<Vec2, kCorners> outline;
  for (int i = 0; i < kCorners; ++i) {
    const Vec2 unit = ui::polar(1, kTwoPi * i / kCorners);
    outline[i] = at + ui::rotated({rx * unit.x, ry * unit.y}, kTilt);
  }
  canvas.polygon(outline);
}

/// The symbols of star atlases.
void drawDeepSkySymbol(ui::Canvas& canvas, int kind, Vec2 at) {
  constexpr double kRadius = 4.5;
  canvas.pen = {kDeepSky, 1, kind == DeepSkyObject::kOpenCluster ? ui::PenStyle::Dot : ui::PenStyle::Solid};
  canvas.brush = kDeepSky.withAlpha(45);
  switch (kind) {
    case DeepSkyObject::kNebula: return canvas.rectangle(ui::Box::around(at, kRadius - 1, kRadius - 1));
    case DeepSkyObject::kGalaxy: return drawTiltedEllipse(canvas, at, 1.5 * kRadius, 0.6 * kRadius);
    case DeepSkyObject::kGlobularCluster:
      canvas.line(at - Vec2{kRadius, 0}, at + Vec2{kRadius, 0});
      canvas.line(at - Vec2{0, kRadius}, at + Vec2{0, kRadius});
      [[fallthrough]];
    default: canvas.circle(at, kRadius);
  }
}

/// The points that `at` gives for the angles from `first` to `last`.
SkyPath sampled(double first, double last, const auto& at) {
  constexpr double kStep = 2.5;
  const int steps = static_cast<int>(std::ceil((last - first) / kStep));
  SkyPath path;
  for (int i = 0; i <= steps; ++i) path.push_back(at(first + (last - first) * i / steps));
  return path;
}

}  // namespace

Color colorOf(SkyBody body) {
  constexpr Color kColors[kSkyBodies] = {{206, 194, 180}, {255, 244, 204}, {244, 126, 78}, {244, 214, 168},
                                         {232, 204, 134}, {150, 226, 232}, {98, 144, 250}, {255, 216, 80},
                                         {232, 232, 224}, {204, 170, 144}, {176, 176, 176}};
  return kColors[body];
}

void drawBodySymbol(ui::Canvas& canvas, SkyBody body, Vec2 at, double jd) {
  const auto saved = canvas.save();
  const double radius = symbolRadius(body);
  const Color color = colorOf(body);
  canvas.pen = ui::kNoPen;
  drawGlow(canvas, at, 2.6 * radius, body == kSun ? Color{255, 186, 84, 230} : color.withAlpha(90));
  if (body == kMoon) {
    return MoonDisc{at, radius}.drawPhase(canvas, ui::toPixel(moonElongation(jd) / 360 * kMoonPhases) % kMoonPhases);
  }
  const Color limb = body == kSun ? color : ui::mix(color, kSpace, 0.18);
  const Vec2 highlight = body == kSun ? at : at - Vec2{0.3, 0.3} * radius;
  canvas.brush =
      ui::Brush::radialGradient(highlight, 1.3 * radius, ui::mix(color, ui::kWhite, body == kSun ? 1 : 0.4), limb);
  canvas.circle(at, radius);
  if (body == kSaturn) {
    canvas.pen = {ui::mix(color, ui::kWhite, 0.3), 1.3};
    canvas.brush = ui::Brush::clear();
    drawTiltedEllipse(canvas, at, 2.3 * radius, 0.7 * radius);
  }
}

SkyPainter::SkyPainter(ui::Canvas& canvas, const SkyProjection& projection, const ui::Rect& area)
    : canvas_(canvas), saved_(canvas), projection_(&projection), area_(area) {
  if (area != canvas.bounds()) canvas.clipTo(area);
}

void SkyPainter::backdrop(const Backdrop& colors) {
  constexpr int kCell = 6;  // The picture is soft, so a coarse one is computed and enlarged.
  ui::Bitmap coarse(area_.width() / kCell + 1, area_.height() / kCell + 1);
  for (int y = 0; y < coarse.height(); ++y) {
    const Color sky = ui::mix(colors.top, colors.bottom, std::pow(1.0 * y / coarse.height(), 2));
    for (int x = 0; Color & pixel : coarse.row(y)) {
      const auto direction = projection_->directionAt(area_.topLeft() + kCell * Vec2{x++ + 0.5, y + 0.5});
      pixel = direction ? ui::mix(sky, kMilkyWay, 0.42 * colors.milkyWay * milkyWayBrightness(*direction)) : kSpace;
    }
  }
  canvas_.stretchDraw(ui::Rect::fromSize(area_.left, area_.top, kCell * coarse.width(), kCell * coarse.height()),
                      coarse);
}

void SkyPainter::path(const SkyPath& path) {
  const ui::Box nearby = area_.inflated(area_.width() / 2);
  std::vector<Vec2> run;
  const auto finishRun = [&] {
    if (run.size() > 1) canvas_.polyline(run);
    run.clear();
  };
  for (const Vec3& direction : path) {
    const auto pixel = projection_->project(direction);
    if (pixel && nearby.contains(*pixel)) {
      run.push_back(*pixel);
    } else {
      finishRun();
    }
  }
  finishRun();
}

void SkyPainter::paths(std::span<const SkyPath> paths, const ui::Pen& pen) {
  canvas_.pen = pen;
  for (const SkyPath& each : paths) path(each);
}

void SkyPainter::ecliptic() {
  canvas_.pen = kEclipticPen;
  path(sampled(0, 360, [](double longitude) { return EclipticToEquatorial(0, PolarToCartesian(1, 0, longitude)); }));
}

void SkyPainter::parallel(double dec, const ui::Pen& pen) {
  canvas_.pen = pen;
  path(sampled(0, 360, [dec](double ra) { return directionOf(ra, dec); }));
}

void SkyPainter::hourCircle(double ra, double greatestDec, const ui::Pen& pen) {
  canvas_.pen = pen;
  path(sampled(-greatestDec, greatestDec, [ra](double dec) { return directionOf(ra, dec); }));
}

void SkyPainter::stars(std::span<const Star> stars, const StarStyle& style) {
  canvas_.pen = ui::kNoPen;
  for (const Star& star : stars) {
    if (star.magnitude >= style.magnitudeLimit) continue;
    const auto at = pixelOf(star.direction);
    if (!at) continue;
    const double radius = std::max(0.6, style.size * starRadius(star.magnitude));
    drawStar(canvas_, *at, radius, style.colored ? starColor(star.colorClass) : ui::kWhite);
    drawn.stars.anfuegen(*at, &star);
    if (star.magnitude < style.namesBelow) {
      const ui::Font font{.size = 8, .color = kStarName};
      if (style.namesGiveWay) {
        keepClear(*at, radius);
        waiting_.push_back({*at, radius, star.name, font});
      } else {
        label(*at, radius, star.name, font);
      }
    }
    if (style.greekLetters) label(*at, radius - 2, star.greekLetter(), {.size = 10, .color = kStarName});
  }
}

void SkyPainter::placeWaitingNames() {
  for (const WaitingName& name : std::exchange(waiting_, {}))
    label(name.object, name.radius, name.text, name.font, true);
}

void SkyPainter::deepSky(double magnitudeLimit, bool named) {
  for (const DeepSkyObject& object : deepSkyObjects()) {
    const auto at = pixelOf(object.direction);
    if (!at || object.magnitude >= magnitudeLimit) continue;
    drawDeepSkySymbol(canvas_, object.kind, *at);
    if (named) label(*at, 5, object.name, {.size = 8, .color = kDeepSky});
  }
}

void SkyPainter::bodies(BodySet bodies, double jd, bool named) {
  std::vector<std::pair<SkyBody, Vec2>> visible;
  for (int i = 0; i < kSkyBodies; ++i) {
    if (!bodies[i]) continue;
    const auto [ra, dec] = positionOf(SkyBody(i), jd);
    if (const auto at = pixelOf(directionOf(ra, dec))) visible.emplace_back(SkyBody(i), *at);
  }
  for (const auto& [body, at] : visible) {
    drawBodySymbol(canvas_, body, at, jd);
    keepClear(at, symbolRadius(body));
    if (hasDataSheet(body)) drawn.bodies.anfuegen(at, body);
  }
  for (const auto& [body, at] : visible) {
    const ui::Font font{.size = 9, .color = ui::mix(colorOf(body), ui::kWhite, 0.4), .bold = true};
    if (named) label(at, symbolRadius(body) + 2, nameOf(body), font);
  }
  placeWaitingNames();
}

void SkyPainter::constellationNames(int form) {
  if (form == 0) return;
  for (const Constellation& constellation : constellations()) {
    caption(constellation.direction, constellation.names.at(form - 1),
            {.size = 9, .color = kConstellationName, .italic = true});
  }
}

void SkyPainter::zodiacSigns(bool named) {
  struct Sign {
    const char *symbol, *name;
    double ra;  ///< of its constellation
  };
  constexpr Sign kSigns[] = {{"♈", "Widder", 45},     {"♉", "Stier", 75},       {"♊", "Zwillinge", 105},
                             {"♋", "Krebs", 135},     {"♌", "Löwe", 165},       {"♍", "Jungfrau", 195},
                             {"♎", "Waage", 225},     {"♏", "Skorpion", 245.1}, {"♐", "Schütze", 285},
                             {"♑", "Steinbock", 309}, {"♒", "Wassermann", 336}, {"♓", "Fische", 15}};
  canvas_.brush = ui::Brush::clear();
  for (const Sign& sign : kSigns) {
    const auto at = pixelOf(directionOf(sign.ra, 23 * SinDeg(sign.ra) + 5));
    if (!at) continue;
    canvas_.font = {.size = 20, .color = kZodiac};
    canvas_.textOut(*at, sign.symbol, ui::Anchor::Center);
    canvas_.font.size = 9;
    if (named) canvas_.textOut(*at + Vec2{0, 15}, sign.name, ui::Anchor::Top);
  }
}

void SkyPainter::vernalPoint() {
  const auto at = pixelOf(directionOf(0, 0));
  if (!at) return;
  canvas_.pen = {kVernalPoint, 1.5};
  canvas_.brush = ui::Brush::clear();
  canvas_.circle(*at, 3.5);
  label(*at, 3, "♈", {.size = 13, .color = kVernalPoint});
}

void SkyPainter::caption(const Vec3& direction, std::string_view text, const ui::Font& font) {
  const auto at = pixelOf(direction);
  if (!at) return;
  canvas_.font = font;
  canvas_.brush = ui::Brush::clear();
  const double halfWidth = canvas_.textWidth(text) / 2.0;
  const Vec2 inside{std::max(area_.left + halfWidth + 3, std::min(at->x, area_.right - halfWidth - 3)), at->y};
  const ui::Rect box = ui::toRect(ui::Box::around(inside, halfWidth, canvas_.textHeight() / 2.0));
  if (!std::ranges::all_of(taken_,
                           [&](const ui::Rect& other) { return box.inflated(-2).intersected(other).empty(); })) {
    return;
  }
  canvas_.textOut(inside, text, ui::Anchor::Center);
  taken_.push_back(box);
}

void SkyPainter::scaleText(Vec2 at, std::string_view text, const ui::Font& font, ui::Anchor anchor) {
  canvas_.font = font;
  canvas_.brush = ui::Brush::clear();
  canvas_.textOut(at, text, anchor);
  const int index = static_cast<int>(anchor), width = canvas_.textWidth(text), height = canvas_.textHeight();
  taken_.push_back(ui::Rect::fromSize(ui::toPixel(at.x - index % 3 * width / 2.0),
                                      ui::toPixel(at.y - index / 3 * height / 2.0), width, height));
}

void SkyPainter::keepClear(Vec2 object, double radius) {
  taken_.push_back(ui::toRect(ui::Box::around(object, radius, radius)));
}

std::optional<Vec2> SkyPainter::pixelOf(const Vec3& direction) const {
  const auto pixel = projection_->project(direction);
  return pixel && ui::Box(area_).contains(*pixel) ? pixel : std::nullopt;
}

void SkyPainter::label(Vec2 object, double radius, std::string_view text, const ui::Font& font, bool givesWay) {
  if (text.empty()) return;
  canvas_.font = font;
  const int width = canvas_.textWidth(text), height = canvas_.textHeight();
  const auto boxAt = [&](double dx, double dy) {
    return ui::Rect::fromSize(ui::toPixel(object.x + dx), ui::toPixel(object.y + dy), width, height);
  };
  const double right = radius + 2, left = -right - width, below = radius / 2, above = -below - height;
  const ui::Rect places[] = {boxAt(right, below),
                             boxAt(right, above),
                             boxAt(left, below),
                             boxAt(left, above),
                             boxAt(-width / 2, radius + 2),
                             boxAt(-width / 2, -radius - 2 - height),
                             boxAt(-width / 2, radius + height),
                             boxAt(-width / 2, -radius - 2 * height)};
  const auto lostArea = [&](const ui::Rect& place) {
    const auto areaOf = [](const ui::Rect& rect) { return rect.empty() ? 0 : rect.width() * rect.height(); };
    int lost = areaOf(place) - areaOf(place.intersected(area_));
    for (const ui::Rect& other : taken_) lost += areaOf(place.intersected(other));
    return lost;
  };
  const ui::Rect best = *std::ranges::min_element(places, {}, lostArea);
  if (givesWay && lostArea(best) > 0) return;
  canvas_.brush = ui::Brush::clear();
  canvas_.textOut(best.topLeft(), text);
  taken_.push_back(best);
  keepClear(object, radius);
}

}  // namespace astro
