#include "puzzles/gridpuzzles/zehnergitter.h"

#include <algorithm>

#include "platform/error.h"

namespace puzzles {
namespace {

constexpr int kColumns = ZehnerGame::kColumns, kRows = ZehnerGame::kRows, kOpen = ZehnerGame::kOpen;
constexpr ui::Color kNavy{0, 0, 128};
constexpr ui::Color kSum{0, 0, 255};

[[noreturn]] void damaged(const std::string& what) {
  throw platform::Error("Die Zehnergitter-Aufgabenliste ist beschädigt: " + what);
}

std::string rowText(const Grid& grid, int row) {
  std::string text;
  for (int c = 1; c <= kColumns; ++c) text += grid.at(c, row) == kOpen ? '.' : static_cast<char>('0' + grid.at(c, row));
  return text;
}

/// Whether a digit may stand in a cell beside what is set: once in its row, unlike the cells that touch it.
bool fitsRules(const Grid& grid, int column, int row) {
  const int digit = grid.at(column, row);
  for (int c = 1; c <= kColumns; ++c) {
    if (c != column && grid.at(c, row) == digit) return false;
  }
  for (const int r : {row - 1, row + 1}) {
    if (r < 1 || r > kRows) continue;
    for (int c = std::max(1, column - 1); c <= std::min(kColumns, column + 1); ++c) {
      if (grid.at(c, r) == digit) return false;
    }
  }
  return true;
}

/// Whether the column of a cell can still reach its sum with the digits 0 to 9 in its open cells.
bool fitsSum(const Grid& grid, int column, int sum) {
  int filled = 0, open = 0;
  for (int r = 1; r <= kRows; ++r) {
    if (grid.at(column, r) == kOpen)
      ++open;
    else
      filled += grid.at(column, r);
  }
  return filled <= sum && sum <= filled + 9 * open;
}

}  // namespace

ZehnerGame readZehner(const std::vector<std::string>& lines) {
  if (lines.size() < 2 * static_cast<std::size_t>(kRows)) damaged("Einer Aufgabe fehlen Zeilen.");
  ZehnerGame game;
  for (int r = 1; r <= kRows; ++r) {
    const std::string& puzzle = lines[static_cast<std::size_t>(r - 1)];
    for (int c = 1; c <= kColumns; ++c) {
      const auto given = static_cast<std::size_t>(c - 1) < puzzle.size() ? digitOf(puzzle[c - 1]) : std::nullopt;
      game.givens.at(c, r) = given ? *given : kOpen;
      game.solution.at(c, r) = digitAt(lines[static_cast<std::size_t>(kRows + r - 1)], static_cast<std::size_t>(c - 1));
    }
  }
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) game.sums[static_cast<std::size_t>(c)] += game.solution.at(c, r);
  }
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) {
      const int given = game.givens.at(c, r);
      if (given != kOpen && given != game.solution.at(c, r)) damaged("Eine Vorgabe weicht von der Lösung ab.");
    }
  }
  if (!zehnerHolds(game, game.solution)) damaged("Eine Lösung verletzt die Regeln.");
  return game;
}

std::vector<std::string> zehnerLines(const ZehnerGame& game) {
  std::vector<std::string> lines;
  for (int r = 1; r <= kRows; ++r) lines.push_back(rowText(game.givens, r));
  for (int r = 1; r <= kRows; ++r) lines.push_back(rowText(game.solution, r));
  return lines;
}

FillPuzzle zehnerPuzzle(const ZehnerGame& game, bool withSums) {
  const auto sums = game.sums;
  return {.columns = kColumns,
          .rows = kRows,
          .low = 0,
          .high = 9,
          .start = game.givens,
          .open = kOpen,
          .allowed = [sums, withSums](const Grid& grid, int column, int row) {
            return fitsRules(grid, column, row) &&
                   (!withSums || fitsSum(grid, column, sums[static_cast<std::size_t>(column)]));
          }};
}

bool zehnerHolds(const ZehnerGame& game, const Grid& board) {
  for (int c = 1; c <= kColumns; ++c) {
    int sum = 0;
    for (int r = 1; r <= kRows; ++r) {
      const int digit = board.at(c, r);
      if (digit < 0 || digit > 9 || !fitsRules(board, c, r)) return false;
      sum += digit;
    }
    if (sum != game.sums[static_cast<std::size_t>(c)]) return false;
  }
  return true;
}

