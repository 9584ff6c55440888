#include "topics/simulations/playful/numbers_game.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>

#include "platform/text.h"

namespace topics::simulations {
namespace {

constexpr int kMostNumbers = 8;
/// Calls of the search between two looks at the window.
constexpr long long kPollEvery = 4096;
constexpr std::string_view kDeeperOrder = "+*-/";

bool isAllowed(const Operations& allowed, char op) {
  switch (op) {
    case '+': return allowed.add;
    case '*': return allowed.multiply;
    case '-': return allowed.subtract;
    case '/': return allowed.divide;
    default: return false;
  }
}

/// The tree of all ways to combine the numbers pair by pair. Level n holds the n numbers still in play, from index 1,
/// and step record n the step that took level n to level n - 1; so record k is the first step and record 2 the last.
class Enumeration {
 public:
  Enumeration(const std::vector<int>& numbers, const Operations& allowed, const SearchPoll& poll)
      : k_(static_cast<int>(std::min<std::size_t>(numbers.size(), kMostNumbers))), allowed_(allowed), poll_(poll) {
    for (int i = 1; i <= k_; ++i) levels_[k_][i] = numbers[i - 1];
  }
  virtual ~Enumeration() = default;

  /// Runs the first steps with the operations in this order, each if it is allowed.
  void runFirstSteps(std::string_view order) {
    for (const char op : order) {
      if (isAllowed(allowed_, op)) combine(op, k_);
    }
  }

  bool stopped() const { return stopped_; }
  long long calls() const { return calls_; }

 protected:
  /// The last step has given r.
  virtual void reached(int r) = 0;
  /// A first step with the pair from index i is about to be tried; valid unless it has no result.
  virtual void firstStep(char, int, bool) {}

  /// The steps so far, from the first on.
  std::vector<Step> steps(int fromRecord = 2) const {
    std::vector<Step> result;
    for (int n = k_; n >= fromRecord; --n) result.push_back(records_[n]);
    return result;
  }

  bool keepPolling() {
    if (poll_ && !poll_(progress_)) stopped_ = done_ = true;
    return !stopped_;
  }

  int k_;
  bool done_ = false;
  SearchProgress progress_;

 private:
  void combine(char op, int n) {
    if (done_ || n < 2) return;
    ++calls_;
    progress_.tests = calls_;
    if (calls_ % kPollEvery == 0 && !keepPolling()) return;
    const bool commutative = op == '+' || op == '*';
    for (int i = 1; i <= n && !done_; ++i) {
      for (int j = commutative ? i + 1 : 1; j <= n && !done_; ++j) {
        if (i != j) tryPair(op, n, i, j);
      }
    }
  }

  void tryPair(char op, int n, int i, int j) {
    const std::array<int, kMostNumbers + 1>& list = levels_[n];
    const std::optional<int> r = stepResult(list[i], op, list[j]);
    if (n == k_) firstStep(op, i, r.has_value());
    if (!r || done_) return;
    records_[n] = {list[i], op, list[j], *r};
    if (n == 2) {
      reached(*r);
      return;
    }
    std::array<int, kMostNumbers + 1>& next = levels_[n - 1];
    next = list;
    if (i < n) {
      next[i] = *r;
      if (j < n) next[j] = list[n];
    } else {
      next[j] = *r;
    }
    for (const char deeper : kDeeperOrder) {
      if (isAllowed(allowed_, deeper)) combine(deeper, n - 1);
    }
  }

  Operations allowed_;
  SearchPoll poll_;
  std::array<std::array<int, kMostNumbers + 1>, kMostNumbers + 1> levels_{};
  std::array<Step, kMostNumbers + 1> records_{};
  long long calls_ = 0;
  bool stopped_ = false;
};

class Solver : public Enumeration {
 public:
  Solver(const std::vector<int>& numbers, int target, const Operations& allowed, const SearchPoll& poll)
      : Enumeration(numbers, allowed, poll), target_(target) {}

  std::optional<std::vector<Step>> solve(const Operations& allowed) {
    if (k_ < 2) return std::nullopt;
    const std::array<std::pair<char, bool>, 4> stages{
        {{'+', allowed.add}, {'*', allowed.multiply}, {'-', allowed.subtract}, {'/', allowed.divide}}};
    for (int stage = 0; stage < 4 && !done_; ++stage) {
      stage_ = stage;
      if (stages[stage].second) runFirstSteps(std::string_view(&stages[stage].first, 1));
    }
    return solution_;
  }

 private:
  void reached(int r) override {
    if (r != target_) return;
    solution_ = steps();
    done_ = true;
  }

  void firstStep(char op, int i, bool valid) override {
    double percent = 0;
    if (op == '+' || op == '*') {
      percent = 25.0 * i / (k_ - 1) + 25 * stage_;
    } else if (op == '-' || valid) {
      percent = 25.0 * i / k_ + 25 * stage_;
    } else {
      return;
    }
    progress_.percent = static_cast<int>(std::nearbyint(percent));
    keepPolling();
  }

  int target_;
  int stage_ = 0;
  std::optional<std::vector<Step>> solution_;
};

std::string targetLine(long long value, std::string_view expression) {
  char number[32];
  std::snprintf(number, sizeof number, "%8lld = ", value);
  return std::string(number) + std::string(expression);
}

class TargetFinder : public Enumeration {
 public:
  TargetFinder(const std::vector<int>& numbers, const Operations& allowed, int from, int to, const SearchPoll& poll)
      : Enumeration(numbers, allowed, poll),
        from_(from),
        to_(to),
        found_(static_cast<std::size_t>(std::max(0LL, static_cast<long long>(to) - from + 1)), false) {
    progress_.remaining = static_cast<long long>(found_.size());
    if (found_.empty()) done_ = true;
  }

