// "lsumme": for each size from 4 to 9 twelve tasks of Latin sums, each proved to have one solution, made from fixed
// seeds.

#include "generators/generator.h"
#include "puzzles/straights/latin_sums.h"

namespace tools {

void generate(const Output& output) {
  constexpr int kTasks = 12;
  std::vector<std::string> lines;
  for (int n = 4; n <= 9; ++n) {
    lines.push_back("#" + std::to_string(n));
    lines.push_back(std::to_string(kTasks));
    for (int k = 1; k <= kTasks; ++k) {
      platform::Random random(static_cast<std::uint64_t>(900 * n + k));
      lines.push_back("[" + std::to_string(k));
      for (const std::string& line : puzzles::latinSumsLines(puzzles::makeLatinSums(n, random))) lines.push_back(line);
    }
  }
  output.writeList("000/zulamp/lsumme", lines);
}

}  // namespace tools
