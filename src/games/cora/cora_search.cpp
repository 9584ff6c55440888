// The computer's choice of a cell: a scoring cell whenever there is one, the first neutral cell while many are left,
// and otherwise every candidate rated by a look-ahead of fixed shape on copies of the board.

#include <array>

#include "games/cora/cora.h"

namespace games {
namespace {

using Zelle = CoraZelle;
using Cells = std::vector<Zelle>;

enum class Kind { Scoring, Neutral, Dangerous, Open, NonNeutral };

bool ofKind(int p, Kind kind) {
  switch (kind) {
    case Kind::Scoring: return p > 0;
    case Kind::Neutral: return p == 0;
    case Kind::Dangerous: return p < 0;
    case Kind::Open: return p >= 0;
    case Kind::NonNeutral: return p != 0;
  }
  return false;
}

class Search {
 public:
  explicit Search(const Cora& live) : board_(live) {}

  Cora::Zug run();

 private:
  Cells list(Kind kind) const;
  int count(Kind kind) const;
  void keep(int level) { levels_[static_cast<std::size_t>(level)] = board_; }
  void back(int level) { board_ = levels_[static_cast<std::size_t>(level)]; }
  void grey(Zelle x) {
    board_.feld(x) = Cora::kGrau;
    board_.potentialerneuern(x);
  }
  void score(Zelle x) { board_.computergewinnzug(x); }
  void reduce() { board_.totefelderfuellen(); }
  int potential(Zelle x) const { return board_.potential(x); }
  bool gate(int limit, int s) const { return best_ < limit || (best_ == limit && g_ == s); }

  /// Plays each of `cells` in turn (`play` greys or scores it) on the board kept at `level`, and says whether one of
  /// them leaves a board on which `holds` is true. The board is as before afterwards.
  template <typename Test>
  bool someCell(const Cells& cells, int level, void (Search::*play)(Zelle), Test holds) {
    keep(level);
    for (const Zelle& cell : cells) {
      (this->*play)(cell);
      const bool held = holds();
      back(level);
      if (held) return true;
    }
    return false;
  }
  bool leavesNoOpenCell() const { return count(Kind::Open) == 0; }

  Cora::Zug caseA(const Cells& S);
  void followUpA1(int& v, const Cells& N2);
  void followUpA2(int& v, const Cells& D2);
  Cora::Zug caseB(const Cells& N);
  void followUpB1(int& v, const Cells& D2);
  void followUpB2(int& v, const Cells& O2);
  Cora::Zug caseC(const Cells& D);
  /// How the player's scoring answers to a dangerous cell went: answers tried, answers after which the computer has
  /// only non-neutral cells, and answers the player cannot follow with a neutral cell.
  struct ReplyCounts {
    std::size_t tried = 0, trapped = 0, unanswerable = 0;
  };
  void rateDangerous(int& v, Zelle x);
  ReplyCounts rateScoringReplies(int& v, const Cells& J);
  void rateNeutralAnswers(int& v, const Cells& E, ReplyCounts& counts);
  bool everyCellLetsTheComputerScore(const Cells& K);
  void rateUnansweredCell(int& v, Zelle x);

  Cora board_;
  std::array<Cora, 6> levels_;
  int best_ = 0;
  int g_ = 0;  ///< the potential of the candidate at the root
};

Cells Search::list(Kind kind) const {
  Cells cells;
  const int n = board_.coragroesse();
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      if (board_.feld({r, c}) == Cora::kWeiss && ofKind(board_.potential({r, c}), kind)) cells.push_back({r, c});
    }
  }
  return cells;
}

int Search::count(Kind kind) const {
  int total = 0;
  const int n = board_.coragroesse();
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      total += board_.feld({r, c}) == Cora::kWeiss && ofKind(board_.potential({r, c}), kind);
    }
  }
  return total;
}

Cora::Zug Search::run() {
  reduce();
  const Cells S = list(Kind::Scoring), N = list(Kind::Neutral), D = list(Kind::Dangerous);
  if (!S.empty()) return caseA(S);
  if (!N.empty()) return caseB(N);
  return caseC(D);
}

Cora::Zug Search::caseA(const Cells& S) {
  if (S.size() == 1) return {S[0], true};
  keep(1);
  best_ = 0;
  std::size_t choice = 0;
  for (std::size_t k = 0; k < S.size(); ++k) {
    const Zelle x = S[k];
    g_ = potential(x);
    int v = g_ + 47;
    score(x);
    reduce();
    const int a = count(Kind::Scoring);
    const Cells N2 = list(Kind::Neutral), D2 = list(Kind::Dangerous);
    const auto neutrals = static_cast<int>(N2.size());
    if (a > 0) {
      v += 50;
    } else if (neutrals > 0 && neutrals < 20 && gate(90, 4)) {
      followUpA1(v, N2);
    } else if (!D2.empty() && gate(60, 4)) {
      followUpA2(v, D2);
    } else if (a == 0 && N2.empty() && D2.empty()) {
      v += 20;
    }
    if (v > best_) best_ = v, choice = k;
    back(1);
  }
  return {S[choice], true};
}

