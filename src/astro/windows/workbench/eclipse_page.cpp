#include "astro/windows/workbench/eclipse_page.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "astro/earth/globe.h"
#include "astro/earth/night_theme.h"
#include "astro/windows/date_fields.h"
#include "astro/windows/workbench/eclipse_texts.h"
#include "astro/windows/workbench/workbench_window.h"
#include "platform/error.h"
#include "platform/format.h"

namespace astro {
namespace {

using ui::Vec2;

constexpr int kFirstYear = 1000;
constexpr int kLastYear = 3000;
constexpr int kGraticuleStep = 15;

template <class Item>
std::vector<std::string> linesOf(const std::vector<Item>& items, std::string (*lineOf)(const Item&)) {
  std::vector<std::string> lines(items.size());
  std::ranges::transform(items, lines.begin(), lineOf);
  return lines;
}

/// The first place whose differences from the point in latitude and longitude add up to less than five degrees.
std::optional<Place> placeNear(GeoPoint point, const PlaceList& places) {
  constexpr double kReach = 5;
  for (const Place& place : places) {
    const double east = AngleDifference(place.position.longitude, point.longitude);
    if (std::abs(place.position.latitude - point.latitude) + std::abs(east) < kReach) return place;
  }
  return std::nullopt;
}

/// The line is tried every 45 seconds, and after a find not for nine minutes.
std::vector<Place> placesAlong(const std::vector<CentralPoint>& line, const PlaceList& places) {
  constexpr std::size_t kStep = 3, kPause = 33;
  std::vector<Place> found;
  for (std::size_t row = 0; row < line.size(); row += kStep) {
    const std::optional<Place> place = placeNear(line[row].position, places);
    if (!place || (!found.empty() && found.back() == *place)) continue;
    found.push_back(*place);
    row += kPause;
  }
  return found;
}

/// A part of the central line along which the band drawn for the umbra keeps its width in pixels.
struct BandStretch {
  std::size_t first, last;
  double width;
};

/// The umbra of an annular eclipse is as wide as its diameter on the globe; a total one's, which has come to its
/// point, gets a thin band. Neighbouring stretches share a point, so that the band has no gaps.
std::vector<BandStretch> bandStretches(const std::vector<CentralPoint>& line, double globeRadius) {
  constexpr double kLeastWidth = 2.5, kWidthStep = 0.5;
  const auto widthAt = [&](std::size_t row) {
    const double width = std::max(kLeastWidth, globeRadius * line[row].umbraDiameter / 2);
    return kWidthStep * std::round(width / kWidthStep);
  };
  std::vector<BandStretch> stretches;
  for (std::size_t row = 0; row < line.size(); ++row) {
    const double width = widthAt(row);
    if (!stretches.empty()) stretches.back().last = row;
    if (stretches.empty() || stretches.back().width != width) stretches.push_back({row, row, width});
  }
  return stretches;
}

}  // namespace

EclipsePage::EclipsePage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB3));
  onEnter = [this] { D1C(); };
  LB5.setHeader("Zeit\tgeogr. Breite\tLänge\tDauer min");
  E1.setText(std::to_string(clockToday().year));
  E2.setText(std::to_string(clockToday().year + 10));
  D1C();
  CB6C();
}

void EclipsePage::D1C() {
  // The line and the circumstances of an eclipse of the last list go with it, also when the years are refused.
  LB1.clear();
  eclipses_.clear();
  centralLine_.clear();
  foundPlaces_.clear();
  LB5.clear();
  LB6.clear();
  PB3.invalidate();
  const int first = limitedNumber(E1, kFirstYear, kLastYear);
  const int last = limitedNumber(E2, 1, kLastYear);
  if (last < first)
    throw platform::ConversionError(fmt::format("Das letzte Jahr {} liegt vor dem ersten, {}.", last, first));
  eclipses_ = centralEclipses(first, last);
  LB1.setItems(linesOf(eclipses_, eclipseLine));
  // As at the start, the first eclipse of the list is shown.
  if (eclipses_.empty()) return;
  LB1.setIndex(0);
  LB1C();
}

