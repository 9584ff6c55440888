// "hakyuu": Hakyuu tasks of 6 x 6 and 7 x 7 cells, drawn from a fixed seed; each keeps as few givens as leave one
// solution, which the window's own solver proves.

#include "generators/generator.h"
#include "puzzles/gridpuzzles/hakyuu.h"

namespace tools {

void generate(const Output& output) {
  constexpr int kTasksPerSize = 10;
  platform::Random random(614);
  platform::Lines lines;
  for (const int n : {6, 7}) {
    lines.push_back(std::to_string(n) + "#");
    lines.push_back(std::to_string(kTasksPerSize));
    for (int number = 1; number <= kTasksPerSize; ++number) {
      lines.push_back("[" + std::to_string(n) + "-" + std::to_string(number));
      for (const std::string& line : hakyuuLines(puzzles::generateHakyuu(n, random))) lines.push_back(line);
    }
  }
  lines.push_back("[");
  output.writeList("000/zulamp/hakyuu", lines);
}

}  // namespace tools
