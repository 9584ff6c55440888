// The Galton board: balls fall through five rows of pins and gather in a binomial distribution.

#include "demos/engine/demo.h"
#include "platform/random.h"

namespace demos {
namespace {

constexpr int kRows = 5;
constexpr int kBins = kRows + 1;
constexpr std::array<int, kBins> kPaths{1, 5, 10, 10, 5, 1};
constexpr int kFirstBalls = 40;

// The layout, in a picture of 760 × 630 pixels
constexpr double kAxis = 300;
constexpr double kBinWidth = 66;
constexpr double kHalfBoard = kBins * kBinWidth / 2;
constexpr double kTop = 25;
constexpr double kBinTop = 315;
constexpr double kBottom = 395;
constexpr double kBallRadius = 7;

struct Tally {
  std::array<int, kBins> zaehltabelle{};
  int zaehlanzahl = 0;
  std::vector<Vec2> lastPath;

  double frequency(int bin) const { return 1.0 * zaehltabelle[bin] / std::max(zaehlanzahl, 1); }
};

/// The tip of the pin that a ball meets in a row after so many turns to the right; row `kRows` are the bins.
Vec2 pin(int row, int rightTurns) { return {kAxis + (rightTurns - row / 2.0) * kBinWidth, 80 + 45 * row}; }

double chanceOfLeft(const Scene& s) { return s.regler1 / 100.0; }

void dropBall(Scene& s) {
  Tally& tally = s.state<Tally>();
  tally.lastPath = {{kAxis, kTop}};
  int rightTurns = 0;
  for (int row = 0; row <= kRows; ++row) {
    tally.lastPath.push_back(pin(row, rightTurns) - Vec2{0, kBallRadius});
    if (row < kRows) rightTurns += platform::randomReal() >= chanceOfLeft(s);
  }
  ++tally.zaehltabelle[rightTurns];
  ++tally.zaehlanzahl;
}

void drawBoard(TZeichenkontext& k) {
  k.pen(kBrown, kThin).fill(tint(kOrange, 0.25));
  for (const int side : {-1, 1}) {
    const auto at = [side](double x, double y) { return Vec2{kAxis + side * x, y}; };
    k.polygon({at(kHalfBoard, kTop), at(20, kTop), at(20, 45), at(60, 45), at(kHalfBoard, 230)});
  }
  for (int wall = 1; wall < kBins; ++wall) {
    const double x = kAxis - kHalfBoard + wall * kBinWidth;
    k.rectangle({x - 3, kBinTop}, {x + 3, kBottom});
  }
  k.pen(kBrown).noFill().rectangle({kAxis - kHalfBoard, kTop}, {kAxis + kHalfBoard, kBottom});
  k.pen(kNavy, kThin).fill(kBlue);
  for (int row = 0; row < kRows; ++row) {
    for (int i = 0; i <= row; ++i) k.polygon({pin(row, i), pin(row, i) + Vec2{-12, 15}, pin(row, i) + Vec2{12, 15}});
  }
}

/// A bin shows up to twenty balls and is then emptied.
void drawBalls(TZeichenkontext& k, int bin, int count) {
  const int shown = count == 0 ? 0 : (count - 1) % 20 + 1;
  for (int i = 0; i < shown; ++i) {
    k.ball({pin(kRows, bin).x + (i % 4 - 1.5) * 2 * kBallRadius, kBottom - 8 - 15 * (i / 4)}, kBallRadius, kRed);
  }
}

void drawFigures(TZeichenkontext& k, const Tally& tally, int bin) {
  const double x = pin(kRows, bin).x;
  const double p = chanceOfLeft(k);
  const double probability = kPaths[bin] * std::pow(p, kRows - bin) * std::pow(1 - p, bin);
  k.textschreiben({x, 410}, std::to_string(tally.zaehltabelle[bin]), Anchor::Top);
  k.textschreiben({x, 430}, zahlzutext4(tally.frequency(bin)), Anchor::Top);
  k.textschreiben({x, 450}, zahlzutext4(probability), Anchor::Top);

  const double left = kAxis - kHalfBoard;
  const double y = 500 + 20 * bin;
  k.textschreiben({left - 8, y}, "Fach " + std::to_string(bin + 1), Anchor::TopRight);
  k.noPen().fill(seriesColor(bin));
  k.rectangle({x - 30, kBottom + 1}, {x + 30, kBottom + 8});
  k.rectangle({left, y}, {left + 600 * tally.frequency(bin), y + 16});
}

void galtonbrettzeichnen(TZeichenkontext& k) {
  k.fit(760, 630);
  const Tally& tally = k.state<Tally>();
  drawBoard(k);
  if (k.simulationsschritt == 1 && !tally.lastPath.empty()) {
    k.pen(kRed).polyline(tally.lastPath);
    k.ball(tally.lastPath.back(), kBallRadius, kRed);
  }
  for (int bin = 0; bin < kBins; ++bin) {
    drawBalls(k, bin, tally.zaehltabelle[bin]);
    drawFigures(k, tally, bin);
  }
  k.textschreiben({kAxis - kHalfBoard, 477}, "Anzahl: " + std::to_string(tally.zaehlanzahl));
  k.font(kGray);
  k.textschreiben({510, 410}, "Kugelzahl");
  k.textschreiben({510, 430}, "empirische Wahrscheinlichkeit");
  k.textschreiben({510, 450}, "theoretische Wahrscheinlichkeit");
}

void start(Scene& s) {
  for (int i = 0; i < kFirstBalls; ++i) dropBall(s);
}

const Registration registration({
    .number = 50,
    .paint = galtonbrettzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{1, dividedBy(100)}},
    .start = start,
    .step = dropBall,
    .pause = 80,
    .onSimulationStart = ifChecked(1, &Scene::resetState),
    .onSlider = [](Scene& s, int, int) { s.resetState(); },
    .onCheck = startAfreshOnTick(1),
    .onButton = inOrder({ifChecked(1, &Scene::resetState), dropBall}),
});

}  // namespace
}  // namespace demos
