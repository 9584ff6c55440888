#include "topics/recreation/recreations/planimeter_page.h"

#include <cmath>
#include <numbers>
#include <string>

#include "base/list_loaders.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image_file.h"
#include "topics/recreation/recreations/recreations_window.h"

namespace topics::recreation {
namespace {

constexpr double kPi = std::numbers::pi;
const ui::Color kArmColor{255, 255, 128};
const ui::Color kFigureColor{214, 255, 189};
const ui::Color kWheelColor{240, 240, 240};
constexpr int kLakeGeneva = 6, kRuegen = 7;
/// Square kilometres per 100 square pixels of the two maps.
constexpr double kLakeScale = 3.904, kRuegenScale = 2.36;

/// A point (a, b) in the frame of the segment from s along its direction θ, shifted by dx.
ui::Vec2 inFrame(ui::Vec2 s, double theta, double a, double b, int dx) {
  return {std::nearbyint(s.x + a * std::cos(theta) + b * std::sin(theta) + dx),
          std::nearbyint(s.y - a * std::sin(theta) + b * std::cos(theta))};
}

}  // namespace

PlanimeterPage::PlanimeterPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::vectorOutput(pb13, [this](ui::Canvas& canvas) { pb13Paintwmf(canvas); }));
  Rx13.setStep(10);
  Rx13.setValue(400);
  armsPreset_ = true;
  stopComputation = [this] {
    if (!running_) return false;
    stopRequested_ = true;
    return true;
  };
  pb13.onMouseDown = [this](const ui::MouseEvent& event) { pb13MD(event); };
  pb13.onMouseMove = [this](const ui::MouseEvent& event) { pb13MM(event); };
  pb13.onMouseUp = [this](const ui::MouseEvent&) { drag_ = Drag::None; };
  coasts_ = base::textlisteladen("v007");
  onResize = [this] { fitPresetArms(); };
  // The square shows at once what the instrument measures.
  CB4.setIndex(1);
  CB4Change();
}

void PlanimeterPage::Rx13Change() {
  if (!fittingArms_) armsPreset_ = false;
  pb13.invalidate();
}

void PlanimeterPage::fitPresetArms() {
  if (!armsPreset_ || poleMoved_ || pb13.height() <= 0) return;
  // The pole stands 80 pixels above the bottom, and its arm rises at 80°; the joint keeps 20 pixels from the top.
  constexpr int kPreset = 400, kStep = 10;
  const double room = (pb13.height() - 100) / std::sin(instrument_.alpha);
  fittingArms_ = true;
  Rx13.setValue(std::min(kPreset, static_cast<int>(room) / kStep * kStep));
  fittingArms_ = false;
}

void PlanimeterPage::CB4Change() {
  ownPicture_.reset();
  L84.setVisible(CB4.index() == kLakeGeneva || CB4.index() == kRuegen);
  pb13.invalidate();
}

void PlanimeterPage::D14C() {
  const std::optional<ui::FileChoice> choice = ui::openFileDialog(
      {.title = "Bild laden", .filter = "GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp"});
  if (!choice) return;
  ownPicture_ = ui::loadImage(choice->path);
  CB4.setIndex(0);
  L84.setVisible(false);
  pb13.invalidate();
}

void PlanimeterPage::showReadouts() {
  const Planimeter& p = instrument_;
  L74.setCaption(base::zahlzutext2((p.alpha - p.alpha0) * 180 / kPi) + "°");
  L72.setCaption(base::zahlzutext(static_cast<double>(p.wheel) * kPi / 180, 1, 2));
  L73.setCaption(base::zahlzutext(p.areaUnits(), 1, 0) + " FE");
  if (CB4.index() == kLakeGeneva || CB4.index() == kRuegen) {
    const double scale = CB4.index() == kLakeGeneva ? kLakeScale : kRuegenScale;
    L84.setCaption((CB4.index() == kLakeGeneva ? "mit Faktor 3,9 km² = " : "mit Faktor 2,36 km² = ") +
                   base::zahlzutext(p.areaUnits() * scale, 1, 0) + " km²");
  }
}