void Search::followUpA1(int& v, const Cells& N2) {
  v += 20;
  const int base = v;
  keep(2);
  std::size_t b = 0;
  for (const Zelle& y : N2) {
    grey(y);
    board_.potential(y) = Cora::kGespielt;
    const Cells E = list(Kind::Open), F = list(Kind::Dangerous);
    if (E.empty() && !F.empty()) {
      // Every cell left to the player is dangerous.
      v = base + 10;
      std::size_t h = 0;
      keep(3);
      for (const Zelle& q : F) {
        grey(q);
        const Cells G = list(Kind::Scoring);
        if (someCell(G, 4, &Search::score, [this] { return count(Kind::Open) > 0; })) ++h;
        back(3);
      }
      if (h == F.size()) {
        v += 10;
        back(2);
        break;
      }
    } else if (gate(80, 4)) {
      keep(3);
      std::size_t h = 0;
      for (std::size_t j = 0; j < E.size(); ++j) {
        grey(E[j]);
        const Cells H = list(Kind::Open);
        if (H.empty()) {
          ++b;
          back(3);
          break;
        }
        if (h == j && someCell(H, 4, &Search::grey, [this] { return leavesNoOpenCell(); })) ++h;
        back(3);
      }
      if (E.size() == h && h > 0) {
        v += 10;
        back(2);
        break;
      }
    }
    back(2);
  }
  if (b == N2.size()) v -= 15;
}

void Search::followUpA2(int& v, const Cells& D2) {
  v += 5;
  keep(2);
  std::size_t h = 0;
  for (std::size_t m = 0; m < D2.size(); ++m) {
    grey(D2[m]);
    const Cells J = list(Kind::Scoring);
    std::size_t b = 0;
    keep(3);
    for (const Zelle& q : J) {
      score(q);
      reduce();
      const Cells H = list(Kind::Neutral);
      if (H.empty() && count(Kind::NonNeutral) > 0) {
        ++b;
        back(3);
        continue;
      }
      const auto leavesOnlyNonNeutral = [this] { return count(Kind::Neutral) == 0 && count(Kind::NonNeutral) > 0; };
      if (h == m && someCell(H, 4, &Search::grey, leavesOnlyNonNeutral)) ++h;
      back(3);
      break;
    }
    back(2);
    if (b == J.size()) {
      v += 5;
      if (h == D2.size()) v -= 5;
      break;
    }
  }
  if (h == D2.size()) v -= 5;
}

Cora::Zug Search::caseB(const Cells& N) {
  keep(1);
  best_ = 0;
  if (N.size() >= 20 || N.size() == 1) return {N[0], false};
  std::size_t choice = 0;
  for (std::size_t k = 0; k < N.size(); ++k) {
    grey(N[k]);
    const Cells D2 = list(Kind::Dangerous), O2 = list(Kind::Open);
    int v = 0;
    bool rated = true;
    if (O2.empty() && best_ < 40) {
      followUpB1(v, D2);
    } else if (best_ < 20) {
      followUpB2(v, O2);
    } else {
      rated = false;
    }
    if (rated && v > best_) best_ = v, choice = k;
    back(1);
  }
  return {N[choice], false};
}

void Search::followUpB1(int& v, const Cells& D2) {
  v = 30;
  keep(2);
  std::size_t h = 0;
  for (std::size_t m = 0; m < D2.size(); ++m) {
    grey(D2[m]);
    const Cells J = list(Kind::Scoring);
    keep(3);
    std::size_t b = 0;
    for (const Zelle& r : J) {
      score(r);
      const Cells H = list(Kind::Neutral);
      if (H.empty() && count(Kind::NonNeutral) > 0) {
        ++b;
        back(3);
        continue;
      }
      bool found = false;
      if (h == m) {
        keep(4);
        for (const Zelle& t : H) {
          grey(t);
          const int z = count(Kind::Neutral);
          back(4);
          if (z == 0) {
            ++h;
            found = true;
            break;
          }
        }
      }
      back(3);
      if (found) break;
    }
    if (b == J.size() && b > 0) {
      v -= 10;
      back(2);
      break;
    }
    back(2);
  }
  if (h == D2.size()) v += 10;
}

