#include "puzzles/straights/str8ts.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "base/backtracking.h"

namespace puzzles {
namespace {

constexpr std::uint16_t kDigits = 0x3FE;
constexpr int kFillSteps = 2000;
constexpr int kPatternDraws = 200;
// Fewer givens make the proof of a single solution slow and the task very hard.
constexpr int kFewestGivens = 24;

using Digits = std::array<std::array<int, 9>, 9>;

/// The streets of a task: the white cells of each, and for every cell its street across and its street down.
struct Streets {
  std::vector<std::vector<std::pair<int, int>>> cells;
  Digits across{}, down{};

  explicit Streets(const Str8tsTask& task) {
    for (const bool isAcross : {true, false}) {
      for (int line = 0; line < 9; ++line) {
        std::vector<std::pair<int, int>> street;
        for (int i = 0; i <= 9; ++i) {
          const int c = isAcross ? i : line, r = isAcross ? line : i;
          if (i < 9 && !task.black(c, r)) {
            (isAcross ? across : down)[c][r] = static_cast<int>(cells.size());
            street.emplace_back(c, r);
          } else if (!street.empty()) {
            cells.push_back(std::move(street));
            street.clear();
          }
        }
      }
    }
  }
};

/// A grid being filled: the digits of the black cells' clues and of the white cells found, 0 where none is yet.
struct Str8tsSearch {
  struct Step {
    int c, r, digit;
  };
  const Str8tsTask* task = nullptr;
  const Streets* streets = nullptr;
  Digits digits{};

  std::uint16_t candidates(int c, int r) const {
    std::uint16_t used = 0;
    for (int i = 0; i < 9; ++i) used |= std::uint16_t(1u << digits[i][r]) | std::uint16_t(1u << digits[c][i]);
    std::uint16_t allowed = kDigits & ~used;
    for (const int s : {streets->across[c][r], streets->down[c][r]}) {
      const auto& street = streets->cells[static_cast<std::size_t>(s)];
      int low = 10, high = 0;
      for (const auto& [sc, sr] : street) {
        if (const int d = digits[sc][sr]) low = std::min(low, d), high = std::max(high, d);
      }
      if (high == 0) continue;
      const int length = static_cast<int>(street.size());
      // All digits of a street lie within its length of each other.
      for (int d = 1; d <= 9; ++d)
        if (d < high - length + 1 || d > low + length - 1) allowed &= std::uint16_t(~(1u << d));
    }
    return allowed;
  }
  bool complete() const {
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r)
        if (!task->black(c, r) && digits[c][r] == 0) return false;
    return true;
  }
  std::vector<Step> nextSteps() const {
    int bestC = -1, bestR = -1, best = 10;
    std::uint16_t bestSet = 0;
    for (int c = 0; c < 9; ++c) {
      for (int r = 0; r < 9; ++r) {
        if (task->black(c, r) || digits[c][r] != 0) continue;
        const std::uint16_t set = candidates(c, r);
        if (std::popcount(set) >= best) continue;
        best = std::popcount(set), bestC = c, bestR = r, bestSet = set;
        if (best == 0) return {};
      }
    }
    std::vector<Step> steps;
    for (int d = 1; d <= 9; ++d)
      if (bestSet >> d & 1) steps.push_back({bestC, bestR, d});
    return steps;
  }
  void apply(const Step& step) { digits[step.c][step.r] = step.digit; }
  void undo(const Step& step) { digits[step.c][step.r] = 0; }
};

Str8tsSearch searchOf(const Str8tsTask& task, const Streets& streets, bool withGivens) {
  Str8tsSearch search{&task, &streets};
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      if (task.black(c, r) || (withGivens && task.type[c][r] == Str8tsTask::Given))
        search.digits[c][r] = task.solution[c][r];
    }
  }
  return search;
}

/// A pattern of black cells, symmetric about the centre.
Str8tsTask blackPattern(platform::Random& random) {
  Str8tsTask task;
  for (auto& column : task.type) column.fill(Str8tsTask::Open);
  const int blacks = random.between(8, 11);
  for (int placed = 0; placed < blacks;) {
    const int c = random.below(9), r = random.below(9);
    if (task.black(c, r)) continue;
    task.type[c][r] = task.type[8 - c][8 - r] = Str8tsTask::Black;
    ++placed;
  }
  return task;
}

/// Fills the white cells at random; false when the pattern did not allow it within the bound.
bool fillStreets(Str8tsTask& task, platform::Random& random) {
  const Streets streets(task);
  Str8tsSearch search = searchOf(task, streets, false);
  int steps = 0;
  const std::function<bool()> fill = [&]() -> bool {
    if (search.complete()) return true;
    if (++steps > kFillSteps) return false;
    std::vector<Str8tsSearch::Step> next = search.nextSteps();
    random.shuffle(next);
    for (const auto& step : next) {
      search.apply(step);
      if (fill()) return true;
      search.undo(step);
    }
    return false;
  };
  if (!fill()) return false;
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r)
      if (!task.black(c, r)) task.solution[c][r] = search.digits[c][r];
  return true;
}

/// Gives about half of the black cells a digit that their row and column lack.
void addClues(Str8tsTask& task, platform::Random& random) {
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      if (!task.black(c, r) || random.real() < 0.5) continue;
      std::vector<int> free;
      for (int d = 1; d <= 9; ++d) {
        bool used = false;
        for (int i = 0; i < 9; ++i) used = used || task.solution[i][r] == d || task.solution[c][i] == d;
        if (!used) free.push_back(d);
      }
      if (!free.empty())
        task.solution[c][r] = free[static_cast<std::size_t>(random.below(static_cast<int>(free.size())))];
    }
  }
}

