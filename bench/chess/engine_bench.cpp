#include <benchmark/benchmark.h>

#include "base/packed_file.h"
#include "chess/engine/search.h"
#include "chess/problem_list.h"
#include "chess/solver/mate_solver.h"
#include "platform/files.h"

namespace {

void search(benchmark::State& state, std::string_view position) {
  std::int64_t nodes = 0;
  for (auto _ : state) {
    chess::Searcher searcher({chess::stellungeinlesen(position).value()});
    benchmark::DoNotOptimize(searcher.Think(6));
    nodes += searcher.nodes();
  }
  state.SetItemsProcessed(nodes);
}
BENCHMARK_CAPTURE(search, start, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/")->Name("chess nodes, start position");
BENCHMARK_CAPTURE(search, middle, "r1b2rk1/2q1bppp/p2p1n2/npp1p3/3PP3/2P2N1P/PPB2PP1/RNBQR1K1/")
    ->Name("chess nodes, middle game");

void solve(benchmark::State& state, const chess::Problem& problem) {
  const std::string text = chess::stellungstext(chess::Placement(problem.position));
  for (auto _ : state) benchmark::DoNotOptimize(chess::mattloeser(text, platform::toInt(problem.moves), chess::kWhite));
  state.counters["limit_ms"] = 1000;
}

// The problems are read before main() runs, when only the program's own folder is known.
const bool kProblemsRegistered = [] {
  const std::string file = platform::programFolder() + "000/plavine/mschach";
  for (const chess::Problem& problem : chess::parseProblems(base::stringsverpacktladen(file))) {
    benchmark::RegisterBenchmark(("chess problem/" + problem.title).c_str(), solve, problem)->MinTime(0.05);
  }
  return true;
}();

}  // namespace
