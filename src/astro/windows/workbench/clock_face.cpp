#include "astro/windows/workbench/clock_face.h"

#include "astro/algorithms/civil_time.h"
#include "astro/positional/astro_math.h"
#include "astro/windows/time_text.h"

namespace astro {
namespace {

using ui::Canvas;
using ui::Color;
using ui::Vec2;

constexpr Color kBrassLight{250, 226, 160};
constexpr Color kBrassDark{140, 98, 36};
constexpr Color kDialLight{255, 254, 250};
constexpr Color kDialShade{228, 224, 214};
constexpr Color kInk{52, 44, 52};

/// The unit vector at a share of the full circle, clockwise from twelve o'clock.
Vec2 towards(double turns) { return ui::polar(1, kTwoPi * (turns - 0.25)); }

void drawDial(Canvas& canvas, Vec2 center, double radius) {
  const Vec2 diagonal{0.7 * radius, 0.7 * radius};
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush::linearGradient(center - diagonal, kBrassLight, center + diagonal, kBrassDark);
  canvas.circle(center, radius);
  canvas.brush = ui::Brush::linearGradient(center - diagonal, kBrassDark, center + diagonal, kBrassLight);
  canvas.circle(center, 0.96 * radius);
  canvas.brush = ui::Brush::linearGradient(center - diagonal, kDialLight, center + diagonal, kDialShade);
  canvas.circle(center, 0.935 * radius);

  for (int minute = 0; minute < 60; ++minute) {
    const bool isHour = minute % 5 == 0;
    const Vec2 arm = radius * towards(minute / 60.0);
    canvas.pen = {isHour ? kInk : kInk.withAlpha(150), radius * (isHour ? 0.022 : 0.008)};
    canvas.line(center + (isHour ? 0.78 : 0.84) * arm, center + 0.89 * arm);
  }

  constexpr const char* kNumerals[] = {"XII", "III", "VI", "IX"};
  canvas.brush = ui::Brush::clear();
  canvas.font = {.name = "Times New Roman", .size = std::round(0.125 * radius), .color = kInk};
  for (int quarter = 0; quarter < 4; ++quarter) {
    canvas.textOut(center + 0.63 * radius * towards(quarter / 4.0), kNumerals[quarter], ui::Anchor::Center);
  }
}

void drawHand(Canvas& canvas, Vec2 center, double turns, double length, double halfWidth, Color color) {
  const Vec2 along = length * towards(turns);
  const Vec2 across = halfWidth * ui::perpendicular(towards(turns));
  const auto drawAt = [&](Vec2 pivot, Color fill) {
    canvas.brush = fill;
    canvas.polygon({pivot - 0.2 * along + 0.7 * across, pivot + 0.1 * along + across, pivot + along + 0.25 * across,
                    pivot + along - 0.25 * across, pivot + 0.1 * along - across, pivot - 0.2 * along - 0.7 * across});
  };
  drawAt(center + 0.025 * Vec2{length, length}, ui::kBlack.withAlpha(36));
  drawAt(center, color);
}

}  // namespace

void drawClock(Canvas& canvas, Vec2 center, double radius, double hours, const ClockColors& colors) {
  constexpr double kLeastRadius = 10;
  if (radius < kLeastRadius) return;
  const auto saved = canvas.save();
  drawDial(canvas, center, radius);
  canvas.pen = ui::kNoPen;
  drawHand(canvas, center, hours / 12, 0.48 * radius, 0.045 * radius, colors.hands);
  drawHand(canvas, center, hours, 0.76 * radius, 0.032 * radius, colors.hands);
  drawHand(canvas, center, hours * 60, 0.84 * radius, 0.011 * radius, kInk);
  canvas.brush = kInk;
  canvas.circle(center, 0.04 * radius);
  canvas.brush = kBrassLight;
  canvas.circle(center, 0.017 * radius);
}

void drawClockText(Canvas& canvas, Vec2 center, std::string_view text, double size, Color color, bool bold) {
  canvas.font = {.size = size, .color = color, .bold = bold};
  canvas.textOut(center, text, ui::Anchor::Center);
}

PlaceTimes timesAt(const Place& place, double computerZone, bool summerTime) {
  const double summerHour = summerTime && sommerzeitheute() ? 1.0 / 24 : 0;
  const TDateTime universal = clockNow() - computerZone / 24 - summerHour;
  // A European place keeps the European rule, a place of no known country the computer's clock if it shares its zone;
  // the others keep the standard time of their zone.
  const std::string_view country = countryOf(place);
  const double clockShift = !summerTime                        ? 0
                            : keepsEuropeanSummerTime(country) ? (isEuropeanSummerTime(universal) ? 1.0 / 24 : 0)
                            : country.empty() && place.zone == computerZone ? summerHour
                                                                            : 0;
  return {hoursOfDay(universal + place.zone / 24 + clockShift), hoursOfDay(universal + place.position.longitude / 360),
          siderealTimeAt(universal, place.position.longitude)};
}

std::string siderealLeadText(const PlaceTimes& times) { return "+" + timeOfDayText(times.sidereal - times.zone); }

}  // namespace astro
