#include "puzzles/gridpuzzles/hakyuu.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "platform/error.h"

namespace puzzles {
namespace {

constexpr base::Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

/// The search: a set of possible numbers for every cell, narrowed by what each fixed number excludes and by numbers
/// that have only one place left in their region.
class HakyuuSearch {
 public:
  HakyuuSearch(const HakyuuGame& game, int limit, platform::Random* shuffle, long long budget)
      : n_(game.n), tally_(limit, budget), shuffle_(shuffle) {
    const Grid regions = hakyuuRegions(game);
    for (int c = 1; c <= n_; ++c) {
      for (int r = 1; r <= n_; ++r) {
        const auto region = static_cast<std::size_t>(regions.at(c, r));
        if (region > regions_.size()) regions_.resize(region);
        regions_[region - 1].push_back(index(c, r));
        region_[index(c, r)] = static_cast<int>(region) - 1;
      }
    }
    for (const auto& cells : regions_) {
      for (const int cell : cells) {
        const int given = game.givens.at(cell / kSide, cell % kSide);
        start_.domain[static_cast<std::size_t>(cell)] =
            given ? bit(given) : static_cast<std::uint16_t>(((1u << cells.size()) - 1) << 1);
      }
    }
  }

  SolutionCount run() {
    search(start_);
    return tally_.count;
  }

 private:
  static constexpr int kSide = 10;
  struct State {
    std::array<std::uint16_t, kSide * kSide> domain{};
    std::array<bool, kSide * kSide> fixed{};
  };

  static int index(int column, int row) { return column * kSide + row; }
  static std::uint16_t bit(int value) { return static_cast<std::uint16_t>(1u << value); }

  /// Takes `value` from a cell; false if the cell has nothing left.
  static bool remove(State& state, int cell, std::uint16_t value) {
    auto& domain = state.domain[static_cast<std::size_t>(cell)];
    domain = static_cast<std::uint16_t>(domain & ~value);
    return domain != 0;
  }

  /// Removes a fixed number from its region and from the cells of its row and column that are too near.
  bool exclude(State& state, int cell) const {
    const std::uint16_t mask = state.domain[static_cast<std::size_t>(cell)];
    const int value = std::countr_zero(mask), column = cell / kSide, row = cell % kSide;
    for (const int other : regions_[static_cast<std::size_t>(region_[static_cast<std::size_t>(cell)])]) {
      if (other != cell && !remove(state, other, mask)) return false;
    }
    for (int d = 1; d <= value; ++d) {
      for (const int sign : {-1, 1}) {
        const int c = column + sign * d, r = row + sign * d;
        if (c >= 1 && c <= n_ && !remove(state, index(c, row), mask)) return false;
        if (r >= 1 && r <= n_ && !remove(state, index(column, r), mask)) return false;
      }
    }
    return true;
  }

  bool propagate(State& state) const {
    for (bool changed = true; changed;) {
      changed = false;
      for (int c = 1; c <= n_; ++c) {
        for (int r = 1; r <= n_; ++r) {
          const auto cell = static_cast<std::size_t>(index(c, r));
          if (state.fixed[cell] || std::popcount(state.domain[cell]) != 1) continue;
          state.fixed[cell] = true;
          if (!exclude(state, index(c, r))) return false;
          changed = true;
        }
      }
      // A number with one place left in its region goes there.
      for (const auto& cells : regions_) {
        for (int value = 1; value <= static_cast<int>(cells.size()); ++value) {
          int places = 0, place = 0;
          for (const int cell : cells) {
            if (state.domain[static_cast<std::size_t>(cell)] & bit(value)) ++places, place = cell;
          }
          if (places == 0) return false;
          auto& domain = state.domain[static_cast<std::size_t>(place)];
          if (places == 1 && domain != bit(value)) {
            domain = bit(value);
            changed = true;
          }
        }
      }
    }
    return true;
  }

  void search(State state) {
    if (!tally_.open() || !propagate(state) || !tally_.step()) return;
    int best = -1;
    for (int c = 1; c <= n_; ++c) {
      for (int r = 1; r <= n_; ++r) {
        const auto cell = static_cast<std::size_t>(index(c, r));
        if (!state.fixed[cell] && (best < 0 || std::popcount(state.domain[cell]) <
                                                   std::popcount(state.domain[static_cast<std::size_t>(best)])))
          best = index(c, r);
      }
    }
    if (best < 0) {
      Grid& found = tally_.count.found();
      for (int c = 1; c <= n_; ++c) {
        for (int r = 1; r <= n_; ++r)
          found.at(c, r) = std::countr_zero(state.domain[static_cast<std::size_t>(index(c, r))]);
      }
      return;
    }
    std::vector<int> values;
    for (int value = 1; value <= 9; ++value) {
      if (state.domain[static_cast<std::size_t>(best)] & bit(value)) values.push_back(value);
    }
    if (shuffle_) shuffle_->shuffle(values);
    for (const int value : values) {
      State next = state;
      next.domain[static_cast<std::size_t>(best)] = bit(value);
      search(next);
    }
  }

