#include "puzzles/sudoku/math_tasks.h"

#include <array>
#include <cstdlib>

namespace puzzles {
namespace {

constexpr int kMinTasks = 6;
constexpr int kMaxTasks = 98;

}  // namespace

std::optional<MathTaskList> MathTaskList::read(const std::vector<std::string>& lines, std::string& error) {
  MathTaskList list;
  if (!lines.empty()) {
    const char* first = lines.front().c_str();
    char* end = nullptr;
    const long n = std::strtol(first, &end, 10);
    if (end != first && n >= kMinTasks && n <= kMaxTasks) list.n_ = static_cast<int>(n);
  }
  if (list.n_ == 0 || lines.size() < static_cast<std::size_t>(9 * (list.n_ + 1) + 1)) {
    error = "Die Liste der Rechenaufgaben ist unvollständig.";
    return std::nullopt;
  }
  list.lines_ = lines;
  return list;
}

const std::string& MathTaskList::task(int digit, int k) const {
  return lines_[static_cast<std::size_t>((digit - 1) * (n_ + 1) + k + 2)];
}

int bruchggt(int a, int b) {
  if (a == 0 || b == 0) return 0;
  a = std::abs(a), b = std::abs(b);
  while (b != 0) {
    const int rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

std::string cellName(int column, int row) { return {char('A' + row), char('1' + column)}; }

std::vector<std::string> makeMathTasks(const SudokuGrid& givens, const MathTaskList& list, platform::Random& random) {
  const int n = list.perDigit();
  std::array<std::array<bool, 101>, 10> used{};
  std::vector<std::string> lines;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int d = givens[c][r];
      if (d == 0) continue;
      // n + 3 choices of at least nine: a digit is given nine times at most, so one is always free.
      int k = random.below(n + 3);
      while (used[d][static_cast<std::size_t>(k)]) k = random.below(n + 3);
      used[d][static_cast<std::size_t>(k)] = true;
      const std::string label = cellName(c, r) + " : ";
      if (k < n) {
        lines.push_back(label + list.task(d, k));
      } else if (k == n) {
        const int m = random.below(500) + 100;
        lines.push_back(label + std::to_string(m) + " - " + std::to_string(m - d));
      } else if (k == n + 1) {
        const int m = random.below(100) + 50;
        lines.push_back(label + std::to_string(m * d) + " : " + std::to_string(m));
      } else {
        int q = random.below(10) + 1;
        while (bruchggt(q, d) != 1) q = random.below(10) + 1;
        const int m = random.below(100) + 2;
        const std::string a = std::to_string(m * d), b = std::to_string(m * q);
        lines.push_back(random.real() >= 0.5 ? label + "Zähler des gekürzten Bruchs " + a + " / " + b
                                             : label + "Nenner des gekürzten Bruchs " + b + " / " + a);
      }
    }
  }
  return lines;
}

}  // namespace puzzles
