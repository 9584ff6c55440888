#include "games/minesweeper/minesweeper.h"

#include <algorithm>

namespace games {

MineField::MineField(const std::vector<std::pair<int, int>>& mines) : cells_(kSize * kSize) {
  for (const auto& [column, row] : mines) placeMine(column, row);
}

MineField MineField::random(platform::Random& random, int mines) {
  MineField field;
  mines = std::clamp(mines, 0, kSize * kSize);
  while (field.mines_ < mines) {
    const int column = random.below(kSize);
    const int row = random.below(kSize);
    if (!field.at(column, row).isMine()) field.placeMine(column, row);
  }
  return field;
}

void MineField::placeMine(int column, int row) {
  if (!contains(column, row) || at(column, row).isMine()) return;
  cell(column, row).value = MineCell::kMine;
  ++mines_;
  for (int c = column - 1; c <= column + 1; ++c) {
    for (int r = row - 1; r <= row + 1; ++r) {
      if (contains(c, r) && cell(c, r).value < MineCell::kMine) ++cell(c, r).value;
    }
  }
}

void MineField::uncover(int column, int row) {
  if (over() || !contains(column, row) || at(column, row).flagged) return;
  MineCell& target = cell(column, row);
  target.uncovered = true;
  if (target.value == 0) {
    open(column, row);
    // The opening may have taken back the one wrong flag among all the right ones.
    if (rightFlags_ == mines_ && flags_ == mines_) win();
  }
  if (target.value == MineCell::kMine) {
    target.value = MineCell::kExploded;
    lose();
  }
}

// Uncovers the 3 x 3 block around an empty cell and goes on from every empty cell in it. A flag in the way was
// wrong, since no mine borders an empty cell: it is taken back, so that the flag count stays right and the game can
// still be won.
void MineField::open(int column, int row) {
  std::vector<std::pair<int, int>> pending{{column, row}};
  cell(column, row).value = MineCell::kOpened;
  while (!pending.empty()) {
    const auto [c0, r0] = pending.back();
    pending.pop_back();
    for (int c = c0 - 1; c <= c0 + 1; ++c) {
      for (int r = r0 - 1; r <= r0 + 1; ++r) {
        if (!contains(c, r)) continue;
        MineCell& next = cell(c, r);
        if (next.value < 0 || next.value > 8) continue;
        if (next.flagged) {
          next.flagged = false;
          --flags_;
        }
        next.uncovered = true;
        if (next.value == 0) {
          next.value = MineCell::kOpened;
          pending.push_back({c, r});
        }
      }
    }
  }
}

void MineField::toggleFlag(int column, int row) {
  if (over() || !contains(column, row)) return;
  MineCell& target = cell(column, row);
  if (target.uncovered) return;
  target.flagged = !target.flagged;
  const int step = target.flagged ? 1 : -1;
  flags_ += step;
  if (target.isMine()) rightFlags_ += step;
  if (rightFlags_ == mines_ && flags_ == mines_) win();
}

void MineField::lose() {
  lost_ = true;
  for (MineCell& each : cells_) {
    if (each.flagged && !each.isMine()) {
      each.value = MineCell::kWrongFlag;
      each.flagged = false;
      each.uncovered = true;
    } else if (!each.flagged) {
      each.uncovered = true;
    }
  }
}

void MineField::win() {
  won_ = true;
  for (MineCell& each : cells_) {
    if (!each.flagged) each.uncovered = true;
  }
}

}  // namespace games
