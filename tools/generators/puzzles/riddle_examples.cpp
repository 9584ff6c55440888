// "zahlr": the two example sets of the number riddle, drawn by its generator from fixed seeds, under the heads "[0]"
// and "[1]".

#include "generators/generator.h"
#include "puzzles/riddles/number_riddle.h"

namespace tools {

void generate(const Output& output) {
  platform::Lines lines;
  const struct {
    int digits1, digits2;
    std::uint64_t seed;
  } examples[] = {{1, 1, 17}, {2, 1, 29}};
  for (std::size_t n = 0; n < std::size(examples); ++n) {
    platform::Random random(examples[n].seed);
    lines.push_back("[" + std::to_string(n) + "]");
    for (const std::string& line :
         puzzles::riddleLines(puzzles::generateRiddleSet(examples[n].digits1, examples[n].digits2, random)))
      lines.push_back(line);
  }
  output.writeList("000/zulamp/zahlr", lines);
}

}  // namespace tools
