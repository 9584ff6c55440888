#include "astro/windows/minorplanets/planet_calendar_page.h"

#include <algorithm>

#include "astro/earth/night_theme.h"
#include "astro/windows/minorplanets/tools_window.h"
#include "astro/windows/picked_date.h"
#include "astro/windows/time_text.h"
#include "base/number_text.h"
#include "base/pictures.h"

namespace astro {
namespace {

using ui::Vec2;

constexpr double kSiderealYear = 365.25636042, kTropicalYear = 365.24219879;

struct PlanetClock {
  std::string_view name;
  double years;  ///< of one orbit
  double days;   ///< of one rotation
};
constexpr PlanetClock kPlanets[] = {
    {"Merkur", 0.2408467, 58.646225}, {"Venus", 0.61519726, 243.0187}, {"Erde", 1, 1},
    {"Mars", 1.8808476, 1.02595675},  {"Jupiter", 11.862615, 0.41354}, {"Saturn", 29.447498, 0.44401},
    {"Uranus", 84.016846, 0.71833},   {"Neptun", 164.79132, 0.67125}};

/// `birth` and `target` are day numbers.
CalendarDate nextAnniversary(const PlanetClock& planet, int birth, int target) {
  const double period = planet.years * kTropicalYear;
  const CalendarDate next =
      dateOfDay(target + static_cast<int>(period - std::fmod(target - birth, period)), Calendar::Gregorian);
  if (planet.name != "Erde") return next;

  const CalendarDate born = dateOfDay(birth, Calendar::Gregorian), today = dateOfDay(target, Calendar::Gregorian);
  CalendarDate birthday{std::max(today.year, born.year), born.month,
                        std::min(born.day, monthLength(born.month, false))};
  if (birthday <= std::max(today, born)) ++birthday.year;
  return birthday;
}

// The size of a planet's card before it is scaled to the window
constexpr Vec2 kCard{256, 316};

void drawCard(ui::Canvas& canvas, const PlanetClock& planet, const ui::Bitmap& portrait, int birth, int target) {
  canvas.pen = {{150, 172, 212, 50}};
  canvas.brush = ui::Color{255, 255, 255, 10};
  canvas.roundRect(ui::Box{{}, kCard}.inflated(-7), 20);
  canvas.stretchDraw({53, 14, 203, 164}, portrait);

  const auto write = [&canvas](double y, const std::string& text, const ui::Font& font) {
    canvas.font = font;
    canvas.textOut(kCard.x / 2, y, text, ui::Anchor::Top);
  };
  const std::string name(planet.name), stem = name == "Erde" ? "Erd" : name;
  const double age = target - birth;
  canvas.brush = ui::Brush::clear();
  write(166, name, {.size = 15, .color = night::kGold, .bold = true});
  write(200, base::zahlzutext2(age / planet.years / kSiderealYear) + " " + stem + "jahre",
        {.size = 12, .color = night::kText, .bold = true});
  write(223, base::zahlzutext2(age / planet.days) + " " + stem + "tage", {.size = 11, .color = night::kText});
  write(256, "Jahrestag am ", {.size = 9, .color = night::kMutedText});
  write(273, dateText(nextAnniversary(planet, birth, target)), {.size = 11, .color = night::kText});
}

}  // namespace

PlanetCalendarPage::PlanetCalendarPage(base::PageWindow& window) : ToolPage(window) {
  window.setOutput(base::outputOf(PB3));
  mc1.setDate({1978, 10, 18});
  for (int number = 1; number <= std::ssize(kPlanets); ++number) {
    portraits_.push_back(base::nivratjpegladen("pl" + std::to_string(number)));
  }
}

void PlanetCalendarPage::PB3P() {
  constexpr int kColumns = 4;
  constexpr Vec2 kAll{kColumns * kCard.x, 2 * kCard.y};
  ui::Canvas& canvas = PB3.canvas();
  night::paintSky(canvas);
  const double scale = std::max(0.01, 0.98 * std::min(PB3.width() / kAll.x, PB3.height() / kAll.y));
  for (int i = 0; i < std::ssize(kPlanets); ++i) {
    const auto saved = canvas.save();
    canvas.translate(canvas.bounds().center() +
                     scale * (Vec2{i % kColumns * kCard.x, i / kColumns * kCard.y} - kAll / 2));
    canvas.scale(scale);
    drawCard(canvas, kPlanets[i], portraits_[i], gregorianDayOf(mc1), gregorianDayOf(mc2));
  }
}

const base::PageRegistration<PlanetCalendarPage> registration({.program = TastroF37::kProgram,
                                                               .page = TastroF37::kPlanetCalendar,
                                                               .title = "Planetenkalender",
                                                               .helpContext = 426});

}  // namespace astro
