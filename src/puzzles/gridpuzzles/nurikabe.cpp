#include "puzzles/gridpuzzles/nurikabe.h"

#include <algorithm>
#include <cstdint>

#include "platform/error.h"
#include "puzzles/gridpuzzles/fill_search.h"

namespace puzzles {
namespace {

constexpr int kBlue = NurikabeGame::kBlue;
constexpr base::Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

/// The search on a board of open, white and blue cells: after each choice it draws every conclusion that the rules
/// allow, and it refuses a board that can no longer be completed.
class NurikabeSearch {
 public:
  NurikabeSearch(const Grid& numbers, int n, int limit, long long budget)
      : n_(n), cells_(n * n), tally_(limit, budget) {
    clue_.assign(static_cast<std::size_t>(cells_), 0);
    neighbours_.resize(static_cast<std::size_t>(cells_));
    start_.assign(static_cast<std::size_t>(cells_), kOpen);
    for (int k = 0; k < cells_; ++k) {
      const int value = numbers.at(k % n + 1, k / n + 1);
      if (value >= 1 && value <= 9) {
        clue_[at(k)] = value;
        start_[at(k)] = kWhite;
        whiteTotal_ += value;
      }
      for (const base::Cell& step : kSteps) {
        const int c = k % n + step.column, r = k / n + step.row;
        if (c >= 0 && r >= 0 && c < n && r < n) neighbours_[at(k)].push_back(r * n + c);
      }
    }
  }

  SolutionCount run() {
    if (whiteTotal_ > cells_) return {};
    search(start_);
    return tally_.count;
  }

 private:
  enum Colour : std::uint8_t { kOpen, kWhite, kBlack };
  using Board = std::vector<std::uint8_t>;

  /// The white regions of a board: for each cell its region or -1, and for each region its size and its number's
  /// cell (-1 for none).
  struct Regions {
    std::vector<int> of;
    std::vector<int> size;
    std::vector<int> clue;
  };

  static std::size_t at(int k) { return static_cast<std::size_t>(k); }

  /// False if a region holds two numbers.
  bool whiteRegions(const Board& board, Regions& regions) const {
    regions.of.assign(at(cells_), -1);
    regions.size.clear();
    regions.clue.clear();
    std::vector<int> stack;
    for (int k = 0; k < cells_; ++k) {
      if (board[at(k)] != kWhite || regions.of[at(k)] >= 0) continue;
      const int id = static_cast<int>(regions.size.size());
      regions.size.push_back(0);
      regions.clue.push_back(-1);
      regions.of[at(k)] = id;
      stack.push_back(k);
      while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        ++regions.size[at(id)];
        if (clue_[at(cell)]) {
          if (regions.clue[at(id)] >= 0) return false;
          regions.clue[at(id)] = cell;
        }
        for (const int next : neighbours_[at(cell)]) {
          if (board[at(next)] == kWhite && regions.of[at(next)] < 0) {
            regions.of[at(next)] = id;
            stack.push_back(next);
          }
        }
      }
    }
    return true;
  }

  int need(const Regions& regions, int id) const { return clue_[at(regions.clue[at(id)])] - regions.size[at(id)]; }

