#include "astro/windows/workbench/planet_page.h"

#include <algorithm>

#include "astro/algorithms/civil_time.h"
#include "astro/earth/night_theme.h"
#include "astro/planets/planet_table.h"
#include "astro/windows/ephemeris/ephemeris_window.h"
#include "astro/windows/time_text.h"
#include "astro/windows/workbench/workbench_window.h"
#include "base/globals.h"
#include "base/pictures.h"
#include "platform/format.h"

namespace astro {
namespace {

constexpr std::array<const char*, PlanetTable::kRows> kQuantities{
    "helioz. Länge",  "helioz. Breite", "Radiusvektor", "Entfernung a", "Lichtlaufzeit",   "geoz. Länge",
    "geoz. Breite",   "Rektaszension",  "Deklination",  "Durchmesser",  "vis. Helligkeit", "Aufgangszeit",
    "Untergangszeit", "Sternbild",      "Azimut",       "Höhe",         "Sichtbarkeit"};

void showEphemeris(int planet) {
  base::seitenwahl = planet;
  TEForm34().showModal();
  base::seitenwahl = base::kNoPreselection;
}

ui::CellStyle styleOf(ui::Cell cell, std::string_view text) {
  constexpr ui::Color kStripe{246, 249, 253}, kAboveHorizon{22, 124, 60};
  if (cell.column == 0) return {.align = ui::Align::Left};
  ui::CellStyle style;
  if (cell.row > 0 && cell.row % 2 == 0) style.background = kStripe;
  if (cell.row == PlanetTable::kRows) {
    style.bold = text == "sichtbar";
    style.textColor = style.bold ? kAboveHorizon : ui::theme::kMutedText;
  }
  return style;
}

}  // namespace

PlanetPage::PlanetPage(base::PageWindow& window) : Page(window), observer_(window, [this] { B7C(); }) {
  resultText = [this] {
    moment_.confirm();  // an entry still being typed is printed as it stands
    return ephemeridentext();
  };
  sky_.setBackground(night::kZenith);
  for (int planet = 0; planet < PlanetTable::kPlanets; ++planet) {
    ui::Image& portrait =
        portraits_.emplace_back(sky_, ui::ImageFit::Center, ui::hint(PlanetTable::kPlanetNames[planet]));
    base::nivratgifladen("pla" + std::to_string(planet + 1), portrait);
    portrait.setCursor(ui::Cursor::Hand);
    portrait.onClick = [planet] { showEphemeris(planet); };
    SG1.setCell(planet + 1, 0, PlanetTable::kPlanetNames[planet]);
  }
  for (int row = 0; row < PlanetTable::kRows; ++row) SG1.setCell(0, row + 1, kQuantities[row]);
  SG1.styleOf = [this](ui::Cell cell) { return styleOf(cell, SG1.cell(cell.column, cell.row)); };
  SG1.onResize = [this] { P10Resize(); };
  P10Resize();
  B7C();
}

void PlanetPage::P10Resize() {
  constexpr int kLeastRowHeight = 20;
  const int columnWidth = SG1.width() / SG1.columnCount();
  SG1.setDefaultColumnWidth(columnWidth);
  SG1.setRowHeight(std::max(kLeastRowHeight, (SG1.height() - 2) / SG1.rowCount()));
  for (int planet = 0; planet < PlanetTable::kPlanets; ++planet) {
    portraits_[planet].setBounds((planet + 1) * columnWidth, 0, columnWidth, sky_.height());
  }
}

void PlanetPage::clearTable() {
  for (int planet = 0; planet < PlanetTable::kPlanets; ++planet) {
    for (int row = 0; row < PlanetTable::kRows; ++row) SG1.setCell(planet + 1, row + 1, "");
  }
  for (ui::Label* result : {&L50, &L55, &L70}) result->setCaption("");
  L51.setCaption(observerCaption());
}

void PlanetPage::B7C() {
  clearTable();  // a refused date leaves no values of the last one
  const Moment moment = moment_.moment();
  const double zone = clockZone(base::zeitzone, moment.date);
  const bool summer = zone != base::zeitzone;
  L51.setCaption(observerCaption() + "; alle Zeiten in " + zoneText(zone) + (summer ? " (Sommerzeit)" : ""));
  const double jd = moment.julianDay(zone);
  const PlanetTable table = planetentabelle(jd, moment.hours(), moment.midnight(), zone);
  for (int planet = 0; planet < PlanetTable::kPlanets; ++planet) {
    for (int row = 0; row < PlanetTable::kRows; ++row) SG1.setCell(planet + 1, row + 1, table.columns[planet][row]);
  }
  L50.setCaption(base::zahlzutext4(jd));
  L55.setCaption(timeOfDayText(table.siderealTime));
  L70.setCaption(table.earthLongitude);
  shown_ = moment;
}

std::vector<std::string> PlanetPage::ephemeridentext() const {
  std::vector<std::string> lines{"Ephemeride",
                                 fmt::format("Datum {}.{}.{}", shown_.date.day, shown_.date.month, shown_.date.year),
                                 fmt::format("Zeit {:02}:{:02}", shown_.hour, shown_.minute),
                                 "Julianisches Datum " + L50.caption(),
                                 "Sternzeit " + L55.caption(),
                                 L51.caption()};
  for (int row = 0; row < SG1.rowCount(); ++row) {
    std::string line;
    for (int column = 0; column < SG1.columnCount(); ++column) line += SG1.cell(column, row) + '\t';
    lines.push_back(line + ' ');
  }
  return lines;
}

const base::PageRegistration<PlanetPage> registration(
    {.program = TForm37::kProgram, .page = TForm37::kPlanets, .title = "Planetenephemeride", .helpContext = 298});

}  // namespace astro
