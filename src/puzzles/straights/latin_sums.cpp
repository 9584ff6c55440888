#include "puzzles/straights/latin_sums.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>

namespace puzzles {
namespace {

constexpr int kSquareDraws = 400;
constexpr int kRelabelDraws = 60;
constexpr int kFillSteps = 5000;
constexpr int kExactCells = 4;
// Tasks whose proof takes longer are not offered: they are slow to check when their digits are relabelled.
constexpr long long kProofSteps = 20000;

using Domain = std::uint16_t;  // bit d: the digit d is still possible

int lowest(Domain domain) { return std::countr_zero(domain); }
int highest(Domain domain) { return 15 - std::countl_zero(domain); }
Domain digitsBetween(int low, int high) {
  low = std::max(low, 1), high = std::min(high, 9);
  return low > high ? Domain{0} : Domain(((1u << (high + 1)) - 1) & ~((1u << low) - 1));
}

/// The free cells of a task with what narrows them: rows and columns, each a permutation of 1 to m, and the sums
/// around the sum cells. The search keeps the digits that each free cell may still take, narrows them until nothing
/// changes, and then tries the digits of the cell with the fewest.
class SumsSolver {
 public:
  explicit SumsSolver(const LatinSumsTask& task) : m_(task.m()) {
    const int n = task.n;
    std::array<std::array<int, 9>, 9> id{};
    for (int c = 0; c < n; ++c) {
      for (int r = 0; r < n; ++r) {
        if (task.sumCell(c, r)) {
          id[c][r] = -1;
          continue;
        }
        place_[static_cast<std::size_t>(cellCount_)] = {c, r};
        id[c][r] = cellCount_++;
      }
    }
    for (int line = 0; line < n; ++line) {
      std::vector<int> row, column;
      for (int i = 0; i < n; ++i) {
        if (id[i][line] >= 0) row.push_back(id[i][line]);
        if (id[line][i] >= 0) column.push_back(id[line][i]);
      }
      units_.push_back(std::move(row));
      units_.push_back(std::move(column));
    }
    const LatinSumsTask::Cells sums = task.sums();
    for (int c = 0; c < n; ++c) {
      for (int r = 0; r < n; ++r) {
        if (!task.sumCell(c, r)) continue;
        Cage cage{sums[c][r], {}};
        for (int dr = -1; dr <= 1; ++dr) {
          std::vector<int> group;
          for (int dc = -1; dc <= 1; ++dc) {
            const int nc = c + dc, nr = r + dr;
            if (nc >= 0 && nc < n && nr >= 0 && nr < n && id[nc][nr] >= 0) group.push_back(id[nc][nr]);
          }
          if (!group.empty()) cage.groups.push_back(std::move(group));
        }
        for (const auto& group : cage.groups)
          for (const int cell : group)
            cagesOf_[static_cast<std::size_t>(cell)].push_back(static_cast<int>(cages_.size()));
        cages_.push_back(std::move(cage));
      }
    }
  }

  /// The number of solutions up to `limit`; nothing when the search took more than `stepLimit` steps.
  std::optional<int> count(int limit, long long stepLimit) {
    limit_ = limit;
    found_ = 0;
    steps_ = 0;
    stepLimit_ = stepLimit;
    State start{};
    std::fill_n(start.begin(), cellCount_, digitsBetween(1, m_));
    search(start);
    if (steps_ > stepLimit_) return std::nullopt;
    return found_;
  }

 private:
  using State = std::array<Domain, 81>;
  struct Cage {
    int sum;
    std::vector<std::vector<int>> groups;  ///< the free neighbours, row by row
  };

  /// In a row or column each digit stands once: a digit that is certain leaves the others, and a digit that only
  /// one cell can take is that cell's.
  bool narrowUnit(State& state, const std::vector<int>& unit, bool& changed) const {
    Domain certain = 0, once = 0, twice = 0;
    for (const int cell : unit) {
      const Domain domain = state[static_cast<std::size_t>(cell)];
      if (std::has_single_bit(domain)) {
        if (certain & domain) return false;
        certain |= domain;
      }
      twice |= once & domain;
      once |= domain;
    }
    if (once != digitsBetween(1, m_)) return false;
    const Domain single = once & ~twice & ~certain;
    for (const int cell : unit) {
      Domain& domain = state[static_cast<std::size_t>(cell)];
      if (std::has_single_bit(domain)) continue;
      Domain narrowed = Domain(domain & ~certain);
      if (narrowed & single) {
        if (!std::has_single_bit(Domain(narrowed & single))) return false;
        narrowed &= single;
      }
      if (narrowed == 0) return false;
      if (narrowed != domain) domain = narrowed, changed = true;
    }
    return true;
  }

