#include "topics/algebra/workbench/combination_page.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "base/drawing.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "topics/algebra/workbench/algebra_window.h"
#include "topics/algebra/workbench/vectors.h"

namespace topics::algebra {
namespace {

/// Pixels per unit of the picture.
constexpr double kScale = 50;
/// Whether the animation makes its factor larger; it keeps its direction from one run to the next.
bool animationsrichtung = false;

constexpr ui::Color kBlue{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kGridGrey{208, 208, 208};
/// The letters of the inputs; a darker green than the arrow of c, which would be hard to read on the panel.
constexpr ui::Color kColours[] = {kBlue, kRed, {0, 128, 0}};

/// a = (2 | 0.5) and b = (-1 | 1.5) with r = 1 and s = 1.5: c = (0.5 | 2.75).
constexpr ui::Vec2 kStart[] = {{2, 0.5}, {-1, 1.5}, {0.5, 2.75}};

std::string letter(int i) { return std::string(1, static_cast<char>('a' + i)); }

std::string componentText(double x) { return base::zahlzutext(x, 1, 3); }

}  // namespace

CombinationPage::VectorRow::VectorRow(ui::Container& parent, int index, ui::Vec2 start, const ui::Handler& changed)
    : row(parent),
      name(row, letter(index) + " = (", ui::bold() | ui::textColor(kColours[index])),
      components{
          ui::Edit{row, "", componentText(start.x), changed,
                   ui::width(60) | ui::upperCase() | ui::name("e" + std::to_string(47 + 2 * index)) |
                       ui::messageName("x-Komponente von " + letter(index))},
          ui::Edit{row, "", componentText(start.y), changed,
                   ui::width(60) | ui::upperCase() | ui::name("e" + std::to_string(48 + 2 * index)) |
                       ui::messageName("y-Komponente von " + letter(index))},
      },
      close(row, ")") {}

CombinationPage::CombinationPage(base::PageWindow& window)
    : AlgebraPage(window, {}),
      rows_{VectorRow{P24, 0, kStart[0], [this] { PB2.invalidate(); }},
            VectorRow{P24, 1, kStart[1], [this] { PB2.invalidate(); }},
            VectorRow{P24, 2, kStart[2], [this] { PB2.invalidate(); }}},
      Timer1(window, [this] { Timer1Timer(); }) {
  Timer1.stop();
  onEnter = [this] { D24C(); };
  onRepaint = [this] { PB2.invalidate(); };
  stopComputation = [this] { return stop(); };
  window.setOutput(base::vectorOutput(PB2, [this](ui::Canvas& canvas) { PB2Paintwmf(canvas); }));
}

ui::Vec2 CombinationPage::vector(int index) const {
  const auto& c = rows_[index].components;
  return {fieldNumber(c[0], Blank::Zero), fieldNumber(c[1], Blank::Zero)};
}

bool CombinationPage::readable() const {
  return std::ranges::all_of(rows_, [](const VectorRow& row) {
    return std::ranges::all_of(row.components,
                               [](const ui::Edit& c) { return fieldNumberOrNothing(c, Blank::Zero).has_value(); });
  });
}

void CombinationPage::T4Change() {
  if (decomposing_ || !readable()) return;  // c follows a and b again when they hold numbers
  const ui::Vec2 c = vector(0) * Rx4.value() + vector(1) * Rx5.value();
  rows_[2].components[0].setText(componentText(c.x));
  rows_[2].components[1].setText(componentText(c.y));
  PB2.invalidate();
}

void CombinationPage::D24C() {
  PB2.invalidate();
  const auto factors = planeFactors(vector(0), vector(1), vector(2));
  if (!factors) return;
  const double r = std::round(100 * factors->first) / 100, s = std::round(100 * factors->second) / 100;
  // Factors beyond the spin edits would change c; the picture then shows c as it is.
  if (std::abs(r) > Rx4.max() || std::abs(s) > Rx5.max()) return;
  const ui::Vec2 typed = vector(2);
  decomposing_ = true;  // the factors come from c, which they must not write over as they are set
  Rx4.setValue(r);
  Rx5.setValue(s);
  decomposing_ = false;
  // The factors are rounded, so c may move: a component that moved is marked with the value drawn, and one that did
  // not stays as typed.
  const ui::Vec2 c = vector(0) * r + vector(1) * s;
  for (const auto& [field, was, is] :
       {std::tuple{&rows_[2].components[0], typed.x, c.x}, std::tuple{&rows_[2].components[1], typed.y, c.y}}) {
    if (componentText(is) != componentText(was)) base::showValueUsed(*field, componentText(is));
  }
  PB2.invalidate();
}

void CombinationPage::D29C() {
  animating_ = !animating_;
  if (animating_) {
    Timer1.start(Rx12.value());
  } else {
    Timer1.stop();
  }
  D29.setCaption(animating_ ? "Abbruch" : "Simulation");
}

bool CombinationPage::stop() {
  if (!animating_) return false;
  D29C();
  return true;
}

void CombinationPage::Rx12Change() {
  if (animating_) Timer1.start(Rx12.value());
}

void CombinationPage::Timer1Timer() {
  ui::RealSpinEdit& factor = R5.checked() ? Rx4 : Rx5;
  const double v = factor.value() + (animationsrichtung ? 0.01 : -0.01);
  if (v >= factor.max() || v <= factor.min()) animationsrichtung = !animationsrichtung;
  factor.setValue(std::round(100 * v) / 100);
}

void CombinationPage::PB2Paintwmf(ui::Canvas& canvas) const {
  canvas.clear();
  const double width = canvas.width(), height = canvas.height();
  const double x0 = std::floor(width / 2), y0 = std::floor(height / 2);
  const auto at = [&](ui::Vec2 v) { return ui::Vec2{std::round(x0 + kScale * v.x), std::round(y0 - kScale * v.y)}; };
  if (!readable()) return;  // no arrows while a component holds no number; the button says why
  const ui::Vec2 a = vector(0), b = vector(1), c = vector(2);
  canvas.font.name = "Verdana";
  canvas.font.size = 10;
  canvas.pen = {kGridGrey, 1, ui::PenStyle::Dot};
  for (double x = std::fmod(x0, kScale); x <= 2 * x0; x += kScale) canvas.line(x, 0, x, 2 * y0);
  for (double y = std::fmod(y0, kScale); y <= 2 * y0; y += kScale) canvas.line(0, y, 2 * x0, y);
  canvas.pen = {ui::kBlack, 1};
  base::pfeilzeichnen(canvas, 5, y0, 2 * x0 - 5, y0);
  base::pfeilzeichnen(canvas, x0, 2 * y0 - 5, x0, 5);
  for (int k = 1; k == 1 || kScale * k <= width - x0; ++k) canvas.textOut(x0 + kScale * k, y0 + 2, std::to_string(k));
  for (int k = 1; k == 1 || kScale * k <= x0; ++k) canvas.textOut(x0 - kScale * k, y0 + 2, "-" + std::to_string(k));
  for (int k = 1; k == 1 || kScale * k <= y0; ++k) canvas.textOut(x0 - 18, y0 - kScale * k, std::to_string(k));
  for (int k = 1; k == 1 || kScale * k <= height - y0; ++k) {
    canvas.textOut(x0 - 24, y0 + kScale * k, "-" + std::to_string(k));
  }
  canvas.textOut(2 * x0 - 10, y0 - 22, "x");
  canvas.textOut(x0 - 15, 5, "y");
  canvas.font.size = 11;
  const auto factors = planeFactors(a, b, c);
  canvas.textOut(16, 16, planeCombinationText(factors));
  const double s = factors ? factors->second : 0;
  const ui::Vec2 o{x0, y0};
  const auto arrow = [&](ui::Vec2 from, ui::Vec2 to, ui::Color colour, int penWidth, std::string_view name) {
    canvas.pen = {colour, static_cast<double>(penWidth)};
    base::pfeilzeichnen(canvas, from, to);
    if (!name.empty()) canvas.textOut(to.x + 2, to.y + 2, name);
  };
  arrow(o, at(a), kBlue, 2, "a");
  arrow(o, at(b * s), kRed, 1, "");
  arrow(at(b * s), at(c), kRed, 1, "");
  arrow(o, at(b), kRed, 2, "b");
  arrow(o, at(c), kGreen, 2, "c");
}

const base::PageRegistration<CombinationPage> registration(
    {.program = TFalgebra::kProgram, .page = 10, .title = "Linearkombination von Vektoren", .helpContext = 368});

}  // namespace topics::algebra
