#include "puzzles/equations/brute_force.h"

#include <cstdlib>
#include <utility>

#include "platform/text.h"
#include "puzzles/combinations/combo_set.h"

namespace puzzles {
namespace {

constexpr int kEvaluationsPerReport = 32768;
constexpr int kStepsPerReport = 20000;

/// The character that opens a section of a problem file, as a string.
std::string header(int code, std::string_view name) {
  return std::string(1, static_cast<char>(code)) + std::string(name);
}

class StepSearch {
 public:
  StepSearch(const EquationSet& set, const std::vector<std::int64_t>& values, bool repeat,
             const BruteCallbacks& callbacks)
      : set_(set),
        values_(values),
        repeat_(repeat),
        callbacks_(callbacks),
        assignment_(set.variables.size()),
        level_(set.variables.size(), -1) {}

  /// Equation m, with the positions of the values that are still free.
  void search(std::size_t m, const std::vector<std::size_t>& free);
  bool stopped() const { return stopped_; }

 private:
  bool step();

  const EquationSet& set_;
  const std::vector<std::int64_t>& values_;
  bool repeat_;
  const BruteCallbacks& callbacks_;
  std::vector<std::int64_t> assignment_;
  std::vector<int> level_;  ///< the equation that first assigns each variable, or -1
  std::int64_t steps_ = 0;
  int counter_ = 0;
  bool stopped_ = false;
};

bool StepSearch::step() {
  if (++counter_ < kStepsPerReport) return true;
  steps_ += counter_;
  counter_ = 0;
  if (callbacks_.progress && !callbacks_.progress(steps_, 0)) stopped_ = true;
  return !stopped_;
}

void StepSearch::search(std::size_t m, const std::vector<std::size_t>& free) {
  if (m >= set_.equations.size() || stopped_) return;
  std::vector<std::size_t> fresh;  // the variables that this equation assigns first, in the order of the list
  for (const TOpObj& token : set_.equations[m]) {
    const auto variable = static_cast<std::size_t>(token.value);
    if (token.kind == TOpObj::Variable && level_[variable] < 0) level_[variable] = static_cast<int>(m);
  }
  for (std::size_t v = 0; v < level_.size(); ++v) {
    if (level_[v] == static_cast<int>(m)) fresh.push_back(v);
  }
  const auto k = static_cast<int>(fresh.size());
  if (!repeat_ && fresh.size() > free.size()) {
    for (std::size_t v : fresh) level_[v] = -1;
    return;
  }
  TComboSet choices;
  if (k > 0) choices.Init(k, static_cast<int>(free.size()), repeat_ ? 7 : 1);
  std::vector<std::size_t> positions(assignment_.size());
  for (bool first = true; !stopped_; first = false) {
    if (!step()) break;
    if (k == 0 && !first) break;
    if (k > 0) {
      if (!choices.Next()) break;
      for (int i = 0; i < k; ++i) {
        const std::size_t position =
            free[static_cast<std::size_t>(choices.Selected[static_cast<std::size_t>(i + 1)] - 1)];
        assignment_[fresh[static_cast<std::size_t>(i)]] = values_[position];
        positions[static_cast<std::size_t>(i)] = position;
      }
    }
    if (!gleichungpruefen(set_.equations[m], assignment_.data())) continue;
    if (m + 1 == set_.equations.size()) {
      if (callbacks_.found && !callbacks_.found(assignment_)) stopped_ = true;
      continue;
    }
    std::vector<std::size_t> rest;
    if (repeat_) {
      rest = free;
    } else {
      for (std::size_t position : free) {
        bool used = false;
        for (int i = 0; i < k; ++i) used = used || positions[static_cast<std::size_t>(i)] == position;
        if (!used) rest.push_back(position);
      }
    }
    search(m + 1, rest);
  }
  for (std::size_t v : fresh) level_[v] = -1;
}

}  // namespace

void readBruteProblem(const std::vector<std::string>& lines, BruteProblem& problem, int& strayLines) {
  int section = -1;
  bool ticked = false;  // whether the value or tick of this section has been read
  for (const std::string& line : lines) {
    if (!line.empty() && static_cast<unsigned char>(line[0]) <= 7) {
      section = line[0];
      ticked = false;
      continue;
    }
    switch (section) {
      case 3:
        // One line holds the values; another one after it belongs to no section.
        if (!std::exchange(ticked, true)) {
          problem.values = line;
        } else if (!platform::trim(line).empty()) {
          ++strayLines;
        }
        break;
      case 4:
        if (!line.empty()) problem.equations.push_back(line);
        break;
      case 6:
      case 7:
        // A tick is written as 1 or 0; anything else is no tick, and an empty line after it changes none.
        if ((line == "0" || line == "1") && !std::exchange(ticked, true)) {
          (section == 6 ? problem.singleLetters : problem.valuesMayRepeat) = line == "1";
        } else if (!platform::trim(line).empty()) {
          ++strayLines;
        }
        break;
      case 1:
      case 2:
      case 5: break;
      default: ++strayLines;
    }
  }
}

std::vector<std::string> bruteProblemLines(const BruteProblem& problem) {
  std::vector<std::string> lines{header(3, "Zahlen"), problem.values, header(4, "Gleichungen")};
  lines.insert(lines.end(), problem.equations.begin(), problem.equations.end());
  lines.insert(lines.end(), {header(6, "Einzelwert?"), problem.singleLetters ? "1" : "0", header(7, "Doppelte Werte?"),
                             problem.valuesMayRepeat ? "1" : "0"});
  return lines;
}

void ausschoepfungsverfahren(const EquationSet& set, const std::vector<std::int64_t>& values, bool valuesMayRepeat,
                             const BruteCallbacks& callbacks) {
  const auto r = static_cast<int>(set.variables.size());
  if (r == 0 || (!valuesMayRepeat && set.variables.size() > values.size())) return;
  TComboSet generator;
  generator.Init(r, static_cast<int>(values.size()), valuesMayRepeat ? 7 : 1);
  const std::int64_t total = generator.Count();
  std::vector<std::int64_t> assignment(set.variables.size());
  std::int64_t tests = 0;
  int evaluations = 0;
  while (generator.Next()) {
    ++tests;
    for (int i = 0; i < r; ++i) {
      assignment[static_cast<std::size_t>(i)] =
          values[static_cast<std::size_t>(generator.Selected[static_cast<std::size_t>(i + 1)] - 1)];
    }
    bool holds = true;
    for (const Postfix& equation : set.equations) {
      if (++evaluations >= kEvaluationsPerReport) {
        evaluations = 0;
        if (callbacks.progress && !callbacks.progress(tests, total)) return;
      }
      if (!gleichungpruefen(equation, assignment.data())) {
        holds = false;
        break;
      }
    }
    if (holds && callbacks.found && !callbacks.found(assignment)) return;
  }
}

void schrittweisesverfahren(const EquationSet& set, const std::vector<std::int64_t>& values, bool valuesMayRepeat,
                            const BruteCallbacks& callbacks) {
  if (set.equations.empty()) return;
  std::vector<std::size_t> all(values.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  StepSearch search(set, values, valuesMayRepeat, callbacks);
  search.search(0, all);
}

}  // namespace puzzles
