#include "games/draughts/draughts.h"

#include <gmock/gmock.h>

#include "games/draughts/draughts_window.h"
#include "platform/ui/driver.h"

namespace games {
namespace {

using Board = DraughtsBoard;
using Square = DraughtsMove::Square;
constexpr int White = Board::kWhite;
constexpr int Blue = Board::kBlue;

long perft(const Board& board, int side, int depth) {
  if (depth == 0) return 1;
  long count = 0;
  for (const DraughtsMove& move : draughtsMoves(board, side)) {
    Board next = board;
    makeMove(next, move);
    count += perft(next, opponentSide(side), depth - 1);
  }
  return count;
}

TEST(Draughts, CountsTheKnownMoveSequencesFromTheStart) {
  // The published counts of 8 × 8 draughts with men that capture forward only: no kings and no choice between
  // captures of different lengths arise this early.
  const long expected[] = {1, 7, 49, 302, 1469, 7361};
  for (int depth = 0; depth <= 5; ++depth) EXPECT_EQ(perft(Board::start(), White, depth), expected[depth]) << depth;
}

TEST(Draughts, CaptureIsCompulsoryAndOnlyTheLongestCounts) {
  Board board = Board::empty();
  board.at(2, 1) = Board::kWhiteMan;  // can take (3, 2), then (5, 4)
  board.at(3, 2) = Board::kBlueMan;
  board.at(5, 4) = Board::kBlueMan;
  board.at(6, 1) = Board::kWhiteMan;  // can take (7, 2) once
  board.at(7, 2) = Board::kBlueMan;
  board.at(8, 7) = Board::kBlueMan;
  const std::vector<DraughtsMove> moves = draughtsMoves(board, White);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_TRUE(moves[0].capture);
  EXPECT_THAT(moves[0].path, testing::ElementsAre(Square{2, 1}, Square{4, 3}, Square{6, 5}));
  makeMove(board, moves[0]);
  EXPECT_EQ(board.at(3, 2), Board::kEmpty);
  EXPECT_EQ(board.at(5, 4), Board::kEmpty);
  EXPECT_EQ(board.at(6, 5), Board::kWhiteMan);
}

TEST(Draughts, MenNeverCaptureBackwardsAndAreCrownedOnTheFarRow) {
  Board board = Board::empty();
  board.at(4, 5) = Board::kWhiteMan;
  board.at(5, 4) = Board::kBlueMan;  // behind the white man: no capture
  board.at(5, 6) = Board::kBlueMan;  // ahead: captured, landing on (6, 7)
  board.at(6, 7) = Board::kEmpty;
  std::vector<DraughtsMove> moves = draughtsMoves(board, White);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_THAT(moves[0].path, testing::ElementsAre(Square{4, 5}, Square{6, 7}));
  board = Board::empty();
  board.at(3, 6) = Board::kWhiteMan;
  board.at(4, 7) = Board::kBlueMan;
  moves = draughtsMoves(board, White);
  ASSERT_EQ(moves.size(), 1u);
  makeMove(board, moves[0]);
  EXPECT_EQ(board.at(5, 8), Board::kWhiteKing);
}

TEST(Draughts, KingsFlyAndLandDirectlyBehindWhatTheyTake) {
  Board board = Board::empty();
  board.at(1, 2) = Board::kWhiteKing;
  EXPECT_EQ(draughtsMoves(board, White).size(), 7u);  // the long diagonal up to (7, 8), and (2, 1)
  board.at(5, 6) = Board::kBlueMan;
  std::vector<DraughtsMove> moves = draughtsMoves(board, White);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_THAT(moves[0].path, testing::ElementsAre(Square{1, 2}, Square{6, 7}));
  board.at(6, 7) = Board::kBlueMan;  // two in a row cannot be jumped
  moves = draughtsMoves(board, White);
  EXPECT_TRUE(std::ranges::none_of(moves, &DraughtsMove::capture));
}

TEST(Draughts, EndsWhenASideCannotMove) {
  Board board = Board::empty();
  board.at(2, 1) = Board::kWhiteMan;
  EXPECT_TRUE(draughtsOver(board));  // blue has no pieces
  EXPECT_GT(-draughtsValue(board), 20000 - 200);
  EXPECT_FALSE(draughtsOver(Board::start()));
  // Start: blue 12 men at 70 plus row bonus, 7 moves at 30; white the same at 80 and 7 moves at 40.
  int expected = 7 * 30 - 7 * 40;
  for (int y = 1; y <= 3; ++y) expected -= 4 * (80 + std::array{0, 0, 0, 2}[static_cast<std::size_t>(y)]);
  for (int y = 6; y <= 8; ++y) expected += 4 * (70 + std::array{0, 2, 0, 0}[static_cast<std::size_t>(9 - y)]);
  EXPECT_EQ(draughtsValue(Board::start()), expected);
}

TEST(Draughts, TheComputerTakesItsOnlyMoveAndPlaysAtRandomAtFirst) {
  platform::Random random(3);
  Board board = Board::empty();
  board.at(5, 6) = Board::kBlueMan;
  board.at(4, 5) = Board::kWhiteMan;
  board.at(7, 2) = Board::kWhiteMan;
  const std::optional<DraughtsMove> only = draughtsComputerMove(board, 10, 3, random);
  ASSERT_TRUE(only);
  EXPECT_THAT(only->path, testing::ElementsAre(Square{5, 6}, Square{3, 4}));
  // Early moves are drawn at random but legal.
  for (int round = 0; round < 20; ++round) {
    const std::optional<DraughtsMove> early = draughtsComputerMove(Board::start(), 1, 6, random);
    ASSERT_TRUE(early);
    EXPECT_THAT(draughtsMoves(Board::start(), Blue), testing::Contains(*early));
  }
}

struct Score {
  int won = 0, lost = 0;
};

/// Games of blue at `strength` against moves drawn at random, white beginning.
Score againstRandom(int strength, int games, std::uint32_t seed) {
  platform::Random random(seed);
  Score score;
  for (int game = 0; game < games; ++game) {
    Board board = Board::start();
    int side = White;
    for (int ply = 0; ply < 200 && !draughtsOver(board); ++ply, side = opponentSide(side)) {
      const std::vector<DraughtsMove> moves = draughtsMoves(board, side);
      const DraughtsMove move = side == Blue
                                    ? *draughtsComputerMove(board, ply / 2 + 1, strength, random)
                                    : moves[static_cast<std::size_t>(random.below(static_cast<int>(moves.size())))];
      EXPECT_THAT(moves, testing::Contains(move));
      makeMove(board, move);
    }
    if (draughtsMoves(board, White).empty()) ++score.won;
    if (draughtsMoves(board, Blue).empty()) ++score.lost;
  }
  return score;
}

TEST(Draughts, TheComputerPlaysLegallyAndBeatsARandomPlayer) {
  for (const int strength : {2, 4}) {
    const Score score = againstRandom(strength, 20, 8);
    EXPECT_GE(score.won, 18) << strength;
    EXPECT_EQ(score.lost, 0) << strength;
  }
}

TEST(Draughts, MobilityCountsPlainMovesNotTheForcedCapture) {
  // White must take (4, 5), so it has one legal move but two plain ones: (3, 4)-(2, 5) and (2, 3)-(1, 4); blue has
  // the plain move (4, 5)-(5, 4). Blue: 30 · 1 + a man on its fourth row, 74; white: 40 · 2 + 84 + 82.
  Board board = Board::empty();
  board.at(3, 4) = Board::kWhiteMan;
  board.at(2, 3) = Board::kWhiteMan;
  board.at(4, 5) = Board::kBlueMan;
  ASSERT_EQ(draughtsMoves(board, White).size(), 1u);
  EXPECT_EQ(draughtsValue(board), 30 + 74 - (80 + 84 + 82));
}

TEST(TTDame, TakesADraggedMoveAnswersItAndTakesBothBack) {
  ui::Driver driver;
  driver.open<TTDame>();
  const ui::ControlInfo board = driver.info("Brett");
  const int size = (std::min(board.size.width, board.size.height) - 56) / 8;
  const auto middle = [&](int x, int y) {
    return ui::Point{(board.size.width - 8 * size) / 2 + (x - 1) * size + size / 2,
                     (board.size.height - 8 * size) / 2 + (y - 1) * size + size / 2};
  };
  driver.drag("Brett", middle(2, 3), middle(2, 4));  // not a dark square: refused
  EXPECT_THAT(driver.items("Zugfolge"), testing::IsEmpty());
  driver.drag("Brett", middle(2, 3), middle(3, 4));
  const std::vector<std::string> lines = driver.items("Zugfolge");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "  1 : Weiß B3 - C4");
  EXPECT_THAT(lines[1], testing::StartsWith("  2 : Blau "));
  driver.click("Zurück");
  EXPECT_THAT(driver.items("Zugfolge"), testing::IsEmpty());
  EXPECT_TRUE(driver.has("Spieler A zieht"));
  driver.drag("Brett", middle(2, 3), middle(3, 4));  // the start position again
  EXPECT_EQ(driver.items("Zugfolge").size(), 2u);
}

}  // namespace
}  // namespace games
