#include <cmath>
#include <numbers>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/timer.h"
#include "terms/term.h"
#include "terms/term_part.h"
#include "terms/term_state.h"
#include "topics/constructions/plane_figures/conics.h"
#include "topics/constructions/plane_figures/figure_page.h"

namespace topics::constructions {
namespace {

constexpr ui::Color kCurve{0, 0, 255};
constexpr ui::Color kLine{0, 128, 0};
constexpr double kSlopeStep = 0.02;
constexpr double kSteepest = 5;

/// A number of a conic's equation or of the line, named in messages as `name`.
ui::Options conicNumber(std::string_view name) { return ui::takesNumber(-1e6, 1e6) | ui::messageName(name); }

/// Whether the slope animation runs upwards; it keeps its direction from one opening to the next.
bool slopeUp = true;

/// "Ellipse, Hyperbel und Gerade": the sizes of an ellipse and a hyperbola, where they meet a line or each other,
/// and the line's slope in motion.
class ConicPage : public FigurePage {
 public:
  ConicPage(base::PageWindow& window, ConicPair start) : FigurePage(window, 250) {
    RG1.setIndex(static_cast<int>(start));
    C6.setVisible(start != ConicPair::EllipseAndLine);
    RG1.onChange = [this] { RG1C(); };
    // The hyperbola starts with a line that cuts both of its branches.
    if (start == ConicPair::HyperbolaAndLine) E27.setText("1");
    LB2.setTabStops({190, 260, 470});
    resultText = [this] { return LB2.items(); };
    B7C();
  }

 private:
  ConicPair pair() const { return static_cast<ConicPair>(std::max(0, RG1.index())); }

  /// The message for the first number field that holds no number of its range.
  std::optional<std::string> inputRefusal() const {
    return firstRefusal({&E25, &E26, &E24, &E46, &E47, &E45, &E27, &E28});
  }

  /// "Berechnung": lists the chosen pair, or says which field it cannot read.
  void D7C() {
    if (const std::optional<std::string> refusal = inputRefusal()) {
      LB2.clear();
      ui::showMessage(*refusal);
      return;
    }
    B7C();
  }

  /// Lists the chosen pair; the picture follows with "Darstellung".
  ConicReport B7C() {
    const ConicReport report = kegelschnittberechnen(pair(), {value(E25), value(E26), value(E24)},
                                                     {value(E46), value(E47), value(E45)}, value(E27), value(E28));
    LB2.setItems(report.lines);
    return report;
  }

  static double value(const ui::Edit& field) { return takenNumber(field); }

  void RG1C() {
    C6.setVisible(RG1.index() > 0);
    if (RG1.index() < 2) C5.setChecked(true);
    calculate();
  }

  void D27C() {
    if (Timer1.running()) {
      Timer1.stop();
      D27.setCaption("Anstieg m verändern");
    } else {
      base::readNumber(E27);  // the slope runs from what was typed, not from 0 in place of a wrong entry
      Timer1.start(10);
      D27.setCaption("Stopp");
    }
  }

  void Timer1Timer() {
    if (firstRefusal({&E27})) {
      // Typed over while it ran: the slope stops, and the picture names the wrong entry.
      D27C();
      return redraw();
    }
    double m = value(E27) + (slopeUp ? kSlopeStep : -kSlopeStep);
    if (m > kSteepest || m < -kSteepest) slopeUp = !slopeUp;
    if (!std::isfinite(m) || std::abs(m) > kSteepest + 1) m = 0;
    E27.setText(base::zahlzutext2(m));
    redraw();
  }

  void drawFigure(ui::Canvas& canvas, const Sheet& sheet) override {
    if (refusesInput(inputRefusal(), canvas, sheet)) {
      LB2.clear();
      return;
    }
    const ConicReport found = B7C();
    canvas.pen = {kCurve};
    if (found.ellipse) drawEllipse(canvas, sheet);
    if (found.hyperbola) drawHyperbola(canvas, sheet);
    if (!found.ellipse || !found.hyperbola) {
      const bool bothAsked = pair() == ConicPair::EllipseAndHyperbola;
      if (!found.ellipse && (bothAsked || pair() == ConicPair::EllipseAndLine)) fault(canvas, "Ellipse");
      if (!found.hyperbola && (bothAsked || pair() == ConicPair::HyperbolaAndLine)) fault(canvas, "Hyperbel");
    }
    const auto& slots = terms::termspeicher.terme;
    if (C5.checked() && found.line) {
      canvas.pen = {kLine};
      drawGraph(canvas, sheet, terms::Term(slots[kLineSlot]));
    }
    if (C6.checked() && found.hyperbola) {
      canvas.pen = {ui::kBlack};
      drawGraph(canvas, sheet, terms::Term(slots[kAsymptoteSlot]));
      drawGraph(canvas, sheet, terms::Term("-" + terms::asPart(slots[kAsymptoteSlot])));
    }
    ursprungskreis(canvas, sheet);
    canvas.pen = {ui::kBlack};
    canvas.brush = ui::Brush(ui::kYellow);
    if (C5.checked()) {
      for (const ui::Vec2 p : found.points) punktkreis(canvas, sheet.pixel(p));
    }
    canvas.brush = ui::Brush(ui::kWhite);
  }

  /// A conic whose numbers admit none is said so, and nothing of it is drawn.
  void fault(ui::Canvas& canvas, std::string_view name) {
    existiertnichtschreiben(canvas, name);
    report("Die Nenner und die rechte Seite der Gleichung müssen positive Zahlen sein.");
  }

