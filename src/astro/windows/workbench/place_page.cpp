#include "astro/windows/workbench/place_page.h"

#include <algorithm>

#include "astro/earth/globe.h"
#include "astro/earth/night_theme.h"
#include "astro/windows/time_text.h"
#include "astro/windows/workbench/place_choice.h"
#include "astro/windows/workbench/workbench_window.h"
#include "base/dialogs.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"

namespace astro {
namespace {

using ui::Vec2;

constexpr int kNameTakenError = 41;
constexpr int kMapMargin = 14;

struct City {
  std::string_view name;
  GeoPoint position;
};

constexpr City kCities[] = {
    {"Hamburg", {53.55, 9.966667}},      {"Berlin", {52.5, 13.4}},    {"Dresden", {51.1, 13.783333}},
    {"München", {48.15, 11.61667}},      {"Köln", {50.933333, 6.95}}, {"Leipzig", {51.333333, 12.386667}},
    {"Frankfurt", {50.116667, 8.7}},     {"Stuttgart", {48.7, 9.0}},  {"Hannover", {52.366667, 9.716667}},
    {"Rostock", {54.083333, 12.133333}},
};

}  // namespace

PlacePage::PlacePage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { B10C(); };
  // A name longer than its column moves only its own coordinates to the right.
  LB2.setTabStops({196, 262, 334});
  LB2.setHeader("Ort\tBreite\tLänge\tZone");
  B1.setCursor(ui::Cursor::Cross);
  B1.onMouseMove = [this](const ui::MouseEvent& event) { B1MM(event); };
  B1.onMouseDown = [this](const ui::MouseEvent& event) { B1MD(event); };
  // A narrow window takes room from the clocks and a little from the map before it narrows the list, so that the
  // coordinates stay in view.
  onResize = [this] {
    constexpr int kNarrowestList = 270;
    constexpr int kNarrowestClocks = 236;
    const int roomForMap = kCountryMapSize.width + 2 * kMapMargin;
    const int leastRoomForMap = roomForMap * 9 / 10;
    side_.setWidth(std::clamp(width() - kNarrowestClocks - leastRoomForMap, kNarrowestList, kListWidth));
    clocks_.setWidth(std::clamp(width() - side_.width() - roomForMap, kNarrowestClocks, kClocksWidth));
  };
  mapArea_.onResize = [this] { fitMap(); };
  L63.setCaption(observerCaption());
  showList(places_.indexOf(arbeitsort.name));
  LB2C();
}

void PlacePage::showList(int selected) {
  std::vector<std::string> lines = places_.lines();
  // The numbers in the window's decimal mark; the name as it stands.
  for (std::string& line : lines) {
    const std::size_t numbers = line.find('\t');
    line = line.substr(0, numbers) + base::withDecimalMark(line.substr(numbers));
  }
  LB2.setItems(std::move(lines));
  LB2.setIndex(selected);
  L56.setCaption(fmt::format("Beobachtungsorte ({})", places_.count()));
}

void PlacePage::store(PlaceList places, int selected) {
  places.save();
  places_ = std::move(places);
  showList(selected);
}

Place PlacePage::typed() const { return typedPlace(E7.text(), E8.text(), E9.text(), E10.text()); }

void PlacePage::LB2C() {
  if (LB2.index() < 0) return;
  arbeitsort = places_[LB2.index()];
  E7.setText(arbeitsort.name);
  E8.setText(base::gradtext(arbeitsort.position.latitude));
  E9.setText(base::gradtext(arbeitsort.position.longitude));
  E10.setText(base::zahlzutext2(arbeitsort.zone));
  B1.invalidate();
  PB6.invalidate();
}

/// Takes in what another copy of the program has changed in the library since it was read, so that a change made
/// here keeps that one.
void PlacePage::refresh() {
  if (!PlaceList::changedOnDisk()) return;
  const std::string selected = LB2.index() >= 0 ? places_[LB2.index()].name : "";
  places_ = PlaceList::load();
  showList(places_.indexOf(selected));
}

void PlacePage::B8C() {
  const Place place = typed();
  if (place.name.empty()) throw platform::Error("Der Ort braucht einen Namen.");
  refresh();
  PlaceList places = places_;
  const std::optional<int> index = places.insert(place);
  if (!index) return base::fehlermeldung(kNameTakenError);
  store(std::move(places), *index);
}

