#include <cmath>

#include "base/dialogs.h"
#include "base/geometry.h"
#include "base/number_text.h"
#include "base/output.h"
#include "terms/term_state.h"
#include "topics/constructions/plane_figures/figure_page.h"
#include "topics/constructions/plane_figures/right_triangle.h"
#include "topics/constructions/plane_figures/sketches.h"
#include "topics/constructions/plane_figures/triangle_drawing.h"

namespace topics::constructions {
namespace {

constexpr ui::Color kOutline{0, 0, 255};

/// "Rechtwinkliges Dreieck": the right angle at C, from two of legs, hypotenuse, height, segments, angles and area.
class RightTrianglePage : public FigurePage {
 public:
  explicit RightTrianglePage(base::PageWindow& window) : FigurePage(window, 340) {
    for (ui::Edit* field : fields_) given_.add(*field);
    LB7.setTabStops({200});
    resultText = [this] { return LB7.items(); };
  }

 private:
  ui::Point startShift(ui::Size size) const override { return {-size.width / 4, size.height / 8}; }

  void drawFigure(ui::Canvas& canvas, const Sheet& sheet) override {
    terms::termspeicher.P = 0;
    terms::termspeicher.Q = 0;
    if (refusesInput(given_, canvas, sheet)) {
      LB7.clear();
      return;
    }
    RightParts typed{};
    for (int i = 0; i < 9; ++i) typed[i] = given_.given(i);
    const RightTriangleSolution solution = rechtwinkligberechnen(typed);
    if (!solution.parts) {
      if (solution.error != 0) {
        ergebniszeile(canvas, 0, base::errorText(solution.error), ui::kRed);
        report(base::errorText(solution.error));
      }
      ursprungskreis(canvas, sheet);
      return;
    }
    const RightParts& v = *solution.parts;
    for (int i = 0; i < 9; ++i) {
      const bool angle = i == kAngleAlpha || i == kAngleBeta;
      if (!solution.used[i]) given_.write(i, angle ? base::winkelzutext(v[i], 1, 4) : base::zahlzutext(v[i], 1, 4));
    }
    LB7.setItems(rechtwinkligausgeben(v));
    const double c = v[kHypotenuse], b = v[kLegB], alpha = v[kAngleAlpha];
    terms::termspeicher.P = c;
    terms::termspeicher.Q = b;
    terms::termspeicher.R = alpha;
    const std::array<ui::Vec2, 3> vertices = {ui::Vec2{0, 0}, ui::Vec2{c, 0},
                                              ui::Vec2{b * std::cos(alpha), b * std::sin(alpha)}};
    dreieckzeichnen(canvas, sheet, vertices, kOutline, true);
    ursprungskreis(canvas, sheet);
    if (C4.checked()) {
      canvas.pen = {ui::kBlack};
      weltkreis(canvas, sheet, {c / 2, 0}, c / 2);
      weltkreis(canvas, sheet, base::inkreismittelpunkt(vertices[0], vertices[1], vertices[2]),
                2 * v[kRightArea] / (v[kLegA] + b + c));
    }
  }

  void D13C() { given_.clear(); }

  ui::PaintBox I4{P10, [this] { drawSketch(I4.canvas(), Sketch::RightTriangle); },
                  ui::height(110) | ui::framed() | ui::name("Skizze")};
  ui::Label L1{P10, "Genau 2 Größen angeben!", ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::Table table_{P10, 2};
  ui::Edit e1{table_, "Seite a", "3", ui::width(76)};
  ui::Edit e7{table_, "Winkel α °", "", ui::width(76) | ui::takesNumberAbove(0, 90)};
  ui::Edit e2{table_, "Seite b", "4", ui::width(76)};
  ui::Edit e8{table_, "Winkel β °", "", ui::width(76) | ui::takesNumberAbove(0, 90)};
  ui::Edit e3{table_, "Seite c", "", ui::width(76)};
  ui::Edit e9{table_, "Fläche A", "", ui::width(76)};
  ui::Edit e4{table_, "Höhe h", "", ui::width(76)};
  ui::Label free_{table_};
  ui::Edit e5{table_, "Abschnitt p", "", ui::width(76)};
  ui::Label free2_{table_};
  ui::Edit e6{table_, "Abschnitt q", "", ui::width(76)};
  std::array<ui::Edit*, 9> fields_{&e1, &e2, &e3, &e4, &e5, &e6, &e7, &e8, &e9};
  ui::Row buttons_{P10};
  ui::CheckBox C4{buttons_, "In- und Umkreis", true, [this] { calculate(); }};
  ui::DefaultButton D4{buttons_, "Berechnung", [this] { calculate(); }};
  ui::Button D13{buttons_, "Löschen", [this] { D13C(); }};
  ui::Row listBar_{P10};
  ui::Label listTitle_{listBar_, "Ergebnisse", ui::bold()};
  base::ToolButton s45{listBar_, base::Glyph::Print, "Ergebnisse drucken", [this] { base::outputOf(LB7).print(); }};
  base::ToolButton s46{listBar_, base::Glyph::Copy, "Ergebnisse kopieren", [this] { base::outputOf(LB7).copy(); }};
  ui::ListBox LB7{P10, ui::name("Dreiecksgrößen")};
  GivenFields given_;
};

const base::PageRegistration<RightTrianglePage> registration(
    {.program = TForm16::kProgram, .page = 3, .title = "Rechtwinkliges Dreieck", .helpContext = 432});

}  // namespace
}  // namespace topics::constructions
