#include <benchmark/benchmark.h>

#include "base/stoppable_run.h"
#include "platform/ui/controls.h"
#include "platform/ui/driver.h"

namespace {

constexpr int kSteps = 1'000'000;

/// A window whose button runs a computation of a million short steps.
struct Stepper : ui::Form {
  Stepper() : ui::Form("Schritte") {}

  ui::Button start{*this, "Rechnen"};
  ui::Label progress{*this, ""};
  base::StoppableRun run{start, progress};
};

/// Each step asks whether to stop and shows its share, as a long computation does: the share becomes text only when the
/// window works, so the poll costs little beside a step of some nanoseconds. The reference polls without a share.
void pollEveryStep(benchmark::State& state, bool withShare) {
  ui::Driver driver;
  driver.setPumpingByTime(true);  // as for a user: every few milliseconds
  Stepper& window = driver.open<Stepper>();
  for (auto _ : state) {
    driver.run([&] {
      window.run.run([&] {
        for (int step = 0; step < kSteps; ++step) {
          const bool going =
              withShare ? window.run.poll(static_cast<double>(step) / kSteps, "Tabelle") : window.run.poll();
          if (!going) break;
        }
      });
    });
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}

BENCHMARK_CAPTURE(pollEveryStep, share, true)->Name("poll with share at every step")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pollEveryStep, plain, false)
    ->Name("poll with share at every step/reference")
    ->Unit(benchmark::kMillisecond);

}  // namespace
