// A one-sided lever: a spring balance holds the load. A centimetre is a unit of the design square.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kPivotX = 25;
constexpr double kLeverTop = 315;
constexpr double kLeverBottom = 320;
/// The spring balance's scale starts at this height and has bands of 25 N.
constexpr double kScaleZero = 305;
constexpr double kScalePerNewton = 0.4;
constexpr int kBandNewtons = 25;
constexpr int kMostNewtons = 650;

double scaleHeight(double newtons) { return kScaleZero - kScalePerNewton * newtons; }

void drawLever(TZeichenkontext& k) {
  k.pen(kInk).fill(tint(kGray));
  k.polygon({k.design(kPivotX - 15, 350), k.design(kPivotX + 15, 350), k.design(kPivotX, kLeverBottom)});
  k.fill({kBlue, ui::BrushStyle::BackwardDiagonal}).rectangle(k.design(5, kLeverTop), k.design(400, kLeverBottom));
}

void drawLoad(TZeichenkontext& k, double x, double newtons) {
  constexpr double kTop = 330;
  const double bottom = kTop + newtons / 2;
  k.pen(kInk).linieintversetzt(k.design(x, kLeverBottom), k.design(x, kTop));
  k.fill(tint(kBlue, 0.8)).rectangle(k.design(x - 10, kTop), k.design(x + 10, bottom));
  k.arrow(k.design(x - 17, kTop), k.design(x - 17, bottom));
  k.textschreiben(k.design(x + 14, kTop + 3), "Last");
}

/// The more it pulls, the more of the scale comes out of the casing.
void drawSpringBalance(TZeichenkontext& k, double x, double newtons) {
  const double reading = scaleHeight(std::min<double>(newtons, kMostNewtons));
  k.pen(kInk).linieintversetzt(k.design(x, kLeverTop), k.design(x, kScaleZero));
  k.pen(kInk, kThin).font(kGray, 8);
  for (int mark = 0; mark < kMostNewtons; mark += kBandNewtons) {
    const bool numbered = mark % (2 * kBandNewtons) == 0;
    k.fill(numbered ? kRed : kWhite);
    k.rectangle(k.design(x - 8, scaleHeight(mark)), k.design(x + 8, scaleHeight(mark + kBandNewtons)));
    if (numbered) k.textschreiben(k.design(x + 13, scaleHeight(mark)), std::to_string(mark) + " N", Anchor::Left);
  }
  k.pen(kInk).fill(tint(kYellow, 0.6)).rectangle(k.design(x - 10, 3), k.design(x + 10, reading));
  k.arrow(k.design(x - 17, kScaleZero), k.design(x - 17, reading));
  k.font(kInk).textschreiben(k.design(x - 21, 295), "Kraft", Anchor::Right);
  k.leinwand().font.angle = 90;
  k.textschreiben(k.design(x, 8), "Federkraftmesser", Anchor::Right);
  k.font(kInk);
}

void drawArm(TZeichenkontext& k, const char* name, double x, double y) {
  const Vec2 from = k.design(kPivotX, y);
  const Vec2 to = k.design(x, y);
  k.dashed().linieintversetzt(from, k.design(kPivotX, kLeverBottom));
  k.linieintversetzt(to, k.design(x, kLeverBottom));
  k.pen(kGray, kThin).arrow(from, to);
  k.arrow(to, from);
  k.font(kGray).textschreiben(from + Vec2{16, 4}, name);
  k.font(kInk);
}

void hebelgesetzzeichnen(TZeichenkontext& k) {
  const bool werteAnzeigen = k.cb1an;

  const int loadArm = k.regler1;
  const int load = k.regler2;
  const int forceArm = std::max(k.regler3, 1);
  const double force = 1.0 * load * loadArm / forceArm;

  drawLever(k);
  drawArm(k, "Lastarm", kPivotX + loadArm, 263);
  drawArm(k, "Kraftarm", kPivotX + forceArm, 238);
  drawLoad(k, kPivotX + loadArm, load);
  drawSpringBalance(k, kPivotX + forceArm, force);
  if (!werteAnzeigen) return;
  k.note("Lastarm " + std::to_string(loadArm) + " cm", kNavy);
  k.note("Last " + std::to_string(load) + " N", kNavy);
  k.note("Kraftarm " + std::to_string(forceArm) + " cm", kNavy);
  k.note("Kraft " + zahlzutext2(force) + " N", kRed);
}

const Registration registration({
    .number = 173,
    .paint = hebelgesetzzeichnen,
    .grid = Grid::Corner,
    .step = swingSlider(1),
});

}  // namespace
}  // namespace demos
