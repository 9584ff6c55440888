#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "platform/ui/bitmap.h"
#include "topics/simulations/nine_topics/biorhythm.h"
#include "topics/simulations/nine_topics/clock.h"
#include "topics/simulations/nine_topics/steganography.h"

namespace {

/// Both persons' curves with the general curve, at the size of the picture in a window of 1024 x 768.
void biorhythmPicture(benchmark::State& state) {
  const std::array<ui::Date, 2> birthdays = {{{1962, 5, 17}, {1987, 11, 3}}};
  ui::Bitmap picture(1024, 640);
  for (auto _ : state) {
    topics::simulations::drawBiorhythm(picture.canvas(), 1024, 640, birthdays, {2024, 6, 21}, true);
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(biorhythmPicture)->Name("biorhythm repaint")->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

/// Both clocks with 200 minute ticks and 200 hours, at the size of their picture in a window of 1024 x 768.
void clockPicture(benchmark::State& state) {
  ui::Bitmap picture(1024, 690);
  const platform::DateTime noon{2024, 6, 21, 12, 34, 56, 789};
  for (auto _ : state) {
    topics::simulations::drawClocks(picture.canvas(), 1024, 690, noon, {200, 200},
                                    topics::simulations::SecondClock::Sidereal, 13, true);
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(clockPicture)->Name("clock repaint")->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

/// Hiding the longest text that the sample picture holds, and reading it back, without the progress display.
void steganographyRoundTrip(benchmark::State& state) {
  const ui::Bitmap source = topics::simulations::sampleSourcePicture();
  const std::string text(topics::simulations::steganographyCapacity(source), 'e');
  for (auto _ : state) {
    ui::Bitmap coded = source;
    std::size_t position = 0;
    for (const char c : text) position = topics::simulations::hideByte(coded, static_cast<unsigned char>(c), position);
    topics::simulations::HiddenBytes hidden;
    for (int y = 0; y < source.height(); ++y) hidden.readRow(source, coded, y);
    benchmark::DoNotOptimize(hidden.bytes);
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(steganographyRoundTrip)->Name("steganography code and decode")->Unit(benchmark::kMillisecond);

}  // namespace
