#include "chess/problem_list.h"

#include "base/globals.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "platform/files.h"
#include "platform/format.h"

namespace chess {
namespace {

std::string problemFile() { return base::nutzerordner + "mschach.c00"; }

bool save(const std::vector<Problem>& problems) {
  platform::Lines lines;
  for (const auto& [title, moves, position] : problems) lines.insert(lines.end(), {title, moves, position});
  try {
    base::stringsverpacktspeichern(lines, problemFile());
    return true;
  } catch (const platform::FileError&) {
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
  const bool firstStart = !platform::fileExists(problemFile());
  problems_ = parseProblems(firstStart ? base::loadTextResource("plavine", "mschach")
                                       : base::stringsverpacktladen(problemFile()));
  loaded_ = true;
  if (firstStart) save(problems_);
}

bool ProblemList::add(const std::string& name, int moves, const std::string& position) {
  problems_.push_back({fmt::format("{}. {}", problems_.size(), name), std::to_string(moves), position});
  return loaded_ && save(problems_);
}

}  // namespace chess
