// The inversion at a circle of a function graph and of a curve. The plot window's inversion commands draw curve,
// circle and image; these pages own the inputs, the dragged centre and the animations.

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
#include "topics/functions/curve_topics/curve_library.h"
#include "topics/functions/curve_topics/topics_window.h"

namespace topics::functions {
namespace {

constexpr int kXSlot = 6, kYSlot = 7, kRadiusSlot = 8;
/// What the number fields take: beyond this the picture says nothing.
const ui::Options kNumber = ui::takesNumber(-1e6, 1e6);

/// The number in a field as the user types it; nothing for text that is none, and then nothing is drawn from it.
std::optional<double> typed(const ui::Edit& field) {
  const base::FieldReading reading = base::readFieldText(field.text(), field.fieldRule(), {});
  return reading.taken() ? std::optional(reading.value) : std::nullopt;
}

/// A radius of 0 or a negative one draws the circle of radius 1.
double radiusOf(double r) { return r > 0 ? r : 1; }

bool nearCentre(ui::Point at, const ui::Edit& x, const ui::Edit& y);

bool nearPixel(ui::Point at, double x, double y) {
  const ui::Vec2 pixel = plot::toScreen({x, y});
  if (!plot::imganzzahlbereich(pixel.x) || !plot::imganzzahlbereich(pixel.y)) return false;
  return std::abs(at.x - platform::roundClamped(pixel.x)) < 5 && std::abs(at.y - platform::roundClamped(pixel.y)) < 5;
}

bool nearCentre(ui::Point at, const ui::Edit& x, const ui::Edit& y) {
  const std::optional<double> cx = typed(x), cy = typed(y);
  return cx && cy && nearPixel(at, *cx, *cy);
}

/// What both pages share: the circle's fields, its dragging and the picture on the paint box.
class InversionPage : public TopicPage {
 protected:
  InversionPage(base::PageWindow& window, ui::PaintBox& box, ui::Edit& centreX, ui::Edit& centreY, ui::Edit& radius,
                bool hand)
      : TopicPage(window, {}), box_(box), centreX_(centreX), centreY_(centreY), radius_(radius), hand_(hand) {}

  /// Hooks the paint box up; the derived page calls it when its controls exist.
  void wire() {
    onRepaint = [this] { box_.invalidate(); };
    onEnter = [this] { show(); };
    window().setOutput(base::vectorOutput(box_, [this](ui::Canvas& canvas) { paint(canvas); }));
    box_.onMouseDown = [this](const ui::MouseEvent& event) {
      if (nearCentre(event.position(), centreX_, centreY_)) ziehmodus_ = 1;
    };
    box_.onMouseMove = [this](const ui::MouseEvent& event) { mouseMove(event); };
    box_.onMouseUp = [this](const ui::MouseEvent&) {
      if (ziehmodus_ == 0) return;
      ziehmodus_ = 0;
      box_.invalidate();
    };
  }

  /// "Darstellung": draws, and names a field that holds no number, which the picture leaves out.
  void show() {
    box_.invalidate();
    for (const ui::Edit* field : termFields()) base::refuseTerms({field}, variable());
    for (const ui::Edit* field : numberFields()) base::readNumber(*field);
    if (base::readNumber(radius_) <= 0) base::showValueUsed(radius_, "1");  // the radius drawn, and the field says so
  }
  virtual std::vector<const ui::Edit*> numberFields() const = 0;
  /// The fields of the terms that the picture draws, and the letter that they write for the variable.
  virtual std::vector<const ui::Edit*> termFields() const = 0;
  virtual char variable() const { return 'X'; }
  /// Fills the plot command list.
  virtual void fillPlotList() = 0;
  /// What the picture says about the input, below the graphs.
  virtual void note(ui::Canvas&) const {}

  void paint(ui::Canvas& canvas) {
    canvas.clear();
    for (const ui::Edit* field : termFields()) {
      if (base::noteRefusedTerms(canvas, {field}, variable())) return;
    }
    fillPlotList();
    canvas.clear();
    drawFunctionPicture(canvas, 6, 8, 9);
    note(canvas);
  }

  ui::PaintBox& box_;

