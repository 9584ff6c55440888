// A pyramid or frustum turned about an axis in space, taken apart into the seven steps of the construction, in one
// of five parallel projections.

#include <cmath>
#include <numbers>

#include "base/drawing.h"
#include "base/field_reading.h"
#include "base/geometry.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/tool_button.h"
#include "platform/checked.h"
#include "platform/ui/controls.h"
#include "topics/functions/curve_topics/body_rotation.h"
#include "topics/functions/curve_topics/topics_window.h"

namespace topics::functions {
namespace {

using base::Vec3;

constexpr double kDegree = std::numbers::pi / 180;
constexpr ui::Color kGrey{128, 128, 128}, kRed{255, 0, 0}, kBlue{0, 0, 255};

/// Pixels per unit of the space pictures, kept for the whole run.
double raummassstab = 50;

class RotationPage : public TopicPage {
 public:
  explicit RotationPage(base::PageWindow& window) : TopicPage(window, {.zoom = false}) {
    // These buttons change only the view, so the wheel may press them.
    S35.zoomsWithWheel();
    S38.zoomsWithWheel();
    onRepaint = [this] { redraw(); };
    onEnter = [this] { D12C(); };
    animationStep = [this] { step(); };
    window.setOutput(base::vectorOutput(PB8, [this](ui::Canvas& canvas) { PaintBox1Px(canvas); }));
    LB6.setIndex(0);
    LB6C();
    // The start shows what the page is for: the body before (red) and after (blue) the full rotation.
    CB1.setChecked(true);
    D12C();
  }

 private:
  void redraw() { PB8.invalidate(); }
  Vec3 axisPoint() const { return {base::readNumber(E50), base::readNumber(E42), base::readNumber(E43)}; }
  Vec3 direction() const { return {base::readNumber(E44), base::readNumber(E45), base::readNumber(E46)}; }
  SpaceView view(const ui::Canvas& canvas) const {
    return {.projection = std::max(0, RG1.index()),
            .phase = phasenwinkel_,
            .scale = raummassstab,
            .centre = {canvas.width() / 2, canvas.height() / 2}};
  }
  void LB6C() {
    if (LB6.index() < 0) return;
    ausgangskoerper_ = startingBody(LB6.index() == 1);
    koerper_ = {ausgangskoerper_, axisPoint(), axisPoint() + direction()};
    redraw();
  }
  void D12C() {
    koerper_ = rotateBody(ausgangskoerper_, axisPoint(), direction(), base::readNumber(E47) * kDegree, TB1.value());
    redraw();
  }
  void TB1C() {
    K15.setCaption(stepName(TB1.value()));
    D12C();
  }
  void scaleBy(double factor) {
    raummassstab = factor == 0 ? 50 : raummassstab * factor;
    redraw();
  }
  void step() {
    // An angle that is no number waits until one is typed.
    const base::FieldReading typed = base::readFieldText(E47.text(), E47.fieldRule(), {});
    if (!typed.taken()) return;
    int angle = static_cast<int>(std::trunc(typed.value)) + ukurve2::richtung;
    if (angle >= 360) angle -= 360;
    if (angle < 0) angle += 360;
    E47.setText(std::to_string(angle));
    D12C();
  }
  void PaintBox1Px(ui::Canvas& canvas);
  void raumgeradezeichnen(ui::Canvas& canvas, ui::Point a, ui::Point b);
  void axisArrow(ui::Canvas& canvas, Vec3 from, Vec3 to, std::string_view name, ui::Point& tip);

  Body ausgangskoerper_ = startingBody(false);
  RotatedBody koerper_{ausgangskoerper_, {}, {}};
  double phasenwinkel_ = 0;

