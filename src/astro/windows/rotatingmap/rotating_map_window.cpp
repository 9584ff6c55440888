#include "astro/windows/rotatingmap/rotating_map_window.h"

#include <algorithm>

#include "astro/earth/night_theme.h"
#include "base/field_reading.h"
#include "base/picture_note.h"
#include "platform/error.h"
#include "platform/format.h"

namespace astro {
namespace {

constexpr int kHelpContext = 470;
constexpr int kMinutesPerDay = 24 * 60;

/// The ecliptic and the horizon's coordinates stay as they were when the window was last closed.
Planisphere& reopenedMap() {
  static Planisphere map;
  map = {.horizontalGrid = map.horizontalGrid, .ecliptic = map.ecliptic};
  return map;
}

}  // namespace

TpForm8::TpForm8() : ToolWindow("Drehbare Sternkarte", kHelpContext), map_(reopenedMap()) {
  setOutput(base::outputOf(PB1));
  buildMenus();
  zeitsetzen(clockNow());
}

void TpForm8::buildMenus() {
  switches_.addFlag("Äquatorkoordinatensystem", map_.equatorialGrid, "Äquatorkoordinaten");
  switches_.addFlag("Horizontkoordinatensystem", map_.horizontalGrid, "Horizontkoordinaten");
  switches_.addFlag("Sternbildlinien", map_.figures, "Sternbildlinien");
  switches_.addFlag("Ekliptik", map_.ecliptic, "Ekliptik");
  switches_.addFlag("Sternnamen", map_.starNames, "Beschriftung");
  optionsMenu_.addSeparator();
  optionsMenu_.add("schwächere Sterne", [this] { changeMagnitudeLimit(1); });
  optionsMenu_.add("hellere Sterne", [this] { changeMagnitudeLimit(-1); });
}

TDateTime TpForm8::zeitholen() const {
  const CalendarDate date = date_.read();
  const int hour = base::readInteger(E4, 0, 23), minute = base::readInteger(E5, 0, 59);
  return midnightDate(dayNumber(date)) + (60.0 * hour + minute) / kMinutesPerDay;
}

void TpForm8::zeitsetzen(TDateTime clockTime) {
  constexpr double kRoundingError = 1e-8;  // days; a whole minute must not fall short of itself
  refusal_.clear();
  map_.clockTime = clockTime + kRoundingError;
  const int minutes = static_cast<int>(60 * hoursOfDay(map_.clockTime));
  date_.write(dateOfDay(dayNumberOfDate(map_.clockTime)));
  E4.setText(std::to_string(minutes / 60));
  E5.setText(std::to_string(minutes % 60));
  entry_.taken();
  L10.setCaption(map_.inSummerTime() ? "Sommerzeit" : "");
  PB1.invalidate();
}

void TpForm8::step(int minutes) {
  try {
    zeitsetzen(zeitholen() + 1.0 * minutes / kMinutesPerDay);
  } catch (const platform::ConversionError& error) {
    refusal_ = error.what();
    L10.setCaption("");  // summer time or not is said of the time the map shows
    PB1.invalidate();
    throw;
  }
}

void TpForm8::PB1P() {
  ui::Canvas& canvas = PB1.canvas();
  if (refusal_.empty()) {
    map_.draw(canvas);
    return;
  }
  constexpr double kMargin = 20;
  night::paintSky(canvas);
  canvas.font = {.size = 11, .color = night::kGold};
  canvas.brush = ui::Brush::clear();
  base::writeNote(canvas, kMargin, kMargin, canvas.width() - 2 * kMargin, refusal_);
}

void TpForm8::S18C() { Timer1.setInterval(S18.toggle() ? 50 : 0); }

void TpForm8::cb1C() {
  S18.setChecked(false);
  S18.setEnabled(!cb1.checked());
  Timer1.setInterval(cb1.checked() ? 1000 : 0);
  if (cb1.checked()) zeitsetzen(clockNow());
}

void TpForm8::Timer1Timer() {
  if (cb1.checked()) return zeitsetzen(clockNow());
  try {
    step(1);
  } catch (const platform::ConversionError&) {
    S18C();
    throw;
  }
}

void TpForm8::changeMagnitudeLimit(int change) {
  map_.magnitudeLimit = std::clamp(map_.magnitudeLimit + change, 0, 6);
  PB1.invalidate();
}

}  // namespace astro
