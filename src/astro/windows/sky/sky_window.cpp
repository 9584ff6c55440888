#include "astro/windows/sky/sky_window.h"

#include <algorithm>

#include "astro/windows/picked_date.h"
#include "astro/windows/sheets/data_sheets.h"
#include "astro/windows/time_text.h"
#include "astro/windows/workbench/workbench_window.h"
#include "base/folders.h"
#include "base/globals.h"
#include "base/user_files.h"
#include "platform/ini_file.h"
#include "platform/ui/dialogs.h"

namespace astro {
namespace {

constexpr int kHelpContext = 604;
constexpr char kSection[] = "Sternhimmel";
constexpr int kSecondsPerSlot = 5 * 60;

struct Step {
  const char* caption;
  double seconds;
};
constexpr Step kSteps[] = {
    {"15 Sekunden", 15},  {"30 Sekunden", 30},   {"1 Minute", 60},          {"2 Minuten", 120},
    {"3 Minuten", 180},   {"5 Minuten", 300},    {"10 Minuten", 600},       {"15 Minuten", 900},
    {"30 Minuten", 1800}, {"1 Stunde", 3600},    {"2 Stunden", 7200},       {"3 Stunden", 10800},
    {"6 Stunden", 21600}, {"12 Stunden", 43200}, {"23 h 56 min", 86164.09}, {"24 Stunden", 86400}};

// What the window remembers until the program ends.
Panorama keptView;
bool starInformation = true;

/// The options that outlast the program.
constexpr std::pair<const char*, bool*> kStoredFlags[] = {
    {"Horizont", &keptView.landscape}, {"Linien", &keptView.figures},
    {"Anzeige", &starInformation},     {"Frühlingspunkt", &keptView.vernalPoint},
    {"Meridian", &keptView.meridian},  {"Rektaszension", &keptView.rightAscensions},
    {"Planeten", &keptView.planets}};

Panorama& reopenedView() {
  keptView.starNames = keptView.constellationNames = 0;
  keptView.ecliptic = keptView.meridian = keptView.altitudeLines = keptView.figures = false;
  keptView.observesSummerTime = keptView.moon = starInformation = true;
  return keptView;
}

}  // namespace

TForm31h::TForm31h() : ToolWindow("Aktueller Sternhimmel", kHelpContext), view_(reopenedView()) {
  setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { malen(canvas); }));
  simulationMenu_.addSeparator();
  simulationMenu_.add("Simulation langsamer", [this] { M1C(1); });
  simulationMenu_.add("Simulation schneller", [this] { M1C(-1); });
  readSettings();
  addDisplaySwitches();
  addViewItems();

  for (const Step& step : kSteps) CB1.add(step.caption);
  CB1.setText("1 Minute");
  for (int second = 0; second < kSecondsPerDay; second += kSecondsPerSlot)
    cb2.add(timeOfDayText(second / 3600.0).substr(0, 5));
  setTime(clockNow());
  cb2.setIndex(static_cast<int>((3600 * hoursOfDay(view_.clockTime) + 0.001) / kSecondsPerSlot));
  rx1.setSuffix(" mag");
  rx2.setSuffix("°");

  Timer2.onTimer = [this] { setTime(clockNow()); };
  PB1.onMouseDown = [this](const ui::MouseEvent& mouse) { PB1MD(mouse); };
  PB1.onMouseMove = [this](const ui::MouseEvent& mouse) { PB1MM(mouse); };
  PB1.onMouseUp = [this](const ui::MouseEvent&) { drag_.reset(); };
  onClose = [this] { writeSettings(); };
}

void TForm31h::addDisplaySwitches() {
  switches_.addFlag("Ekliptik", view_.ecliptic);
  switches_.addFlag("Himmelsäquator", view_.equator);
  switches_.addFlag("Frühlingspunkt", view_.vernalPoint);
  switches_.addFlag("Rektaszensionswerte", view_.rightAscensions);
  switches_.addFlag("Koordinatennetz", view_.grid);
  switches_.addFlag("Meridian", view_.meridian);
  switches_.addFlag("Höhenlinien", view_.altitudeLines);
  switches_.addFlag("Abbildung des Horizonts", view_.landscape);
  displayMenu_.addSeparator();
  switches_.addFlag("Planeten", view_.planets);
  switches_.addFlag("Mond", view_.moon);
  switches_.addFlag("Galileische Jupitermonde", view_.jupiterMoons);
  displayMenu_.addSeparator();
  switches_.addFlag("Sterninformationen anzeigen", starInformation);
  switches_.addFlag("Sommerzeit berücksichtigen", view_.observesSummerTime);
  switches_.addFlag("Sternzeit anzeigen", view_.siderealTime);
  displayMenu_.add("Beobachtungsort einstellen", S4.onClick);
  displayMenu_.addSeparator();
  switches_.addFlag("weiße Sterne", view_.whiteStars);
  switches_.addCycle("Sternnamen", view_.starNames, "Sterne");
  switches_.addCycle("Sternbildnamen", view_.constellationNames, "Sternbilder");
  switches_.addFlag("Sternbildlinien", view_.figures, "Linien");
  switches_.addFlag("Sternbildgrenzen", view_.boundaries);
  switches_.addFlag("Tierkreiszeichen", view_.zodiacSigns);
  switches_.addFlag("erhöhte Sichtbarkeit", view_.brightFigures);
}

