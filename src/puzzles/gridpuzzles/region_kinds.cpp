#include "puzzles/gridpuzzles/region_kinds.h"

#include <algorithm>

#include "platform/error.h"

namespace puzzles {
namespace {

constexpr base::Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

std::string rowText(const Grid& grid, int n, int row) {
  std::string text;
  for (int c = 1; c <= n; ++c) text += static_cast<char>('0' + grid.at(c, row));
  return text;
}

void readRows(const std::vector<std::string>& lines, std::size_t first, int n, int high, Grid& grid) {
  if (lines.size() < first + static_cast<std::size_t>(n))
    throw platform::Error("Die Aufgabenliste ist beschädigt: Der Aufgabe fehlen Zeilen.");
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const int value = digitAt(lines[first + static_cast<std::size_t>(r) - 1], static_cast<std::size_t>(c) - 1);
      if (value > high) throw platform::Error("Die Aufgabenliste ist beschädigt: Eine Zahl ist zu groß.");
      grid.at(c, r) = value;
    }
  }
}

/// The colours of Fillomino's numbers 1 to 8.
constexpr ui::Color kFillominoColors[] = {{255, 255, 0}, {64, 64, 255}, {192, 192, 192}, {255, 0, 0},
                                          {255, 0, 255}, {0, 255, 0},   {0, 255, 255},   {128, 128, 128}};

constexpr KindInfo kFillomino{
    .caption = "Fillomino",
    .list = "fillo",
    .helpContext = 615,
    .rules =
        "In jedes Feld ist eine Zahl einzutragen.\nDabei sollen sich Gebiete aus Feldern mit gleichen Zahlen "
        "ergeben, die genauso groß sind wie die Zahl angibt.\nZwei verschiedene Gebiete der gleichen Größe "
        "dürfen nicht senkrecht, wohl aber diagonal, benachbart sein.\nZwei Vorgabezahlen dürfen zum gleichen "
        "Gebiet gehören. Es können auch Gebiete entstehen, die keine einzige Vorgabezahl enthalten.\nZahlen "
        "werden eingetragen, in dem so lange auf das weiße Feld geklickt wird, bis die gewünschte Ziffer "
        "erscheint.",
    .size = {5, 7, 5, 2},
    .helpPenalty = 30,
    .checkPenalty = 30,
    .sizeButtons = true,
};

class Fillomino : public NumberKind {
 public:
  const KindInfo& info() const override { return kFillomino; }
  bool newGame(int size, const TaskList& tasks, platform::Random& random, const base::StopCheck&) override {
    FillominoGame game = readFillomino(tasks_.next(tasks, size, random), size);
    const Symmetry symmetry = Symmetry::random(random);
    transform(game.solution, size, symmetry);
    transform(game.givens, size, symmetry);
    begin(size, size - 1, game.solution, game.givens);
    return true;
  }
  void drawCell(ui::Canvas& canvas, int column, int row, const ui::Box& box, bool showCorrect) const override {
    const int value = entry_.at(column, row);
    if (value == 0) return;
    const ui::Color color = kFillominoColors[(value - 1) % 8];
    canvas.fillRect(box.inflated(-1), ui::Brush(color));
    if (given_.at(column, row)) {
      canvas.pen = {ui::kBlack, 1};
      canvas.brush = ui::Brush(color);
      canvas.ellipse(box.inflated(-6));
    }
    drawCellText(canvas, box, std::to_string(value), given_.at(column, row) ? ui::kWhite : ui::kBlack,
                 correct(column, row, showCorrect), box.width() / 2.2);
  }
};

}  // namespace

FillominoGame readFillomino(const std::vector<std::string>& lines, int n) {
  FillominoGame game{.n = n};
  readRows(lines, 0, n, n - 1, game.givens);
  readRows(lines, static_cast<std::size_t>(n), n, n - 1, game.solution);
  const FillPuzzle rules = fillominoPuzzle({.n = n});
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      const int given = game.givens.at(c, r);
      if (game.solution.at(c, r) < 1 || (given && given != game.solution.at(c, r)) ||
          !rules.allowed(game.solution, c, r))
        throw platform::Error("Die Aufgabenliste ist beschädigt: Eine Fillomino-Lösung verletzt die Regeln.");
    }
  }
  return game;
}

std::vector<std::string> fillominoLines(const FillominoGame& game) {
  std::vector<std::string> lines;
  for (int r = 1; r <= game.n; ++r) lines.push_back(rowText(game.givens, game.n, r));
  for (int r = 1; r <= game.n; ++r) lines.push_back(rowText(game.solution, game.n, r));
  return lines;
}

FillPuzzle fillominoPuzzle(const FillominoGame& game) {
  const int n = game.n;
  return {.columns = n,
          .rows = n,
          .low = 1,
          .high = n - 1,
          .start = game.givens,
          .allowed = [n](const Grid& grid, int column, int row) {
            // The region of the new number, and every neighbouring region that it closes, must fit its number.
            const auto fits = [&](int c, int r) {
              const Component component = componentAt(grid, n, n, c, r, 0);
              const int value = grid.at(c, r);
              return component.size <= value && (component.touchesOpen || component.size == value);
            };
            if (!fits(column, row)) return false;
            for (const base::Cell& step : kSteps) {
              const int c = column + step.column, r = row + step.row;
              if (c >= 1 && r >= 1 && c <= n && r <= n && grid.at(c, r) && !fits(c, r)) return false;
            }
            return true;
          }};
}

void thinGivens(Grid& givens, int columns, int rows, int open, const std::function<FillPuzzle(const Grid&)>& puzzle,
                platform::Random& random, long long budget) {
  std::vector<base::Cell> cells;
  for (int c = 1; c <= columns; ++c) {
    for (int r = 1; r <= rows; ++r) cells.push_back({c, r});
  }
  dropClues(givens, std::move(cells), open, random, [&] {
    return countFillings(puzzle(givens), 2, nullptr, [budget](long long steps) { return steps > budget; }).unique();
  });
}

std::unique_ptr<GridKind> makeFillominoKind() { return std::make_unique<Fillomino>(); }

}  // namespace puzzles
