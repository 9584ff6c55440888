#include "puzzles/hanoi/towers.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "base/number_text.h"

namespace puzzles {
namespace {

/// How many of m discs the four-peg solution first moves aside with four pegs; the rest go with three.
constexpr std::array<int, 37> kFourPegSplit = {0,  0,  0,  0,  0,  0,  3,  3,  4,  5,  6,  6,  7,
                                               8,  9,  10, 10, 11, 12, 13, 14, 15, 15, 16, 17, 18,
                                               19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 28};

constexpr std::array<double, 13> kColouredMoves = {0, 0, 28, 80, 192, 424, 896, 1848, 3760, 7592, 15264, 30616, 61328};

/// The recursions share one way out: once `step` has said stop, every call returns at once.
class Player {
 public:
  explicit Player(const std::function<bool(TowerMove)>& step) : step_(step) {}

  void three(int from, int to, int via, int discs) {
    if (stopped_ || discs <= 0) return;
    three(from, via, to, discs - 1);
    single(from, to);
    three(via, to, from, discs - 1);
  }

  /// The top m discs from a to b, with c and d free.
  void four(int a, int b, int c, int d, int discs) {
    if (discs < 6) return fourSmall(a, b, c, d, discs);
    const int aside = kFourPegSplit.at(discs);
    four(a, c, b, d, aside);
    three(a, b, d, discs - aside);
    four(c, b, d, a, aside);
  }

  /// c takes the smaller discs and d the second largest.
  void fourSmall(int a, int b, int c, int d, int discs) {
    if (stopped_ || discs <= 0) return;
    if (discs == 1) return single(a, b);
    if (discs > 4) {
      fourSmall(a, c, b, d, discs - 2);
    } else {
      three(a, c, d, discs - 2);
    }
    single(a, d);
    single(a, b);
    single(d, b);
    if (discs > 4) {
      fourSmall(c, b, a, d, discs - 2);
    } else {
      three(c, b, d, discs - 2);
    }
  }

 private:
  void single(int from, int to) {
    if (!stopped_ && !step_({from, to})) stopped_ = true;
  }

  const std::function<bool(TowerMove)>& step_;
  bool stopped_ = false;
};

/// The three-colour towers as moves of whole levels, the three discs of one size, before shortening.
class ColouredMoves {
 public:
  explicit ColouredMoves(int discs) {
    start(0, 1, 2, discs);
    levels(2, 1, 0, discs);
    levels(1, 0, 2, discs);
    end(0, 2, 1, discs);
  }

  std::vector<TowerMove> moves;

 private:
  void add(int from, int to) { moves.push_back({from, to}); }

  void levels(int a, int b, int c, int count) {
    if (count <= 0) return;
    levels(a, c, b, count - 1);
    for (int i = 0; i < 3; ++i) add(a, b);
    levels(c, b, a, count - 1);
  }

  void start(int a, int b, int c, int count) {
    if (count > 1) start(b, c, a, count - 1);
    add(b, c);
    levels(a, b, c, count - 1);
    add(a, c);
    levels(b, c, a, count - 1);
  }

  void end(int a, int b, int c, int count) {
    levels(a, b, c, count - 1);
    add(a, c);
    levels(b, c, a, count - 1);
    add(a, b);
    if (count > 1) end(c, a, b, count - 1);
  }
};

/// Takes out a move that the next one undoes, and joins two moves of one disc in a row into one.
std::vector<TowerMove> shortened(std::vector<TowerMove> moves, const std::function<bool(double)>& progress) {
  std::vector<TowerMove> kept;
  kept.reserve(moves.size());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    TowerMove next = moves[i];
    while (!kept.empty() && kept.back().to == next.from) {
      const TowerMove last = kept.back();
      kept.pop_back();
      if (last.from == next.to) {
        next = {-1, -1};
        break;
      }
      next = {last.from, next.to};
    }
    if (next.from >= 0) kept.push_back(next);
    if (progress && i % 1024 == 0 && !progress(static_cast<double>(i) / moves.size())) return {};
  }
  return kept;
}

}  // namespace

Towers::Towers(TowerKind kind, int discs) : kind_(kind), discs_(discs) {
  const int most = kind == TowerKind::ThreeColours ? kMaxColouredDiscs : kMaxDiscs;
  if (discs < 1 || discs > most) throw std::invalid_argument("too many or too few discs");
  pegs_.resize(kind == TowerKind::FourPegs ? 4 : 3);
  const int towers = kind == TowerKind::ThreeColours ? 3 : 1;
  for (int tower = 0; tower < towers; ++tower) {
    for (int disc = 1; disc <= discs; ++disc) pegs_[tower].push_back(100 * tower + disc);
  }
}

bool Towers::allows(TowerMove move) const {
  if (move.from == move.to || move.from < 0 || move.to < 0 || move.from >= pegCount() || move.to >= pegCount()) {
    return false;
  }
  const auto& from = pegs_[move.from];
  const auto& to = pegs_[move.to];
  if (from.empty()) return false;
  if (to.empty()) return true;
  return kind_ == TowerKind::ThreeColours ? size(to.back()) <= size(from.back()) : to.back() < from.back();
}

bool Towers::move(TowerMove move) {
  if (!allows(move)) return false;
  pegs_[move.to].push_back(pegs_[move.from].back());
  pegs_[move.from].pop_back();
  return true;
}

double minimalMoves(TowerKind kind, int discs) {
  switch (kind) {
    case TowerKind::ThreePegs: return std::ldexp(1.0, discs) - 1;
    case TowerKind::FourPegs: {
      if (discs < 3) return std::ldexp(1.0, discs) - 1;
      // The differences of the Frame–Stewart numbers double after runs of 1, 2, 3, … equal ones.
      double moves = 5, increment = 2;
      for (int k = 4, nextDoubling = 4, run = 3; k <= discs; ++k) {
        if (k == nextDoubling) {
          increment *= 2;
          nextDoubling += run++;
        }
        moves += increment;
      }
      return moves;
    }
    case TowerKind::ThreeColours: return kColouredMoves.at(discs);
  }
  return 0;
}

std::string movesText(double moves) {
  return moves > 1e9 ? base::zahlzutext2(moves / 1e9) + " Md." : base::zahlzutextp0(moves);
}

void solveTowers(TowerKind kind, int discs, const std::function<bool(TowerMove)>& step) {
  Player player(step);
  switch (kind) {
    case TowerKind::ThreePegs: return player.three(0, 2, 1, discs);
    case TowerKind::FourPegs: return player.four(0, 3, 1, 2, discs);
    case TowerKind::ThreeColours:
      for (const TowerMove move : colouredTowerMoves(discs)) {
        if (!step(move)) return;
      }
  }
}

std::vector<TowerMove> colouredTowerMoves(int discs, const std::function<bool(double)>& progress) {
  return shortened(ColouredMoves(discs).moves, progress);
}

std::string moveText(TowerMove move) {
  const std::string letters = "ABCD";
  return std::string(1, letters.at(move.from)) + " nach " + letters.at(move.to);
}

}  // namespace puzzles
