#include "topics/simulations/mixed_topics/perihelion_page.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/wait.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/mixed_topics/mixed_window.h"
#include "topics/simulations/mixed_topics/perihelion.h"

namespace topics::simulations {

namespace {

constexpr ui::Color kOrbit{255, 255, 0};
constexpr ui::Color kPlanet{255, 0, 0};
constexpr double kLargestScale = 600;
constexpr int kFrameMilliseconds = 20;

// The sun, 21 by 20 pixels on black: a yellow disc with an orange rim and short rays.
ui::Bitmap sunPicture() {
  ui::Bitmap picture(21, 20, ui::kBlack);
  ui::Canvas& canvas = picture.canvas();
  canvas.pen = ui::Pen{ui::Color{255, 128, 0}};
  for (int n = 0; n < 8; ++n) {
    const double angle = n * std::numbers::pi / 4;
    canvas.line(10 + 6 * std::cos(angle), 10 + 6 * std::sin(angle), 10 + 10 * std::cos(angle),
                10 + 10 * std::sin(angle));
  }
  canvas.brush = ui::Brush(ui::Color{255, 230, 0});
  canvas.circle({10, 10}, 6);
  return picture;
}

}  // namespace

PerihelionPage::PerihelionPage(base::PageWindow& window) : Page(window), sun_(sunPicture()) {
  window.setOutput(base::outputOf(Pab1));
  onEnter = [this] { Bu2C(); };
  stopComputation = [this] { return run_.stop(); };
  readOrbit();
}

void PerihelionPage::readOrbit() {
  Label1.setCaption("-");  // a refused orbit leaves no precession of the last one
  const double a = base::readNumber(Edit1), e = base::readNumber(Edit2);
  a_ = a;
  e_ = e;
  const std::optional<double> value = perihelionPrecession(a_, e_);
  Label1.setCaption(value ? base::fixedDecimals(*value, 2) + " \" in 100 Jahren" : "-");
}

void PerihelionPage::drawFrame(bool running) {
  const int w = Pab1.width(), h = Pab1.height();
  if (spur_.width() != w || spur_.height() != h) {
    spur_ = ui::Bitmap(w, h, ui::kBlack);
    einzelbild_ = ui::Bitmap(w, h, ui::kBlack);
  }
  if (spurloeschen_) {
    spur_.canvas().clear(ui::kBlack);
    spurloeschen_ = false;
  }
  ui::Canvas& canvas = einzelbild_.canvas();
  canvas.clear(ui::kBlack);
  if (running) canvas.draw(0, 0, spur_);
  const ui::Vec2 centre{static_cast<double>(w / 2), static_cast<double>(h / 2)};
  const auto at = [&](double phi) {
    const ui::Vec2 p = orbitPoint(a_, e_, phi, perihelwinkel_, centre, massstab_);
    return ui::Vec2{std::nearbyint(p.x), std::nearbyint(p.y)};
  };
  if (!running) {
    std::vector<ui::Vec2> orbit;
    for (int phi = 0; phi <= 360; phi += 2) orbit.push_back(at(phi));
    canvas.pen = ui::Pen{kOrbit};
    canvas.brush = ui::Brush::clear();
    canvas.polygon(orbit);
  }
  const ui::Vec2 planet = at(2 * bahnwinkel_);
  canvas.draw(centre.x - 10, centre.y - 10, sun_);
  if (running) {
    if (planet.x >= 0 && planet.y >= 0 && planet.x < w && planet.y < h)
      canvas.setPixel(static_cast<int>(planet.x), static_cast<int>(planet.y), kOrbit);
    spur_.canvas().draw(0, 0, einzelbild_);
  }
  canvas.pen = ui::Pen{kPlanet};
  canvas.brush = ui::Brush(kPlanet);
  canvas.ellipse(planet.x - 5, planet.y - 5, planet.x + 6, planet.y + 6);
  if (!running) {
    canvas.brush = ui::Brush::clear();
    canvas.font = ui::Font{.name = "Verdana", .size = 9, .color = kPlanet, .bold = true};
    canvas.textOut(planet.x + 4, planet.y + 4, "Merkur");
  }
  Pab1.canvas().draw(0, 0, einzelbild_);
  const double dt = ry3.value() / 100.0;
  bahnwinkel_ = std::fmod(bahnwinkel_ + dt, 360.0);
  perihelwinkel_ = std::fmod(perihelwinkel_ + dt / 50, 360.0);
}

void PerihelionPage::Pa1Px() {
  if (!run_.running()) drawFrame(false);
}

void PerihelionPage::Bu1C() {
  if (run_.stop()) return;
  spurloeschen_ = true;
  run_.run([&] {
    do drawFrame(true);
    while (base::warten(kFrameMilliseconds) && run_.poll());
  });
  Pab1.invalidate();
}

void PerihelionPage::Bu2C() {
  readOrbit();
  spurloeschen_ = true;
  if (!run_.running()) Pab1.invalidate();
}

void PerihelionPage::scaleBy(double factor) {
  massstab_ = std::min(massstab_ * factor, kLargestScale);
  spurloeschen_ = true;
  if (!run_.running()) Pab1.invalidate();
}

const base::PageRegistration<PerihelionPage> registration(
    {.program = Tpformx11::kProgram, .page = Tpformx11::kPerihelion, .title = "Periheldrehung", .helpContext = 831});

}  // namespace topics::simulations
