// "sudoku": 120 puzzles with one solution each, made from fixed seeds: a full grid, from which cells are taken in a
// random order as long as the puzzle keeps its single solution and its givens stay above a bound that grows from
// puzzle to puzzle. The rating is the number of passes that the window's search needs.
// "msudo": for each digit eight arithmetic tasks whose value it is.

#include <numeric>

#include "generators/generator.h"
#include "puzzles/sudoku/sudoku_list.h"

namespace tools {
namespace {

constexpr int kPuzzles = 120;
constexpr int kTasksPerDigit = 8;

puzzles::SudokuGrid fullGrid(platform::Random& random) {
  puzzles::SudokuGrid grid{};
  std::array<int, 9> row{};
  std::iota(row.begin(), row.end(), 1);
  random.shuffle(row);
  for (int c = 0; c < 9; ++c) grid[c][0] = static_cast<std::uint8_t>(row[c]);
  puzzles::SudokuTexts texts = puzzles::textsOf(puzzles::searchSudoku(grid).grid);
  puzzles::shuffleSudoku(texts, random);
  return puzzles::placedDigits(texts);
}

puzzles::SudokuGrid puzzleFrom(puzzles::SudokuGrid grid, int keep, platform::Random& random) {
  std::array<int, 81> order{};
  std::iota(order.begin(), order.end(), 0);
  random.shuffle(order);
  int givens = 81;
  for (const int cell : order) {
    if (givens <= keep) break;
    const std::uint8_t digit = grid[cell % 9][cell / 9];
    grid[cell % 9][cell / 9] = 0;
    if (puzzles::countSudokuSolutions(grid) == 1)
      --givens;
    else
      grid[cell % 9][cell / 9] = digit;
  }
  return grid;
}

std::vector<std::string> sudokuList() {
  std::vector<std::string> lines{std::to_string(kPuzzles)};
  for (int k = 1; k <= kPuzzles; ++k) {
    platform::Random random(static_cast<std::uint64_t>(1000 + k));
    // From 46 givens for the first puzzles down to as few as the cells allow for the last.
    const int keep = std::max(17, 46 - (k - 1) * 30 / (kPuzzles - 1));
    const puzzles::SudokuGrid puzzle = puzzleFrom(fullGrid(random), keep, random);
    lines.push_back("[" + std::to_string(k) + "]");
    for (const std::string& row : puzzles::sudFileLines(puzzles::textsOf(puzzle))) lines.push_back(row);
    lines.push_back("=" + std::to_string(puzzles::searchSudoku(puzzle).passes));
  }
  return lines;
}

/// A task whose value is `d`, in one of eight forms.
std::string taskFor(int d, int form, platform::Random& random) {
  const auto n = [](int value) { return std::to_string(value); };
  switch (form) {
    case 0: {
      const int a = random.between(d + 1, d + 40);
      return n(a) + " − " + n(a - d);
    }
    case 1: {
      const int a = random.between(0, d - 1), b = d - a;
      const int c = random.between(1, 9);
      return n(a + c) + " + " + n(b) + " − " + n(c);
    }
    case 2: {
      const int b = random.between(2, 12);
      return n(d * b) + " : " + n(b);
    }
    case 3: return "√" + n(d * d);
    case 4: {
      const int b = random.between(2, 9), c = b * b - d;
      return c >= 0 ? n(b) + "² − " + n(c) : n(b) + "² + " + n(-c);
    }
    case 5: {
      const int a = random.between(2, 6), b = random.between(2, 6), c = a * b - d;
      return c >= 0 ? n(a) + " · " + n(b) + " − " + n(c) : n(a) + " · " + n(b) + " + " + n(-c);
    }
    case 6: {
      const int b = random.between(2, 5);
      return "(" + n(d * b + 3) + " − 3) : " + n(b);
    }
    default: {
      const int a = random.between(11, 99);
      return "(" + n(a) + " + " + n(3 * d) + ") − " + n(a) + " − " + n(2 * d);
    }
  }
}

std::vector<std::string> mathTasks() {
  platform::Random random(53);
  std::vector<std::string> lines{std::to_string(kTasksPerDigit)};
  for (int d = 1; d <= 9; ++d) {
    lines.push_back("[" + std::to_string(d) + "]");
    for (int form = 0; form < kTasksPerDigit; ++form) lines.push_back(taskFor(d, form, random));
  }
  return lines;
}

}  // namespace

void generate(const Output& output) {
  output.writeList("000/zulamp/sudoku", sudokuList());
  output.writeList("000/zulamp/msudo", mathTasks());
}

}  // namespace tools
