#include <gtest/gtest.h>

#include "base/resources.h"
#include "chess/engine/search.h"
#include "chess/problem_list.h"
#include "chess/solver/mate_solver.h"
#include "chess/starts.h"
#include "positions.h"

namespace chess {
namespace {

int evaluate(const Setup& setup) {
  const EnginePosition position(setup);
  return Evaluator(position).Evaluate(position);
}

/// Plays until the game is over; `whiteDepth` 0 moves white at random.
MoveOutcome playOut(Game& game, int whiteDepth, int blackDepth) {
  while (game.CurrentMove() < 1000) {
    const int depth = game.setup().WhiteToMove ? whiteDepth : blackDepth;
    const Moves moves = EnginePosition(game.setup()).legalMoves();
    const Move move =
        depth > 0 ? Searcher(game.setup()).Think(depth).value().move : moves[platform::randomBelow(std::ssize(moves))];
    const MoveOutcome outcome = game.DoMove(move.squares()).value();
    if (outcome.mate || outcome.draw()) return outcome;
  }
  return {};
}

TEST(Evaluation, AddsItsTerms) {
  const std::pair<chess::Setup, int> cases[] = {
      {{}, 0},
      {whiteToMove("k7/8/8/4P3/8/8/8/K7"), 3 * 112 - 30},                         // passed, isolated, exposed
      {blackToMove("k7/8/8/4P3/8/8/8/K7"), -(3 * 112 - 30)},                      // from the other side
      {whiteToMove("k7/p7/8/8/8/P7/P7/K7"), (101 + 100 - 10 - 40) - (100 - 20)},  // doubled
      {whiteToMove("k7/8/8/8/8/8/8/K6R"), 515},                                   // open file
      {whiteToMove("kqr5/8/8/8/4K3/8/8/8"), 10 - (900 + 515 - 5)},                // the king may advance
      {whiteToMove("kqrn4/8/8/8/4K3/8/8/8"), -40 - (900 + 515 + 280 - 5)},        // and here it may not
      {whiteToMove("kqrn4/7p/8/8/8/8/7P/6K1"), (10 + 120 - 20) - (900 + 515 + 280 - 5 + 100 - 20)},  // shelter
  };
  for (const auto& [setup, score] : cases) EXPECT_EQ(evaluate(setup), score) << setup.Position.text();
}

TEST(Engine, FindsMatesAndNothingWithoutAMove) {
  const SearchResult inOne = Searcher(whiteToMove("k7/8/1K6/8/8/8/8/7R")).Think(1).value();
  EXPECT_EQ(inOne.move.squares(), (SquarePair{H1, H8}));
  EXPECT_EQ(inOne.score, 9999);
  EXPECT_EQ(Searcher(whiteToMove("kbK5/pp6/1P6/8/8/8/8/R7")).Think(3)->move.squares(), (SquarePair{A1, A6}));
  EXPECT_FALSE(Searcher(blackToMove("k7/8/1Q6/8/8/8/8/K7")).Think(3));
  EXPECT_FALSE(Searcher(blackToMove("k6R/8/1K6/8/8/8/8/8")).Think(3));
}

TEST(Engine, StopsEvenInAnEndlessExchange) {
  int polls = 0;
  const auto queens = whiteToMove("kqqqqqqq/qqqqqqqq/qqqqqqqq/qqqqqqqq/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQK");
  EXPECT_FALSE(Searcher(queens, [&] { return ++polls == 200; }).Think(8));
}

TEST(Engine, PlaysEveryVariantToItsEnd) {
  std::vector<std::string> starts = {std::string(kStandardStart)};
  for (const Variant& variant : kHandicaps) starts.emplace_back(variant.position);
  for (const Variant& variant : kVariants) starts.emplace_back(variant.position);
  for (int i = 0; i < 4; ++i) starts.push_back(randomStart(platform::randomSource()));
  for (const std::string& start : starts) {
    Game game({Placement(start)});
    const MoveOutcome end = playOut(game, 3, 2);
    EXPECT_TRUE(end.mate || end.draw()) << start;
  }
}

TEST(Engine, BeatsARandomMover) {
  for (int round = 0; round < 5; ++round) {
    Game game;
    EXPECT_TRUE(playOut(game, 0, 3).mate && game.setup().WhiteToMove);
  }
}

TEST(MateSolver, NamesTheShortestMate) {
  const std::tuple<const char*, Side, int, const char*> cases[] = {
      {"k7/8/1K6/8/8/8/8/7R/", kWhite, 1, "Rh1-h8"},
      {"7r/8/8/8/8/1k6/8/K7/", kBlack, 1, "Rh8-h1"},
      {"k7/2P5/1K6/8/8/8/8/8/", kWhite, 1, "c7-c8=Q"},
      {"8/k1P5/2K5/8/8/8/8/8/", kWhite, 2, "c7-c8=R"},  // a queen would stalemate
      {"kbK5/pp6/1P6/8/8/8/8/R7/", kWhite, 2, "Ra1-a6"},
      {"2rkr3/2p1p3/8/8/8/8/4P3/R3K3/", kWhite, 1, "Ra1-d1"},
      {"8/8/8/8/8/8/2R5/R3K2k/", kWhite, 1, "Ke1-c1 OOO"},
      {"4kb1r/p2n1ppp/4q3/4p1B1/4P3/1Q6/PPP2PPP/2KR4/", kWhite, 2, "Qb3-b8"},
  };
  for (const auto& [position, side, moves, text] : cases) {
    const MateSolution solution = mattloeser(position, 4, side).value_or(MateSolution{});
    EXPECT_EQ(solution.moves, moves) << position;
    EXPECT_EQ(solution.firstMove, text);
  }
}

TEST(MateSolver, FindsNothingInBadPositionsOrWhenAborted) {
  for (const char* text : {"k7/8/1K6/8/8/8/8/7R", "k7/8/1K6/8/8/8/8/8R/", "k7/8/1K6/8/8/8/7R/", "k7/8/1K6/8/8/8/8/K6R/",
                           "k7/8/1K6/8/8/P7/PPPPPPPP/7R/", "k7/8/1K6/8/8/8/8/7x/", ""}) {
    EXPECT_FALSE(stellungeinlesen(text)) << text;
  }
  EXPECT_EQ(stellungstext(Placement()), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/");
  EXPECT_FALSE(mattloeser(stellungstext(Placement()), 12, kWhite, [] { return false; }));
}

TEST(MateSolver, ProvesEveryStoredProblem) {
  const std::vector<Problem> problems = parseProblems(base::loadTextResource("plavine", "mschach"));
  ASSERT_GE(problems.size(), 36u);
  for (const auto& [title, moves, position] : problems) {
    const auto solution = mattloeser(stellungstext(Placement(position)), platform::toInt(moves), kWhite);
    EXPECT_EQ(solution.value_or(MateSolution{}).moves, platform::toInt(moves)) << title;
  }
}

}  // namespace
}  // namespace chess
