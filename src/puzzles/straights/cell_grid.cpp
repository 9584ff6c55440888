#include "puzzles/straights/cell_grid.h"

namespace puzzles {

void CellGrid::clear() {
  loesung = {};
  feldart = {};
  eintrag = {};
  kandidaten = {};
}

bool CellGrid::solved() const { return wrongCells() == 0; }

int CellGrid::wrongCells() const {
  int wrong = 0;
  for (int c = 1; c <= n; ++c)
    for (int r = 1; r <= n; ++r) wrong += playable(c, r) && eintrag[c][r] != loesung[c][r];
  return wrong;
}

void CellGrid::enter(int c, int r, const std::string& text) {
  if (text.empty()) return;
  kandidaten[c][r] = text;
  eintrag[c][r] = text.size() == 1 && text[0] >= '1' && text[0] <= '9' ? text[0] - '0' : 0;
}

bool CellGrid::fillOne(platform::Random& random) {
  if (wrongCells() < 2) return false;
  for (;;) {
    const int c = random.between(1, n), r = random.between(1, n);
    if (!playable(c, r) || eintrag[c][r] == loesung[c][r]) continue;
    eintrag[c][r] = loesung[c][r];
    kandidaten[c][r] = std::to_string(loesung[c][r]);
    return true;
  }
}

void CellGrid::showSolution() {
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      if (loesung[c][r] <= 0) continue;
      kandidaten[c][r] = std::to_string(loesung[c][r]);
      eintrag[c][r] = loesung[c][r];
    }
  }
}

int CellGrid::eliminate(const std::function<bool(int c, int r)>& known, bool diagonals) {
  int singled = 0;
  const auto strike = [&](std::string& text, int c, int r) {
    if (!known(c, r)) return;
    const std::size_t at = text.find(std::to_string(loesung[c][r]));
    if (at != std::string::npos) text.erase(at, 1);
  };
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      if (kandidaten[c][r].size() <= 1) continue;
      std::string text = kandidaten[c][r];
      for (int i = 1; i <= n; ++i) {
        if (i != r) strike(text, c, i);
        if (i != c) strike(text, i, r);
        if (diagonals && c == r && i != c) strike(text, i, i);
        if (diagonals && c + r == n + 1 && i != c) strike(text, i, n + 1 - i);
      }
      if (loesung[c][r] <= 0) continue;
      kandidaten[c][r] = text;
      if (text.size() == 1) {
        eintrag[c][r] = text[0] - '0';
        ++singled;
      } else {
        eintrag[c][r] = 0;
      }
    }
  }
  return singled;
}

void CellGrid::move(const std::function<std::pair<int, int>(int c, int r)>& to) {
  const CellGrid from = *this;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      const auto [tc, tr] = to(c, r);
      loesung[tc][tr] = from.loesung[c][r];
      feldart[tc][tr] = from.feldart[c][r];
      eintrag[tc][tr] = from.eintrag[c][r];
      kandidaten[tc][tr] = from.kandidaten[c][r];
    }
  }
}

void CellGrid::flipVertically() {
  move([this](int c, int r) { return std::pair{c, n + 1 - r}; });
}

void CellGrid::flipHorizontally() {
  move([this](int c, int r) { return std::pair{n + 1 - c, r}; });
}

void CellGrid::transpose() {
  move([](int c, int r) { return std::pair{r, c}; });
}

std::string digitsUpTo(int m) {
  std::string digits;
  for (int d = 1; d <= m; ++d) digits += char('0' + d);
  return digits;
}

}  // namespace puzzles