void PlacePage::B9C() {
  refresh();
  if (LB2.index() < 0) return;
  PlaceList places = places_;
  places.remove(LB2.index());
  store(std::move(places), 0);
}

void PlacePage::B10C() {
  setObserver(typed());
  L63.setCaption(observerCaption());
}

void PlacePage::fitMap() {
  constexpr int kSpacing = 6;
  constexpr double kLeastScale = 0.2;
  const int besideMap = L63.height() + pointer_.height() + mapHint_.height() + 3 * kSpacing;
  mapScale_ =
      std::max(kLeastScale, std::min(1.0 * (mapArea_.width() - 2 * kMapMargin) / kCountryMapSize.width,
                                     1.0 * (mapArea_.height() - besideMap - 2 * kMapMargin) / kCountryMapSize.height));
  const int width = static_cast<int>(kCountryMapSize.width * mapScale_);
  map_.setWidth(width);
  B1.setSize(width, static_cast<int>(kCountryMapSize.height * mapScale_));
}

GeoPoint PlacePage::mapPointAt(const ui::MouseEvent& event) const {
  const Vec2 pixel = event.position();
  return kGermanyFrame.pointAt(pixel / mapScale_);
}

void PlacePage::B1Paint() {
  ui::Canvas& canvas = B1.canvas();
  canvas.brush = ui::Brush::clear();
  {
    const auto saved = canvas.save();
    canvas.scale(mapScale_);
    canvas.draw(0, 0, I8);
    canvas.font = {.size = 9, .color = ui::theme::kText};
    for (const City& city : kCities) {
      const Vec2 pixel = kGermanyFrame.pixelOf(city.position);
      drawPlaceMark(canvas, pixel, ui::kYellow, 3);
      canvas.textOut(pixel + Vec2{0, 6}, city.name, ui::Anchor::Top);
    }
    canvas.pen = {kSkyClock.hands, 2};
    canvas.circle(kGermanyFrame.pixelOf(arbeitsort.position), 7);
  }
  canvas.pen = {ui::theme::kBorder};
  canvas.rectangle(canvas.bounds());
}

void PlacePage::B1MM(const ui::MouseEvent& event) {
  const GeoPoint point = mapPointAt(event);
  L64.setCaption(base::zahlzutext2(point.longitude) + "°");
  L65.setCaption(base::zahlzutext2(point.latitude) + "°");
}

void PlacePage::B1MD(const ui::MouseEvent& event) {
  if (event.button != ui::MouseButton::Left) return;
  const GeoPoint point = mapPointAt(event);
  E7.clear();
  E8.setText(base::zahlzutext2(point.latitude));
  E9.setText(base::zahlzutext2(point.longitude));
  E10.setText("1");
}

void PlacePage::paintClocks() {
  ui::Canvas& canvas = PB6.canvas();
  const PlaceTimes times = timesAt(arbeitsort, C6.checked() ? kCentralEuropeanZone : arbeitsort.zone, true);
  const double radius = std::min(0.41 * canvas.width(), 0.25 * canvas.height() - 56);
  const Vec2 middle{canvas.width() / 2, canvas.height() / 2 - 10};
  const Vec2 upper = middle - Vec2{0, radius + 16}, lower = middle + Vec2{0, radius + 16};

  night::paintSky(canvas);
  const bool nameFits = ui::textWidth({.size = 11}, arbeitsort.name) < canvas.width();
  drawClockText(canvas, upper - Vec2{0, radius + 54}, nameFits ? arbeitsort.name : arbeitsort.town(), 11, night::kText);
  drawClockText(canvas, upper - Vec2{0, radius + 26}, timeOfDayText(times.zone), 16, kCivilClock.digits, true);
  drawClock(canvas, upper, radius, times.zone, kCivilClock);
  drawClock(canvas, lower, radius, times.sidereal, kSkyClock);
  drawClockText(canvas, lower + Vec2{0, radius + 22}, "Sternzeit", 11, night::kText);
  drawClockText(canvas, lower + Vec2{0, radius + 49}, timeOfDayText(times.sidereal), 16, kSkyClock.digits, true);
  drawClockText(canvas, lower + Vec2{0, radius + 76}, siderealLeadText(times), 11, night::kMutedText);
}

const base::PageRegistration<PlacePage> registration(
    {.program = TForm37::kProgram, .page = TForm37::kPlaceLibrary, .title = "Ortsbibliothek", .helpContext = 299});

}  // namespace astro
