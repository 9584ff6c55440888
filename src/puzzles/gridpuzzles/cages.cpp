#include "puzzles/gridpuzzles/cages.h"

#include <algorithm>

#include "platform/error.h"

namespace puzzles {
namespace {

constexpr int kMaxCageCells = 4;

std::vector<int> valuesOf(const Cage& cage, const Grid& values) {
  std::vector<int> result;
  for (const base::Cell& cell : cage.cells) result.push_back(values.at(cell.column, cell.row));
  return result;
}

}  // namespace

long long cageResult(const Cage& cage, const Grid& values) {
  const std::vector<int> v = valuesOf(cage, values);
  const int low = v.size() == 2 ? std::min(v[0], v[1]) : 0, high = v.size() == 2 ? std::max(v[0], v[1]) : 0;
  switch (cage.operation) {
    case CageOperation::Single: return v.front();
    case CageOperation::Difference: return high - low;
    case CageOperation::Quotient: return low ? high / low : 0;
    case CageOperation::Product: {
      long long product = 1;
      for (const int value : v) product *= value;
      return product;
    }
    case CageOperation::Sum: break;
  }
  long long sum = 0;
  for (const int value : v) sum += value;
  return sum;
}

std::string cageLabel(const Cage& cage, const Grid& values, bool withSign) {
  static constexpr const char* kSigns[] = {"", "+", "-", "*", ":"};
  const std::string number = std::to_string(cageResult(cage, values));
  return withSign ? number + kSigns[static_cast<int>(cage.operation)] : number;
}

CellRule cageRule(const Cage& cage, const Grid& solution, int n, bool distinct) {
  const long long result = cageResult(cage, solution);
  switch (cage.operation) {
    case CageOperation::Single: return valueRule(cage.cells.front(), static_cast<int>(result));
    case CageOperation::Difference: return differenceRule(cage.cells, static_cast<int>(result));
    case CageOperation::Quotient: return quotientRule(cage.cells, static_cast<int>(result));
    case CageOperation::Product: return productRule(cage.cells, result);
    case CageOperation::Sum: break;
  }
  return sumRule(cage.cells, static_cast<int>(result), n, distinct);
}

std::vector<Cage> randomCages(int n, platform::Random& random, int maxCages, const std::array<int, 4>& weights) {
  constexpr base::Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  // Redrawn while there are too many cages.
  int total = 0;
  for (const int weight : weights) total += weight;
  for (;;) {
    Grid owner;
    std::vector<Cage> cages;
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) {
        if (owner.at(c, r)) continue;
        int wanted = 1;
        for (int pick = random.below(total); wanted < 4 && pick >= weights[static_cast<std::size_t>(wanted) - 1];
             ++wanted)
          pick -= weights[static_cast<std::size_t>(wanted) - 1];
        Cage cage{.cells = {{c, r}}};
        owner.at(c, r) = static_cast<int>(cages.size()) + 1;
        while (static_cast<int>(cage.cells.size()) < std::min(wanted, kMaxCageCells)) {
          std::vector<base::Cell> free;
          for (const base::Cell& cell : cage.cells) {
            for (const base::Cell& step : kSteps) {
              const base::Cell next{cell.column + step.column, cell.row + step.row};
              if (next.column >= 1 && next.row >= 1 && next.column <= n && next.row <= n &&
                  !owner.at(next.column, next.row))
                free.push_back(next);
            }
          }
          if (free.empty()) break;
          const base::Cell next = free[static_cast<std::size_t>(random.below(static_cast<int>(free.size())))];
          owner.at(next.column, next.row) = owner.at(c, r);
          cage.cells.push_back(next);
        }
        cage.operation = cage.cells.size() == 1 ? CageOperation::Single : CageOperation::Sum;
        cages.push_back(std::move(cage));
      }
    }
    if (static_cast<int>(cages.size()) <= maxCages) return cages;
  }
}

Walls wallsOf(const std::vector<Cage>& cages, int n) {
  Grid owner;
  for (std::size_t i = 0; i < cages.size(); ++i) {
    for (const base::Cell& cell : cages[i].cells) owner.at(cell.column, cell.row) = static_cast<int>(i) + 1;
  }
  Walls walls;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      if (c < n && owner.at(c, r) != owner.at(c + 1, r)) walls.right.at(c, r) = 1;
      if (r < n && owner.at(c, r) != owner.at(c, r + 1)) walls.below.at(c, r) = 1;
    }
  }
  return walls;
}

std::vector<std::string> cageLines(const std::vector<Cage>& cages, int n) {
  const Walls walls = wallsOf(cages, n);
  std::vector<std::string> lines;
  for (int r = 1; r <= n; ++r) {
    std::string line;
    for (int c = 1; c < n; ++c) {
      if (walls.right.at(c, r)) line += static_cast<char>('0' + c);
    }
    lines.push_back(line);
  }
  for (int c = 1; c <= n; ++c) {
    std::string line;
    for (int r = 1; r < n; ++r) {
      if (walls.below.at(c, r)) line += static_cast<char>('0' + r);
    }
    lines.push_back(line);
  }
  for (const Cage& cage : cages) {
    std::string line;
    for (const base::Cell& cell : cage.cells) line += std::to_string(cell.column) + std::to_string(cell.row);
    lines.push_back(line);
  }
  return lines;
}

void readCageLines(const std::vector<std::string>& lines, std::size_t first, int n, Walls& walls,
                   std::vector<Cage>& cages) {
  if (lines.size() < first + 2 * static_cast<std::size_t>(n))
    throw platform::Error("Die Aufgabenliste ist beschädigt: Es fehlen Zeilen der Umrandungen.");
  const auto inRange = [n](int value) {
    if (value < 1 || value > n) throw platform::Error("Die Aufgabenliste ist beschädigt: Ein Feld liegt außerhalb.");
    return value;
  };
  for (int i = 1; i <= n; ++i) {
    const std::string& across = lines[first + static_cast<std::size_t>(i) - 1];
    const std::string& down = lines[first + static_cast<std::size_t>(n + i) - 1];
    for (std::size_t k = 0; k < across.size(); ++k) walls.right.at(inRange(digitAt(across, k)), i) = 1;
    for (std::size_t k = 0; k < down.size(); ++k) walls.below.at(i, inRange(digitAt(down, k))) = 1;
  }
  Grid used;
  for (std::size_t line = first + 2 * static_cast<std::size_t>(n); line < lines.size(); ++line) {
    const std::string& text = lines[line];
    if (text.empty() || text.size() % 2 || text.size() > 2 * kMaxCageCells || cages.size() >= 40)
      throw platform::Error("Die Aufgabenliste ist beschädigt: „" + text + "“ ist kein Käfig.");
    Cage cage;
    for (std::size_t k = 0; k < text.size(); k += 2) {
      const base::Cell cell{inRange(digitAt(text, k)), inRange(digitAt(text, k + 1))};
      if (used.at(cell.column, cell.row)++)
        throw platform::Error("Die Aufgabenliste ist beschädigt: Ein Feld gehört zu zwei Käfigen.");
      cage.cells.push_back(cell);
    }
    cage.operation = cage.cells.size() == 1 ? CageOperation::Single : CageOperation::Sum;
    cages.push_back(std::move(cage));
  }
}

}  // namespace puzzles