 private:
  void mouseMove(const ui::MouseEvent& event) {
    if (ziehmodus_ == 1) {
      const ui::Vec2 world = plot::toWorld({static_cast<double>(event.x), static_cast<double>(event.y)});
      centreX_.setText(base::zahlzutext(world.x, 1, 5));
      centreY_.setText(base::zahlzutext(world.y, 1, 5));
      box_.invalidate();
    } else if (hand_) {
      const bool over = nearCentre(event.position(), centreX_, centreY_);
      box_.setCursor(over ? ui::Cursor::Hand : ui::Cursor::Default);
    }
  }

  ui::Edit& centreX_;
  ui::Edit& centreY_;
  ui::Edit& radius_;
  bool hand_;
  int ziehmodus_ = 0;
};

class FunctionInversionPage : public InversionPage {
 public:
  explicit FunctionInversionPage(base::PageWindow& window) : InversionPage(window, PB4, E17, E18, E16, false) {
    wire();
    animationStep = [this] { step(); };
  }

 private:
  std::vector<const ui::Edit*> numberFields() const override { return {&E15, &E17, &E18, &E16}; }
  std::vector<const ui::Edit*> termFields() const override { return {&E14}; }

  void fillPlotList() override {
    base::zeichenlisteleeren();
    base::zeichenlistefunktion(" ");
    const std::optional<double> p = typed(E15), mx = typed(E17), my = typed(E18), r = typed(E16);
    if (!p || !mx || !my || !r) return;  // the axes alone while a field holds no number
    terms::termspeicher.P = *p;
    const std::string term = E14.text();
    if (CB11.checked()) base::zeichenlistefunktion(term);
    base::zeichenlistetext("#I");
    base::zeichenlistetext(term);
    base::zeichenlistezahl(*mx);
    base::zeichenlistezahl(*my);
    base::zeichenlistezahl(CB15.checked() ? radiusOf(*r) : -radiusOf(*r));
  }

  void step() {
    const double delta = Rx9.value();
    const double right = std::abs(plot::zeichenbereich.xmax);
    // A field that holds no number waits until one is typed.
    ui::Edit& moving = RG4.index() == 1 ? E17 : RG4.index() == 2 ? E18 : E15;
    const std::optional<double> value = typed(moving);
    if (!value) return;
    switch (RG4.index()) {
      case 1: {
        const double mx = *value + delta;
        if (std::abs(mx) > right) Rx9.setValue(-delta);
        E17.setText(base::zahlzutext2(mx));
        break;
      }
      case 2: {
        const double my = *value + delta;
        const double ratio = PB4.width() > 0 ? static_cast<double>(PB4.height()) / PB4.width() : 1;
        if (std::abs(my) > std::abs(ratio * right)) Rx9.setValue(-delta);
        E18.setText(base::zahlzutext2(my));
        break;
      }
      default: E15.setText(base::zahlzutext2(*value + delta));
    }
    box_.invalidate();
  }

