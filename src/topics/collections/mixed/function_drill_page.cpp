#include "topics/collections/mixed/function_drill_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "platform/checked.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen_position.h"
#include "plot/axes.h"
#include "plot/commands.h"
#include "plot/mapping.h"
#include "plot/options.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

const ui::Color kTemplateFill(240, 240, 240), kTemplateLine(0, 0, 255);

constexpr char kCurveInstructions[] =
    "Ziehen Sie den gelben Punkt, bis die Schablone den Graphen der Funktion zeigt. Nach unten geöffnete Parabeln "
    "und gespiegelte Sinuskurven brauchen die gedrehte Schablone.";
constexpr char kLineInstructions[] =
    "Ziehen Sie die beiden gelben Punkte auf den Graphen der Funktion: Beide müssen höchstens 0,2 Einheiten "
    "neben ihm liegen.";

/// Whether the mouse is within 5 pixels of a handle.
bool near(ui::Point handle, int x, int y) { return std::abs(handle.x - x) < 6 && std::abs(handle.y - y) < 6; }

}  // namespace

FunctionDrillPage::FunctionDrillPage(base::PageWindow& window, Kind kind)
    : CollectionPage(window, {.zoom = true, .grid = true}), kind_(kind) {
  window.setOutput(
      base::vectorOutput(pb15, [this](ui::Canvas& canvas) { pb15Paintwmf(canvas, pb15.width(), pb15.height()); }));
  onEnter = [this] { D10C(); };
  onRepaint = [this] { pb15.invalidate(); };
  onResetView = [this] { verschiebung_ = 0; };
  pb15.onMouseDown = [this](const ui::MouseEvent& event) { pb15MD(event); };
  pb15.onMouseMove = [this](const ui::MouseEvent& event) { pb15MM(event); };
  pb15.onMouseUp = [this](const ui::MouseEvent& event) { pb15MU(event); };
  P11.setVisible(curves());
  L39.setCaption(curves() ? kCurveInstructions : kLineInstructions);
  LB6.setItems({kDrillFunctionTypes.begin(), kDrillFunctionTypes.end()});
  LB6.setIndex(curves() && base::unterwahl == 1 ? 5 : 1);
  funktionstyp_ = LB6.index();
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  // A first function to place shows at once what the page is for; the test starts with "Test starten".
  question_ = curves() ? curveQuestion(funktionstyp_) : lineQuestion();
}

ui::Vec2 FunctionDrillPage::worldOf(ui::Point handle) const {
  return {(handle.x - width_ / 2.0) / einheit_ + verschiebung_, (height_ / 2.0 - handle.y) / einheit_};
}

void FunctionDrillPage::LB6C() {
  funktionstyp_ = LB6.index();
  question_ = curveQuestion(funktionstyp_);
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  pb15.invalidate();
}

void FunctionDrillPage::D12C() {
  schablonegedreht_ = !schablonegedreht_;
  pb15.invalidate();
}

void FunctionDrillPage::shiftView(double units) {
  verschiebung_ += units;
  pb15.invalidate();
}

void FunctionDrillPage::D11C() {
  ++anzahlfragen_;
  D10.setEnabled(true);
  D13.setEnabled(true);
  D11.setEnabled(false);
  LB6.setEnabled(false);
  funktionstyp_ = std::max(LB6.index(), 0);
  question_ = curves() ? curveQuestion(funktionstyp_) : lineQuestion();
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  pb15.invalidate();
}

bool FunctionDrillPage::rightAnswer() const {
  if (!curves()) {
    return lineAnswerRight(question_, worldOf(punkt1_), worldOf(punkt2_), punkt1_.x - punkt2_.x);
  }
  ui::Vec2 handle = worldOf(punkt1_);
  if (funktionstyp_ < kFirstSineType) {
    handle.y = (height_ / 2.0 - punkt1_.y + (schablonegedreht_ ? 50 : -50)) / einheit_;
  } else {
    handle.y = (height_ / 2.0 - punkt1_.y + einheit_ / 2) / einheit_;
  }
  return curveAnswerRight(question_, funktionstyp_, handle, schablonegedreht_);
}

void FunctionDrillPage::updateScore() {
  L56.setCaption(std::to_string(anzahlrichtig_) + " von " + std::to_string(anzahlfragen_) + " Funktionen");
}

void FunctionDrillPage::D10C() {
  if (!D10.enabled() || drag1_ || drag2_) return;
  const bool right = rightAnswer();
  if (right) ++anzahlrichtig_;
  updateScore();
  // The true graph: second in the plot list after a right answer, third (another colour) after a wrong one.
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  if (!right) base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(question_.term);
  pb15.repaint();
  const bool more = anzahlfragen_ < rx2.value();
  if (right && more) {
    ui::showMessage("Graph der Funktion richtig eingezeichnet!");
  } else if (!right) {
    ui::showMessageAt("Der eingezeichnete Ort der Funktion ist leider falsch!",
                      ui::toScreen(window(), {base::fensterbreite - 330, base::fensterhoehe - 180}));
  }
  if (more) {
    D11C();
  } else {
    finish(" Funktionen wurden erkannt.");
  }
}

