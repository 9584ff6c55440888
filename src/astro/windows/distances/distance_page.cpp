#include "astro/windows/distances/distance_page.h"

#include "astro/earth/globe.h"
#include "astro/earth/night_theme.h"
#include "astro/earth/routes.h"
#include "astro/windows/distances/distances_window.h"
#include "base/number_text.h"

namespace astro {
namespace {

constexpr ui::Color kRouteColor{255, 56, 48};

std::string kilometresText(double arc) { return base::zahlzutextp0(kMeanEarthRadiusKm * arc) + " km"; }

/// Straight in latitude and longitude, the shorter way round.
std::vector<GeoPoint> connectingLine(GeoPoint from, GeoPoint to) {
  constexpr int kSteps = 100;
  const double east = AngleDifference(to.longitude, from.longitude);
  std::vector<GeoPoint> line;
  for (int i = 0; i <= kSteps; ++i) {
    const double share = static_cast<double>(i) / kSteps;
    line.push_back({std::lerp(from.latitude, to.latitude, share), from.longitude + share * east});
  }
  return line;
}

void drawEnd(ui::Canvas& canvas, const Globe& globe, const Place& place, ui::Color color, bool nameAbove) {
  const auto pixel = globe.project(place.position);
  if (!pixel) return;
  drawPlaceMark(canvas, *pixel, color, 5);
  const ui::Vec2 size{canvas.textWidth(place.town()) / 2 + 6, canvas.textHeight() / 2 + 1};
  const ui::Vec2 middle = *pixel + ui::Vec2{0, (nameAbove ? -1 : 1) * (size.y + 9)};
  canvas.pen = ui::kNoPen;
  canvas.brush = night::kZenith.withAlpha(170);
  canvas.roundRect(ui::Box::around(middle, size.x, size.y), 10);
  canvas.brush = ui::Brush::clear();
  canvas.textOut(middle, place.town(), ui::Anchor::Center);
}

}  // namespace

DistancePage::End::End(ui::Container& parent, std::string_view caption, const PlaceList& places, int index,
                       ui::Handler onChoose)
    : Column(parent, ui::grow()), places_(places), list_(*this, caption, places.names(), std::move(onChoose)) {
  list_.setIndex(std::min(index, places.count() - 1));
}

void DistancePage::End::showData() {
  const Place chosen = place();
  latitude_.setCaption(base::gradtext(chosen.position.latitude));
  longitude_.setCaption(base::gradtext(chosen.position.longitude));
  zone_.setCaption(base::zahlzutext2(chosen.zone));
}

DistancePage::DistancePage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::vectorOutput(PB2, [this](ui::Canvas& canvas) { PaintBox2Paintx(canvas); }));
  entfernungenberechnen();
}

void DistancePage::entfernungenberechnen() {
  start_.showData();
  target_.showData();
  const GeoPoint from = start_.place().position, to = target_.place().position;
  const std::optional<RhumbLine> rhumb = rhumbLine(from, to);
  L19.setCaption(kilometresText(greatCircleArc(from, to)));
  L20.setCaption(rhumb ? kilometresText(rhumb->arc) : "-");
  L21.setCaption(rhumb ? base::winkelzutext(rhumb->course, 1, 1) + "°" : "-");
  PB2.invalidate();
}

void DistancePage::PaintBox2Paintx(ui::Canvas& canvas) const {
  const Place start = start_.place(), target = target_.place();
  night::paintSky(canvas);
  const Globe globe = Globe::filling(canvas, 25, {0, -Rx1.angle()});
  globe.drawEarth(canvas, kuestenpunkte());
  canvas.pen = {kRouteColor, 2.5};
  globe.drawPath(canvas, connectingLine(start.position, target.position));
  const bool startIsNorth = start.position.latitude >= target.position.latitude;
  drawEnd(canvas, globe, start, ui::kYellow, startIsNorth);
  drawEnd(canvas, globe, target, kRouteColor, !startIsNorth);
}

const base::PageRegistration<DistancePage> registration(
    {.program = TForm22::kProgram, .page = 0, .title = "Entfernungen auf der Erde", .helpContext = 262});

}  // namespace astro
