#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/random.h"

namespace games {

/// The chain-reaction game of two to six players on an n × n board. A cell holds balls of one owner; when it reaches
/// its capacity, its number of neighbours, it empties and gives each neighbour a ball, and the neighbour with all its
/// balls to the mover.
class ChainReaction {
 public:
  static constexpr int kSmallest = 5;
  static constexpr int kLargest = 15;
  static constexpr int kMostPlayers = 6;

  struct Place {
    int owner = 0;  ///< 0 for nobody, else 1 to 6
    int balls = 0;

    friend bool operator==(const Place&, const Place&) = default;
  };

  ChainReaction(int size, int players);

  int size() const { return size_; }
  int players() const { return players_; }
  int toMove() const { return toMove_; }
  int moves() const { return moves_; }
  bool inGame(int player) const { return inGame_[static_cast<std::size_t>(player)]; }
  bool contains(int column, int row) const { return column >= 1 && column <= size_ && row >= 1 && row <= size_; }
  /// Columns and rows count from 1.
  const Place& at(int column, int row) const { return cells_[index(column, row)]; }
  /// 2 in a corner, 3 on an edge, 4 inside.
  int capacity(int column, int row) const;
  /// The cells that a player owns, and the balls on them.
  int cellsOf(int player) const;
  int ballsOf(int player) const;

  /// Whether the player to move may put a ball there: an empty cell or one of their own.
  bool allows(int column, int row) const;
  /// The player to move puts a ball there, and the chain runs until every cell is below its capacity, or until the
  /// mover owns every ball and the chain would never rest. `afterStep` is called after each cell that empties. Then the
  /// turn passes on; a winner, if there is one, is returned and keeps the turn.
  std::optional<int> play(int column, int row, const std::function<void()>& afterStep = {});
  /// The computer's cell for the player to move: one of its fullest cells, or an empty one if it has none fuller, at
  /// random. None if every cell belongs to others; the turn is then passed on without a ball.
  std::optional<std::pair<int, int>> computerChoice(platform::Random& random) const;
  /// Passes the turn without a move.
  void pass();

 private:
  std::size_t index(int column, int row) const { return static_cast<std::size_t>((row - 1) * size_ + column - 1); }
  std::vector<std::pair<int, int>> neighbours(int column, int row) const;
  void give(int column, int row, int player);
  void runChain(int column, int row, const std::function<void()>& afterStep);
  bool moverOwnsAll() const;
  bool neverRests(long bursts) const;
  std::optional<int> evaluate();
  void passTurn();

  int size_;
  int players_;
  int toMove_ = 1;
  int moves_ = 0;
  long totalBalls_ = 0;  ///< Chains only move balls, so this is what lies on the board.
  std::array<bool, kMostPlayers + 1> inGame_{};
  std::array<int, kMostPlayers + 1> cellCount_{};  ///< The cells of each owner, 0 for nobody.
  std::vector<Place> cells_;
};

}  // namespace games
