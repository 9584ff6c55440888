#include "puzzles/gridpuzzles/akari.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/pictures.h"
#include "platform/error.h"

namespace puzzles {
namespace {

constexpr int kBlack = AkariGame::kBlack, kWhite = AkariGame::kWhite, kLamp = AkariGame::kLamp;
constexpr base::Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

bool numbered(int value) { return value >= 1 && value <= 5; }

/// The search: each white cell holds a lamp, holds none, or is still open. A lamp darkens the open cells it lights;
/// numbers and cells that only one open cell can still light force lamps.
class AkariSearch {
 public:
  AkariSearch(const Grid& layout, int n, int limit, long long budget);
  SolutionCount run();

 private:
  enum Mark : std::uint8_t { kOpen, kOn, kOff };
  struct State {
    std::vector<std::uint8_t> mark;
    std::vector<bool> lit;
    std::vector<bool> done;
  };
  /// What one pass of conclusions came to.
  enum class Step { kContradiction, kPlaced, kNothing };

  static std::size_t at(int k) { return static_cast<std::size_t>(k); }

  // The board: white cells, numbers, and the cells each one sees or counts.
  void readLayout(const Grid& layout);
  /// A white cell sees along its row and column up to the next black cell; a number counts the white cells beside it.
  void linkCells();
  /// The white cell at column c and row r, counted from 0, or -1.
  int whiteCell(int c, int r) const;

  // The conclusions.
  /// The open cells that could still light a cell: itself and those it sees.
  int candidates(const State& state, int k, int& last) const;
  /// Lamps placed since the last pass darken and light their lines; false where one sees another.
  bool lightNewLamps(State& state) const;
  /// A number that is met darkens its open neighbours; one that needs all of them places lamps there.
  Step settleNumbers(State& state) const;
  /// A dark cell that only one open cell can still light gets its lamp there.
  Step forceLoneLighters(State& state) const;
  bool propagate(State& state) const;

  // The search.
  /// After the conclusions, a cell that could light the dark cell hardest to light gets a lamp or stays dark.
  void search(State state);
  /// An open cell that could light the dark cell with the fewest such cells left; -1 when every cell is lit.
  int branchCell(const State& state) const;
  void record(const State& state);

