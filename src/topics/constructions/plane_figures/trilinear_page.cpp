#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/field_reading.h"
#include "base/geometry.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "platform/format.h"
#include "terms/term.h"
#include "topics/constructions/plane_figures/figure_page.h"
#include "topics/constructions/plane_figures/triangle_drawing.h"
#include "topics/constructions/plane_figures/trilinear.h"

namespace topics::constructions {
namespace {

constexpr ui::Color kOutline{0, 0, 255};
constexpr int kVertexReach = 8;
constexpr std::string_view kNoPoint = "Die Koordinaten 0 : 0 : 0 bestimmen keinen Punkt.";

/// "Trilineare Koordinaten": a point P of a triangle by its trilinear coordinates, typed as formulas or chosen among
/// the special points; the vertices can be dragged.
class TrilinearPage : public FigurePage {
 public:
  explicit TrilinearPage(base::PageWindow& window) : FigurePage(window, 270) {
    points_ = besonderePunkte(base::textlisteladen("trilin"));
    std::vector<std::string> names;
    for (const SpecialPoint& point : points_) names.push_back(point.name);
    LB4.setItems(names);
    LB4.onClick = [this] { LB4C(); };
    // The incentre is where the three distances are equal: a start that shows what the coordinates mean.
    E35.setText("1");
    E36.setText("1");
    E37.setText("1");
  }

 private:
  std::array<ui::Vec2, 3> vertices() const {
    return {ui::Vec2{takenNumber(E29), takenNumber(E30)}, ui::Vec2{takenNumber(E31), takenNumber(E32)},
            ui::Vec2{takenNumber(E33), takenNumber(E34)}};
  }

  void drawFigure(ui::Canvas& canvas, const Sheet& sheet) override {
    E38.clear();
    E39.clear();
    if (refusesInput(firstRefusal({&E29, &E30, &E31, &E32, &E33, &E34}), canvas, sheet)) return;
    const std::array<ui::Vec2, 3> v = vertices();
    dreieckzeichnen(canvas, sheet, v, kOutline, false);
    canvas.pen = {ui::kBlack};
    canvas.brush = ui::Brush(ui::kYellow);
    for (int i = 0; i < 3; ++i) {
      pixels_[i] = sheet.pixel(v[i]);
      canvas.ellipse(pixels_[i].x - 3, pixels_[i].y - 3, pixels_[i].x + 4, pixels_[i].y + 4);
    }
    dreieckzeichnen(canvas, sheet, v, kOutline, true);
    ursprungskreis(canvas, sheet);
    const std::optional<TriangleShape> shape = dreiecksform(v[0], v[1], v[2]);
    if (!shape) {
      ergebniszeile(canvas, 0, "A, B und C bilden kein Dreieck.", ui::kRed);
      report("Die Punkte A, B und C liegen auf einer Geraden oder fallen zusammen.");
      return;
    }
    std::array<double, 3> t{};
    const std::array<const ui::Edit*, 3> formulas = {&E35, &E36, &E37};
    // Three empty fields ask for no point; one left empty beside the others is not read as 0.
    const bool anyFormula =
        std::ranges::any_of(formulas, [](const ui::Edit* f) { return !platform::trim(f->text()).empty(); });
    for (int i = 0; i < 3; ++i) {
      if (anyFormula && platform::trim(formulas[i]->text()).empty()) {
        ergebniszeile(canvas, 0, "Die Formel für " + formulas[i]->caption() + " fehlt.", ui::kRed);
        report("Bitte geben Sie eine Formel für " + formulas[i]->caption() + " ein.");
        return;
      }
      // "1;2" would read as 1: the formula's language is the terms' one, whose ";" only sets P.
      const std::optional<terms::TermSlip> slip = terms::termSlip(formulas[i]->text());
      const std::optional<double> value = slip ? std::nullopt : trilinearwert(formulas[i]->text(), *shape);
      if (!value) {
        ergebniszeile(canvas, 0, "Die Formel für " + formulas[i]->caption() + " ist fehlerhaft.", ui::kRed);
        const std::string typed = base::quoted(formulas[i]->text());
        report(slip ? fmt::format("{} ist für {} keine Formel: {}.", typed, formulas[i]->caption(),
                                  terms::termSlipText(*slip))
                    : fmt::format("{} ist für {} keine Formel in a, b, c, wa, wb und wc, die einen Wert hat. "
                                  "Funktionen bitte groß schreiben: COS(wa).",
                                  typed, formulas[i]->caption()));
        return;
      }
      t[i] = *value;
    }
    if (t[0] == 0 && t[1] == 0 && t[2] == 0) {
      ergebniszeile(canvas, 0, kNoPoint, ui::kRed);
      report(std::string(kNoPoint));
      return;
    }
    const ui::Vec2 p = base::trilinearpunkt(v[0], v[1], v[2], t[0], t[1], t[2]);
    if (atInfinity(t, *shape)) {
      ergebniszeile(canvas, 0, "Der Punkt liegt im Unendlichen.", ui::kRed);
      return;
    }
    E38.setText(base::zahlzutext(p.x, 1, 4));
    E39.setText(base::zahlzutext(p.y, 1, 4));
    const ui::Point at = sheet.pixel(p);
    canvas.pen = {ui::kBlack};
    canvas.brush = ui::Brush(ui::kGreen);
    punktkreis(canvas, at);
    canvas.brush = ui::Brush::clear();
    canvas.textOut(at.x + 4, at.y + 2, "P");
  }

