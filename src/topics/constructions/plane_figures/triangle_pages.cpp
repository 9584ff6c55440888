#include <algorithm>
#include <cmath>

#include "base/dialogs.h"
#include "base/geometry.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/format.h"
#include "terms/term_state.h"
#include "topics/constructions/plane_figures/figure_page.h"
#include "topics/constructions/plane_figures/sketches.h"
#include "topics/constructions/plane_figures/triangle_drawing.h"
#include "topics/constructions/plane_figures/triangle_solver.h"

namespace topics::constructions {
namespace {

constexpr ui::Color kOutline{0, 0, 255};
constexpr ui::Color kSecondSolution{0, 128, 0};

/// Keeps c, b and α of the triangle listed last for the terms of the whole program, as P, Q and R.
void setTermParameters(const Triangle& t) {
  terms::termspeicher.P = t.c;
  terms::termspeicher.Q = t.b;
  terms::termspeicher.R = t.alpha;
}

/// What both triangle topics share: the sketch, the result list with its print and copy buttons.
class TrianglePage : public FigurePage {
 protected:
  TrianglePage(base::PageWindow& window, std::string_view listName) : FigurePage(window, 340) {
    LB5.apply(ui::name(listName));
    LB5.setTabStops({165});
    resultText = [this] { return LB5.items(); };
  }

  /// Circumcircle and incircle of the triangle at `v`.
  void drawCircles(ui::Canvas& canvas, const Sheet& sheet, const Triangle& t, const std::array<ui::Vec2, 3>& v) {
    const std::optional<ui::Vec2> m = umkreismittelpunkt(v);
    if (!m) return;
    const double area = t.a * t.b * std::sin(t.gamma) / 2;
    canvas.pen = {ui::kBlack};
    weltkreis(canvas, sheet, *m, t.a / 2 / std::sin(t.alpha));
    weltkreis(canvas, sheet, base::inkreismittelpunkt(v[0], v[1], v[2]), 2 * area / (t.a + t.b + t.c));
  }

  ui::PaintBox I2{P10, [this] { drawSketch(I2.canvas(), sketch()); },
                  ui::height(110) | ui::framed() | ui::name("Skizze")};
  virtual Sketch sketch() const { return Sketch::Triangle; }

  // The controls of the topic come between the sketch and the list.
  ui::Column fields_{P10};
  ui::Row listBar_{P10};
  ui::Label listTitle_{listBar_, "Ergebnisse", ui::bold()};
  base::ToolButton S43{listBar_, base::Glyph::Print, "Ergebnisse drucken", [this] { base::outputOf(LB5).print(); }};
  base::ToolButton S44{listBar_, base::Glyph::Copy, "Ergebnisse kopieren", [this] { base::outputOf(LB5).copy(); }};
  ui::ListBox LB5{P10};
};

/// "Allgemeines Dreieck": exactly three of the sides and angles, with both triangles where two fit.
class GeneralTrianglePage : public TrianglePage {
 public:
  explicit GeneralTrianglePage(base::PageWindow& window) : TrianglePage(window, "Dreiecksgrößen") {
    for (ui::Edit* field : {&Ed6, &Ed7, &Ed8, &Ed9, &Ed10, &Ed11}) given_.add(*field);
  }

 private:
  /// A at the origin and the triangle to its right: the origin starts left of the middle.
  ui::Point startShift(ui::Size size) const override { return {-size.width / 4, size.height / 8}; }

  void drawFigure(ui::Canvas& canvas, const Sheet& sheet) override {
    terms::termspeicher.P = 0;
    terms::termspeicher.Q = 0;
    LB5.clear();
    if (refusesInput(given_, canvas, sheet)) return;
    std::array<double, 6> typed{};
    for (int i = 0; i < 6; ++i) typed[i] = given_.given(i);
    const TriangleSolution solution = dreieckberechnen(typed);
    if (solution.triangles.empty()) {
      if (solution.error != 0) {
        ergebniszeile(canvas, 0, base::errorText(solution.error), ui::kRed);
        report(base::errorText(solution.error));
      } else if (const auto count = std::ranges::count_if(typed, [](double v) { return v > 0; }); count < 3) {
        report(fmt::format("Für ein Dreieck sind genau 3 Größen anzugeben, hier {} {}.",
                           count == 1 ? "ist es" : "sind es", count));
      }
      ursprungskreis(canvas, sheet);
      return;
    }
    const Triangle& first = solution.triangles[0];
    const std::array<ui::Vec2, 3> v = first.vertices();
    writeBack(first, solution.used);
    platform::Lines lines = dreieckausgeben(first, v, 2);
    dreieckzeichnen(canvas, sheet, v, kOutline, true);
    ursprungskreis(canvas, sheet);
    if (C2.checked()) drawCircles(canvas, sheet, first, v);
    if (solution.triangles.size() > 1) {
      const Triangle& second = solution.triangles[1];
      lines.push_back(" ");
      lines.push_back(" --- 2.Lösung ---");
      for (std::string& line : dreieckausgeben(second, second.vertices(), 2)) lines.push_back(std::move(line));
      if (CB4.checked()) dreieckzeichnen(canvas, sheet, second.vertices(), kSecondSolution, false);
    }
    setTermParameters(solution.triangles.back());
    if (solution.error != 0) report(base::errorText(solution.error));
    LB5.setItems(lines);
  }