  int n_;
  SearchTally tally_;
  platform::Random* shuffle_;
  std::vector<std::vector<int>> regions_;
  std::array<int, kSide * kSide> region_{};
  State start_;
};

/// The square cut into regions of 1 to `high` cells, grown from random cells into random neighbours.
Walls randomRegions(int n, int high, platform::Random& random) {
  Grid owner;
  std::vector<base::Cell> cells;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) cells.push_back({c, r});
  }
  random.shuffle(cells);
  int regions = 0;
  for (const base::Cell& seed : cells) {
    if (owner.at(seed.column, seed.row)) continue;
    // Large regions are aimed at more often; they are cut short where the free cells run out.
    const int wanted = std::max(1, high - random.below(high) * random.below(high) / high);
    owner.at(seed.column, seed.row) = ++regions;
    std::vector<base::Cell> region{seed};
    while (static_cast<int>(region.size()) < wanted) {
      std::vector<base::Cell> free;
      for (const base::Cell& cell : region) {
        for (const base::Cell& step : kSteps) {
          const int c = cell.column + step.column, r = cell.row + step.row;
          if (c >= 1 && r >= 1 && c <= n && r <= n && !owner.at(c, r)) free.push_back({c, r});
        }
      }
      if (free.empty()) break;
      const base::Cell next = free[static_cast<std::size_t>(random.below(static_cast<int>(free.size())))];
      owner.at(next.column, next.row) = regions;
      region.push_back(next);
    }
  }
  Walls walls;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      walls.right.at(c, r) = c < n && owner.at(c, r) != owner.at(c + 1, r);
      walls.below.at(c, r) = r < n && owner.at(c, r) != owner.at(c, r + 1);
    }
  }
  return walls;
}

constexpr KindInfo kHakyuu{
    .caption = "Hakyuu",
    .list = "hakyuu",
    .helpContext = 614,
    .rules =
        "In jedes Feld ist eine Zahl einzutragen. Jedes Gebiet aus n Feldern muss alle Zahlen von 1 bis n genau "
        "einmal enthalten.\nWenn zwei gleiche Zahlen in einer Zeile bzw. Spalte stehen, müssen sich zwischen den "
        "beiden Zahlen mindestens so viele andere Zahlen befinden, wie die Zahl angibt; z.B. müssen sich zwischen "
        "zwei Feldern mit der Zahl 3 mindestens drei andere Felder befinden.\n\nZahlen werden eingetragen, in dem "
        "so lange auf das weiße Feld geklickt wird, bis die gewünschte Ziffer erscheint.",
    .size = {6, 7, 6, 1},
    .helpPenalty = 30,
    .checkPenalty = 30,
};

class Hakyuu : public NumberKind {
 public:
  const KindInfo& info() const override { return kHakyuu; }
  bool newGame(int size, const TaskList& tasks, platform::Random& random, const base::StopCheck&) override {
    HakyuuGame game = readHakyuu(tasks_.next(tasks, size, random), size);
    const Symmetry symmetry = Symmetry::random(random);
    transform(game.solution, size, symmetry);
    transform(game.givens, size, symmetry);
    transform(game.walls, size, symmetry);
    walls_ = game.walls;
    begin(size, hakyuuHigh(size), game.solution, game.givens);
    return true;
  }
  void drawCell(ui::Canvas& canvas, int column, int row, const ui::Box& box, bool showCorrect) const override {
    const int value = entry_.at(column, row);
    if (value == 0) return;
    drawCellText(canvas, box, std::to_string(value), given_.at(column, row) ? gridcolors::kGiven : ui::kBlack,
                 correct(column, row, showCorrect), box.width() / 2.2);
  }
  void drawOver(ui::Canvas& canvas, const std::function<ui::Box(int, int)>& cell) const override {
    drawWalls(canvas, cell, walls_, n_);
  }

 private:
  Walls walls_;
};

}  // namespace

Grid hakyuuRegions(const HakyuuGame& game) {
  const int n = game.n;
  Grid regions;
  int count = 0;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      if (regions.at(c, r)) continue;
      regions.at(c, r) = ++count;
      std::vector<base::Cell> stack{{c, r}};
      while (!stack.empty()) {
        const base::Cell cell = stack.back();
        stack.pop_back();
        const auto open = [&](int dc, int dr) {
          if (dc == 1) return cell.column < n && !game.walls.right.at(cell.column, cell.row);
          if (dc == -1) return cell.column > 1 && !game.walls.right.at(cell.column - 1, cell.row);
          if (dr == 1) return cell.row < n && !game.walls.below.at(cell.column, cell.row);
          return cell.row > 1 && !game.walls.below.at(cell.column, cell.row - 1);
        };
        for (const base::Cell& step : kSteps) {
          const int nc = cell.column + step.column, nr = cell.row + step.row;
          if (!open(step.column, step.row) || regions.at(nc, nr)) continue;
          regions.at(nc, nr) = count;
          stack.push_back({nc, nr});
        }
      }
    }
  }
  return regions;
}