  ui::ScrollBox side_{*this, ui::dockLeft(290) | ui::background(ui::theme::kPanel)};
  ui::Edit E14{side_, "Funktion Y =", "X*SIN(X+P)", [this] { box_.invalidate(); }, ui::upperCase() | ui::takesTerm()};
  ui::Edit E15{side_, "Parameter P", "1", [this] { box_.invalidate(); }, ui::width(80) | kNumber};
  ui::Heading circle_{side_, "Kreisparameter"};
  ui::Row centre_{side_};
  ui::Edit E17{centre_, "Mittelpunkt x =", "0", [this] { box_.invalidate(); }, ui::width(70) | kNumber};
  ui::Edit E18{centre_, "y =", "0", [this] { box_.invalidate(); }, ui::width(70) | kNumber};
  ui::Edit E16{side_, "Radius", "2", [this] { box_.invalidate(); }, ui::width(70) | kNumber};
  ui::Row buttons_{side_};
  ui::DefaultButton D7{buttons_, "Darstellung", [this] { show(); }};
  ui::Button D8{buttons_, "Animation", [this] { toggleAnimation({&D8}); }};
  ui::RealSpinEdit Rx9{side_, "Schrittweite Δ", {.min = -1, .max = 1, .value = 0.01, .step = 0.01, .decimals = 2}};
  ui::CheckBox CB11{side_, "Funktion darstellen", true, [this] { box_.invalidate(); }};
  ui::CheckBox CB15{side_, "Kreis anzeigen", true, [this] { box_.invalidate(); }};
  ui::RadioGroup RG4{side_, "Animation", {"Parameter P ändern", "Kreis waagerecht", "Kreis senkrecht"}, 0};
  ui::Label note_{side_, "Der Kreismittelpunkt kann mit\nder Maus verschoben werden."};
  ui::PaintBox PB4{*this, [this] { paint(PB4.canvas()); }, ui::dockClient() | ui::smooth() | ui::name("Bild")};
};

class CurveInversionPage : public InversionPage {
 public:
  explicit CurveInversionPage(base::PageWindow& window) : InversionPage(window, PB5, E24, E23, E22, true) {
    wire();
    animationStep = [this] { step(); };
    const std::vector<LibraryCurve> curves = curveLibrary();
    std::vector<std::string> names;
    for (const LibraryCurve& entry : curves) names.push_back(entry.name);
    LB5.setItems(std::move(names));
    const PlaneCurve shown =
        R7.checked() ? PlaneCurve{.polar = true, .r = E19.text()} : PlaneCurve{.x = E19.text(), .y = E20.text()};
    LB5.setIndex(indexOfCurve(curves, shown));
    PB5.onClick = [this] { box_.invalidate(); };
  }

 private:
  bool polar() const { return R7.checked(); }
  void note(ui::Canvas& canvas) const override {
    if (!drawable_) canvas.textOut(10, canvas.height() - 30, kRangeTooWide);
  }

  bool drawable_ = true;

  std::vector<const ui::Edit*> numberFields() const override { return {&E21, &E25, &E26, &E24, &E23, &E22}; }
  std::vector<const ui::Edit*> termFields() const override {
    if (polar()) return {&E19};
    return {&E19, &E20};
  }
  char variable() const override { return 'K'; }

  void fillPlotList() override {
    auto& memory = terms::termspeicher;
    base::zeichenlisteleeren();
    base::zeichenlistefunktion(" ");
    const std::optional<double> p = typed(E21), from = typed(E25), end = typed(E26), mx = typed(E24), my = typed(E23),
                                r = typed(E22);
    drawable_ = true;
    if (!p || !from || !end || !mx || !my || !r) return;  // the axes alone while a field holds no number
    memory.P = *p;
    if (polar()) {
      memory.terme[kRadiusSlot] = E19.text();
      base::zeichenlistetext("#p");
    } else {
      memory.terme[kXSlot] = E19.text();
      memory.terme[kYSlot] = E20.text();
      base::zeichenlistetext("#i");
    }
    drawable_ = drawableRange(*from, *end);
    const double to = drawable_ ? *end : *from;
    base::zeichenlistetext(" ");
    for (const double value : {*from, to, 0.01}) base::zeichenlistezahl(value);
    base::zeichenlisteganzzahl(0);
    base::zeichenlisteganzzahl(1);
    for (const double value : {*from, to, *mx, *my, radiusOf(*r)}) base::zeichenlistezahl(value);
  }

  void LB5C() {
    if (LB5.index() < 0) return;
    const std::vector<LibraryCurve> curves = curveLibrary();
    const LibraryCurve* entry = lastCurveNamed(curves, LB5.currentItem());
    if (!entry) return;
    (entry->curve.polar ? R7 : R6).setChecked(true);
    G3C();
    E19.setText(entry->curve.polar ? entry->curve.r : entry->curve.x);
    if (!entry->curve.polar) E20.setText(entry->curve.y);
    const bool usesP = entry->curve.polar ? entry->curve.r.find('P') != std::string::npos
                                          : entry->curve.x.find('P') != std::string::npos ||
                                                entry->curve.y.find('P') != std::string::npos;
    CB16.setIndex(usesP ? 0 : 1);
    box_.invalidate();
  }

  void G3C() {
    E19.clear();
    E20.clear();
    E20.setVisible(!polar());
    E19.setCaption(polar() ? "F(W) =" : "X = f(K) =");
  }

