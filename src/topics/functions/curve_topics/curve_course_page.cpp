// Two points A and B on a curve in parameter form or polar coordinates, moved by arrows and by animation; the curves
// can come from the user's curve library.

#include <cmath>
#include <numbers>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "platform/checked.h"
#include "platform/ui/controls.h"
#include "plot/mapping.h"
#include "terms/term_state.h"
#include "topics/functions/curve_topics/curve_library.h"
#include "topics/functions/curve_topics/topics_window.h"

namespace topics::functions {
namespace {

/// A field as the picture reads it while the user types.
base::FieldReading typed(const ui::Edit& field) { return base::readFieldText(field.text(), field.fieldRule(), {}); }

constexpr int kXSlot = 6, kYSlot = 7, kRadiusSlot = 8;
constexpr double kTwoPi = 2 * std::numbers::pi;

class CurveCoursePage : public TopicPage {
 public:
  explicit CurveCoursePage(base::PageWindow& window) : TopicPage(window, {}) {
    onRepaint = [this] { PB2.invalidate(); };
    onEnter = [this] { PB2.invalidate(); };
    animationStep = [this] { step(); };
    window.setOutput(base::vectorOutput(PB2, [this](ui::Canvas& canvas) { PaintBox2Paintx(canvas); }));
    Rx7.onStep = [this](int direction) { kurvenpunktverschieben(punktax_, direction); };
    Rx8.onStep = [this](int direction) { kurvenpunktverschieben(punktbx_, direction); };
    const std::vector<LibraryCurve> curves = curveLibrary();
    std::vector<std::string> names;
    for (const LibraryCurve& entry : curves) names.push_back(entry.name);
    LB2.setItems(std::move(names));
    LB2.setIndex(indexOfCurve(curves, curve()));
  }

 private:
  PlaneCurve curve() const {
    return R5.checked() ? PlaneCurve{.polar = true, .r = E2.text()} : PlaneCurve{.x = E2.text(), .y = E4.text()};
  }
  void eintrgk();
  void G2C();
  void PaintBox2Paintx(ui::Canvas& canvas);
  void kurvenpunktzeichnen(ui::Canvas& canvas, std::string_view letter, double t, ui::Label& parameter, ui::Label& x,
                           ui::Label& y);
  void kurvenpunktverschieben(double& t, int direction);
  void step();
  void redraw() { PB2.invalidate(); }

  double punktax_ = 0, punktbx_ = 0;

