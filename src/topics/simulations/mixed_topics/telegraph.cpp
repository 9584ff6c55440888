#include "topics/simulations/mixed_topics/telegraph.h"

#include <cctype>
#include <cstdlib>

#include "base/number_text.h"

namespace topics::simulations {

TelegraphAngles winkelholen(const std::vector<std::string>& table, char c) {
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::size_t i = 0; i + 3 < table.size(); ++i) {
    const std::string& line = table[i];
    if (line.size() != 2 || line[0] != '[' || std::toupper(static_cast<unsigned char>(line[1])) != wanted) continue;
    const auto angle = [&](std::size_t k) {
      return static_cast<int>(base::ganzzahlgeprueft(table[i + k]).value_or(0) % 360);
    };
    return {angle(1), angle(2), angle(3)};
  }
  return {};
}

std::string telegraphMessage(std::string_view text) {
  struct Replacement {
    std::string_view from;
    std::string_view to;
  };
  static constexpr Replacement kReplacements[] = {{"Ä", "AE"}, {"ä", "AE"}, {"Ö", "OE"}, {"ö", "OE"},
                                                  {"Ü", "UE"}, {"ü", "UE"}, {"ß", "SS"}};
  std::string message;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const Replacement& r : kReplacements) {
      if (text.substr(i, r.from.size()) == r.from) {
        message += r.to;
        i += r.from.size();
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    if (c == 'J') c = 'I';
    if (c != '\0' && kTelegraphCharacters.find(c) != std::string_view::npos) message += c;
    ++i;
  }
  return message;
}

std::vector<int> turnSteps(int from, int to) {
  int d = to - from;
  if (d < -180) d += 360;
  if (d > 180) d -= 360;
  std::vector<int> steps;
  if (d == 0) return steps;
  const int direction = d < 0 ? -1 : 1;
  for (int s = direction; std::abs(d - s) >= 2; s += direction) steps.push_back(from + s);
  if (steps.empty()) steps.push_back(from + direction);
  steps.push_back(to);
  return steps;
}

}  // namespace topics::simulations
