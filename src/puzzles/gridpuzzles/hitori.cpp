#include "puzzles/gridpuzzles/hitori.h"

#include "platform/error.h"

namespace puzzles {
namespace {

constexpr int kWhite = 1, kShaded = 2;
constexpr base::Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

constexpr KindInfo kHitori{
    .caption = "Hitori",
    .list = "hitori",
    .helpContext = 624,
    .rules =
        "Färben Sie die Felder des Diagramms blau oder weiß. In einer Zeile oder Spalte des Diagramms darf keine "
        "Zahl mehr als einmal auf einem weißen Feld stehen bleiben.\nZwei blaue Felder dürfen nicht horizontal "
        "oder vertikal benachbart sein.\nAlle weißen Felder müssen einen einzigen waagerecht oder senkrecht "
        "zusammenhängenden Bereich bilden.\n\nZwischen weißer und blauer Farbe des Feldes wird mit einem "
        "Mausklick umgeschaltet.",
    .size = {5, 8, 5, 1},
    .helpPenalty = 45,
    .checkPenalty = 120,
};

class Hitori : public SquareKind {
 public:
  const KindInfo& info() const override { return kHitori; }
  bool newGame(int size, const TaskList& tasks, platform::Random& random, const base::StopCheck&) override {
    HitoriGame game = readHitori(tasks_.next(tasks, size, random), size);
    const Symmetry symmetry = Symmetry::random(random);
    transform(game.numbers, size, symmetry);
    transform(game.shaded, size, symmetry);
    game_ = game;
    begin(size, game.shaded, {});
    return true;
  }
  void drawCell(ui::Canvas& canvas, int column, int row, const ui::Box& box, bool showCorrect) const override {
    const bool shaded = entry_.at(column, row);
    if (shaded) canvas.fillRect(box, ui::Brush(ui::kBlue));
    const bool correct = showCorrect && shaded && solution_.at(column, row);
    drawCellText(canvas, box, std::to_string(game_.numbers.at(column, row)),
                 shaded && !correct ? ui::kWhite : ui::kBlack, correct, box.width() / 2);
  }
  bool click(int column, int row, ui::MouseButton) override {
    entry_.at(column, row) ^= 1;
    return true;
  }
  /// Any shading that keeps the rules solves it, not only the stored one.
  bool solved() const override { return hitoriHolds(game_, entry_); }

 private:
  HitoriGame game_;
};

}  // namespace

HitoriGame readHitori(const std::vector<std::string>& lines, int n) {
  if (lines.size() < 2 * static_cast<std::size_t>(n))
    throw platform::Error("Die Aufgabenliste ist beschädigt: Der Aufgabe fehlen Zeilen.");
  HitoriGame game{.n = n};
  for (int r = 1; r <= n; ++r) {
    const std::string& pattern = lines[static_cast<std::size_t>(n + r - 1)];
    for (int c = 1; c <= n; ++c) {
      game.numbers.at(c, r) = digitAt(lines[static_cast<std::size_t>(r - 1)], static_cast<std::size_t>(c - 1));
      game.shaded.at(c, r) = static_cast<std::size_t>(c - 1) < pattern.size() && pattern[c - 1] != '0';
    }
  }
  // A stored solution that breaks the rules is refused, so a game never shows a task it cannot accept.
  if (!hitoriHolds(game, game.shaded))
    throw platform::Error("Die Aufgabenliste ist beschädigt: Eine Hitori-Lösung verletzt die Regeln.");
  return game;
}

std::vector<std::string> hitoriLines(const HitoriGame& game) {
  std::vector<std::string> lines;
  for (int r = 1; r <= game.n; ++r) {
    std::string line;
    for (int c = 1; c <= game.n; ++c) line += static_cast<char>('0' + game.numbers.at(c, r));
    lines.push_back(line);
  }
  for (int r = 1; r <= game.n; ++r) {
    std::string line;
    for (int c = 1; c <= game.n; ++c) line += game.shaded.at(c, r) ? '1' : '0';
    lines.push_back(line);
  }
  return lines;
}

FillPuzzle hitoriPuzzle(const HitoriGame& game) {
  const int n = game.n;
  const Grid numbers = game.numbers;
  return {.columns = n,
          .rows = n,
          .low = kWhite,
          .high = kShaded,
          .allowed = [n, numbers](const Grid& grid, int column, int row) {
            if (grid.at(column, row) == kWhite) {
              for (int k = 1; k <= n; ++k) {
                if (k != column && grid.at(k, row) == kWhite && numbers.at(k, row) == numbers.at(column, row))
                  return false;
                if (k != row && grid.at(column, k) == kWhite && numbers.at(column, k) == numbers.at(column, row))
                  return false;
              }
              return true;
            }
            for (const base::Cell& step : kSteps) {
              const int c = column + step.column, r = row + step.row;
              if (c >= 1 && r >= 1 && c <= n && r <= n && grid.at(c, r) == kShaded) return false;
            }
            // The white and the open cells must still hang together.
            return connected(n, n, [&](int c, int r) { return grid.at(c, r) != kShaded; });
          }};
}

bool hitoriHolds(const HitoriGame& game, const Grid& shaded) {
  const FillPuzzle rules = hitoriPuzzle(game);
  Grid grid;
  for (int c = 1; c <= game.n; ++c) {
    for (int r = 1; r <= game.n; ++r) grid.at(c, r) = shaded.at(c, r) ? kShaded : kWhite;
  }
  for (int c = 1; c <= game.n; ++c) {
    for (int r = 1; r <= game.n; ++r) {
      if (!rules.allowed(grid, c, r)) return false;
    }
  }
  return true;
}

std::unique_ptr<GridKind> makeHitoriKind() { return std::make_unique<Hitori>(); }

}  // namespace puzzles
