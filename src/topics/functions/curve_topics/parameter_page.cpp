// How the parameters of d·f(b·x + a) + c change the graph of f, compared with f itself, the derivative and the
// difference; an animation runs one parameter back and forth.

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "base/tool_button.h"
#include "platform/ui/controls.h"
#include "terms/term_part.h"
#include "terms/term_state.h"
#include "topics/functions/curve_topics/parameter_term.h"
#include "topics/functions/curve_topics/topics_window.h"

namespace topics::functions {
namespace {

constexpr ui::RealRange kParameterRange{.min = -6, .max = 6, .value = 0, .step = 0.02, .decimals = 2};
constexpr ui::RealRange kFactorRange{.min = -6, .max = 6, .value = 1, .step = 0.02, .decimals = 2};
constexpr double kStep = 0.02;

class ParameterPage : public TopicPage {
 public:
  explicit ParameterPage(base::PageWindow& window) : TopicPage(window, {}) {
    onRepaint = [this] { redraw(); };
    onEnter = [this] { D18C(); };
    animationStep = [this] { step(); };
    window.setOutput(base::vectorOutput(PB9, [this](ui::Canvas& canvas) { pb9x(canvas); }));
    // The start shows a shifted graph beside the original; "Zurücksetzen" makes all parameters neutral.
    Rx1.setValue(1);
  }

 private:
  void redraw() { PB9.invalidate(); }
  /// "Darstellung": draws, or says which field holds what it cannot draw.
  void D18C() {
    redraw();
    base::readTerm(E57);
    base::readNumber(E56);
  }
  void pb9x(ui::Canvas& canvas);
  void D20C() {
    Rx1.setValue(0);
    rx3.setValue(0);
    rx2.setValue(1);
    rx4.setValue(1);
  }
  void step();

  ui::ScrollBox side_{*this, ui::dockLeft(300) | ui::background(ui::theme::kPanel)};
  ui::Edit E57{side_, "Funktion Y =", "X*SIN(X)", [this] { redraw(); }, ui::upperCase() | ui::takesTerm()};
  ui::Row parameterRow_{side_};
  /// Beyond a million the graphs say nothing more, and the animation would write numbers at the end of the doubles.
  ui::Edit E56{parameterRow_, "Parameter p =", "1", [this] { redraw(); }, ui::width(70) | ui::takesNumber(-1e6, 1e6)};
  base::ToolButton S62{parameterRow_, base::Glyph::Down, "Parameter fallend", [] { ukurve2::richtung = -1; }};
  base::ToolButton S63{parameterRow_, base::Glyph::Up, "Parameter steigend", [] { ukurve2::richtung = 1; }};
  ui::Label shiftCaption_{side_, "Einfluss bei f(x+a)"};
  ui::RealSpinEdit Rx1{side_, "Parameter a", kParameterRange, [this] { redraw(); }};
  ui::Label stretchCaption_{side_, "Einfluss bei f(b·x)"};
  ui::RealSpinEdit rx2{side_, "Parameter b", kFactorRange, [this] { redraw(); }};
  ui::Label liftCaption_{side_, "Einfluss bei f(x)+c"};
  ui::RealSpinEdit rx3{side_, "Parameter c", kParameterRange, [this] { redraw(); }};
  ui::Label factorCaption_{side_, "Einfluss bei d·f(x)"};
  ui::RealSpinEdit rx4{side_, "Parameter d", kFactorRange, [this] { redraw(); }};
  ui::Row buttons_{side_};
  ui::DefaultButton D18{buttons_, "Darstellung", [this] { D18C(); }};
  ui::Button D19{buttons_, "Animation", [this] { toggleAnimation({&D19}); }};
  ui::Button D20{buttons_, "Zurücksetzen", [this] { D20C(); }};
  ui::CheckBox CB10{side_, "Ausgangsfunktion", true, [this] { redraw(); }};
  ui::CheckBox CB5{side_, "1.Ableitung", false, [this] { redraw(); }};
  ui::CheckBox CB7{side_, "Differenzfunktion", false, [this] { redraw(); }};
  ui::RadioGroup rg2{
      side_, "Animation von ...", {"Parameter P", "Parameter a", "Parameter b", "Parameter c", "Parameter d"}, 1};
  ui::SpinEdit Rx13{side_, "Geschwindigkeit", {.min = 1, .max = 10, .value = 1}};
  ui::PaintBox PB9{*this, [this] { pb9x(PB9.canvas()); }, ui::dockClient() | ui::smooth() | ui::name("Bild")};
};

void ParameterPage::pb9x(ui::Canvas& canvas) {
  // While the parameter is no number the picture stays empty; "Darstellung" says why.
  canvas.clear();
  const base::FieldReading p = base::readFieldText(E56.text(), E56.fieldRule(), {});
  if (!p.taken()) return;
  terms::termspeicher.P = p.value;
  const std::string t0 = E57.text();
  const std::string t = t0.empty() ? t0 : changedTerm(t0, Rx1.value(), rx2.value(), rx3.value(), rx4.value());
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(t);
  if (CB10.checked()) base::zeichenlistefunktion(t0);
  if (CB5.checked()) {
    base::zeichenlistetext("#A");
    base::zeichenlistetext("1");
    base::zeichenlistetext(t);
  }
  if (CB7.checked()) base::zeichenlistefunktion(t + "-" + terms::asPart(t0));
  canvas.clear();
  drawFunctionPicture(canvas, 6, 8, 9);
}

void ParameterPage::step() {
  const int speed = Rx13.value();
  if (rg2.index() <= 0) {
    // An animation of a parameter that is no number waits until one is typed.
    const base::FieldReading p = base::readFieldText(E56.text(), E56.fieldRule(), {});
    if (p.taken()) E56.setText(base::zahlzutext2(p.value + speed * ukurve2::richtung / 100.0));
    return;
  }
  ui::RealSpinEdit* fields[] = {&Rx1, &rx2, &rx3, &rx4};
  ui::RealSpinEdit& field = *fields[std::min(rg2.index(), 4) - 1];
  if (ukurve2::richtung > 0) {
    field.setValue(field.value() + speed * kStep);
    if (field.value() >= field.max()) ukurve2::richtung = -1;
  } else {
    field.setValue(field.value() - speed * kStep);
    if (field.value() <= field.min()) ukurve2::richtung = 1;
  }
}

const base::PageRegistration<ParameterPage> registration(
    {.program = Tphy1::kProgram, .page = 11, .title = "Parametereinfluss auf Funktionen", .helpContext = 481});

}  // namespace
}  // namespace topics::functions
