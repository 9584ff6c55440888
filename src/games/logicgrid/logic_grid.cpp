#include "games/logicgrid/logic_grid.h"

namespace games {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// The blocks by their block column and block row.
enum Block { AB, AC, AD, DB, DC, CB };
constexpr std::array<std::pair<int, int>, 6> kBlockAt{{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}}};

/// Row `item` of a block: the cells of that item of the row category against the column category.
Cells row(Block block, int item) {
  const auto [bx, by] = kBlockAt[block];
  Cells cells;
  for (int k = 0; k < 5; ++k) cells.emplace_back(bx * 5 + k, by * 5 + item);
  return cells;
}

Cells column(Block block, int item) {
  const auto [bx, by] = kBlockAt[block];
  Cells cells;
  for (int k = 0; k < 5; ++k) cells.emplace_back(bx * 5 + item, by * 5 + k);
  return cells;
}

Cells joined(Cells a, const Cells& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Block blockOf(int x, int y) {
  for (int block = 0; block < 6; ++block) {
    if (kBlockAt[static_cast<std::size_t>(block)] == std::pair{x / 5, y / 5}) return static_cast<Block>(block);
  }
  return AB;
}

/// The pairs of lines that are one when item p of the block's row category and item q of its column category are
/// one: the first line's signs go onto the second, then the second's onto the first.
std::vector<std::pair<Cells, Cells>> linesToMerge(Block block, int p, int q) {
  switch (block) {
    case AB: return {{row(AC, p), column(CB, q)}, {row(AD, p), column(DB, q)}};
    case AC: return {{row(AD, p), column(DC, q)}, {row(AB, p), row(CB, q)}};
    case AD: return {{joined(row(AB, p), row(AC, p)), joined(row(DB, q), row(DC, q))}};
    case DB: return {{row(DC, p), column(CB, q)}, {column(AB, q), column(AD, p)}};
    case DC: return {{row(DB, p), row(CB, q)}, {column(AC, q), column(AD, p)}};
    case CB: return {{joined(column(AB, q), column(DB, q)), joined(column(AC, p), column(DC, p))}};
  }
  return {};
}

}  // namespace

void LogicGrid::cycle(int x, int y) { set(x, y, static_cast<Sign>((at(x, y) + 1) % 3)); }

int LogicGrid::conclude() {
  int passes = 0;
  LogicGrid before;
  do {
    before = *this;
    pass();
    ++passes;
  } while (!(before == *this));
  return passes;
}

void LogicGrid::pass() {
  for (int by = 0; by < 3; ++by) {
    for (int bx = 0; bx + by < 3; ++bx) {
      for (int x = bx * 5; x < bx * 5 + 5; ++x) {
        for (int y = by * 5; y < by * 5 + 5; ++y) concludeAt(x, y);
      }
    }
  }
}

void LogicGrid::concludeAt(int x, int y) {
  const int left = x / 5 * 5, top = y / 5 * 5;
  if (at(x, y) == Plus) {
    for (int k = 0; k < 5; ++k) {
      if (left + k != x) set(left + k, y, Minus);
      if (top + k != y) set(x, top + k, Minus);
    }
    mergeLinesOf(x, y);
    return;
  }
  if (at(x, y) != Blank) return;
  int minusInRow = 0, minusInColumn = 0;
  for (int k = 0; k < 5; ++k) {
    minusInRow += left + k != x && at(left + k, y) == Minus;
    minusInColumn += top + k != y && at(x, top + k) == Minus;
  }
  if (minusInRow == 4 || minusInColumn == 4) set(x, y, Plus);
}

void LogicGrid::mergeLinesOf(int x, int y) {
  for (const auto& [first, second] : linesToMerge(blockOf(x, y), y % 5, x % 5)) {
    merge(*this, first, second);
    merge(*this, second, first);
  }
}

void LogicGrid::merge(LogicGrid& grid, const Line& from, const Line& to) {
  for (std::size_t k = 0; k < from.size(); ++k) {
    const Sign sign = grid.at(from[k].first, from[k].second);
    if (sign != Blank) grid.set(to[k].first, to[k].second, sign);
  }
}

}  // namespace games
