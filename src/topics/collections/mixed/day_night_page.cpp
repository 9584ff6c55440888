#include "topics/collections/mixed/day_night_page.h"

#include <array>
#include <cmath>
#include <string>

#include "astro/algorithms/civil_time.h"
#include "astro/calendar/date_routines.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/picture_note.h"
#include "base/resources.h"
#include "base/text_routines.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/ui/canvas.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

constexpr int kMargin = 50;
const ui::Color kGridColor(192, 192, 192), kNightShade(240, 240, 240);

/// The sun symbol, 21 by 20 pixels, with its top left corner at (x, y).
void drawSunSymbol(ui::Canvas& canvas, double x, double y) {
  const ui::Vec2 centre(x + 10.5, y + 10);
  canvas.pen = ui::Pen(ui::Color(230, 120, 0), 2);
  for (int ray = 0; ray < 8; ++ray) {
    const double angle = ray * std::numbers::pi / 4;
    canvas.line(centre + ui::Vec2(std::cos(angle), std::sin(angle)) * 6,
                centre + ui::Vec2(std::cos(angle), std::sin(angle)) * 10);
  }
  canvas.pen = ui::Pen(ui::Color(230, 120, 0));
  canvas.brush = ui::Brush(ui::kYellow);
  canvas.circle(centre, 5);
}

}  // namespace

DayNightPage::DayNightPage(base::PageWindow& window)
    : CollectionPage(window, {}), Timer1(window, [this] { Timer1Timer(); }), Timer2(window, [this] { D21C(); }) {
  window.setOutput(base::outputOf(pb2));
  onEnter = [this] { pb2P(); };
  for (const std::string& line : base::textlisteladen("erde1")) {
    const base::TwoRealsAndInteger record = base::zweiwerteganzzahllesen(line);
    kuestenpunkte_.push_back({record.a, record.b, record.n});
  }
  onResize = [this] { kartenbild_.reset(); };
  const platform::DateTime now = platform::now();
  setFields({now.day, now.month, now.hour, now.minute});
  stopComputation = [this] {
    if (!Timer1.running()) return false;
    d15C();
    return true;
  };
}

std::string DayNightPage::readClock(ClockFields& time) const {
  const std::array<std::pair<const ui::Edit*, int*>, 4> fields{
      {{&E15, &time.day}, {&E16, &time.month}, {&E9, &time.hour}, {&E4, &time.minute}}};
  for (const auto& [field, value] : fields) {
    const base::FieldReading reading = base::readFieldText(field->text(), field->fieldRule(), base::fieldName(*field));
    if (!reading.taken()) return reading.refusal;
    *value = static_cast<int>(reading.whole);
  }
  return clockFieldsError(time, platform::now().year);
}

std::optional<ClockFields> DayNightPage::fields() const {
  ClockFields time{};
  if (!readClock(time).empty()) return std::nullopt;
  return time;
}

void DayNightPage::setFields(const ClockFields& time) {
  E15.setText(std::to_string(time.day));
  E16.setText(std::to_string(time.month));
  E9.setText(std::to_string(time.hour));
  E4.setText(std::to_string(time.minute));
}

void DayNightPage::pb2P() {
  ClockFields time{};
  pb2.invalidate();
  if (const std::string error = readClock(time); !error.empty()) throw platform::Error(error);
}

void DayNightPage::drawMap(ui::Canvas& canvas, int width, int height) const {
  const double cx = width / 2, cy = height / 2, kx = width / 360.0, ky = height / 160.0;
  canvas.clear();
  if (Cb13.checked()) {
    canvas.font.name = "Verdana";
    canvas.font.size = 10;
    canvas.font.color = ui::kRed;
    canvas.brush = ui::Brush::clear();
    canvas.pen = ui::Pen(kGridColor);
    for (int lambda = -150; lambda <= 150; lambda += 30) {
      const double x = cx + kx * lambda;
      canvas.line(x, 0, x, height);
      canvas.textOut(x + 2, height - 25, std::to_string(lambda) + "°");
    }
    for (int phi = -90; phi <= 90; phi += 30) {
      const double y = cy - ky * phi;
      canvas.line(0, y, width, y);
      canvas.textOut(2, y + 2, std::to_string(phi) + "°");
    }
  }
  canvas.pen = ui::Pen(ui::kBlue);
  double previousX = 0;
  for (const CoastPoint& point : kuestenpunkte_) {
    const double longitude = point.longitude > 180 ? point.longitude - 360 : point.longitude;
    const ui::Vec2 at(cx + kx * longitude, cy - ky * point.latitude);
    if (point.flag == 0 || std::abs(at.x - previousX) >= 100) {
      canvas.moveTo(at);
    } else {
      canvas.lineTo(at);
    }
    previousX = at.x;
  }
}

