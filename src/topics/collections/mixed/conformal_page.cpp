#include "topics/collections/mixed/conformal_page.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/output.h"
#include "base/picture_note.h"
#include "numbers/bignum/complex_term.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

constexpr int kPointItem = 0, kAxesItem = 1, kRaysItem = 2;
const ui::Color kMagenta(255, 0, 255), kGreen(0, 255, 0);

void prepare(ui::Canvas& canvas) {
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 10;
  canvas.brush = ui::Brush::clear();
}

void pointDot(ui::Canvas& canvas, double x, double y) {
  canvas.brush = ui::Brush(ui::kYellow);
  canvas.pen = ui::Pen(ui::kBlack);
  canvas.ellipse(std::nearbyint(x - 5), std::nearbyint(y - 5), std::nearbyint(x + 6), std::nearbyint(y + 6));
}

}  // namespace

ConformalPage::ConformalPage(base::PageWindow& window)
    : CollectionPage(window, {.zoom = true}), Timer5(window, [this] { Timer5Timer(); }) {
  const base::Output left =
      base::vectorOutput(PB12, [this](ui::Canvas& canvas) { PB12Paintwmf(canvas, PB12.width(), PB12.height()); });
  const base::Output right =
      base::vectorOutput(PB13, [this](ui::Canvas& canvas) { PB13Paintwmf(canvas, PB13.width(), PB13.height()); });
  const auto chosen = [this, left, right](ui::Handler base::Output::*command) {
    return [this, left, right, command] { ((RG3.index() == 1 ? right : left).*command)(); };
  };
  window.setOutput({chosen(&base::Output::print), chosen(&base::Output::copy), chosen(&base::Output::save)});
  onEnter = [this] { show(); };
  onRepaint = [this] { PB13.invalidate(); };
  figure_.setColumns(3);
  CL1.setChecked(kPointItem, true);
  CL1.setChecked(kAxesItem, true);
  PB12.onMouseDown = [this](const ui::MouseEvent& event) { PB12MD(event); };
  PB12.onMouseMove = [this](const ui::MouseEvent& event) { PB12MM(event); };
  PB12.onMouseUp = [this](const ui::MouseEvent& event) { PB12MU(event); };
  stopComputation = [this] {
    if (!Timer5.running()) return false;
    D25C();
    return true;
  };
  konformpunkt.dragged = false;
}

std::string ConformalPage::term() const {
  std::string text = E18.text();
  numbers::komplextermvorbereiten(text);
  return text;
}

std::string ConformalPage::termProblem() const { return numbers::komplextermfehler(E18.text(), "F(Z)"); }

void ConformalPage::show() {
  D24C();
  if (const std::string problem = termProblem(); !problem.empty()) throw platform::ConversionError(problem);
}

std::optional<Complex> ConformalPage::image(Complex z) const {
  numbers::komplexfehler = numbers::kKomplexGueltig;
  const Complex w = numbers::komplextermwert(term_, z);
  if (numbers::komplexfehler != numbers::kKomplexGueltig) return std::nullopt;
  return w;
}

void ConformalPage::PB12Paintwmf(ui::Canvas& canvas, int width, int height) const {
  const PlaneGeometry plane(width, height);
  prepare(canvas);
  canvas.pen = ui::Pen(ui::kRed);
  drawSourceFigure(canvas, figure(), plane);
  const double x = plane.cx + konformpunkt.px, y = plane.cy + konformpunkt.py;
  if (ticked(kRaysItem)) {
    canvas.pen = ui::Pen(kMagenta);
    for (int k = -12; k <= 12; ++k) {
      const double angle = 15 * k * std::numbers::pi / 180;
      canvas.line(std::nearbyint(x), std::nearbyint(y), std::nearbyint(x + 6 * plane.s * std::cos(angle)),
                  std::nearbyint(y - 6 * plane.s * std::sin(angle)));
    }
  }
  if (ticked(kAxesItem)) drawComplexAxes(canvas, plane, 1);
  if (ticked(kPointItem)) pointDot(canvas, x, y);
}

void ConformalPage::PB13Paintwmf(ui::Canvas& canvas, int width, int height) const {
  const PlaneGeometry own(width, height);
  prepare(canvas);
  if (const std::string problem = termProblem(); !problem.empty()) {
    // No image of a function nobody typed; the sentence says what to mend.
    canvas.font.color = ui::kRed;
    base::writeNote(canvas, 10, 10, width - 20, problem);
    return;
  }
  term_ = term();
  const double dx = Rx13.value() / 10.0;
  const Complex zP = sourceNumber(konformpunkt, own);
  const auto map = [this](Complex z) { return image(z); };
  const auto draw = [&](const std::vector<std::vector<Complex>>& curves, ui::Color colour) {
    canvas.pen = ui::Pen(colour);
    for (const std::vector<ui::Vec2>& line : imagePolylines(map, curves, own, zoomfaktor)) canvas.polyline(line);
  };
  draw(sampledFigure(figure(), dx), ui::kBlue);
  if (ticked(kRaysItem)) draw(sampledRays(dx, zP), kGreen);
  if (ticked(kAxesItem)) drawComplexAxes(canvas, own, zoomfaktor);
  if (ticked(kPointItem)) {
    if (const std::optional<Complex> w = image(zP)) {
      const double x = own.cx + own.u * w->real() / zoomfaktor, y = own.cy - own.u * w->imag() / zoomfaktor;
      if (std::abs(x) < 1000 && std::abs(y) < 1000) pointDot(canvas, x, y);
    }
  }
}

void ConformalPage::D24C() {
  PB12.invalidate();
  PB13.invalidate();
}

void ConformalPage::D25C() {
  if (Timer5.running()) {
    Timer5.stop();
    D25.setCaption("Simulation");
  } else {
    Timer5.start(20);
    D25.setCaption("Abbruch");
  }
  konformpunkt.directionSet = false;
}

void ConformalPage::Timer5Timer() {
  moveConformalPoint(konformpunkt, static_cast<ConformalMotion>(RG2.index()), PB12.width(), PB12.height());
  D24C();
}

bool ConformalPage::nearPoint(const ui::MouseEvent& event) const {
  const PlaneGeometry plane(PB12.width(), PB12.height());
  return std::abs(plane.cx + konformpunkt.px - event.x) < 5 && std::abs(plane.cy + konformpunkt.py - event.y) < 5;
}

void ConformalPage::PB12MD(const ui::MouseEvent& event) {
  if (nearPoint(event)) konformpunkt.dragged = true;
}

void ConformalPage::PB12MM(const ui::MouseEvent& event) {
  PB12.setCursor(nearPoint(event) ? ui::Cursor::Hand : ui::Cursor::Default);
  if (!konformpunkt.dragged) return;
  const PlaneGeometry plane(PB12.width(), PB12.height());
  konformpunkt.px = event.x - plane.cx;
  konformpunkt.py = event.y - plane.cy;
  D24C();
}

void ConformalPage::PB12MU(const ui::MouseEvent& event) {
  if (!konformpunkt.dragged) return;
  PB12MM(event);
  konformpunkt.dragged = false;
}

const base::PageRegistration<ConformalPage> registration({.program = Tfsortier::kProgram,
                                                          .page = Tfsortier::kConformal,
                                                          .title = "Konforme Abbildungen",
                                                          .helpContext = 791});

}  // namespace topics::collections