  /// Open cells next to a complete island, or next to two islands with numbers, are blue; an island with one open
  /// neighbour grows into it. False if a region cannot be completed.
  bool islandRules(Board& board, const Regions& regions, bool& changed) const {
    for (int k = 0; k < cells_; ++k) {
      if (board[at(k)] != kOpen) continue;
      int first = -1;
      bool blue = false;
      for (const int next : neighbours_[at(k)]) {
        const int id = regions.of[at(next)];
        if (id < 0 || regions.clue[at(id)] < 0) continue;
        if (need(regions, id) == 0 || (first >= 0 && first != id)) blue = true;
        first = id;
      }
      if (blue) board[at(k)] = kBlack, changed = true;
    }
    if (changed) return true;
    std::vector<int> open(regions.size.size(), 0), last(regions.size.size(), -1);
    for (int k = 0; k < cells_; ++k) {
      if (board[at(k)] != kOpen) continue;
      std::vector<int> seen;
      for (const int next : neighbours_[at(k)]) {
        const int id = regions.of[at(next)];
        if (id >= 0 && std::ranges::find(seen, id) == seen.end()) seen.push_back(id), ++open[at(id)], last[at(id)] = k;
      }
    }
    for (std::size_t id = 0; id < regions.size.size(); ++id) {
      const bool complete = regions.clue[id] >= 0 && need(regions, static_cast<int>(id)) == 0;
      if (complete) continue;
      if (regions.clue[id] >= 0 && need(regions, static_cast<int>(id)) < 0) return false;
      if (open[id] == 0) return false;
      if (open[id] == 1 && regions.clue[id] >= 0) board[at(last[id])] = kWhite, changed = true;
    }
    return true;
  }

  /// Every open cell that no island can reach within its remaining size is blue. False if an island cannot reach
  /// enough cells, or a white region without a number none.
  bool reachRules(Board& board, const Regions& regions, bool& changed) const {
    std::vector<bool> reached(at(cells_), false);
    std::vector<int> distance(at(cells_));
    std::vector<int> queue;
    for (std::size_t id = 0; id < regions.size.size(); ++id) {
      if (regions.clue[id] < 0) continue;
      const int left = need(regions, static_cast<int>(id));
      std::ranges::fill(distance, -1);
      queue.clear();
      for (int k = 0; k < cells_; ++k) {
        if (regions.of[at(k)] == static_cast<int>(id)) distance[at(k)] = 0, queue.push_back(k), reached[at(k)] = true;
      }
      int count = 0;
      for (std::size_t head = 0; head < queue.size(); ++head) {
        const int cell = queue[head];
        if (distance[at(cell)] >= left) continue;
        for (const int next : neighbours_[at(cell)]) {
          if (distance[at(next)] >= 0 || board[at(next)] == kBlack) continue;
          const int other = regions.of[at(next)];
          if (other >= 0 && regions.clue[at(other)] >= 0) continue;
          // A cell beside another numbered island cannot join this one.
          bool beside = false;
          for (const int around : neighbours_[at(next)]) {
            const int island = regions.of[at(around)];
            beside = beside || (island >= 0 && island != static_cast<int>(id) && regions.clue[at(island)] >= 0);
          }
          if (beside) continue;
          distance[at(next)] = distance[at(cell)] + 1;
          reached[at(next)] = true;
          ++count;
          queue.push_back(next);
        }
      }
      if (count < left) return false;
    }
    for (int k = 0; k < cells_; ++k) {
      if (reached[at(k)]) continue;
      if (board[at(k)] == kWhite) return false;
      if (board[at(k)] == kOpen) board[at(k)] = kBlack, changed = true;
    }
    return true;
  }

  /// No blue square of 2 x 2: the last open cell of three blue ones is white.
  bool poolRules(Board& board, bool& changed) const {
    for (int r = 0; r + 1 < n_; ++r) {
      for (int c = 0; c + 1 < n_; ++c) {
        const int square[] = {r * n_ + c, r * n_ + c + 1, (r + 1) * n_ + c, (r + 1) * n_ + c + 1};
        int blue = 0, open = -1, opens = 0;
        for (const int k : square) {
          if (board[at(k)] == kBlack) ++blue;
          if (board[at(k)] == kOpen) open = k, ++opens;
        }
        if (blue == 4) return false;
        if (blue == 3 && opens == 1) board[at(open)] = kWhite, changed = true;
      }
    }
    return true;
  }

