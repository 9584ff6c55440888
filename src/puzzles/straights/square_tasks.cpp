#include "puzzles/straights/square_tasks.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "base/backtracking.h"

namespace puzzles {
namespace {

constexpr int kDraws = 100;

/// A Latin square with both diagonals being filled: 0 for a cell without digit.
struct DiagonalSearch {
  struct Step {
    int c, r, digit;
  };
  int n = 0;
  std::array<std::array<int, 9>, 9> digits{};

  std::uint16_t candidates(int c, int r) const {
    std::uint16_t used = 0;
    for (int i = 0; i < n; ++i) {
      used |= std::uint16_t(1u << digits[i][r]) | std::uint16_t(1u << digits[c][i]);
      if (c == r) used |= std::uint16_t(1u << digits[i][i]);
      if (c + r == n - 1) used |= std::uint16_t(1u << digits[i][n - 1 - i]);
    }
    return std::uint16_t(((1u << (n + 1)) - 2) & ~used);
  }
  bool complete() const {
    for (int c = 0; c < n; ++c)
      for (int r = 0; r < n; ++r)
        if (digits[c][r] == 0) return false;
    return true;
  }
  std::vector<Step> nextSteps() const {
    int bestC = -1, bestR = -1, best = 10;
    std::uint16_t bestSet = 0;
    for (int c = 0; c < n; ++c) {
      for (int r = 0; r < n; ++r) {
        if (digits[c][r] != 0) continue;
        const std::uint16_t set = candidates(c, r);
        if (std::popcount(set) >= best) continue;
        best = std::popcount(set), bestC = c, bestR = r, bestSet = set;
        if (best == 0) return {};
      }
    }
    std::vector<Step> steps;
    for (int d = 1; d <= n; ++d)
      if (bestSet >> d & 1) steps.push_back({bestC, bestR, d});
    return steps;
  }
  void apply(const Step& step) { digits[step.c][step.r] = step.digit; }
  void undo(const Step& step) { digits[step.c][step.r] = 0; }
};

std::optional<int> digitAt(const std::string& line, int i) {
  if (i >= static_cast<int>(line.size())) return std::nullopt;
  const char c = line[static_cast<std::size_t>(i)];
  if (c < '0' || c > '9') return std::nullopt;
  return c - '0';
}

}  // namespace

int sectionCount(const std::vector<std::string>& lines, int n) {
  const auto section = std::find(lines.begin(), lines.end(), "#" + std::to_string(n));
  if (section == lines.end() || section + 1 == lines.end()) return 0;
  int count = 0;
  for (const char c : section[1]) {
    if (c < '0' || c > '9' || count > 100000) break;
    count = count * 10 + (c - '0');
  }
  return count;
}

std::optional<std::vector<std::string>> sectionTask(const std::vector<std::string>& lines, int n, int k,
                                                    int lineCount) {
  const auto section = std::find(lines.begin(), lines.end(), "#" + std::to_string(n));
  if (section == lines.end()) return std::nullopt;
  const auto header = std::find(section, lines.end(), "[" + std::to_string(k));
  if (lines.end() - header <= lineCount) return std::nullopt;
  return std::vector<std::string>(header + 1, header + 1 + lineCount);
}

int drawTaskNumber(int count, int last, platform::Random& random) {
  int k = random.between(1, count);
  for (int draw = 0; draw < kDraws && k == last && count > 1; ++draw) k = random.between(1, count);
  return k;
}

std::optional<SquareTask> readSudoku2D(const std::vector<std::string>& lines, int n, std::string& error) {
  SquareTask task{.n = n};
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const std::optional<int> digit = digitAt(lines[static_cast<std::size_t>(r)], c);
      const bool mask = c < static_cast<int>(lines[static_cast<std::size_t>(n + r)].size());
      if (!digit || *digit < 1 || *digit > n || !mask) {
        error = "Die Aufgabe der Größe " + std::to_string(n) + " ist beschädigt.";
        return std::nullopt;
      }
      task.digits[c][r] = *digit;
      task.given[c][r] = lines[static_cast<std::size_t>(n + r)][static_cast<std::size_t>(c)] != '0';
    }
  }
  return task;
}

std::vector<std::string> sudoku2DLines(const SquareTask& task) {
  std::vector<std::string> lines;
  for (int r = 0; r < task.n; ++r) {
    std::string line;
    for (int c = 0; c < task.n; ++c) line += char('0' + task.digits[c][r]);
    lines.push_back(line);
  }
  for (int r = 0; r < task.n; ++r) {
    std::string line;
    for (int c = 0; c < task.n; ++c) line += task.given[c][r] ? '1' : '0';
    lines.push_back(line);
  }
  return lines;
}

int countSudoku2DSolutions(const SquareTask& task, int limit) {
  DiagonalSearch search{task.n};
  for (int c = 0; c < task.n; ++c)
    for (int r = 0; r < task.n; ++r)
      if (task.given[c][r]) search.digits[c][r] = task.digits[c][r];
  return base::countSolutions(search, limit).count;
}

SquareTask makeSudoku2D(int n, platform::Random& random) {
  SquareTask task{.n = n};
  // A random first row, then the first filling in the order of the search.
  DiagonalSearch search{n};
  std::vector<int> row(static_cast<std::size_t>(n));
  std::iota(row.begin(), row.end(), 1);
  for (int attempt = 0; attempt < kDraws; ++attempt) {
    random.shuffle(row);
    search = DiagonalSearch{n};
    for (int c = 0; c < n; ++c) search.digits[c][0] = row[static_cast<std::size_t>(c)];
    if (const auto filled = base::solve(search)) {
      search = *filled;
      break;
    }
  }
  task.digits = search.digits;
  for (int c = 0; c < n; ++c)
    for (int r = 0; r < n; ++r) task.given[c][r] = true;
  std::vector<int> order(static_cast<std::size_t>(n * n));
  std::iota(order.begin(), order.end(), 0);
  random.shuffle(order);
  for (const int cell : order) {
    const int c = cell % n, r = cell / n;
    task.given[c][r] = false;
    if (countSudoku2DSolutions(task) != 1) task.given[c][r] = true;
  }
  return task;
}

void loadSudoku2D(const SquareTask& task, CellGrid& grid) {
  grid.clear();
  grid.n = task.n;
  for (int c = 0; c < task.n; ++c) {
    for (int r = 0; r < task.n; ++r) {
      grid.loesung[c + 1][r + 1] = task.digits[c][r];
      grid.feldart[c + 1][r + 1] = task.given[c][r] ? CellGrid::Fixed : CellGrid::Open;
      grid.kandidaten[c + 1][r + 1] = task.given[c][r] ? "-" : digitsUpTo(task.n);
    }
  }
}

void ziffernvertauschen(CellGrid& grid, int m, platform::Random& random) {
  std::array<int, 10> p{};
  std::iota(p.begin(), p.end(), 0);
  for (int swap = 0; swap < 100; ++swap)
    std::swap(p[static_cast<std::size_t>(random.between(1, m))], p[static_cast<std::size_t>(random.between(1, m))]);
  for (int c = 1; c <= grid.n; ++c)
    for (int r = 1; r <= grid.n; ++r)
      if (grid.loesung[c][r] >= 1 && grid.loesung[c][r] <= m)
        grid.loesung[c][r] = p[static_cast<std::size_t>(grid.loesung[c][r])];
}

}  // namespace puzzles
