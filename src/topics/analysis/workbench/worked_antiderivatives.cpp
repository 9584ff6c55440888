#include "topics/analysis/workbench/worked_antiderivatives.h"

namespace topics::analysis {

WorkedExample workedExample(const std::string& line) {
  const platform::Lines fields = platform::split(line, '\t');
  WorkedExample example{.title = fields.at(0)};
  if (fields.size() > 1) example.derivation = platform::trim(fields[1]);
  if (fields.size() > 2 && !platform::trim(fields[2]).empty()) example.function = platform::trim(fields[2]);
  if (fields.size() > 3 && !platform::trim(fields[3]).empty()) example.antiderivative = platform::trim(fields[3]);
  return example;
}

std::vector<DerivationLine> derivation(const platform::Lines& list, const std::string& number) {
  std::vector<DerivationLine> lines;
  bool inside = false;
  for (const std::string& line : list) {
    if (line.starts_with('[')) {
      if (inside) break;
      inside = platform::trim(std::string_view(line).substr(1)) == number;
      continue;
    }
    if (!inside) continue;
    if (line.starts_with('&')) {
      lines.push_back({line.substr(1), true});
    } else {
      lines.push_back({line, false});
    }
  }
  return lines;
}

}  // namespace topics::analysis
