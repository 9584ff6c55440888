#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace games {

/// A Go board of 9, 13 or 19 lines for two players at one computer: captures, no suicide, and no ko, judged against
/// the position after the mover's own previous move.
class GoBoard {
 public:
  static constexpr int kBlack = 0;
  static constexpr int kWhite = 1;
  static constexpr int kEmpty = 2;
  static constexpr std::array<int, 3> kSizes{9, 13, 19};

  enum class Outcome { Placed, Occupied, Suicide, Ko };

  /// `sizeItem` 0, 1 or 2 for 9, 13 or 19 lines; black to move.
  explicit GoBoard(int sizeItem = 1);

  int sizeItem() const { return sizeItem_; }
  int size() const { return kSizes[static_cast<std::size_t>(sizeItem_)]; }
  int toMove() const { return toMove_; }
  /// The stones that a side has captured.
  int points(int player) const { return points_[static_cast<std::size_t>(player)]; }
  int at(int x, int y) const { return cells_[index(x, y)]; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < size() && y < size(); }

  Outcome play(int x, int y);
  void pass();
  /// Takes back the last accepted move or pass, once.
  bool canTakeBack() const { return before_.has_value(); }
  void takeBack();

  /// The groups, numbered from 1 in the order in which the points are scanned, x outside and y inside; 0 if empty.
  std::vector<int> groupNumbers() const;

  /// The ".go" file: the size item, the player to move, 0, black's and white's points, then each point's colour and
  /// group number, x outside and y inside.
  platform::Lines toLines() const;
  /// Reads such lines; throws `platform::Error` with a German text if they are damaged.
  static GoBoard fromLines(const platform::Lines& lines);

 private:
  struct Position {
    std::vector<int> cells;
    int toMove = kBlack;
    std::array<int, 2> points{};
    std::array<std::optional<std::vector<int>>, 2> lastAfter;  ///< each side's position after its last move
  };

  std::size_t index(int x, int y) const { return static_cast<std::size_t>(x * size() + y); }
  /// The stones of the group at (x, y), and whether it has a liberty.
  std::pair<std::vector<std::size_t>, bool> groupAt(int x, int y) const;
  int captureAround(int x, int y, int colour);
  Position position() const;
  void restore(const Position& position);

  int sizeItem_;
  std::vector<int> cells_;
  int toMove_ = kBlack;
  std::array<int, 2> points_{};
  std::array<std::optional<std::vector<int>>, 2> lastAfter_;
  std::optional<Position> before_;  ///< before the last accepted move or pass
};

}  // namespace games
