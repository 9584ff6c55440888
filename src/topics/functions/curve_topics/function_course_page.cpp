// Two points A and B on the graph of y = f(x) with tangents, normals, the secant and the evolute; the points move by
// arrows, typing, dragging and animation.

#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "base/term_field.h"
#include "platform/checked.h"
#include "platform/ui/controls.h"
#include "plot/mapping.h"
#include "terms/term_state.h"
#include "topics/functions/curve_topics/function_course.h"
#include "topics/functions/curve_topics/topics_window.h"

namespace topics::functions {
namespace {

/// How far an animated value runs before it turns.
constexpr double kTurn = 15;

class FunctionCoursePage : public TopicPage {
 public:
  explicit FunctionCoursePage(base::PageWindow& window) : TopicPage(window, {}) {
    onRepaint = [this] { PB1.invalidate(); };
    onEnter = [this] {
      PB1.invalidate();
      base::refuseTerms({&E1});
    };
    animationStep = [this] { step(); };
    window.setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { pb1x(canvas); }));
    Rx5.onStep = [this](int direction) { move(punktax_, direction); };
    Rx6.onStep = [this](int direction) { move(punktbx_, direction); };
    PB1.onMouseDown = [this](const ui::MouseEvent& event) { PB1D(event); };
    PB1.onMouseMove = [this](const ui::MouseEvent& event) { PB1M(event); };
    PB1.onMouseUp = [this](const ui::MouseEvent&) { PB1U(); };
  }

 private:
  std::string term() const { return E1.text(); }
  void pb1x(ui::Canvas& canvas);
  void fillPlotList();
  void drawEvolute(ui::Canvas& canvas) const;
  /// Draws A or B and writes its coordinates into the field and the label.
  void punktzeichnen(ui::Canvas& canvas, double x, ui::Edit& field, ui::Label& label, std::string_view letter);
  void move(double& x, int direction);
  void take(double& x, const ui::Edit& field) const;
  /// The number in a field as the one reader takes it; nothing while it holds none.
  static std::optional<double> typedNumber(const ui::Edit& field);
  std::optional<ui::Point> pixelOf(double x) const;
  int hit(ui::Point at) const;
  void PB1D(const ui::MouseEvent& event);
  void PB1M(const ui::MouseEvent& event);
  void PB1U();
  void step();
  void redraw() { PB1.invalidate(); }

  double punktax_ = 0, punktbx_ = 0;
  int ziehmodus_ = 0;  // 1 A, 2 B

  ui::ScrollBox P2{*this, ui::dockLeft(290) | ui::background(ui::theme::kPanel)};
  ui::Edit E1{P2, "Funktion Y =", "X*SIN(X+P)", [this] { redraw(); }, ui::upperCase() | ui::takesTerm()};
  ui::Edit E3{P2, "Parameter P", "1", [this] { redraw(); }, ui::width(80) | ui::takesNumber(-1e6, 1e6)};
  ui::Row buttons_{P2};
  ui::DefaultButton D1{buttons_, "Darstellung", [this] { redraw(); }};
  ui::Button D17{buttons_, "Animation", [this] { toggleAnimation({&D17}); }};
  ui::CheckBox C1{P2, "Punkt A auf Funktion", true, [this] { redraw(); }};
  ui::CheckBox C2{P2, "Punkt B auf Funktion", false, [this] { redraw(); }};
  ui::CheckBox C3{P2, "Tangente an A", true, [this] { redraw(); }};
  ui::CheckBox C4{P2, "Tangente an B", false, [this] { redraw(); }};
  ui::CheckBox C5{P2, "Sekante von A nach B", false, [this] { redraw(); }};
  ui::CheckBox CB13{P2, "Normale an A", false, [this] { redraw(); }};
  ui::CheckBox CB14{P2, "Normale an B", false, [this] { redraw(); }};
  ui::CheckBox CB9{P2, "Evolute der Funktion", false, [this] { redraw(); }};
  ui::Row rowA_{P2};
  ui::Edit E48{rowA_, "A: x =", "0", [this] { take(punktax_, E48); }, ui::width(80) | ui::takesNumber(-1e6, 1e6)};
  ui::SpinButton Rx5{rowA_};
  ui::Label L3{rowA_, "y = 0"};
  ui::Row rowB_{P2};
  ui::Edit E49{rowB_, "B: x =", "0", [this] { take(punktbx_, E49); }, ui::width(80) | ui::takesNumber(-1e6, 1e6)};
  ui::SpinButton Rx6{rowB_};
  ui::Label L5{rowB_, "y = 0"};
  ui::RealSpinEdit Rx10{P2, "Schrittweite Δ", {.min = -0.5, .max = 0.5, .value = 0.02, .step = 0.01, .decimals = 2}};
  ui::RadioGroup RG3{P2, "Animation von ...", {"Parameter P", "Punkt A", "Punkt B"}, 0};
  ui::Label note_{P2, "Die Punkte A und B können Sie mit der Maus verschieben."};
  ui::PaintBox PB1{*this, [this] { pb1x(PB1.canvas()); }, ui::dockClient() | ui::smooth() | ui::name("Bild")};
};

void FunctionCoursePage::fillPlotList() {
  const std::string f = term();
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(f);
  const auto tangentAndNormal = [&](double x, bool tangent, bool normal) {
    if (tangent) {
      if (const auto line = tangentTerm(f, x)) base::zeichenlistefunktion(*line);
    }
    if (normal) {
      if (const auto line = normalLine(f, x)) {
        if (line->vertical) {
          base::zeichenlistetext("#G");
          base::zeichenlistezahl(*line->vertical);
        } else {
          base::zeichenlistefunktion(line->term);
        }
      }
    }
  };
  if (C1.checked()) tangentAndNormal(punktax_, C3.checked(), CB13.checked());
  if (C2.checked()) tangentAndNormal(punktbx_, C4.checked(), CB14.checked());
  if (C1.checked() && C2.checked() && C5.checked()) {
    if (const auto secant = secantTerm(f, punktax_, punktbx_)) base::zeichenlistefunktion(*secant);
  }
}

