#include "topics/simulations/nine_topics/biorhythm.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/julian_day.h"
#include "base/month_names.h"

namespace topics::simulations {

namespace {

constexpr ui::Color kChosenDay{255, 255, 0};
constexpr ui::Color kDayLine{208, 208, 208};
constexpr ui::Color kGeneral{128, 192, 192};
constexpr int kDaysBefore = 10;

int daysInMonth(int month, int year) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return month == 2 && leap ? 29 : kDays[month - 1];
}

double julianDay(ui::Date date) { return base::jdausdatum(date.year, date.month, date.day); }

/// The strip of days below one person's curves: day numbers, the chosen day in yellow, month starts in black.
void drawDays(ui::Canvas& canvas, int width, int half, int top, double firstDay) {
  for (int k = 0; tagesbreite * (k + 1) < width; ++k) {
    const base::CivilDate date = base::jdzudatum(firstDay + k + 0.25);
    const double x = tagesbreite * k;
    if (k == kDaysBefore) {
      canvas.fillRect({x + 6, top + 3.0, x + 19, half - 23.0 + top}, ui::Brush(kChosenDay));
    }
    const bool monthStart = date.day == 1;
    canvas.pen = monthStart ? ui::Pen{ui::kBlack} : ui::Pen{kDayLine, 1, ui::PenStyle::Dot};
    canvas.line(x + 12, half - 23.0 + top, x + 12, top + 2.0);
    canvas.textOut(x + 8, half - 20.0 + top, std::to_string(date.day));
    if (monthStart) {
      canvas.textOut(x + 15, top + 5.0, std::string(base::monatsnamen[date.month]) + " " + std::to_string(date.year));
    }
  }
}

/// A curve sampled every six pixels, as its heights above the zero line `zero` give it.
template <class Height>
void drawCurve(ui::Canvas& canvas, int width, double zero, ui::Color color, Height height) {
  canvas.pen = ui::Pen{color};
  std::vector<ui::Vec2> points{{3, zero - std::round(height(0))}};
  for (int x = 6; x <= width - 2; x += 6) points.push_back({x + 3.0, zero - std::trunc(height(x))});
  canvas.polyline(points);
}

}  // namespace

std::optional<ui::Date> calendarDate(int day, int month, int year) {
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year)) return {};
  return ui::Date{year, month, day};
}

double livedDays(ui::Date birthday, ui::Date chosen) { return julianDay(chosen) - julianDay(birthday); }

double cycleHeight(double daysSinceBirth, double halfPeriod, double amplitude, double x) {
  const double phase = std::numbers::pi * daysSinceBirth / halfPeriod;
  return amplitude * std::sin(phase + std::numbers::pi * x / (tagesbreite * halfPeriod));
}

void drawBiorhythm(ui::Canvas& canvas, int width, int height, const std::array<ui::Date, 2>& birthdays, ui::Date chosen,
                   bool general) {
  canvas.clear(ui::kWhite);
  canvas.font = ui::Font{.name = "Verdana", .size = 10};
  canvas.brush = ui::Brush::clear();
  const int half = height / 2;
  const double firstDay = julianDay(chosen) - kDaysBefore;
  // The names stand at fixed places; a narrow picture moves them closer together, so that the last stays in sight.
  const double labelScale = std::min(1.0, (width - 100.0) / kBiorhythmCycles.back().labelX);
  for (int person = 0; person < 2; ++person) {
    const int top = person * half;
    const int zeroLine = half / 2 - 10;
    const int amplitude = zeroLine - 10;
    const double zero = zeroLine + top;
    const double age = firstDay - julianDay(birthdays[person]);
    drawDays(canvas, width, half, top, firstDay);
    canvas.pen = ui::Pen{ui::kRed};
    canvas.line(3, zero, width - 3, zero);
    for (const BiorhythmCycle& cycle : kBiorhythmCycles) {
      drawCurve(canvas, width, zero, cycle.color,
                [&](double x) { return cycleHeight(age, cycle.halfPeriod, amplitude, x); });
      canvas.font.color = cycle.color;
      const double labelX = std::round(cycle.labelX * labelScale);
      canvas.textOut(labelX + 2, zero - cycleHeight(age, cycle.halfPeriod, amplitude, labelX), cycle.name);
      canvas.font.color = ui::kBlack;
    }
    if (general) {
      drawCurve(canvas, width, zero, kGeneral, [&](double x) {
        double sum = 0;
        for (const BiorhythmCycle& cycle : kBiorhythmCycles) sum += cycleHeight(age, cycle.halfPeriod, 1, x);
        return amplitude / 4 * sum;
      });
    }
  }
}

}  // namespace topics::simulations
