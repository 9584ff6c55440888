#pragma once

#include <array>
#include <string>
#include <string_view>

namespace topics::simulations {

/// The letters of the L-system, in the order of their rules: upper case for a cell with its pole on the right, lower
/// case for one with its pole on the left.
inline constexpr std::string_view kLSystemLetters = "AaBbCcDdEeFf";

/// The replacements of the twelve letters, in the order of `kLSystemLetters`.
using LSystemRules = std::array<std::string, 12>;

/// The longest word that is formed; a longer next generation is cut off there.
constexpr std::size_t kLongestWord = 20000;

/// The next generation: the rules of the word's letters one after the other. Other characters, in the word or in the
/// rules, are dropped.
std::string nextGeneration(const std::string& word, const LSystemRules& rules);

/// The growth of Anabaena catenula in two stages, and in six with cells that grow before they divide.
LSystemRules simplifiedAnabaena();
LSystemRules realisticAnabaena();

}  // namespace topics::simulations
