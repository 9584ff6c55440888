#include "astro/windows/workbench/position_fix.h"

#include <algorithm>

#include "astro/earth/globe.h"
#include "astro/earth/night_theme.h"
#include "astro/positional/astro_math.h"
#include "astro/windows/workbench/named_stars.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/format.h"

namespace astro {

PositionFixPanel::StarChoice::StarChoice(ui::Container& parent, int number, std::string_view star,
                                         std::string_view altitude, const std::function<double()>& julianDay)
    : Column(parent, ui::width(196) | ui::spacing(4)),
      julianDay_(julianDay),
      list_(*this, fmt::format("Stern {}", number), {}, [this] { showPlace(); }),
      altitude_(*this, fmt::format("Höhe {} in °", number), altitude,
                ui::takesNumber(-90, 90) | ui::messageName(fmt::format("Höhe {}", number))) {
  for (const NamedStar& each : namedStars()) list_.add(each.name);
  list_.setIndex(list_.indexOf(star));
  showPlace();
}

void PositionFixPanel::StarChoice::showPlace() {
  if (list_.index() < 0) return;
  star_ = placeOfDate(namedStars().at(list_.index()), julianDay_());
  rightAscension_.setCaption("Rektaszension " + base::stundentext(star_.longitude / kDegreesPerHour));
  declination_.setCaption("Deklination   " + base::gradtext(star_.latitude));
}

Sighting PositionFixPanel::StarChoice::sighting() const { return {star_, base::readNumber(altitude_)}; }

PositionFixPanel::PositionFixPanel(ui::Container& parent, std::function<double()> greenwichSiderealTime,
                                   std::function<double()> julianDay, const ui::Options& options)
    : Panel(parent, options),
      greenwichSiderealTime_(std::move(greenwichSiderealTime)),
      julianDay_(std::move(julianDay)) {
  static constexpr int kLeastGlobeWidth = 310, kControlsWidth = 760;
  onResize = [this] { PB5.setWidth(std::max(kLeastGlobeWidth, width() - kControlsWidth)); };
}

void PositionFixPanel::D10C() {
  // A refused altitude leaves no place of the last ones on the globe.
  position_.reset();
  showPosition("-");
  first_.showPlace();
  second_.showPlace();
  const double greenwich = greenwichSiderealTime_();
  const auto longitudeOf = [greenwich](const LocalFrame& frame) {
    return AngleDifference(kDegreesPerHour * frame.siderealTime, kDegreesPerHour * greenwich);
  };
  // Of the two solutions the northern one is taken, unless only the other lies in the chosen hemisphere.
  std::vector<LocalFrame> solutions = twoAltitudeFix(first_.sighting(), second_.sighting());
  std::ranges::stable_partition(solutions,
                                [&](const LocalFrame& frame) { return (longitudeOf(frame) < 0) == CB7.checked(); });
  if (solutions.empty()) return showPosition("keine Lösung für Sternzeit");
  position_ = {solutions[0].latitude, longitudeOf(solutions[0])};
  showPosition("Sternzeit " + base::stundentext(solutions[0].siderealTime));
}

void PositionFixPanel::showPosition(const std::string& siderealTime) {
  L66.setCaption(position_ ? "geografische Breite " + base::gradtext(position_->latitude) : "-");
  L69.setCaption(position_ ? "geografische Länge " + base::gradtext(position_->longitude) : "-");
  L68.setCaption(siderealTime);
  PB5.invalidate();
}

void PositionFixPanel::globusmitort() {
  ui::Canvas& canvas = PB5.canvas();
  night::paintSky(canvas);
  const Globe globe = Globe::filling(canvas, 20, position_.value_or(GeoPoint{}));
  globe.drawEarth(canvas, coarseCoastlines());
  if (position_) drawPlaceMark(canvas, globe.center(), ui::kYellow);
}

}  // namespace astro