int parseDigit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

}  // namespace

int str8tsCount(const std::vector<std::string>& lines) {
  if (lines.empty()) return 0;
  int count = 0;
  for (const char c : lines.front()) {
    if (c < '0' || c > '9' || count > 100000) break;
    count = count * 10 + (c - '0');
  }
  return count;
}

std::optional<Str8tsTask> readStr8tsTask(const std::vector<std::string>& lines, int k, std::string& error) {
  const auto header = std::find(lines.begin(), lines.end(), "[" + std::to_string(k));
  if (header == lines.end() || lines.end() - header < 19) {
    error = "Die Str8ts-Liste enthält keine Aufgabe " + std::to_string(k) + ".";
    return std::nullopt;
  }
  Str8tsTask task;
  for (int r = 0; r < 9; ++r) {
    const std::string& digits = header[1 + r];
    const std::string& types = header[10 + r];
    for (int c = 0; c < 9; ++c) {
      const int digit = c < static_cast<int>(digits.size()) ? parseDigit(digits[static_cast<std::size_t>(c)]) : -1;
      const char type = c < static_cast<int>(types.size()) ? types[static_cast<std::size_t>(c)] : '?';
      const bool white = type == Str8tsTask::Open || type == Str8tsTask::Given;
      // A white cell needs its digit; a cell of another type than these three is black and has none.
      if (digit < 0 || (white && digit == 0) || (!white && type != Str8tsTask::Black && digit != 0)) {
        error = "Die Str8ts-Aufgabe " + std::to_string(k) + " ist beschädigt.";
        return std::nullopt;
      }
      task.solution[c][r] = digit;
      // A cell of another type and without digit is a black cell without digit.
      task.type[c][r] = white ? type : char(Str8tsTask::Black);
    }
  }
  return task;
}

std::vector<std::string> str8tsLines(const Str8tsTask& task, int k) {
  std::vector<std::string> lines{"[" + std::to_string(k)};
  for (int r = 0; r < 9; ++r) {
    std::string line;
    for (int c = 0; c < 9; ++c) line += char('0' + task.solution[c][r]);
    lines.push_back(line);
  }
  for (int r = 0; r < 9; ++r) {
    std::string line;
    for (int c = 0; c < 9; ++c) line += task.type[c][r];
    lines.push_back(line);
  }
  return lines;
}

bool followsStr8tsRules(const Str8tsTask& task) {
  for (int line = 0; line < 9; ++line) {
    std::uint16_t across = 0, down = 0;
    for (int i = 0; i < 9; ++i) {
      for (const auto& [value, set] :
           {std::pair{task.solution[i][line], &across}, std::pair{task.solution[line][i], &down}}) {
        if (value == 0) continue;
        if (*set >> value & 1) return false;
        *set |= std::uint16_t(1u << value);
      }
    }
  }
  const Streets streets(task);
  for (const auto& street : streets.cells) {
    int low = 10, high = 0;
    for (const auto& [c, r] : street) {
      if (task.solution[c][r] == 0) return false;
      low = std::min(low, task.solution[c][r]), high = std::max(high, task.solution[c][r]);
    }
    if (high - low + 1 != static_cast<int>(street.size())) return false;
  }
  return true;
}

int countStr8tsSolutions(const Str8tsTask& task, int limit) {
  const Streets streets(task);
  return base::countSolutions(searchOf(task, streets, true), limit).count;
}

Str8tsTask makeStr8tsTask(platform::Random& random) {
  Str8tsTask task;
  for (int draw = 0; draw < kPatternDraws; ++draw) {
    task = blackPattern(random);
    if (fillStreets(task, random)) break;
  }
  addClues(task, random);
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r)
      if (!task.black(c, r)) task.type[c][r] = Str8tsTask::Given;
  std::array<int, 81> order{};
  std::iota(order.begin(), order.end(), 0);
  random.shuffle(order);
  int givens = 0;
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r) givens += task.type[c][r] == Str8tsTask::Given;
  for (const int cell : order) {
    const int c = cell % 9, r = cell / 9;
    if (task.type[c][r] != Str8tsTask::Given || givens <= kFewestGivens) continue;
    task.type[c][r] = Str8tsTask::Open;
    if (countStr8tsSolutions(task) != 1)
      task.type[c][r] = Str8tsTask::Given;
    else
      --givens;
  }
  return task;
}

void loadStr8ts(const Str8tsTask& task, CellGrid& grid) {
  grid.clear();
  grid.n = 9;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      grid.loesung[c + 1][r + 1] = task.solution[c][r];
      const bool open = task.type[c][r] == Str8tsTask::Open;
      grid.feldart[c + 1][r + 1] = open ? CellGrid::Open : task.black(c, r) ? CellGrid::Black : CellGrid::Fixed;
      grid.kandidaten[c + 1][r + 1] = open ? "123456789" : "-";
    }
  }
}

void zehnerkomplement(CellGrid& grid) {
  for (int c = 1; c <= grid.n; ++c)
    for (int r = 1; r <= grid.n; ++r)
      if (grid.loesung[c][r] != 0) grid.loesung[c][r] = 10 - grid.loesung[c][r];
}

}  // namespace puzzles
