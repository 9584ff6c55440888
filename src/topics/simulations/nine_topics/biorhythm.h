#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/ui/calendar.h"
#include "platform/ui/canvas.h"

namespace topics::simulations {

/// Pixels per day in the biorhythm picture.
inline constexpr int tagesbreite = 24;

/// One of the four biorhythm cycles: half its period in days, its name and colour, and where its name stands.
struct BiorhythmCycle {
  double halfPeriod;
  const char* name;
  ui::Color color;
  int labelX;
};

inline constexpr std::array<BiorhythmCycle, 4> kBiorhythmCycles = {{
    {11.5, "physisch", ui::Color{0, 0, 255}, 600},
    {14, "emotional", ui::Color{0, 255, 0}, 660},
    {16.5, "intelektuell", ui::Color{255, 0, 0}, 737},
    {19, "intuitiv", ui::Color{255, 0, 255}, 810},
}};

/// The date as the three fields hold it, or nothing when it is no day of the calendar from year 100 to 9999.
std::optional<ui::Date> calendarDate(int day, int month, int year);

/// The days lived from the birthday to the chosen date, negative before the birth.
double livedDays(ui::Date birthday, ui::Date chosen);

/// The height of a cycle above its zero line, in pixels upward, `x` pixels right of the strip's first day, for a
/// person `daysSinceBirth` days old on that day.
double cycleHeight(double daysSinceBirth, double halfPeriod, double amplitude, double x);

/// The whole picture: the first person in the upper half, the second in the lower, over a strip of days that begins
/// ten days before the chosen date; with `general` also the curve of the four cycles' mean.
void drawBiorhythm(ui::Canvas& canvas, int width, int height, const std::array<ui::Date, 2>& birthdays, ui::Date chosen,
                   bool general);

}  // namespace topics::simulations
