#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/ui/bitmap.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

template <typename Write>
void writeEveryPixel(benchmark::State& state, Write write) {
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        write(x, y, ui::Color::fromRgb(x ^ y));
        benchmark::ClobberMemory();
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void setPixel(benchmark::State& state) {
  ui::Bitmap bitmap(kWidth, kHeight);
  ui::Canvas& canvas = bitmap.canvas();
  writeEveryPixel(state, [&canvas](int x, int y, ui::Color color) { canvas.setPixel(x, y, color); });
}
BENCHMARK(setPixel)->Name("set pixel");

void writeMemory(benchmark::State& state) {
  std::vector<ui::Color> memory(kWidth * kHeight);
  ui::Color* pixels = memory.data();
  benchmark::DoNotOptimize(pixels);
  writeEveryPixel(state, [pixels](int x, int y, ui::Color color) { pixels[y * kWidth + x] = color; });
}
BENCHMARK(writeMemory)->Name("set pixel/reference");

void dottedCircle(benchmark::State& state, double radius) {
  ui::Bitmap bitmap(kWidth, kHeight);
  ui::Canvas& canvas = bitmap.canvas();
  canvas.pen.style = ui::PenStyle::Dot;
  canvas.brush = ui::Brush::clear();
  for (auto _ : state) canvas.circle({kWidth / 2, 100 + radius}, radius);
}
BENCHMARK_CAPTURE(dottedCircle, huge, 5e6)->Name("huge dotted circle");
BENCHMARK_CAPTURE(dottedCircle, small, 200)->Name("huge dotted circle/reference");

void labelledPoints(benchmark::State& state) {
  ui::Bitmap bitmap(kWidth, kHeight);
  ui::Canvas& canvas = bitmap.canvas();
  canvas.smooth = true;
  int i = 0;
  for (auto _ : state) {
    const ui::Vec2 point{i % kWidth + 0.3, i % kHeight};
    canvas.circle(point, 4);
    canvas.textOut(point + ui::Vec2{4, 4}, std::to_string(i++ % 100));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(labelledPoints)->Name("smooth labelled point");

/// A slanted line or band from the top of the picture to its bottom, like the sides and spikes of a star polygon, drawn
/// in `pieces` stacked parts: in one piece it may cost no more than in many.
void smoothSlant(benchmark::State& state, int pieces, bool filled) {
  ui::Bitmap bitmap(kWidth, kHeight);
  ui::Canvas& canvas = bitmap.canvas();
  canvas.smooth = true;
  canvas.pen = filled ? ui::kNoPen : ui::Pen{.width = 2};
  canvas.brush = ui::Brush(ui::kNavy.withAlpha(64));
  const double rows = static_cast<double>(kHeight) / pieces;
  const auto at = [](double y) { return ui::Vec2{100 + 0.8 * y, y}; };
  for (auto _ : state) {
    for (int i = 0; i < pieces; ++i) {
      const ui::Vec2 top = at(i * rows), bottom = at((i + 1) * rows), width{40, 0};
      filled ? canvas.polygon({top, bottom, bottom + width, top + width}) : canvas.line(top, bottom);
    }
  }
}
BENCHMARK_CAPTURE(smoothSlant, line, 1, false)->Name("smooth long slanted line");
BENCHMARK_CAPTURE(smoothSlant, lineInPieces, 12, false)->Name("smooth long slanted line/reference");
BENCHMARK_CAPTURE(smoothSlant, band, 1, true)->Name("smooth long slanted band");
BENCHMARK_CAPTURE(smoothSlant, bandInPieces, 12, true)->Name("smooth long slanted band/reference");

}  // namespace

/// The sides of a star polygon {17/7}, which cross each other, as one outline: it may cost no more than drawing each
/// side as a line of its own.
void smoothStar(benchmark::State& state, bool sideBySide) {
  ui::Bitmap bitmap(kWidth, kHeight);
  ui::Canvas& canvas = bitmap.canvas();
  canvas.smooth = true;
  canvas.pen = ui::Pen{.width = 2};
  canvas.brush = ui::Brush::clear();
  constexpr int kCorners = 17, kStep = 7;
  std::vector<ui::Vec2> star;
  for (int i = 0; i < kCorners; ++i) {
    const double angle = 2 * std::numbers::pi * kStep * i / kCorners;
    star.push_back({kWidth / 2 + 360 * std::sin(angle), kHeight / 2 - 360 * std::cos(angle)});
  }
  for (auto _ : state) {
    if (!sideBySide) canvas.polygon(star);
    for (int i = 0; sideBySide && i < kCorners; ++i) canvas.line(star[i], star[(i + 1) % kCorners]);
  }
}
BENCHMARK_CAPTURE(smoothStar, outline, false)->Name("smooth crossing outline");
BENCHMARK_CAPTURE(smoothStar, sides, true)->Name("smooth crossing outline/reference");
