#include "astro/windows/ephemeris/ephemeris_window.h"

#include <algorithm>

#include "astro/earth/night_theme.h"
#include "astro/windows/ephemeris/ephemeris_rows.h"
#include "base/globals.h"
#include "base/pictures.h"

namespace astro {
namespace {

constexpr int kHelpContext = 130;
constexpr int kMaxRows = 50'000;

constexpr char kColumns[] =
    "Datum\tRektaszension\tDeklination\tAbstand\tDurchmesser\tHelligkeit\tsichtbar von ... bis ...\tRadiusvektor";
constexpr char kWideColumns[] = "\thelioz. Länge\tgeozentr. Länge\tgeozentr. Breite";

}  // namespace

TEForm34::TEForm34() : ToolWindow("", kHelpContext) {
  setOutput(base::outputOf(LB1));
  setEnterAction([this] { D1C(); });
  portrait_.setBackground(night::kZenith);
  LB1.setHeader(std::string(kColumns) + (base::breitbild ? kWideColumns : ""));
  start_.write(clockToday());
  R1.setColumns(3);
  R1.setIndex(std::clamp(base::seitenwahl, 0, R1.count() - 1));
  R1.onChange = [this] { R1C(); };
  R1C();
}

void TEForm34::R1C() {
  setTitle(R1.item(R1.index()) + "-Ephemeride");
  base::nivratgifladen("pla" + std::to_string(R1.index() + 1), portrait_);
  D1C();
}

void TEForm34::D1C() {
  const std::string planet = R1.item(R1.index());
  const Place place = observer();
  std::vector<std::string> lines{planet + "ephemeriden für Beobachtungsort: " + place.name + "; " +
                                 ephemerisZoneText(place.zone)};
  LB1.setItems(lines);

  const int first = dayNumber(start_.read());
  constexpr int kLongestStep = 100'000;  // days
  const int step = limitedNumber(E4, 1, kLongestStep);
  const int rows = fittingCount(E5, limitedNumber(E5, 1, kMaxRows), 1 + (dayNumber(kLastCalendarDate) - first) / step);
  for (int row = 0; row < rows; ++row)
    lines.push_back(ephemerisRow(planet, first + row * step, place, base::breitbild));
  LB1.setItems(std::move(lines));
}

}  // namespace astro
