#include "puzzles/gridpuzzles/latin_solver.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace puzzles {
namespace {

/// The search: one cell after the other, always the open cell with the fewest values left.
class LatinSearch {
 public:
  struct Step {
    int column, row, value;
  };

  explicit LatinSearch(const LatinPuzzle& puzzle) : puzzle_(&puzzle), rulesOf_(cellCount()) {
    for (std::size_t r = 0; r < puzzle.rules.size(); ++r) {
      for (const base::Cell& cell : puzzle.rules[r].cells) rulesOf_[index(cell.column, cell.row)].push_back(r);
    }
    for (int c = 1; c <= n(); ++c) {
      for (int r = 1; r <= n(); ++r) {
        if (const int v = puzzle.given.at(c, r)) apply({c, r, v});
      }
    }
  }

  bool complete() const { return filled_ == n() * n(); }

  std::vector<Step> nextSteps() const {
    std::vector<Step> best;
    bool found = false;
    for (int c = 1; c <= n() && (!found || best.size() > 1); ++c) {
      for (int r = 1; r <= n(); ++r) {
        if (values_.at(c, r)) continue;
        std::vector<Step> steps;
        for (int v = 1; v <= n(); ++v) {
          if (allowed(c, r, v)) steps.push_back({c, r, v});
        }
        if (!found || steps.size() < best.size()) {
          best = std::move(steps);
          found = true;
          if (best.size() <= 1) return best;
        }
      }
    }
    return best;
  }

  void apply(const Step& step) { set(step, step.value); }
  void undo(const Step& step) { set(step, 0); }
  const Grid& values() const { return values_; }

 private:
  int n() const { return puzzle_->n; }
  std::size_t cellCount() const { return static_cast<std::size_t>(Grid::kLimit * Grid::kLimit); }
  static std::size_t index(int c, int r) { return static_cast<std::size_t>(c * Grid::kLimit + r); }
  static unsigned bit(int v) { return 1u << v; }

  bool allowed(int c, int r, int v) const {
    if ((columns_[c] | rows_[r]) & bit(v)) return false;
    const int region = puzzle_->region.at(c, r);
    if (region && (regions_[region] & bit(v))) return false;
    auto& self = const_cast<LatinSearch&>(*this);
    self.values_.at(c, r) = v;
    bool ok = true;
    for (const std::size_t rule : rulesOf_[index(c, r)]) {
      if (!ruleHolds(puzzle_->rules[rule])) {
        ok = false;
        break;
      }
    }
    self.values_.at(c, r) = 0;
    return ok;
  }

  bool ruleHolds(const CellRule& rule) const {
    int values[16];
    const std::size_t count = std::min<std::size_t>(rule.cells.size(), 16);
    for (std::size_t i = 0; i < count; ++i) values[i] = values_.at(rule.cells[i].column, rule.cells[i].row);
    return rule.holds(std::span<const int>(values, count));
  }

  void set(const Step& step, int value) {
    const int old = values_.at(step.column, step.row);
    const int region = puzzle_->region.at(step.column, step.row);
    const unsigned changed = bit(value ? value : old);
    columns_[step.column] ^= changed;
    rows_[step.row] ^= changed;
    if (region) regions_[region] ^= changed;
    values_.at(step.column, step.row) = value;
    filled_ += value ? 1 : -1;
  }

  const LatinPuzzle* puzzle_;
  std::vector<std::vector<std::size_t>> rulesOf_;
  Grid values_;
  unsigned columns_[Grid::kLimit] = {};
  unsigned rows_[Grid::kLimit] = {};
  unsigned regions_[Grid::kLimit * 2] = {};
  int filled_ = 0;
};

bool anyRepeated(std::span<const int> values) {
  unsigned seen = 0;
  for (const int v : values) {
    if (!v) continue;
    if (seen & (1u << v)) return true;
    seen |= 1u << v;
  }
  return false;
}

/// Applies a test to a pair once both values are known.
template <class Test>
bool pairHolds(std::span<const int> values, Test test) {
  return !values[0] || !values[1] || test(std::min(values[0], values[1]), std::max(values[0], values[1]));
}

}  // namespace

