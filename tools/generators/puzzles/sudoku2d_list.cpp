// "sudo2": for each size from 5 to 9 ten tasks of the diagonal sudoku, each with one solution, made from fixed seeds.

#include "generators/generator.h"
#include "puzzles/straights/square_tasks.h"

namespace tools {

void generate(const Output& output) {
  constexpr int kTasks = 10;
  std::vector<std::string> lines;
  for (int n = 5; n <= 9; ++n) {
    lines.push_back("#" + std::to_string(n));
    lines.push_back(std::to_string(kTasks));
    for (int k = 1; k <= kTasks; ++k) {
      platform::Random random(static_cast<std::uint64_t>(700 * n + k));
      lines.push_back("[" + std::to_string(k));
      for (const std::string& line : puzzles::sudoku2DLines(puzzles::makeSudoku2D(n, random))) lines.push_back(line);
    }
  }
  output.writeList("000/zulamp/sudo2", lines);
}

}  // namespace tools