  /// The blue cells must be able to join: a blue region with a single open neighbour extends into it.
  bool wallRules(Board& board, bool& changed) const {
    int blue = 0;
    for (int k = 0; k < cells_; ++k) blue += board[at(k)] == kBlack;
    if (blue > cells_ - whiteTotal_) return false;
    if (blue == 0) return true;
    std::vector<int> region(at(cells_), -1);
    std::vector<int> stack;
    int regions = 0;
    for (int k = 0; k < cells_; ++k) {
      if (board[at(k)] != kBlack || region[at(k)] >= 0) continue;
      int size = 0, open = 0, last = -1;
      std::vector<bool> counted(at(cells_), false);
      region[at(k)] = regions;
      stack.push_back(k);
      while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        ++size;
        for (const int next : neighbours_[at(cell)]) {
          if (board[at(next)] == kOpen && !counted[at(next)]) counted[at(next)] = true, ++open, last = next;
          if (board[at(next)] == kBlack && region[at(next)] < 0) region[at(next)] = regions, stack.push_back(next);
        }
      }
      ++regions;
      if (size < cells_ - whiteTotal_) {
        if (open == 0) return false;
        if (open == 1) {
          board[at(last)] = kBlack;
          changed = true;
          return true;
        }
      }
    }
    if (changed || regions < 2) return true;
    // All blue cells in one piece of blue and open cells.
    std::vector<bool> seen(at(cells_), false);
    int first = 0;
    while (board[at(first)] != kBlack) ++first;
    stack = {first};
    seen[at(first)] = true;
    int found = 0;
    while (!stack.empty()) {
      const int cell = stack.back();
      stack.pop_back();
      found += board[at(cell)] == kBlack;
      for (const int next : neighbours_[at(cell)]) {
        if (board[at(next)] != kWhite && !seen[at(next)]) seen[at(next)] = true, stack.push_back(next);
      }
    }
    return found == blue;
  }

  bool propagate(Board& board, Regions& regions) const {
    for (;;) {
      bool changed = false;
      if (!whiteRegions(board, regions)) return false;
      int white = 0;
      for (const std::uint8_t colour : board) white += colour == kWhite;
      if (white > whiteTotal_) return false;
      if (!islandRules(board, regions, changed)) return false;
      if (changed) continue;
      if (!reachRules(board, regions, changed) || !poolRules(board, changed)) return false;
      if (changed) continue;
      if (!wallRules(board, changed)) return false;
      if (!changed) return true;
    }
  }

  /// An open cell beside the island that needs the fewest cells, or else any open cell; -1 if none is open.
  int choice(const Board& board, const Regions& regions) const {
    int best = -1, fewest = cells_ + 1;
    for (int k = 0; k < cells_; ++k) {
      if (board[at(k)] != kOpen) continue;
      if (best < 0) best = k;
      for (const int next : neighbours_[at(k)]) {
        const int id = regions.of[at(next)];
        if (id >= 0 && regions.clue[at(id)] >= 0 && need(regions, id) < fewest) fewest = need(regions, id), best = k;
      }
    }
    return best;
  }

  void search(Board board) {
    if (!tally_.open() || !tally_.step()) return;
    Regions regions;
    if (!propagate(board, regions)) return;
    const int cell = choice(board, regions);
    if (cell < 0) {
      Grid& found = tally_.count.found();
      for (int k = 0; k < cells_; ++k) found.at(k % n_ + 1, k / n_ + 1) = board[at(k)] == kBlack ? kBlue : clue_[at(k)];
      return;
    }
    for (const Colour colour : {kWhite, kBlack}) {
      Board next = board;
      next[at(cell)] = colour;
      search(std::move(next));
    }
  }

  int n_;
  int cells_;
  SearchTally tally_;
  int whiteTotal_ = 0;
  std::vector<int> clue_;
  std::vector<std::vector<int>> neighbours_;
  Board start_;
};

/// Whether the blue cells of a board of islands (0 blue, above 0 the island) hang together.
bool blueConnected(const Grid& islands, int n) {
  return connected(n, n, [&](int c, int r) { return islands.at(c, r) == 0; });
}

