#include "astro/windows/minorplanets/town_page.h"

#include <algorithm>

#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/rise_set.h"
#include "astro/calendar/date_routines.h"
#include "astro/earth/country_maps.h"
#include "astro/earth/globe.h"
#include "astro/earth/routes.h"
#include "astro/planets/planet_table.h"
#include "astro/windows/minorplanets/tools_window.h"
#include "astro/windows/picked_date.h"
#include "astro/windows/time_text.h"
#include "base/julian_day.h"
#include "base/number_text.h"
#include "base/pictures.h"
#include "platform/format.h"

namespace astro {
namespace {

using platform::Lines;

constexpr double kEarthRadiusKm = 6380;

/// Hours by which Central European clocks are ahead of universal time.
double clockOffset(const CalendarDate& date) { return clockZone(1, date); }

std::string kilometres(double arc) { return base::zahlzutext(kEarthRadiusKm * arc, 1, 0) + " km"; }
std::string degrees(double angle) { return base::zahlzutext2(angle) + "°"; }

bool belongsTo(TownPage::Countries countries, const std::string& name) {
  if (countries == TownPage::kGermany) return name.ends_with(", D");
  return name.ends_with(", Österreich") || name.ends_with(", Schweiz") || name.ends_with(", Liechtenstein");
}

const MapFrame& frameOf(const Place& town) {
  if (town.name.ends_with(", D")) return kGermanyFrame;
  return town.name.ends_with(", Schweiz") ? kSwitzerlandFrame : kAustriaFrame;
}

/// The events of the local date, on the clocks of Central Europe.
Lines eventLines(GeoPoint town, const CalendarDate& date) {
  const TDateTime day = midnightDate(dayNumber(date));
  const double zone = clockOffset(date);
  const auto timesOf = [&](Luminary body, DailyEvent event) {
    return RiseSetTransitsOnLocalDay(body, event, day, zone, town.latitude, -town.longitude);
  };
  const auto timeOfEvent = [&](Luminary body, DailyEvent event) {
    const std::vector<TDateTime> times = timesOf(body, event);
    return times.empty() ? kNoEvent : times.front();
  };
  // The Moon can rise or set twice on one day.
  const auto line = [&](const std::string& caption, Luminary body, DailyEvent event) {
    std::string clocks;
    for (const TDateTime time : timesOf(body, event)) {
      clocks += (clocks.empty() ? "" : "; ") + timeOfDayText(hoursOfDay(time) + zone) + "  Uhr";
    }
    return caption + "\t" + (clocks.empty() ? "-" : clocks);
  };
  using enum DailyEvent;
  using enum Luminary;
  const TDateTime sunrise = timeOfEvent(Sun, Rise), sunset = timeOfEvent(Sun, Set);
  return {line("Sonnenaufgang", Sun, Rise),
          line("Sonnenkulmination", Sun, Transit),
          line("Sonnenuntergang", Sun, Set),
          "Tageslänge\t" + (sunrise == kNoEvent || sunset == kNoEvent ? "-" : timeOfDayText(24 * (sunset - sunrise))),
          " ",
          line("Mondaufgang", Moon, Rise),
          line("Mondkulmination", Moon, Transit),
          line("Monduntergang", Moon, Set),
          " ",
          line("Bürgerliche Morgendämmerung", Sun, MorningCivil),
          line("Bürgerliche Abenddämmerung", Sun, EveningCivil),
          line("Astronomische Morgendämmerung", Sun, MorningAstronomical),
          line("Astronomische Abenddämmerung", Sun, EveningAstronomical),
          " "};
}

Lines distanceLines(GeoPoint town, GeoPoint observer) {
  const double hoursEast = (town.longitude - observer.longitude) / kDegreesPerHour;
  return {"Entfernung zum Beobachtungsort\t" + kilometres(greatCircleArc(town, observer)),
          fmt::format("Sonnenzeitdifferenz\t{}{} h", hoursEast > 0 ? "-" : "", timeOfDayText(std::abs(hoursEast))),
          "Entfernung zum Nullmeridian\t" + kilometres(greatCircleArc(town, {town.latitude, 0})),
          "Entfernung zum Äquator\t" + kilometres(DegToRad(town.latitude)), " "};
}

}  // namespace

Lines townFacts(GeoPoint town, const CalendarDate& date, GeoPoint observer) {
  const double jd = base::jdausdatum(date.year, date.month, date.day);
  Lines lines = eventLines(town, date);
  const Lines planets = planetenaufgangsliste(jd, town.latitude, town.longitude, clockOffset(date));
  for (const Lines& more : {distanceLines(town, observer), planets}) {
    lines.insert(lines.end(), more.begin(), more.end());
  }
  return lines;
}

TownPage::TownPage(base::PageWindow& window, Countries countries) : ToolPage(window) {
  onRepaint = [this] { observerChanged(); };
  resultText = [this] { return exportText(); };
  B1.setBackground(ui::theme::kPanel);
  countries_.setColumns(2);
  countries_.setIndex(countries);
  countries_.onChange = [this] { landladen(); };
  // The map's panel widens with the window, as far as it leaves the table its room.
  onResize = [this] {
    constexpr int kWindowWidth = 1024;
    constexpr int kLeastDataWidth = 480;
    side_.setWidth(std::min(kSideWidth * width() / kWindowWidth, width() - kLeastDataWidth));
  };
  observerChanged();
  landladen();
}

void TownPage::observerChanged() {
  const Place place = observer();
  L27.setCaption(place.name);
  L28.setCaption(degrees(place.position.latitude));
  L29.setCaption(degrees(place.position.longitude));
  B1.invalidate();
}

void TownPage::landladen() {
  const auto countries = static_cast<Countries>(countries_.index());
  base::nivratgifladen(countries == kGermany ? "s2" : "s12", I1);
  towns_.clear();
  C1.clear();
  for (const Place& place : library_) {
    if (!belongsTo(countries, place.name)) continue;
    towns_.push_back(place);
    C1.add(place.name);
  }
  C1.setIndex(std::max(0, C1.indexOf(observer().name)));
  const CalendarDate today = clockToday();
  DP1.setDate({today.year, today.month, today.day});
  C1C();
}

void TownPage::C1C() {
  const CalendarDate date = dateOf(DP1);
  const bool summer = clockOffset(date) != clockOffset({date.year, 1, 1});
  L24.setCaption(fmt::format("Daten für den {:02}.{} {}, Zeiten in {}", date.day, germanMonthName(date.month),
                             date.year, summer ? "MESZ" : "MEZ"));
  B1.invalidate();
  if (C1.index() < 0) return LB4.clear();
  town_ = towns_.at(C1.index());
  LB4.setItems(townFacts(town_.position, date, observer().position));
  L16.setCaption(degrees(town_.position.latitude));
  L17.setCaption(degrees(town_.position.longitude));
  Timer1Timer();
}

void TownPage::B1P() {
  ui::Canvas& canvas = B1.canvas();
  const auto saved = canvas.save();
  const double scale =
      std::min({1.0 * side_.width() / kSideWidth, 1.0 * B1.width() / I1.width(), 1.0 * B1.height() / I1.height()});
  canvas.translate((ui::Vec2{B1.width(), B1.height()} - scale * ui::Vec2{I1.width(), I1.height()}) / 2);
  canvas.scale(std::max(scale, 0.01));
  canvas.draw(0, 0, I1);
  canvas.clipTo(I1.bounds());
  if (countries_.index() == kGermany)
    drawPlaceMark(canvas, kGermanyFrame.pixelOf(observer().position), ui::theme::kAccent, 3);
  if (C1.index() < 0) return;

  const ui::Vec2 at = frameOf(town_).pixelOf(town_.position);
  drawPlaceMark(canvas, at, {226, 60, 50}, 4.5);
  canvas.font = {.size = 9, .color = ui::theme::kText, .bold = true};
  canvas.brush = ui::Brush::clear();
  canvas.textOut(std::min(at.x + 4, I1.width() - canvas.textWidth(town_.town()) - 2.0), at.y + 4, town_.town());
}

void TownPage::Timer1Timer() {
  const double clockHours = hoursOfDay(clockNow());
  // The clock keeps today's summer or winter time, whatever day has been picked.
  const double universalHours = clockHours - clockOffset(clockToday());
  const TDateTime universal = midnightDate(dayNumber(dateOf(DP1))) + universalHours / 24;
  L18.setCaption(timeOfDayText(clockHours));
  L19.setCaption(timeOfDayText(universalHours + town_.position.longitude / kDegreesPerHour));
  L25.setCaption(timeOfDayText(siderealTimeAt(universal, town_.position.longitude)));
}

Lines TownPage::exportText() const {
  const auto pair = [](const ui::Label& caption, const ui::Label& value) {
    return caption.caption() + "\t" + value.caption();
  };
  Lines lines = LB4.items();
  lines.insert(lines.begin(), {C1.text(), L24.caption(), pair(L20, L16), pair(L21, L17), pair(L22, L18), pair(L23, L19),
                               pair(L26, L25)});
  return lines;
}

constexpr char kTownsTitle[] = "Orte in Deutschland, Österreich und der Schweiz";

const base::PageRegistration<TownPage> alps(
    {.program = TastroF37::kProgram, .page = TastroF37::kAlpinePlaces, .title = kTownsTitle, .helpContext = 322},
    TownPage::kAlps);
const base::PageRegistration<TownPage> germany(
    {.program = TastroF37::kProgram, .page = TastroF37::kGermanPlaces, .title = kTownsTitle, .helpContext = 322},
    TownPage::kGermany);

}  // namespace astro