CellRule sumRule(std::vector<base::Cell> cells, int total, int n, bool distinct) {
  return {std::move(cells), [total, n, distinct](std::span<const int> values) {
            int sum = 0, open = 0;
            for (const int v : values) v ? sum += v : ++open;
            if (distinct && anyRepeated(values)) return false;
            return open == 0 ? sum == total : sum + open <= total && sum + open * n >= total;
          }};
}

CellRule productRule(std::vector<base::Cell> cells, long long product) {
  return {std::move(cells), [product](std::span<const int> values) {
            long long partial = 1;
            bool open = false;
            for (const int v : values) v ? partial *= v : open = true;
            return open ? product % partial == 0 : partial == product;
          }};
}

CellRule differenceRule(std::vector<base::Cell> cells, int difference) {
  return {std::move(cells), [difference](std::span<const int> values) {
            return pairHolds(values, [&](int low, int high) { return high - low == difference; });
          }};
}

CellRule quotientRule(std::vector<base::Cell> cells, int quotient) {
  return {std::move(cells), [quotient](std::span<const int> values) {
            return pairHolds(values, [&](int low, int high) { return high == low * quotient; });
          }};
}

CellRule valueRule(base::Cell cell, int value) {
  return {{cell}, [value](std::span<const int> values) { return !values[0] || values[0] == value; }};
}

CellRule parityRule(std::vector<base::Cell> cells, bool even) {
  return {std::move(cells), [even](std::span<const int> values) {
            return std::ranges::all_of(values, [&](int v) { return !v || (v % 2 == 0) == even; });
          }};
}

LatinCount countLatinSolutions(const LatinPuzzle& puzzle, int limit, const base::StopCheck& stop) {
  const auto found = base::countSolutions(LatinSearch(puzzle), limit, stop);
  LatinCount count{.count = found.count, .stopped = found.stopped};
  if (found.first) count.solution = found.first->values();
  return count;
}

bool keepsRules(const LatinPuzzle& puzzle, const Grid& filling) {
  const int n = puzzle.n;
  for (int a = 1; a <= n; ++a) {
    unsigned column = 0, row = 0;
    for (int b = 1; b <= n; ++b) {
      const int down = filling.at(a, b), across = filling.at(b, a);
      if (down < 1 || down > n || across < 1 || across > n) return false;
      column |= 1u << down;
      row |= 1u << across;
    }
    if (std::popcount(column) != n || std::popcount(row) != n) return false;
  }
  std::vector<unsigned> regions(Grid::kLimit * 2, 0);
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      const int region = puzzle.region.at(c, r);
      if (!region) continue;
      if (regions[region] & (1u << filling.at(c, r))) return false;
      regions[region] |= 1u << filling.at(c, r);
    }
  }
  for (const CellRule& rule : puzzle.rules) {
    std::vector<int> values;
    for (const base::Cell& cell : rule.cells) values.push_back(filling.at(cell.column, cell.row));
    if (!rule.holds(values)) return false;
  }
  return true;
}

Grid randomLatinSquare(int n, platform::Random& random) {
  LatinPuzzle empty{.n = n};
  Grid square = countLatinSolutions(empty, 1).solution;
  for (int round = 0; round < 20; ++round) {
    for (int swap = 0; swap < 10; ++swap) {
      const int a = random.between(1, n), b = random.between(1, n);
      for (int r = 1; r <= n; ++r) std::swap(square.at(a, r), square.at(b, r));
    }
    for (int swap = 0; swap < 10; ++swap) {
      const int a = random.between(1, n), b = random.between(1, n);
      for (int c = 1; c <= n; ++c) std::swap(square.at(c, a), square.at(c, b));
    }
  }
  return square;
}

}  // namespace puzzles