/// Random islands on a blue board, grown until no blue square of 2 x 2 is left; numbered in a random cell each.
bool randomIslands(int n, platform::Random& random, NurikabeGame& game) {
  Grid islands;  // 0 blue, above 0 the island
  std::vector<int> sizes{0};
  const auto free = [&](int c, int r, int island) {
    // Blue, and beside no island other than `island`.
    if (c < 1 || r < 1 || c > n || r > n || islands.at(c, r)) return false;
    for (const base::Cell& step : kSteps) {
      const int nc = c + step.column, nr = r + step.row;
      if (nc >= 1 && nr >= 1 && nc <= n && nr <= n && islands.at(nc, nr) && islands.at(nc, nr) != island) return false;
    }
    return true;
  };
  const auto whiten = [&](int c, int r, int island) {
    islands.at(c, r) = island;
    if (blueConnected(islands, n)) return true;
    islands.at(c, r) = 0;
    return false;
  };
  const auto grow = [&](int island, int wanted) {
    while (sizes[static_cast<std::size_t>(island)] < wanted) {
      std::vector<base::Cell> options;
      for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
          if (islands.at(c, r) != island) continue;
          for (const base::Cell& step : kSteps) {
            if (free(c + step.column, r + step.row, island)) options.push_back({c + step.column, r + step.row});
          }
        }
      }
      random.shuffle(options);
      bool grown = false;
      for (const base::Cell& cell : options) {
        if (whiten(cell.column, cell.row, island)) {
          ++sizes[static_cast<std::size_t>(island)];
          grown = true;
          break;
        }
      }
      if (!grown) return;
    }
  };
  // Islands from random cells until about two fifths of the board is white.
  for (int attempt = 0; attempt < 4 * n * n; ++attempt) {
    int white = 0;
    for (std::size_t k = 1; k < sizes.size(); ++k) white += sizes[k];
    if (5 * white >= 2 * n * n) break;
    const int c = random.between(1, n), r = random.between(1, n);
    const int island = static_cast<int>(sizes.size());
    if (!free(c, r, island) || !whiten(c, r, island)) continue;
    sizes.push_back(1);
    // Mostly small islands, which leave few ways to draw them; now and then a large one.
    grow(island, random.real() < 0.15 ? random.between(5, 7) : random.between(1, 4));
  }
  // Every blue square of 2 x 2 gets a white cell: a new island of one cell, or a cell of a neighbouring island.
  for (int c = 1; c < n; ++c) {
    for (int r = 1; r < n; ++r) {
      const base::Cell square[] = {{c, r}, {c + 1, r}, {c, r + 1}, {c + 1, r + 1}};
      if (std::ranges::any_of(square, [&](const base::Cell& cell) { return islands.at(cell.column, cell.row) != 0; }))
        continue;
      bool fixed = false;
      for (const base::Cell& cell : square) {
        int island = 0;
        for (const base::Cell& step : kSteps) {
          const int nc = cell.column + step.column, nr = cell.row + step.row;
          if (nc >= 1 && nr >= 1 && nc <= n && nr <= n && islands.at(nc, nr)) island = islands.at(nc, nr);
        }
        if (island && sizes[static_cast<std::size_t>(island)] >= 9) continue;
        const int target = island ? island : static_cast<int>(sizes.size());
        if (!free(cell.column, cell.row, target) || !whiten(cell.column, cell.row, target)) continue;
        if (island)
          ++sizes[static_cast<std::size_t>(island)];
        else
          sizes.push_back(1);
        fixed = true;
        break;
      }
      if (!fixed) return false;
    }
  }
  std::vector<std::vector<base::Cell>> cells(sizes.size());
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) cells[static_cast<std::size_t>(islands.at(c, r))].push_back({c, r});
  }
  game = {.n = n};
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) game.solution.at(c, r) = islands.at(c, r) ? 0 : kBlue;
  }
  for (std::size_t island = 1; island < cells.size(); ++island) {
    const auto& members = cells[island];
    if (members.empty()) continue;
    const base::Cell cell = members[static_cast<std::size_t>(random.below(static_cast<int>(members.size())))];
    game.solution.at(cell.column, cell.row) = static_cast<int>(members.size());
  }
  return true;
}

