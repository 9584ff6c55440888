#include <benchmark/benchmark.h>

#include "platform/ui/controls.h"
#include "platform/ui/driver.h"

namespace {

/// Appends a thousand lines to a visible list that already has `length`, and lets it follow them.
void appendLines(benchmark::State& state, int length) {
  constexpr int kBatch = 1000;
  constexpr std::string_view kLine = "123456789\t= 3 · 3 · 3607 · 3803";
  ui::Form form("Liste", {600, 400});
  ui::ListBox list{form, ui::dockClient()};
  ui::Driver driver;
  driver.run([&] { form.showModal(); });
  for (int i = 0; i < length; ++i) list.add(kLine);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) list.add(kLine);
    list.scrollToEnd();
    ui::processMessagesNow();
    state.PauseTiming();
    while (list.count() > length) list.remove(list.count() - 1);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}

BENCHMARK_CAPTURE(appendLines, long, 200'000)->Name("list append at line 200000");
BENCHMARK_CAPTURE(appendLines, short, 1000)->Name("list append at line 200000/reference");

}  // namespace
