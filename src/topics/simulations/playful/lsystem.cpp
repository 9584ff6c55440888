#include "topics/simulations/playful/lsystem.h"

namespace topics::simulations {

std::string nextGeneration(const std::string& word, const LSystemRules& rules) {
  std::string next;
  for (const char letter : word) {
    const auto index = kLSystemLetters.find(letter);
    if (index == std::string_view::npos) continue;
    for (const char c : rules[index]) {
      if (kLSystemLetters.find(c) != std::string_view::npos) next += c;
    }
    if (next.size() >= kLongestWord) {
      next.resize(kLongestWord);
      break;
    }
  }
  return next;
}

LSystemRules simplifiedAnabaena() { return {"aB", "bA", "A", "a", "", "", "", "", "", "", "", ""}; }

LSystemRules realisticAnabaena() { return {"C", "c", "A", "a", "D", "d", "E", "e", "F", "f", "aB", "bA"}; }

}  // namespace topics::simulations
