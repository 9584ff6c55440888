#include "topics/simulations/mixed_topics/klicks.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace topics::simulations {

void Klicks::deal(int columns, int colours, const std::function<int(int)>& below) {
  columns_ = std::clamp(columns, 1, kMaxColumns - 1);
  colours_ = std::clamp(colours, 1, 8);
  board_ = {};
  const int n = kRows * columns_;
  std::vector<int> p(n);
  std::iota(p.begin(), p.end(), 1);
  for (int swap = 0; swap < 1000; ++swap) std::swap(p[below(n)], p[below(n)]);
  const int q = std::max(1, n / colours_);
  for (int i = 1; i <= columns_; ++i) {
    for (int j = 1; j <= kRows; ++j) board_[i][j] = std::min((p[kRows * (i - 1) + j - 1] - 1) / q + 1, colours_);
  }
}

int Klicks::at(int column, int row) const {
  if (column < 0 || column > kMaxColumns || row < 0 || row > kRows + 1) return 0;
  return board_[column][row];
}

int Klicks::stonesLeft() const {
  int count = 0;
  for (const auto& column : board_)
    count += static_cast<int>(std::count_if(column.begin(), column.end(), [](int c) { return c != 0; }));
  return count;
}

Klicks::Flags Klicks::group(int ci, int cj) const {
  Flags flagged{};
  Flags visited{};
  const int k = at(ci, cj);
  if (k == 0 || ci < 1 || ci > columns_ || cj < 1 || cj > kRows) return flagged;
  flagged[ci][cj] = true;
  std::vector<std::pair<int, int>> todo{{ci, cj}};
  visited[ci][cj] = true;
  const auto step = [&](int i, int j, bool goOn) {
    if (board_[i][j] != k) return;
    flagged[i][j] = true;
    if (goOn && !visited[i][j]) {
      visited[i][j] = true;
      todo.emplace_back(i, j);
    }
  };
  while (!todo.empty()) {
    const auto [i, j] = todo.back();
    todo.pop_back();
    step(i - 1, j, 1 < i && i <= ci);
    step(i + 1, j, ci <= i && i < columns_);
    step(i, j - 1, 1 < j && j <= cj);
    step(i, j + 1, cj <= j && j < kRows);
  }
  return flagged;
}

int Klicks::groupSize(int column, int row) const {
  int count = 0;
  for (const auto& flags : group(column, row)) count += static_cast<int>(std::count(flags.begin(), flags.end(), true));
  return count;
}

int Klicks::remove(int column, int row) {
  const Flags flagged = group(column, row);
  int removed = 0;
  for (const auto& flags : flagged) removed += static_cast<int>(std::count(flags.begin(), flags.end(), true));
  if (removed < 2) return 0;
  for (int i = 1; i <= columns_; ++i) {
    for (int j = 1; j <= kRows; ++j) {
      if (!flagged[i][j]) continue;
      for (int r = j; r > 1; --r) board_[i][r] = board_[i][r - 1];
      board_[i][1] = 0;
    }
  }
  for (int i = 1; i <= columns_;) {
    const bool empty = std::all_of(board_[i].begin() + 1, board_[i].begin() + kRows + 1, [](int c) { return c == 0; });
    if (!empty) {
      ++i;
      continue;
    }
    for (int m = i; m < columns_; ++m) board_[m] = board_[m + 1];
    board_[columns_] = {};
    --columns_;
  }
  return removed;
}

bool Klicks::hasMove() const {
  for (int i = 1; i <= columns_; ++i) {
    for (int j = 1; j <= kRows; ++j) {
      if (board_[i][j] != 0 && groupSize(i, j) >= 2) return true;
    }
  }
  return false;
}

std::string klicksGameName(int columns, int colours) {
  std::string name = "Klicks " + std::to_string(columns);
  if (colours != 4) name += " / " + std::to_string(colours) + " Farben";
  return name;
}

}  // namespace topics::simulations
