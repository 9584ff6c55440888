// "ken", "kika" and "mathrax": the tasks of the Latin-square puzzles of the grid puzzle window, drawn from fixed seeds
// and each proved to have one solution by the window's own solver.

#include "generators/generator.h"
#include "puzzles/gridpuzzles/latin_kinds.h"

namespace tools {
namespace {

using puzzles::Grid;

constexpr int kTasksPerSize = 12;

void addTask(platform::Lines& lines, int size, int number, const std::vector<std::string>& data) {
  lines.push_back("[" + std::to_string(size) + "-" + std::to_string(number));
  lines.insert(lines.end(), data.begin(), data.end());
}

/// Kendoku layouts on which at least three of ten draws of the square and the operations leave one solution, so
/// that a game finds such a draw soon.
void kendokuSize(platform::Lines& lines, int n, platform::Random& random) {
  lines.push_back(std::to_string(n) + "#");
  lines.push_back(std::to_string(kTasksPerSize));
  for (int number = 1; number <= kTasksPerSize;) {
    puzzles::KendokuGame game{.n = n, .cages = puzzles::randomCages(n, random)};
    int unique = 0;
    for (int draw = 0; draw < 10 && unique < 3; ++draw) unique += drawKendoku(game, random);
    if (unique >= 3) addTask(lines, n, number++, puzzles::cageLines(game.cages, n));
  }
}

/// A 6 by 6 Latin square with 3 by 2 regions: the first one, permuted and relabelled.
Grid kikagakuSolution(platform::Random& random) {
  const Grid first =
      puzzles::countLatinSolutions({.n = puzzles::kKikagakuSize, .region = puzzles::kikagakuRegions()}, 1).solution;
  Grid grid = puzzles::permuteKikagaku(first, random);
  std::vector<int> labels{1, 2, 3, 4, 5, 6};
  random.shuffle(labels);
  for (int c = 1; c <= 6; ++c) {
    for (int r = 1; r <= 6; ++r) grid.at(c, r) = labels[static_cast<std::size_t>(grid.at(c, r) - 1)];
  }
  return grid;
}

void kikagaku(platform::Lines& lines, platform::Random& random) {
  lines.push_back("6#");
  lines.push_back(std::to_string(kTasksPerSize));
  for (int number = 1; number <= kTasksPerSize;) {
    puzzles::KikagakuGame game{.solution = kikagakuSolution(random)};
    game.cages = puzzles::randomCages(6, random);
    if (puzzles::cagesRepeat(game.cages, game.solution)) continue;
    if (!countLatinSolutions(kikagakuPuzzle(game)).unique()) continue;
    addTask(lines, 6, number++, kikagakuLines(game));
  }
}

/// The labels that hold at an inner grid point of a square.
std::vector<std::string> labelsAt(const Grid& square, int row, int column) {
  std::vector<std::string> labels;
  for (const std::string& label : {std::string("e"), std::string("o")}) {
    if (puzzles::keepsRules({.n = 0, .rules = puzzles::circleRules(row, column, label)}, square))
      labels.push_back(label);
  }
  const int a = square.at(column, row), d = square.at(column + 1, row + 1);
  for (const std::string_view sign : {"+", "-", "*", "÷"}) {
    const int value = sign == "+"   ? a + d
                      : sign == "-" ? std::abs(a - d)
                      : sign == "*" ? a * d
                                    : std::max(a, d) / std::min(a, d);
    const std::string label = std::to_string(value) + std::string(sign);
    if (value > 0 && puzzles::keepsRules({.n = 0, .rules = puzzles::circleRules(row, column, label)}, square))
      labels.push_back(label);
  }
  return labels;
}

/// A square with a circle wherever one holds, then as few givens as keep the solution unique.
puzzles::MathraxGame mathraxGame(int n, platform::Random& random) {
  puzzles::MathraxGame game{.n = n, .solution = puzzles::randomLatinSquare(n, random)};
  for (int row = 1; row < n; ++row) {
    for (int column = 1; column < n; ++column) {
      const std::vector<std::string> labels = labelsAt(game.solution, row, column);
      if (!labels.empty() && random.below(4))
        game.circles[{row, column}] = labels[static_cast<std::size_t>(random.below(static_cast<int>(labels.size())))];
    }
  }
  game.givens = game.solution;
  std::vector<base::Cell> cells;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) cells.push_back({c, r});
  }
  random.shuffle(cells);
  for (const base::Cell& cell : cells) {
    const int value = game.givens.at(cell.column, cell.row);
    game.givens.at(cell.column, cell.row) = 0;
    if (!countLatinSolutions(mathraxPuzzle(game)).unique()) game.givens.at(cell.column, cell.row) = value;
  }
  return game;
}

void mathrax(platform::Lines& lines, platform::Random& random) {
  for (const int n : {5, 6}) {
    lines.push_back(std::to_string(n) + "#");
    lines.push_back(std::to_string(kTasksPerSize));
    for (int number = 1; number <= kTasksPerSize; ++number)
      addTask(lines, n, number, mathraxLines(mathraxGame(n, random)));
  }
}

}  // namespace

void generate(const Output& output) {
  platform::Random random(52);
  platform::Lines ken;
  for (int n = 3; n <= 8; ++n) kendokuSize(ken, n, random);
  ken.push_back("[");
  output.writeList("000/zulamp/ken", ken);
  platform::Lines kika;
  kikagaku(kika, random);
  kika.push_back("[");
  output.writeList("000/zulamp/kika", kika);
  platform::Lines mathraxList;
  mathrax(mathraxList, random);
  mathraxList.push_back("[");
  output.writeList("000/zulamp/mathrax", mathraxList);
}

}  // namespace tools