  TargetSearch search() {
    runFirstSteps("+-*/");
    TargetSearch result{std::move(lines_), progress_.remaining, stopped()};
    for (std::size_t t = 0; t < found_.size(); ++t) {
      if (!found_[t]) result.lines.push_back(targetLine(from_ + static_cast<long long>(t), "-"));
    }
    return result;
  }

 private:
  void reached(int r) override {
    if (r < from_ || r > to_ || found_[static_cast<std::size_t>(r - from_)]) return;
    found_[static_cast<std::size_t>(r - from_)] = true;
    lines_.push_back(targetLine(r, expressionText(steps())));
    if (--progress_.remaining == 0) done_ = true;
  }

  int from_, to_;
  std::vector<bool> found_;
  std::vector<std::string> lines_;
};

class AllSolutions : public Enumeration {
 public:
  AllSolutions(const std::vector<int>& numbers, int target, const Operations& allowed, const SearchPoll& poll)
      : Enumeration(numbers, allowed, poll), target_(target) {}

  SolutionSearch search() {
    runFirstSteps("+-*/");
    return {std::move(lines_), calls(), stopped()};
  }

 private:
  void reached(int r) override {
    if (r != target_) return;
    std::vector<Step> path = steps();
    for (Step& step : path) {
      if ((step.op == '+' || step.op == '*') && step.b < step.a) std::swap(step.a, step.b);
    }
    std::string line = expressionText(path) + " = " + std::to_string(target_);
    if (seen_.insert(line).second) lines_.push_back(std::move(line));
  }

  int target_;
  std::set<std::string> seen_;
  std::vector<std::string> lines_;
};

std::string bracketed(const Step& step) {
  return "[" + std::to_string(step.a) + "] " + step.op + " [" + std::to_string(step.b) + "]";
}

}  // namespace

std::optional<int> stepResult(long long a, char op, long long b) {
  long long r = 0;
  switch (op) {
    case '+': r = a + b; break;
    case '-': r = a - b; break;
    case '*': r = a * b; break;
    case '/':
      if (b == 0 || a % b != 0) return std::nullopt;
      r = a / b;
      break;
    default: return std::nullopt;
  }
  if (r < INT_MIN || r > INT_MAX) return std::nullopt;
  return static_cast<int>(r);
}

std::vector<CheckedRow> checkSteps(const std::vector<int>& given, const std::vector<StepRow>& rows) {
  struct Entry {
    int value = 0;
    bool available = false;
  };
  std::vector<Entry> pool;
  for (const int number : given) pool.push_back({number, true});
  const auto take = [&](const std::string& text, int& value) {
    const std::optional<int> parsed = platform::parseInt(text);
    if (!parsed) return false;
    value = *parsed;
    const auto entry = std::ranges::find_if(pool, [&](const Entry& e) { return e.available && e.value == *parsed; });
    if (entry == pool.end()) return false;
    entry->available = false;
    return true;
  };
  std::vector<CheckedRow> checked;
  for (std::size_t s = 0; s < rows.size(); ++s) {
    const StepRow& row = rows[s];
    CheckedRow& out = checked.emplace_back();
    int a = 0, b = 0;
    out.firstFound = take(row.first, a);
    out.secondFound = take(row.second, b);
    const bool numbers = platform::parseInt(row.first) && platform::parseInt(row.second);
    if (!numbers || row.op.empty() || std::string_view("+-*/").find(row.op[0]) == std::string_view::npos) continue;
    const std::optional<int> r = stepResult(a, row.op[0], b);
    out.result = r ? std::to_string(*r) : "-";
    if (r && s + 1 < rows.size()) pool.push_back({*r, true});
  }
  return checked;
}

std::optional<std::vector<Step>> solveNumbers(const std::vector<int>& numbers, int target, const Operations& allowed,
                                              const SearchPoll& poll) {
  return Solver(numbers, target, allowed, poll).solve(allowed);
}

std::string expressionText(const std::vector<Step>& steps) {
  if (steps.empty()) return {};
  std::string line = bracketed(steps.back());
  for (auto step = steps.rbegin() + 1; step != steps.rend(); ++step) {
    const std::string key = "[" + std::to_string(step->result) + "]";
    const std::size_t at = line.find(key);
    if (at == std::string::npos) continue;
    const bool divisor = at >= 2 && line.compare(at - 2, 2, "/ ") == 0;
    const bool inBrackets = step->op == '+' || step->op == '-' || divisor;
    line.replace(at, key.size(), inBrackets ? "(" + bracketed(*step) + ")" : bracketed(*step));
  }
  std::erase_if(line, [](char c) { return c == '[' || c == ']'; });
  return line;
}

TargetSearch searchTargets(const std::vector<int>& numbers, const Operations& allowed, int from, int to,
                           const SearchPoll& poll) {
  return TargetFinder(numbers, allowed, from, to, poll).search();
}

SolutionSearch allSolutions(const std::vector<int>& numbers, int target, const Operations& allowed,
                            const SearchPoll& poll) {
  return AllSolutions(numbers, target, allowed, poll).search();
}

}  // namespace topics::simulations
