// The relative frequencies of many throws of a die, of two dice, or of a lottery drum.

#include "demos/engine/demo.h"
#include "platform/random.h"

namespace demos {
namespace {

struct Device {
  int dice;
  int faces;

  int outcomes() const { return dice * faces; }
  bool crowded() const { return outcomes() > 12; }
};
constexpr Device kDevices[] = {{1, 6}, {2, 6}, {1, 8}, {1, 12}, {1, 49}};

struct Tally {
  std::array<long long, 50> zaehltabelle{};
  long long zaehlanzahl = 0;
};

const Device& deviceOf(const Scene& s) { return kDevices[std::min<int>(s.selectedRadio(), std::size(kDevices)) - 1]; }

void throwBatch(Scene& s) {
  const Device& device = deviceOf(s);
  Tally& tally = s.state<Tally>();
  for (int i = 0; i < s.regler1; ++i) {
    int sum = 0;
    for (int die = 0; die < device.dice; ++die) sum += 1 + platform::randomBelow(device.faces);
    ++tally.zaehltabelle[sum];
  }
  tally.zaehlanzahl += s.regler1;
}

/// Marks of the share on the y axis, for many bars, which have no room for their numbers.
void drawShareScale(TZeichenkontext& k, const Box& area, double top) {
  constexpr double kSteps[] = {0.005, 0.01, 0.02, 0.05, 0.1, 0.2};
  constexpr double kMostMarks = 8;
  const double step = *std::ranges::find_if(kSteps, [&](double step) { return top / step <= kMostMarks; });
  k.pen(kInk).font(kInk, 9);
  for (int mark = 1; mark * step <= top * (1 + 1e-9); ++mark) {
    const double y = area.bottom - area.height() * mark * step / top;
    k.linieint({area.left - 4, y}, {area.left, y});
    k.textschreiben({area.left - 6, y}, zahlzutext(100 * mark * step, 1, 1), Anchor::Right);
  }
}

void drawBars(TZeichenkontext& k, const Tally& tally, const Box& area) {
  const Device& device = deviceOf(k);
  const auto frequency = [&](long long count) { return 1.0 * count / std::max(tally.zaehlanzahl, 1LL); };
  const double top = std::max(frequency(std::ranges::max(tally.zaehltabelle)), device.crowded() ? 0.03 : 0.2);
  if (device.crowded()) drawShareScale(k, area, top);
  const double width = area.width() / device.outcomes();
  for (int outcome = 1; outcome <= device.outcomes(); ++outcome) {
    const double share = frequency(tally.zaehltabelle[outcome]);
    const Vec2 base{area.left + (outcome - 0.5) * width, area.bottom};
    const Vec2 peak = base - Vec2{0, area.height() * share / top};
    const Color color = ui::mix(kYellow, kTeal, 1.0 * outcome / device.outcomes());
    k.noPen().fill(color).rectangle(base - Vec2{0.44 * width, 0}, peak + Vec2{0.44 * width, 0});
    k.font(kInk, device.crowded() ? 9 : 13);
    if (!device.crowded() || outcome == 1 || outcome % 7 == 0) k.zahlschreiben(base + Vec2{0, 8}, outcome, Anchor::Top);
    if (share > 0 && !device.crowded()) k.textschreiben(peak, zahlzutext(100 * share, 1, 1), Anchor::Bottom);
  }
}

void wurfdiagrammzeichnen(TZeichenkontext& k) {
  const Tally& tally = k.state<Tally>();
  const Box area{50, 90, k.malbreite - 70, k.malhoehe - 50};
  drawBars(k, tally, area);
  k.pen(kInk).font(kInk, 13);
  k.pfeil({area.left, area.bottom}, {k.malbreite - 20, area.bottom});
  k.pfeil({area.left, area.bottom}, {area.left, 30});
  k.textschreiben({k.malbreite - 20, area.bottom - 10}, "AZ", Anchor::BottomRight);
  k.textschreiben({60, 25}, "h(n) in %");
  k.textschreiben({k.malbreite - 40, 25}, base::anzahltext(tally.zaehlanzahl, "Wurf", "Würfe"), Anchor::TopRight);
}

const Registration registration({
    .number = 38,
    .paint = wurfdiagrammzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .start = throwBatch,
    .step = throwBatch,
    .onSimulationStart = ifChecked(1, &Scene::resetState),
    .onCheck = startAfreshOnTick(1),
    .onRadio = inOrder({&Scene::resetState, throwBatch}),
    .onButton = inOrder({ifChecked(1, &Scene::resetState), throwBatch}),
});

}  // namespace
}  // namespace demos