void EclipsePage::LB1C() {
  if (LB1.index() < 0) return;
  const TDateTime newMoon = eclipses_.at(LB1.index()).date;
  centralLine_ = CentralLineTable(newMoon);
  foundPlaces_.clear();
  LB5.setItems(linesOf(centralLine_, CentralLineRow));
  LB6.setItems(LocalCircumstancesReport(LocalContacts(newMoon, CB6.place().position)));

  double longitude = 0;
  if (!centralLine_.empty()) {
    const auto [south, north] =
        std::ranges::minmax(centralLine_, {}, [](const CentralPoint& point) { return point.position.latitude; });
    T1.setValue(platform::roundToInt((south.position.latitude + north.position.latitude) / 2));
    longitude = centralLine_[(centralLine_.size() - 1) / 2].position.longitude;
  }
  T2.setValue(platform::roundToInt(180 + longitude));
  PB3.invalidate();
}

void EclipsePage::CB6C() {
  const Place& place = CB6.place();
  L39.setCaption("Geografische Breite: " + base::zahlzutext2(place.position.latitude) + "°");
  L40.setCaption("Geografische Länge: " + base::zahlzutext2(place.position.longitude) + "°");
  L41.setCaption("Zeitzone bzgl. WT: " + base::zahlzutext2(place.zone) + "h");
  LB1C();
  PB3.invalidate();
}

void EclipsePage::S3Click() {
  foundPlaces_ = placesAlong(centralLine_, PlaceList::load());
  PB3.invalidate();
}

void EclipsePage::PB3P() {
  ui::Canvas& canvas = PB3.canvas();
  night::paintSky(canvas);
  const Globe globe = Globe::filling(canvas, 24, {1.0 * T1.value(), T2.value() - 180.0});
  globe.drawEarth(canvas, CB8.checked() ? kuestenpunkte() : coarseCoastlines());
  canvas.pen = kGraticulePen;
  for (int longitude = 0; longitude < 360; longitude += kGraticuleStep) globe.drawMeridian(canvas, longitude, 80);
  for (int latitude = -75; latitude <= 75; latitude += kGraticuleStep) globe.drawParallel(canvas, latitude);

  drawCentralLine(canvas, globe);
  if (const auto pixel = globe.project(CB6.place().position)) drawPlaceMark(canvas, *pixel, {0, 160, 40});
  drawFoundPlaces(canvas, globe);
}

void EclipsePage::drawCentralLine(ui::Canvas& canvas, const Globe& globe) const {
  if (centralLine_.empty()) return;
  std::vector<GeoPoint> path(centralLine_.size());
  std::ranges::transform(centralLine_, path.begin(), &CentralPoint::position);
  const std::vector<BandStretch> stretches = bandStretches(centralLine_, globe.radius());
  for (const bool halo : {true, false}) {
    for (const auto& [first, last, width] : stretches) {
      canvas.pen = halo ? ui::Pen{night::kZenith.withAlpha(70), width + 5} : ui::Pen{ui::kYellow, width};
      globe.drawPath(canvas, std::span(path).subspan(first, last - first + 1));
    }
  }
  if (LB5.index() < 0) return;
  if (const auto pixel = globe.project(path.at(LB5.index()))) drawPlaceMark(canvas, *pixel, {40, 80, 255}, 5);
}

void EclipsePage::drawFoundPlaces(ui::Canvas& canvas, const Globe& globe) const {
  canvas.font.size = 8;
  for (int number = 1; const Place& place : foundPlaces_) {
    if (const auto pixel = globe.project(place.position)) {
      drawPlaceMark(canvas, *pixel, ui::kLime, 3);
      canvas.brush = night::kZenith.withAlpha(150);
      canvas.textOut(*pixel + Vec2{5, 4}, std::to_string(number));
      canvas.textOut(8, 14 * number - 6, fmt::format("{} {}", number, place.name));
    }
    ++number;
  }
}

const base::PageRegistration<EclipsePage> registration({.program = TForm37::kProgram,
                                                        .page = TForm37::kEclipses,
                                                        .title = "Zentrallinie einer Sonnenfinsternis",
                                                        .helpContext = 297});

}  // namespace astro
