// "hitori": Hitori tasks of 5 x 5 to 8 x 8 cells, drawn from a fixed seed and each proved to have one shading.

#include "generators/generator.h"
#include "puzzles/gridpuzzles/hitori.h"
#include "puzzles/gridpuzzles/latin_solver.h"

namespace tools {
namespace {

constexpr int kTasksPerSize = 6;

/// A Latin square whose cells of a random valid shading take a number that repeats a white one of their row or column.
puzzles::HitoriGame hitoriGame(int n, platform::Random& random) {
  for (;;) {
    puzzles::HitoriGame game{.n = n, .numbers = puzzles::randomLatinSquare(n, random)};
    for (int c = 1; c <= n; ++c) {
      for (int r = 1; r <= n; ++r) {
        game.shaded.at(c, r) = random.below(10) < 3;
        if (!puzzles::hitoriHolds(game, game.shaded)) game.shaded.at(c, r) = 0;
      }
    }
    for (int c = 1; c <= n; ++c) {
      for (int r = 1; r <= n; ++r) {
        if (!game.shaded.at(c, r)) continue;
        // The number of a white cell of its row, and if possible one that stands white in its column as well, so
        // that keeping this cell white would need two other cells shaded.
        std::vector<int> choices;
        for (int k = 1; k <= n; ++k) {
          if (k != c && !game.shaded.at(k, r)) choices.push_back(game.numbers.at(k, r));
        }
        std::vector<int> both;
        for (const int value : choices) {
          for (int k = 1; k <= n; ++k) {
            if (k != r && !game.shaded.at(c, k) && game.numbers.at(c, k) == value) both.push_back(value);
          }
        }
        const std::vector<int>& pick = both.empty() ? choices : both;
        if (!pick.empty())
          game.numbers.at(c, r) = pick[static_cast<std::size_t>(random.below(static_cast<int>(pick.size())))];
      }
    }
    if (puzzles::hitoriHolds(game, game.shaded) &&
        countFillings(hitoriPuzzle(game), 2, nullptr, [](long long steps) { return steps > 20000; }).unique())
      return game;
  }
}

}  // namespace

void generate(const Output& output) {
  platform::Random random(111);
  platform::Lines lines;
  for (int n = 5; n <= 8; ++n) {
    lines.push_back(std::to_string(n) + "#");
    lines.push_back(std::to_string(kTasksPerSize));
    for (int number = 1; number <= kTasksPerSize; ++number) {
      lines.push_back("[" + std::to_string(n) + "-" + std::to_string(number));
      for (const std::string& line : hitoriLines(hitoriGame(n, random))) lines.push_back(line);
    }
  }
  lines.push_back("[");
  output.writeList("000/zulamp/hitori", lines);
}

}  // namespace tools