  int n_;
  int cells_;
  SearchTally tally_;
  std::vector<bool> white_;
  std::vector<int> number_;
  std::vector<std::vector<int>> sight_;
  std::vector<std::vector<int>> around_;
  State start_;
};

AkariSearch::AkariSearch(const Grid& layout, int n, int limit, long long budget)
    : n_(n), cells_(n * n), tally_(limit, budget), sight_(at(cells_)), around_(at(cells_)) {
  readLayout(layout);
  linkCells();
  start_.mark.assign(at(cells_), kOpen);
  start_.lit.assign(at(cells_), false);
  start_.done.assign(at(cells_), false);
}

void AkariSearch::readLayout(const Grid& layout) {
  white_.assign(at(cells_), false);
  number_.assign(at(cells_), -1);
  for (int k = 0; k < cells_; ++k) {
    const int value = layout.at(k % n_ + 1, k / n_ + 1);
    white_[at(k)] = akariWhite(value);
    if (numbered(value)) number_[at(k)] = value - 1;
  }
}

void AkariSearch::linkCells() {
  for (int k = 0; k < cells_; ++k) {
    const int column = k % n_, row = k / n_;
    for (const base::Cell& step : kSteps) {
      if (white_[at(k)]) {
        for (int c = column + step.column, r = row + step.row; whiteCell(c, r) >= 0; c += step.column, r += step.row)
          sight_[at(k)].push_back(r * n_ + c);
      } else if (const int beside = whiteCell(column + step.column, row + step.row);
                 number_[at(k)] >= 0 && beside >= 0) {
        around_[at(k)].push_back(beside);
      }
    }
  }
}

int AkariSearch::whiteCell(int c, int r) const {
  if (c < 0 || r < 0 || c >= n_ || r >= n_ || !white_[at(r * n_ + c)]) return -1;
  return r * n_ + c;
}

SolutionCount AkariSearch::run() {
  search(start_);
  return tally_.count;
}

int AkariSearch::candidates(const State& state, int k, int& last) const {
  int count = 0;
  if (state.mark[at(k)] == kOpen) ++count, last = k;
  for (const int other : sight_[at(k)]) {
    if (state.mark[at(other)] == kOpen) ++count, last = other;
  }
  return count;
}

bool AkariSearch::lightNewLamps(State& state) const {
  for (int k = 0; k < cells_; ++k) {
    if (state.mark[at(k)] != kOn || state.done[at(k)]) continue;
    state.done[at(k)] = true;
    state.lit[at(k)] = true;
    for (const int other : sight_[at(k)]) {
      if (state.mark[at(other)] == kOn) return false;
      state.mark[at(other)] = kOff;
      state.lit[at(other)] = true;
    }
  }
  return true;
}

AkariSearch::Step AkariSearch::settleNumbers(State& state) const {
  bool placed = false;
  for (int k = 0; k < cells_; ++k) {
    if (number_[at(k)] < 0) continue;
    int on = 0, open = 0;
    for (const int other : around_[at(k)]) {
      on += state.mark[at(other)] == kOn;
      open += state.mark[at(other)] == kOpen;
    }
    if (on > number_[at(k)] || on + open < number_[at(k)]) return Step::kContradiction;
    if (open == 0 || (on != number_[at(k)] && on + open != number_[at(k)])) continue;
    const Mark mark = on == number_[at(k)] ? kOff : kOn;
    for (const int other : around_[at(k)]) {
      if (state.mark[at(other)] == kOpen) state.mark[at(other)] = mark;
    }
    placed = placed || mark == kOn;
  }
  return placed ? Step::kPlaced : Step::kNothing;
}

AkariSearch::Step AkariSearch::forceLoneLighters(State& state) const {
  for (int k = 0; k < cells_; ++k) {
    if (!white_[at(k)] || state.lit[at(k)]) continue;
    int last = -1;
    const int count = candidates(state, k, last);
    if (count == 0) return Step::kContradiction;
    if (count == 1) {
      state.mark[at(last)] = kOn;
      return Step::kPlaced;
    }
  }
  return Step::kNothing;
}

bool AkariSearch::propagate(State& state) const {
  for (;;) {
    if (!lightNewLamps(state)) return false;
    // New lamps light their lines before anything else is concluded.
    Step step = settleNumbers(state);
    if (step == Step::kNothing) step = forceLoneLighters(state);
    if (step != Step::kPlaced) return step == Step::kNothing;
  }
}

void AkariSearch::search(State state) {
  if (!tally_.open() || !propagate(state) || !tally_.step()) return;
  const int best = branchCell(state);
  if (best < 0) return record(state);
  for (const Mark mark : {kOn, kOff}) {
    State next = state;
    next.mark[at(best)] = mark;
    search(std::move(next));
  }
}

int AkariSearch::branchCell(const State& state) const {
  int best = -1, fewest = cells_ + 1;
  for (int k = 0; k < cells_; ++k) {
    if (!white_[at(k)] || state.lit[at(k)]) continue;
    int last = -1;
    const int count = candidates(state, k, last);
    if (count < fewest) fewest = count, best = last;
  }
  return best;
}

void AkariSearch::record(const State& state) {
  Grid& lamps = tally_.count.found();
  for (int k = 0; k < cells_; ++k) lamps.at(k % n_ + 1, k / n_ + 1) = state.mark[at(k)] == kOn;
}

int lampsAround(const Grid& lamps, int n, int column, int row) {
  int count = 0;
  for (const base::Cell& step : kSteps) {
    const int c = column + step.column, r = row + step.row;
    count += c >= 1 && r >= 1 && c <= n && r <= n && lamps.at(c, r);
  }
  return count;
}

Grid solutionLamps(const AkariGame& game) {
  Grid lamps;
  for (int c = 1; c <= game.n; ++c) {
    for (int r = 1; r <= game.n; ++r) lamps.at(c, r) = game.layout.at(c, r) == kLamp;
  }
  return lamps;
}

/// Black cells in pairs that a half turn exchanges, about a fifth of the board; lamps on random unlit cells.
AkariGame randomAkari(int n, platform::Random& random) {
  AkariGame game{.n = n};
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) game.layout.at(c, r) = kWhite;
  }
  for (int k = 0; k < n * n / 10; ++k) {
    const int c = random.between(1, n), r = random.between(1, n);
    game.layout.at(c, r) = game.layout.at(n + 1 - c, n + 1 - r) = kBlack;
  }
  std::vector<base::Cell> cells;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      if (akariWhite(game.layout.at(c, r))) cells.push_back({c, r});
    }
  }
  random.shuffle(cells);
  Grid lamps;
  for (const base::Cell& cell : cells) {
    if (akariLit(game.layout, n, lamps).at(cell.column, cell.row)) continue;
    lamps.at(cell.column, cell.row) = 1;
    game.layout.at(cell.column, cell.row) = kLamp;
  }
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      if (game.layout.at(c, r) == kBlack) game.layout.at(c, r) = 1 + lampsAround(lamps, n, c, r);
    }
  }
  return game;
}

