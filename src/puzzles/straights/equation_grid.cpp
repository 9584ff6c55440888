#include "puzzles/straights/equation_grid.h"

#include <functional>
#include <numeric>

#include "puzzles/straights/cell_grid.h"

namespace puzzles {
namespace {

constexpr int kDraws = 100000;

using Digits = std::array<std::array<int, 3>, 3>;

/// The signs and results of a layout: equation e (0..2) across row 2e + 1 and down column 2e + 1.
struct Equations {
  std::array<std::array<char, 2>, 3> acrossSigns{}, downSigns{};
  std::array<int, 3> acrossResults{}, downResults{};

  explicit Equations(const std::array<std::string, 6>& layout) {
    for (int e = 0; e < 3; ++e) {
      const std::string& row = layout[static_cast<std::size_t>(2 * e)];
      acrossSigns[e] = {row[1], row[3]};
      acrossResults[e] = row[5] - '0';
      downSigns[e] = {layout[1][static_cast<std::size_t>(2 * e)], layout[3][static_cast<std::size_t>(2 * e)]};
      downResults[e] = layout[5][static_cast<std::size_t>(2 * e)] - '0';
    }
  }

  static int value(int a, char sign1, int b, char sign2, int c) {
    const int ab = sign1 == '+' ? a + b : a - b;
    return sign2 == '+' ? ab + c : ab - c;
  }
  bool across(const Digits& d, int e) const {
    return value(d[0][e], acrossSigns[e][0], d[1][e], acrossSigns[e][1], d[2][e]) == acrossResults[e];
  }
  bool down(const Digits& d, int e) const {
    return value(d[e][0], downSigns[e][0], d[e][1], downSigns[e][1], d[e][2]) == downResults[e];
  }
};

bool isSign(char c) { return c == '+' || c == '-'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// Whether each position of the layout holds what belongs there.
bool wellFormed(const std::array<std::string, 6>& layout) {
  for (int r = 0; r < 6; ++r) {
    if (layout[static_cast<std::size_t>(r)].size() < 6) return false;
    for (int c = 0; c < 6; ++c) {
      const char cell = layout[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      const bool evenC = c % 2 == 0, evenR = r % 2 == 0;
      bool fits = false;
      if (c < 5 && r < 5 && evenC && evenR)
        fits = cell == EquationBoard::kFree || (cell >= '1' && cell <= '9');
      else if (r < 5 && evenR && c < 5)
        fits = isSign(cell);  // between numbers of a row
      else if (c < 5 && evenC && r < 5)
        fits = isSign(cell);  // between numbers of a column
      else if ((c == 5 && evenR && r < 5) || (r == 5 && evenC && c < 5))
        fits = isDigit(cell);  // results
      else
        fits = cell == EquationBoard::kBlocked;
      if (!fits) return false;
    }
  }
  return true;
}

void moveAll(EquationBoard& board, const std::function<std::pair<int, int>(int, int)>& to, int size) {
  for (EquationBoard::Texts* texts : {&board.gleichungsraster, &board.gleichungseingabe, &board.gleichungsloesung}) {
    const EquationBoard::Texts from = *texts;
    for (int c = 1; c <= size; ++c) {
      for (int r = 1; r <= size; ++r) {
        const auto [tc, tr] = to(c, r);
        (*texts)[static_cast<std::size_t>(tc)][static_cast<std::size_t>(tr)] =
            from[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
      }
    }
  }
}

/// Columns or rows 2, 3 go to 4, 5 and back.
int swapped(int i) { return i == 2 || i == 3 ? i + 2 : i == 4 || i == 5 ? i - 2 : i; }

}  // namespace

int EquationBoard::wrongCells() const {
  int wrong = 0;
  for (int c = 1; c <= 5; c += 2)
    for (int r = 1; r <= 5; r += 2) wrong += freeCell(c, r) && gleichungseingabe[c][r] != gleichungsloesung[c][r];
  return wrong;
}

void EquationBoard::enter(int c, int r, const std::string& text) {
  if (!text.empty()) gleichungseingabe[c][r] = text;
}

bool EquationBoard::fillOne(platform::Random& random) {
  if (wrongCells() < 2) return false;
  for (;;) {
    const int c = 2 * random.below(3) + 1, r = 2 * random.below(3) + 1;
    if (!freeCell(c, r) || gleichungseingabe[c][r] == gleichungsloesung[c][r]) continue;
    gleichungseingabe[c][r] = gleichungsloesung[c][r];
    return true;
  }
}

void EquationBoard::showSolution() {
  for (int c = 1; c <= 5; c += 2)
    for (int r = 1; r <= 5; r += 2) gleichungseingabe[c][r] = gleichungsloesung[c][r];
}

void EquationBoard::transpose() {
  moveAll(
      *this,
      [](int c, int r) {
        return std::pair{r, c};
      },
      7);
}

void EquationBoard::swapColumns() {
  moveAll(
      *this,
      [](int c, int r) {
        return std::pair{swapped(c), r};
      },
      6);
}

void EquationBoard::swapRows() {
  moveAll(
      *this,
      [](int c, int r) {
        return std::pair{c, swapped(r)};
      },
      6);
}

std::optional<EquationTask> readEquationTask(const std::vector<std::string>& lines, std::string& error) {
  error = "Die Aufgabe des Gleichungsrätsels ist beschädigt.";
  if (lines.size() < 9) return std::nullopt;
  EquationTask task;
  for (int r = 0; r < 6; ++r) task.layout[static_cast<std::size_t>(r)] = lines[static_cast<std::size_t>(r)];
  if (!wellFormed(task.layout)) return std::nullopt;
  for (int row = 0; row < 3; ++row) {
    const std::string& line = lines[static_cast<std::size_t>(6 + row)];
    for (int column = 0; column < 3; ++column) {
      const char digit = column < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(column)] : '?';
      const char shown = task.layout[static_cast<std::size_t>(2 * row)][static_cast<std::size_t>(2 * column)];
      if (digit < '1' || digit > '9' || (shown != EquationBoard::kFree && shown != digit)) return std::nullopt;
      task.digits[column][row] = digit - '0';
    }
  }
  const Equations equations(task.layout);
  for (int e = 0; e < 3; ++e)
    if (!equations.across(task.digits, e) || !equations.down(task.digits, e)) return std::nullopt;
  error.clear();
  return task;
}

std::vector<std::string> equationLines(const EquationTask& task) {
  std::vector<std::string> lines(task.layout.begin(), task.layout.end());
  for (int row = 0; row < 3; ++row) {
    std::string line;
    for (int column = 0; column < 3; ++column) line += char('0' + task.digits[column][row]);
    lines.push_back(line);
  }
  return lines;
}

int countEquationSolutions(const EquationTask& task, int limit) {
  const Equations equations(task.layout);
  Digits digits{};
  int found = 0;
  // Cells row by row; an equation is checked as soon as its last cell is filled.
  const std::function<void(int)> fill = [&](int cell) {
    if (found >= limit) return;
    if (cell == 9) {
      ++found;
      return;
    }
    const int column = cell % 3, row = cell / 3;
    const char shown = task.layout[static_cast<std::size_t>(2 * row)][static_cast<std::size_t>(2 * column)];
    const int low = shown == EquationBoard::kFree ? 1 : shown - '0', high = shown == EquationBoard::kFree ? 9 : low;
    for (int d = low; d <= high; ++d) {
      digits[column][row] = d;
      if (column == 2 && !equations.across(digits, row)) continue;
      if (row == 2 && !equations.down(digits, column)) continue;
      fill(cell + 1);
    }
  };
  fill(0);
  return found;
}

EquationTask makeEquationTask(platform::Random& random) {
  EquationTask task;
  for (int draw = 0; draw < kDraws; ++draw) {
    std::array<std::string, 6> layout;
    layout.fill("######");
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r) task.digits[c][r] = random.between(1, 9);
    const auto sign = [&] { return random.below(2) == 0 ? '+' : '-'; };
    for (int e = 0; e < 3; ++e) {
      layout[static_cast<std::size_t>(2 * e)][1] = sign();
      layout[static_cast<std::size_t>(2 * e)][3] = sign();
      layout[1][static_cast<std::size_t>(2 * e)] = sign();
      layout[3][static_cast<std::size_t>(2 * e)] = sign();
    }
    bool single = true;  // every result one character
    for (int e = 0; e < 3; ++e) {
      const std::string& row = layout[static_cast<std::size_t>(2 * e)];
      const int across = Equations::value(task.digits[0][e], row[1], task.digits[1][e], row[3], task.digits[2][e]);
      const int down =
          Equations::value(task.digits[e][0], layout[1][static_cast<std::size_t>(2 * e)], task.digits[e][1],
                           layout[3][static_cast<std::size_t>(2 * e)], task.digits[e][2]);
      single = single && across >= 0 && across <= 9 && down >= 0 && down <= 9;
      layout[static_cast<std::size_t>(2 * e)][5] = char('0' + std::clamp(across, 0, 9));
      layout[5][static_cast<std::size_t>(2 * e)] = char('0' + std::clamp(down, 0, 9));
    }
    if (!single) continue;
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r)
        layout[static_cast<std::size_t>(2 * r)][static_cast<std::size_t>(2 * c)] = char('0' + task.digits[c][r]);
    task.layout = layout;
    break;
  }
  std::array<int, 9> order{};
  std::iota(order.begin(), order.end(), 0);
  random.shuffle(order);
  for (const int cell : order) {
    char& shown = task.layout[static_cast<std::size_t>(2 * (cell / 3))][static_cast<std::size_t>(2 * (cell % 3))];
    const char digit = shown;
    shown = EquationBoard::kFree;
    if (countEquationSolutions(task) != 1) shown = digit;
  }
  return task;
}

EquationBoard boardOf(const EquationTask& task) {
  EquationBoard board;
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 6; ++c) {
      const char shown = task.layout[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      board.gleichungsraster[c][r] = std::string(1, shown);
      board.gleichungseingabe[c][r] = shown == EquationBoard::kFree ? digitsUpTo(9) : "#";
    }
  }
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) board.gleichungsloesung[2 * c + 1][2 * r + 1] = std::to_string(task.digits[c][r]);
  return board;
}

}  // namespace puzzles