  /// The least and the most that distinct digits of these domains can add up to, for `count` cells.
  static std::pair<int, int> distinctBounds(Domain digits, int count) {
    if (count == 0) return {0, 0};
    if (std::popcount(digits) < count) return {1000, -1000};
    int least = 0, most = 0;
    Domain low = digits, high = digits;
    for (int i = 0; i < count; ++i) {
      least += lowest(low), most += highest(high);
      low &= Domain(low - 1), high &= Domain(~(1u << highest(high)));
    }
    return {least, most};
  }

  /// Every cell of a sum lies between the sum less the most and the sum less the least that the others can give.
  /// The neighbours in one row differ, which bounds what they give together.
  static bool narrowCage(State& state, const Cage& cage, bool& changed) {
    const auto boundsOf = [&](const std::vector<int>& group, int without) {
      Domain digits = 0;
      int count = 0;
      for (const int cell : group) {
        if (cell == without) continue;
        digits |= state[static_cast<std::size_t>(cell)], ++count;
      }
      return distinctBounds(digits, count);
    };
    int least = 0, most = 0;
    std::array<std::pair<int, int>, 3> groupBounds{};
    for (std::size_t g = 0; g < cage.groups.size(); ++g) {
      groupBounds[g] = boundsOf(cage.groups[g], -1);
      least += groupBounds[g].first, most += groupBounds[g].second;
    }
    if (cage.sum < least || cage.sum > most) return false;
    for (std::size_t g = 0; g < cage.groups.size(); ++g) {
      for (const int cell : cage.groups[g]) {
        const auto [groupLeast, groupMost] = boundsOf(cage.groups[g], cell);
        const int othersLeast = least - groupBounds[g].first + groupLeast;
        const int othersMost = most - groupBounds[g].second + groupMost;
        Domain& domain = state[static_cast<std::size_t>(cell)];
        const Domain narrowed = Domain(domain & digitsBetween(cage.sum - othersMost, cage.sum - othersLeast));
        if (narrowed == 0) return false;
        if (narrowed != domain) domain = narrowed, changed = true;
      }
    }
    return true;
  }

  /// A sum with few open cells is narrowed exactly: a digit stays where some filling of the others with digits that
  /// differ along rows and columns gives the sum.
  bool narrowFewOpen(State& state, const Cage& cage, bool& changed) const {
    std::array<int, 8> open{};
    int count = 0, rest = cage.sum;
    for (const auto& group : cage.groups) {
      for (const int cell : group) {
        const Domain domain = state[static_cast<std::size_t>(cell)];
        if (std::has_single_bit(domain))
          rest -= lowest(domain);
        else
          open[static_cast<std::size_t>(count++)] = cell;
      }
    }
    if (count == 0) return rest == 0;
    if (count > kExactCells) return true;
    std::array<int, 8> value{};
    std::array<Domain, 8> supported{};
    const std::function<void(int, int)> fill = [&](int i, int left) {
      if (i == count) {
        if (left != 0) return;
        for (int j = 0; j < count; ++j)
          supported[static_cast<std::size_t>(j)] |= Domain(1u << value[static_cast<std::size_t>(j)]);
        return;
      }
      const int cell = open[static_cast<std::size_t>(i)];
      for (Domain digits = state[static_cast<std::size_t>(cell)]; digits != 0; digits &= Domain(digits - 1)) {
        const int d = lowest(digits);
        if (d > left) break;
        bool clash = false;
        for (int j = 0; j < i && !clash; ++j) {
          const int other = open[static_cast<std::size_t>(j)];
          clash = value[static_cast<std::size_t>(j)] == d &&
                  (place_[static_cast<std::size_t>(other)].first == place_[static_cast<std::size_t>(cell)].first ||
                   place_[static_cast<std::size_t>(other)].second == place_[static_cast<std::size_t>(cell)].second);
        }
        if (clash) continue;
        value[static_cast<std::size_t>(i)] = d;
        fill(i + 1, left - d);
      }
    };
    fill(0, rest);
    for (int j = 0; j < count; ++j) {
      Domain& domain = state[static_cast<std::size_t>(open[static_cast<std::size_t>(j)])];
      const Domain narrowed = Domain(domain & supported[static_cast<std::size_t>(j)]);
      if (narrowed == 0) return false;
      if (narrowed != domain) domain = narrowed, changed = true;
    }
    return true;
  }