/// Makes a cell black that is dark in the game and holds a lamp in `other`, so that `other` no longer solves it.
bool repair(AkariGame& game, const Grid& other, platform::Random& random) {
  const int n = game.n;
  const Grid lamps = solutionLamps(game);
  std::vector<base::Cell> cells;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      if (game.layout.at(c, r) == kWhite && other.at(c, r)) cells.push_back({c, r});
    }
  }
  return changeOneCell(
      game.layout, std::move(cells), random,
      [&](base::Cell cell) { return 1 + lampsAround(lamps, n, cell.column, cell.row); },
      [&] { return akariHolds(game.layout, n, lamps); });
}

constexpr KindInfo kAkari{
    .caption = "Akari",
    .list = "akari",
    .helpContext = 818,
    .rules =
        "Platzieren (linker Mausklick) Sie in den weißen Feldern Lampen derart, dass alle weißen Felder beleuchtet "
        "sind und keine Lampe eine andere beleuchtet.\nEin Feld ist beleuchtet, wenn es sich in der gleichen Zeile "
        "oder Spalte wie die Lampe befindet und kein schwarzes Feld dazwischen ist.\nDie Zahlen in schwarzen "
        "Feldern geben an, wie viele Lampen in orthogonal benachbarten hellen Feldern platziert werden müssen.",
    .size = {6, 14, 10, 2},
    .helpPenalty = 45,
    .checkPenalty = 120,
    .checkCaption = "beleuchtete Zellen",
    .checkedAtStart = true,
};

class Akari : public SquareKind {
 public:
  const KindInfo& info() const override { return kAkari; }
  bool newGame(int size, const TaskList& tasks, platform::Random& random, const base::StopCheck&) override {
    if (lamp_.width() == 0) lamp_ = base::nivratgifladen("licht");
    AkariGame game = readAkari(tasks_.next(tasks, size, random), size);
    transform(game.layout, size, Symmetry::random(random));
    layout_ = game.layout;
    begin(size, solutionLamps(game), {});
    lit_.clear();
    return true;
  }
  void drawCell(ui::Canvas& canvas, int column, int row, const ui::Box& box, bool showLit) const override {
    const int value = layout_.at(column, row);
    if (!akariWhite(value)) {
      canvas.fillRect(box, ui::Brush(ui::kBlack));
      if (numbered(value)) drawCellText(canvas, box, std::to_string(value - 1), ui::kWhite, false, box.width() / 2);
      return;
    }
    if (showLit && lit_.at(column, row)) canvas.fillRect(box.inflated(-1), ui::Brush(kLitColour));
    if (!entry_.at(column, row)) return;
    // The picture at its size where the cell is large enough, else shrunk into the cell.
    const double side = std::min(static_cast<double>(lamp_.width()), box.width() - 4);
    canvas.stretchDraw(ui::Box::around(box.center(), side / 2, side / 2), lamp_);
  }
  bool click(int column, int row, ui::MouseButton) override {
    if (!akariWhite(layout_.at(column, row))) return false;
    int& lamp = entry_.at(column, row);
    if (!lamp && lit_.at(column, row)) return false;
    lamp = !lamp;
    lit_ = akariLit(layout_, n_, entry_);
    return true;
  }
  bool solved() const override { return akariLitAndCounted(layout_, n_, entry_); }
  void reveal(int column, int row) override {
    SquareKind::reveal(column, row);
    lit_ = akariLit(layout_, n_, entry_);
  }

