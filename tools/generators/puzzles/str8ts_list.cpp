// "str8ts": sixty Str8ts tasks with one solution each, made from fixed seeds.

#include "generators/generator.h"
#include "puzzles/straights/str8ts.h"

namespace tools {

void generate(const Output& output) {
  constexpr int kTasks = 60;
  std::vector<std::string> lines{std::to_string(kTasks)};
  for (int k = 1; k <= kTasks; ++k) {
    platform::Random random(static_cast<std::uint64_t>(5000 + k));
    for (const std::string& line : puzzles::str8tsLines(puzzles::makeStr8tsTask(random), k)) lines.push_back(line);
  }
  output.writeList("000/zulamp/str8ts", lines);
}

}  // namespace tools
