#pragma once

#include "topics/simulations/population/population_field.h"

namespace topics::simulations {

/// The settings of the Wa-Tor panel, with the values that replace ones out of range.
struct WaTorSettings {
  int fishShare = 50;    ///< per cent of the cells at the start
  int sharkShare = 3;    ///< per cent of the cells at the start
  int fishBreeding = 6;  ///< chronons
  int sharkBreeding = 12;
  int fasting = 3;        ///< a shark starves when its hunger reaches this
  bool variant2 = false;  ///< eating lowers the hunger by 4 instead of resetting it

  /// Shares below 1 and breeding times below 2 take the starting values; the fasting time is kept to 1 … 255.
  WaTorSettings bounded() const;
};

/// Fish and sharks on a toroidal sea. A cell holds the age of its fish or shark, 0 for none; a shark's hunger is the
/// number of chronons since it last ate, plus one.
class WaTor {
 public:
  int size = 72;
  WaTorSettings settings;
  Grid<std::uint8_t> fish{};
  Grid<std::uint8_t> sharks{};
  Grid<int> hunger{};
  int chronons = 1;

  void clear();
  /// Places the shares of fish and sharks at random, with random ages; stops early when the sea is full.
  void populate(platform::Random& random);
  /// One chronon: fish swim and breed, then sharks eat or swim, breed and starve.
  void step(platform::Random& random);
  int fishCount() const;
  /// Cells with a shark and no fish.
  int sharkCount() const;

 private:
  template <class Free>
  bool moveTo(int x, int y, platform::Random& random, Free free, int& toX, int& toY) const;
  void restartAges();
};

}  // namespace topics::simulations
