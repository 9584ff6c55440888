// How a complex function maps a circle, a line or the outline of a rectangle; domain and image in one plane, the
// parameters and domain points dragged with the mouse, and the function handed to the surface window.

#include <cmath>
#include <numbers>

#include "base/field_reading.h"
#include "base/geometry.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "platform/checked.h"
#include "platform/ui/controls.h"
#include "plot/mapping.h"
#include "topics/functions/curve_topics/complex_map.h"
#include "topics/functions/curve_topics/topics_window.h"
#include "topics/functions/surface/surface_window.h"

namespace topics::functions {
namespace {

using numbers::CSet;
using numbers::TComplex;

constexpr ui::Color kRed{255, 0, 0}, kBlue{0, 0, 255}, kGrey{128, 128, 128}, kYellow{255, 255, 0};

/// What the number fields take: beyond this the picture says nothing.
ui::Options coordinate(std::string_view name) { return ui::takesNumber(-1e6, 1e6) | ui::messageName(name); }

/// The number in a field as the user types it; nothing for text that is none, and then nothing is drawn from it.
std::optional<double> typed(const ui::Edit& field) {
  const base::FieldReading reading = base::readFieldText(field.text(), field.fieldRule(), {});
  return reading.taken() ? std::optional(reading.value) : std::nullopt;
}

ui::Point pixelOf(double x, double y) {
  const ui::Vec2 p = plot::toScreen({x, y});
  return {platform::roundClamped(p.x), platform::roundClamped(p.y)};
}

/// The real and imaginary part of a complex parameter in two fields.
class ComplexInput {
 public:
  ComplexInput(ui::Container& parent, std::string_view caption, std::string_view re, std::string_view im,
               const ui::Handler& changed)
      : row_(parent),
        re_(row_, caption, re, changed, ui::width(70) | coordinate("Realteil von " + base::fieldName(caption))),
        im_(row_, "+ i·", im, changed, ui::width(70) | coordinate("Imaginärteil von " + base::fieldName(caption))) {}

  /// The number as typed, or nothing while a part holds no number.
  std::optional<TComplex> typedValue() const {
    const std::optional<double> re = typed(re_), im = typed(im_);
    return re && im ? std::optional(CSet(*re, *im)) : std::nullopt;
  }
  /// The number, or the message that names the part that holds none.
  TComplex value() const { return CSet(base::readNumber(re_), base::readNumber(im_)); }
  void set(ui::Vec2 world) {
    re_.setText(base::zahlzutext(world.x, 1, 5));
    im_.setText(base::zahlzutext(world.y, 1, 5));
  }
  void setVisible(bool visible) { row_.setVisible(visible); }

 private:
  ui::Row row_;
  ui::Edit re_;
  ui::Edit im_;
};

class ComplexMapPage : public TopicPage {
 public:
  explicit ComplexMapPage(base::PageWindow& window) : TopicPage(window, {}) {
    onRepaint = [this] { redraw(); };
    onEnter = [this] { redraw(); };
    window.setOutput(base::vectorOutput(PB7, [this](ui::Canvas& canvas) { PaintBox6Paintx(canvas); }));
    PB7.onMouseDown = [this](const ui::MouseEvent& event) { PB7D(event.position()); };
    PB7.onMouseMove = [this](const ui::MouseEvent& event) { komplexpunktziehen(event.position()); };
    PB7.onMouseUp = [this](const ui::MouseEvent&) {
      if (ziehmodus_ == 0) return;
      ziehmodus_ = 0;
      redraw();
    };
  }

