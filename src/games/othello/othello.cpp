#include "games/othello/othello.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace games {
namespace {

constexpr std::array<Square, 8> kDirections{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

}  // namespace

Othello::Othello(int size)
    : size_(std::clamp(size, kSmallest, kLargest)), cells_(static_cast<std::size_t>(size_ * size_), kEmpty) {
  const int m = (size_ - 4) / 2;
  cells_[index({m + 2, m + 2})] = cells_[index({m + 3, m + 3})] = kWhite;
  cells_[index({m + 2, m + 3})] = cells_[index({m + 3, m + 2})] = kBlack;
}

int Othello::count(int code) const { return static_cast<int>(std::ranges::count(cells_, code)); }

std::vector<Square> Othello::enclosed(Square square, int own) const {
  std::vector<Square> turned;
  if (!contains(square) || at(square) != kEmpty) return turned;
  const int other = opponentIn(own);
  for (const Square& step : kDirections) {
    std::vector<Square> run;
    Square next{square.x + step.x, square.y + step.y};
    for (; at(next) == other; next = {next.x + step.x, next.y + step.y}) run.push_back(next);
    if (!run.empty() && at(next) == own) turned.insert(turned.end(), run.begin(), run.end());
  }
  return turned;
}

bool Othello::canMove(int own) const { return greediestMove(own).has_value(); }

std::vector<Square> Othello::play(Square square, int own) {
  std::vector<Square> turned = enclosed(square, own);
  if (turned.empty()) throw std::logic_error("not a move");
  cells_[index(square)] = own;
  for (const Square& disc : turned) cells_[index(disc)] = own;
  return turned;
}

std::optional<Square> Othello::greediestMove(int own) const {
  std::optional<Square> best;
  std::size_t most = 0;
  for (int x = 1; x <= size_; ++x) {
    for (int y = 1; y <= size_; ++y) {
      if (const std::size_t turned = enclosed({x, y}, own).size(); turned > most) {
        most = turned;
        best = Square{x, y};
      }
    }
  }
  return best;
}

int shareOf(const Othello& board, int code) {
  const int discs = board.count(Othello::kWhite) + board.count(Othello::kBlack);
  return discs == 0 ? 50 : static_cast<int>(std::nearbyint(100.0 * board.count(code) / discs));
}

}  // namespace games
