#include "topics/simulations/space_curves/space_curve_window.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/ui/canvas.h"

namespace topics::simulations {
namespace {

const ui::Color kCurveColor{0, 0, 255};
constexpr int kCube = 0;

}  // namespace

Tf11bezier::Tf11bezier() : ToolWindow({.title = "Räumliche Bézier-Kurven", .helpContext = kHelpContext}) {
  // These buttons change only the view, so the wheel may press them.
  S8.zoomsWithWheel();
  S9.zoomsWithWheel();
  S8.setHint("Vergrößern");
  S9.setHint("Verkleinern");
  S1.setHint("Grundeinstellung");
  LB1.setItems({kSpaceSolidNames.begin(), kSpaceSolidNames.end()});
  LB1.onClick = [this] {
    Timer1.stop();
    D2.setCaption("Rotation");
    B1C();
  };
  for (ui::ListBox* list : {&LB2, &LB3}) list->onClick = [this] { PB1.invalidate(); };
  PB1.setCursor(ui::Cursor::Hand);
  PB1.onMouseDown = [this](const ui::MouseEvent& event) {
    if (event.button != ui::MouseButton::Left) return;
    dragging_ = true;
    dragFrom_ = event.position();
    PB1.setCursor(ui::Cursor::Move);
  };
  PB1.onMouseMove = [this](const ui::MouseEvent& event) {
    if (!dragging_ || event.position() == dragFrom_) return;
    scene_.rechnen(dragFrom_.x - event.x, dragFrom_.y - event.y, 0);
    dragFrom_ = event.position();
    PB1.invalidate();
  };
  PB1.onMouseUp = [this](const ui::MouseEvent&) {
    dragging_ = false;
    dragFrom_ = {};
    PB1.setCursor(ui::Cursor::Hand);
  };
  setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { zeichnenx(canvas); }));
  setEnterAction([this] { PB1.invalidate(); });
  onCloseQuery = [this] {
    Timer1.stop();
    return true;
  };
  if (base::seitenwahl == 1) RG1.setIndex(1);
  RG1C();
}

void Tf11bezier::RG1C() {
  const bool lissajous = lissajousMode();
  setTitle(lissajous ? "Räumliche Lissajous-Figuren" : "Räumliche Bézier-Kurven");
  P2.setVisible(!lissajous);
  P5.setVisible(lissajous);
  LB1.setIndex(kCube);
  B1C();
  if (lissajous) scene_.rechnen(s1, s2, s3);
}

void Tf11bezier::B1C() {
  scene_.load(std::max(LB1.index(), 0));
  const int count = int(scene_.corners().size());
  std::vector<std::string> pairs;
  for (int i = 0; i < count; ++i)
    for (int j = 0; j < count; ++j)
      if (j != i) pairs.push_back(fmt::format("{} ; {}", i, j));
  LB2.setItems(pairs);
  LB3.setItems(pairs);
  // A few curves at once: from corner 0 to the last, and from corner 1 to the last, over two pairs of controls.
  if (count > 2) {
    LB2.setSelected(count - 2, true);
    LB2.setSelected(count - 1 + count - 2, true);
    LB3.setSelected(count - 1 + 0, true);
    LB3.setSelected(2 * (count - 1) + 2, true);
  }
  PB1.invalidate();
}

void Tf11bezier::D2C() {
  if (Timer1.running()) {
    Timer1.stop();
    D2.setCaption("Rotation");
    return;
  }
  if (s1 == 0 && s2 == 0 && s3 == 0) s3 = 0.25;
  D2.setCaption("Abbruch");
  Timer1.start(kStepMs);
}

void Tf11bezier::TimerStep() {
  scene_.rechnen(s1, s2, s3);
  PB1.invalidate();
}

void Tf11bezier::stepsChanged() {
  s1 = t3.value() * 0.25;
  s2 = t4.value() * 0.25;
  s3 = t5.value() * 0.25;
  PB1.invalidate();
}

void Tf11bezier::selectAll(ui::ListBox& list, bool selected) {
  for (int i = 0; i < list.count(); ++i) list.setSelected(i, selected);
  PB1.invalidate();
}

void Tf11bezier::zoom(double factor) {
  scene_.zoom(factor);
  PB1.invalidate();
}

