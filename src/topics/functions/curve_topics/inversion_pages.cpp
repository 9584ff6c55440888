// The inversion at a circle of a function graph and of a curve. The plot window's inversion commands draw curve,
// circle and image; these pages own the inputs, the dragged centre and the animations.

#include <cmath>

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

constexpr int kXSlot = 6, kYSlot = 7, kRadiusSlot = 8;

/// A radius of 0, a negative one or no number draws the circle of radius 1.
double radiusOf(const ui::Edit& field) {
  const double r = base::feldzahl(field);
  return r > 0 ? r : 1;
}

bool nearPixel(ui::Point at, double x, double y) {
  const ui::Vec2 pixel = plot::toScreen({x, y});
  if (!plot::imganzzahlbereich(pixel.x) || !plot::imganzzahlbereich(pixel.y)) return false;
  return std::abs(at.x - platform::roundClamped(pixel.x)) < 5 && std::abs(at.y - platform::roundClamped(pixel.y)) < 5;
}

/// What both pages share: the circle's fields, its dragging and the picture on the paint box.
class InversionPage : public TopicPage {
 protected:
  InversionPage(base::PageWindow& window, ui::PaintBox& box, ui::Edit& centreX, ui::Edit& centreY, bool hand)
      : TopicPage(window, {}), box_(box), centreX_(centreX), centreY_(centreY), hand_(hand) {}

  /// Hooks the paint box up; the derived page calls it when its controls exist.
  void wire() {
    onRepaint = [this] { box_.invalidate(); };
    onEnter = [this] { box_.invalidate(); };
    window().setOutput(base::vectorOutput(box_, [this](ui::Canvas& canvas) { paint(canvas); }));
    box_.onMouseDown = [this](const ui::MouseEvent& event) {
      if (nearPixel(event.position(), base::feldzahl(centreX_), base::feldzahl(centreY_))) ziehmodus_ = 1;
    };
    box_.onMouseMove = [this](const ui::MouseEvent& event) { mouseMove(event); };
    box_.onMouseUp = [this](const ui::MouseEvent&) {
      if (ziehmodus_ == 0) return;
      ziehmodus_ = 0;
      box_.invalidate();
    };
  }

  /// Fills the plot command list.
  virtual void fillPlotList() = 0;
  /// What the picture says about the input, below the graphs.
  virtual void note(ui::Canvas&) const {}

  void paint(ui::Canvas& canvas) {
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
      const bool over = nearPixel(event.position(), base::feldzahl(centreX_), base::feldzahl(centreY_));
      box_.setCursor(over ? ui::Cursor::Hand : ui::Cursor::Default);
    }
  }

  ui::Edit& centreX_;
  ui::Edit& centreY_;
  bool hand_;
  int ziehmodus_ = 0;
};

class FunctionInversionPage : public InversionPage {
 public:
  explicit FunctionInversionPage(base::PageWindow& window) : InversionPage(window, PB4, E17, E18, false) {
    wire();
    animationStep = [this] { step(); };
  }

 private:
  void fillPlotList() override {
    terms::termspeicher.P = base::feldzahl(E15);
    const std::string term = E14.text();
    base::zeichenlisteleeren();
    base::zeichenlistefunktion(" ");
    if (CB11.checked()) base::zeichenlistefunktion(term);
    base::zeichenlistetext("#I");
    base::zeichenlistetext(term);
    base::zeichenlistezahl(base::feldzahl(E17));
    base::zeichenlistezahl(base::feldzahl(E18));
    base::zeichenlistezahl(CB15.checked() ? radiusOf(E16) : -radiusOf(E16));
  }

  void step() {
    const double delta = Rx9.value();
    const double right = std::abs(plot::zeichenbereich.xmax);
    switch (RG4.index()) {
      case 1: {
        const double mx = base::feldzahl(E17) + delta;
        if (std::abs(mx) > right) Rx9.setValue(-delta);
        E17.setText(base::zahlzutext2(mx));
        break;
      }
      case 2: {
        const double my = base::feldzahl(E18) + delta;
        const double ratio = PB4.width() > 0 ? static_cast<double>(PB4.height()) / PB4.width() : 1;
        if (std::abs(my) > std::abs(ratio * right)) Rx9.setValue(-delta);
        E18.setText(base::zahlzutext2(my));
        break;
      }
      default: E15.setText(base::zahlzutext2(base::feldzahl(E15) + delta));
    }
    box_.invalidate();
  }

