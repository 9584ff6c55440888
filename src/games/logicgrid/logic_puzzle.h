#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"

namespace games {

/// A logic-grid puzzle: five subjects, each matched with one item of three groups of five, and clues that decide the
/// matching. Terms are as the list stores them: 1 to 5 the subjects, 6 to 10, 11 to 15 and 16 to 20 the items of
/// groups I, II and III, 21 to 23 the group titles.
struct LogicPuzzle {
  static constexpr int kItems = 5;
  static constexpr int kTerms = 23;

  std::vector<std::string> terms;
  std::vector<std::string> clues;
  /// For every subject its items of groups I, II and III, as texts.
  std::array<std::array<std::string, 4>, kItems> solution;

  /// The term of category 0 (subjects) to 3 (group III) and item 0 to 4.
  const std::string& term(int category, int item) const {
    return terms[static_cast<std::size_t>(category * kItems + item)];
  }
};

/// The lines of puzzle `number` in the list format: "[N]", the 23 terms, the clues, and "[NL]" with five lines
/// "subject,item I,item II,item III".
std::vector<std::string> logicPuzzleLines(const LogicPuzzle& puzzle, int number);
/// Reads puzzle `number` from a list; none if its section is missing or short.
std::optional<LogicPuzzle> readLogicPuzzle(const std::vector<std::string>& list, int number);

/// A clue on one subject: the one who has item `first` of category `firstCategory` has (or has not) item `second`
/// of `secondCategory`. Category 0 are the subjects themselves.
struct LogicClue {
  int firstCategory = 0;
  int first = 0;
  int secondCategory = 1;
  int second = 0;
  bool holds = true;
};

/// A matching: for each of the categories 1 to 3 the item of every subject.
using LogicMatching = std::array<std::array<int, LogicPuzzle::kItems>, 3>;

/// The matchings that satisfy every clue, counted up to `limit`.
int countLogicMatchings(const std::vector<LogicClue>& clues, int limit = 2);
/// Whether a matching satisfies a clue.
bool satisfies(const LogicMatching& matching, const LogicClue& clue);

/// A made puzzle with the clues in structured form and its one matching.
struct MadeLogicPuzzle {
  LogicPuzzle puzzle;
  std::vector<LogicClue> clues;
  LogicMatching matching;
};
/// A new puzzle from names and groups chosen at random; its clues have exactly one matching, and none of them can be
/// left out.
MadeLogicPuzzle makeLogicPuzzle(platform::Random& random);

}  // namespace games