 private:
  void redraw() { PB7.invalidate(); }
  /// "Darstellung": draws, and names a field that holds no number, which the picture leaves out.
  void show() {
    redraw();
    for (const ComplexInput* input : {&E29, &E31, &E33, &E54, &E35, &E38, &E41}) input->value();
    base::readNumber(E37);
  }
  ComplexParameters parameters() const { return {E29.value(), E31.value(), E33.value(), E54.value()}; }
  /// What the picture draws from: nothing while a field holds no number.
  struct Typed {
    ComplexParameters parameters;
    TComplex m, p, q;
    double r = 1;
  };
  std::optional<Typed> typedInput();
  /// The points that can be dragged, by their drag number 1 to 7: b, c, d, e, p, q, m.
  ComplexInput& point(int number) {
    ComplexInput* points[] = {&E29, &E31, &E33, &E54, &E38, &E41, &E35};
    return *points[number - 1];
  }
  void PaintBox6Paintx(ui::Canvas& canvas);
  void drawDomain(ui::Canvas& canvas, const Typed& input);
  void bildkurvezeichnen(ui::Canvas& canvas, const Typed& input, double r);
  void bildpunktzeichnen(ui::Canvas& canvas, const TComplex& z);
  void parameterpunktzeichnen(ui::Canvas& canvas, const TComplex& z, std::string_view letter);
  void durchgehendegeradezeichnen(ui::Canvas& canvas, ui::Point a, ui::Point b);
  void PB7D(ui::Point at);
  void komplexpunktziehen(ui::Point at);
  void D21Click();

  int kind_ = 0;
  ComplexParameters parameters_;
  TComplex previous_;
  bool lifted_ = true;
  int ziehmodus_ = 0;