  bool narrow(State& state) const {
    for (bool changed = true; changed;) {
      changed = false;
      for (const auto& unit : units_)
        if (!narrowUnit(state, unit, changed)) return false;
      for (const Cage& cage : cages_)
        if (!narrowCage(state, cage, changed) || !narrowFewOpen(state, cage, changed)) return false;
    }
    return true;
  }

  /// The open cell with the fewest digits; among those, one of a sum with the fewest open cells, so that sums close
  /// early. -1 when every cell is certain.
  int branchCell(const State& state) const {
    int best = -1, bestSize = 100, bestOpen = 100;
    for (int cell = 0; cell < cellCount_; ++cell) {
      const int size = std::popcount(state[static_cast<std::size_t>(cell)]);
      if (size <= 1 || size > bestSize) continue;
      int fewest = 99;
      for (const int cage : cagesOf_[static_cast<std::size_t>(cell)]) {
        int open = 0;
        for (const auto& group : cages_[static_cast<std::size_t>(cage)].groups)
          for (const int other : group) open += !std::has_single_bit(state[static_cast<std::size_t>(other)]);
        fewest = std::min(fewest, open);
      }
      if (size < bestSize || fewest < bestOpen) best = cell, bestSize = size, bestOpen = fewest;
    }
    return best;
  }

  void search(State state) {
    if (found_ >= limit_ || ++steps_ > stepLimit_ || !narrow(state)) return;
    const int best = branchCell(state);
    if (best < 0) {
      ++found_;
      return;
    }
    for (Domain rest = state[static_cast<std::size_t>(best)]; rest != 0 && found_ < limit_; rest &= rest - 1) {
      State next = state;
      next[static_cast<std::size_t>(best)] = Domain(rest & -rest);
      search(next);
    }
  }

  int m_;
  int cellCount_ = 0;
  std::array<std::pair<int, int>, 81> place_{};  ///< column and row of each free cell
  std::array<std::vector<int>, 81> cagesOf_;
  std::vector<std::vector<int>> units_;
  std::vector<Cage> cages_;
  int limit_ = 2, found_ = 0;
  long long steps_ = 0, stepLimit_ = 0;
};

bool provedSingle(const LatinSumsTask& task) { return SumsSolver(task).count(2, kProofSteps) == 1; }

/// A random Latin square of order n, values 1 to n: filled cell by cell in random order of the values, with a bound
/// on the steps; empty when the bound was hit.
std::optional<LatinSumsTask::Cells> randomLatinSquare(int n, platform::Random& random) {
  LatinSumsTask::Cells square{};
  int steps = 0;
  const std::function<bool(int)> fill = [&](int cell) -> bool {
    if (cell == n * n) return true;
    if (++steps > kFillSteps) return false;
    const int c = cell % n, r = cell / n;
    std::vector<int> values;
    for (int v = 1; v <= n; ++v) {
      bool used = false;
      for (int i = 0; i < n && !used; ++i) used = square[i][r] == v || square[c][i] == v;
      if (!used) values.push_back(v);
    }
    random.shuffle(values);
    for (const int v : values) {
      square[c][r] = v;
      if (fill(cell + 1)) return true;
    }
    square[c][r] = 0;
    return false;
  };
  if (!fill(0)) return std::nullopt;
  return square;
}

}  // namespace

int LatinSumsTask::m() const {
  int largest = 0;
  for (int c = 0; c < n; ++c)
    for (int r = 0; r < n; ++r) largest = std::max(largest, digits[c][r]);
  return largest;
}

LatinSumsTask::Cells LatinSumsTask::sums() const {
  Cells sums{};
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      if (!sumCell(c, r)) continue;
      for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
          const int nc = c + dc, nr = r + dr;
          if (nc >= 0 && nc < n && nr >= 0 && nr < n) sums[c][r] += digits[nc][nr];
        }
      }
    }
  }
  return sums;
}

