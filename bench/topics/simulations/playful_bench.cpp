#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/playful/knights_tour.h"
#include "topics/simulations/playful/magic_square.h"
#include "topics/simulations/playful/numbers_game.h"
#include "topics/simulations/playful/playful_window.h"
#include "topics/simulations/playful/queens.h"
#include "topics/simulations/playful/visual_cryptography.h"

namespace {

using topics::simulations::TForm10;

/// The playful topics window on one topic, at the size of the main window at first: 1024 x 768.
struct OpenPage {
  explicit OpenPage(int page) : preselection(base::seitenwahl, page), window(driver.open<TForm10>()) {}

  support::Override<int> preselection;
  ui::Driver driver;
  TForm10& window;
};

/// The topic's picture drawn afresh and the whole window rendered.
void repaintPage(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  if (!base::findPage(TForm10::kProgram, page)) return state.SkipWithError("no such page");
  OpenPage open(page);
  for (auto _ : state) {
    open.window.repaintPage();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintPage)
    ->Name("playful repaint/page")
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Arg(5)
    ->Arg(6)
    ->Arg(7)
    ->Arg(8)
    ->Arg(9)
    ->Arg(10)
    ->Arg(11)
    ->Unit(benchmark::kMillisecond);

/// All placements of n queens with their list, as "Simulation" finds them; from 12 on the count shows the progress.
void queens(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(topics::simulations::searchQueens(n, false, true, {}, {}));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(queens)->Name("playful/queens on n x n")->DenseRange(8, 12)->Unit(benchmark::kMillisecond);

/// A knight's tour by the fewest-exits rule from a corner, as "Berechnung" finds it.
void heuristicTour(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(topics::simulations::heuristicTour(n, n, 0, 0));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(heuristicTour)
    ->Name("playful/knight's tour by exits on n x n")
    ->Arg(8)
    ->Arg(18)
    ->Unit(benchmark::kMillisecond);

/// The complete search without animation from a corner; from 7 x 7 on its status line shows the progress.
void gapTour(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(topics::simulations::gapTour(n, n, 0, 0));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(gapTour)
    ->Name("playful/knight's tour by gap search on n x n")
    ->DenseRange(5, 6)
    ->Unit(benchmark::kMillisecond);

/// The numbers game on six numbers of the kind "Neues Problem" deals, with addition, multiplication and subtraction:
/// one solution, every solution of the target, and an expression for every target from 1 to 1800. The two complete
/// searches show their progress.
const std::vector<int> kSixNumbers{12, 15, 20, 9, 9, 16};
constexpr topics::simulations::Operations kThreeOperations{.add = true, .multiply = true, .subtract = true};

void numbersSolve(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(topics::simulations::solveNumbers(kSixNumbers, 108, kThreeOperations));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(numbersSolve)->Name("playful/numbers game: one solution of six numbers")->Unit(benchmark::kMillisecond);

void numbersAll(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(topics::simulations::allSolutions(kSixNumbers, 108, kThreeOperations));
}
BENCHMARK(numbersAll)->Name("playful/numbers game: all solutions of six numbers")->Unit(benchmark::kMillisecond);

void numbersTargets(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(topics::simulations::searchTargets(kSixNumbers, kThreeOperations, 1, 1800));
  }
}
BENCHMARK(numbersTargets)->Name("playful/numbers game: targets 1 to 1800")->Unit(benchmark::kMillisecond);

/// "Konstruieren" at the largest order: the square built and mixed.
void magicSquare20(benchmark::State& state) {
  platform::Random random(20);
  for (auto _ : state) {
    topics::simulations::Square square = topics::simulations::magicSquare(20);
    topics::simulations::mixSquare(square, random);
    benchmark::DoNotOptimize(square);
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(magicSquare20)->Name("playful/magic square of order 20")->Unit(benchmark::kMillisecond);

/// A key typed into the text of the visual cryptography: the secret picture and the second share made afresh.
void secondShare(benchmark::State& state) {
  platform::Random random(30);
  const ui::Bitmap first = topics::simulations::randomShare(random);
  ui::Font font;
  font.size = 11;
  font.bold = true;
  const std::string text = "A mathematician is a machine for turning coffee into theorems.";
  for (auto _ : state) {
    const ui::Bitmap secret = topics::simulations::secretPicture(topics::simulations::secretLines(text, font), font);
    benchmark::DoNotOptimize(topics::simulations::secondShare(first, secret));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(secondShare)->Name("playful/visual cryptography: shares of a text")->Unit(benchmark::kMillisecond);

}  // namespace
