#include "topics/collections/coding/planet_loops_page.h"

#include <cmath>
#include <numbers>

#include "astro/windows/time_text.h"
#include "base/field_reading.h"
#include "base/julian_day.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/picture_note.h"
#include "base/resources.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/ui/canvas.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

constexpr int kTopic = 3;
constexpr int kStepMs = 50;
constexpr double kDegree = std::numbers::pi / 180;
constexpr int kZodiacWidth = 60;
constexpr int kRoomForExplanation = 1000;

/// The colours of the orbits, in the order in which they are drawn: the Earth's first.
const ui::Color kOrbitColours[] = {ui::kWhite,
                                   ui::Color::fromBgr(16711680),
                                   ui::Color::fromBgr(255),
                                   ui::Color::fromBgr(65280),
                                   ui::Color::fromBgr(16776960),
                                   ui::Color::fromBgr(16711935),
                                   ui::Color::fromBgr(65535)};
const ui::Color kTrail = ui::Color::fromBgr(12632256);
const ui::Color kZodiacLines = ui::Color::fromBgr(8421504);

/// A body as a small disc of two colours, 8 pixels across, centred on its position.
void drawBody(ui::Canvas& canvas, ui::Point at, ui::Color outer, ui::Color inner) {
  canvas.pen = {outer};
  canvas.brush = ui::Brush(outer);
  canvas.ellipse(at.x - 4, at.y - 4, at.x + 4, at.y + 4);
  canvas.pen = {inner};
  canvas.brush = ui::Brush(inner);
  canvas.ellipse(at.x - 2, at.y - 2, at.x + 2, at.y + 2);
}

void drawBodyOf(ui::Canvas& canvas, std::string_view name, ui::Point at) {
  if (name == "Erde") {
    drawBody(canvas, at, ui::Color::fromRgb(0x00C8FF), ui::Color::fromRgb(0x006400));
  } else if (name == "Venus") {
    drawBody(canvas, at, ui::Color::fromRgb(0xFFE030), ui::kWhite);
  } else {
    drawBody(canvas, at, ui::Color::fromRgb(0xE02010), ui::Color::fromRgb(0x808000));
  }
}

/// The Sun: a yellow disc with rays, 21 pixels across.
void drawSun(ui::Canvas& canvas, double x, double y) {
  canvas.pen = {ui::Color::fromRgb(0xFFD000)};
  for (int ray = 0; ray < 8; ++ray) {
    const double angle = ray * 45 * kDegree;
    canvas.line(x + 6 * std::cos(angle), y - 6 * std::sin(angle), x + 10 * std::cos(angle), y - 10 * std::sin(angle));
  }
  canvas.brush = ui::Brush(ui::Color::fromRgb(0xFFE600));
  canvas.circle({x, y}, 6);
}

void label(ui::Canvas& canvas, ui::Point at, std::string_view text) {
  canvas.brush = ui::Brush::clear();
  canvas.textOut(at.x - 6, at.y + 4, text);
}

}  // namespace

PlanetLoopsPage::PlanetLoopsPage(base::PageWindow& window) : Page(window), objx_(base::textlisteladen("objx")) {
  window.setOutput(base::outputOf(PB1));
  onRepaint = [this] { PB1.invalidate(); };
  onEnter = [this] { show(); };
  stopComputation = [this] { return stopSimulation(); };
  const platform::DateTime today = platform::now();
  E17.setText(std::to_string(today.day));
  E18.setText(std::to_string(today.month));
  E19.setText(std::to_string(today.year));
  for (ui::Edit* field : {&E17, &E18, &E19}) field->onChange = [this] { PB1.invalidate(); };
  // The explanation stands beside the controls, and only where there is room for it there.
  P27.onResize = [this] { L10.setVisible(P27.width() >= kRoomForExplanation); };
}

PlanetLoopsPage::TypedDate PlanetLoopsPage::typedDate() const {
  TypedDate typed;
  for (const auto& [field, value] : {std::pair{&E17, &typed.day}, {&E18, &typed.month}, {&E19, &typed.year}}) {
    const base::FieldReading reading = base::readFieldText(field->text(), field->fieldRule(), base::fieldName(*field));
    if (!reading.taken()) return {.refusal = reading.refusal};
    *value = static_cast<int>(reading.whole);
  }
  try {
    astro::checkedDate({typed.year, typed.month, typed.day});  // 31 February is no day to draw
  } catch (const platform::ConversionError& error) {
    return {.refusal = error.what()};
  }
  return typed;
}

std::optional<double> PlanetLoopsPage::date() const {
  const TypedDate typed = typedDate();
  if (!typed.refusal.empty()) return std::nullopt;
  return base::julianDayAtMidnight(typed.year, typed.month, typed.day);
}

