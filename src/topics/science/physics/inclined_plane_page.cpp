#include "topics/science/physics/inclined_plane_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/drawing.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/ui/canvas.h"
#include "topics/science/physics/inclined_plane.h"
#include "topics/science/physics/physics_window.h"

namespace topics::science {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr int kPreselected = 4;
constexpr ui::Color kPlane{240, 240, 240}, kYellow{255, 255, 0}, kRed{255, 0, 0};

}  // namespace

InclinedPlanePage::InclinedPlanePage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB1));
  const platform::Lines table = base::textlisteladen("reib");
  std::vector<std::string> names;
  for (std::size_t i = 0; i + 2 < table.size() && !table[i].starts_with("["); i += 3) {
    materials_.push_back({table[i], base::feldzahl(table[i + 1]), base::feldzahl(table[i + 2])});
    names.push_back(table[i]);
  }
  LB1.setItems(names);
  if (static_cast<int>(names.size()) > kPreselected) LB1.setIndex(kPreselected);
  LB1C();
}

void InclinedPlanePage::LB1C() {
  if (LB1.index() >= 0) {
    haftzahl_ = materials_[LB1.index()].haftzahl;
    gleitzahl_ = materials_[LB1.index()].gleitzahl;
  }
  L6.setCaption("Haftreibungszahl " + base::zahlzutext2(haftzahl_));
  L7.setCaption("Gleitreibungszahl " + base::zahlzutext2(gleitzahl_));
  PB1.invalidate();
}

void InclinedPlanePage::PB1P() {
  const double phi = TB1.value() * kDegree, W = t2.value();
  const InclinedPlane forces = inclinedPlane(phi, W, haftzahl_, gleitzahl_);
  L8.setCaption("Haftreibungskraft " + base::zahlzutext2(forces.staticFriction) + " N");
  L9.setCaption("Gleitreibungskraft " + base::zahlzutext2(forces.slidingFriction) + " N");
  L10.setCaption("Hangabtriebskraft " + base::zahlzutext2(forces.downhill) + " N");
  L11.setCaption("Normalkraft " + base::zahlzutext2(forces.normal) + " N");
  L12.setCaption("Anstieg " + base::zahlzutext(std::tan(phi), 1, 3));
  L13.setCaption("Steilheit " + base::zahlzutext(100 * std::sin(phi), 1, 3) + " %");

  ui::Canvas& canvas = PB1.canvas();
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 10;
  canvas.font.bold = true;
  const double s = std::min(PB1.width() / 400.0, PB1.height() / 460.0);
  const auto px = [s](double x, double y) { return ui::Vec2{std::round(x * s), std::round(y * s)}; };
  // d up the slope from the foot (380, 390), h above the slope.
  const auto slope = [&](double d, double h) {
    return px(380 - d * std::cos(phi) + h * std::sin(phi), 390 - d * std::sin(phi) - h * std::cos(phi));
  };
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = kPlane;
  canvas.polygon({px(40, 390), px(380, 390), px(40, 390 - 340 * std::tan(phi))});
  canvas.brush = kYellow;
  canvas.polygon({slope(240, 0), slope(240, W), slope(290, W), slope(290, 0)});
  canvas.brush = ui::Brush::clear();
  const ui::Vec2 k = slope(290, W);
  canvas.textOut(k.x + 2, k.y, "K");

  const ui::Vec2 S = slope(265, W / 2), G = {S.x, std::round(S.y + W * s)}, H = slope(265 - W * std::sin(phi), W / 2),
                 N = slope(265, W / 2 - W * std::cos(phi));
  canvas.pen = ui::Pen{.style = ui::PenStyle::Dot};
  canvas.polygon({S, H, G, N});
  canvas.pen = ui::Pen{ui::kBlack};
  base::pfeilzeichnen(canvas, S, G);
  base::pfeilzeichnen(canvas, S, H);
  base::pfeilzeichnen(canvas, S, N);
  const double f = haftzahl_ * std::cos(phi) / std::sin(phi);
  const ui::Vec2 F{std::round(S.x - (H.x - S.x) * f), std::round(S.y - (H.y - S.y) * f)};
  canvas.pen = ui::Pen{kRed};
  base::pfeilzeichnen(canvas, S, F);
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = ui::Brush::clear();
  canvas.textOut(G.x + 2, G.y, "G");
  canvas.textOut(H.x + 2, H.y, "F");
  canvas.textOut(H.x + 8, H.y + 4, "H");
  canvas.textOut(N.x + 2, N.y, "F");
  canvas.textOut(N.x + 8, N.y + 4, "N");
  if (forces.slides) canvas.textOut(50, 50, "Körper rutscht !!!");
  if (forces.tips) canvas.textOut(50, 70, "Körper kippt !!!");
}

const base::PageRegistration<InclinedPlanePage> registration(
    {.program = Tphy2::kProgram, .page = Tphy2::kInclinedPlane, .title = "Geneigte Ebene", .helpContext = 329});

}  // namespace topics::science
