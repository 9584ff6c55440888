// A text of the user's may be one line of a megabyte: a memo or list must show it, or refuse it, within a second.

#include <benchmark/benchmark.h>

#include <string>
#include <type_traits>

#include "platform/ui/controls.h"
#include "platform/ui/driver.h"

namespace {

/// A megabyte of letters, in words of `word` letters, or in one word where `word` is 0.
std::string megabyteLine(int word) {
  std::string line;
  for (int i = 0; line.size() < (1 << 20); ++i) line += word > 0 && i % (word + 1) == word ? ' ' : char('A' + i % 26);
  return line;
}

template <class Control>
void showLine(benchmark::State& state, int word) {
  const std::string line = megabyteLine(word);
  ui::Form form("Text", {400, 500});
  Control control{form, ui::dockClient()};
  ui::Driver driver;
  driver.run([&] { form.showModal(); });
  for (auto _ : state) {
    if constexpr (std::is_same_v<Control, ui::Memo>) {
      control.setText(line);
    } else {
      control.setItems({line});
    }
    ui::processMessagesNow();
    state.PauseTiming();
    control.clear();
    ui::processMessagesNow();
    state.ResumeTiming();
  }
}

void memoWord(benchmark::State& state) { showLine<ui::Memo>(state, 0); }
void memoWords(benchmark::State& state) { showLine<ui::Memo>(state, 8); }
void listLine(benchmark::State& state) { showLine<ui::ListBox>(state, 0); }

BENCHMARK(memoWord)->Name("memo, one word of a megabyte")->Unit(benchmark::kMillisecond);
BENCHMARK(memoWords)->Name("memo, one line of a megabyte")->Unit(benchmark::kMillisecond);
BENCHMARK(listLine)->Name("list, one line of a megabyte")->Unit(benchmark::kMillisecond);

}  // namespace
