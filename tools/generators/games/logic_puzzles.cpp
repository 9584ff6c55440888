// "alogik": fourteen logic-grid puzzles, each with clues that leave one matching, made from fixed seeds.

#include "games/logicgrid/logic_puzzle.h"
#include "generators/generator.h"

namespace tools {

void generate(const Output& output) {
  constexpr int kPuzzles = 14;
  std::vector<std::string> lines{std::to_string(kPuzzles)};
  for (int k = 1; k <= kPuzzles; ++k) {
    platform::Random random(static_cast<std::uint64_t>(2700 + k));
    for (const std::string& line : games::logicPuzzleLines(games::makeLogicPuzzle(random).puzzle, k)) {
      lines.push_back(line);
    }
  }
  output.writeList("000/zulamp/alogik", lines);
}

}  // namespace tools
