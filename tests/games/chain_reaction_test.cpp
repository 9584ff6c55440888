#include "games/chainreaction/chain_reaction.h"

#include <gmock/gmock.h>

#include "games/chainreaction/chain_reaction_window.h"
#include "platform/ui/driver.h"

namespace games {
namespace {

using Place = ChainReaction::Place;

/// Plays the cells in turn, the players taking turns as the game passes them on.
ChainReaction played(int size, int players, std::initializer_list<std::pair<int, int>> cells) {
  ChainReaction game(size, players);
  for (const auto& [column, row] : cells) {
    EXPECT_TRUE(game.allows(column, row)) << column << "," << row;
    game.play(column, row);
  }
  return game;
}

int ballsOnBoard(const ChainReaction& game) {
  int balls = 0;
  for (int player = 1; player <= 6; ++player) balls += game.ballsOf(player);
  return balls;
}

TEST(ChainReaction, CellsHoldAsManyBallsAsTheyHaveNeighbours) {
  const ChainReaction game(5, 2);
  EXPECT_EQ(game.capacity(1, 1), 2);
  EXPECT_EQ(game.capacity(5, 5), 2);
  EXPECT_EQ(game.capacity(3, 1), 3);
  EXPECT_EQ(game.capacity(1, 4), 3);
  EXPECT_EQ(game.capacity(3, 3), 4);
}

TEST(ChainReaction, ACornerBurstsAtItsSecondBall) {
  // Player 1 in the corner, player 2 elsewhere, player 1 in the corner again.
  const ChainReaction game = played(5, 2, {{1, 1}, {5, 5}, {1, 1}});
  EXPECT_EQ(game.at(1, 1).balls, 0);
  EXPECT_EQ(game.at(1, 1).owner, 0);
  EXPECT_EQ(game.at(2, 1).balls, 1);
  EXPECT_EQ(game.at(2, 1).owner, 1);
  EXPECT_EQ(game.at(1, 2).balls, 1);
  EXPECT_EQ(game.toMove(), 2);
}

TEST(ChainReaction, AChainTakesOverTheNeighboursWithTheirBalls) {
  // Player 2 has two balls on (2, 1) next to player 1's corner; the corner bursts into it, which then bursts too.
  const ChainReaction game = played(5, 2, {{1, 1}, {2, 1}, {4, 4}, {2, 1}, {1, 1}});
  // (1, 1) gave (2, 1) its third ball: (2, 1) burst into (1, 1), (3, 1) and (2, 2).
  EXPECT_EQ(game.at(2, 1).balls, 0);
  EXPECT_EQ(game.at(1, 1), (Place{1, 1}));
  EXPECT_EQ(game.at(3, 1), (Place{1, 1}));
  EXPECT_EQ(game.at(2, 2), (Place{1, 1}));
  EXPECT_EQ(game.at(1, 2), (Place{1, 1}));
  EXPECT_EQ(game.cellsOf(2), 0);
  EXPECT_EQ(ballsOnBoard(game), 5);  // a chain only moves balls
}

TEST(ChainReaction, AnEdgeBurstsAtItsThirdBallAndAnInnerCellAtItsFourth) {
  const ChainReaction edge = played(5, 2, {{3, 1}, {5, 5}, {3, 1}, {5, 4}, {3, 1}});
  EXPECT_EQ(edge.at(3, 1).balls, 0);
  EXPECT_EQ(edge.at(2, 1), (Place{1, 1}));
  EXPECT_EQ(edge.at(4, 1), (Place{1, 1}));
  EXPECT_EQ(edge.at(3, 2), (Place{1, 1}));
  const ChainReaction inner = played(5, 2, {{3, 3}, {1, 5}, {3, 3}, {2, 5}, {3, 3}, {1, 4}, {3, 3}});
  EXPECT_EQ(inner.at(3, 3).balls, 0);
  for (const auto& [c, r] : {std::pair{2, 3}, std::pair{4, 3}, std::pair{3, 2}, std::pair{3, 4}}) {
    EXPECT_EQ(inner.at(c, r), (Place{1, 1})) << c << "," << r;
  }
}

TEST(ChainReaction, PlayersLeaveOnlyAfterTheFirstRoundAndTheLastOneWins) {
  ChainReaction game(5, 3);
  EXPECT_FALSE(game.play(1, 1));  // 1
  EXPECT_FALSE(game.play(2, 1));  // 2, beside the corner
  EXPECT_FALSE(game.play(5, 5));  // 3
  // Player 1's second corner ball bursts and takes (2, 1): player 2 owns nothing, but the first round is just over.
  EXPECT_FALSE(game.play(1, 1));
  EXPECT_EQ(game.cellsOf(2), 0);
  EXPECT_FALSE(game.inGame(2));
  EXPECT_EQ(game.toMove(), 3);
  EXPECT_FALSE(game.play(5, 5));  // player 3's corner bursts
  EXPECT_EQ(game.toMove(), 1);
  EXPECT_FALSE(game.allows(5, 4));  // player 3's
}

TEST(ChainReaction, WinsWhenOneOwnerIsLeft) {
  ChainReaction game(5, 2);
  game.play(1, 1);
  game.play(2, 1);
  EXPECT_EQ(game.play(1, 1), 1);  // takes player 2's only cell after the first round
  EXPECT_EQ(game.toMove(), 1);    // the winner keeps the turn
}

TEST(ChainReaction, AChainThatCannotRestEndsWithTheWholeBoardTheMover) {
  // One player's balls only: fill every cell to one below its capacity, then add one more anywhere. With as many balls
  // as the board holds at rest plus one, the chain can never stop, and it ends when the mover owns everything.
  ChainReaction game(5, 2);
  const auto toOne = [&](int column, int row, int balls) {
    for (int ball = 0; ball < balls; ++ball) {
      while (game.toMove() != 1) game.pass();
      game.play(column, row);
    }
  };
  for (int column = 1; column <= 5; ++column) {
    for (int row = 1; row <= 5; ++row) toOne(column, row, game.capacity(column, row) - 1);
  }
  const int before = ballsOnBoard(game);
  while (game.toMove() != 1) game.pass();
  EXPECT_EQ(game.play(3, 3), 1);
  EXPECT_EQ(ballsOnBoard(game), before + 1);
  EXPECT_EQ(game.cellsOf(1) + game.cellsOf(0), 25);
}

TEST(ChainReaction, TheComputerTakesOneOfItsFullestCellsOrPassesWithoutOne) {
  platform::Random random(2);
  ChainReaction game(5, 2);
  game.play(3, 3);
  game.play(1, 5);  // player 2
  game.play(3, 3);  // player 1: two balls
  game.play(1, 5);  // player 2's corner bursts into (1, 4) and (2, 5)
  game.play(4, 4);
  const auto choice = game.computerChoice(random);
  ASSERT_TRUE(choice);
  EXPECT_EQ(game.at(choice->first, choice->second).owner, 2);
}

TEST(Tnkette, WithComputerPlayersOneClickMakesEveryonesMove) {
  ui::Driver driver;
  driver.open<Tnkette>();
  driver.click("Computergegner");
  const ui::ControlInfo board = driver.info("Brett");
  const int size = (std::min(board.size.width, board.size.height) - 72) / 15;
  driver.mouse("Brett",
               {(board.size.width - 15 * size) / 2 + size / 2, (board.size.height - 15 * size) / 2 + size / 2});
  int placed = 0;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.kind == ui::ControlKind::Label && control.content != "---" && control.caption == "1") ++placed;
  }
  EXPECT_EQ(placed, 4);  // one ball for each of the four players
}

}  // namespace
}  // namespace games