void FunctionDrillPage::D13C() { finish(" Funktionen wurden richtig erkannt."); }

void FunctionDrillPage::finish(std::string_view wording) {
  D11.setEnabled(true);
  LB6.setEnabled(true);
  D10.setEnabled(false);
  D13.setEnabled(false);
  const std::string report = std::to_string(anzahlrichtig_) + " von " + std::to_string(anzahlfragen_) +
                             std::string(wording) + "\nDas entspricht einer Note " +
                             drillGrade(anzahlrichtig_, anzahlfragen_) + "!";
  anzahlfragen_ = anzahlrichtig_ = 0;
  ui::showMessage(report);
}

void FunctionDrillPage::pb15MD(const ui::MouseEvent& event) {
  drag1_ = near(punkt1_, event.x, event.y);
  drag2_ = !curves() && near(punkt2_, event.x, event.y);
}

void FunctionDrillPage::pb15MM(const ui::MouseEvent& event) {
  if (!drag1_ && !drag2_) return;
  ui::Point& handle = drag1_ ? punkt1_ : punkt2_;
  handle = {std::clamp(event.x, 1, std::max(pb15.width() - 1, 1)),
            std::clamp(event.y, 1, std::max(pb15.height() - 1, 1))};
  pb15.invalidate();
}

void FunctionDrillPage::pb15MU(const ui::MouseEvent& event) {
  if (!drag1_ && !drag2_) return;
  pb15MM(event);
  (drag1_ ? drag1_ : drag2_) = false;
}

ui::Bitmap FunctionDrillPage::templateBitmap() const {
  const double e = einheit_;
  if (funktionstyp_ < kFirstSineType) {
    ui::Bitmap bitmap(300, 450);
    ui::Canvas& c = bitmap.canvas();
    c.clear();
    c.pen = ui::Pen(kTemplateLine);
    const double vertexY = schablonegedreht_ ? 0 : 449, sign = schablonegedreht_ ? 1 : -1;
    std::vector<ui::Vec2> left, right;
    for (int i = 0; i <= 150; ++i) {
      const double y = std::nearbyint(vertexY + sign * (i / e) * (i / e) * e);
      left.emplace_back(150 - i, y);
      right.emplace_back(150 + i, y);
    }
    c.polyline(left);
    c.polyline(right);
    const double chordY = std::clamp(right.back().y, 0.0, 449.0);
    const double s = std::nearbyint(std::sqrt(450 / e) * e);
    c.line(150 - s, chordY, 150 + s + 1, chordY);
    c.brush = ui::Brush(kTemplateFill);
    c.floodFill({150, static_cast<int>(chordY - 2 * sign)}, ui::kWhite, ui::FillMode::Surface);
    c.line(150, chordY, 150, vertexY);
    c.brush = ui::Brush::clear();
    c.font = ui::Font{.name = "Verdana", .size = 9};
    c.textOut(160, chordY + (schablonegedreht_ ? -30 : 10), "y=x²");
    return bitmap;
  }
  const bool doubled = funktionstyp_ >= 7;
  const int width = std::max(1, platform::roundClamped(4 * std::numbers::pi * e, 1, 20000));
  const int height = std::max(1, platform::roundClamped(2.5 * e, 1, 20000));
  ui::Bitmap bitmap(width, height);
  ui::Canvas& c = bitmap.canvas();
  c.clear();
  c.pen = ui::Pen(kTemplateLine);
  std::vector<ui::Vec2> curve = {{0, e}};
  for (int x = 1; x <= width; ++x) {
    const double t = doubled ? 2 * x : x;
    curve.emplace_back(x, std::nearbyint(e + (schablonegedreht_ ? 1 : -1) * e * std::sin(t / e)));
  }
  c.polyline(curve);
  c.polyline({{0, e}, {0, height - 1.0}, {width - 1.0, height - 1.0}, {width - 1.0, e}});
  c.brush = ui::Brush(kTemplateFill);
  c.floodFill({10, std::min(platform::roundClamped(2 * e), height - 2)}, ui::kWhite, ui::FillMode::Surface);
  c.brush = ui::Brush::clear();
  c.font = ui::Font{.name = "Verdana", .size = 9};
  c.textOut(2 * std::numbers::pi * e - 56, height - 20,
            std::string("y=") + (schablonegedreht_ ? "-" : " ") + (doubled ? "sin 2x" : "sin x"));
  return bitmap;
}

void FunctionDrillPage::drawLineThroughHandles(ui::Canvas& canvas, int width, int height) const {
  canvas.pen = ui::Pen(kTemplateLine, CB12.checked() ? 2 : 1);
  if (punkt1_.x == punkt2_.x) {
    canvas.line(punkt1_.x, 0, punkt1_.x, height);
    return;
  }
  const double slope = static_cast<double>(punkt2_.y - punkt1_.y) / (punkt2_.x - punkt1_.x);
  // The line as far as it stays within 100 pixels beside and 95 above and below the picture.
  double left = -100, right = width + 100.0;
  const auto yAt = [&](double x) { return punkt1_.y + slope * (x - punkt1_.x); };
  const double top = -95, bottom = height + 95.0;
  if (slope != 0) {
    const double xTop = punkt1_.x + (top - punkt1_.y) / slope, xBottom = punkt1_.x + (bottom - punkt1_.y) / slope;
    left = std::max(left, std::min(xTop, xBottom));
    right = std::min(right, std::max(xTop, xBottom));
  }
  canvas.line(left, yAt(left), right, yAt(right));
}