bool hakyuuHolds(const HakyuuGame& game, const Grid& board) {
  const int n = game.n;
  const Grid regions = hakyuuRegions(game);
  std::vector<int> sizes(static_cast<std::size_t>(n * n) + 1, 0);
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) ++sizes[static_cast<std::size_t>(regions.at(c, r))];
  }
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      const int value = board.at(c, r);
      if (value < 1 || value > sizes[static_cast<std::size_t>(regions.at(c, r))]) return false;
      for (int c2 = 1; c2 <= n; ++c2) {
        for (int r2 = 1; r2 <= n; ++r2) {
          if ((c2 == c && r2 == r) || board.at(c2, r2) != value) continue;
          if (regions.at(c2, r2) == regions.at(c, r)) return false;
          if ((c2 == c && std::abs(r2 - r) <= value) || (r2 == r && std::abs(c2 - c) <= value)) return false;
        }
      }
    }
  }
  return true;
}

HakyuuGame readHakyuu(const std::vector<std::string>& lines, int n) {
  if (lines.size() < 3 * static_cast<std::size_t>(n))
    throw platform::Error("Die Aufgabenliste ist beschädigt: Der Aufgabe fehlen Zeilen.");
  HakyuuGame game{.n = n};
  const auto inRange = [n](int value) {
    if (value < 1 || value > n) throw platform::Error("Die Aufgabenliste ist beschädigt: Ein Feld liegt außerhalb.");
    return value;
  };
  for (int i = 1; i <= n; ++i) {
    const std::string& across = lines[static_cast<std::size_t>(i - 1)];
    const std::string& down = lines[static_cast<std::size_t>(n + i - 1)];
    for (std::size_t k = 0; k < across.size(); ++k) game.walls.right.at(inRange(digitAt(across, k)), i) = 1;
    for (std::size_t k = 0; k < down.size(); ++k) game.walls.below.at(i, inRange(digitAt(down, k))) = 1;
    const std::string& row = lines[static_cast<std::size_t>(2 * n + i - 1)];
    for (int c = 1; c <= n; ++c) game.solution.at(c, i) = digitAt(row, static_cast<std::size_t>(c - 1));
  }
  for (std::size_t line = 3 * static_cast<std::size_t>(n); line < lines.size(); ++line) {
    const std::string& text = lines[line];
    const int column = inRange(digitAt(text, 0)), row = inRange(digitAt(text, 1)), value = digitAt(text, 3);
    if (value != game.solution.at(column, row))
      throw platform::Error("Die Aufgabenliste ist beschädigt: Eine Vorgabe widerspricht der Lösung.");
    game.givens.at(column, row) = value;
  }
  // Every number must be one the player can enter, and the solution must keep the rules.
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      if (game.solution.at(c, r) > hakyuuHigh(n))
        throw platform::Error("Die Aufgabenliste ist beschädigt: Eine Zahl ist zu groß.");
    }
  }
  if (!hakyuuHolds(game, game.solution))
    throw platform::Error("Die Aufgabenliste ist beschädigt: Eine Hakyuu-Lösung verletzt die Regeln.");
  return game;
}

std::vector<std::string> hakyuuLines(const HakyuuGame& game) {
  const int n = game.n;
  std::vector<std::string> lines;
  for (int r = 1; r <= n; ++r) {
    std::string line;
    for (int c = 1; c < n; ++c) {
      if (game.walls.right.at(c, r)) line += static_cast<char>('0' + c);
    }
    lines.push_back(line);
  }
  for (int c = 1; c <= n; ++c) {
    std::string line;
    for (int r = 1; r < n; ++r) {
      if (game.walls.below.at(c, r)) line += static_cast<char>('0' + r);
    }
    lines.push_back(line);
  }
  for (int r = 1; r <= n; ++r) {
    std::string line;
    for (int c = 1; c <= n; ++c) line += static_cast<char>('0' + game.solution.at(c, r));
    lines.push_back(line);
  }
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      if (game.givens.at(c, r))
        lines.push_back(std::string{static_cast<char>('0' + c), static_cast<char>('0' + r), '=',
                                    static_cast<char>('0' + game.givens.at(c, r))});
    }
  }
  return lines;
}

SolutionCount countHakyuu(const HakyuuGame& game, int limit, platform::Random* shuffle, long long budget) {
  return HakyuuSearch(game, limit, shuffle, budget).run();
}

HakyuuGame generateHakyuu(int n, platform::Random& random) {
  for (;;) {
    HakyuuGame game{.n = n, .walls = randomRegions(n, hakyuuHigh(n), random)};
    const SolutionCount filling = countHakyuu(game, 1, &random, 2000);
    if (filling.count == 0) continue;
    game.solution = filling.solution;
    game.givens = filling.solution;
    std::vector<base::Cell> cells;
    for (int c = 1; c <= n; ++c) {
      for (int r = 1; r <= n; ++r) cells.push_back({c, r});
    }
    dropClues(game.givens, std::move(cells), 0, random, [&] { return countHakyuu(game, 2, nullptr, 20000).unique(); });
    return game;
  }
}

std::unique_ptr<GridKind> makeHakyuuKind() { return std::make_unique<Hakyuu>(); }

}  // namespace puzzles
