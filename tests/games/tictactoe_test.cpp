#include "games/tictactoe/tictactoe.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "games/tictactoe/tictactoe_window.h"
#include "platform/ui/driver.h"
#include "platform/ui/paint_box.h"

namespace games {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Result = TicTacToeResult;

constexpr char X = TicTacToe::kCross;
constexpr char O = TicTacToe::kCircle;

/// The number of games and of different positions met when every game is played on to its first line or a full
/// board: 255168 games and 5478 positions, the figures known for the game.
void countGames(const TicTacToe& board, char toMove, long& games, std::set<std::string>& positions) {
  positions.insert(board.cells);
  if (resultOf(board) != Result::Running) {
    ++games;
    return;
  }
  for (const int cell : board.freeCells()) countGames(board.with(cell, toMove), opponentOf(toMove), games, positions);
}

TEST(TicTacToe, CountsTheKnownNumbersOfGamesAndPositions) {
  long games = 0;
  std::set<std::string> positions;
  countGames({}, X, games, positions);
  EXPECT_EQ(games, 255168);
  EXPECT_EQ(positions.size(), 5478u);
}

TEST(TicTacToe, EndsAtALineOrAFullBoard) {
  const struct {
    std::string cells;
    Result result;
  } cases[] = {
      {"000000000", Result::Running},    {"111220000", Result::CrossWins},  // the left column
      {"102102100", Result::CrossWins},                                     // the top row: cells 1, 4, 7
      {"200020002", Result::CircleWins},                                    // the diagonal 1, 5, 9
      {"002020200", Result::CircleWins},                                    // the diagonal 3, 5, 7
      {"112221121", Result::Draw},                                          // full without a line
      {"121212211", Result::CrossWins},                                     // full with a line: the diagonal 1, 5, 9
      {"120120000", Result::Running},
  };
  for (const auto& [cells, result] : cases) EXPECT_EQ(resultOf({cells}), result) << cells;
}

TEST(TicTacToe, FollowsItsRulesInTheirOrder) {
  const struct {
    std::string cells;
    char own;
    std::optional<int> move;
  } cases[] = {
      {"220110000", O, 3},  // wins before it blocks
      {"220110000", X, 6},  // the cross wins in the middle column
      {"110020000", O, 3},  // blocks
      {"010100000", O, 1},  // guards corner 1 against the crosses on 2 and 4
      {"000001010", O, 9},  // corner 9 against 6 and 8
      {"000020001", O, 2},  // no guard for 5 and 9 when 5 is its own: builds beside its centre
      {"020000000", O, 5},  // the centre with its own 2 and an empty 8
      {"000000000", O, 5},  // the centre on an empty board
      {"121212210", O, 9},  // blocks the diagonal 1, 5, 9 on the last free cell
      {"121212212", O, std::nullopt},
  };
  for (const auto& [cells, own, move] : cases) EXPECT_EQ(ruleMove({cells}, own), move) << cells << " " << own;
}

TEST(TicTacToe, KnowsThePerfectReplies) {
  // With best play the game is a draw. After a corner only the centre holds the draw; after the centre every
  // corner; after an edge the centre, the two corners beside it and the opposite edge.
  EXPECT_EQ(perfectValue({}, X), 0);
  EXPECT_THAT(perfectMoves({"100000000"}, O), ElementsAre(5));
  EXPECT_THAT(perfectMoves({"000010000"}, O), ElementsAre(1, 3, 7, 9));
  EXPECT_THAT(perfectMoves({"010000000"}, O), ElementsAre(1, 3, 5, 8));
  EXPECT_EQ(perfectValue({"100020000"}, X), 0);
  EXPECT_EQ(perfectValue({"120000000"}, X), 1);  // a circle beside the cross's corner loses
}

TEST(TicTacToe, ReadsTheBookBySubstringAndSkipsOccupiedCandidates) {
  platform::Random random(1);
  const std::vector<std::string> book = {"100000000\t5", "000010000\t15", "120000000\t9"};
  EXPECT_EQ(bookMove(book, {"100000000"}, random), 5);
  EXPECT_EQ(bookMove(book, {"000010000"}, random), 1);  // 5 is taken
  EXPECT_EQ(bookMove(book, {"010000000"}, random), std::nullopt);
  EXPECT_EQ(bookMove({"bad line"}, {"000000000"}, random), std::nullopt);
}

/// Whether circle, moving by the book and the rules at full skill, loses no game whatever the cross plays. Every
/// candidate of the book is tried.
bool circleNeverLoses(const TicTacToe& board, char toMove, const std::vector<std::string>& book) {
  const Result result = resultOf(board);
  if (result != Result::Running) return result != Result::CrossWins;
  if (toMove == X) {
    return std::ranges::all_of(board.freeCells(),
                               [&](int cell) { return circleNeverLoses(board.with(cell, X), O, book); });
  }
  std::vector<int> moves;
  if (const auto line = std::ranges::find_if(book, [&](const auto& l) { return l.starts_with(board.cells); });
      line != book.end()) {
    for (const char digit : line->substr(10)) moves.push_back(digit - '0');
  } else if (const std::optional<int> rule = ruleMove(board, O)) {
    moves = {*rule};
  } else {
    moves = board.freeCells();
  }
  return std::ranges::all_of(moves, [&](int cell) { return circleNeverLoses(board.with(cell, O), X, book); });
}

TEST(TicTacToe, TheBookMakesTheRulesUnbeatable) {
  const std::vector<std::string> book = computeOpeningBook();
  EXPECT_FALSE(book.empty());
  EXPECT_TRUE(circleNeverLoses({}, X, book));
  EXPECT_TRUE(circleNeverLoses({}, O, book));
  // The rules alone can be beaten.
  EXPECT_FALSE(circleNeverLoses({}, X, {}));
}

struct Score {
  int won = 0, drawn = 0, lost = 0;
};

/// Games of the computer as circle against a player who moves at random; the computer's moves must be legal.
Score playAgainstRandom(int skill, std::uint64_t seed, int games, const std::vector<std::string>& book) {
  platform::Random random(seed);
  Score score;
  for (int game = 0; game < games; ++game) {
    TicTacToe board;
    char mover = game % 2 == 0 ? X : O;
    while (resultOf(board) == Result::Running) {
      const std::optional<int> cell =
          mover == O ? computerMove(board, O, skill, book, random) : randomMove(board, random);
      EXPECT_TRUE(cell && board.isFree(*cell)) << board.cells;
      if (!cell || !board.isFree(*cell)) return score;
      board = board.with(*cell, mover);
      mover = opponentOf(mover);
    }
    const Result result = resultOf(board);
    (result == Result::CircleWins ? score.won : result == Result::Draw ? score.drawn : score.lost)++;
  }
  return score;
}

TEST(TicTacToe, PlaysLegallyAndAtFullSkillNeverLosesToARandomPlayer) {
  const std::vector<std::string> book = computeOpeningBook();
  for (const std::uint64_t seed : {1u, 7u, 42u}) {
    const Score perfect = playAgainstRandom(100, seed, 100, book);
    EXPECT_EQ(perfect.lost, 0) << seed;
    EXPECT_GT(perfect.won, 50) << seed;
    const Score careless = playAgainstRandom(0, seed, 100, book);
    EXPECT_EQ(careless.won + careless.drawn + careless.lost, 100);
    EXPECT_LT(careless.won, perfect.won) << seed;
  }
}

/// The colour at the middle of a cell of the board, and beside it where a circle runs.
struct CellColors {
  ui::Color middle, ring;
};

CellColors colorsOf(ui::Driver& driver, base::Cell cell) {
  const ui::ControlInfo board = driver.info("Brett");
  const int size = (std::min(board.size.width, board.size.height) - 64) / 3;
  const ui::Point middle{(board.size.width - 3 * size) / 2 + cell.column * size + size / 2,
                         (board.size.height - 3 * size) / 2 + cell.row * size + size / 2};
  const ui::Canvas& canvas = static_cast<ui::PaintBox*>(board.control)->canvas();
  return {canvas.pixel(middle.x, middle.y), canvas.pixel(middle.x + size / 3, middle.y)};
}

void clickCell(ui::Driver& driver, base::Cell cell) {
  const ui::ControlInfo board = driver.info("Brett");
  const int size = (std::min(board.size.width, board.size.height) - 64) / 3;
  driver.mouse("Brett", {(board.size.width - 3 * size) / 2 + cell.column * size + size / 2,
                         (board.size.height - 3 * size) / 2 + cell.row * size + size / 2});
}

TEST(TicTacToe, AgainstItselfAtFullSkillDrawsEveryGame) {
  const std::vector<std::string> book = computeOpeningBook();
  platform::Random random(3);
  for (int game = 0; game < 200; ++game) {
    TicTacToe board;
    for (char mover = O; resultOf(board) == Result::Running; mover = opponentOf(mover)) {
      board = board.with(*computerMove(board, mover, 100, book, random), mover);
    }
    EXPECT_EQ(resultOf(board), Result::Draw) << board.cells;
  }
}

TEST(Tftictac, TakesNoClickWhileTheComputerIsToMove) {
  constexpr ui::Color kNavy{0, 0, 128}, kRed{255, 0, 0};
  ui::Driver driver;
  driver.open<Tftictac>();
  EXPECT_EQ(driver.text(12), "Sie sind am Zug.");
  clickCell(driver, {0, 0});
  clickCell(driver, {0, 1});  // the computer's turn
  EXPECT_EQ(driver.text(12), "Der Computer zieht.");
  driver.tick();
  EXPECT_EQ(driver.text(12), "Sie sind am Zug.");
  EXPECT_EQ(colorsOf(driver, {0, 0}).middle, kNavy);
  EXPECT_NE(colorsOf(driver, {0, 1}).middle, kNavy);
  EXPECT_EQ(colorsOf(driver, {1, 1}).ring, kRed);  // the one reply to a corner that does not lose
}

}  // namespace
}  // namespace games