/// Changes a task so that `other` no longer solves it; false if no change was found.
bool repair(NurikabeGame& game, const Grid& other, platform::Random& random) {
  const int n = game.n;
  std::vector<base::Cell> moves, singles;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      const int value = game.solution.at(c, r);
      if (value == 0 && other.at(c, r) == kBlue) moves.push_back({c, r});
      if (value != kBlue || other.at(c, r) == kBlue) continue;
      const bool alone = std::ranges::none_of(kSteps, [&](const base::Cell& step) {
        const int nc = c + step.column, nr = r + step.row;
        return nc >= 1 && nr >= 1 && nc <= n && nr <= n && game.solution.at(nc, nr) != kBlue;
      });
      if (alone) singles.push_back({c, r});
    }
  }
  if (!moves.empty()) {
    const base::Cell target = moves[static_cast<std::size_t>(random.below(static_cast<int>(moves.size())))];
    // The island's number leaves its cell for the target.
    Grid seen;
    std::vector<base::Cell> stack{target};
    seen.at(target.column, target.row) = 1;
    while (!stack.empty()) {
      const base::Cell cell = stack.back();
      stack.pop_back();
      int& value = game.solution.at(cell.column, cell.row);
      if (value > 0) {
        game.solution.at(target.column, target.row) = value;
        value = 0;
        return true;
      }
      for (const base::Cell& step : kSteps) {
        const int nc = cell.column + step.column, nr = cell.row + step.row;
        if (nc < 1 || nr < 1 || nc > n || nr > n || seen.at(nc, nr) || game.solution.at(nc, nr) == kBlue) continue;
        seen.at(nc, nr) = 1;
        stack.push_back({nc, nr});
      }
    }
  }
  return changeOneCell(
      game.solution, std::move(singles), random, [](base::Cell) { return 1; },
      [&] { return connected(n, n, [&](int c, int r) { return game.solution.at(c, r) == kBlue; }); });
}

constexpr KindInfo kNurikabe{
    .caption = "Nurikabe",
    .list = "nuri",
    .helpContext = 108,
    .rules =
        "Die Felder ohne Zahlen sind mit der Maus blau oder weiß zu färben. Blaue Felder zerlegen das Spielfeld in "
        "Bereiche orthogonal zusammenhängender weißer Felder.\nZu jedem weißen Bereich gehört genau ein Feld mit "
        "einer Zahl, die angibt, wie viele Felder den weißen Bereich bilden. Weiße Bereiche dürfen einander nicht "
        "berühren.\nDie blauen Felder dürfen nie eine Fläche der Größe 2x2 überdecken. Alle blauen Felder müssen "
        "einen einzigen orthogonal zusammenhängenden Bereich bilden.",
    .size = {6, 10, 6, 1},
    .helpPenalty = 45,
    .checkCaption = "",
    .enterStarts = false,
    .framed = false,
};

class Nurikabe : public SquareKind {
 public:
  const KindInfo& info() const override { return kNurikabe; }
  bool newGame(int size, const TaskList& tasks, platform::Random& random, const base::StopCheck&) override {
    NurikabeGame game = readNurikabe(tasks_.next(tasks, size, random), size);
    transform(game.solution, size, Symmetry::random(random));
    Grid numbers;
    for (int c = 1; c <= size; ++c) {
      for (int r = 1; r <= size; ++r) {
        if (game.solution.at(c, r) < kBlue) numbers.at(c, r) = game.solution.at(c, r);
      }
    }
    begin(size, game.solution, numbers);
    return true;
  }
  void drawCell(ui::Canvas& canvas, int column, int row, const ui::Box& box, bool) const override {
    const int value = entry_.at(column, row);
    if (value == kBlue) canvas.fillRect(box, ui::Brush(ui::kBlue));
    if (value >= 1 && value <= 9) drawCellText(canvas, box, std::to_string(value), ui::kBlack, false, box.width() / 2);
  }
  bool click(int column, int row, ui::MouseButton) override {
    if (given_.at(column, row)) return false;
    int& value = entry_.at(column, row);
    value = value == kBlue ? 0 : kBlue;
    return true;
  }
};

}  // namespace