void reverseZehnerRows(ZehnerGame& game) {
  const ZehnerGame before = game;
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) {
      game.givens.at(c, r) = before.givens.at(c, kRows + 1 - r);
      game.solution.at(c, r) = before.solution.at(c, kRows + 1 - r);
    }
  }
}

void reverseZehnerColumns(ZehnerGame& game) {
  const ZehnerGame before = game;
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) {
      game.givens.at(c, r) = before.givens.at(kColumns + 1 - c, r);
      game.solution.at(c, r) = before.solution.at(kColumns + 1 - c, r);
    }
    game.sums[static_cast<std::size_t>(c)] = before.sums[static_cast<std::size_t>(kColumns + 1 - c)];
  }
}

namespace {

constexpr KindInfo kZehnergitter{
    .caption = "Zehnergitter",
    .list = "zgitter",
    .helpContext = 623,
    .rules =
        "In die Felder sind die Zahlen von 0 bis 9 einzutragen. In jeder Zeile muss jede Zahl genau einmal "
        "vorkommen. Gleiche Zahlen dürfen nicht benachbart sein, weder horizontal noch vertikal noch diagonal.\n\n"
        "Die Summe der Zahlen einer Spalte muss mit der vorgegebenen Summe in der letzten Zeile "
        "übereinstimmen.\n\nZahlen werden eingetragen, in dem so lange auf das weiße Feld geklickt wird, bis die "
        "gewünschte Ziffer erscheint.",
    .size = {1, 1, 1, 1},
    .helpPenalty = 50,
    .checkPenalty = 100,
};

/// The board holds the givens and the player's digits, `kOpen` for an empty cell.
class Zehnergitter : public GridKind {
 public:
  const KindInfo& info() const override { return kZehnergitter; }
  bool newGame(int, const TaskList& tasks, platform::Random& random, const base::StopCheck&) override {
    const int number = tasks.draw(previous_, random);
    ZehnerGame game = readZehner(tasks.task(number));
    previous_ = number;
    if (random.real() < 0.5) reverseZehnerRows(game);
    if (random.real() < 0.5) reverseZehnerColumns(game);
    game_ = game;
    board_ = game.givens;
    return true;
  }
  std::string gameName() const override { return "Zehnergitter"; }
  int columns() const override { return kColumns; }
  int rows() const override { return kRows; }
  void shapeBoard(base::BoardView::Layout& layout) const override { layout.labelRows = 1; }

  void drawCell(ui::Canvas& canvas, int column, int row, const ui::Box& box, bool showCorrect) const override {
    if (row > kRows) {
      // The sums below the grid.
      canvas.font.bold = true;
      drawCellText(canvas, box, std::to_string(game_.sums[static_cast<std::size_t>(column)]), kSum, false,
                   box.width() / 2.6);
      return;
    }
    const int digit = board_.at(column, row);
    if (digit == kOpen) return;
    const bool given = game_.givens.at(column, row) != kOpen;
    drawCellText(canvas, box, std::to_string(digit), given ? kNavy : ui::kBlack,
                 showCorrect && !given && digit == game_.solution.at(column, row), box.width() / 2.2);
  }

  bool click(int column, int row, ui::MouseButton button) override {
    if (game_.givens.at(column, row) != kOpen) return false;
    // Empty, 0, 1, ..., 9 and round again; the right button goes the other way.
    int& digit = board_.at(column, row);
    digit = (digit + 1 + (button == ui::MouseButton::Left ? 1 : 10)) % 11 - 1;
    return true;
  }
  bool solved() const override { return zehnerHolds(game_, board_); }
  const Grid& board() const override { return board_; }
  std::vector<base::Cell> wrongCells() const override {
    return differingCells(board_, game_.solution, kColumns, kRows);
  }
  void reveal(int column, int row) override { board_.at(column, row) = game_.solution.at(column, row); }

 private:
  ZehnerGame game_;
  Grid board_;
  int previous_ = -1;
};

}  // namespace

std::unique_ptr<GridKind> makeZehnergitterKind() { return std::make_unique<Zehnergitter>(); }

}  // namespace puzzles
