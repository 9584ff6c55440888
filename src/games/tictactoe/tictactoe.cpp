#include "games/tictactoe/tictactoe.h"

#include <algorithm>
#include <set>

namespace games {
namespace {

using Board = TicTacToe;

/// A corner is taken when the opponent holds one of these pairs, before a fork through it can be set up.
struct CornerGuard {
  int corner;
  std::vector<std::array<int, 2>> pairs;
};

const std::array<CornerGuard, 4> kCornerGuards{{
    {1, {{2, 4}, {2, 7}, {4, 3}}},
    {3, {{2, 6}, {2, 9}, {6, 1}, {5, 9}}},
    {7, {{4, 8}, {1, 8}, {4, 9}}},
    {9, {{6, 8}, {3, 8}, {6, 7}}},
}};

/// Whether `cell` lies on a line whose other two cells are `first` and `second`, in either order.
bool completesLine(const Board& board, int cell, char first, char second) {
  return std::ranges::any_of(Board::kLines, [&](const auto& line) {
    if (std::ranges::find(line, cell) == line.end()) return false;
    std::string others;
    for (const int other : line) {
      if (other != cell) others += board.at(other);
    }
    return others == std::string{first, second} || others == std::string{second, first};
  });
}

std::optional<int> firstFree(const Board& board, std::initializer_list<int> order, auto&& wanted) {
  for (const int cell : order) {
    if (board.isFree(cell) && wanted(cell)) return cell;
  }
  return std::nullopt;
}

constexpr std::initializer_list<int> kAllCells = {1, 2, 3, 4, 5, 6, 7, 8, 9};

std::optional<int> winOrBlock(const Board& board, char symbol) {
  return firstFree(board, kAllCells, [&](int cell) { return completesLine(board, cell, symbol, symbol); });
}

std::optional<int> cornerGuard(const Board& board, char opponent) {
  for (const CornerGuard& guard : kCornerGuards) {
    if (!board.isFree(guard.corner)) continue;
    for (const auto& [a, b] : guard.pairs) {
      if (board.at(a) == opponent && board.at(b) == opponent) return guard.corner;
    }
  }
  return std::nullopt;
}

std::optional<int> centreBuild(const Board& board, char own) {
  if (!board.isFree(5)) return std::nullopt;
  for (const auto& [a, b] : {std::array{2, 8}, std::array{4, 6}}) {
    const std::string pair{board.at(a), board.at(b)};
    if (pair == std::string{own, Board::kEmpty} || pair == std::string{Board::kEmpty, own}) return 5;
  }
  return std::nullopt;
}

std::optional<int> build(const Board& board, char own) {
  return firstFree(board, {1, 2, 3, 4, 6, 7, 8, 9},
                   [&](int cell) { return completesLine(board, cell, own, Board::kEmpty); });
}

/// Every position of a running game, from `board` on with `toMove` to move, in which `symbol` is to move.
void collectPositions(const Board& board, char toMove, char symbol, std::set<std::string>& found) {
  if (resultOf(board) != TicTacToeResult::Running) return;
  if (toMove == symbol && !found.insert(board.cells).second) return;
  for (const int cell : board.freeCells())
    collectPositions(board.with(cell, toMove), opponentOf(toMove), symbol, found);
}

}  // namespace

bool TicTacToe::holdsLine(char symbol) const {
  return std::ranges::any_of(kLines, [&](const auto& line) {
    return std::ranges::all_of(line, [&](int cell) { return at(cell) == symbol; });
  });
}

std::vector<int> TicTacToe::freeCells() const {
  std::vector<int> cells;
  for (const int cell : kAllCells) {
    if (isFree(cell)) cells.push_back(cell);
  }
  return cells;
}

TicTacToe TicTacToe::with(int cell, char symbol) const {
  TicTacToe next = *this;
  next.cells[cell - 1] = symbol;
  return next;
}

TicTacToeResult resultOf(const TicTacToe& board) {
  if (board.holdsLine(TicTacToe::kCross)) return TicTacToeResult::CrossWins;
  if (board.holdsLine(TicTacToe::kCircle)) return TicTacToeResult::CircleWins;
  return board.full() ? TicTacToeResult::Draw : TicTacToeResult::Running;
}

std::optional<int> ruleMove(const TicTacToe& board, char own) {
  const char opponent = opponentOf(own);
  for (const auto& rule : {winOrBlock(board, own), winOrBlock(board, opponent), cornerGuard(board, opponent),
                           centreBuild(board, own), build(board, own)}) {
    if (rule) return rule;
  }
  if (board.isFree(5)) return 5;
  return std::nullopt;
}

std::optional<int> randomMove(const TicTacToe& board, platform::Random& random) {
  const std::vector<int> cells = board.freeCells();
  if (cells.empty()) return std::nullopt;
  return cells[static_cast<std::size_t>(random.below(static_cast<int>(cells.size())))];
}

std::optional<int> bookMove(const std::vector<std::string>& book, const TicTacToe& board, platform::Random& random) {
  const auto line = std::ranges::find_if(
      book, [&](const std::string& entry) { return entry.find(board.cells) != std::string::npos; });
  if (line == book.end()) return std::nullopt;
  const std::size_t tab = line->find('\t');
  if (tab == std::string::npos) return std::nullopt;
  std::vector<int> candidates;
  for (const char digit : line->substr(tab + 1)) {
    if (digit >= '1' && digit <= '9' && board.isFree(digit - '0')) candidates.push_back(digit - '0');
  }
  if (candidates.empty()) return std::nullopt;
  return candidates[static_cast<std::size_t>(random.below(static_cast<int>(candidates.size())))];
}

std::optional<int> computerMove(const TicTacToe& board, char own, int skill, const std::vector<std::string>& book,
                                platform::Random& random) {
  if (const std::optional<int> cell = bookMove(book, board, random)) return cell;
  if (skill / 100.0 < random.real()) return randomMove(board, random);
  if (const std::optional<int> cell = ruleMove(board, own)) return cell;
  return randomMove(board, random);
}

int perfectValue(const TicTacToe& board, char toMove) {
  switch (resultOf(board)) {
    case TicTacToeResult::CrossWins: return toMove == TicTacToe::kCross ? 1 : -1;
    case TicTacToeResult::CircleWins: return toMove == TicTacToe::kCircle ? 1 : -1;
    case TicTacToeResult::Draw: return 0;
    case TicTacToeResult::Running: break;
  }
  int best = -1;
  for (const int cell : board.freeCells()) {
    best = std::max(best, -perfectValue(board.with(cell, toMove), opponentOf(toMove)));
    if (best == 1) break;
  }
  return best;
}

std::vector<int> perfectMoves(const TicTacToe& board, char toMove) {
  const int value = perfectValue(board, toMove);
  std::vector<int> moves;
  for (const int cell : board.freeCells()) {
    if (-perfectValue(board.with(cell, toMove), opponentOf(toMove)) == value) moves.push_back(cell);
  }
  return moves;
}

std::vector<std::string> computeOpeningBook() {
  // The user or the computer begins against the user; the circle begins when the computer plays itself. The three
  // kinds of position differ in their numbers of crosses and circles, so one book serves them all.
  const struct {
    char first, symbol;
  } kinds[] = {{TicTacToe::kCross, TicTacToe::kCircle},
               {TicTacToe::kCircle, TicTacToe::kCircle},
               {TicTacToe::kCircle, TicTacToe::kCross}};
  std::vector<std::string> book;
  for (const auto& [first, symbol] : kinds) {
    std::set<std::string> positions;
    collectPositions({}, first, symbol, positions);
    for (const std::string& cells : positions) {
      const TicTacToe board{cells};
      const std::vector<int> best = perfectMoves(board, symbol);
      const std::optional<int> rule = ruleMove(board, symbol);
      // Without a rule the move is random, which may throw the game away.
      const bool rulesSuffice =
          rule ? std::ranges::find(best, *rule) != best.end() : best.size() == board.freeCells().size();
      if (rulesSuffice) continue;
      std::string line = cells + '\t';
      for (const int cell : best) line += static_cast<char>('0' + cell);
      book.push_back(line);
    }
  }
  return book;
}

}  // namespace games