void DayNightPage::drawShade(ui::Canvas& canvas, int width, int height, const SunOverEarth& sun) const {
  const double cx = width / 2, cy = height / 2, kx = width / 360.0, ky = height / 160.0;
  const auto place = [&](double longitude, double latitude) {
    return ui::Vec2(cx + kx * longitude + kMargin, cy - ky * latitude + kMargin);
  };
  ui::Bitmap shade(width + 2 * kMargin + 1, height + 2 * kMargin + 1);
  ui::Canvas& s = shade.canvas();
  std::vector<ui::Vec2> night;
  for (int lambda = -181; lambda <= 183; ++lambda) night.push_back(place(lambda, boundaryLatitude(sun, lambda)));
  const SubsolarPoint zenith = subsolarPoint(sun);
  const bool sunBelow =
      place(zenith.longitude, zenith.latitude).y > place(zenith.longitude, boundaryLatitude(sun, zenith.longitude)).y;
  const double farEdge = sunBelow ? 1 : height + 2 * kMargin + 1;
  night.push_back({static_cast<double>(width + 2 * kMargin + 1), night.back().y});
  night.push_back({static_cast<double>(width + 2 * kMargin + 1), farEdge});
  night.push_back({1, farEdge});
  night.push_back({1, night.front().y});
  s.pen = ui::Pen(ui::kBlack);
  s.brush = ui::Brush(kNightShade);
  s.polygon(night);
  if (CB2.checked()) {
    const ui::Vec2 at = place(zenith.longitude, zenith.latitude);
    drawSunSymbol(s, at.x - 5, at.y - 5);
  }
  canvas.copyMode = ui::CopyMode::And;
  canvas.draw(-kMargin, -kMargin, shade);
  canvas.copyMode = ui::CopyMode::Copy;
}

void DayNightPage::pb2Paint(ui::Canvas& canvas, int width, int height) {
  if (!kartenbild_ || kartenbild_->width() != width || kartenbild_->height() != height) {
    kartenbild_.emplace(width, height);
    drawMap(kartenbild_->canvas(), width, height);
  }
  canvas.draw(0, 0, *kartenbild_);
  ClockFields time{};
  const int year = platform::now().year;
  if (const std::string error = readClock(time); !error.empty()) {
    canvas.font.name = "Verdana";
    canvas.font.size = 12;
    canvas.font.color = ui::kRed;
    canvas.brush = ui::Brush(ui::kWhite);
    base::writeNote(canvas, 10, 10, width - 20, error);
    return;
  }
  int hour = time.hour;
  if (CB1.checked() && astro::sommerzeitpruefen(time.day, time.month, year)) hour -= 1;
  drawShade(canvas, width, height, sunOverEarth(astro::tagdesjahres(time.day, time.month, year), hour, time.minute));
}

void DayNightPage::d15C() {
  if (Timer1.running()) {
    Timer1.stop();
    d15.setCaption("Simulation");
    return;
  }
  if (!fields()) return pb2P();
  CB8.setChecked(false);
  Timer2.stop();
  d15.setCaption("Stopp");
  Timer1.start(10);
}

void DayNightPage::Timer1Timer() {
  const std::optional<ClockFields> time = fields();
  if (!time) {
    d15C();
    return;
  }
  setFields(simulationStep(*time, RB1.checked(), platform::now().year));
  pb2.invalidate();
}

void DayNightPage::D21C() {
  const platform::DateTime now = platform::now();
  setFields({now.day, now.month, now.hour, now.minute});
  pb2.invalidate();
}

void DayNightPage::CB8C() {
  if (CB8.checked()) {
    Timer2.start(10000);
  } else {
    Timer2.stop();
  }
}

void DayNightPage::Cb13C() {
  kartenbild_.reset();
  pb2.invalidate();
}

const base::PageRegistration<DayNightPage> registration({.program = Tfsortier::kProgram,
                                                         .page = Tfsortier::kDayNight,
                                                         .title = "Tag-Nacht-Grenze auf der Erde",
                                                         .helpContext = 595});

}  // namespace topics::collections
