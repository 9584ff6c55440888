// "nuri": Nurikabe tasks of 6 x 6 to 10 x 10 cells, drawn from a fixed seed; the window's own solver proves that each
// has one solution.

#include "generators/generator.h"
#include "puzzles/gridpuzzles/nurikabe.h"

namespace tools {

void generate(const Output& output) {
  constexpr int kTasksPerSize = 8;
  platform::Random random(108);
  platform::Lines lines;
  for (int n = 6; n <= 10; ++n) {
    lines.push_back(std::to_string(n) + "#");
    lines.push_back(std::to_string(kTasksPerSize));
    for (int number = 1; number <= kTasksPerSize; ++number) {
      lines.push_back("[" + std::to_string(n) + "-" + std::to_string(number));
      for (const std::string& line : nurikabeLines(puzzles::generateNurikabe(n, random))) lines.push_back(line);
    }
  }
  lines.push_back("[");
  output.writeList("000/zulamp/nuri", lines);
}

}  // namespace tools
