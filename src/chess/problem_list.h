#pragma once

#include <string>
#include <vector>

namespace chess {

/// The longest mate that a problem may ask for.
inline constexpr int kMostMoves = 12;
/// The longest name of a problem: the list shows it on one line, and the file holds no line beyond 1000 characters.
inline constexpr int kLongestProblemName = 60;

/// White moves and mates.
struct Problem {
  std::string title;  ///< "7. Name"
  std::string moves;  ///< A whole number, unless the file is damaged.
  std::string position;
};

/// The problems in the lines of a problem file, which has three for each.
std::vector<Problem> parseProblems(const std::vector<std::string>& lines);

/// The user's collection of problems, kept in "mschach.c00".
class ProblemList {
 public:
  /// Where the user has no file yet, it is made from the program's own collection. A damaged one is reported and kept
  /// aside, and the program's own collection is used.
  void load();
  /// Numbers the problem and keeps it for this run, its name on one line and cut to kLongestProblemName characters.
  /// Returns whether it could also be written to the file.
  bool add(const std::string& name, int moves, const std::string& position);

  const std::vector<Problem>& problems() const { return problems_; }

 private:
  std::vector<Problem> problems_;
  bool loaded_ = false;
};

}  // namespace chess
