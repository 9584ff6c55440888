#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include "base/globals.h"
#include "pages/page_layout.h"
#include "pages/page_store.h"
#include "pages/search.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/driver.h"
#include "shell/automation.h"

namespace {

constexpr char kChildHome[] = "ZORVANIX_BENCH_HOME";

/// Times a process from its start until it has painted one window. That process is this program again, running only
/// the benchmark `name`, for a user who has started it before.
void timeProcess(benchmark::State& state, std::string_view name, void (*showWindow)(ui::Driver&)) {
  if (const char* home = std::getenv(kChildHome)) {
    setenv("XDG_DATA_HOME", home, 1);
    ui::Driver driver;
    showWindow(driver);
    std::_Exit(0);
  }
  const platform::TemporaryFolder home;
  const std::string command =
      fmt::format("{0}='{1}' TMPDIR='{1}' exec '{2}shell_bench' '--benchmark_filter=^{3}/iter' >/dev/null 2>&1",
                  kChildHome, home.path(), base::programmordner, name);
  if (std::system(command.c_str()) != 0) return state.SkipWithError("the program did not start");
  for (auto _ : state) benchmark::DoNotOptimize(std::system(command.c_str()));
}

void start(benchmark::State& state) {
  timeProcess(state, "start", [](ui::Driver& driver) {
    static std::optional<shell::Workbench> workbench;
    driver.run([] { workbench.emplace(); });
  });
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK(start)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

void emptyWindow(benchmark::State& state) {
  timeProcess(state, "start/reference", [](ui::Driver& driver) { driver.open<ui::Form>("", ui::Size{1024, 768}); });
}
BENCHMARK(emptyWindow)->Name("start/reference")->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

/// With no page loaded yet, and for a word that no page holds.
void searchWholeLexicon(benchmark::State& state) {
  for (auto _ : state) {
    pages::PageStore store;
    benchmark::DoNotOptimize(pages::searchLexicon(store, "einhorn", ""));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(searchWholeLexicon)->Unit(benchmark::kMillisecond);

/// The page that reaches furthest down at the width of the benchmark.
int longestPage(pages::PageStore& store) {
  int longest = 0;
  double bottom = 0;
  for (int index = 0; index < store.size(); ++index) {
    const double pageBottom = pages::layOutPage(store.page(index), {.width = 760}).bottom;
    if (pageBottom > bottom) longest = index, bottom = pageBottom;
  }
  return longest;
}

void drawPage(benchmark::State& state) {
  pages::PageStore store;
  const int longest = longestPage(store);
  state.SetLabel(store.keywords()[longest]);
  ui::Bitmap screen(800, 700);
  for (auto _ : state) pages::layOutPage(store.page(longest), {.width = 760}).draw(screen.canvas());
  state.counters["limit_ms"] = 16;
}
BENCHMARK(drawPage)->Unit(benchmark::kMillisecond);

/// The page whose pictures have the most commands.
int mostDrawnPage(pages::PageStore& store) {
  int most = 0;
  std::size_t commands = 0;
  for (int index = 0; index < store.size(); ++index) {
    std::size_t count = 0;
    for (const pages::Line& line : store.page(index).lines) count += line.drawing.size();
    if (count > commands) most = index, commands = count;
  }
  return most;
}

void drawPageWithPictures(benchmark::State& state) {
  pages::PageStore store;
  const int most = mostDrawnPage(store);
  state.SetLabel(store.keywords()[most]);
  ui::Bitmap screen(800, 700);
  for (auto _ : state) pages::layOutPage(store.page(most), {.width = 760}).draw(screen.canvas());
  state.counters["limit_ms"] = 16;
}
BENCHMARK(drawPageWithPictures)->Name("drawPage/pictures")->Unit(benchmark::kMillisecond);

}  // namespace
