#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/ui/canvas.h"

namespace topics::simulations {

/// Rock, paper, scissors with lizard and Pelko: the symbols 1 to 5, of which the classic game uses 1 to 3.
std::string symbolname(int k);
/// Whether symbol a beats symbol b: each beats two of the others and loses to two.
bool beats(int a, int b);

/// The counts of a series of games between two random players.
class RockPaperScissors {
 public:
  /// 3 or 5.
  void setSymbols(int count) { symbolzahl_ = count == 3 ? 3 : 5; }
  int symbols() const { return symbolzahl_; }
  /// Plays a against b, counts the pair and the win, and returns the outcome: "=", "schlägt" or "verliert gegen".
  std::string play(int a, int b);
  void clear();
  /// How often the first player showed a and the second b.
  int count(int a, int b) const { return ergebnisse_[a - 1][b - 1]; }
  int wins(int k) const { return siege_[k - 1]; }
  /// The games with the symbols now in play, or 1 before the first one.
  int total() const;

 private:
  int symbolzahl_ = 5;
  std::array<std::array<int, 5>, 5> ergebnisse_{};
  std::array<int, 5> siege_{};
};

/// The picture of symbol k (1 to 5) in a box: a stone, a sheet, scissors, a lizard and Pelko's raised hand.
void drawSymbol(ui::Canvas& canvas, int k, const ui::Box& box);

}  // namespace topics::simulations
