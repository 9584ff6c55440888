#pragma once

#include <array>
#include <functional>
#include <vector>

namespace topics::simulations {

using Below = std::function<int(int)>;  ///< draws from 0 to n - 1

/// Memory with 40 cards, 20 pairs of pictures, in 8 columns and 5 rows: two cards are turned per move; a pair stays
/// open, two different cards are turned back.
class CardPairs {
 public:
  static constexpr int kColumns = 8;
  static constexpr int kRows = 5;
  struct Card {
    int picture = 0;  ///< 1 to 20
    bool open = false;
  };

  /// Pictures 1 to 20 twice, then 500 exchanges of two cards at random places.
  void deal(const Below& below);
  /// Column c and row r from 1.
  const Card& at(int c, int r) const { return cards_[c - 1][r - 1]; }
  int pairs() const { return pairs_; }
  bool waiting() const { return second_ != 0; }
  /// Turns a closed card as the first or second of the move; false if it is open, off the table or two are open.
  bool turn(int c, int r);
  /// Judges the two open cards: true for a pair, which stays open; otherwise both are turned back.
  bool judge();

 private:
  std::array<std::array<Card, kRows>, kColumns> cards_{};
  int first_ = 0;  ///< 0 or the card's number c + 8 (r - 1)
  int second_ = 0;
  int pairs_ = 0;
};

/// Band-Solitaire: a row of cards of one deck; a card may go onto its left neighbour or onto the card three places to
/// its left if both have the same rank or the same suit, and the covered card leaves the band. Card v from 1 to 52
/// has rank (v - 1) mod 13 and suit (v - 1) div 13.
class BandSolitaire {
 public:
  /// The deck shuffled by 100 exchanges, and the first 32 to 52 cards of it laid out.
  void deal(const Below& below);
  void setBand(std::vector<int> band) { band_ = std::move(band); }
  const std::vector<int>& band() const { return band_; }
  int cards() const { return static_cast<int>(band_.size()); }
  /// The card at position p from 1, or -1 outside the band.
  int at(int p) const { return p >= 1 && p <= cards() ? band_[p - 1] : -1; }

  static bool match(int v, int w) {
    return v > 0 && w > 0 && ((v - 1) % 13 == (w - 1) % 13 || (v - 1) / 13 == (w - 1) / 13);
  }
  /// The positions whose card can take the card one or three places to its right.
  int possibilities() const;
  /// Puts the right card of the two positions onto the left one, if they are 1 or 3 apart and match.
  bool play(int p, int q);

 private:
  std::vector<int> band_;
};

/// Points of a finished Band-Solitaire: 100 for each card fewer than 144, less the seconds.
int bandSolitaireScore(int cardsLeft, double seconds);

}  // namespace topics::simulations