  void step() {
    const double delta = Rx12.value();
    const auto turn = [&] { Rx12.setValue(-delta); };
    // A field that holds no number waits until one is typed.
    const std::optional<double> radius = typed(E22), mx = typed(E24), my = typed(E23), p = typed(E21);
    switch (CB16.index()) {
      case 1: {
        if (!radius || !mx) return;
        double r = *radius + delta;
        if (plot::weltxzubildreal(r + *mx) > PB5.width()) turn();
        if (r <= 0.1) {
          turn();
          r = 0.1;
        }
        E22.setText(base::zahlzutext2(r));
        break;
      }
      case 2: {
        if (!mx) return;
        const double x = *mx + delta;
        const double column = plot::weltxzubildreal(x);
        if (column > PB5.width() || column < 0) turn();
        E24.setText(base::zahlzutext2(x));
        break;
      }
      case 3: {
        if (!my) return;
        const double y = *my + delta;
        const double row = plot::weltyzubildreal(y);
        if (row > PB5.height() || row < 0) turn();
        E23.setText(base::zahlzutext2(y));
        break;
      }
      default: {
        if (!p) return;
        const double q = *p + delta;
        if (std::abs(q) > 10) turn();
        E21.setText(base::zahlzutext2(q));
      }
    }
    box_.invalidate();
  }

  ui::ScrollBox side_{*this, ui::dockLeft(290) | ui::background(ui::theme::kPanel)};
  ui::Heading libraryHeading_{side_, "Kurvenbibliothek"};
  ui::ListBox LB5{side_, "", {}, [this] { LB5C(); }, ui::height(110) | ui::name("Kurvenbibliothek")};
  ui::Row form_{side_};
  ui::RadioButton R6{form_, "Parameterform", true, {}, ui::disabled()};
  ui::RadioButton R7{form_, "Polarkoordinaten", false, {}, ui::disabled()};
  ui::Edit E19{side_, "X = f(K) =", "SIN(K+P)", [this] { box_.invalidate(); }, ui::upperCase() | ui::takesTerm()};
  ui::Edit E20{side_, "Y = f(K) =", "2*COS(K)", [this] { box_.invalidate(); }, ui::upperCase() | ui::takesTerm()};
  ui::Edit E21{side_, "Parameter P", "1", [this] { box_.invalidate(); }, ui::width(80) | kNumber};
  ui::Row range_{side_};
  ui::Edit E25{range_, "von", "-PI", [this] { box_.invalidate(); }, ui::width(70) | kNumber};
  ui::Edit E26{range_, "bis", "PI", [this] { box_.invalidate(); }, ui::width(70) | kNumber};
  ui::Row centre_{side_};
  ui::Edit E24{centre_, "Mittelpunkt x =", "0", [this] { box_.invalidate(); }, ui::width(70) | kNumber};
  ui::Edit E23{centre_, "y =", "0", [this] { box_.invalidate(); }, ui::width(70) | kNumber};
  ui::Edit E22{side_, "Radius", "2", [this] { box_.invalidate(); }, ui::width(70) | kNumber};
  ui::Row buttons_{side_};
  ui::DefaultButton D9{buttons_, "Darstellung", [this] { show(); }};
  ui::Button D10{buttons_, "Animation", [this] { toggleAnimation({&D10}); }};
  ui::RealSpinEdit Rx12{side_, "Schrittweite Δ", {.min = -1, .max = 1, .value = 0.01, .step = 0.01, .decimals = 2}};
  ui::ComboBox CB16{side_, "Animation", {"Parameter", "Kreisradius", "M waagerecht", "M senkrecht"}, 0};
  ui::PaintBox PB5{*this, [this] { paint(PB5.canvas()); }, ui::dockClient() | ui::smooth() | ui::name("Bild")};
};

const base::PageRegistration<FunctionInversionPage> functionPage(
    {.program = Tphy1::kProgram, .page = 4, .title = "Kreisinversion einer Funktion", .helpContext = 206});
const base::PageRegistration<CurveInversionPage> curvePage(
    {.program = Tphy1::kProgram, .page = 5, .title = "Kreisinversion einer Kurve", .helpContext = 205});

}  // namespace
}  // namespace topics::functions