  ui::ScrollBox side_{*this, ui::dockLeft(290) | ui::background(ui::theme::kPanel)};
  ui::RadioGroup RG1{side_,
                     "Projektionsart",
                     {"Kavalierperspektive", "Isometrie", "Dimetrie", "Trimetrie", "Militärperspektive"},
                     0,
                     [this] { redraw(); }};
  ui::SpinEdit TB2{side_, "Phase in °", {.min = 0, .max = 360, .value = 0, .step = 5}, [this] {
                     phasenwinkel_ = TB2.value() * kDegree;
                     redraw();
                   }};
  ui::Label axisCaption_{side_, "Drehung um"};
  ui::Row axisPoint_{side_};
  inline static const ui::Options kCoordinate = ui::takesNumber(-1e6, 1e6);
  ui::Edit E50{axisPoint_, "", "0",
               ui::width(50) | ui::name("Achsenpunkt x") | kCoordinate | ui::messageName("Achsenpunkt x")};
  ui::Edit E42{axisPoint_, "", "0",
               ui::width(50) | ui::name("Achsenpunkt y") | kCoordinate | ui::messageName("Achsenpunkt y")};
  ui::Edit E43{axisPoint_, "", "3",
               ui::width(50) | ui::name("Achsenpunkt z") | kCoordinate | ui::messageName("Achsenpunkt z")};
  ui::Row direction_{side_};
  ui::Edit E44{direction_, "+ t", "-1",
               ui::width(50) | ui::name("Richtung x") | kCoordinate | ui::messageName("Richtung x")};
  ui::Edit E45{direction_, "", "-1",
               ui::width(50) | ui::name("Richtung y") | kCoordinate | ui::messageName("Richtung y")};
  ui::Edit E46{direction_, "", "-1",
               ui::width(50) | ui::name("Richtung z") | kCoordinate | ui::messageName("Richtung z")};
  ui::Row angle_{side_};
  ui::Edit E47{angle_, "Winkel", "30", ui::width(60) | ui::takesNumber(-1e6, 1e6)};
  ui::Label degrees_{angle_, "°"};
  ui::Row steps_{side_};
  ui::SpinEdit TB1{steps_, "Schritt", {.min = 0, .max = 7, .value = 7}, [this] { TB1C(); }};
  ui::Label K15{steps_, "vollständige Drehung"};
  ui::DefaultButton D12{side_, "Drehung ausführen", [this] { D12C(); }};
  ui::Row scale_{side_};
  ui::Label scaleCaption_{scale_, "Maßstab"};
  base::ToolButton S35{scale_, base::Glyph::ZoomIn, "Vergrößern", [this] { scaleBy(1.1); }};
  base::ToolButton S37{scale_, base::Glyph::Reset, "Grundeinstellung", [this] { scaleBy(0); }};
  base::ToolButton S38{scale_, base::Glyph::ZoomOut, "Verkleinern", [this] { scaleBy(1 / 1.1); }};
  ui::Button D13{side_, "Animation", [this] { toggleAnimation({&D13}); }};
  ui::CheckBox CB1{side_, "Ausgangskörper", false, [this] { redraw(); }};
  ui::ListBox LB6{side_, "Körperauswahl", {"Pyramide", "Pyramidenstumpf"}, [this] { LB6C(); }, ui::height(50)};
  ui::PaintBox PB8{*this, [this] { PaintBox1Px(PB8.canvas()); }, ui::dockClient() | ui::smooth() | ui::name("Bild")};
};

void RotationPage::raumgeradezeichnen(ui::Canvas& canvas, ui::Point a, ui::Point b) {
  if (a.x == b.x) {
    canvas.moveTo(b.x, 0);
    canvas.lineTo(b.x, canvas.height());
    return;
  }
  if (const auto piece = base::clipLine(ui::Vec2(a), ui::Vec2(b), ui::Box(0, 0, canvas.width(), canvas.height()))) {
    canvas.moveTo(piece->first);
    canvas.lineTo(piece->second);
  }
}

void RotationPage::PaintBox1Px(ui::Canvas& canvas) {
  canvas.clear();
  canvas.font = {};
  canvas.font.size = 10;
  const SpaceView v = view(canvas);
  const ui::Point centre = v.centre;
  const auto at = [&](Vec3 p) { return projectPoint(v, p); };
  canvas.brush = ui::Brush::clear();
  canvas.pen = {ui::kBlack};
  ui::Point x = at({5, 0, 0}), y = at({0, 5, 0}), z = at({0, 0, 5});
  if (y.x > 2 * centre.x) y.x = 2 * centre.x - 10;
  if (z.y < 0) z.y = 10;
  base::pfeilzeichnen(canvas, ui::Vec2(at({-5, 0, 0})), ui::Vec2(x));
  canvas.textOut(x.x + 2, x.y + 2, "x");
  base::pfeilzeichnen(canvas, ui::Vec2(at({0, -5, 0})), ui::Vec2(y));
  canvas.textOut(y.x + 2, y.y + 2, "y");
  base::pfeilzeichnen(canvas, ui::Vec2(at({0, 0, -5})), ui::Vec2(z));
  canvas.textOut(z.x + 10, z.y + 2, "z");
  canvas.pen = {kGrey};
  const auto corner = [&](ui::Point a, ui::Point b) {
    const ui::Point c = a + b - centre;
    canvas.moveTo(a.x, a.y);
    canvas.lineTo(c.x, c.y);
    canvas.lineTo(b.x, b.y);
  };
  corner(x, z);
  corner(x, y);
  corner(y, z);
  const Vec3 a = axisPoint(), d = direction();
  const ui::Point pa = at(a);
  canvas.brush = ui::Color(255, 255, 0);
  canvas.ellipse(pa.x - 3, pa.y - 3, pa.x + 4, pa.y + 4);
  canvas.brush = ui::Brush::clear();
  canvas.pen = {kRed};
  raumgeradezeichnen(canvas, at(a - d), at(a + d));
  if (TB1.value() < 7) {
    canvas.pen = {kGrey};
    raumgeradezeichnen(canvas, at(koerper_.axisPoint), at(koerper_.axisEnd));
  }
  const auto edges = [&](const Body& body, ui::Color color) {
    canvas.pen = {color};
    for (const auto& [from, to] : kBodyEdges) {
      const ui::Point p = at(body[from]), q = at(body[to]);
      canvas.moveTo(p.x, p.y);
      canvas.lineTo(q.x, q.y);
    }
  };
  if (CB1.checked()) edges(ausgangskoerper_, kRed);
  edges(koerper_.body, kBlue);
}

const base::PageRegistration<RotationPage> registration(
    {.program = Tphy1::kProgram, .page = 7, .title = "Drehung eines Körpers im Raum", .helpContext = 201});

}  // namespace
}  // namespace topics::functions
