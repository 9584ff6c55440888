#include "topics/recreation/recreations/constellation_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/sky/catalogue.h"
#include "base/output.h"
#include "platform/checked.h"
#include "platform/ui/canvas.h"
#include "topics/recreation/recreations/recreations_window.h"

namespace topics::recreation {
namespace {

constexpr int kTile = 135;
const ui::Color kGridColor{64, 64, 64};
const ui::Color kFigureColor{0, 0, 191};
/// The colours of the spectral classes 1 (blue) to 8 (deep red).
const ui::Color kStarColors[] = {{0, 128, 255}, {192, 255, 255}, {255, 255, 255}, {255, 255, 128},
                                 {255, 255, 0}, {255, 127, 0},   {255, 0, 0},     {192, 0, 0}};

/// The background: pale paper with a faint weave.
ui::Bitmap backgroundTile() {
  ui::Bitmap tile(kTile, kTile, ui::Color(236, 240, 246));
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const int grain = (x * 7 + y * 13 + (x * y) % 11) % 17;
      if (grain < 2) tile.setPixel(x, y, ui::Color(226, 231, 240));
      if ((x + y) % 27 == 0 || (x - y + kTile) % 27 == 0) tile.setPixel(x, y, ui::Color(230, 235, 244));
    }
  }
  return tile;
}

/// "And Andromeda", one line for each constellation.
std::vector<std::string> constellationLines() {
  std::vector<std::string> lines;
  for (const astro::Constellation& constellation : astro::constellations()) {
    const std::string line = constellation.names[2] + " " + constellation.names[1];
    if (std::ranges::find(lines, line) == lines.end()) lines.push_back(line);
  }
  return lines;
}

/// The place (hours, degrees) of the constellation's label.
ui::Vec2 labelPlace(std::string_view abbreviation) {
  for (const astro::Constellation& constellation : astro::constellations()) {
    if (constellation.names[2] != abbreviation) continue;
    const astro::Vec3& d = constellation.direction;
    const double hours = astro::RadToDeg(std::atan2(d.y, d.x)) / 15;
    return {hours < 0 ? hours + 24 : hours, astro::RadToDeg(std::asin(std::clamp(d.z, -1.0, 1.0)))};
  }
  return {};
}

bool inside(ui::Vec2 p, const ui::Canvas& canvas) {
  return p.x >= 0 && p.x <= canvas.width() && p.y >= 0 && p.y <= canvas.height();
}

}  // namespace

ConstellationPage::ConstellationPage(base::PageWindow& window) : Page(window), wb_(backgroundTile()) {
  onRepaint = [this] { PB6.invalidate(); };
  window.setOutput(base::outputOf(PB6));
  rx4.setStep(0.1);
  rx4.setDecimals(1);
  rx4.setValue(12);
  rx3.setValue(8);
  rx1.setValue(8);
  rx2.setStep(50);
  rx2.setValue(2000);
  LB11.setItems(constellationLines());
  LB11.setIndex(0);
}

void ConstellationPage::PB6P(ui::Canvas& canvas) {
  if (LB11.index() < 0) return;
  const std::string& line = LB11.currentItem();
  const std::string abbreviation = line.substr(0, 3);
  window().setTitle("Sternbild " + line.substr(std::min<std::size_t>(4, line.size())));
  const std::vector<ChartStar> stars = constellationStars(abbreviation, astro::starRecords(), astro::stars());
  const ChartFrame frame(stars, canvas.width(), canvas.height(), rx2.value(), labelPlace(abbreviation));

  for (int x = 0; x <= canvas.width(); x += kTile) {
    for (int y = 0; y <= canvas.height(); y += kTile) canvas.draw(x, y, wb_);
  }
  canvas.font = {.name = "Verdana", .size = 10, .color = ui::kBlack};
  if (CB7.checked()) drawGrid(canvas, frame);
  if (CB8.checked()) drawFigure(canvas, frame, stars);
  drawStars(canvas, frame, stars);
  L48.setCaption(std::to_string(stars.size()) + " Sterne im Bild");
}

