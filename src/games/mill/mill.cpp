#include "games/mill/mill.h"

#include <algorithm>

namespace games {
namespace {

using Mill = std::array<int, 3>;
constexpr int kNone = kKeinPunkt;

constexpr std::array<std::array<int, 4>, kMuehlePunkte> kNeighbours{{
    {1, 9, kNone, kNone},   {2, 4, 0, kNone},      {kNone, 14, 1, kNone},  {4, 10, kNone, kNone},  {5, 7, 3, 1},
    {kNone, 13, 4, kNone},  {7, 11, kNone, kNone}, {8, kNone, 6, 4},       {kNone, 12, 7, kNone},  {10, 21, kNone, 0},
    {11, 18, 9, 3},         {kNone, 15, 10, 6},    {13, 17, kNone, 8},     {14, 20, 12, 5},        {kNone, 23, 13, 2},
    {16, kNone, kNone, 11}, {17, 19, 15, kNone},   {kNone, kNone, 16, 12}, {19, kNone, kNone, 10}, {20, 22, 18, 16},
    {kNone, kNone, 19, 13}, {22, kNone, kNone, 9}, {23, kNone, 21, 19},    {kNone, kNone, 22, 14},
}};

/// The order counts: the threat count visits the mills in it.
constexpr std::array<Mill, 16> kMills{{{0, 1, 2},
                                       {3, 4, 5},
                                       {6, 7, 8},
                                       {9, 10, 11},
                                       {12, 13, 14},
                                       {15, 16, 17},
                                       {18, 19, 20},
                                       {21, 22, 23},
                                       {0, 9, 21},
                                       {3, 10, 18},
                                       {6, 11, 15},
                                       {1, 4, 7},
                                       {16, 19, 22},
                                       {8, 12, 17},
                                       {5, 13, 20},
                                       {2, 14, 23}}};

constexpr std::array<const char*, kMuehlePunkte> kNames{"A7", "D7", "G7", "B6", "D6", "F6", "C5", "D5",
                                                        "E5", "A4", "B4", "C4", "E4", "F4", "G4", "C3",
                                                        "D3", "E3", "B2", "D2", "F2", "A1", "D1", "G1"};

// The weights of the evaluation.
constexpr std::array<int, 14> W{25, 30, 15, 18, 120, 80, 130, 90, 30, 40, 100, 60, 110, 70};
constexpr int kWon = 50000;
constexpr int kWidest = 300000;

/// For each point the other two points of each of its two mills.
struct MillsOfPoint {
  std::array<std::array<int, 2>, 2> others{};
};

std::array<MillsOfPoint, kMuehlePunkte> millsOfPoints() {
  std::array<MillsOfPoint, kMuehlePunkte> table{};
  std::array<int, kMuehlePunkte> found{};
  for (const Mill& mill : kMills) {
    for (std::size_t i = 0; i < 3; ++i) {
      const auto point = static_cast<std::size_t>(mill[i]);
      table[point].others[static_cast<std::size_t>(found[point]++)] = {mill[(i + 1) % 3], mill[(i + 2) % 3]};
    }
  }
  return table;
}

const std::array<MillsOfPoint, kMuehlePunkte>& pointMills() {
  static const std::array<MillsOfPoint, kMuehlePunkte> table = millsOfPoints();
  return table;
}

/// A fork of the placing phase: a and b on the two mills through c, d and e the third points of those mills.
struct Fork {
  int a, b, c, d, e;
};

/// Every fork once, and the one of D7 and B6 over D6 twice.
std::vector<Fork> computeForks() {
  std::vector<Fork> forks;
  for (int c = 0; c < kMuehlePunkte; ++c) {
    const MillsOfPoint& mills = pointMills()[static_cast<std::size_t>(c)];
    for (std::size_t i = 0; i < 2; ++i) {
      for (std::size_t j = 0; j < 2; ++j) {
        forks.push_back({mills.others[0][i], mills.others[1][j], c, mills.others[0][1 - i], mills.others[1][1 - j]});
      }
    }
  }
  forks.push_back({1, 3, 4, 5, 7});
  return forks;
}

const std::vector<Fork>& forks() {
  static const std::vector<Fork> table = computeForks();
  return table;
}

int forkValue(const TMuehlestellung& position, int side, int weight) {
  int value = 0;
  for (const Fork& f : forks()) {
    if (position.at(f.a) != side || position.at(f.b) != side || position.at(f.d) != 0 || position.at(f.e) != 0)
      continue;
    if (position.at(f.c) == 0) value += 2 * weight;
    if (position.at(f.c) == side) value += 3 * weight;
  }
  return value;
}

/// Appends the captures of the move that has just been appended, which closes a mill.
void addCaptures(const TMuehlestellung& position, int side, std::vector<TMuehlezug>& moves) {
  const int opponent = muehleGegner(side);
  const TMuehlezug closing = moves.back();
  bool first = true;
  for (int q = 0; q < kMuehlePunkte; ++q) {
    if (position.at(q) != opponent || istmuehle(position, q, opponent, q)) continue;
    if (first) {
      moves.back().schlag = q;
      first = false;
    } else {
      moves.push_back({closing.von, closing.nach, q});
    }
  }
}

bool blocked(const TMuehlestellung& position, int side) {
  return muehlebeweglichkeit(position, side) == 0 || position.seite(side).steine < 3;
}

}  // namespace

std::string muehlepunktname(int point) { return kNames[static_cast<std::size_t>(point)]; }

const std::array<int, 4>& muehlenachbarn(int point) { return kNeighbours[static_cast<std::size_t>(point)]; }

bool istmuehle(const TMuehlestellung& position, int point, int side, int vacated) {
  const auto holds = [&](int p) { return p != vacated && position.at(p) == side; };
  for (const std::array<int, 2>& others : pointMills()[static_cast<std::size_t>(point)].others) {
    if (holds(others[0]) && holds(others[1])) return true;
  }
  return false;
}

int muehlebeweglichkeit(const TMuehlestellung& position, int side) {
  if (position.seite(side).phase == 2) return 3;
  int pairs = 0;
  for (int p = 0; p < kMuehlePunkte; ++p) {
    if (position.at(p) != side) continue;
    for (int n : muehlenachbarn(p)) pairs += n != kNone && position.at(n) == 0;
  }
  return pairs;
}

std::vector<TMuehlezug> muehlezuege(const TMuehlestellung& position, int side) {
  std::vector<TMuehlezug> moves;
  const MuehleSeite& own = position.seite(side);
  if (own.steine + own.vorrat < 3) return moves;
  const auto add = [&](int from, int to) {
    moves.push_back({from, to, kNone});
    if (istmuehle(position, to, side, from == kNone ? to : from)) addCaptures(position, side, moves);
  };
  for (int p = 0; p < kMuehlePunkte; ++p) {
    if (own.phase == 0) {
      if (position.at(p) == 0) add(kNone, p);
      continue;
    }
    if (position.at(p) != side) continue;
    if (own.phase == 1) {
      for (int t : muehlenachbarn(p)) {
        if (t != kNone && position.at(t) == 0) add(p, t);
      }
    } else {
      for (int t = 0; t < kMuehlePunkte; ++t) {
        if (position.at(t) == 0) add(p, t);
      }
    }
  }
  return moves;
}

void muehlezugausfuehren(TMuehlestellung& position, const TMuehlezug& move, int side) {
  MuehleSeite& own = position.seite(side);
  if (own.phase != 0) position.at(move.von) = 0;
  if (own.phase == 0) {
    ++own.steine;
    if (--own.vorrat == 0) own.phase = 1;
  }
  position.at(move.nach) = static_cast<std::uint8_t>(side);
  if (move.schlag == kNone) return;
  position.at(move.schlag) = 0;
  MuehleSeite& other = position.seite(muehleGegner(side));
  if (--other.steine == 3 && other.vorrat == 0) other.phase = 2;
}

bool muehlespielende(const TMuehlestellung& position, int moveCounter) {
  if (moveCounter < 19) return false;
  return position.seite(2).steine < 3 || position.seite(1).steine < 3 || muehlebeweglichkeit(position, 1) == 0 ||
         muehlebeweglichkeit(position, 2) == 0;
}

MuehleDrohungen muehledrohungen(const TMuehlestellung& position, int side) {
  TMuehlestellung work = position;
  const int phase = position.seite(side).phase;
  int open = 0, closed = 0, doubles = 0;
  for (const Mill& mill : kMills) {
    int own = 0, gap = kNone;
    bool blockedLine = false;
    for (int p : mill) {
      if (work.at(p) == side)
        ++own;
      else if (work.at(p) == 0)
        gap = p;
      else
        blockedLine = true;
    }
    if (blockedLine) continue;
    if (own == 2) {
      const MillsOfPoint& through = pointMills()[static_cast<std::size_t>(gap)];
      const auto full = [&](const std::array<int, 2>& others) {
        return work.at(others[0]) == side && work.at(others[1]) == side;
      };
      if (full(through.others[0]) && full(through.others[1])) ++doubles;
      if (phase != 1) {
        ++open;
        continue;
      }
      for (int n : muehlenachbarn(gap)) {
        if (n != kNone && work.at(n) == side && n != mill[0] && n != mill[1] && n != mill[2]) {
          ++open;
          break;
        }
      }
    } else if (own == 3) {
      bool movable = false;
      for (int p : mill) {
        for (int n : muehlenachbarn(p)) movable = movable || (n != kNone && work.at(n) == 0);
      }
      if (!movable) continue;
      ++closed;
      for (int p : mill) work.at(p) = 0;
      for (int p : mill) {
        for (int n : muehlenachbarn(p)) {
          if (n != kNone && istmuehle(work, n, side, n)) --open, ++closed;
        }
      }
    }
  }
  return {open - doubles / 2, closed};
}

int muehlebewertung(const TMuehlestellung& position) {
  int plus = 0, minus = 0;
  const MuehleSeite& one = position.seite(1);
  const MuehleSeite& two = position.seite(2);
  if (one.phase != 0 && two.phase != 0) {
    const int m2 = muehlebeweglichkeit(position, 2);
    if (m2 == 0 || two.steine < 3) plus = 0, minus = kWon;
    const int m1 = muehlebeweglichkeit(position, 1);
    if (m1 == 0 || one.steine < 3) plus = kWon, minus = 0;
    const MuehleDrohungen threats2 = muehledrohungen(position, 2);
    plus += W[2] * m2 + W[4] * threats2.geschlossen + W[5] * threats2.offen;
    const MuehleDrohungen threats1 = muehledrohungen(position, 1);
    minus += W[3] * m1 + W[6] * threats1.geschlossen + W[7] * threats1.offen;
    if (two.phase == 1 && one.steine == 4 && two.steine >= 7 && threats1.geschlossen == 0) plus += 2 * W[2] * m2;
    if (one.phase == 1 && two.steine == 4 && one.steine >= 7 && threats2.geschlossen == 0) minus += 2 * W[3] * m1;
    return plus - minus;
  }
  plus += forkValue(position, 2, W[0]);
  minus += forkValue(position, 1, W[1]);
  plus += W[8] * muehlebeweglichkeit(position, 2);
  minus += W[9] * muehlebeweglichkeit(position, 1);
  const MuehleDrohungen threats2 = muehledrohungen(position, 2);
  plus += W[10] * threats2.geschlossen + W[11] * threats2.offen;
  const MuehleDrohungen threats1 = muehledrohungen(position, 1);
  minus += W[12] * threats1.geschlossen + W[13] * threats1.offen;
  return plus - minus;
}

int muehlesuche(const TMuehlestellung& position, int side, int depth, int low, int high, int rootDepth, int moveCounter,
                std::optional<TMuehlezug>& best) {
  if (depth == 0 || muehlespielende(position, moveCounter)) return muehlebewertung(position);
  const std::vector<TMuehlezug> moves = muehlezuege(position, side);
  if (side == 2) {
    int a = low;
    for (std::size_t i = 0; i < moves.size() && a < high; ++i) {
      TMuehlestellung next = position;
      muehlezugausfuehren(next, moves[i], 2);
      const int v = muehlesuche(next, 1, depth - 1, a, high, rootDepth, moveCounter, best);
      if (v > a) {
        a = v;
        if (depth == rootDepth) best = moves[i];
      }
    }
    return a;
  }
  int b = high;
  for (std::size_t i = 0; i < moves.size() && low < b; ++i) {
    TMuehlestellung next = position;
    muehlezugausfuehren(next, moves[i], 1);
    b = std::min(b, muehlesuche(next, 2, depth - 1, low, b, rootDepth, moveCounter, best));
  }
  return b;
}

std::optional<TMuehlezug> muehlecomputerzug(const TMuehlestellung& position, int moveCounter, int strength) {
  const std::vector<TMuehlezug> moves = muehlezuege(position, 2);
  if (moves.empty()) return std::nullopt;
  if (moveCounter >= 18) {
    for (const TMuehlezug& move : moves) {
      TMuehlestellung next = position;
      muehlezugausfuehren(next, move, 2);
      if (blocked(next, 1)) return move;
    }
  }
  const int depth = std::clamp(strength, 1, 6);
  std::optional<TMuehlezug> best;
  muehlesuche(position, 2, depth, -kWidest, kWidest, depth, moveCounter, best);
  // Should every move lose by the widest margin, the first legal one is played rather than none.
  return best ? best : moves.front();
}

}  // namespace games
