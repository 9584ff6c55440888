#include "games/cora/cora.h"

#include <algorithm>

namespace games {
namespace {

using Zelle = CoraZelle;

constexpr std::array<Zelle, 4> kFlood{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
constexpr std::array<Zelle, 6> kHorizontalPair{{{-1, 0}, {-1, 1}, {0, -1}, {0, 2}, {1, 0}, {1, 1}}};
constexpr std::array<Zelle, 6> kVerticalPair{{{-1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 1}, {2, 0}}};
constexpr std::array<Zelle, 4> kSingle{{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};

Zelle plus(Zelle z, Zelle d) { return {z.zeile + d.zeile, z.spalte + d.spalte}; }

/// Calls `visit` for the cells of the 5 × 5 window around a cell, in row order.
template <typename Visit>
void aroundCell(const Cora& cora, Zelle z, Visit visit) {
  const int n = cora.coragroesse();
  for (int r = std::max(z.zeile - 2, 1); r <= std::min(z.zeile + 2, n); ++r) {
    for (int c = std::max(z.spalte - 2, 1); c <= std::min(z.spalte + 2, n); ++c) visit(Zelle{r, c});
  }
}

}  // namespace

void Cora::neuesspiel(int groesse) {
  groesse_ = std::clamp(groesse, kKleinste, kGroesste);
  corafeld = {};
  corapotential = {};
  gruppe_.clear();
}

int Cora::weissefelder() const {
  int count = 0;
  for (int r = 1; r <= groesse_; ++r) {
    for (int c = 1; c <= groesse_; ++c) count += feld({r, c}) == kWeiss;
  }
  return count;
}

int Cora::gruppengroesse(CoraZelle start) {
  std::array<std::array<bool, 21>, 21> visited{};
  const std::uint8_t value = feld(start);
  gruppe_.assign(1, start);
  visited[idx(start.zeile)][idx(start.spalte)] = true;
  // Depth first: the flood goes on from each new cell before it takes the next direction.
  const auto flood = [&](const auto& self, Zelle from) -> void {
    for (const Zelle& d : kFlood) {
      const Zelle next = plus(from, d);
      if (!aufdembrett(next) || feld(next) != value || visited[idx(next.zeile)][idx(next.spalte)]) continue;
      gruppe_.push_back(next);
      visited[idx(next.zeile)][idx(next.spalte)] = true;
      self(self, next);
    }
  };
  flood(flood, start);
  return static_cast<int>(gruppe_.size());
}

void Cora::potentialerneuern(CoraZelle z) {
  // Pass 1: cells that complete a group.
  aroundCell(*this, z, [&](Zelle x) {
    if (feld(x) != kWeiss) return;
    feld(x) = kGrau;
    const int s = gruppengroesse(x);
    feld(x) = kWeiss;
    potential(x) = static_cast<std::int8_t>(s >= 3 ? s : 0);
  });
  // Pass 2: cells after which another cell near them would complete one.
  aroundCell(*this, z, [&](Zelle x) {
    if (feld(x) != kWeiss || potential(x) > 0) return;
    feld(x) = kGrau;
    int m = 0;
    aroundCell(*this, x, [&](Zelle y) {
      if (feld(y) != kWeiss) return;
      feld(y) = kGrau;
      m = std::max(m, gruppengroesse(y));
      feld(y) = kWeiss;
    });
    potential(x) = static_cast<std::int8_t>(m >= 3 ? -m : 0);
    feld(x) = kWeiss;
  });
}

void Cora::computergewinnzug(CoraZelle z) {
  feld(z) = kGrau;
  gruppengroesse(z);
  const std::vector<Zelle> group = gruppe_;
  for (const Zelle& cell : group) feld(cell) = kComputer;
  for (const Zelle& cell : group) potentialerneuern(cell);
}

void Cora::totefelderfuellen() {
  std::array<std::array<bool, 21>, 21> visited{};
  std::vector<Zelle> dead;
  int white = 0;
  const auto closed = [&](Zelle z, const auto& offsets) {
    return std::ranges::none_of(offsets, [&](const Zelle& d) {
      const Zelle n = plus(z, d);
      return aufdembrett(n) && (feld(n) == kWeiss || feld(n) == kGrau);
    });
  };
  const auto neutralWhite = [&](Zelle z) { return aufdembrett(z) && feld(z) == kWeiss && potential(z) == 0; };
  for (int r = 1; r <= groesse_; ++r) {
    for (int c = 1; c <= groesse_; ++c) {
      const Zelle z{r, c};
      if (feld(z) != kWeiss) continue;
      ++white;
      if (potential(z) != 0 || visited[idx(r)][idx(c)]) continue;
      const Zelle right{r, c + 1}, below{r + 1, c};
      if (c < groesse_ && neutralWhite(right)) {
        if (closed(z, kHorizontalPair)) dead.insert(dead.end(), {z, right});
        visited[idx(r)][idx(c)] = visited[idx(r)][idx(c + 1)] = true;
      } else if (r < groesse_ && neutralWhite(below)) {
        if (closed(z, kVerticalPair)) dead.insert(dead.end(), {z, below});
        visited[idx(r)][idx(c)] = visited[idx(r + 1)][idx(c)] = true;
      } else if (closed(z, kSingle)) {
        dead.push_back(z);
        visited[idx(r)][idx(c)] = true;
      }
    }
  }
  auto k = static_cast<int>(dead.size());
  if (k < 2) return;
  if (k % 2 == 1) --k;
  // Filling every white cell would change who makes the last move.
  if (white == k) k -= 2;
  for (int i = 0; i < k; ++i) {
    feld(dead[static_cast<std::size_t>(i)]) = kGrau;
    potentialerneuern(dead[static_cast<std::size_t>(i)]);
  }
}

int Cora::ziehen(CoraZelle z, std::uint8_t seite) {
  feld(z) = kGrau;
  potential(z) = kGespielt;
  const int s = gruppengroesse(z);
  if (s < 3) {
    potentialerneuern(z);
    return 0;
  }
  const std::vector<Zelle> group = gruppe_;
  for (const Zelle& cell : group) feld(cell) = seite;
  for (const Zelle& cell : group) potentialerneuern(cell);
  return s;
}

}  // namespace games