void PlanimeterPage::drawFigure(ui::Canvas& canvas) const {
  const double w = canvas.width(), h = canvas.height();
  const double cx = std::floor(w / 2), c3 = std::floor(h / 3);
  canvas.brush = ui::Brush(kFigureColor);
  canvas.pen = {ui::kBlack};
  const int figure = CB4.index();
  if (figure == 1) canvas.rectangle(cx, c3, cx + 200, c3 + 200);
  if (figure == 2) canvas.ellipse(cx, c3, cx + 200, c3 + 200);
  if (figure == 3) canvas.chord({cx, c3, cx + 200, c3 + 200}, {cx, c3 + 100}, {cx + 200, c3 + 100});
  if (figure >= 4 && figure <= 7) {
    // The cardioid, the astroid and the two maps are drawn from the paths that trace them.
    canvas.polygon(demonstrationPath(figure, canvas.width(), canvas.height(), coasts_));
  }
  if (ownPicture_) canvas.draw(cx, std::floor(h / 4), *ownPicture_);
}

void PlanimeterPage::pb13Paintwmf(ui::Canvas& canvas) {
  const int w = canvas.width(), h = canvas.height(), shift = (w - 780) / 2;
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 8;
  if (CB16.checked()) {
    for (const auto& [step, colour] : {std::pair{10, ui::Color(192, 255, 255)}, {50, ui::Color(128, 255, 255)}}) {
      canvas.pen = {colour};
      for (int x = step; x <= w; x += step) canvas.line(x, 1, x, h);
      for (int y = step; y <= h; y += step) canvas.line(1, y, w, y);
    }
    canvas.pen = {ui::kBlack};
  }
  drawFigure(canvas);
  instrument_.length = Rx13.value();
  // The pole stands near the lower left corner until the user moves it.
  if (!poleMoved_) instrument_.pole = {120, static_cast<double>(h - 80)};
  showReadouts();
  drawInstrument(canvas, shift);
}

void PlanimeterPage::drawArm(ui::Canvas& canvas, ui::Vec2 s, ui::Vec2 e, const std::vector<ui::Vec2>& corners,
                             int dx) const {
  const double theta = std::atan2(s.y - e.y, e.x - s.x);
  std::vector<ui::Vec2> points;
  for (const ui::Vec2 c : corners) points.push_back(inFrame(s, theta, c.x, c.y, dx));
  canvas.polygon(points);
}

void PlanimeterPage::drawInstrument(ui::Canvas& canvas, int dx) const {
  const Planimeter& p = instrument_;
  const ui::Vec2 pole = p.pole, a = p.joint(), f = p.tracer();
  const auto arm = [&](ui::Vec2 s, ui::Vec2 e, std::initializer_list<ui::Vec2> corners, ui::Color colour) {
    const double l = std::hypot(e.x - s.x, e.y - s.y);
    std::vector<ui::Vec2> stretched;
    for (ui::Vec2 c : corners) stretched.emplace_back(c.x >= 1000 ? l + (c.x - 2000) : c.x, c.y);
    canvas.brush = ui::Brush(colour);
    drawArm(canvas, s, e, stretched, dx);
  };
  // Corners at x ≥ 1000 count from the far end: 2020 is ℓ + 20.
  canvas.pen = {ui::kBlack};
  arm(pole, a, {{-20, -10}, {-20, 10}, {2020, 10}, {2020, -10}}, kArmColor);
  const ui::Vec2 s = a + (f - a) * (2.0 / 3), e = a + (f - a) * (5.0 / 6);
  arm(s, e, {{-27, 28}, {-27, 32}, {2027, 32}, {2027, 28}}, kArmColor);
  arm(s, e, {{-28, 0}, {-28, 40}, {-25, 40}, {-25, 0}}, kArmColor);
  arm(s, e, {{2028, 0}, {2028, 40}, {2025, 40}, {2025, 0}}, kArmColor);
  arm(s, e, {{-20, 15}, {-20, 50}, {2020, 50}, {2020, 15}}, kWheelColor);
  const double theta = std::atan2(s.y - e.y, e.x - s.x);
  const double psi = std::atan2(pole.y - a.y, a.x - pole.x);
  for (int b = static_cast<int>(std::nearbyint(-360 - psi * 180 / kPi)); b <= 360; b += 5) {
    if (b > 15 && b < 50) canvas.line(inFrame(s, theta, -20, b, dx), inFrame(s, theta, 0, b, dx));
  }
  canvas.brush = ui::Brush::clear();
  canvas.textOut(inFrame(s, theta, 40, 32, dx), base::zahlzutextp(static_cast<double>(p.wheel) * kPi / 180, 1, 0),
                 ui::Anchor::Center);
  arm(a, f, {{-20, -10}, {-20, 10}, {2020, 10}, {2020, -10}}, kArmColor);

  const auto disc = [&](ui::Vec2 at, double r, ui::Color colour) {
    canvas.brush = ui::Brush(colour);
    canvas.ellipse(at.x + dx - r, at.y - r, at.x + dx + r + 1, at.y + r + 1);
  };
  canvas.pen = {ui::kBlack};
  disc(pole, 18, {255, 255, 0});
  disc(pole, 10, {0, 0, 255});
  canvas.brush = ui::Brush::clear();
  canvas.font.color = ui::kWhite;
  canvas.textOut(pole.x + dx, pole.y, "P", ui::Anchor::Center);
  disc(a, 4, ui::kBlack);
  disc(f, 8, {0, 0, 255});
  canvas.brush = ui::Brush::clear();
  canvas.textOut(f.x + dx, f.y, "F", ui::Anchor::Center);
  canvas.font.color = ui::kBlack;

  const ui::Vec2 d = a + (f - a) * 0.25;
  disc(d, 50, kWheelColor);
  const auto around = [&](double angle, double r) {
    return ui::Vec2(d.x + dx + r * std::cos(angle), d.y - r * std::sin(angle));
  };
  for (int i = 0; i < 360; i += 15) {
    canvas.line(around(p.alpha + i * kPi / 180, 48), around(p.alpha + i * kPi / 180, i % 90 == 0 ? 36 : 40));
  }
  canvas.brush = ui::Brush::clear();
  for (int i = 0; i < 360; i += 90) {
    canvas.textOut(around(p.alpha - p.alpha0 + i * kPi / 180, 25), std::to_string(i) + "°", ui::Anchor::Center);
  }
  disc(d, 4, ui::kBlack);
}

