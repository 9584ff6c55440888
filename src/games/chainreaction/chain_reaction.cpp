#include "games/chainreaction/chain_reaction.h"

#include <algorithm>

namespace games {

ChainReaction::ChainReaction(int size, int players)
    : size_(std::clamp(size, kSmallest, kLargest)),
      players_(std::clamp(players, 2, kMostPlayers)),
      cells_(static_cast<std::size_t>(size_ * size_)) {
  inGame_.fill(true);
  cellCount_[0] = size_ * size_;
}

int ChainReaction::capacity(int column, int row) const { return static_cast<int>(neighbours(column, row).size()); }

int ChainReaction::cellsOf(int player) const { return cellCount_[static_cast<std::size_t>(player)]; }

int ChainReaction::ballsOf(int player) const {
  int balls = 0;
  for (const Place& place : cells_) balls += place.owner == player ? place.balls : 0;
  return balls;
}

bool ChainReaction::allows(int column, int row) const {
  if (!contains(column, row)) return false;
  const Place& place = at(column, row);
  return place.balls == 0 || place.owner == toMove_;
}

std::vector<std::pair<int, int>> ChainReaction::neighbours(int column, int row) const {
  // Left, right, above, below: the order in which a chain hands on its balls.
  std::vector<std::pair<int, int>> found;
  for (const auto& [dc, dr] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
    if (contains(column + dc, row + dr)) found.emplace_back(column + dc, row + dr);
  }
  return found;
}

void ChainReaction::give(int column, int row, int player) {
  Place& place = cells_[index(column, row)];
  --cellCount_[static_cast<std::size_t>(place.owner)];
  place.owner = player;
  ++place.balls;
  ++cellCount_[static_cast<std::size_t>(player)];
}

bool ChainReaction::moverOwnsAll() const {
  return cellCount_[static_cast<std::size_t>(toMove_)] + cellCount_[0] == size_ * size_;
}

bool ChainReaction::neverRests(long bursts) const {
  // Balls are never lost, and a chain goes on for ever only if every cell bursts again and again, which hands them
  // all to the mover. With more balls than the board holds at rest (each cell one below its capacity) it cannot
  // stop; otherwise a chain that stops does so within 2 · cells · edges · diameter bursts (Tardos).
  if (!moverOwnsAll()) return false;
  const long cells = static_cast<long>(size_) * size_;
  const long edges = 2L * size_ * (size_ - 1);
  const long atRest = 2 * edges - cells;
  return totalBalls_ > atRest || bursts > 2 * cells * edges * 2 * (size_ - 1);
}

void ChainReaction::runChain(int column, int row, const std::function<void()>& afterStep) {
  // A full cell empties into all its neighbours at once; those that are full then go next, the last first. The order
  // changes nothing at the end, for chains of this kind come to the same rest in any order.
  std::vector<std::pair<int, int>> full{{column, row}};
  long bursts = 0;
  while (!full.empty()) {
    const auto [c, r] = full.back();
    full.pop_back();
    const std::vector<std::pair<int, int>> targets = neighbours(c, r);
    Place& place = cells_[index(c, r)];
    if (place.balls < static_cast<int>(targets.size())) continue;
    place.balls -= static_cast<int>(targets.size());
    if (place.balls == 0) {
      --cellCount_[static_cast<std::size_t>(place.owner)];
      place.owner = 0;
      ++cellCount_[0];
    }
    for (const auto& target : targets) give(target.first, target.second, toMove_);
    ++bursts;
    if (afterStep) afterStep();
    if (neverRests(bursts)) return;
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) full.push_back(*target);
    if (place.balls >= static_cast<int>(targets.size())) full.push_back({c, r});
  }
}

std::optional<int> ChainReaction::play(int column, int row, const std::function<void()>& afterStep) {
  if (!allows(column, row)) return std::nullopt;
  ++moves_;
  ++totalBalls_;
  give(column, row, toMove_);
  runChain(column, row, afterStep);
  return evaluate();
}

std::optional<int> ChainReaction::evaluate() {
  std::optional<int> winner;
  for (int player = 1; player <= players_; ++player) {
    if (cellsOf(player) == size_ * size_) winner = player;
  }
  if (moves_ > players_) {
    int owners = 0, owner = 0;
    for (int player = 1; player <= players_; ++player) {
      if (cellsOf(player) > 0) ++owners, owner = player;
    }
    if (owners == 1) winner = owner;
  }
  if (winner) return winner;
  if (moves_ > players_) {
    for (int player = 1; player <= players_; ++player) {
      if (cellsOf(player) == 0) inGame_[static_cast<std::size_t>(player)] = false;
    }
  }
  passTurn();
  return std::nullopt;
}

void ChainReaction::passTurn() {
  for (int step = 1; step <= players_; ++step) {
    const int next = (toMove_ + step - 1) % players_ + 1;
    if (inGame(next)) {
      toMove_ = next;
      return;
    }
  }
}

void ChainReaction::pass() {
  ++moves_;
  passTurn();
}

std::optional<std::pair<int, int>> ChainReaction::computerChoice(platform::Random& random) const {
  int best = 0;
  std::vector<std::pair<int, int>> fullest;
  for (int column = 1; column <= size_; ++column) {
    for (int row = 1; row <= size_; ++row) {
      if (!allows(column, row)) continue;
      const int rating = at(column, row).balls;
      if (rating > best) best = rating, fullest.clear();
      if (rating == best) fullest.emplace_back(column, row);
    }
  }
  if (fullest.empty()) return std::nullopt;
  return fullest[static_cast<std::size_t>(random.below(static_cast<int>(fullest.size())))];
}

}  // namespace games