  ui::ScrollBox side_{*this, ui::dockLeft(300) | ui::background(ui::theme::kPanel)};
  ui::Heading libraryHeading_{side_, "Kurvenbibliothek"};
  ui::ListBox LB2{side_, "", {}, [this] { eintrgk(); }, ui::height(120) | ui::name("Kurvenbibliothek")};
  ui::Row form_{side_};
  ui::RadioButton R4{form_, "Parameterform", true, [this] { G2C(); }};
  ui::RadioButton R5{form_, "Polarkoordinaten", false, [this] { G2C(); }};
  ui::Edit E2{side_, "X = f(K) =", "SIN(K)", [this] { redraw(); }, ui::upperCase()};
  ui::Edit E4{side_, "Y = f(K) =", "2*COS(K)", [this] { redraw(); }, ui::upperCase()};
  ui::Edit E5{side_, "Parameter P", "1", [this] { redraw(); }, ui::width(80) | ui::takesNumber(-1e6, 1e6)};
  ui::Row range_{side_};
  ui::Edit E27{range_, "von", "-PI", [this] { redraw(); },
               ui::width(70) | ui::takesNumber(-1e6, 1e6) | ui::messageName("Parameter von")};
  ui::Edit E28{range_, "bis", "PI", [this] { redraw(); },
               ui::width(70) | ui::takesNumber(-1e6, 1e6) | ui::messageName("Parameter bis")};
  ui::Row buttons_{side_};
  ui::DefaultButton D2{buttons_, "Darstellung", [this] {
                         redraw();
                         for (const ui::Edit* field : {&E5, &E27, &E28}) base::readNumber(*field);
                       }};
  ui::Button D3{buttons_, "Animation", [this] { toggleAnimation({&D3}); }};
  ui::CheckBox C6{side_, "Punkt A", true, [this] { redraw(); }};
  ui::CheckBox C7{side_, "Punkt B", false, [this] { redraw(); }};
  ui::CheckBox C8{side_, "spezielle Punkte", false, [this] { redraw(); }};
  ui::CheckBox C9{side_, "Punkt A verändern", true};
  ui::CheckBox C10{side_, "Parameter P verändern", false};
  ui::RealSpinEdit Rx11{side_, "Schrittweite Δ", {.min = -1, .max = 1, .value = 0.01, .step = 0.01, .decimals = 2}};
  ui::Row rowA_{side_};
  ui::SpinButton Rx7{rowA_, {}, ui::name("Punkt A bewegen")};
  ui::Label L9{rowA_, "K = 0"};
  ui::Label L10{rowA_, "x = 0"};
  ui::Label L19{rowA_, "y = 0"};
  ui::Row rowB_{side_};
  ui::SpinButton Rx8{rowB_, {}, ui::name("Punkt B bewegen")};
  ui::Label L11{rowB_, "K = 0"};
  ui::Label L13{rowB_, "x = 0"};
  ui::Label L20{rowB_, "y = 0"};
  ui::PaintBox PB2{*this, [this] { PaintBox2Paintx(PB2.canvas()); },
                   ui::dockClient() | ui::smooth() | ui::name("Bild")};
};

void CurveCoursePage::eintrgk() {
  if (LB2.index() < 0) return;
  const std::vector<LibraryCurve> curves = curveLibrary();
  if (const LibraryCurve* entry = lastCurveNamed(curves, LB2.currentItem())) {
    if (entry->curve.polar) {
      R5.setChecked(true);
      E2.setText(entry->curve.r);
    } else {
      R4.setChecked(true);
      E2.setText(entry->curve.x);
      E4.setText(entry->curve.y);
    }
  }
  G2C();
  redraw();
}

void CurveCoursePage::G2C() {
  const bool polar = R5.checked();
  E4.setVisible(!polar);
  E2.setCaption(polar ? "F(W) =" : "X = f(K) =");
  redraw();
}

void CurveCoursePage::PaintBox2Paintx(ui::Canvas& canvas) {
  // While a field holds no number the picture stays empty; "Darstellung" names the field.
  const base::FieldReading p = typed(E5), start = typed(E27), end = typed(E28);
  if (!p.taken() || !start.taken() || !end.taken()) {
    canvas.clear();
    return;
  }
  auto& memory = terms::termspeicher;
  memory.P = p.value;
  const PlaneCurve shown = curve();
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  if (shown.polar) {
    memory.terme[kRadiusSlot] = shown.r;
    base::zeichenlistetext("#P");
  } else {
    memory.terme[kXSlot] = shown.x;
    memory.terme[kYSlot] = shown.y;
    base::zeichenlistetext("#K");
  }
  base::zeichenlistetext(" ");
  const double from = start.value, to = end.value;
  const bool drawable = drawableRange(from, to);
  for (const double value : {from, drawable ? to : from, 0.01}) base::zeichenlistezahl(value);
  base::zeichenlisteganzzahl(C8.checked() ? 4 : 0);
  base::zeichenlisteganzzahl(10);
  canvas.clear();
  if (!drawable) canvas.textOut(10, canvas.height() - 30, kRangeTooWide);
  drawFunctionPicture(canvas, 6, 8, 9, [&] {
    if (C6.checked()) kurvenpunktzeichnen(canvas, "A", punktax_, L9, L10, L19);
    if (C7.checked()) kurvenpunktzeichnen(canvas, "B", punktbx_, L11, L13, L20);
  });
}

void CurveCoursePage::kurvenpunktzeichnen(ui::Canvas& canvas, std::string_view letter, double t, ui::Label& parameter,
                                          ui::Label& x, ui::Label& y) {
  parameter.setCaption(std::string(R5.checked() ? "W = " : "K = ") + base::zahlzutext(t, 1, 4));
  const std::optional<ui::Vec2> point = curvePoint(curve(), t);
  if (!point) return;
  x.setCaption("x = " + base::zahlzutext(point->x, 1, 4));
  y.setCaption("y = " + base::zahlzutext(point->y, 1, 4));
  const ui::Vec2 pixel = plot::toScreen(*point);
  if (!plot::imganzzahlbereich(pixel.x) || !plot::imganzzahlbereich(pixel.y)) return;
  drawPointDot(canvas, {platform::roundClamped(pixel.x), platform::roundClamped(pixel.y)}, 3, letter, {4, 4});
}

void CurveCoursePage::kurvenpunktverschieben(double& t, int direction) {
  const double moved = t + direction * Rx11.value();
  const base::FieldReading p = typed(E5);
  if (!p.taken()) return;
  terms::termspeicher.P = p.value;
  if (curvePoint(curve(), moved)) t = moved;
  redraw();
}

void CurveCoursePage::step() {
  const double delta = Rx11.value();
  // A parameter that is no number waits until one is typed.
  if (const base::FieldReading p = typed(E5); C10.checked() && p.taken())
    E5.setText(base::zahlzutext2(p.value + delta));
  if (C9.checked()) {
    punktax_ += delta;
    if (punktax_ > kTwoPi) punktax_ -= kTwoPi;
    if (punktax_ < 0) punktax_ += kTwoPi;
  }
  redraw();
}

const base::PageRegistration<CurveCoursePage> registration(
    {.program = Tphy1::kProgram, .page = 2, .title = "Verlauf einer Kurve", .helpContext = 204});

}  // namespace
}  // namespace topics::functions
