#include "topics/algebra/workbench/vector_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/drawing.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "topics/algebra/workbench/algebra_window.h"

namespace topics::algebra {
namespace {

using base::Vec3;

/// The colours of a, b, c, d in the picture.
constexpr ui::Color kColours[] = {ui::kBlack, {255, 0, 0}, {0, 0, 255}, {0, 128, 0}};

/// The page starts with three vectors that span space and a fourth that is their sum: every line has a value.
constexpr Vec3 kStart[] = {{3, 1, 0}, {-1, 2, 1}, {0, 1, 3}, {2, 4, 4}};

constexpr double kDegree = std::numbers::pi / 180;

std::string letter(int i) { return std::string(1, static_cast<char>('a' + i)); }

}  // namespace

VectorPage::VectorRow::VectorRow(ui::Container& parent, int index, const Vec3& start, const ui::Handler& changed)
    : row(parent),
      name(row, letter(index) + " = (", ui::bold() | ui::textColor(kColours[index])),
      components{
          ui::Edit{row, "", base::zahlzutext(start.x, 1, 4), changed,
                   ui::width(60) | ui::upperCase() | ui::name("e" + std::to_string(35 + 3 * index)) |
                       ui::messageName("x-Komponente von " + letter(index))},
          ui::Edit{row, "", base::zahlzutext(start.y, 1, 4), changed,
                   ui::width(60) | ui::upperCase() | ui::name("e" + std::to_string(36 + 3 * index)) |
                       ui::messageName("y-Komponente von " + letter(index))},
          ui::Edit{row, "", base::zahlzutext(start.z, 1, 4), changed,
                   ui::width(60) | ui::upperCase() | ui::name("e" + std::to_string(37 + 3 * index)) |
                       ui::messageName("z-Komponente von " + letter(index))},
      },
      close(row, ")") {}

VectorPage::VectorPage(base::PageWindow& window)
    : AlgebraPage(window, {}),
      rows_{VectorRow{vectorColumn_, 0, kStart[0], [this] { PB7.invalidate(); }},
            VectorRow{vectorColumn_, 1, kStart[1], [this] { PB7.invalidate(); }},
            VectorRow{vectorColumn_, 2, kStart[2], [this] { PB7.invalidate(); }},
            VectorRow{vectorColumn_, 3, kStart[3], [this] { PB7.invalidate(); }}} {
  for (int i = 0; i < 4; ++i) CL1.add("Vektor " + letter(i));
  for (int i = 0; i < 4; ++i) CL1.add("Koordinatenlinien von " + letter(i));
  CL1.setColumns(2);
  for (int i = 0; i < 4; ++i) CL1.setChecked(i, true);
  LB5.setTabStops({200});
  vektor.onResize = [this] { vektorResize(); };
  onEnter = [this] { B23C(); };
  onRepaint = [this] { PB7.invalidate(); };
  protocolText = [this] { return LB5.items(); };
  B23C();
}

FourVectors VectorPage::vectors() const {
  FourVectors result;
  for (int i = 0; i < 4; ++i) {
    const auto& c = rows_[i].components;
    result[i] = {fieldNumber(c[0], Blank::Zero), fieldNumber(c[1], Blank::Zero), fieldNumber(c[2], Blank::Zero)};
  }
  return result;
}

void VectorPage::B23C() {
  LB5.clear();  // a refused component leaves no report of the last vectors
  LB5.setItems(vectorReport(vectors()));
}

void VectorPage::vektorResize() { LB5.setWidth(std::max(200, (vektor.width() - 20) / 2)); }

void VectorPage::PB7P() {
  ui::Canvas& canvas = PB7.canvas();
  canvas.clear();
  const double w2 = canvas.width() / 2, h2 = canvas.height() / 2;
  const double r = std::min(w2, h2) + 50;
  const double phi = Rx1.value() * kDegree, theta = Rx2.value() * kDegree;
  // The z axis is 150 pixels long each way, less where the box is lower, so that its letter stays inside.
  const double ct = std::cos(theta), zl = std::round(std::min(150.0, h2 - 15) * std::sin(theta));
  const auto at = [](double x, double y) { return ui::Vec2{std::round(x), std::round(y)}; };
  const ui::Vec2 p1 = at(w2 + r * std::cos(phi), h2 - r * std::sin(phi) * ct);
  const ui::Vec2 p2 = at(w2 - r * std::sin(phi), h2 - r * std::cos(phi) * ct);
  const ui::Vec2 p3 = at(w2 - r * std::cos(phi), h2 + r * std::sin(phi) * ct);
  const ui::Vec2 p4 = at(w2 + r * std::sin(phi), h2 + r * std::cos(phi) * ct);
  const auto middle = [](ui::Vec2 a, ui::Vec2 b) {
    return ui::Vec2{std::floor((a.x + b.x) / 2), std::floor((a.y + b.y) / 2)};
  };
  canvas.font.name = "Verdana";
  canvas.font.size = 9;
  canvas.pen = {ui::kBlack, 1};
  const ui::Vec2 xTip = middle(p3, p4), yTip = middle(p1, p4);
  base::pfeilzeichnen(canvas, middle(p1, p2), xTip);
  canvas.textOut(xTip.x + 2, xTip.y + 2, "x");
  base::pfeilzeichnen(canvas, middle(p2, p3), yTip);
  canvas.textOut(yTip.x + 2, yTip.y + 2, "y");
  base::pfeilzeichnen(canvas, w2, h2 + zl, w2, h2 - zl);
  canvas.textOut(w2 - 10, h2 - zl, "z");
  const double f = Rx3.value();
  FourVectors vs;
  try {
    vs = vectors();
  } catch (const platform::ConversionError&) {
    return;  // no arrows while a component holds no number; the list's button says why
  }
  for (int i = 0; i < 4; ++i) {
    canvas.pen = {kColours[i], 1};
    vektorzeichnen(canvas, f * vs[i], i, i + 4);
  }
}

void VectorPage::vektorzeichnen(ui::Canvas& canvas, const Vec3& v, int arrowItem, int linesItem) const {
  const double w2 = canvas.width() / 2, h2 = canvas.height() / 2;
  const double phi = Rx1.value() * kDegree, theta = Rx2.value() * kDegree, ct = std::cos(theta);
  const double xAngle = phi - 135 * kDegree, yAngle = phi - 45 * kDegree;
  const auto at = [](double x, double y) { return ui::Vec2{std::round(x), std::round(y)}; };
  const ui::Vec2 o{w2, h2};
  const ui::Vec2 px = at(w2 + v.x * std::cos(xAngle), h2 - v.x * std::sin(xAngle) * ct);
  const ui::Vec2 py = at(w2 + v.y * std::cos(yAngle), h2 - v.y * std::sin(yAngle) * ct);
  const ui::Vec2 pz = at(w2, h2 - v.z * std::sin(theta));
  const double dz = pz.y - h2;
  const ui::Vec2 tip{std::round(w2 + v.x * std::cos(xAngle) + v.y * std::cos(yAngle)),
                     dz + std::round(h2 - v.x * std::sin(xAngle) * ct - v.y * std::sin(yAngle) * ct)};
  const ui::Vec2 foot{tip.x, tip.y - dz}, up{0, dz};
  if (CL1.checked(linesItem)) {
    canvas.pen.style = ui::PenStyle::Dot;
    for (auto [from, to] : {std::pair{px, px + up},
                            {py, py + up},
                            {px + up, pz},
                            {py + up, pz},
                            {px + up, tip},
                            {py + up, tip},
                            {foot, tip},
                            {foot, py},
                            {foot, px}}) {
      canvas.line(from, to);
    }
    canvas.pen.style = ui::PenStyle::Solid;
  }
  if (CL1.checked(arrowItem)) base::pfeilzeichnen(canvas, o, tip);
  canvas.pen.width = 1;
}

const base::PageRegistration<VectorPage> registration(
    {.program = TFalgebra::kProgram, .page = 9, .title = "Vektorrechnung", .helpContext = 369});

}  // namespace topics::algebra
