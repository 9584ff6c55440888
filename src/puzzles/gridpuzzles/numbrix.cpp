#include "puzzles/gridpuzzles/numbrix.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace puzzles {
namespace {

constexpr long long kAttemptLimit = 100000;  ///< Calls of the search before it starts again elsewhere.
constexpr int kOccupied = 100;               ///< The ring around the grid.
constexpr std::array<base::Cell, 4> kSteps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

/// The grid of the search, with a ring of occupied cells around it.
class PathSearch {
 public:
  PathSearch(int size, platform::Random& random, const base::StopCheck& stop)
      : m_(size), random_(random), stop_(stop), cells_(static_cast<std::size_t>((size + 2) * (size + 2)), 0) {
    for (int a = 0; a <= m_ + 1; ++a) {
      for (int b = 0; b <= m_ + 1; ++b) {
        if (a == 0 || b == 0 || a == m_ + 1 || b == m_ + 1) at(a, b) = kOccupied;
      }
    }
    std::array<int, 4> order{0, 1, 2, 3};
    do orders_.push_back(order);
    while (std::ranges::next_permutation(order).found);
  }

  /// One attempt from a random cell; true when the path is complete.
  bool attempt() {
    calls_ = 0;
    for (int a = 1; a <= m_; ++a) std::fill_n(&at(a, 1), m_, 0);
    return extend(1, random_.between(1, m_), random_.between(1, m_));
  }
  bool stopped() const { return stopped_; }
  int value(int a, int b) const { return at(a, b); }

 private:
  std::size_t index(int a, int b) const { return static_cast<std::size_t>(a * (m_ + 2) + b); }
  int& at(int a, int b) { return cells_[index(a, b)]; }
  int at(int a, int b) const { return cells_[index(a, b)]; }
  bool isFree(int a, int b) const { return at(a, b) < 1; }

  bool extend(int k, int x, int y) {
    if (++calls_ > kAttemptLimit || stopped_) return false;
    if ((calls_ & 0xFFFF) == 0 && stop_ && stop_(calls_)) {
      stopped_ = true;
      return false;
    }
    at(x, y) = k;
    if (k == m_ * m_) return true;
    for (const int step : orders_[static_cast<std::size_t>(random_.below(24))]) {
      const int tx = x + kSteps[step].column, ty = y + kSteps[step].row;
      if (isFree(tx, ty) && allowed(x, tx, y, ty, k) && extend(k + 1, tx, ty)) return true;
    }
    at(x, y) = 0;
    return false;
  }

  int occupiedNeighbours(int a, int b) const {
    int count = 0;
    for (const base::Cell& step : kSteps) count += at(a + step.column, b + step.row) > 0;
    return count;
  }

  bool allowed(int x, int tx, int y, int ty, int k) {
    if (k >= m_ * m_ - 2) return true;
    // A free neighbour of the target whose last free neighbour is the target would be cut off.
    for (const base::Cell& step : kSteps) {
      const int ux = tx + step.column, uy = ty + step.row;
      if (isFree(ux, uy) && occupiedNeighbours(ux, uy) == 3) return false;
    }
    const bool toEdge =
        (x == 2 && tx == 1) || (x == m_ - 1 && tx == m_) || (y == 2 && ty == 1) || (y == m_ - 1 && ty == m_);
    if (!toEdge) return true;
    at(tx, ty) = k + 1;
    const int regions = freeRegions();
    at(tx, ty) = 0;
    return regions < 2;
  }

  int freeRegions() const {
    std::vector<bool> seen(cells_.size(), false);
    std::vector<std::pair<int, int>> stack;
    int regions = 0;
    for (int a = 1; a <= m_; ++a) {
      for (int b = 1; b <= m_; ++b) {
        if (!isFree(a, b) || seen[index(a, b)]) continue;
        ++regions;
        stack.push_back({a, b});
        seen[index(a, b)] = true;
        while (!stack.empty()) {
          const auto [c, d] = stack.back();
          stack.pop_back();
          for (const base::Cell& step : kSteps) {
            const int e = c + step.column, f = d + step.row;
            if (isFree(e, f) && !seen[index(e, f)]) {
              seen[index(e, f)] = true;
              stack.push_back({e, f});
            }
          }
        }
      }
    }
    return regions;
  }

  int m_;
  platform::Random& random_;
  const base::StopCheck& stop_;
  std::vector<int> cells_;
  std::vector<std::array<int, 4>> orders_;
  long long calls_ = 0;
  bool stopped_ = false;
};

}  // namespace

std::optional<NumbrixPuzzle> generateNumbrix(int size, platform::Random& random, const base::StopCheck& stop) {
  PathSearch search(size, random, stop);
  while (!search.attempt()) {
    if (search.stopped()) return std::nullopt;
  }
  NumbrixPuzzle puzzle{.size = size};
  for (int column = 1; column <= size; ++column) {
    for (int row = 1; row <= size; ++row) {
      puzzle.solution.at(column, row) = search.value(column, row);
      const bool border = column == 1 || row == 1 || column == size || row == size;
      if (border) puzzle.given.at(column, row) = search.value(column, row);
    }
  }
  return puzzle;
}

