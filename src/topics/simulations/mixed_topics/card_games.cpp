#include "topics/simulations/mixed_topics/card_games.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace topics::simulations {

void CardPairs::deal(const Below& below) {
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) cards_[c][r] = {(c % 4) * kRows + r + 1, false};
  }
  for (int k = 0; k < 500; ++k) {
    const int c1 = below(kColumns), r1 = below(kRows), c2 = below(kColumns), r2 = below(kRows);
    std::swap(cards_[c1][r1], cards_[c2][r2]);
  }
  first_ = second_ = pairs_ = 0;
}

bool CardPairs::turn(int c, int r) {
  if (c < 1 || c > kColumns || r < 1 || r > kRows || second_ != 0 || cards_[c - 1][r - 1].open) return false;
  cards_[c - 1][r - 1].open = true;
  (first_ == 0 ? first_ : second_) = c + kColumns * (r - 1);
  return true;
}

bool CardPairs::judge() {
  if (second_ == 0) return false;
  Card& a = cards_[(first_ - 1) % kColumns][(first_ - 1) / kColumns];
  Card& b = cards_[(second_ - 1) % kColumns][(second_ - 1) / kColumns];
  first_ = second_ = 0;
  if (a.picture == b.picture) {
    ++pairs_;
    return true;
  }
  a.open = b.open = false;
  return false;
}

void BandSolitaire::deal(const Below& below) {
  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 1);
  for (int k = 0; k < 100; ++k) std::swap(deck[below(52)], deck[below(52)]);
  deck.resize(32 + below(21));
  band_ = std::move(deck);
}

int BandSolitaire::possibilities() const {
  int count = 0;
  for (int i = 1; i < cards(); ++i) count += match(at(i), at(i + 1)) || match(at(i), at(i + 3));
  return count;
}

bool BandSolitaire::play(int p, int q) {
  const int a = std::min(p, q), b = std::max(p, q);
  if (a < 1 || b > cards() || (b - a != 1 && b - a != 3) || !match(at(a), at(b))) return false;
  band_[a - 1] = band_[b - 1];
  band_.erase(band_.begin() + b - 1);
  return true;
}

int bandSolitaireScore(int cardsLeft, double seconds) {
  return (144 - cardsLeft) * 100 - static_cast<int>(std::lrint(seconds));
}

}  // namespace topics::simulations