  ui::ScrollBox side_{*this, ui::dockLeft(290) | ui::background(ui::theme::kPanel)};
  ui::Edit E14{side_, "Funktion Y =", "X*SIN(X+P)", [this] { box_.invalidate(); }, ui::upperCase()};
  ui::Edit E15{side_, "Parameter P", "1", [this] { box_.invalidate(); }, ui::width(80)};
  ui::Heading circle_{side_, "Kreisparameter"};
  ui::Row centre_{side_};
  ui::Edit E17{centre_, "Mittelpunkt x =", "0", [this] { box_.invalidate(); }, ui::width(70)};
  ui::Edit E18{centre_, "y =", "0", [this] { box_.invalidate(); }, ui::width(70)};
  ui::Edit E16{side_, "Radius", "2", [this] { box_.invalidate(); }, ui::width(70)};
  ui::Row buttons_{side_};
  ui::DefaultButton D7{buttons_, "Darstellung", [this] { box_.invalidate(); }};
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
  explicit CurveInversionPage(base::PageWindow& window) : InversionPage(window, PB5, E24, E23, true) {
    wire();
    animationStep = [this] { step(); };
    std::vector<std::string> names;
    for (const LibraryCurve& entry : curveLibrary()) names.push_back(entry.name);
    LB5.setItems(std::move(names));
    if (LB5.count() > 0) LB5.setIndex(0);
    PB5.onClick = [this] { box_.invalidate(); };
  }

 private:
  bool polar() const { return R7.checked(); }
  void note(ui::Canvas& canvas) const override {
    if (!drawable_) canvas.textOut(10, canvas.height() - 30, kRangeTooWide);
  }

  bool drawable_ = true;

  void fillPlotList() override {
    auto& memory = terms::termspeicher;
    memory.P = base::feldzahl(E21);
    base::zeichenlisteleeren();
    base::zeichenlistefunktion(" ");
    if (polar()) {
      memory.terme[kRadiusSlot] = E19.text();
      base::zeichenlistetext("#p");
    } else {
      memory.terme[kXSlot] = E19.text();
      memory.terme[kYSlot] = E20.text();
      base::zeichenlistetext("#i");
    }
    const double from = base::feldzahl(E25);
    drawable_ = drawableRange(from, base::feldzahl(E26));
    const double to = drawable_ ? base::feldzahl(E26) : from;
    base::zeichenlistetext(" ");
    for (const double value : {from, to, 0.01}) base::zeichenlistezahl(value);
    base::zeichenlisteganzzahl(0);
    base::zeichenlisteganzzahl(1);
    for (const double value : {from, to, base::feldzahl(E24), base::feldzahl(E23), radiusOf(E22)}) {
      base::zeichenlistezahl(value);
    }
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
    switch (CB16.index()) {
      case 1: {
        double r = base::feldzahl(E22) + delta;
        if (plot::weltxzubildreal(r + base::feldzahl(E24)) > PB5.width()) turn();
        if (r <= 0.1) {
          turn();
          r = 0.1;
        }
        E22.setText(base::zahlzutext2(r));
        break;
      }
      case 2: {
        const double mx = base::feldzahl(E24) + delta;
        const double column = plot::weltxzubildreal(mx);
        if (column > PB5.width() || column < 0) turn();
        E24.setText(base::zahlzutext2(mx));
        break;
      }
      case 3: {
        const double my = base::feldzahl(E23) + delta;
        const double row = plot::weltyzubildreal(my);
        if (row > PB5.height() || row < 0) turn();
        E23.setText(base::zahlzutext2(my));
        break;
      }
      default: {
        const double p = base::feldzahl(E21) + delta;
        if (std::abs(p) > 10) turn();
        E21.setText(base::zahlzutext2(p));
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
  ui::Edit E19{side_, "X = f(K) =", "SIN(K+P)", [this] { box_.invalidate(); }, ui::upperCase()};
  ui::Edit E20{side_, "Y = f(K) =", "2*COS(K)", [this] { box_.invalidate(); }, ui::upperCase()};
  ui::Edit E21{side_, "Parameter P", "1", [this] { box_.invalidate(); }, ui::width(80)};
  ui::Row range_{side_};
  ui::Edit E25{range_, "von", "-PI", [this] { box_.invalidate(); }, ui::width(70)};
  ui::Edit E26{range_, "bis", "PI", [this] { box_.invalidate(); }, ui::width(70)};
  ui::Row centre_{side_};
  ui::Edit E24{centre_, "Mittelpunkt x =", "0", [this] { box_.invalidate(); }, ui::width(70)};
  ui::Edit E23{centre_, "y =", "0", [this] { box_.invalidate(); }, ui::width(70)};
  ui::Edit E22{side_, "Radius", "2", [this] { box_.invalidate(); }, ui::width(70)};
  ui::Row buttons_{side_};
  ui::DefaultButton D9{buttons_, "Darstellung", [this] { box_.invalidate(); }};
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
