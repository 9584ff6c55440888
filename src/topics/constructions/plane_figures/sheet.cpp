#include "topics/constructions/plane_figures/sheet.h"

#include <algorithm>
#include <cmath>

#include "base/drawing.h"
#include "base/number_text.h"
#include "platform/format.h"

namespace topics::constructions {
namespace {

constexpr ui::Color kGridSilver{192, 192, 192};
constexpr ui::Color kMillimeterUnit{64, 255, 255};
constexpr ui::Color kMillimeterFifth{192, 255, 255};
constexpr int kSmallestAxisStep = 30;
constexpr double kSmallestSpacing = 6;

/// The positions origin ± k·step that lie within 0 to `extent`, the origin itself first.
template <class Visit>
void stepsFrom(int origin, double step, int extent, Visit visit) {
  for (int i = 0; origin - i * step >= 0; ++i) visit(origin - i * step, i);
  for (int i = 1; origin + i * step <= extent; ++i) visit(origin + i * step, i);
}

void millimeternetzzeichnen(ui::Canvas& canvas, const Sheet& sheet) {
  const double d = millimeterSpacing(static_cast<int>(std::nearbyint(sheet.massstab)));
  canvas.pen = {kMillimeterFifth};
  const auto color = [&](int i) { canvas.pen.color = i % 5 == 0 ? kMillimeterUnit : kMillimeterFifth; };
  stepsFrom(sheet.origin.x, d, sheet.width, [&](double x, int i) {
    color(i);
    canvas.line(std::nearbyint(x), 0, std::nearbyint(x), sheet.height);
  });
  stepsFrom(sheet.origin.y, d, sheet.height, [&](double y, int i) {
    color(i);
    canvas.line(0, std::nearbyint(y), sheet.width, std::nearbyint(y));
  });
}

void gitternetzzeichnen(ui::Canvas& canvas, const Sheet& sheet) {
  const int step = axisStep(static_cast<int>(std::nearbyint(sheet.massstab))).pixels;
  canvas.pen = {kGridSilver, 1, ui::PenStyle::Dot};
  stepsFrom(sheet.origin.x, step, sheet.width, [&](double x, int) { canvas.line(x, 0, x, sheet.height); });
  stepsFrom(sheet.origin.y, step, sheet.height, [&](double y, int) { canvas.line(0, y, sheet.width, y); });
  canvas.pen.style = ui::PenStyle::Solid;
}

void koordinatenachsenzeichnen(ui::Canvas& canvas, const Sheet& sheet) {
  const auto [step, k] = axisStep(static_cast<int>(std::nearbyint(sheet.massstab)));
  const ui::Point o = sheet.origin;
  canvas.pen = {ui::kBlack};
  base::pfeilzeichnen(canvas, 5, o.y, sheet.width - 5, o.y);
  base::pfeilzeichnen(canvas, o.x, sheet.height - 5, o.x, 5);
  canvas.brush = ui::Brush::clear();
  canvas.font.color = ui::kBlack;
  canvas.textOut(sheet.width - 20, o.y - 20, "x");
  canvas.textOut(o.x + 10, 10, "y");
  const auto number = [&](int x, int y, int value) { canvas.textOut(x, y, fmt::format("{}", value)); };
  for (int x = o.x - step, value = -k; x >= 0; x -= step, value -= k) number(x - 8, o.y + 4, value);
  for (int x = o.x + step, value = k; x <= sheet.width; x += step, value += k) number(x + 4, o.y + 4, value);
  for (int y = o.y - step, value = k; y >= 0; y -= step, value += k) number(o.x - 15, y, value);
  for (int y = o.y + step, value = -k; y <= sheet.height; y += step, value -= k) number(o.x - 20, y, value);
}

}  // namespace

double limitedZoom(double zoom) { return std::isfinite(zoom) ? std::clamp(zoom, kSmallestZoom, kLargestZoom) : 1; }

int Sheet::length(double worldLength) const { return base::rundenbegrenzt(massstab * worldLength); }

ui::Point Sheet::pixel(ui::Vec2 world) const { return {origin.x + length(world.x), origin.y - length(world.y)}; }

ui::Vec2 Sheet::world(ui::Point pixel) const {
  return {(pixel.x - origin.x) / massstab, (origin.y - pixel.y) / massstab};
}

AxisStep axisStep(int massstabganz) {
  AxisStep step{std::max(1, massstabganz), 1};
  while (step.pixels < kSmallestAxisStep) {
    step.pixels *= 2;
    step.count *= 2;
  }
  return step;
}

double millimeterSpacing(int massstabganz) {
  double d = std::max(1, massstabganz) / 5.0;
  while (d < kSmallestSpacing) d *= 2;
  return d;
}

void drawSheet(ui::Canvas& canvas, const Sheet& sheet, const SheetOptions& options) {
  canvas.font.size = 10;
  canvas.clear(ui::kWhite);
  if (options.millimeteran) millimeternetzzeichnen(canvas, sheet);
  if (options.gitteran) gitternetzzeichnen(canvas, sheet);
  if (options.achsenan) koordinatenachsenzeichnen(canvas, sheet);
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush(ui::kWhite);
}

void punktkreis(ui::Canvas& canvas, ui::Point at) { canvas.ellipse(at.x - 4, at.y - 4, at.x + 5, at.y + 5); }

void ursprungskreis(ui::Canvas& canvas, const Sheet& sheet) {
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush(ui::kYellow);
  punktkreis(canvas, sheet.origin);
  canvas.brush = ui::Brush(ui::kWhite);
}

void existiertnichtschreiben(ui::Canvas& canvas, std::string_view figure) {
  const auto saved = canvas.save();
  canvas.font.size = 18;
  canvas.font.color = ui::kRed;
  canvas.brush = ui::Brush::clear();
  canvas.textOut(std::min(160, canvas.width() / 8), std::min(200, canvas.height() / 3),
                 fmt::format("{} existiert nicht !", figure));
}

void ergebniszeile(ui::Canvas& canvas, int line, std::string_view text, ui::Color color) {
  const auto saved = canvas.save();
  canvas.font.color = color;
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.textOut(10, 10 + 16 * line, text);
}

}  // namespace topics::constructions
