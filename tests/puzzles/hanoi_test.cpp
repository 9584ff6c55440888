#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "puzzles/hanoi/towers.h"

namespace puzzles {
namespace {

using testing::ElementsAre;

std::vector<std::string> played(TowerKind kind, int discs) {
  std::vector<std::string> moves;
  solveTowers(kind, discs, [&](TowerMove move) {
    moves.push_back(moveText(move));
    return true;
  });
  return moves;
}

/// Plays the solution on the pegs, refusing an illegal move, and returns the towers at the end and the moves made.
std::pair<Towers, long long> playedOut(TowerKind kind, int discs) {
  Towers towers(kind, discs);
  long long count = 0;
  solveTowers(kind, discs, [&](TowerMove move) {
    EXPECT_TRUE(towers.move(move)) << "move " << count + 1;
    ++count;
    return true;
  });
  return {towers, count};
}

// The Frame–Stewart number by its definition: park k discs with four pegs, move the rest with three, fetch the k.
double frameStewart(int discs) {
  static std::vector<double> known = {0, 1};
  while (static_cast<int>(known.size()) <= discs) {
    const int n = static_cast<int>(known.size());
    double best = HUGE_VAL;
    for (int k = 1; k < n; ++k) best = std::min(best, 2 * known[k] + std::ldexp(1.0, n - k) - 1);
    known.push_back(best);
  }
  return known[discs];
}

TEST(Towers, MovesSmallerDiscsOntoLargerOnes) {
  Towers towers(TowerKind::ThreePegs, 3);
  EXPECT_FALSE(towers.move({0, 0}));
  EXPECT_FALSE(towers.move({1, 2}));  // from an empty peg
  EXPECT_TRUE(towers.move({0, 2}));
  EXPECT_FALSE(towers.move({0, 2}));  // the middle disc onto the smallest
  EXPECT_THAT(towers.peg(2), ElementsAre(3));

  Towers coloured(TowerKind::ThreeColours, 3);
  EXPECT_TRUE(coloured.move({0, 1}));   // onto a disc of the same size
  EXPECT_FALSE(coloured.move({0, 2}));  // the middle disc of A onto the smallest of C
  EXPECT_THROW(Towers(TowerKind::ThreeColours, 13), std::invalid_argument);
}

TEST(Towers, CountsTheFewestMoves) {
  EXPECT_EQ(movesText(minimalMoves(TowerKind::ThreePegs, 29)), "536870911");
  EXPECT_THAT(movesText(minimalMoves(TowerKind::ThreePegs, 30)), testing::MatchesRegex("1[.,]07 Md\\."));
  EXPECT_THAT(movesText(minimalMoves(TowerKind::ThreePegs, 36)), testing::MatchesRegex("68[.,]72 Md\\."));
  for (int discs = 3; discs <= 36; ++discs) {
    EXPECT_EQ(minimalMoves(TowerKind::FourPegs, discs), frameStewart(discs)) << discs;
  }
  EXPECT_EQ(minimalMoves(TowerKind::FourPegs, 6), 17);
  EXPECT_EQ(minimalMoves(TowerKind::FourPegs, 36), 1793);
}

TEST(SolveTowers, PlaysTheKnownShortestSolutions) {
  EXPECT_THAT(played(TowerKind::ThreePegs, 3),
              ElementsAre("A nach C", "A nach B", "C nach B", "A nach C", "B nach A", "B nach C", "A nach C"));
  EXPECT_THAT(played(TowerKind::FourPegs, 3), ElementsAre("A nach B", "A nach C", "A nach D", "C nach D", "B nach D"));
  for (const int discs : {3, 10, 18}) {
    const auto [towers, count] = playedOut(TowerKind::ThreePegs, discs);
    EXPECT_EQ(count, std::ldexp(1.0, discs) - 1);
    EXPECT_EQ(static_cast<int>(towers.peg(2).size()), discs);
  }
  for (int discs = 3; discs <= 36; ++discs) {
    const auto [towers, count] = playedOut(TowerKind::FourPegs, discs);
    EXPECT_EQ(count, frameStewart(discs)) << discs;
    EXPECT_EQ(static_cast<int>(towers.peg(3).size()), discs) << discs;
  }
}

TEST(SolveTowers, MovesEachColouredTowerOnePegToTheRight) {
  for (int discs = 3; discs <= Towers::kMaxColouredDiscs; ++discs) {
    const auto [towers, count] = playedOut(TowerKind::ThreeColours, discs);
    EXPECT_EQ(count, minimalMoves(TowerKind::ThreeColours, discs)) << discs;
    for (int peg = 0; peg < 3; ++peg) {
      const std::vector<int>& discsThere = towers.peg(peg);
      ASSERT_EQ(static_cast<int>(discsThere.size()), discs) << discs;
      for (int i = 0; i < discs; ++i) {
        EXPECT_EQ(discsThere[i], 100 * ((peg + 2) % 3) + i + 1) << discs << " peg " << peg;
      }
    }
  }
}

TEST(SolveTowers, StopsWhenAsked) {
  int moves = 0;
  solveTowers(TowerKind::ThreePegs, 36, [&](TowerMove) { return ++moves < 10; });
  EXPECT_EQ(moves, 10);
}

}  // namespace
}  // namespace puzzles
