#include <benchmark/benchmark.h>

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

}  // namespace