NurikabeGame readNurikabe(const std::vector<std::string>& lines, int n) {
  const NurikabeGame game{.n = n, .solution = readColumns(lines, n, 'w', [](char mark) {
                                    const auto digit = digitOf(mark);
                                    return mark == 's' ? kBlue : digit && *digit > 0 ? *digit : 0;
                                  })};
  if (!nurikabeHolds(game.solution, n))
    throw platform::Error("Die Aufgabenliste ist beschädigt: Eine Nurikabe-Lösung verletzt die Regeln.");
  return game;
}

std::vector<std::string> nurikabeLines(const NurikabeGame& game) {
  return columnLines(game.solution, game.n, [](int value) {
    return value == kBlue ? 's' : value == 0 ? 'w' : static_cast<char>('0' + value);
  });
}

bool nurikabeHolds(const Grid& board, int n) {
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r < n; ++r) {
      if (c < n && board.at(c, r) == kBlue && board.at(c + 1, r) == kBlue && board.at(c, r + 1) == kBlue &&
          board.at(c + 1, r + 1) == kBlue)
        return false;
    }
  }
  if (!connected(n, n, [&](int c, int r) { return board.at(c, r) == kBlue; })) return false;
  // Every white region: one number, and as many cells as it says.
  Grid seen;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      if (board.at(c, r) == kBlue || seen.at(c, r)) continue;
      std::vector<base::Cell> stack{{c, r}};
      seen.at(c, r) = 1;
      int size = 0, numbersSeen = 0, number = 0;
      while (!stack.empty()) {
        const base::Cell cell = stack.back();
        stack.pop_back();
        ++size;
        if (board.at(cell.column, cell.row) > 0) ++numbersSeen, number = board.at(cell.column, cell.row);
        for (const base::Cell& step : kSteps) {
          const int nc = cell.column + step.column, nr = cell.row + step.row;
          if (nc < 1 || nr < 1 || nc > n || nr > n || seen.at(nc, nr) || board.at(nc, nr) == kBlue) continue;
          seen.at(nc, nr) = 1;
          stack.push_back({nc, nr});
        }
      }
      if (numbersSeen != 1 || size != number) return false;
    }
  }
  return true;
}

SolutionCount countNurikabe(const Grid& numbers, int n, int limit, long long budget) {
  return NurikabeSearch(numbers, n, limit, budget).run();
}

NurikabeGame generateNurikabe(int n, platform::Random& random) {
  for (;;) {
    NurikabeGame game;
    if (!randomIslands(n, random, game)) continue;
    // While the numbers allow another board, a number moves within its island to a cell that is blue there, or a
    // blue cell that is white there and has no white neighbour becomes an island of one cell.
    for (int round = 0; round < 4 * n; ++round) {
      Grid numbers;
      for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
          if (game.solution.at(c, r) < kBlue) numbers.at(c, r) = game.solution.at(c, r);
        }
      }
      const SolutionCount count = countNurikabe(numbers, n, 2, 300);
      if (count.stopped || count.count == 0) break;
      if (count.count == 1) return game;
      const Grid& other = count.solution == game.solution ? count.other : count.solution;
      if (!repair(game, other, random)) break;
    }
  }
}

std::unique_ptr<GridKind> makeNurikabeKind() { return std::make_unique<Nurikabe>(); }

}  // namespace puzzles