void PlanimeterPage::pb13MD(const ui::MouseEvent& event) {
  if (event.button == ui::MouseButton::Right) {
    instrument_.reset();
    pb13.invalidate();
    return;
  }
  const ui::Vec2 f = instrument_.tracer(), pole = instrument_.pole;
  const double x = event.x - dx();
  if (std::abs(x - f.x) < 10 && std::abs(event.y - f.y) < 10) drag_ = Drag::Tracer;
  if (std::abs(x - pole.x) < 10 && std::abs(event.y - pole.y) < 10) drag_ = Drag::Pole;
}

void PlanimeterPage::pb13MM(const ui::MouseEvent& event) {
  const ui::Vec2 at(event.x - dx(), event.y);
  if (drag_ == Drag::Tracer) instrument_.moveTracerTo(at);
  if (drag_ == Drag::Pole) {
    instrument_.pole = at;
    poleMoved_ = true;
  }
  if (drag_ != Drag::None) pb13.invalidate();
}

void PlanimeterPage::D13C() {
  if (running_) {
    stopRequested_ = true;
    return;
  }
  running_ = true;
  stopRequested_ = false;
  D13.setCaption("Stopp");
  D14.setEnabled(false);
  CB4.setEnabled(false);
  runDemonstration();
  running_ = false;
  D13.setCaption("Demonstration");
  D14.setEnabled(true);
  CB4.setEnabled(true);
  pb13.invalidate();
}

void PlanimeterPage::runDemonstration() {
  const std::vector<ui::Vec2> path = demonstrationPath(CB4.index(), pb13.width(), pb13.height(), coasts_);
  if (path.empty() || !fahrpunktsetzen(path.front())) return;
  for (std::size_t i = 1; i < path.size(); ++i) {
    if (!fahrpunktbewegen(path[i])) return;
  }
}

bool PlanimeterPage::fahrpunktsetzen(ui::Vec2 start) {
  const ui::Vec2 f = instrument_.tracer();
  previousTarget_ = {f.x + dx(), f.y};
  const ui::Vec2 from = previousTarget_;
  for (int k = 1; k <= 20; ++k) {
    if (!fahrpunktbewegen(from + (start - from) * (k / 20.0))) return false;
  }
  instrument_.reset();
  pb13.repaint();
  return ui::processMessagesNow() && !stopRequested_;
}

bool PlanimeterPage::fahrpunktbewegen(ui::Vec2 target) {
  if (target.x != previousTarget_.x || target.y != previousTarget_.y) {
    const ui::Vec2 from = previousTarget_;
    for (int k = 1; k <= 20; ++k) {
      const ui::Vec2 q = from + (target - from) * (k / 20.0) - ui::Vec2(dx(), 0);
      if (!instrument_.reaches(q)) return false;  // the figure lies out of reach
      instrument_.moveTracerTo(q);
    }
    previousTarget_ = target;
  }
  pb13.repaint();
  return ui::processMessagesNow() && !stopRequested_;
}

const base::PageRegistration<PlanimeterPage> registration(
    {.program = Taform1::kProgram, .page = 15, .title = "Polarplanimeter", .helpContext = 799});

}  // namespace topics::recreation
