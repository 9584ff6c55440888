#pragma once

#include "platform/ui/color.h"
#include "topics/simulations/population/population_field.h"

namespace topics::simulations {

inline constexpr int kLeastGroups = 2;
inline constexpr int kMostGroups = 15;

/// The colour of each group, 1 to 15; 0 is white.
ui::Color groupColor(int group);

/// Donnelly's voters on a toroidal field: in each exchange a random cell takes the group of a random one of its
/// eight neighbours.
class VoterWorld {
 public:
  int size = 72;
  int groups = 5;
  CellGrid cells{};
  CellCounts members{};
  int exchanges = 1;

  /// Every cell gets a random group of 1 to `groups`.
  void distribute(platform::Random& random);
  /// Takes the cells of a field file; the number of groups becomes the largest group that occurs, at least 2.
  void assign(const CellGrid& field);
  /// `count` exchanges, each one counted, also between cells of one group.
  void exchange(int count, platform::Random& random);
};

}  // namespace topics::simulations