void FunctionDrillPage::drawCoordinates(ui::Canvas& canvas) const {
  const auto number = [](double v) { return base::zahlzutext(v, 1, 1); };
  canvas.font.color = ui::kBlack;
  if (!curves()) {
    canvas.brush = ui::Brush::clear();
    for (const ui::Point handle : {punkt1_, punkt2_}) {
      const ui::Vec2 w = worldOf(handle);
      canvas.textOut(handle.x, handle.y - 25, "(" + number(w.x) + ";" + number(w.y) + ")", ui::Anchor::Top);
    }
    return;
  }
  const ui::Vec2 w = worldOf(punkt1_);
  if (funktionstyp_ < kFirstSineType) {
    const double y = (height_ / 2.0 - punkt1_.y + (schablonegedreht_ ? 50 : -50)) / einheit_;
    canvas.brush = ui::Brush(kTemplateFill);
    canvas.textOut(punkt1_.x, punkt1_.y + (schablonegedreht_ ? -76 : 60), "S(" + number(w.x) + ";" + number(y) + ")",
                   ui::Anchor::Center);
  } else {
    const double y = (height_ / 2.0 - punkt1_.y + einheit_ / 2) / einheit_;
    canvas.brush = ui::Brush::clear();
    canvas.textOut(punkt1_.x + 6, punkt1_.y - einheit_ / 2, "(" + number(w.x) + ";" + number(y) + ")");
  }
}

void FunctionDrillPage::pb15Paintwmf(ui::Canvas& canvas, int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  // The handles start where the template lies in sight, and a smaller picture keeps them there.
  if (!placed_ && width_ > 100 && height_ > 100) {
    punkt1_ = {width_ * 3 / 8, height_ * 9 / 16};
    punkt2_ = {width_ * 3 / 4, height_ * 3 / 8};
    placed_ = true;
  }
  for (ui::Point* handle : {&punkt1_, &punkt2_}) {
    handle->x = std::clamp(handle->x, 1, std::max(width_ - 10, 1));
    handle->y = std::clamp(handle->y, 1, std::max(height_ - 10, 1));
  }
  einheit_ = width_ / (18 * zoomfaktor);
  L54.setCaption("Funktion y = " + question_.text);
  canvas.clear();

  plot::intervallsichern();
  const double half = 9 * zoomfaktor, upper = static_cast<double>(height_) / width_ * half;
  plot::zeichenbereich.interval() = {-half + verschiebung_, half + verschiebung_, -upper, upper};
  plot::zeichenbereich.fitTo(width_, height_);
  canvas.brush = ui::Brush::clear();
  canvas.font = ui::Font{.name = "Verdana", .size = 9};
  plot::koordinatensystem(canvas);
  plot::options.showTerms = false;
  plot::options.lineWidth = CB12.checked() ? 2 : 1;
  plot::zeichnen(canvas);
  plot::intervallholen();

  if (curves()) {
    const ui::Bitmap shape = templateBitmap();
    const ui::Vec2 at = funktionstyp_ < kFirstSineType
                            ? ui::Vec2(punkt1_.x - 150, punkt1_.y - (schablonegedreht_ ? 50 : 400))
                            : ui::Vec2(punkt1_.x, punkt1_.y - 1.5 * einheit_);
    canvas.copyMode = ui::CopyMode::And;
    canvas.draw(at, shape);
    canvas.copyMode = ui::CopyMode::Copy;
  } else {
    drawLineThroughHandles(canvas, width_, height_);
  }
  canvas.pen = ui::Pen(ui::kBlack);
  canvas.brush = ui::Brush(ui::kYellow);
  for (const ui::Point handle : curves() ? std::vector{punkt1_} : std::vector{punkt1_, punkt2_}) {
    canvas.ellipse(handle.x - 4, handle.y - 5, handle.x + 5, handle.y + 4);
  }
  if (C1.checked()) drawCoordinates(canvas);
}

const base::PageRegistration<FunctionDrillPage> curvesRegistration({.program = Tfsortier::kProgram,
                                                                    .page = Tfsortier::kDrawingCurves,
                                                                    .title = "Übung Funktionen zeichnen",
                                                                    .helpContext = 574},
                                                                   FunctionDrillPage::Kind::Curves);
const base::PageRegistration<FunctionDrillPage> linesRegistration({.program = Tfsortier::kProgram,
                                                                   .page = Tfsortier::kDrawingLines,
                                                                   .title = "Lineare Funktionen zeichnen",
                                                                   .helpContext = 574},
                                                                  FunctionDrillPage::Kind::Lines);

}  // namespace topics::collections
