// "gleich": forty tasks of the equation grid, each with one solution, made from fixed seeds.

#include "generators/generator.h"
#include "puzzles/straights/equation_grid.h"

namespace tools {

void generate(const Output& output) {
  constexpr int kTasks = 40;
  std::vector<std::string> lines{"#6", std::to_string(kTasks)};
  for (int k = 1; k <= kTasks; ++k) {
    platform::Random random(static_cast<std::uint64_t>(5300 + k));
    lines.push_back("[" + std::to_string(k));
    for (const std::string& line : puzzles::equationLines(puzzles::makeEquationTask(random))) lines.push_back(line);
  }
  output.writeList("000/zulamp/gleich", lines);
}

}  // namespace tools