 private:
  static constexpr ui::Color kLitColour{255, 255, 176};
  Grid layout_;
  Grid lit_;  ///< The cells that the lamps the player has set (`entry_`) light.
  ui::Bitmap lamp_;
};

}  // namespace

AkariGame readAkari(const std::vector<std::string>& lines, int n) {
  const AkariGame game{.n = n,
                       .layout = readColumns(lines, n, 's', [](char mark) {
                         const auto digit = digitOf(mark);
                         return mark == 'x' ? kWhite : mark == 'o' ? kLamp : digit && *digit <= 4 ? *digit + 1 : kBlack;
                       })};
  if (!akariHolds(game.layout, n, solutionLamps(game)))
    throw platform::Error("Die Aufgabenliste ist beschädigt: Eine Akari-Lösung verletzt die Regeln.");
  return game;
}

std::vector<std::string> akariLines(const AkariGame& game) {
  return columnLines(game.layout, game.n, [](int value) {
    return value == kWhite ? 'x' : value == kLamp ? 'o' : numbered(value) ? static_cast<char>('0' + value - 1) : 's';
  });
}

Grid akariLit(const Grid& layout, int n, const Grid& lamps) {
  Grid lit;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      if (!lamps.at(c, r) || !akariWhite(layout.at(c, r))) continue;
      lit.at(c, r) = 1;
      for (const base::Cell& step : kSteps) {
        for (int x = c + step.column, y = r + step.row;
             x >= 1 && y >= 1 && x <= n && y <= n && akariWhite(layout.at(x, y)); x += step.column, y += step.row)
          lit.at(x, y) = 1;
      }
    }
  }
  return lit;
}

bool akariLitAndCounted(const Grid& layout, int n, const Grid& lamps) {
  const Grid lit = akariLit(layout, n, lamps);
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      const int value = layout.at(c, r);
      if (akariWhite(value) && !lit.at(c, r)) return false;
      if (numbered(value) && lampsAround(lamps, n, c, r) != value - 1) return false;
    }
  }
  return true;
}

bool akariHolds(const Grid& layout, int n, const Grid& lamps) {
  if (!akariLitAndCounted(layout, n, lamps)) return false;
  // A lamp that another lamp lights: the lamps' cells are lit more than once along a line.
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      if (!lamps.at(c, r)) continue;
      if (!akariWhite(layout.at(c, r))) return false;
      for (const base::Cell& step : kSteps) {
        for (int x = c + step.column, y = r + step.row;
             x >= 1 && y >= 1 && x <= n && y <= n && akariWhite(layout.at(x, y)); x += step.column, y += step.row) {
          if (lamps.at(x, y)) return false;
        }
      }
    }
  }
  return true;
}

SolutionCount countAkari(const Grid& layout, int n, int limit, long long budget) {
  return AkariSearch(layout, n, limit, budget).run();
}

AkariGame generateAkari(int n, platform::Random& random) {
  constexpr long long kBudget = 3000;
  for (;;) {
    AkariGame game = randomAkari(n, random);
    // While the numbers allow other lamps, a dark cell that holds a lamp there turns black.
    bool unique = false;
    for (int round = 0; round < n * n && !unique; ++round) {
      const SolutionCount count = countAkari(game.layout, n, 2, kBudget);
      if (count.stopped || count.count == 0) break;
      unique = count.count == 1;
      if (!unique && !repair(game, count.solution == solutionLamps(game) ? count.other : count.solution, random)) break;
    }
    if (!unique) continue;
    // Then as few numbers as keep the solution alone.
    std::vector<base::Cell> cells;
    for (int c = 1; c <= n; ++c) {
      for (int r = 1; r <= n; ++r) {
        if (numbered(game.layout.at(c, r))) cells.push_back({c, r});
      }
    }
    dropClues(game.layout, std::move(cells), kBlack, random,
              [&] { return countAkari(game.layout, n, 2, kBudget).unique(); });
    return game;
  }
}

std::unique_ptr<GridKind> makeAkariKind() { return std::make_unique<Akari>(); }

}  // namespace puzzles