  ui::ScrollBox side_{*this, ui::dockLeft(300) | ui::background(ui::theme::kPanel)};
  ui::RadioGroup G4{side_,
                    "Polynom / Funktion",
                    {"z² + b z + c", "z³ + b z² + c z + d", "b z + c", "b/z + c", "(z + b) / (z - c)",
                     "(z² + b) / (z² - c)", "(z² + b)² + c", "(d z + b) / (e z + c)", "b z + c/z (Joukowski)"},
                    0,
                    [this] { redraw(); }};
  ui::Heading parameterHeading_{side_, "Parameter"};
  ComplexInput E29{side_, "b =", "1", "1", [this] { redraw(); }};
  ComplexInput E31{side_, "c =", "-1", "1", [this] { redraw(); }};
  ComplexInput E33{side_, "d =", "2", "1", [this] { redraw(); }};
  ComplexInput E54{side_, "e =", "1", "1", [this] { redraw(); }};
  ui::Heading domainHeading_{side_, "Definitionsbereich"};
  ui::Row domainKind_{side_};
  ui::RadioButton R1{domainKind_, "Kreis", true, [this] { redraw(); }};
  ui::RadioButton R2{domainKind_, "Gerade", false, [this] { redraw(); }};
  ui::RadioButton R3{domainKind_, "Rechteck", false, [this] { redraw(); }};
  ComplexInput E35{side_, "m =", "0", "0", [this] { redraw(); }};
  ui::Edit E37{side_, "Radius", "1", [this] { redraw(); }, ui::width(70) | coordinate("Radius")};
  ComplexInput E38{side_, "p =", "0", "0", [this] { redraw(); }};
  ComplexInput E41{side_, "q =", "1", "2", [this] { redraw(); }};
  ui::CheckBox C12{side_, "erweiterter Bereich", false, [this] { redraw(); }};
  ui::CheckBox C13{side_, "Diagonalen", false, [this] { redraw(); }, ui::hidden()};
  ui::CheckBox CB6{side_, "Kurve hervorheben", false, [this] { redraw(); }};
  ui::Row buttons_{side_};
  ui::DefaultButton D11{buttons_, "Darstellung", [this] { show(); }};
  ui::Button D21{buttons_, "f(z) darstellen", [this] { D21Click(); }};
  ui::PaintBox PB7{*this, [this] { PaintBox6Paintx(PB7.canvas()); },
                   ui::dockClient() | ui::smooth() | ui::name("Bild")};
};

std::optional<ComplexMapPage::Typed> ComplexMapPage::typedInput() {
  const std::optional<TComplex> b = E29.typedValue(), c = E31.typedValue(), d = E33.typedValue(), e = E54.typedValue(),
                                m = E35.typedValue(), p = E38.typedValue(), q = E41.typedValue();
  std::optional<double> r = typed(E37);
  if (!b || !c || !d || !e || !m || !p || !q || !r) return std::nullopt;
  if (!(*r > 0)) {  // a radius of 0 or below draws the unit circle, and the field says so
    r = 1;
    E37.setText("1");
  }
  return Typed{{*b, *c, *d, *e}, *m, *p, *q, *r};
}

void ComplexMapPage::PaintBox6Paintx(ui::Canvas& canvas) {
  C13.setVisible(R3.checked());
  kind_ = std::max(0, G4.index());
  const std::optional<Typed> input = typedInput();
  base::zeichenlisteleeren();
  canvas.clear();
  drawFunctionPicture(canvas, 6, 8, 10, [&] {
    if (!input) return;  // the axes alone while a field holds no number
    parameters_ = input->parameters;
    canvas.brush = ui::Brush::clear();
    canvas.pen = {kRed};
    parameterpunktzeichnen(canvas, parameters_.b, "B");
    parameterpunktzeichnen(canvas, parameters_.c, "C");
    if (kind_ == 1 || kind_ == 7) parameterpunktzeichnen(canvas, parameters_.d, "D");
    if (kind_ == 7) parameterpunktzeichnen(canvas, parameters_.e, "E");
    drawDomain(canvas, *input);
    canvas.pen = {kBlue, CB6.checked() ? 3.0 : 1.0};
    bildkurvezeichnen(canvas, *input, input->r);
    if (C12.checked()) {
      canvas.pen = {kGrey};
      for (const double dr : {-0.3, -0.2, -0.1, 0.1, 0.2, 0.3}) bildkurvezeichnen(canvas, *input, input->r + dr);
    }
    canvas.pen = {kBlue};
  });
}

void ComplexMapPage::parameterpunktzeichnen(ui::Canvas& canvas, const TComplex& z, std::string_view letter) {
  const ui::Point at = pixelOf(z.re(), z.im());
  canvas.brush = kYellow;
  canvas.ellipse(at.x - 3, at.y - 3, at.x + 4, at.y + 4);
  canvas.brush = ui::Brush::clear();
  if (!letter.empty()) canvas.textOut(at.x + 2, at.y + 2, letter);
}

void ComplexMapPage::drawDomain(ui::Canvas& canvas, const Typed& input) {
  const TComplex &m = input.m, &p = input.p, &q = input.q;
  const double r = input.r;
  canvas.pen = {kRed};
  if (R1.checked()) {
    canvas.brush = ui::Brush::clear();
    const ui::Point a = pixelOf(m.re() - r, m.im() - r), b = pixelOf(m.re() + r, m.im() + r);
    canvas.ellipse(a.x, a.y, b.x, b.y);
    canvas.pen = {kBlue};
    parameterpunktzeichnen(canvas, m, "");
    return;
  }
  if (R2.checked()) {
    durchgehendegeradezeichnen(canvas, pixelOf(p.re(), p.im()), pixelOf(q.re(), q.im()));
  } else {
    const ui::Point corners[] = {pixelOf(p.re(), p.im()), pixelOf(p.re(), q.im()), pixelOf(q.re(), q.im()),
                                 pixelOf(q.re(), p.im())};
    canvas.polyline(
        {ui::Vec2(corners[0]), ui::Vec2(corners[1]), ui::Vec2(corners[2]), ui::Vec2(corners[3]), ui::Vec2(corners[0])});
  }
  canvas.pen = {kBlue};
  parameterpunktzeichnen(canvas, p, "P");
  parameterpunktzeichnen(canvas, q, "Q");
}

void ComplexMapPage::durchgehendegeradezeichnen(ui::Canvas& canvas, ui::Point a, ui::Point b) {
  if (a.x == b.x) {
    canvas.moveTo(b.x, 0);
    canvas.lineTo(b.x, canvas.height());
    return;
  }
  const ui::Box box(0, 0, canvas.width(), canvas.height());
  if (const auto piece = base::clipLine(ui::Vec2(a), ui::Vec2(b), box)) {
    canvas.moveTo(piece->first);
    canvas.lineTo(piece->second);
  }
}

void ComplexMapPage::bildkurvezeichnen(ui::Canvas& canvas, const Typed& input, double r) {
  const TComplex &m = input.m, &p = input.p, &q = input.q;
  lifted_ = true;
  previous_ = {};
  if (R1.checked()) {
    for (int k = 0; k <= 628; ++k) {
      const double t = k * 0.01;
      bildpunktzeichnen(canvas, CSet(m.re() + r * std::cos(t), m.im() - r * std::sin(t)));
    }
  } else if (R2.checked()) {
    if (std::abs(q.re() - p.re()) <= 0.1) {
      canvas.textOut(10, 10, "für fast senkrechte Geraden nicht darstellbar!");
      return;
    }
    const double slope = (q.im() - p.im()) / (q.re() - p.re());
    for (int k = 0; k <= 2000; ++k) {
      const double x = -10 + k * 0.01;
      bildpunktzeichnen(canvas, CSet(x, p.im() + slope * (x - p.re())));
    }
  } else {
    const double dx = (q.re() - p.re()) / 100, dy = (q.im() - p.im()) / 100;
    for (int k = 0; k <= 100; ++k) bildpunktzeichnen(canvas, CSet(p.re() + k * dx, p.im()));
    for (int k = 0; k <= 100; ++k) bildpunktzeichnen(canvas, CSet(q.re(), p.im() + k * dy));
    for (int k = 0; k <= 100; ++k) bildpunktzeichnen(canvas, CSet(q.re() - k * dx, q.im()));
    for (int k = 0; k <= 100; ++k) bildpunktzeichnen(canvas, CSet(p.re(), q.im() - k * dy));
    if (C13.checked()) {
      for (int k = 0; k <= 100; ++k) bildpunktzeichnen(canvas, CSet(p.re() + k * dx, p.im() + k * dy));
      lifted_ = true;
      for (int k = 0; k <= 100; ++k) bildpunktzeichnen(canvas, CSet(p.re() + k * dx, q.im() - k * dy));
    }
  }
}

void ComplexMapPage::bildpunktzeichnen(ui::Canvas& canvas, const TComplex& z) {
  const TComplex w = complexMap(kind_, parameters_, z, previous_);
  previous_ = w;
  const double bound = 10 * ukurve2::vergroesserung;
  double re = w.re(), im = w.im();
  if (!std::isfinite(re) || !std::isfinite(im) || std::abs(re) > bound || std::abs(im) > bound) {
    re = std::isfinite(re) ? std::clamp(re, -bound, bound) : bound;
    im = std::isfinite(im) ? std::clamp(im, -bound, bound) : bound;
    lifted_ = true;
  }
  const ui::Point at = pixelOf(re, im);
  if (lifted_) {
    canvas.moveTo(at.x, at.y);
    lifted_ = false;
  } else {
    canvas.lineTo(at.x, at.y);
  }
}

void ComplexMapPage::PB7D(ui::Point at) {
  ziehmodus_ = 0;
  const auto hit = [&](const std::optional<TComplex>& z) {
    if (!z) return false;
    const ui::Point p = pixelOf(z->re(), z->im());
    return std::abs(at.x - p.x) < 5 && std::abs(at.y - p.y) < 5;
  };
  if (R1.checked() && hit(E35.typedValue())) {
    ziehmodus_ = 7;
    return;
  }
  for (int number = 1; number <= 6; ++number) {
    if (hit(point(number).typedValue())) {
      ziehmodus_ = number;
      return;
    }
  }
}

void ComplexMapPage::komplexpunktziehen(ui::Point at) {
  if (ziehmodus_ == 0) return;
  point(ziehmodus_).set(plot::toWorld({static_cast<double>(at.x), static_cast<double>(at.y)}));
  redraw();
}

void ComplexMapPage::D21Click() {
  flaechenterm = complexMapTerm(std::max(0, G4.index()), parameters());
  flaechenmodus = 1;
  Tfplot3d().showModal();
  flaechenmodus = 0;
}

const base::PageRegistration<ComplexMapPage> registration(
    {.program = Tphy1::kProgram, .page = 6, .title = "Komplexzahlige Polynome", .helpContext = 203});

}  // namespace
}  // namespace topics::functions
