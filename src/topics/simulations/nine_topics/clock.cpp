#include "topics/simulations/nine_topics/clock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/julian_day.h"

namespace topics::simulations {

namespace {

constexpr double kSecondsPerDay = 86400;

std::string lastDigits(long value, int digits) {
  const std::string text = std::to_string(value + 1000);
  return text.substr(text.size() - static_cast<std::size_t>(digits));
}

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

/// The day of the month of the last Sunday of March (3) or October (10).
int lastSunday(int year, int month) {
  const int newYear = (year + (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400) % 7;  // 0 is a Sunday
  const int dayOfYear =
      (month == 3 ? 31 + 28 : 31 + 28 + 31 + 30 + 31 + 30 + 31 + 31 + 30) + (isLeapYear(year) ? 1 : 0);
  for (int day = 31;; --day) {
    if ((newYear + dayOfYear + day - 1) % 7 == 0) return day;
  }
}

ui::Vec2 onDial(ui::Vec2 centre, double radius, double angle) {
  return {centre.x + std::round(radius * std::sin(angle + std::numbers::pi / 2)),
          centre.y - std::round(radius * std::cos(angle + std::numbers::pi / 2))};
}

void drawClock(ui::Canvas& canvas, ui::Vec2 centre, double r, double secondsOfDay, ClockSystem system) {
  const int t = system.hoursPerDay, g = system.base;
  const ClockTime time = clockTime(secondsOfDay, system);
  const int step = t <= 30 ? 1 : t <= 60 ? 2 : t <= 100 ? 5 : 10;
  canvas.ellipse(centre.x - r - 2, centre.y - r - 2, centre.x + r + 3, centre.y + r + 3);
  canvas.brush = ui::Brush::clear();
  // Inside the ring of hour labels, also on a small dial.
  canvas.textOut(centre.x, centre.y - std::min(100.0, 0.45 * r), clockText(time, system), ui::Anchor::Top);
  const int whole = static_cast<int>(secondsOfDay);
  canvas.font.color = ui::Color::gray(128);
  canvas.textOut(centre.x, centre.y + std::min(90.0, 0.4 * r),
                 twoDigits(whole / 3600) + ":" + twoDigits(whole / 60 % 60) + ":" + twoDigits(whole % 60),
                 ui::Anchor::Top);
  canvas.font = ui::Font{.name = "Verdana", .size = 16, .color = ui::kRed, .bold = true};
  canvas.pen = ui::Pen{ui::Color{128, 0, 0}};
  const double tau = 2 * std::numbers::pi;
  for (int i = 0; i < g; ++i) canvas.line(onDial(centre, 0.95 * r, tau * i / g), onDial(centre, r, tau * i / g));
  for (int i = 0; i < t; i += step) {
    canvas.line(onDial(centre, 0.8 * r, tau * i / t), onDial(centre, r, tau * i / t));
    canvas.textOut(onDial(centre, 0.72 * r, tau * i / t), std::to_string(t - i), ui::Anchor::Center);
  }
  const double hours = static_cast<double>(time.hours), minutes = static_cast<double>(time.minutes);
  const double seconds = static_cast<double>(time.seconds);
  const double smooth = std::fmod(secondsOfDay * t * g / kSecondsPerDay, 1.0) * g;
  canvas.pen = ui::Pen{ui::Color{0, 0, 255}, 3};
  canvas.line(centre, onDial(centre, 0.6 * r, -tau * (hours / t + minutes / (t * g))));
  canvas.line(centre, onDial(centre, r, -tau * (minutes / g + seconds / (g * g))));
  canvas.pen = ui::Pen{ui::Color{0, 0, 255}, 1};
  canvas.line(centre, onDial(centre, r, -tau * smooth / g));
  canvas.brush = ui::Brush(ui::Color{0, 0, 255});
  canvas.ellipse(centre.x - 7, centre.y - 7, centre.x + 8, centre.y + 8);
}

}  // namespace

ClockTime clockTime(double secondsOfDay, ClockSystem system) {
  const long g = system.base;
  const auto units = static_cast<long>(std::floor(secondsOfDay * system.hoursPerDay * g * g / kSecondsPerDay));
  return {units / (g * g), units % (g * g) / g, units % g};
}

std::string clockText(ClockTime time, ClockSystem system) {
  const int hourDigits = system.hoursPerDay > 100 ? 3 : 2, digits = system.base > 100 ? 3 : 2;
  return lastDigits(time.hours, hourDigits) + ":" + lastDigits(time.minutes, digits) + ":" +
         lastDigits(time.seconds, digits);
}

bool sommerzeitaktiv(int year, int month, int day) {
  if (year < 1980) return false;
  if (month >= 4 && month <= 9) return true;
  if (month == 3) return day >= lastSunday(year, 3);
  if (month == 10) return day < lastSunday(year, 10);
  return false;
}

double sternzeitanteil(double jd0, double ut, double lambda) {
  const double d = jd0 - 2451545.0;
  double hours = 6.6973745583 + 0.06570982442 * d + 1.938587419e-14 * d * d + lambda / 15 + 1.00273790935 * ut;
  hours -= 24 * std::floor(hours / 24);
  return hours / 24;
}

void drawClocks(ui::Canvas& canvas, int width, int height, const platform::DateTime& now, ClockSystem system,
                SecondClock second, double longitude, bool summerTime) {
  system.hoursPerDay = std::max(system.hoursPerDay, 1);
  system.base = std::max(system.base, 1);
  canvas.clear(ui::kWhite);
  const ui::Font font{.name = "Verdana", .size = 18, .color = ui::kBlack, .bold = true};
  canvas.font = font;
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = ui::Brush(ui::kWhite);
  const double local = now.hour * 3600.0 + now.minute * 60.0 + now.second + now.millisecond / 1000.0;
  const double cy = height / 2.0;
  const double r = std::max(10.0, std::min(cy - 20, width / 4.0 - 20));
  drawClock(canvas, {width / 4.0, cy}, r, local, system);

  canvas.font = font;
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = ui::Brush(ui::kWhite);
  const double ut = local / kSecondsPerDay - (summerTime ? 2 : 1) / 24.0;
  double fraction = ut;
  if (second == SecondClock::Sidereal) {
    fraction = sternzeitanteil(base::julianDayAtMidnight(now.year, now.month, now.day), 24 * ut, longitude);
  } else if (second == SecondClock::LocalMean) {
    fraction = ut + longitude / 360;
  }
  fraction -= std::floor(fraction);
  drawClock(canvas, {3 * width / 4.0, cy}, r, fraction * kSecondsPerDay, system);
  canvas.brush = ui::Brush::clear();
  const char* label = second == SecondClock::Universal ? "MWZ" : second == SecondClock::Sidereal ? "MSZ" : "MOZ";
  canvas.textOut(width - 20, 20, label, ui::Anchor::TopRight);
  canvas.textOut(20, 20, summerTime ? "MMESZ" : "MMEZ");
}

}  // namespace topics::simulations