void TForm31h::addViewItems() {
  displayMenu_.addSeparator();
  for (int azimuth = -90; const std::string quarter : {"Osten", "Süden", "Westen", "Norden"}) {
    ui::MenuItem& item = displayMenu_.add(quarter + " im Zentrum", {}).setChecked(azimuth == 0);
    item.onClick = [this, &item, azimuth] {
      for (ui::MenuItem* other : viewItems_) other->setChecked(other == &item);
      rx2.setValue(azimuth);
    };
    viewItems_.push_back(&item);
    azimuth += 90;
  }
}

void TForm31h::readSettings() {
  if (!base::inivorhanden()) return;
  const std::optional<platform::IniFile> ini = base::loadUserSettings(
      base::userSettingsFile(), {.unreadable = "Der Sternhimmel beginnt mit seinen Voreinstellungen.",
                                 .damaged = "Der Sternhimmel liest, was davon lesbar ist."});
  if (!ini) return;
  settingsRead_ = true;  // only then may they be written back
  base::SettingsSection section(*ini, kSection);
  rx2.setValue(section.integer("Azimut", 0, rx2.min(), rx2.max()));
  for (const auto& [key, flag] : kStoredFlags) *flag = section.flag(key, *flag);
  section.reportUnusable(base::userSettingsFile());
}

void TForm31h::writeSettings() const {
  if (!settingsRead_ || !base::inivorhanden()) return;
  auto ini = platform::IniFile::load(base::userSettingsFile());
  ini.setInteger(kSection, "Azimut", rx2.value());
  for (const auto& [key, flag] : kStoredFlags) ini.setFlag(kSection, key, *flag);
  ini.save(base::userSettingsFile());
}

void TForm31h::malen(ui::Canvas& canvas) {
  view_.place = observer();
  view_.azimuth = rx2.value();
  view_.magnitudeLimit = rx1.value();
  drawn_ = view_.draw(canvas);
}

void TForm31h::setTime(TDateTime clockTime) {
  constexpr double kHundredthsPerDay = 100 * kSecondsPerDay;  // Rounding keeps the errors of many steps from adding up.
  view_.clockTime = std::round(clockTime * kHundredthsPerDay) / kHundredthsPerDay;
  redraw();
}

void TForm31h::S20C() {
  leaveClockMode();
  Timer1.setInterval(S20.toggle() ? stepIntervalMs_ : 0);
}

void TForm31h::Timer1Timer() {
  setTime(view_.clockTime + timeDirection_ * kSteps[std::max(0, CB1.index())].seconds / kSecondsPerDay);
}

void TForm31h::M1C(int milliseconds) {
  stepIntervalMs_ = std::clamp(stepIntervalMs_ + milliseconds, 1, 99);
  if (Timer1.running()) Timer1.setInterval(stepIntervalMs_);
}

void TForm31h::S34C() {
  if (Timer2.running()) return leaveClockMode();
  if (Timer1.running()) S20C();
  S34.setDown(true);
  Timer2.start(1000);
  setTime(clockNow());
}

void TForm31h::leaveClockMode() {
  S34.setDown(false);
  Timer2.stop();
}

void TForm31h::DE1C() {
  leaveClockMode();
  setTime(midnightDate(dayNumber(dateOf(DP1))) + hoursOfDay(view_.clockTime) / 24);
}

void TForm31h::cb2C() {
  if (cb2.index() < 0) return;
  leaveClockMode();
  const double seconds = wrap(3600 * hoursOfDay(view_.clockTime) + 0.001, 60);
  setTime(std::floor(view_.clockTime) + (cb2.index() * kSecondsPerSlot + seconds) / kSecondsPerDay);
}

void TForm31h::S4C() {
  leaveClockMode();
  chooseObserver();
  redraw();
}

void TForm31h::PB1MD(const ui::MouseEvent& mouse) {
  Place place = view_.place;
  place.zone = view_.clockZone();
  if (starInformation && showObjectAt(PB1, mouse.position(), drawn_, view_.clockTime, place)) return;
  drag_ = Drag{mouse.x, rx2.value()};
}

void TForm31h::PB1MM(const ui::MouseEvent& mouse) {
  if (!drag_) return;
  const double turn = 180.0 * (mouse.x - drag_->x) / std::max(1, PB1.width());
  rx2.setValue(ui::toPixel(AngleDifference(drag_->azimuth, turn)));
}

}  // namespace astro