  static void drawEllipse(ui::Canvas& canvas, const Sheet& sheet) {
    const terms::Term x(terms::termspeicher.terme[kEllipseX]), y(terms::termspeicher.terme[kEllipseY]);
    std::vector<ui::Point> points;
    for (int i = 0; i <= 629; ++i)
      points.push_back(sheet.pixel({x.evaluate(i * 0.01).value, y.evaluate(i * 0.01).value}));
    canvas.polyline(points);
  }

  /// The four branches of (±a cosh t, ±b sinh t).
  static void drawHyperbola(ui::Canvas& canvas, const Sheet& sheet) {
    const terms::Term x(terms::termspeicher.terme[kHyperbolaX]), y(terms::termspeicher.terme[kHyperbolaY]);
    for (const ui::Vec2 sign : {ui::Vec2{1, 1}, ui::Vec2{1, -1}, ui::Vec2{-1, 1}, ui::Vec2{-1, -1}}) {
      std::vector<ui::Point> points;
      for (int i = 0; i <= 1256; ++i) {
        const double t = i * 0.005;
        const ui::Vec2 p{sign.x * x.evaluate(t).value, sign.y * y.evaluate(t).value};
        points.push_back(sheet.pixel(p));
        if (std::abs(p.x) * sheet.massstab > 4 * (sheet.width + sheet.height)) break;  // far outside the picture
      }
      canvas.polyline(points);
    }
  }

  static void drawGraph(ui::Canvas& canvas, const Sheet& sheet, const terms::Term& f) {
    std::vector<ui::Point> points;
    for (int column = 0; column <= sheet.width; ++column) {
      const double x = (column - sheet.origin.x) / sheet.massstab;
      points.push_back({column, sheet.origin.y - base::rundenbegrenzt(sheet.massstab * f.evaluate(x).value)});
    }
    canvas.polyline(points);
  }

  ui::Heading ellipseHeading_{P10, "Ellipse"};
  ui::Row ellipseRow_{P10};
  ui::Label ex_{ellipseRow_, "X²/"};
  ui::Edit E25{ellipseRow_, "", "4", ui::width(44) | ui::name("Ellipse u") | conicNumber("X²-Nenner der Ellipse")};
  ui::Label ey_{ellipseRow_, "+ Y²/", ui::name("L56")};
  ui::Edit E26{ellipseRow_, "", "9", ui::width(44) | ui::name("Ellipse v") | conicNumber("Y²-Nenner der Ellipse")};
  ui::Label eq_{ellipseRow_, "="};
  ui::Edit E24{ellipseRow_, "", "1", ui::width(36) | ui::name("Ellipse k") | conicNumber("rechte Seite der Ellipse")};
  ui::Heading hyperbolaHeading_{P10, "Hyperbel"};
  ui::Row hyperbolaRow_{P10};
  ui::Label hx_{hyperbolaRow_, "X²/"};
  ui::Edit E46{hyperbolaRow_, "", "4", ui::width(44) | ui::name("Hyperbel u") | conicNumber("X²-Nenner der Hyperbel")};
  ui::Label hy_{hyperbolaRow_, "- Y²/"};
  ui::Edit E47{hyperbolaRow_, "", "9", ui::width(44) | ui::name("Hyperbel v") | conicNumber("Y²-Nenner der Hyperbel")};
  ui::Label hq_{hyperbolaRow_, "="};
  ui::Edit E45{hyperbolaRow_, "", "1",
               ui::width(36) | ui::name("Hyperbel k") | conicNumber("rechte Seite der Hyperbel")};
  ui::Heading lineHeading_{P10, "Gerade"};
  ui::Row lineRow_{P10};
  ui::Edit E27{lineRow_, "Y =", "2", ui::width(50) | ui::name("Anstieg m") | conicNumber("Anstieg m")};
  ui::Edit E28{lineRow_, "X +", "1", ui::width(50) | ui::name("Absolutglied n") | conicNumber("Absolutglied n")};
  ui::RadioGroup RG1{P10, "Kegelschnitt", {"Ellipse und Gerade", "Hyperbel und Gerade", "Ellipse und Hyperbel"}};
  ui::CheckBox C5{P10, "Gerade darstellen", true, [this] { calculate(); }};
  ui::CheckBox C6{P10, "Asymptoten darstellen", true, [this] { calculate(); }};
  ui::Button D7{P10, "Berechnung", [this] { D7C(); }};
  ui::DefaultButton D8{P10, "Darstellung", [this] { calculate(); }};
  ui::Button D27{P10, "Anstieg m verändern", [this] { D27C(); }};
  ui::Panel dergebnis{*this, ui::dockBottom(150)};
  ui::Row resultsBar_{dergebnis, ui::dockTop()};
  ui::Label resultsTitle_{resultsBar_, "Ergebnisse", ui::bold()};
  base::ToolButton printList_{resultsBar_, base::Glyph::Print, "Ergebnisse drucken",
                              [this] { base::outputOf(LB2).print(); }};
  base::ToolButton copyList_{resultsBar_, base::Glyph::Copy, "Ergebnisse kopieren",
                             [this] { base::outputOf(LB2).copy(); }};
  ui::ListBox LB2{dergebnis, ui::dockClient() | ui::name("Ergebnisse")};
  ui::Timer Timer1{figures(), [this] { Timer1Timer(); }};
};

constexpr std::string_view kTitle = "Ellipse, Hyperbel und Gerade";

const base::PageRegistration<ConicPage> ellipse(
    {.program = TForm16::kProgram, .page = 5, .title = kTitle, .helpContext = 430}, ConicPair::EllipseAndLine);
const base::PageRegistration<ConicPage> hyperbola(
    {.program = TForm16::kProgram, .page = 6, .title = kTitle, .helpContext = 430}, ConicPair::HyperbolaAndLine);

}  // namespace
}  // namespace topics::constructions