void Tf11bezier::zeichnenx(ui::Canvas& canvas) {
  const auto saved = canvas.save();
  canvas.fillRect(canvas.bounds(), ui::Brush(ui::kWhite));
  canvas.brush = ui::Brush::clear();
  const ui::Vec2 centre{double(canvas.width() / 2), double(canvas.height() / 2)};
  // A solid reaches 270 pixels from the centre; a small picture shows it smaller.
  const double fit = std::min(1.0, (std::min(canvas.width(), canvas.height()) / 2.0 - 10) / 290);
  if (fit < 1 && fit > 0) {
    canvas.translate(centre);
    canvas.scale(fit);
    canvas.translate({-centre.x, -centre.y});
  }
  if (lissajousMode()) {
    drawLissajous(canvas, centre);
  } else {
    drawFaces(canvas, centre);
    drawBezierCurves(canvas, centre);
  }
}

void Tf11bezier::drawFaces(ui::Canvas& canvas, ui::Vec2 centre) {
  const ui::Color pen = lissajousMode() || CB2.checked() ? ui::kBlack : ui::kWhite;
  const std::vector<Vec3>& corners = scene_.corners();
  const auto at = [&](int k) {
    return ui::Vec2{std::round(corners[k].x) + centre.x, std::round(corners[k].y) + centre.y};
  };
  for (const std::vector<int>& face : scene_.faces()) {
    if (face.empty()) continue;
    canvas.pen = {pen};
    std::vector<ui::Vec2> outline;
    for (int k : face) outline.push_back(at(k));
    outline.push_back(outline.front());
    canvas.polyline(outline);
  }
  if (lissajousMode()) return;
  for (int k = 0; k < int(corners.size()); ++k) {
    const ui::Vec2 p = at(k);
    if (CB1.checked()) {
      canvas.pen = {ui::kBlack, 1};
      canvas.brush = ui::Color{255, 255, 0};
      canvas.ellipse(p.x - 4, p.y - 4, p.x + 5, p.y + 5);
      canvas.brush = ui::Brush::clear();
    }
    if (CB3.checked()) canvas.textOut(p.x + 5, p.y + 5, std::to_string(k));
  }
}

void Tf11bezier::drawBezierCurves(ui::Canvas& canvas, ui::Vec2 centre) {
  // The picture follows every keystroke, so a bound that is no number in range is named in it.
  double bounds[2] = {};
  for (const ui::Edit* field : {&E1, &E2}) {
    const base::FieldReading reading = base::readFieldText(field->text(), field->fieldRule(), base::fieldName(*field));
    if (!reading.taken()) {
      canvas.font.color = {192, 0, 0};
      canvas.textBlock({10, 10}, canvas.width() - 20, reading.refusal);
      return;
    }
    bounds[field == &E1 ? 0 : 1] = reading.value;
  }
  const double ta = bounds[0], tb = bounds[1];
  const std::vector<Vec3>& corners = scene_.corners();
  const int count = int(corners.size());
  canvas.pen = {kCurveColor};
  int drawn = 0;
  for (int e = 0; e < LB2.count() && drawn < kMostCurves; ++e) {
    if (!LB2.selected(e)) continue;
    const auto [i, j] = cornerPair(LB2.item(e));
    for (int c = 0; c < LB3.count() && drawn < kMostCurves; ++c) {
      if (!LB3.selected(c)) continue;
      const auto [k, l] = cornerPair(LB3.item(c));
      if (std::max({i, j, k, l}) >= count || std::min({i, j, k, l}) < 0) continue;
      std::vector<ui::Vec2> curve = bezierCurve(corners[i], corners[k], corners[l], corners[j], ta, tb);
      for (ui::Vec2& p : curve) p = p + centre;
      canvas.polyline(curve);
      ++drawn;
    }
  }
}

void Tf11bezier::drawLissajous(ui::Canvas& canvas, ui::Vec2 centre) {
  if (CB4.checked()) drawFaces(canvas, centre);
  const Lissajous figure{.fx = rxx.value() / 50.0,
                         .fy = rxy.value() / 50.0,
                         .fz = rxz.value() / 50.0,
                         .phase = rxp.value() * std::numbers::pi / 180,
                         .end = rxi.value() * std::numbers::pi,
                         .step = std::max(rxg.value(), 0.01)};
  std::vector<ui::Vec2> curve = lissajousCurve(figure, scene_.rotation(), scene_.scale());
  for (ui::Vec2& p : curve) p = p + centre;
  canvas.pen = {kCurveColor};
  canvas.polyline(curve);
}

}  // namespace topics::simulations