  void writeBack(const Triangle& t, const std::array<bool, 6>& used) {
    const double sides[] = {t.a, t.b, t.c};
    const double angles[] = {t.alpha, t.beta, t.gamma};
    for (int i = 0; i < 3; ++i) {
      if (!used[i]) given_.write(i, base::zahlzutext(sides[i], 1, 3));
      if (!used[i + 3]) given_.write(i + 3, base::winkelzutext(angles[i], 1, 3));
    }
  }

  void D12C() { given_.clear(); }

  ui::Label L1{fields_, "Genau 3 Größen angeben!", ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::Table table_{fields_, 2};
  ui::Edit Ed6{table_, "Seite a", "3", ui::width(90)};
  ui::Edit Ed9{table_, "Winkel α °", "30", ui::width(90) | ui::takesNumberAbove(0, 180)};
  ui::Edit Ed7{table_, "Seite b", "4", ui::width(90)};
  ui::Edit Ed10{table_, "Winkel β °", "", ui::width(90) | ui::takesNumberAbove(0, 180)};
  ui::Edit Ed8{table_, "Seite c", "", ui::width(90)};
  ui::Edit Ed11{table_, "Winkel γ °", "", ui::width(90) | ui::takesNumberAbove(0, 180)};
  ui::Row checks_{fields_};
  ui::CheckBox C2{checks_, "In- und Umkreis", true, [this] { calculate(); }};
  ui::CheckBox CB4{checks_, "evtl. 2.Lösung", true, [this] { calculate(); }};
  ui::Row buttons_{fields_};
  ui::DefaultButton D2{buttons_, "Berechnung", [this] { calculate(); }};
  ui::Button D12{buttons_, "Löschen", [this] { D12C(); }};
  GivenFields given_;
};

/// "Dreieck aus 3 Punkten": the triangle of three typed points and its quantities.
class PointsTrianglePage : public TrianglePage {
 public:
  explicit PointsTrianglePage(base::PageWindow& window) : TrianglePage(window, "Dreiecksgrößen") {}

 private:
  void drawFigure(ui::Canvas& canvas, const Sheet& sheet) override {
    terms::termspeicher.P = 0;
    terms::termspeicher.Q = 0;
    if (refusesInput(firstRefusal({&E12, &E13, &E14, &E15, &E16, &E17}), canvas, sheet)) {
      LB5.clear();
      return;
    }
    const std::array<ui::Vec2, 3> v = {ui::Vec2{takenNumber(E12), takenNumber(E13)},
                                       ui::Vec2{takenNumber(E14), takenNumber(E15)},
                                       ui::Vec2{takenNumber(E16), takenNumber(E17)}};
    platform::Lines lines;
    for (int i = 0; i < 3; ++i) {
      lines.push_back(fmt::format("Punkt\t{}({};{})", static_cast<char>('A' + i), base::zahlzutext2(v[i].x),
                                  base::zahlzutext2(v[i].y)));
    }
    const std::optional<Triangle> t = dreieckauspunkten(v[0], v[1], v[2]);
    if (t) {
      for (std::string& line : dreieckausgeben(*t, v, 3)) lines.push_back(std::move(line));
      setTermParameters(*t);
      dreieckzeichnen(canvas, sheet, v, kOutline, true);
      ursprungskreis(canvas, sheet);
      if (C3.checked()) drawCircles(canvas, sheet, *t, v);
    } else {
      ergebniszeile(canvas, 0, "Die drei Punkte bilden kein Dreieck.", ui::kRed);
      report("Die drei Punkte liegen auf einer Geraden oder fallen zusammen; sie bilden kein Dreieck.");
      ursprungskreis(canvas, sheet);
    }
    LB5.setItems(lines);
  }

  ui::Table table_{fields_, 2};
  ui::Edit E12{table_, "A: x =", "-2", ui::width(80) | coordinate("x von A")};
  ui::Edit E13{table_, "y =", "-1", ui::width(80) | coordinate("y von A")};
  ui::Edit E14{table_, "B: x =", "3", ui::width(80) | coordinate("x von B")};
  ui::Edit E15{table_, "y =", "-1", ui::width(80) | coordinate("y von B")};
  ui::Edit E16{table_, "C: x =", "1", ui::width(80) | coordinate("x von C")};
  ui::Edit E17{table_, "y =", "3", ui::width(80) | coordinate("y von C")};
  ui::Row buttons_{fields_};
  ui::CheckBox C3{buttons_, "In- und Umkreis", true, [this] { calculate(); }};
  ui::DefaultButton D3{buttons_, "Berechnung", [this] { calculate(); }};
};

const base::PageRegistration<GeneralTrianglePage> general(
    {.program = TForm16::kProgram, .page = 1, .title = "Allgemeines Dreieck", .helpContext = 413});
const base::PageRegistration<PointsTrianglePage> points(
    {.program = TForm16::kProgram, .page = 2, .title = "Dreieck aus 3 Punkten", .helpContext = 433});

}  // namespace
}  // namespace topics::constructions