void FunctionCoursePage::pb1x(ui::Canvas& canvas) {
  canvas.clear();
  if (base::noteRefusedTerms(canvas, {&E1})) return;
  // While the parameter is no number the picture stays empty.
  const std::optional<double> p = typedNumber(E3);
  if (!p) return;
  terms::termspeicher.P = *p;
  fillPlotList();
  drawFunctionPicture(canvas, 6, 8, 9, [&] {
    if (CB9.checked()) drawEvolute(canvas);
  });
  if (C1.checked()) punktzeichnen(canvas, punktax_, E48, L3, "A");
  if (C2.checked()) punktzeichnen(canvas, punktbx_, E49, L5, "B");
}

void FunctionCoursePage::drawEvolute(ui::Canvas& canvas) const {
  canvas.pen = {ui::Color(0, 255, 0)};
  const plot::TZeichenbereich& area = plot::zeichenbereich;
  bool lifted = true;
  for (double x = area.xmin; x <= area.xmax; x += 0.05) {
    const std::optional<ui::Vec2> centre = curvatureCentre(term(), x);
    if (!centre || !plot::imganzzahlbereich(plot::weltyzubildreal(centre->y)) ||
        !plot::imganzzahlbereich(plot::weltxzubildreal(centre->x))) {
      continue;
    }
    const int X = plot::weltxzubild(centre->x), Y = plot::weltyzubild(centre->y);
    if (X < -100 || X > canvas.width() + 100 || Y < -100 || Y > canvas.height() + 100) {
      lifted = true;
    } else if (lifted) {
      canvas.moveTo(X, Y);
      lifted = false;
    } else {
      canvas.lineTo(X, Y);
    }
  }
  canvas.pen = {ui::kBlack};
}

std::optional<ui::Point> FunctionCoursePage::pixelOf(double x) const {
  const std::optional<double> y = functionValue(term(), x);
  if (!y) return std::nullopt;
  const double column = plot::weltxzubildreal(x), row = plot::weltyzubildreal(*y);
  if (!plot::imganzzahlbereich(column) || !plot::imganzzahlbereich(row)) return std::nullopt;
  return ui::Point{platform::roundClamped(column), platform::roundClamped(row)};
}

void FunctionCoursePage::punktzeichnen(ui::Canvas& canvas, double x, ui::Edit& field, ui::Label& label,
                                       std::string_view letter) {
  const std::optional<double> y = functionValue(term(), x);
  if (!y) return;
  field.setText(base::zahlzutext(x, 1, 4));
  label.setCaption("y = " + base::zahlzutext(*y, 1, 4));
  if (const auto at = pixelOf(x)) drawPointDot(canvas, *at, 4, letter, {5, 5});
}

void FunctionCoursePage::take(double& x, const ui::Edit& field) const {
  const std::optional<double> typed = typedNumber(field);
  if (typed && functionValue(term(), *typed)) x = *typed;
}

std::optional<double> FunctionCoursePage::typedNumber(const ui::Edit& field) {
  const base::FieldReading reading = base::readFieldText(field.text(), field.fieldRule(), {});
  return reading.taken() ? std::optional(reading.value) : std::nullopt;
}

void FunctionCoursePage::move(double& x, int direction) {
  const double moved = x + direction * Rx10.value();
  if (functionValue(term(), moved)) x = moved;
  redraw();
}

int FunctionCoursePage::hit(ui::Point at) const {
  const auto near = [&](double x) {
    const std::optional<ui::Point> p = pixelOf(x);
    return p && std::abs(at.x - p->x) < 5 && std::abs(at.y - p->y) < 5;
  };
  return near(punktax_) ? 1 : near(punktbx_) ? 2 : 0;
}

void FunctionCoursePage::PB1D(const ui::MouseEvent& event) { ziehmodus_ = hit(event.position()); }

void FunctionCoursePage::PB1M(const ui::MouseEvent& event) {
  if (ziehmodus_ == 0) {
    PB1.setCursor(hit(event.position()) ? ui::Cursor::Hand : ui::Cursor::Default);
    return;
  }
  const double x = std::round(plot::bildxzuweltreal(event.x) * 100) / 100;
  if (!functionValue(term(), x)) return;
  (ziehmodus_ == 1 ? punktax_ : punktbx_) = x;
  redraw();
}

void FunctionCoursePage::PB1U() {
  if (ziehmodus_ == 0) return;
  ziehmodus_ = 0;
  redraw();
}

void FunctionCoursePage::step() {
  const double delta = Rx10.value() * ukurve2::richtung;
  const auto advance = [](double value) {
    if (value > kTurn || value < -kTurn) ukurve2::richtung = -ukurve2::richtung;
    return value;
  };
  // A field that holds no number waits until one is typed.
  ui::Edit& moving = RG3.index() == 1 ? E48 : RG3.index() == 2 ? E49 : E3;
  if (const std::optional<double> value = typedNumber(moving))
    moving.setText(base::zahlzutext2(advance(*value + delta)));
  redraw();
}

const base::PageRegistration<FunctionCoursePage> registration(
    {.program = Tphy1::kProgram, .page = 1, .title = "Verlauf einer Funktion", .helpContext = 207});

}  // namespace
}  // namespace topics::functions
