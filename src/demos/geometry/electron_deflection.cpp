// An electron beam follows a parabola between the plates of a capacitor and a straight line behind them.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kWidth = 850;
constexpr int kHeight = 720;
constexpr double kAxis = kHeight / 2.0;
constexpr double kSource = 8;
constexpr double kPlatesStart = 130;
constexpr double kPlateThickness = 20;
constexpr double kScreen = kWidth - 25;
constexpr double kScreenEnds = 20;  ///< From the top and the bottom of the picture.

struct Capacitor {
  double voltage;
  double length;
  double halfGap;
};

void drawCapacitor(TZeichenkontext& k, const Capacitor& capacitor) {
  for (const int side : {-1, 1}) {
    const bool positive = (side > 0) == (capacitor.voltage > 0);
    const Color color = positive ? kRed : kBlue;
    const Vec2 inner{kPlatesStart, kAxis + side * capacitor.halfGap};
    k.pen(color, kThin).fill(tint(color, 0.25));
    k.rectangle(inner, inner + Vec2{capacitor.length, side * kPlateThickness});
    k.font(color, 24, true).textschreiben(inner + Vec2{20, side * 40}, positive ? "+" : "−", Anchor::Center);
  }
  const Vec2 upperPlate{kPlatesStart + 5, kAxis - capacitor.halfGap - kPlateThickness / 2};
  k.font(kInk).textschreiben(upperPlate, "Kondensator", Anchor::Left);
}

void drawSourceAndScreen(TZeichenkontext& k) {
  constexpr double kHalfSlit = 4;
  k.noPen().fill(kGreen).rectangle({kSource - 2, 10}, {kSource + 2, kAxis - kHalfSlit});
  k.rectangle({kSource - 2, kAxis + kHalfSlit}, {kSource + 2, kHeight - 10});
  k.pen(kNavy, 4).linieintversetzt({kScreen, kScreenEnds}, {kScreen, kHeight - kScreenEnds});
  k.dotted().linieintversetzt({kScreen - 100, kAxis}, {kScreen, kAxis});
  k.font(kInk).textschreiben({kSource + 6, kAxis + 6}, "Elektronenquelle");
  k.textschreiben({kScreen - 10, 40}, "Bildschirm", Anchor::TopRight);
}

void drawBeam(TZeichenkontext& k, const Capacitor& capacitor, double speed) {
  constexpr int kSegments = 60;
  const double bend = capacitor.voltage / (capacitor.halfGap * square(speed));  // y = bend · s²
  const bool hitsPlate = std::abs(bend) * square(capacitor.length) > capacitor.halfGap;
  const double reach = hitsPlate ? std::sqrt(capacitor.halfGap / std::abs(bend)) : capacitor.length;
  std::vector<Vec2> beam{{kSource, kAxis}};
  for (int i = 0; i <= kSegments; ++i) {
    const double s = reach * i / kSegments;
    beam.push_back({kPlatesStart + s, kAxis + bend * square(s)});
  }
  if (!hitsPlate) beam.push_back(beam.back() + Vec2{1, 2 * bend * reach} * (kScreen - beam.back().x));
  k.pen(kOrange, kThick).polyline(beam);
  // A beam that passes the screen at its end flies on out of the picture and leaves no spot.
  if (hitsPlate || std::abs(beam.back().y - kAxis) <= kAxis - kScreenEnds) k.point(beam.back());
}

void ablenkungimelektrischenfeldzeichnen(TZeichenkontext& k) {
  const bool erlaeuterung = k.cb1an;

  k.fit(kWidth, kHeight);
  const Capacitor capacitor{1.0 * k.regler1, 1.0 * k.regler2, 1.0 * std::max(k.regler3, 1)};
  drawSourceAndScreen(k);
  drawCapacitor(k, capacitor);
  drawBeam(k, capacitor, std::max(k.regler4, 1));
  if (!erlaeuterung) return;
  k.note("Der Elektronenstrahl wird stärker abgelenkt, bei ...");
  for (const char* cause : {"größerer Spannung am Kondensator", "längeren Kondensatorplatten",
                            "kleinerem Plattenabstand", "geringerer Elektronengeschwindigkeit"}) {
    k.note(cause, kNavy);
  }
}

const Registration registration({
    .number = 233,
    .paint = ablenkungimelektrischenfeldzeichnen,
    .centred = false,
    .step = byRadio({regler1pendeln, regler2pendeln, regler3pendeln, regler4pendeln}),
});

}  // namespace
}  // namespace demos
