#include "chess/problem_list.h"

#include <algorithm>

#include "base/globals.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "base/user_files.h"
#include "chess/setup.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

namespace chess {
namespace {

std::string problemFile() { return base::nutzerordner + "mschach.c00"; }

/// A problem is three lines: its title, the number of moves to the mate, and the 64 squares of the board.
std::string lineFault(std::size_t index, const std::string& line) {
  switch (index % 3) {
    case 1: {
      const auto moves = platform::parseInt(line);
      return moves && *moves >= 1 && *moves <= kMostMoves
                 ? ""
                 : fmt::format("„{}“ ist keine Zugzahl von 1 bis {}", line, kMostMoves);
    }
    case 2: {
      if (line.size() != kSquareCount) return "eine Stellung hat 64 Felder";
      const std::string fault = positionFault(line);
      return fault.empty() ? "" : "die Stellung hat " + fault;
    }
    default: return {};
  }
}

constexpr std::size_t kMostProblems = 30'000;
constexpr platform::FileLimits kLimits{.bytes = 16 << 20, .lines = 3 * kMostProblems, .lineLength = 1000};

bool save(const std::vector<Problem>& problems) {
  platform::Lines lines;
  for (const auto& [title, moves, position] : problems) lines.insert(lines.end(), {title, moves, position});
  try {
    base::saveUserList(problemFile(), lines, kLimits, lineFault);
    return true;
  } catch (const platform::Error&) {
    return false;
  }
}

}  // namespace

std::vector<Problem> parseProblems(const std::vector<std::string>& lines) {
  std::vector<Problem> problems;
  const auto line = [&lines](std::size_t index) { return index < lines.size() ? lines[index] : std::string(); };
  for (std::size_t i = 0; i < lines.size(); i += 3) problems.push_back({line(i), line(i + 1), line(i + 2)});
  return problems;
}

void ProblemList::load() {
  const bool firstStart = !platform::fileExists(problemFile()) && !platform::folderExists(problemFile());
  const auto own =
      base::loadUserList(problemFile(), kLimits, "Es gelten die mitgelieferten Schachprobleme.",
                         [](std::size_t index, const std::string& line) { return lineFault(index, line); });
  problems_ = parseProblems(own ? *own : base::loadTextResource("plavine", "mschach"));
  loaded_ = true;
  if (firstStart) save(problems_);
}

bool ProblemList::add(const std::string& name, int moves, const std::string& position) {
  std::string kept = platform::characters(name, 0, kLongestProblemName);
  std::ranges::replace_if(
      kept, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  problems_.push_back({fmt::format("{}. {}", problems_.size(), kept), std::to_string(moves), position});
  return loaded_ && save(problems_);
}

}  // namespace chess