std::optional<LatinSumsTask> readLatinSums(const std::vector<std::string>& lines, int n, std::string& error) {
  LatinSumsTask task{.n = n};
  for (int r = 0; r < n; ++r) {
    const std::string& line = lines[static_cast<std::size_t>(r)];
    for (int c = 0; c < n; ++c) {
      const char digit = c < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(c)] : '?';
      if (digit < '0' || digit > char('0' + n)) {
        error = "Die Aufgabe der Größe " + std::to_string(n) + " ist beschädigt.";
        return std::nullopt;
      }
      task.digits[c][r] = digit - '0';
    }
  }
  if (!isLatinSumsFilling(task)) {
    error = "Die Aufgabe der Größe " + std::to_string(n) + " hält die Regeln nicht ein.";
    return std::nullopt;
  }
  return task;
}

std::vector<std::string> latinSumsLines(const LatinSumsTask& task) {
  std::vector<std::string> lines;
  for (int r = 0; r < task.n; ++r) {
    std::string line;
    for (int c = 0; c < task.n; ++c) line += char('0' + task.digits[c][r]);
    lines.push_back(line);
  }
  return lines;
}

bool isLatinSumsFilling(const LatinSumsTask& task) {
  const int m = task.m();
  if (m < 1) return false;
  const Domain all = digitsBetween(1, m);
  for (int line = 0; line < task.n; ++line) {
    Domain row = 0, column = 0;
    int inRow = 0, inColumn = 0;
    for (int i = 0; i < task.n; ++i) {
      if (const int d = task.digits[i][line]) row |= Domain(1u << d), ++inRow;
      if (const int d = task.digits[line][i]) column |= Domain(1u << d), ++inColumn;
    }
    if (row != all || column != all || inRow != m || inColumn != m) return false;
  }
  return true;
}

int countLatinSumsSolutions(const LatinSumsTask& task, int limit) {
  return *SumsSolver(task).count(limit, std::numeric_limits<long long>::max());
}

LatinSumsTask makeLatinSums(int n, platform::Random& random) {
  const int k = n < 6 ? 1 : n < 9 ? 2 : 3;
  LatinSumsTask task{.n = n};
  for (int draw = 0; draw < kSquareDraws; ++draw) {
    const std::optional<LatinSumsTask::Cells> square = randomLatinSquare(n, random);
    if (!square) continue;
    for (int c = 0; c < n; ++c)
      for (int r = 0; r < n; ++r) task.digits[c][r] = std::max(0, (*square)[c][r] - k);
    if (provedSingle(task)) break;
  }
  return task;
}

LatinSumsTask relabelLatinSums(const LatinSumsTask& task, platform::Random& random) {
  const int m = task.m();
  for (int draw = 0; draw < kRelabelDraws; ++draw) {
    // Swapping pairs a hundred times gives any permutation.
    std::array<int, 10> p{};
    std::iota(p.begin(), p.end(), 0);
    for (int swap = 0; swap < 100; ++swap)
      std::swap(p[static_cast<std::size_t>(random.between(1, m))], p[static_cast<std::size_t>(random.between(1, m))]);
    LatinSumsTask relabelled = task;
    for (int c = 0; c < task.n; ++c)
      for (int r = 0; r < task.n; ++r) relabelled.digits[c][r] = p[static_cast<std::size_t>(task.digits[c][r])];
    if (provedSingle(relabelled)) return relabelled;
  }
  return task;
}

void loadLatinSums(const LatinSumsTask& task, CellGrid& grid) {
  grid.clear();
  grid.n = task.n;
  const LatinSumsTask::Cells sums = task.sums();
  const std::string notes = digitsUpTo(task.m());
  for (int c = 0; c < task.n; ++c) {
    for (int r = 0; r < task.n; ++r) {
      const bool sum = task.sumCell(c, r);
      grid.loesung[c + 1][r + 1] = sum ? sums[c][r] : task.digits[c][r];
      grid.feldart[c + 1][r + 1] = sum ? CellGrid::Fixed : CellGrid::Open;
      grid.kandidaten[c + 1][r + 1] = sum ? "-" : notes;
    }
  }
}

}  // namespace puzzles
