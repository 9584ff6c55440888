// Two rows of values on number lines, each summed up by its box plot.

#include <numeric>

#include "demos/engine/demo.h"
#include "platform/random.h"

namespace demos {
namespace {

constexpr int kMostValues = 40;
constexpr double kPixelsPerUnit = 100;
constexpr Color kRowColors[] = {kBlue, kGreen};

/// The height of the number line of data row 0 or 1.
double lineOf(const Scene& s, int row) { return s.malhoehe / 5 * (2 + 2 * row); }
int rowOf(const Scene& s, Vec2 point) { return point.y < (lineOf(s, 0) + lineOf(s, 1)) / 2 ? 0 : 1; }

double xOf(const Scene& s, double value) { return s.mitte + value * kPixelsPerUnit; }
std::string valueText(const Scene& s, double x) { return zahlzutext2((x - s.mitte) / kPixelsPerUnit); }

/// Of at least one value.
struct Sample {
  explicit Sample(std::vector<double> values) : sorted(std::move(values)) { std::ranges::sort(sorted); }

  std::vector<double> sorted;

  double median() const { return (sorted[(sorted.size() - 1) / 2] + sorted[sorted.size() / 2]) / 2; }
  double mean() const { return std::accumulate(sorted.begin(), sorted.end(), 0.0) / sorted.size(); }
  /// The value whose rank is nearest to share · (n + 1).
  double quantile(double share) const { return sorted.at(ui::toPixel(share * (sorted.size() + 1)) - 1); }
};

void drawBar(TZeichenkontext& k, double x, double y, double reach) {
  k.linieintversetzt({x, y - reach}, {x, y + reach});
}

void drawNumberLine(TZeichenkontext& k, double y) {
  const Box room = k.bounds().inflated(-5);
  k.pen(kInk).arrow({room.left, y}, {room.right, y});
  k.pen(kInk, kThin).font(kGray);
  const int mostHalves = 2 * k.malbreite / static_cast<int>(kPixelsPerUnit);
  for (int halves = -mostHalves; halves <= mostHalves; ++halves) {
    const double x = xOf(k, halves / 2.0);
    if (x < room.left + 5 || x > room.right - 15) continue;
    drawBar(k, x, y, 5);
    if (halves % 2 == 0) k.textschreiben({x, y + 8}, std::to_string(halves / 2), Anchor::Top);
  }
}

void labelBoxPlot(TZeichenkontext& k, const Sample& sample, double y) {
  const double least = sample.sorted.front();
  const double greatest = sample.sorted.back();
  k.font(kInk);
  k.textschreiben({sample.median(), y - 48}, "Median = " + valueText(k, sample.median()), Anchor::Bottom);
  k.textschreiben({sample.mean(), y + 48}, "Mittelwert = " + valueText(k, sample.mean()), Anchor::Top);
  k.textschreiben({least - 6, y}, "Min", Anchor::BottomRight);
  k.textschreiben({least - 6, y}, valueText(k, least), Anchor::TopRight);
  k.textschreiben({greatest + 6, y}, "Max", Anchor::BottomLeft);
  k.textschreiben({greatest + 6, y}, valueText(k, greatest), Anchor::TopLeft);
}

void boxplotreihezeichnen(TZeichenkontext& k, const Sample& sample, double y, Color color) {
  const bool kennwerte = k.cb1an;

  constexpr std::size_t kLeastValuesForBox = 5;
  k.pen(kInk, 2).linieintversetzt({sample.sorted.front(), y}, {sample.sorted.back(), y});
  drawBar(k, sample.sorted.front(), y, 20);
  drawBar(k, sample.sorted.back(), y, 20);
  if (sample.sorted.size() >= kLeastValuesForBox) {
    k.pen(color, 2).fill(tint(color)).rectangle({sample.quantile(0.25), y - 30}, {sample.quantile(0.75), y + 30});
  }
  drawBar(k.pen(kInk, kThick), sample.median(), y, 45);
  drawBar(k.dashed(kInk), sample.mean(), y, 45);
  if (kennwerte) labelBoxPlot(k, sample, y);
}

/// The cells add and remove points like coordinates do, but hold the value and the data row.
void tabulate(TZeichenkontext& k) {
  constexpr int kRows = kMostValues / 2;
  for (int i = 1; i <= kMostValues; ++i) {
    const int column = (i - 1) / kRows * 3;
    const int row = (i - 1) % kRows + 1;
    k.pointInput(column, row, i);
    k.inputCell(column + 1, row, "", [i](Scene& s, double value) { s.punktmenge[i].x = xOf(s, value); });
    k.inputCell(column + 2, row, "", [i](Scene& s, double typed) { s.punktmenge[i].y = lineOf(s, typed == 1); });
    if (i > k.punktanzahl) continue;
    const Vec2 point = k.punktmenge[i];
    k.cells(column, row, {std::to_string(i), valueText(k, point.x), std::to_string(rowOf(k, point))});
  }
}

void boxplotzeichnen(TZeichenkontext& k) {
  const bool werteAnDenPunkten = k.cb2an;

  std::vector<double> rows[2];
  for (Vec2& point : std::span(k.punktmenge).subspan(1, k.punktanzahl)) {
    const int row = rowOf(k, point);
    point.y = lineOf(k, row);
    rows[row].push_back(point.x);
  }
  for (const int row : {0, 1}) {
    drawNumberLine(k, lineOf(k, row));
    if (rows[row].size() < 2) continue;
    boxplotreihezeichnen(k, Sample(rows[row]), lineOf(k, row) - k.malhoehe / 5, kRowColors[row]);
  }
  for (const Vec2 point : k.points()) {
    k.point(point, "", kRed);
    if (werteAnDenPunkten) k.font(kInk, 8).textschreiben(point - Vec2{0, 7}, valueText(k, point.x), Anchor::Bottom);
  }
  tabulate(k);
}

void scatterValues(Scene& s) {
  constexpr int kMargin = 48;
  std::vector<Vec2> points(std::clamp(s.regler1, 1, kMostValues));
  for (Vec2& point : points) {
    const int x = kMargin + platform::randomBelow(s.malbreite - 2 * kMargin);
    point = s.screen(x, lineOf(s, platform::randomBelow(2)));
  }
  s.setPoints(points);
}

const Registration registration({
    .number = 244,
    .paint = boxplotzeichnen,
    .start = scatterValues,
    .points = {1, kMostValues},
    .drag = [](Scene& s, const Drag& drag) { s.punktmenge[drag.point].y = drag.from.y; },
    .onSlider = [](Scene& s, int, int) { scatterValues(s); },
});

}  // namespace
}  // namespace demos
