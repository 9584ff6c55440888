#include "puzzles/gridpuzzles/fill_search.h"

#include <vector>

namespace puzzles {
namespace {

constexpr base::Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

class FillSearch {
 public:
  struct Step {
    int column, row, value;
  };

  FillSearch(const FillPuzzle& puzzle, platform::Random* shuffle)
      : puzzle_(&puzzle), shuffle_(shuffle), grid_(puzzle.start) {
    for (int c = 1; c <= puzzle.columns; ++c) {
      for (int r = 1; r <= puzzle.rows; ++r) open_ += grid_.at(c, r) == puzzle.open;
    }
  }

  bool complete() const { return open_ == 0; }

  std::vector<Step> nextSteps() const {
    std::vector<Step> best;
    bool found = false;
    auto& grid = const_cast<Grid&>(grid_);
    for (int c = 1; c <= puzzle_->columns; ++c) {
      for (int r = 1; r <= puzzle_->rows; ++r) {
        if (grid.at(c, r) != puzzle_->open) continue;
        std::vector<Step> steps;
        for (int v = puzzle_->low; v <= puzzle_->high; ++v) {
          grid.at(c, r) = v;
          if (puzzle_->allowed(grid, c, r)) steps.push_back({c, r, v});
        }
        grid.at(c, r) = puzzle_->open;
        if (!found || steps.size() < best.size()) {
          best = std::move(steps);
          found = true;
          if (best.size() <= 1) return best;
        }
      }
    }
    if (shuffle_) shuffle_->shuffle(best);
    return best;
  }

  void apply(const Step& step) {
    grid_.at(step.column, step.row) = step.value;
    --open_;
  }
  void undo(const Step& step) {
    grid_.at(step.column, step.row) = puzzle_->open;
    ++open_;
  }
  const Grid& grid() const { return grid_; }

 private:
  const FillPuzzle* puzzle_;
  platform::Random* shuffle_;
  Grid grid_;
  int open_ = 0;
};

}  // namespace

FillCount countFillings(const FillPuzzle& puzzle, int limit, platform::Random* shuffle, const base::StopCheck& stop) {
  const auto found = base::countSolutions(FillSearch(puzzle, shuffle), limit, stop);
  FillCount count{.count = found.count, .stopped = found.stopped};
  if (found.first) count.solution = found.first->grid();
  return count;
}

Component componentAt(const Grid& grid, int columns, int rows, int column, int row, int open) {
  const int value = grid.at(column, row);
  Grid seen;
  std::vector<base::Cell> stack{{column, row}};
  seen.at(column, row) = 1;
  Component component;
  while (!stack.empty()) {
    const base::Cell cell = stack.back();
    stack.pop_back();
    ++component.size;
    for (const base::Cell& step : kSteps) {
      const int c = cell.column + step.column, r = cell.row + step.row;
      if (c < 1 || r < 1 || c > columns || r > rows || seen.at(c, r)) continue;
      if (grid.at(c, r) == open) component.touchesOpen = true;
      if (grid.at(c, r) != value) continue;
      seen.at(c, r) = 1;
      stack.push_back({c, r});
    }
  }
  return component;
}

bool connected(int columns, int rows, const std::function<bool(int, int)>& inside) {
  Grid seen;
  std::vector<base::Cell> stack;
  int total = 0;
  for (int c = 1; c <= columns; ++c) {
    for (int r = 1; r <= rows; ++r) {
      if (!inside(c, r)) continue;
      ++total;
      if (total == 1) {
        stack.push_back({c, r});
        seen.at(c, r) = 1;
      }
    }
  }
  int reached = 0;
  while (!stack.empty()) {
    const base::Cell cell = stack.back();
    stack.pop_back();
    ++reached;
    for (const base::Cell& step : kSteps) {
      const int c = cell.column + step.column, r = cell.row + step.row;
      if (c < 1 || r < 1 || c > columns || r > rows || seen.at(c, r) || !inside(c, r)) continue;
      seen.at(c, r) = 1;
      stack.push_back({c, r});
    }
  }
  return reached == total;
}

}  // namespace puzzles
