#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "games/cora/cora.h"
#include "games/draughts/draughts.h"
#include "games/mill/mill.h"
#include "games/othello/othello.h"
#include "games/tictactoe/tictactoe.h"

namespace {

using games::Othello;
using games::TicTacToe;

/// The score of the computer in games against a player who moves at random, each side beginning every second game:
/// won, drawn and lost as counters, and the time of a game. The number of games is the row's last argument: 100 where
/// a game takes milliseconds, fewer where it takes a second, which is enough to see its time and its score.
struct Score {
  int won = 0, drawn = 0, lost = 0;

  void report(benchmark::State& state) const {
    state.counters["won"] = won;
    state.counters["drawn"] = drawn;
    state.counters["lost"] = lost;
    state.counters["s a game"] =
        benchmark::Counter(static_cast<double>(won + drawn + lost),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
};

int gamesOf(const benchmark::State& state) { return static_cast<int>(state.range(1)); }

void ticTacToeAgainstRandom(benchmark::State& state) {
  const int skill = static_cast<int>(state.range(0));
  const std::vector<std::string> book = games::computeOpeningBook();
  Score score;
  for (auto _ : state) {
    platform::Random random(1);
    score = {};
    for (int game = 0; game < gamesOf(state); ++game) {
      TicTacToe board;
      char mover = game % 2 == 0 ? TicTacToe::kCross : TicTacToe::kCircle;
      while (games::resultOf(board) == games::TicTacToeResult::Running) {
        const std::optional<int> cell = mover == TicTacToe::kCircle
                                            ? games::computerMove(board, mover, skill, book, random)
                                            : games::randomMove(board, random);
        board = board.with(*cell, mover);
        mover = games::opponentOf(mover);
      }
      const games::TicTacToeResult result = games::resultOf(board);
      (result == games::TicTacToeResult::CircleWins ? score.won
       : result == games::TicTacToeResult::Draw     ? score.drawn
                                                    : score.lost)++;
    }
  }
  score.report(state);
}
BENCHMARK(ticTacToeAgainstRandom)
    ->Name("tic-tac-toe against chance")
    ->ArgNames({"skill", "games"})
    ->Args({0, 100})
    ->Args({50, 100})
    ->Args({100, 100});

void othelloAgainstRandom(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  Score score;
  for (auto _ : state) {
    platform::Random random(1);
    score = {};
    for (int game = 0; game < gamesOf(state); ++game) {
      Othello board(size);
      for (int mover = Othello::kWhite; !board.over(); mover = games::opponentIn(mover)) {
        if (!board.canMove(mover)) continue;
        if (mover == Othello::kBlack) {
          board.play(*board.greediestMove(mover), mover);
          continue;
        }
        std::vector<games::Square> moves;
        for (int x = 1; x <= size; ++x) {
          for (int y = 1; y <= size; ++y) {
            if (board.allows({x, y}, mover)) moves.push_back({x, y});
          }
        }
        board.play(moves[static_cast<std::size_t>(random.below(static_cast<int>(moves.size())))], mover);
      }
      const int black = board.count(Othello::kBlack), white = board.count(Othello::kWhite);
      (black > white ? score.won : black == white ? score.drawn : score.lost)++;
    }
  }
  score.report(state);
}
BENCHMARK(othelloAgainstRandom)
    ->Name("othello against chance")
    ->ArgNames({"size", "games"})
    ->Args({8, 100})
    ->Args({12, 100})
    ->Unit(benchmark::kMillisecond);

/// Measured with seed 1 (won / lost of 100, no draws): strength 1 17 / 83, a search of one move that does not see the
/// reply to a man it leaves standing; 2 100 / 0; 3 99 / 1; 4 to 6 100 / 0, and so 10 / 0 of the ten played here.
void draughtsAgainstRandom(benchmark::State& state) {
  using games::DraughtsBoard;
  const int strength = static_cast<int>(state.range(0));
  Score score;
  for (auto _ : state) {
    platform::Random random(1);
    score = {};
    for (int game = 0; game < gamesOf(state); ++game) {
      DraughtsBoard board = DraughtsBoard::start();
      int side = game % 2 == 0 ? DraughtsBoard::kWhite : DraughtsBoard::kBlue;
      // The window calls a game drawn at the hundredth half-move.
      for (int counter = 1; counter < 100 && !games::draughtsOver(board); ++counter, side = games::opponentSide(side)) {
        const std::vector<games::DraughtsMove> moves = games::draughtsMoves(board, side);
        games::makeMove(board, side == DraughtsBoard::kBlue
                                   ? *games::draughtsComputerMove(board, counter, strength, random)
                                   : moves[static_cast<std::size_t>(random.below(static_cast<int>(moves.size())))]);
      }
      const bool blueStuck = games::draughtsMoves(board, DraughtsBoard::kBlue).empty();
      const bool whiteStuck = games::draughtsMoves(board, DraughtsBoard::kWhite).empty();
      (whiteStuck ? score.won : blueStuck ? score.lost : score.drawn)++;
    }
  }
  score.report(state);
}
BENCHMARK(draughtsAgainstRandom)
    ->Name("draughts against chance")
    ->ArgNames({"strength", "games"})
    ->ArgsProduct({{1, 2, 3}, {100}})
    ->ArgsProduct({{4, 5, 6}, {10}})
    ->Unit(benchmark::kMillisecond);

void millAgainstRandom(benchmark::State& state) {
  const int strength = static_cast<int>(state.range(0));
  Score score;
  for (auto _ : state) {
    platform::Random random(1);
    score = {};
    for (int game = 0; game < gamesOf(state); ++game) {
      games::TMuehlestellung position;
      int side = game % 2 == 0 ? 1 : 2;
      // The window calls a game drawn at the hundredth half-move.
      int counter = 1;
      for (; counter < 100 && !(counter >= 19 && games::muehlespielende(position, counter));
           ++counter, side = games::muehleGegner(side)) {
        const std::vector<games::TMuehlezug> moves = games::muehlezuege(position, side);
        if (moves.empty()) break;
        games::muehlezugausfuehren(position,
                                   side == 2
                                       ? *games::muehlecomputerzug(position, counter, strength)
                                       : moves[static_cast<std::size_t>(random.below(static_cast<int>(moves.size())))],
                                   side);
      }
      (counter == 100 ? score.drawn : games::muehlezuege(position, 2).empty() ? score.lost : score.won)++;
    }
  }
  score.report(state);
}
BENCHMARK(millAgainstRandom)
    ->Name("mill against chance")
    ->ArgNames({"strength", "games"})
    ->ArgsProduct({{1, 2, 3}, {100}})
    ->Args({4, 30})
    ->Args({5, 10})
    ->Args({6, 4})
    ->Unit(benchmark::kMillisecond);

void coraAgainstRandom(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  Score score;
  for (auto _ : state) {
    platform::Random random(1);
    score = {};
    for (int game = 0; game < gamesOf(state); ++game) {
      games::Cora cora;
      cora.neuesspiel(size);
      int player = 0, computer = 0;
      bool computersTurn = game % 2 == 1;
      while (cora.weissefelder() > 0) {
        games::CoraZelle cell;
        if (computersTurn) {
          cell = cora.computerzugsuchen().zelle;
        } else {
          std::vector<games::CoraZelle> white;
          for (int r = 1; r <= size; ++r) {
            for (int c = 1; c <= size; ++c) {
              if (cora.feld({r, c}) == games::Cora::kWeiss) white.push_back({r, c});
            }
          }
          cell = white[static_cast<std::size_t>(random.below(static_cast<int>(white.size())))];
        }
        const int gained = cora.ziehen(cell, computersTurn ? games::Cora::kComputer : games::Cora::kSpieler);
        (computersTurn ? computer : player) += gained;
        if (gained == 0) computersTurn = !computersTurn;
      }
      (computer > player ? score.won : computer == player ? score.drawn : score.lost)++;
    }
  }
  score.report(state);
}
BENCHMARK(coraAgainstRandom)
    ->Name("cora against chance")
    ->ArgNames({"size", "games"})
    ->Args({5, 100})
    ->Args({10, 20})
    ->Args({16, 5})
    ->Unit(benchmark::kMillisecond);

/// The computer's slowest move in a game against chance on the largest board.
void coraSlowestMove(benchmark::State& state) {
  double slowest = 0;
  for (auto _ : state) {
    platform::Random random(2);
    games::Cora cora;
    cora.neuesspiel(16);
    bool computersTurn = false;
    while (cora.weissefelder() > 0) {
      games::CoraZelle cell;
      if (computersTurn) {
        const auto start = std::chrono::steady_clock::now();
        cell = cora.computerzugsuchen().zelle;
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      } else {
        std::vector<games::CoraZelle> white;
        for (int r = 1; r <= 16; ++r) {
          for (int c = 1; c <= 16; ++c) {
            if (cora.feld({r, c}) == games::Cora::kWeiss) white.push_back({r, c});
          }
        }
        cell = white[static_cast<std::size_t>(random.below(static_cast<int>(white.size())))];
      }
      if (cora.ziehen(cell, computersTurn ? games::Cora::kComputer : games::Cora::kSpieler) == 0)
        computersTurn = !computersTurn;
    }
  }
  state.counters["slowest move (s)"] = slowest;
}
BENCHMARK(coraSlowestMove)->Name("cora, slowest move of a game on 16 x 16")->Unit(benchmark::kMillisecond);

}  // namespace
