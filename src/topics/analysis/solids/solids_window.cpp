#include "topics/analysis/solids/solids_window.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/output.h"
#include "base/page_window.h"
#include "base/resources.h"
#include "platform/files.h"
#include "platform/ui/dialogs.h"
#include "terms/term_state.h"

namespace topics::analysis {
namespace {

/// The solid starts turned about the x axis by 198°, so that it is seen a little from above.
constexpr double kStartTurn = 1.1 * std::numbers::pi;
/// Mouse pixels to the radian.
constexpr double kMouseTurn = 80;
constexpr int kEditorMargin = 5;
/// The examples' body colour ($BBGGRR): yellow.
constexpr int kStartColor = 0x00FFFF;

const ui::FileDialog kFileDialog{.filter = "Rotationskörper (*.ren)|*.ren", .defaultExtension = "ren"};

int colorValue(ui::Color color) { return color.red() | color.green() << 8 | color.blue() << 16; }

}  // namespace

Troform::Troform()
    : ToolWindow({.title = "Rotationskörper", .helpContext = kHelpContext, .outputMenu = "Abbildung"}),
      profile_(emptyProfile(RevolutionProfile::kPoints - 1, kStartColor)),
      steps_(colorSteps(kStartColor, RevolutionProfile::kPoints - 1)) {
  for (ui::MenuItem* item : {static_cast<ui::MenuItem*>(&turnX_), static_cast<ui::MenuItem*>(&turnY_),
                             static_cast<ui::MenuItem*>(&colour_), static_cast<ui::MenuItem*>(&aboveOutput_)}) {
    item->setOrder(-1);
  }
  setOutput(base::outputOf(PB1));
  PB1.onMouseDown = [this](const ui::MouseEvent& mouse) { viewDown(mouse); };
  PB1.onMouseMove = [this](const ui::MouseEvent& mouse) { viewMove(mouse); };
  PB1.onMouseUp = [this](const ui::MouseEvent&) { turning_ = moving_ = false; };
  PB2.onMouseDown = [this](const ui::MouseEvent& mouse) { editorDown(mouse); };
  PB2.onMouseMove = [this](const ui::MouseEvent& mouse) { editorMove(mouse); };
  PB2.onMouseUp = [this](const ui::MouseEvent&) { dragged_.reset(); };
  modell_.lightPos = {10.0 * Rx5.value(), -10.0 * Rx6.value(), 0};
  beispielliste_ = base::textlisteladen("wrota");
  for (const std::string& name : exampleNames(beispielliste_)) CB2.add(name);
  CB2.setIndex(0);
  if (rotaausintegral) {
    const IntegralProfile solid =
        integralProfile(terms::termspeicher.terme[1], terms::termspeicher.terme[2], rotaanfang, rotaende, kStartColor);
    profile_ = solid.profile;
    std::array<double, RevolutionProfile::kPoints> heights{};
    for (int i = 0; i < RevolutionProfile::kPoints; ++i) heights[i] = profile_.height[i];
    startModel(heights, solid.exact, 64);
    for (ui::Control* control : std::initializer_list<ui::Control*>{&CB2, &D3, &tb2, &tb2Caption_}) {
      control->setVisible(false);
    }
    S2.setVisible(false);
  } else {
    // The first example, so that the window shows at once what it is for.
    CB2.setIndex(std::min(1, CB2.count() - 1));
    LB1C();
  }
}

void Troform::showForIntegral(double a, double b) {
  rotaanfang = a;
  rotaende = b;
  rotaausintegral = true;
  struct Reset {
    ~Reset() { rotaausintegral = false; }
  } reset;
  Troform().showModal();
}

base::Vec3 Troform::centre() const { return {PB1.width() / 2.0, (PB1.height() - 80) / 2.0, double(tiefe_)}; }

void Troform::startModel(std::span<const double> heights, std::span<const double> radii, int segments) {
  const std::vector<int> colors = bandColors(steps_, static_cast<int>(heights.size()) + 1);
  modell_.buildRevolution(heights, radii, colors, segments);
  modell_.position = {0, 160, 0};
  modell_.moveTo(centre());
  modell_.rotate(T3DModel::kAxisX, kStartTurn);
  PB1.invalidate();
}

void Troform::D1C() {
  std::vector<double> heights, radii;
  for (int i = 0; i <= profile_.highest; ++i) {
    heights.push_back(profile_.height[i] + 0.1);
    radii.push_back(profile_.radius[i] + 0.1);
  }
  startModel(heights, radii, std::clamp(tb1.value(), 3, 32));
}

void Troform::useProfile(const RevolutionProfile& profile) {
  profile_ = profile;
  steps_ = colorSteps(profile_.color, profile_.highest);
  PB2.invalidate();
  D1C();
}

void Troform::renderView() {
  if (render_.size() != PB1.size()) {
    render_ = ui::Bitmap(PB1.size());
    modell_.moveTo({centre().x, centre().y, modell_.position.z});
  }
  modell_.clearRender(render_);
  modell_.draw(render_);
  PB1.canvas().draw(0, 0, render_);
}

void Troform::paintEditor() {
  ui::Canvas& canvas = PB2.canvas();
  const int h = PB2.height();
  const auto at = [&](int i) {
    return ui::Vec2(profile_.radius[i] + kEditorMargin, h - (profile_.height[i] + kEditorMargin));
  };
  std::vector<ui::Vec2> points;
  for (int i = 0; i <= profile_.highest; ++i) points.push_back(at(i));
  canvas.pen = {ui::kBlack, 1};
  canvas.polyline(points);
  canvas.brush = ui::Brush::clear();
  for (const ui::Vec2& point : points) canvas.ellipse(point.x - 2, point.y + 2, point.x + 3, point.y - 3);
}

void Troform::editorDown(const ui::MouseEvent& mouse) {
  dragged_.reset();
  const int h = PB2.height();
  for (int i = 0; i <= profile_.highest; ++i) {
    if (std::abs(mouse.x - profile_.radius[i] - kEditorMargin) < 5 &&
        std::abs(mouse.y - (h - profile_.height[i] - kEditorMargin)) < 5) {
      dragged_ = i;
    }
  }
  if (dragged_) stopTurning();
}

void Troform::editorMove(const ui::MouseEvent& mouse) {
  if (!dragged_ || !mouse.left) return;
  // Clamped to the editor, so that a point stays where it can be grabbed again.
  profile_.radius[*dragged_] = std::clamp(mouse.x - kEditorMargin, 0, PB2.width() - 2 * kEditorMargin);
  PB2.invalidate();
  D1C();
}

void Troform::viewDown(const ui::MouseEvent& mouse) {
  turning_ = mouse.button == ui::MouseButton::Left;
  moving_ = !turning_;
  last_ = mouse.position();
}

void Troform::viewMove(const ui::MouseEvent& mouse) {
  if (!mouse.left && !mouse.right) turning_ = moving_ = false;
  if (turning_) {
    modell_.rotate(T3DModel::kAxisY, (last_.x - mouse.x) / kMouseTurn);
    modell_.rotate(T3DModel::kAxisX, (mouse.y - last_.y) / kMouseTurn);
  } else if (moving_) {
    modell_.moveTo({std::trunc(modell_.position.x) + mouse.x - last_.x,
                    std::trunc(modell_.position.y) + mouse.y - last_.y, double(tiefe_)});
  } else {
    return;
  }
  last_ = mouse.position();
  PB1.invalidate();
}

void Troform::turn(int axis, double angle) {
  modell_.rotate(axis, angle);
  PB1.invalidate();
}

void Troform::D2C() {
  if (Timer1.running()) {
    stopTurning();
  } else {
    Timer1.start(20);
    D2.setCaption("Stopp");
  }
}

void Troform::stopTurning() {
  Timer1.stop();
  D2.setCaption("Drehung");
}

void Troform::tick() {
  modell_.rotate(T3DModel::kAxisY, 1.0 / (100 - Rx7.value()));
  modell_.rotate(T3DModel::kAxisX, 1.0 / (100 - Rx4.value()));
  PB1.invalidate();
}

void Troform::T2C() {
  modell_.lightPos = {10.0 * Rx5.value(), -10.0 * Rx6.value(), 0};
  PB1.invalidate();
}

void Troform::T1C() {
  const int points = std::clamp(tb2.value(), 3, 32);
  useProfile(emptyProfile(points, profile_.color));
}

void Troform::D3C() {
  const int c = profile_.color;
  const std::optional<ui::Color> chosen = ui::colorDialog(ui::Color(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
  if (!chosen) return;
  RevolutionProfile coloured = profile_;
  coloured.color = colorValue(*chosen);
  useProfile(coloured);
}

void Troform::TB3C() {
  tiefe_ = (81 - tb3.value()) * 25 - 24;
  modell_.moveTo({modell_.position.x, modell_.position.y, double(tiefe_)});
  PB1.invalidate();
}

void Troform::CB1C() {
  modell_.backColor = CB1.checked() ? ui::kBlack : ui::kWhite;
  PB1.invalidate();
}

void Troform::LB1C() {
  if (CB2.index() <= 0) return;
  useProfile(exampleProfile(beispielliste_, CB2.item(CB2.index())));
}

void Troform::neu() {
  stopTurning();
  tb2.setValue(RevolutionProfile::kPoints - 1);
  useProfile(emptyProfile(RevolutionProfile::kPoints - 1, profile_.color));
}

void Troform::S2C() {
  stopTurning();
  const std::optional<ui::FileChoice> choice = ui::openFileDialog(kFileDialog);
  if (!choice) return;
  const platform::Lines lines = platform::readLines(choice->path, {.bytes = 1 << 16, .lines = 1000});
  const RevolutionProfile profile = parseProfile(lines);
  base::checkEndOfData(lines, profileLines(profile).size());
  useProfile(profile);
}

void Troform::S3C() {
  stopTurning();
  if (const std::optional<ui::FileChoice> choice = ui::saveFileDialog(kFileDialog)) {
    platform::writeDataLines(choice->path, profileLines(profile_));
  }
}

}  // namespace topics::analysis
