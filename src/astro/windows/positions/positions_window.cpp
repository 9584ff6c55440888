#include "astro/windows/positions/positions_window.h"

#include <algorithm>

#include "astro/planets/zodiac.h"
#include "base/julian_day.h"
#include "base/sexagesimal.h"
#include "platform/format.h"

namespace astro {
namespace {

constexpr int kHelpContext = 161;

struct Speed {
  const char* name;
  double days;
};
constexpr Speed kSpeeds[] = {{"1 Minute", 1.0 / 1440},
                             {"5 Minuten", 5.0 / 1440},
                             {"15 Minuten", 15.0 / 1440},
                             {"30 Minuten", 30.0 / 1440},
                             {"1 Stunde", 1.0 / 24},
                             {"2 Stunden", 1.0 / 12},
                             {"6 Stunden", 0.25},
                             {"12 Stunden", 0.5},
                             {"1 Tag", 1},
                             {"2 Tage", 2},
                             {"4 Tage", 4},
                             {"7 Tage", 7},
                             {"10 Tage", 10},
                             {"14 Tage", 14},
                             {"1 Mondmonat", 27.321582},
                             {"1 Monat", 30},
                             {"2 Monate", 61},
                             {"3 Monate", 91},
                             {"6 Monate", 182},
                             {"1 Jahr", 365.242195},
                             {"2 Jahre", 730.48439},
                             {"10 Jahre", 3652.42195}};

std::string rightAscensionText(double degrees) {
  const int minutes = platform::roundToInt(60 * degrees / kDegreesPerHour);
  return fmt::format("{}h{}", minutes / 60 % 24, minutes % 60);
}

std::string declinationText(double degrees) {
  const base::SexagesimalParts parts = base::splitSexagesimal(degrees, 60);
  return fmt::format("{}{}°{}", parts.sign(), parts.whole, parts.rest);
}

}  // namespace

TForm26::TForm26() : ToolWindow("Planetenpositionen", kHelpContext) {
  setOutput(base::outputOf(PB1));
  E1.setMaxLength(2);
  E2.setMaxLength(2);
  E3.setMaxLength(5);
  S1.setGroup(1);
  S2.setGroup(1);
  S2.setDown(true);
  CL1.setColumns(2);
  CL1.setAllChecked(true);
  CL1.setChecked(kPluto, false);

  G1.setRow(0, {"", "Rekt.", "Dekl.", "Sternbild"});
  for (int body = 0; body <= kMoon; ++body) G1.setCell(0, body + 1, CL1.item(body));
  G1.onResize = [this] { G1.setRowHeight(std::clamp((G1.height() - 4) / G1.rowCount(), 20, 40)); };

  T1C(0);
  date_.write(clockToday());
  entry_.apply();
}

void TForm26::b1C() {
  for (int body = 0; body <= kPluto; ++body) chart_.bodies[body] = CL1.checked(body);
  chart_.trails = C1.checked();
  chart_.hiddenBand = C2.checked();
  chart_.draw(PB1.canvas());

  for (int body = 0; body <= kMoon; ++body) fillRow(SkyBody(body));
  L5.setCaption(base::jdzudatumtext(chart_.jd));
  L6.setCaption("JD " + base::zahlzutext(chart_.jd, 1, 3));
}

void TForm26::fillRow(SkyBody body) {
  if (body != kSun && !chart_.bodies[body]) return G1.setRow(body + 1, {nameOf(body), "", "", ""});
  const auto [ra, dec] = positionOf(body, chart_.jd);
  G1.setRow(body + 1,
            {nameOf(body), rightAscensionText(ra), declinationText(dec), tierkreisbild(ra / kDegreesPerHour)});
}

void TForm26::B2C() {
  chart_.jd = dayNumber(date_.read());
  PB1.invalidate();
}

void TForm26::S3C(int direction) {
  advance(direction);
  date_.write(dateOfDay(dayNumberOfJD(chart_.jd)));
  entry_.taken();
}

void TForm26::advance(int direction) {
  const double lastDay = dayNumber({9999, 12, 31});
  chart_.jd = std::clamp(chart_.jd + direction * kSpeeds[speed_].days, 0.0, lastDay);
  PB1.invalidate();
}

void TForm26::T1C(int change) {
  speed_ = std::clamp<int>(speed_ + change, 0, std::size(kSpeeds) - 1);
  L2.setCaption(std::string("+ ") + kSpeeds[speed_].name);
}

void TForm26::B1X() {
  Timer1.setInterval(Timer1.running() ? 0 : 10);
  b1.setCaption(Timer1.running() ? "Stopp" : "Simulation");
}

void TForm26::C1C(const ui::CheckBox& changed, ui::CheckBox& other) {
  if (changed.checked()) other.setChecked(false);
  PB1.invalidate();
}

}  // namespace astro
