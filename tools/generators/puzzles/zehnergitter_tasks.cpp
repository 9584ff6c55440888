// "zgitter": thirty Zehnergitter tasks drawn from a fixed seed. Each keeps as few givens as leave one solution, which
// the window's own solver proves.

#include "generators/generator.h"
#include "puzzles/gridpuzzles/region_kinds.h"
#include "puzzles/gridpuzzles/zehnergitter.h"

namespace tools {
namespace {

constexpr int kTasks = 30;
constexpr long long kBudget = 4000;  ///< Steps of a proof of one solution before the given stays.

puzzles::ZehnerGame zehnerTask(platform::Random& random) {
  puzzles::ZehnerGame game;
  for (int c = 1; c <= puzzles::ZehnerGame::kColumns; ++c) {
    for (int r = 1; r <= puzzles::ZehnerGame::kRows; ++r) game.givens.at(c, r) = puzzles::ZehnerGame::kOpen;
  }
  // A random board under the rules of rows and touching cells; its column sums make the task.
  game.solution = countFillings(zehnerPuzzle(game, false), 1, &random).solution;
  for (int c = 1; c <= puzzles::ZehnerGame::kColumns; ++c) {
    for (int r = 1; r <= puzzles::ZehnerGame::kRows; ++r)
      game.sums[static_cast<std::size_t>(c)] += game.solution.at(c, r);
  }
  game.givens = game.solution;
  thinGivens(
      game.givens, puzzles::ZehnerGame::kColumns, puzzles::ZehnerGame::kRows, puzzles::ZehnerGame::kOpen,
      [&game](const puzzles::Grid& givens) {
        puzzles::ZehnerGame task = game;
        task.givens = givens;
        return zehnerPuzzle(task);
      },
      random, kBudget);
  return game;
}

}  // namespace

void generate(const Output& output) {
  platform::Random random(113);
  platform::Lines lines{std::to_string(kTasks)};
  for (int number = 1; number <= kTasks; ++number) {
    lines.push_back("[" + std::to_string(number));
    for (const std::string& line : zehnerLines(zehnerTask(random))) lines.push_back(line);
  }
  lines.push_back("[");
  output.writeList("000/zulamp/zgitter", lines);
}

}  // namespace tools