void Search::followUpB2(int& v, const Cells& O2) {
  keep(2);
  std::size_t b = 0, e = 0;
  for (const Zelle& y : O2) {
    grey(y);
    const Cells E = list(Kind::Neutral), F = list(Kind::NonNeutral);
    if (E.empty() && !F.empty()) {
      v = 0;
      if (best_ < 5) {
        keep(3);
        for (const Zelle& q : F) {
          grey(q);
          const Cells G = list(Kind::Scoring);
          if (!G.empty()) {
            keep(4);
            int z = 0;
            for (const Zelle& r : G) {
              score(r);
              z += count(Kind::Open);
              back(4);
            }
            if (z == 0) {
              ++e;
              back(3);
              break;
            }
          }
          back(3);
        }
      }
    } else {
      v = 15;
      keep(3);
      std::size_t h = 0;
      for (const Zelle& q : E) {
        grey(q);
        const Cells H = list(Kind::Neutral);
        if (H.empty() && count(Kind::NonNeutral) > 0) {
          ++b;
          back(3);
          break;
        }
        if (best_ < 15 && someCell(H, 4, &Search::grey, [this] { return leavesNoOpenCell(); })) ++h;
        back(3);
      }
      if (E.size() == h && h > 0) {
        v -= 5;
        back(2);
        break;
      }
    }
    back(2);
  }
  if (b == O2.size() && b > 0) v += 5;
  if (e == O2.size() && e > 0) v += 5;
}

Cora::Zug Search::caseC(const Cells& D) {
  std::size_t choice = 0;
  best_ = -10000;
  keep(1);
  for (std::size_t k = 0; k < D.size(); ++k) {
    const Zelle x = D[k];
    board_.feld(x) = Cora::kGrau;
    g_ = potential(x);
    int v = g_ - 47;
    board_.potentialerneuern(x);
    rateDangerous(v, x);
    if (v > best_) best_ = v, choice = k;
    if (best_ == -20) break;
  }
  return {D[choice], false};
}

void Search::rateDangerous(int& v, Zelle x) {
  const Cells J = list(Kind::Scoring);  // the player's scoring answers
  const ReplyCounts counts = rateScoringReplies(v, J);
  back(1);
  if (counts.unanswerable == J.size()) {
    rateUnansweredCell(v, x);
    back(1);
  } else if (counts.trapped == counts.tried && counts.trapped > 0) {
    v += 20;
  }
}

Search::ReplyCounts Search::rateScoringReplies(int& v, const Cells& J) {
  ReplyCounts counts;
  keep(2);
  for (const Zelle& y : J) {
    score(y);
    reduce();
    const Cells E = list(Kind::Neutral);
    const int w = count(Kind::NonNeutral);
    if (E.empty() && w > 0) {
      ++counts.unanswerable;
    } else if (gate(-31, -3)) {
      rateNeutralAnswers(v, E, counts);
    }
    back(2);
  }
  return counts;
}

void Search::rateNeutralAnswers(int& v, const Cells& E, ReplyCounts& counts) {
  keep(3);
  for (const Zelle& q : E) {
    ++counts.tried;
    grey(q);
    const Cells H = list(Kind::Neutral), K = list(Kind::NonNeutral);
    if (H.empty() && !K.empty()) {
      // The computer would have to leave the neutral cells.
      v -= 10;
      if (gate(-56, -3)) {
        v += 5;
        if (everyCellLetsTheComputerScore(K)) v -= 5;
      }
      back(3);
      break;
    }
    keep(4);
    std::size_t h2 = 0;
    for (const Zelle& r : H) {
      grey(r);
      const Cells M = list(Kind::Neutral);
      if (M.empty() && count(Kind::NonNeutral) > 0) {
        ++counts.trapped;
        back(4);
        break;
      }
      if (someCell(M, 5, &Search::grey, [this] { return leavesNoOpenCell(); })) ++h2;
      back(4);
    }
    back(3);
    if (h2 == H.size() && h2 > 0) {
      v -= 10;
      break;
    }
  }
}

bool Search::everyCellLetsTheComputerScore(const Cells& K) {
  keep(4);
  std::size_t h2 = 0;
  for (std::size_t i = 0; i < K.size() && h2 == i; ++i) {
    grey(K[i]);
    if (someCell(list(Kind::Scoring), 5, &Search::score, [this] { return count(Kind::Open) > 0; })) ++h2;
    back(4);
  }
  return h2 == K.size() && h2 > 0;
}

void Search::rateUnansweredCell(int& v, Zelle x) {
  v += 20;
  grey(x);
  const Cells J2 = list(Kind::Scoring);
  std::size_t h3 = 0, u3 = 0;
  const auto leavesOnlyDanger = [this] { return leavesNoOpenCell() && count(Kind::Dangerous) > 0; };
  keep(2);
  for (const Zelle& y : J2) {
    score(y);
    reduce();
    const Cells F = list(Kind::Dangerous);
    keep(3);
    for (const Zelle& q : F) {
      ++u3;
      grey(q);
      const Cells G = list(Kind::Scoring);
      keep(4);
      for (const Zelle& r : G) {
        score(r);
        reduce();
        const bool succeeded = someCell(list(Kind::Open), 5, &Search::grey, leavesOnlyDanger);
        back(4);
        if (succeeded) {
          ++h3;
          break;
        }
      }
      back(3);
      if (h3 < u3) break;
    }
    back(2);
  }
  if (h3 == u3 && h3 > 0) v += 10;
  if (v == -30) v = -29;
}

}  // namespace

Cora::Zug Cora::computerzugsuchen() const { return Search(*this).run(); }

}  // namespace games
