#include "astro/windows/workbench/clock_pages.h"

#include <algorithm>

#include "astro/earth/night_theme.h"
#include "astro/positional/astro_math.h"
#include "astro/windows/time_text.h"
#include "astro/windows/workbench/workbench_window.h"
#include "base/globals.h"

namespace astro {
namespace {

using ui::Vec2;

/// The observer and the places next to it, as the user's library or else the delivered one has them.
std::vector<Place> worldClockPlaces() {
  const PlaceList own = PlaceList::load(), delivered = PlaceList::delivered();
  std::vector<Place> places{observer()};
  for (const char* name : {"London, GB", "Delhi, Indien", "Havanna, Kuba", "Sydney, Australien"}) {
    const PlaceList& list = own.indexOf(name) >= 0 ? own : delivered;
    places.push_back(list[list.indexOf(name)]);
  }
  if (!base::breitbild) places.pop_back();
  return places;
}

/// By how much the mean solar time is ahead of the zone time.
std::string solarLeadText(const Place& place) {
  const double lead = AngleDifference(place.position.longitude, kDegreesPerHour * place.zone) / kDegreesPerHour;
  return (lead < 0 ? "-" : "+") + timeOfDayText(std::abs(lead));
}

// The world clock's rows, as shares of its height
constexpr double kUpperRow = 0.255;
constexpr double kLowerRow = 0.755;
constexpr double kDivide = 0.505;

}  // namespace

SiderealTimePage::SiderealTimePage(base::PageWindow& window)
    : Page(window), observer_(window, [this] { PB1.invalidate(); }) {
  window.setOutput(base::outputOf(PB1));
}

void SiderealTimePage::paint() {
  ui::Canvas& canvas = PB1.canvas();
  const Place place = observer();
  const PlaceTimes times = timesAt(place, kCentralEuropeanZone, CB9.checked());
  const double radius = std::min(0.2 * canvas.width(), 0.5 * canvas.height() - 125);
  const Vec2 middle{canvas.width() / 2, canvas.height() / 2 + 25};
  const Vec2 left = middle - Vec2{1.17 * radius, 0}, right = middle + Vec2{1.17 * radius, 0};

  night::paintSky(canvas);
  const auto drawTitledClock = [&](Vec2 center, std::string_view title, double hours, const ClockColors& colors) {
    drawClockText(canvas, center - Vec2{0, radius + 88}, title, 18, night::kText);
    drawClockText(canvas, center - Vec2{0, radius + 42}, timeOfDayText(hours), 28, colors.digits, true);
    drawClock(canvas, center, radius, hours, colors);
  };
  drawTitledClock(left, place.town(), times.zone, kCivilClock);
  drawTitledClock(right, "Sternzeit", times.sidereal, kSkyClock);
  drawClockText(canvas, right + Vec2{0, radius + 36}, siderealLeadText(times), 16, night::kMutedText);
}

WorldClockPage::WorldClockPage(base::PageWindow& window)
    : Page(window), beforeOption_(window.toolBar), C1(window.toolBar, "Ortszeit", true, [this] { PB4.invalidate(); }) {
  window.setOutput(base::outputOf(PB4));
  for (const Place& place : worldClockPlaces()) {
    choices_.emplace_back(
        choiceBar_, "", place, [this] { PB4.invalidate(); }, ui::hint("Ort " + std::to_string(choices_.size() + 1)));
  }
  choiceBar_.onResize = [this] { arrangeChoices(); };
  arrangeChoices();
}

void WorldClockPage::arrangeChoices() {
  constexpr int kMargin = 14, kHeight = 28;
  const int columnWidth = choiceBar_.width() / static_cast<int>(choices_.size());
  for (int left = 0; PlaceChoice & choice : choices_) {
    choice.setBounds(left + kMargin, (choiceBar_.height() - kHeight) / 2, columnWidth - 2 * kMargin, kHeight);
    left += columnWidth;
  }
}

void WorldClockPage::paint() {
  ui::Canvas& canvas = PB4.canvas();
  const double columnWidth = canvas.width() / static_cast<double>(choices_.size());
  const double radius = std::min(0.42 * columnWidth, 0.25 * canvas.height() - 62);
  night::paintSky(canvas);

  const std::string_view caption = C1.checked() ? "Ortszeit (mittlere Sonnenzeit)" : "Sternzeit";
  const Vec2 divide{canvas.width() / 2, std::round(kDivide * canvas.height())};
  drawClockText(canvas, divide, caption, 11, night::kGold);
  const int gap = canvas.textWidth(caption) / 2 + 16;
  canvas.pen = {night::kGold.withAlpha(80)};
  canvas.line({24, divide.y}, divide - Vec2{gap, 0});
  canvas.line(divide + Vec2{gap, 0}, {canvas.width() - 24, divide.y});

  for (std::size_t column = 0; column < choices_.size(); ++column) {
    const auto saved = canvas.save();
    canvas.translate({std::round((column + 0.5) * columnWidth), 0});
    paintColumn(canvas, choices_[column].place(), radius);
  }
}

void WorldClockPage::paintColumn(ui::Canvas& canvas, const Place& place, double radius) const {
  const PlaceTimes times = timesAt(place, base::zeitzone, true);
  const auto drawRow = [&](double row, double hours, const ClockColors& colors, std::string_view note) {
    const Vec2 center{0, row * canvas.height()};
    drawClockText(canvas, center - Vec2{0, radius + 22}, timeOfDayText(hours), 16, colors.digits, true);
    drawClock(canvas, center, radius, hours, colors);
    drawClockText(canvas, center + Vec2{0, radius + 20}, note, 11, night::kText);
  };
  drawRow(kUpperRow, times.zone, kCivilClock, place.name);
  if (C1.checked()) {
    drawRow(kLowerRow, times.meanSolar, kSkyClock, solarLeadText(place));
  } else {
    drawRow(kLowerRow, times.sidereal, kSkyClock, "");
  }
}

const base::PageRegistration<SiderealTimePage> siderealTime(
    {.program = TForm37::kProgram, .page = TForm37::kSiderealTime, .title = "Sternzeit", .helpContext = 267});
const base::PageRegistration<WorldClockPage> worldClock(
    {.program = TForm37::kProgram, .page = TForm37::kWorldClock, .title = "Weltzeituhr", .helpContext = 296});

}  // namespace astro