void ConstellationPage::drawGrid(ui::Canvas& canvas, const ChartFrame& frame) const {
  const auto saved = canvas.save();
  canvas.pen = {kGridColor, 1, ui::PenStyle::Dot};
  canvas.brush = ui::Brush::clear();
  const int w = canvas.width(), h = canvas.height(), cx = w / 2, cy = h / 2;
  if (frame.polar()) {
    const int sign = frame.northern() ? 1 : -1;
    for (int d = 85; d > -90; d -= 5) {
      const double r = frame.radius(sign * d);
      const bool fits = r <= cx - 10;
      if (fits) canvas.ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
      if (d % 10 == 0 && cx - r >= 0) canvas.textOut(cx - r, cy, std::to_string(sign * d));
      if (!fits) break;
    }
    canvas.line(0, cy, w, cy);
    canvas.line(0, 0, w, h);
    canvas.line(cx, 0, cx, h);
    canvas.line(w, 0, 0, h);
    canvas.textOut(w - 25, cy, "0h");
    canvas.textOut(cx - 10, frame.northern() ? 21 : h - 22, "6h");
    canvas.textOut(cx - 15, frame.northern() ? h - 22 : 21, "18h");
    return;
  }
  for (int hour = -32; hour <= 32; ++hour) {
    const double x = frame.column(hour);
    if (x <= 0 || x >= w) continue;
    canvas.line(x, 0, x, h);
    const std::string label = std::to_string(platform::floorMod(hour, 24)) + "h";
    if (x + 3 + canvas.textWidth(label) < w) canvas.textOut(x + 3, 12, label);
  }
  for (int d = -80; d <= 80; d += 10) {
    const double y = frame.row(d);
    if (y <= 0 || y >= h) continue;
    canvas.line(0, y, w, y);
    canvas.textOut(12, y - 15, std::to_string(d) + "°");
  }
}

void ConstellationPage::drawFigure(ui::Canvas& canvas, const ChartFrame& frame,
                                   const std::vector<ChartStar>& stars) const {
  const auto saved = canvas.save();
  canvas.pen = {kFigureColor, 2};
  for (const std::vector<int>& figure : figureLines(stars, astro::constellationFigureCorners())) {
    bool started = false;
    for (const int k : figure) {
      if (k < 0) continue;
      const ui::Vec2 p = frame.place(stars[k]);
      // A line leaves out the corners outside the picture and goes on from the last one inside.
      if (!inside(p, canvas)) continue;
      if (started) {
        canvas.lineTo(p);
      } else {
        canvas.moveTo(p);
      }
      started = true;
    }
  }
}

void ConstellationPage::drawStars(ui::Canvas& canvas, const ChartFrame& frame,
                                  const std::vector<ChartStar>& stars) const {
  const auto saved = canvas.save();
  canvas.font = {.name = "Symbol", .size = 12, .color = ui::kBlack};
  canvas.pen = {ui::kBlack};
  for (const ChartStar& star : stars) {
    const double m = CB3.checked() ? star.absoluteMagnitude : star.magnitude;
    if (m >= rx4.value()) continue;
    const ui::Vec2 p = frame.place(star);
    const int r = starRadius(m, rx3.value());
    const bool classed = CB2.checked() && star.colorClass >= 1 && star.colorClass <= 8;
    canvas.brush = ui::Brush(classed ? kStarColors[star.colorClass - 1] : ui::kWhite);
    canvas.ellipse(p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
    if (CB9.checked() && star.letter >= 1 && star.letter <= rx1.value()) {
      canvas.brush = ui::Brush::clear();
      canvas.textOut(p.x + r - 3, p.y + r - 3, std::string(1, static_cast<char>(96 + star.letter)));
    }
  }
}

const base::PageRegistration<ConstellationPage> registration(
    {.program = Taform1::kProgram, .page = 5, .title = "Sternbilder", .helpContext = 452});

}  // namespace topics::recreation