  /// Whether the coordinates name a point at infinity: their sum weighted with the sides is 0.
  static bool atInfinity(const std::array<double, 3>& t, const TriangleShape& s) {
    const double sum = t[0] * s.a + t[1] * s.b + t[2] * s.c;
    return !(std::abs(sum) > 1e-12 * (std::abs(t[0] * s.a) + std::abs(t[1] * s.b) + std::abs(t[2] * s.c)));
  }

  void LB4C() {
    const int i = LB4.index();
    if (i < 0) return;
    for (const SpecialPoint& point : points_) {
      if (point.name != LB4.item(i)) continue;
      E35.setText(point.formulas[0]);
      E36.setText(point.formulas[1]);
      E37.setText(point.formulas[2]);
      calculate();
      return;
    }
  }

  bool figureMouseDown(const ui::MouseEvent& event, const Sheet&) override {
    if (event.button != ui::MouseButton::Left) return false;
    dragged_ = -1;
    for (int i = 0; i < 3; ++i) {
      if (std::abs(event.x - pixels_[i].x) < kVertexReach && std::abs(event.y - pixels_[i].y) < kVertexReach) {
        dragged_ = i;
      }
    }
    return dragged_ >= 0;
  }

  bool figureMouseMove(const ui::MouseEvent& event, const Sheet& sheet) override {
    if (dragged_ < 0) return false;
    moveVertex(event.position(), sheet);
    return true;
  }

  bool figureMouseUp(const ui::MouseEvent& event, const Sheet& sheet) override {
    if (dragged_ < 0) return false;
    moveVertex(event.position(), sheet);
    dragged_ = -1;
    return true;
  }

  void moveVertex(ui::Point at, const Sheet& sheet) {
    const ui::Vec2 world = sheet.world(at);
    const std::array<std::pair<ui::Edit*, ui::Edit*>, 3> fields = {{{&E29, &E30}, {&E31, &E32}, {&E33, &E34}}};
    fields[dragged_].first->setText(base::zahlzutext2(world.x));
    fields[dragged_].second->setText(base::zahlzutext2(world.y));
    redraw();
  }

  ui::Heading pointsHeading_{P10, "Dreieck"};
  ui::Table vertices_{P10, 2};
  ui::Edit E29{vertices_, "Punkt A  x =", "-2", ui::width(60) | coordinate("x von A")};
  ui::Edit E30{vertices_, "y =", "-2", ui::width(60) | coordinate("y von A")};
  ui::Edit E31{vertices_, "Punkt B  x =", "2", ui::width(60) | coordinate("x von B")};
  ui::Edit E32{vertices_, "y =", "1", ui::width(60) | coordinate("y von B")};
  ui::Edit E33{vertices_, "Punkt C  x =", "-1", ui::width(60) | coordinate("x von C")};
  ui::Edit E34{vertices_, "y =", "2", ui::width(60) | coordinate("y von C")};
  ui::Label hint_{P10, "Punkte A, B und C können mit der\nMaus verschoben werden",
                  ui::textColor(ui::theme::kMutedText)};
  ui::Heading trilinearHeading_{P10, "Trilineare Koordinaten"};
  ui::Label names_{P10, "Seiten a,b,c / Winkel wa,wb,wc", ui::textColor(ui::theme::kMutedText)};
  /// A formula in a, b, c, wa, wb and wc, which trilinearwert checks: not a term of the common kind.
  static ui::Options formula() { return ui::takesText(); }
  ui::Edit E35{P10, "α", "", ui::width(200) | formula()};
  ui::Edit E36{P10, "β", "", ui::width(200) | formula()};
  ui::Edit E37{P10, "γ", "", ui::width(200) | formula()};
  ui::DefaultButton D9{P10, "Berechnung", [this] { calculate(); }};
  ui::Heading resultHeading_{P10, "Euklidische Koordinaten"};
  ui::Row result_{P10};
  ui::Edit E38{result_, "Punkt x =", "", ui::width(70) | ui::readOnly()};
  ui::Edit E39{result_, "y =", "", ui::width(70) | ui::readOnly()};
  ui::ListBox LB4{P10, "Besondere Punkte", ui::sorted()};

  std::vector<SpecialPoint> points_;
  std::array<ui::Point, 3> pixels_{};
  int dragged_ = -1;
};

const base::PageRegistration<TrilinearPage> registration(
    {.program = TForm16::kProgram, .page = 7, .title = "Trilineare Koordinaten", .helpContext = 429});

}  // namespace
}  // namespace topics::constructions
