#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include "base/globals.h"
#include "platform/format.h"
#include "platform/ui/driver.h"
#include "shell/automation.h"
#include "shell/lexicon/page_layout.h"
#include "shell/lexicon/page_store.h"
#include "shell/lexicon/search.h"

namespace {

constexpr char kChildFlag[] = "ZORVANIX_BENCH_CHILD";

/// Times a whole process that shows and paints one window: this program again, running only the benchmark `name`.
void timeProcess(benchmark::State& state, std::string_view name, void (*showWindow)(ui::Driver&)) {
  if (std::getenv(kChildFlag) != nullptr) {
    ui::Driver driver;
    for (auto _ : state) showWindow(driver);
    return;
  }
  const std::string command = fmt::format("{}=1 '{}shell_bench' '--benchmark_filter=^{}/iter' >/dev/null 2>&1",
                                          kChildFlag, base::programmordner, name);
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) return state.SkipWithError("the program did not start");
  }
}

void start(benchmark::State& state) {
  timeProcess(state, "start", [](ui::Driver& driver) {
    std::unique_ptr<shell::Workbench> workbench;
    driver.run([&] { workbench = std::make_unique<shell::Workbench>(); });
    driver.closeAll();
  });
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
}

void emptyWindow(benchmark::State& state) {
  timeProcess(state, "start/reference", [](ui::Driver& driver) { driver.open<ui::Form>("", ui::Size{1024, 768}); });
}

const int kStarts = std::getenv(kChildFlag) != nullptr ? 1 : 10;
BENCHMARK(start)->Iterations(kStarts)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(emptyWindow)->Name("start/reference")->Iterations(kStarts)->UseRealTime()->Unit(benchmark::kMillisecond);

/// With no page loaded yet, and for a word that no page holds.
void searchWholeLexicon(benchmark::State& state) {
  for (auto _ : state) {
    shell::PageStore store;
    benchmark::DoNotOptimize(shell::searchLexicon(store, "einhorn", ""));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(searchWholeLexicon)->Unit(benchmark::kMillisecond);

void drawPage(benchmark::State& state) {
  shell::PageStore store;
  ui::Bitmap screen(800, 700);
  for (auto _ : state) shell::layOutPage(store.page(*store.indexOf("Ableitung")), {.width = 760}).draw(screen.canvas());
  state.counters["limit_ms"] = 16;
}
BENCHMARK(drawPage)->Unit(benchmark::kMillisecond);

}  // namespace
