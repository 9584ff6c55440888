#include "topics/collections/mixed/taylor_list.h"

namespace topics::collections {

std::vector<TaylorSection> taylorSections(const platform::Lines& lines) {
  std::vector<TaylorSection> sections;
  bool inFunction = false;
  for (const std::string& line : lines) {
    if (line.starts_with("[")) {
      inFunction = line != "[#]" && line.size() > 2;
      if (inFunction) sections.push_back({line.substr(1, line.size() - 2), {}});
    } else if (inFunction && !line.empty()) {
      sections.back().polynomials.push_back(line);
    }
  }
  return sections;
}

}  // namespace topics::collections
