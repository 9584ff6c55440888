#include "games/othello/othello.h"

#include <gmock/gmock.h>

#include "games/othello/othello_window.h"
#include "platform/random.h"
#include "platform/ui/driver.h"

namespace games {
namespace {

using testing::ElementsAre;
constexpr int W = Othello::kWhite;
constexpr int B = Othello::kBlack;

/// Move sequences of a given length from the start, a side without a move passing; a game that has ended counts once.
long perft(const Othello& board, int toMove, int depth) {
  if (depth == 0) return 1;
  if (board.over()) return 1;
  if (!board.canMove(toMove)) return perft(board, opponentIn(toMove), depth - 1);
  long count = 0;
  for (int x = 1; x <= board.size(); ++x) {
    for (int y = 1; y <= board.size(); ++y) {
      if (!board.allows({x, y}, toMove)) continue;
      Othello next = board;
      next.play({x, y}, toMove);
      count += perft(next, opponentIn(toMove), depth - 1);
    }
  }
  return count;
}

TEST(Othello, CountsTheKnownMoveSequencesOfTheEightByEightBoard) {
  const Othello start(8);
  const long expected[] = {1, 4, 12, 56, 244, 1396, 8200};
  for (int depth = 0; depth <= 6; ++depth) EXPECT_EQ(perft(start, W, depth), expected[depth]) << depth;
}

TEST(Othello, SetsUpTheFourDiscsInTheMiddle) {
  const struct {
    int size;
    int first;  // the column and row of the white disc at the top left
  } cases[] = {{6, 3}, {7, 3}, {8, 4}, {12, 6}, {13, 6}, {14, 7}, {3, 3}, {20, 7}};  // sizes outside 6..14 are clamped
  for (const auto& [size, first] : cases) {
    const Othello board(size);
    EXPECT_EQ(board.at({first, first}), W) << size;
    EXPECT_EQ(board.at({first + 1, first + 1}), W) << size;
    EXPECT_EQ(board.at({first, first + 1}), B) << size;
    EXPECT_EQ(board.at({first + 1, first}), B) << size;
    EXPECT_EQ(board.count(W) + board.count(B), 4) << size;
  }
}

TEST(Othello, TurnsWhatAMoveEncloses) {
  Othello board(8);
  // White's four moves at the start, each turning one disc.
  EXPECT_TRUE(board.allows({5, 3}, W));
  EXPECT_TRUE(board.allows({6, 4}, W));
  EXPECT_TRUE(board.allows({3, 5}, W));
  EXPECT_TRUE(board.allows({4, 6}, W));
  EXPECT_FALSE(board.allows({4, 4}, W));  // occupied
  EXPECT_FALSE(board.allows({3, 3}, W));  // touches only its own disc
  EXPECT_FALSE(board.allows({1, 1}, W));  // touches nothing
  EXPECT_FALSE(board.allows({0, 4}, W));  // off the board
  EXPECT_THAT(board.play({5, 3}, W), ElementsAre(Square{5, 4}));
  EXPECT_EQ(board.count(W), 4);
  EXPECT_EQ(board.count(B), 1);
  // Black on (6, 3) now encloses (5, 4) diagonally towards (4, 5), and nothing else.
  EXPECT_THAT(board.enclosed({6, 3}, B), ElementsAre(Square{5, 4}));
  EXPECT_THROW(board.play({1, 1}, B), std::logic_error);
}

TEST(Othello, TheComputerTakesTheMoveThatTurnsMostAndTheFirstOfEqualOnes) {
  Othello board(8);
  // At the start every move turns one disc: the first column by column is (3, 4) for black.
  EXPECT_EQ(board.greediestMove(B), (Square{3, 4}));
  board.play({5, 3}, W);
  board.play({6, 5}, B);  // turns (5, 5)
  const std::optional<Square> best = board.greediestMove(W);
  ASSERT_TRUE(best);
  int most = 0;
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) most = std::max(most, static_cast<int>(board.enclosed({x, y}, W).size()));
  }
  EXPECT_EQ(board.enclosed(*best, W).size(), static_cast<std::size_t>(most));
}

TEST(Othello, EndsWhenNeitherSideCanMove) {
  Othello board(6);
  // White takes black's only discs: after that black has none and nobody can move.
  board.play({3, 5}, W);  // turns (3, 4)
  EXPECT_FALSE(board.over());
  board.play({5, 3}, W);  // turns (4, 3)
  EXPECT_EQ(board.count(B), 0);
  EXPECT_TRUE(board.over());
  EXPECT_EQ(shareOf(board, W), 100);
  EXPECT_EQ(shareOf(board, B), 0);
}

TEST(Othello, ShareIsRoundedHalfToEven) {
  Othello board(8);
  board.play({5, 3}, W);  // 4 white, 1 black: 80 and 20
  EXPECT_EQ(shareOf(board, W), 80);
  EXPECT_EQ(shareOf(board, B), 20);
}

/// The greedy computer as black against a player who moves at random; every move it makes must be legal.
struct Score {
  int won = 0, drawn = 0, lost = 0;
};

Score playAgainstRandom(std::uint64_t seed, int games, int size) {
  platform::Random random(seed);
  Score score;
  for (int game = 0; game < games; ++game) {
    Othello board(size);
    for (int toMove = W; !board.over(); toMove = opponentIn(toMove)) {
      if (!board.canMove(toMove)) continue;
      std::optional<Square> move;
      if (toMove == B) {
        move = board.greediestMove(B);
      } else {
        std::vector<Square> moves;
        for (int x = 1; x <= size; ++x) {
          for (int y = 1; y <= size; ++y) {
            if (board.allows({x, y}, W)) moves.push_back({x, y});
          }
        }
        move = moves[static_cast<std::size_t>(random.below(static_cast<int>(moves.size())))];
      }
      EXPECT_TRUE(move && board.allows(*move, toMove));
      board.play(*move, toMove);
    }
    const int black = board.count(B), white = board.count(W);
    (black > white ? score.won : black == white ? score.drawn : score.lost)++;
  }
  return score;
}

TEST(Othello, TheComputerPlaysLegallyAndBeatsARandomPlayerMostly) {
  for (const std::uint64_t seed : {1u, 5u, 9u}) {
    const Score score = playAgainstRandom(seed, 30, 8);
    EXPECT_GT(score.won, score.lost) << seed;
  }
}

TEST(Tfothello, AnswersAMoveAndIgnoresClicksThatEncloseNothing) {
  ui::Driver driver;
  driver.open<Tfothello>();
  const ui::ControlInfo board = driver.info("Brett");
  const auto click = [&](int x, int y) {
    const int size = (std::min(board.size.width, board.size.height) - 32) / 12;
    driver.mouse("Brett", {(board.size.width - 12 * size) / 2 + (x - 1) * size + size / 2,
                           (board.size.height - 12 * size) / 2 + (y - 1) * size + size / 2});
  };
  const int whiteCount = driver.info("Spielfeld").number + 4, blackCount = whiteCount + 3;
  click(1, 1);  // encloses nothing: the computer does not move either
  EXPECT_EQ(driver.text(whiteCount), "2");
  EXPECT_EQ(driver.text(blackCount), "2");
  click(8, 6);  // turns (7, 6); each answer of black turns one disc back
  EXPECT_EQ(driver.text(whiteCount), "3");
  EXPECT_EQ(driver.text(blackCount), "3");
}

}  // namespace
}  // namespace games
