#include <gmock/gmock.h>

#include <set>

#include "base/globals.h"
#include "base/resources.h"
#include "chess/board/game_file.h"
#include "chess/engine/position.h"
#include "chess/starts.h"
#include "platform/error.h"
#include "positions.h"

namespace chess {
namespace {

using testing::ElementsAre;

struct PerftCase {
  Setup setup;
  std::vector<long> counts;  ///< The published numbers of move sequences of length 1, 2, ...
};

const PerftCase kPerftCases[] = {
    {{}, {20, 400, 8902, 197'281, 4'865'609}},
    {whiteToMove("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R", 15), {48, 2039, 97'862, 4'085'603}},
    {whiteToMove("8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8"), {14, 191, 2812, 43'238, 674'624}},
    {whiteToMove("r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1", 12), {6, 264, 9467, 422'333}},
    {whiteToMove("rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R", 3), {44, 1486, 62'379, 2'103'487}},
};

long perft(EnginePosition& position, std::size_t depth) {
  if (depth == 0) return 1;
  long count = 0;
  for (const Move move : position.legalMoves()) {
    position.MakeMove(move);
    count += perft(position, depth - 1);
    position.TakeBack();
  }
  return count;
}

/// Offers the game every generated move, legal or not.
long perft(Game& game, std::size_t depth) {
  if (depth == 0) return 1;
  Moves candidates;
  EnginePosition(game.setup()).Generate(candidates);
  long count = 0;
  for (const Move move : candidates) {
    if (!game.DoMove(move.squares(), kPieceLetters[move.promotion])) continue;
    count += perft(game, depth - 1);
    game.gotoHalfMove(game.halfMove() - 1);
  }
  return count;
}

TEST(Rules, GiveThePublishedPerftCounts) {
  for (const auto& [setup, counts] : kPerftCases) {
    EnginePosition position(setup);
    EXPECT_EQ(perft(position, counts.size()), counts.back());
    EXPECT_EQ(position.setup(), setup);
    Game game(setup);
    EXPECT_EQ(perft(game, 3), counts[2]);
  }
}

TEST(Rules, JudgeEnPassantByTheWholeResult) {
  Game checkingPawn(blackToMove("k7/3p4/8/4P3/4K3/8/8/8"));
  EXPECT_TRUE(play(checkingPawn, "d7d5").check);
  EXPECT_EQ(play(checkingPawn, "e5d6").captured, 'p');

  Game pinnedAlongTheRank(blackToMove("k7/3p4/8/r3P2K/8/8/8/8"));
  play(pinnedAlongTheRank, "d7d5");
  EXPECT_FALSE(pinnedAlongTheRank.IsLegal({E5, D6}));
}

TEST(Rules, CastlingNeedsKingAndRookAtHomeAndCanMate) {
  EXPECT_FALSE(Game(whiteToMove("4k3/p7/8/8/8/8/8/4K3", 15)).IsLegal({E1, G1}));
  EXPECT_FALSE(Game(whiteToMove("4k3/8/8/8/8/8/8/3K3R", 15)).IsLegal({E1, G1}));

  Game rookReplaced(blackToMove("k7/1b6/8/8/8/8/7R/4K2R", WhiteKingSide));
  play(rookReplaced, "b7h1 h2h1 a8b8");
  EXPECT_FALSE(rookReplaced.IsLegal({E1, G1}));

  Game mate(whiteToMove("4rkr1/4p1p1/8/8/8/8/8/4K2R", WhiteKingSide));
  EXPECT_TRUE(play(mate, "e1g1").mate);
}

TEST(Rules, RecogniseDraws) {
  Game repeated;
  EXPECT_FALSE(play(repeated, "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1").draw());
  const MoveOutcome third = play(repeated, "f6g8");
  EXPECT_TRUE(third.threefold && !third.stalemate);
  EXPECT_FALSE(repeated.IsLegal({E2, E4}));
  repeated.gotoHalfMove(7);
  EXPECT_FALSE(play(repeated, "e7e5").draw());

  Game otherSideToMove(whiteToMove("k7/p7/8/8/8/8/P7/K7"));
  EXPECT_FALSE(play(otherSideToMove, "a1b1 a8b8 b1a1 b8a8 a1b1 a8b8 b1b2 b8a8 b2a1").draw());

  Game stalemate(whiteToMove("k7/8/8/1Q6/8/8/8/K7"));
  EXPECT_TRUE(play(stalemate, "b5b6").stalemate);
  Game bishopAgainstKnight(whiteToMove("kn6/8/8/8/8/8/8/KB6"));
  EXPECT_TRUE(play(bishopAgainstKnight, "a1a2").noMatingMaterial);
  Game bishopAndKnight(whiteToMove("k7/8/8/8/8/8/8/KBN5"));
  EXPECT_FALSE(play(bishopAndKnight, "a1a2").draw());
  Game mateWithLittle(whiteToMove("kb6/8/1K6/8/8/7B/8/8"));
  const MoveOutcome mate = play(mateWithLittle, "h3g2");
  EXPECT_TRUE(mate.mate && !mate.draw());
}

TEST(Rules, BearPositionsThatNoGameReaches) {
  EXPECT_FALSE(Game(blackToMove("r7/8/8/8/8/8/8/4K3")).HasLegalMove());
  EXPECT_TRUE(Game(whiteToMove("4k3/8/8/8/8/8/8/R7")).IsLegal({A1, A2}));
  EXPECT_FALSE(Game(whiteToMove("P3k3/8/8/8/8/8/8/p7")).HasLegalMove());
  EXPECT_FALSE(Game({placementOf("k7/8/8/4P3/8/8/8/K7"), true, 0, D6}).IsLegal({E5, D6}));
  EXPECT_FALSE(Game().IsLegal({None, E4}));
}

TEST(GameRecord, IsWrittenInGermanAndShortenedByANewMove) {
  Game game;
  play(game, "e2e4 e7e5 g1f3 b8c6 f1c4 d8h4 e1g1 h4f2");
  EXPECT_THAT(game.GetMoveList(), ElementsAre("1. e2-e4", "\te7-e5", "2. Sg1-f3", "\tSb8-c6", "3. Lf1-c4", "\tDd8-h4",
                                              "4. 0-0", "\tDh4xf2+"));
  EXPECT_FALSE(game.gotoHalfMove(9));
  ASSERT_TRUE(game.gotoHalfMove(1));
  play(game, "c7c5");
  EXPECT_THAT(game.GetMoveList(), ElementsAre("1. e2-e4", "\tc7-c5"));
}

TEST(GameFile, HasItsFixedLayout) {
  Game game;
  play(game, "e2e4");
  const std::string file = encodeGame(game);
  ASSERT_EQ(file.size(), 4u * 88);
  EXPECT_EQ(file[83], 1);
  EXPECT_EQ(file.substr(88, 65), '\x40' + std::string(kStandardStart));
  EXPECT_EQ(file.substr(88 + 81, 7), (std::string{'P', ' ', 0, 15, 53, 37, 0}));
  EXPECT_EQ(file[2 * 88 + 87], 45);
  EXPECT_EQ(decodeGame(file).setup(), game.setup());
}

TEST(GameFile, HoldsMoreThan256Moves) {
  Game game;
  platform::Random random(1);
  while (game.CurrentMove() < 300) {
    const Moves moves = EnginePosition(game.setup()).legalMoves();
    if (moves.empty() || !game.DoMove(moves[random.below(std::ssize(moves))].squares())) game = Game();
  }
  const Game loaded = decodeGame(encodeGame(game));
  EXPECT_EQ(loaded.GetMoveList(), game.GetMoveList());
  EXPECT_EQ(loaded.setup(), game.setup());
}

TEST(GameFile, IsRefusedWhenDamaged) {
  Game game;
  play(game, "e2e4 e7e5");
  const std::string file = encodeGame(game);
  for (const std::size_t length : {0, 88, 200, 5 * 88}) {
    EXPECT_THROW(decodeGame(file.substr(0, length)), platform::FileError) << length;
  }
  for (const int offset : {0, 1, 81, 82, 84, 85, 86, 87}) {
    std::string damaged = file;
    damaged[88 + offset] = 99;
    EXPECT_THROW(decodeGame(damaged), platform::FileError) << offset;
  }
}

TEST(GameFile, RefusesPositionsThatNoGameReaches) {
  Game game;
  play(game, "e2e4");
  const std::string file = encodeGame(game);
  // The position with black to move after 1. e4 lies in the second record, from its second byte on.
  const auto changed = [&](Square square, char piece) {
    std::string damaged = file;
    damaged[2 * 88 + square] = piece;
    return damaged;
  };
  for (const auto& [damaged, fault] :
       std::vector<std::pair<std::string, std::string>>{{changed(E8, ' '), "keinen schwarzen König"},
                                                        {changed(E1, ' '), "keinen weißen König"},
                                                        {changed(A3, 'K'), "mehr als einen weißen König"},
                                                        {changed(B1, 'P'), "einen Bauern auf b1"},
                                                        {changed(H8, 'p'), "einen Bauern auf h8"}}) {
    try {
      decodeGame(damaged);
      ADD_FAILURE() << fault;
    } catch (const platform::FileError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("nach dem 1. Halbzug hat " + fault)) << fault;
    }
  }
}

TEST(Starts, OpeningFilesHoldTheirMoves) {
  ASSERT_EQ(openings().size(), 26u);
  for (const Opening& opening : openings()) {
    const Game game = decodeGame(base::readResource(base::ressourcenordner + "qindorc", opening.resource));
    const std::string moves = platform::replaceAll(platform::join(game.GetMoveList(), " "), "+", "");
    EXPECT_EQ(platform::splitWords(moves), platform::splitWords(opening.moves));
  }
}

TEST(Starts, ThereAre960RandomOnes) {
  platform::Random random(2);
  std::set<std::string> starts;
  for (int i = 0; i < 20'000; ++i) starts.insert(randomStart(random));
  EXPECT_EQ(starts.size(), 960u);
  EXPECT_TRUE(starts.contains(std::string(kStandardStart)));
}

}  // namespace
}  // namespace chess