bool isNumbrixPath(const Grid& board, int size) {
  int column = 0, row = 0;
  for (int c = 1; c <= size; ++c) {
    for (int r = 1; r <= size; ++r) {
      if (board.at(c, r) == 1) column = c, row = r;
    }
  }
  if (column == 0) return false;
  for (int next = 2; next <= size * size; ++next) {
    const auto step = std::ranges::find_if(kSteps, [&](const base::Cell& s) {
      const int c = column + s.column, r = row + s.row;
      return c >= 1 && r >= 1 && c <= size && r <= size && board.at(c, r) == next;
    });
    if (step == kSteps.end()) return false;
    column += step->column;
    row += step->row;
  }
  return true;
}

int nextFreeNumber(int current, const std::bitset<101>& onBoard, int size) {
  int number = current == 0 ? 1 : current;
  while (number <= size * size && onBoard[static_cast<std::size_t>(number)]) ++number;
  return number > size * size ? 0 : number;
}

namespace {

constexpr KindInfo kNumbrix{
    .caption = "Numbrix",
    .helpContext = 345,
    .rules =
        "In jedes Feld ist eine Zahl, bei einem n x n-Spielfeld jede Zahl 1 bis n² genau einmal, einzutragen.\n\n"
        "Außerdem müssen die Zahlen von 1 bis n² so angeordnet werden, dass die nächstgrößere Zahl von z "
        "waagerecht oder senkrecht an das Feld von z angrenzt.\nD.h., ist das Rätsel gelöst, muss es möglich "
        "sein, beginnend bei der 1 durch waagerechtes oder senkrechtes Wandern zu einem Nachbarfeld alle "
        "Zahlen bis n² zu erreichen.\n\nZahlen werden eingetragen, in dem so lange auf das Feld geklickt wird, "
        "bis die gewünschte Zahl erscheint.\nEin rechter Mausklick löscht die Zahl.",
    .size = {5, 5, 5, 1},
    .checkCaption = "korrekte Einträge",
    .timed = false,
    .enterStarts = false,
};

/// The board: givens and the player's numbers in `board_`, the path found by the generator in `puzzle_.solution`.
class Numbrix : public GridKind {
 public:
  const KindInfo& info() const override { return kNumbrix; }

  bool newGame(int, const TaskList&, platform::Random& random, const base::StopCheck& stop) override {
    auto puzzle = generateNumbrix(random.between(5, 8), random, stop);
    if (!puzzle) return false;
    const Symmetry symmetry = Symmetry::random(random);
    transform(puzzle->solution, puzzle->size, symmetry);
    transform(puzzle->given, puzzle->size, symmetry);
    puzzle_ = *puzzle;
    board_ = puzzle_.given;
    onBoard_.reset();
    for (int c = 1; c <= size(); ++c) {
      for (int r = 1; r <= size(); ++r) onBoard_.set(static_cast<std::size_t>(board_.at(c, r)));
    }
    onBoard_.reset(0);
    return true;
  }
  std::string gameName() const override { return "Numbrix"; }
  int columns() const override { return size(); }
  int rows() const override { return size(); }

  void drawCell(ui::Canvas& canvas, int column, int row, const ui::Box& box, bool showCorrect) const override {
    const bool given = puzzle_.given.at(column, row) > 0;
    canvas.fillRect(box, ui::Brush(given ? gridcolors::kPanel : ui::kWhite));
    const int number = board_.at(column, row);
    if (number == 0) return;
    const bool correct = showCorrect && !given && number == puzzle_.solution.at(column, row);
    drawCellText(canvas, box, std::to_string(number), given ? gridcolors::kGiven : ui::kBlack, correct,
                 box.width() / 2.5);
  }

  bool click(int column, int row, ui::MouseButton button) override {
    if (puzzle_.given.at(column, row) > 0) return false;
    int& cell = board_.at(column, row);
    onBoard_.reset(static_cast<std::size_t>(cell));
    cell = button == ui::MouseButton::Right ? 0 : nextFreeNumber(cell, onBoard_, size());
    if (cell > 0) onBoard_.set(static_cast<std::size_t>(cell));
    return true;
  }
  bool solved() const override { return isNumbrixPath(board_, size()); }
  const Grid& board() const override { return board_; }

  std::vector<base::Cell> wrongCells() const override {
    std::vector<base::Cell> empty;
    for (int c = 1; c <= size(); ++c) {
      for (int r = 1; r <= size(); ++r) {
        if (board_.at(c, r) == 0) empty.push_back({c, r});
      }
    }
    return empty;
  }
  void reveal(int column, int row) override {
    // A number the player has put elsewhere moves here.
    const int number = puzzle_.solution.at(column, row);
    for (int c = 1; c <= size(); ++c) {
      for (int r = 1; r <= size(); ++r) {
        if (board_.at(c, r) == number) board_.at(c, r) = 0;
      }
    }
    board_.at(column, row) = number;
    onBoard_.set(static_cast<std::size_t>(number));
  }

 private:
  int size() const { return puzzle_.size; }

  NumbrixPuzzle puzzle_;
  Grid board_;
  std::bitset<101> onBoard_;
};

}  // namespace

std::unique_ptr<GridKind> makeNumbrix() { return std::make_unique<Numbrix>(); }

}  // namespace puzzles
