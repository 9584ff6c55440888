#include "astro/windows/workbench/moon_page.h"

#include <algorithm>

#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/sun_moon.h"
#include "astro/earth/night_theme.h"
#include "astro/windows/sheets/data_sheets.h"
#include "astro/windows/time_text.h"
#include "astro/windows/workbench/moon_texts.h"
#include "astro/windows/workbench/workbench_window.h"
#include "base/text_output.h"

namespace astro {
namespace {

using ui::Canvas;
using ui::Vec2;

constexpr int kMaxDays = 31;  // some 3000 lines, sixty printed pages
constexpr int kPortraitWidth = 300;
constexpr double kMoonRadius = 118;

/// The unlit part of the disc for a phase angle, which is negative while the Moon wanes.
std::vector<Vec2> nightSide(Vec2 center, double phaseAngle) {
  constexpr double kRadius = kMoonRadius + 1;
  const double side = phaseAngle < 0 ? 1 : -1;
  std::vector<Vec2> outline;
  for (int angle = 0; angle < 360; angle += 3) {
    const double x = angle <= 180 ? SinDeg(angle) : -SinDeg(angle) * CosDeg(phaseAngle);
    outline.push_back(center + kRadius * Vec2{side * x, CosDeg(angle)});
  }
  return outline;
}

/// Several veils, each a little smaller than the one before, make the terminator soft.
void drawMoon(Canvas& canvas, Vec2 center, const ui::Bitmap& fullMoon, double phaseAngle) {
  const auto saved = canvas.save();
  canvas.stretchDraw(ui::Box::around(center, kMoonRadius, kMoonRadius), fullMoon);
  canvas.pen = ui::kNoPen;
  canvas.brush = night::kZenith.withAlpha(64);
  for (int veil = -3; veil <= 3; ++veil) {
    const double angle = std::clamp(std::abs(phaseAngle) + 1.5 * veil, 0.0, 180.0);
    canvas.polygon(nightSide(center, std::copysign(angle, phaseAngle)));
  }
}

/// Writes rows of captions and values from the top down.
class FactTable {
 public:
  FactTable(Canvas& canvas, Vec2 topLeft) : canvas_(canvas), at_(topLeft) { canvas.font = {.size = 10}; }

  void row(std::string_view caption, std::string_view value, std::string_view caption2 = {},
           std::string_view value2 = {}) {
    write(0, caption, night::kMutedText);
    write(kValue, value, night::kText);
    write(kSecondCaption, caption2, night::kMutedText);
    write(kSecondCaption + kValue, value2, night::kText);
    at_.y += kRowHeight;
  }

  void eventRow(std::string_view caption, const MoonFacts::EventTime& time, std::string_view localCaption) {
    write(kValue, "UT", night::kMutedText);
    write(kValue + 28, time.universal, night::kText);
    row(caption, "", localCaption, time.local);
  }

  void rule() {
    canvas_.pen = {night::kMutedText.withAlpha(60)};
    canvas_.line(at_ + Vec2{0, 3}, at_ + Vec2{kWidth, 3});
    at_.y += 10;
  }

  static constexpr int kWidth = 680;

 private:
  static constexpr int kRowHeight = 19, kValue = 160, kSecondCaption = 370;

  void write(int x, std::string_view text, ui::Color color) {
    canvas_.font.color = color;
    canvas_.textOut(at_ + Vec2{x, 0}, text);
  }

  Canvas& canvas_;
  Vec2 at_;
};

/// `summerTime` if the local times are those of a clock that keeps it.
void drawFacts(FactTable table, const MoonFacts& facts, bool summerTime) {
  table.row("Datum", facts.date, "Julianisches Datum", facts.julianDay);
  table.row("Weltzeit UT", facts.universalTime);
  table.row("Lokale Zeit", facts.localTime);
  table.row("Sternzeit", facts.siderealTime);
  table.rule();
  table.row("Mondalter", facts.age);
  table.row("Entfernung zur Erde", facts.distance);
  table.row("Beleuchteter Teil", facts.illuminated);
  table.row("Monddurchmesser", facts.diameter);
  table.rule();
  table.row("Neumond", facts.phases[0], "Lunation", facts.lunation);
  table.row("Erstes Viertel", facts.phases[1], "Vollmond", facts.phases[2]);
  table.row("Letztes Viertel", facts.phases[3], "Neumond", facts.phases[4]);
  table.row("nächstes Perigäum", facts.perigee);
  table.row("nächstes Apogäum", facts.apogee);
  table.rule();
  const std::string_view localCaption = summerTime ? "Lokale Zeit MESZ" : "Lokale Zeit MEZ";
  table.eventRow("Aufgangszeit", facts.rise, localCaption);
  table.eventRow("Kulminationszeit", facts.transit, localCaption);
  table.eventRow("Untergangszeit", facts.set, localCaption);
}

}  // namespace

MoonPage::MoonPage(base::PageWindow& window) : Page(window) {
  resultText = [this] { return mondtext(); };
  onEnter = [this] { D2C(); };
  // The portrait and both columns of facts side by side.
  constexpr int kLeastHeight = 520;
  window.setMinimumSize({kPortraitWidth + FactTable::kWidth + 24, kLeastHeight});
  LB3.setHeader(kMoonEphemerisColumns);
  start_.write(clockToday());
  D2C();
}

void MoonPage::PB2P() {
  Canvas& canvas = PB2.canvas();
  const Place place = observerOnTheClock(clockNow());
  const TDateTime now = clockNow();
  const int left = std::max(0, (canvas.width() - kPortraitWidth - FactTable::kWidth - 24) / 2);
  const int middle = left + kPortraitWidth / 2 - 10;

  night::paintSky(canvas);
  canvas.font = {.size = 12, .color = night::kGold, .bold = true};
  canvas.textOut(middle, 18, "Aktuelle Mondparameter", ui::Anchor::Top);
  canvas.font = {.size = 10, .color = night::kText};
  canvas.textRect({left, 40, left + kPortraitWidth - 20, 62}, "für " + place.name);
  drawMoon(canvas, {middle, 206}, I10, MoonPhaseAngle(now - place.zone / 24));
  drawFacts(FactTable(canvas, {left + kPortraitWidth, 16}), moonFacts(now, place), place.zone != observer().zone);
}

void MoonPage::D2C() {
  LB3.clear();  // a refused entry leaves no days of the last one
  const CalendarDate start = start_.read();
  const int days =
      fittingCount(E14, limitedNumber(E14, 1, kMaxDays), dayNumber(kLastCalendarDate) - dayNumber(start) + 1);
  LB3.setItems(moonEphemeris(start, days, observer().zone));
}

std::vector<std::string> MoonPage::mondtext() const {
  std::vector<std::string> lines = moonFacts(clockNow(), observerOnTheClock(clockNow())).lines();
  const std::vector<std::string> ephemeris = base::linesWithHeader(LB3);
  lines.insert(lines.end(), ephemeris.begin(), ephemeris.end());
  return lines;
}

const base::PageRegistration<MoonPage> registration(
    {.program = TForm37::kProgram, .page = TForm37::kMoon, .title = "Mond", .helpContext = 300});

}  // namespace astro