void PlanetLoopsPage::PB1P() {
  ui::Canvas& canvas = PB1.canvas();
  const int q = PB1.width() / 4;
  const int h = PB1.height() / 2;
  view_ = {static_cast<double>(q), static_cast<double>(h), massstab_};
  canvas.clear(ui::kBlack);
  canvas.font.color = ui::kWhite;
  const double zodiac = 2 * massstab_;
  if (CB1.checked()) drawZodiac(canvas, zodiac);
  canvas.font = ui::Font{};
  canvas.font.size = 8;
  canvas.font.color = ui::kWhite;
  const std::string_view planet = r3.checked() ? "Venus" : "Mars";
  const TypedDate typed = typedDate();
  const ui::Point earthView{3 * q, h};
  if (typed.refusal.empty()) {
    const double day = base::jdausdatum(typed.year, typed.month, typed.day);
    const ui::Point earth = drawOrbit(canvas, "Erde", day, 0);
    const ui::Point body = drawOrbit(canvas, planet, day, 1);
    ui::Point end;
    if (CB1.checked() && sightLineEnd(earth, body, q, h, zodiac + kZodiacWidth, end)) {
      canvas.pen = {kOrbitColours[1]};
      canvas.line(earth.x, earth.y, end.x, end.y);
    }
    drawBodyOf(canvas, planet, body);
    drawBodyOf(canvas, "Erde", earth);
    label(canvas, body, planet);
    label(canvas, earth, "Erde");
    canvas.pen = {kTrail};
    canvas.brush = ui::Brush(kTrail);
    for (const ui::Point point : trail_.points()) canvas.ellipse(point.x - 1, point.y - 1, point.x + 2, point.y + 2);
    const ui::Point seen = apparentPosition(earth, body, earthView);
    drawBodyOf(canvas, "Erde", earthView);
    canvas.brush = ui::Brush::clear();
    canvas.textOut(earthView.x - 10, earthView.y + 4, "Erde");
    drawBodyOf(canvas, planet, seen);
    label(canvas, seen, planet);
    trail_.add(seen);
  } else {
    canvas.brush = ui::Brush::clear();
    base::writeNote(canvas, 10, h + 30, 4 * q - 20, typed.refusal);
  }
  drawScaleBar(canvas);
  drawSun(canvas, q, h);
  canvas.brush = ui::Brush::clear();
  canvas.font.color = ui::kWhite;
  canvas.textOut(q, 2 * h - 30, "Lage der Planeten im Sonnensystem", ui::Anchor::Top);
  canvas.textOut(3 * q, 2 * h - 30, "Sicht von der Erde aus", ui::Anchor::Top);
}

void PlanetLoopsPage::drawZodiac(ui::Canvas& canvas, double radius) const {
  const double q = view_.sunX;
  const double h = view_.sunY;
  canvas.brush = ui::Brush::clear();
  canvas.pen = {kZodiacLines};
  canvas.ellipse(q - radius, h - radius, q + radius + 1, h + radius + 1);
  const double outer = radius + kZodiacWidth;
  canvas.ellipse(q - outer, h - outer, q + outer + 1, h + outer + 1);
  canvas.font.size = 18;
  for (int k = 0; k < 12; ++k) {
    const double alpha = (k * 30 + 21) * kDegree;
    canvas.line(view_.at(k * 30 + 21, radius / massstab_).x, view_.at(k * 30 + 21, radius / massstab_).y,
                view_.at(k * 30 + 21, outer / massstab_).x, view_.at(k * 30 + 21, outer / massstab_).y);
    const double middle = radius + kZodiacWidth / 2.0;
    const ui::Point sign{platform::roundClamped(q + middle * std::cos(alpha + 15 * kDegree)),
                         platform::roundClamped(h - middle * std::sin(alpha + 15 * kDegree))};
    canvas.textOut(sign.x, sign.y, platform::toUtf8(static_cast<char32_t>(0x2648 + k)), ui::Anchor::Center);
  }
}

ui::Point PlanetLoopsPage::drawOrbit(ui::Canvas& canvas, std::string_view name, double jd, int colour) const {
  const OrbitElements elements = orbitOf(objx_, name);
  canvas.pen = {kOrbitColours[colour % 7]};
  canvas.brush = ui::Brush::clear();
  canvas.polyline(view_.orbit(elements));
  return view_.position(name, elements, jd);
}

void PlanetLoopsPage::drawScaleBar(ui::Canvas& canvas) const {
  const ScaleBar bar = scaleBar(massstab_);
  canvas.pen = {ui::kWhite};
  canvas.line(10, 10, bar.length + 10, 10);
  canvas.brush = ui::Brush::clear();
  canvas.textOut(bar.length + 15, 6, bar.label + " AE");
}

void PlanetLoopsPage::R1C() {
  trail_.clear();
  PB1.invalidate();
}

void PlanetLoopsPage::show() {
  R1C();
  if (const TypedDate typed = typedDate(); !typed.refusal.empty()) throw platform::ConversionError(typed.refusal);
}

void PlanetLoopsPage::S8C(int steps) {
  trail_.clear();
  massstab_ = zoomedScale(massstab_, steps);
  PB1.invalidate();
}

void PlanetLoopsPage::TB15Change() {
  trail_.clear();
  L29.setCaption(std::abs(Rx1.value()) == 1 ? "Tag" : "Tage");
}

void PlanetLoopsPage::D10C() {
  if (stopSimulation()) return;
  show();  // no simulation from a date nobody typed
  trail_.clear();
  D10.setCaption("Stopp");
  Timer1.start(kStepMs);
}

bool PlanetLoopsPage::stopSimulation() {
  if (!Timer1.running()) return false;
  Timer1.setInterval(0);
  D10.setCaption("Simulation");
  return true;
}

void PlanetLoopsPage::Timer1Timer() {
  const std::optional<double> jd = date();
  if (!jd) {
    stopSimulation();
    PB1.invalidate();
    return;
  }
  const base::CivilDate next = base::jdzudatum(*jd + Rx1.value());
  E17.setText(std::to_string(next.day));
  E18.setText(std::to_string(next.month));
  E19.setText(std::to_string(next.year));
  PB1.invalidate();
}

const base::PageRegistration<PlanetLoopsPage> registration(
    {.program = Tfnform::kProgram, .page = kTopic, .title = kTopicTitles[kTopic], .helpContext = 545});

}  // namespace topics::collections
