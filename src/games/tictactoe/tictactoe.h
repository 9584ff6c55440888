#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"

namespace games {

/// A position of tic-tac-toe as nine characters, "0" empty, "1" cross, "2" circle. Cells are numbered 1 to 9 by
/// columns: 1, 2, 3 are the left column from top to bottom, 7, 8, 9 the right one.
struct TicTacToe {
  static constexpr char kEmpty = '0';
  static constexpr char kCross = '1';
  static constexpr char kCircle = '2';
  static constexpr std::array<std::array<int, 3>, 8> kLines{
      {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}}};

  std::string cells = "000000000";

  char at(int cell) const { return cells[cell - 1]; }
  bool isFree(int cell) const { return cell >= 1 && cell <= 9 && at(cell) == kEmpty; }
  bool full() const { return cells.find(kEmpty) == std::string::npos; }
  bool holdsLine(char symbol) const;
  std::vector<int> freeCells() const;
  /// The position after `symbol` is put on the free cell.
  TicTacToe with(int cell, char symbol) const;
};

enum class TicTacToeResult { Running, CrossWins, CircleWins, Draw };

/// A game ends at the first completed line, or when the board is full.
TicTacToeResult resultOf(const TicTacToe& board);

constexpr char opponentOf(char symbol) { return symbol == TicTacToe::kCross ? TicTacToe::kCircle : TicTacToe::kCross; }

/// The fixed move rules, in their order: win, block, guard the corners against a fork, build through the centre, build,
/// take the centre. None when no rule gives a cell.
std::optional<int> ruleMove(const TicTacToe& board, char own);

/// A free cell drawn uniformly; none on a full board.
std::optional<int> randomMove(const TicTacToe& board, platform::Random& random);

/// The opening book: the first line that contains the position gives one of the candidate cells after its tab.
/// Candidates that are no free cell are skipped.
std::optional<int> bookMove(const std::vector<std::string>& book, const TicTacToe& board, platform::Random& random);

/// The computer's move for `own` at a skill of 0 to 100 per cent: the book first, then with the skill's probability
/// the rules, otherwise a random cell.
std::optional<int> computerMove(const TicTacToe& board, char own, int skill, const std::vector<std::string>& book,
                                platform::Random& random);

/// The value of the position for `toMove` with best play on both sides: 1 won, 0 drawn, -1 lost.
int perfectValue(const TicTacToe& board, char toMove);
/// The free cells that keep the perfect value for `toMove`.
std::vector<int> perfectMoves(const TicTacToe& board, char toMove);

/// The book that the game ships: for each position that the computer can meet, against the user or itself, where the
/// rules at full skill lead to a worse end than perfect play, the perfect moves.
std::vector<std::string> computeOpeningBook();

}  // namespace games
