#pragma once

#include <array>
#include <string>
#include <vector>

#include "topics/simulations/population/population_field.h"

namespace topics::simulations {

inline constexpr std::uint8_t kEmpty = 0, kLiving = 1, kFixed = 2;

/// Birth of an empty cell and death of a living one, by the number of neighbours that are not empty.
struct LifeRules {
  std::array<bool, 9> birth{};
  std::array<bool, 9> death{};

  /// Birth with exactly 3 neighbours; survival with 2 or 3.
  static LifeRules standard();
  bool operator==(const LifeRules&) const = default;
};

/// The Game of Life on an N × N field, closed into a torus or with a dead border. Fixed cells never change and count
/// as neighbours.
class LifeWorld {
 public:
  int size = 72;
  CellGrid cells{};
  LifeRules rules = LifeRules::standard();
  bool torus = true;
  int generation = 1;
  int living = 0;
  int fixed = 0;

  void clear();
  /// Every cell comes alive with probability 1/5.
  void randomFill(platform::Random& random);
  void step();
  /// A left click toggles between empty and living, a right click between empty and fixed; any non-empty cell
  /// becomes empty. Cells outside the field are left alone.
  void toggle(int x, int y, bool fixedCell);
  void recount();

 private:
  void fillRing();
};

/// Places the situation `name` of the list "game" on a cleared 72 × 72 field. Its lines are "[" and the name, the
/// column offset, the row offset, then one line per column with a digit per cell. Cells beyond the field are left
/// out. False when the list has no such name.
bool loadSituation(const std::vector<std::string>& list, const std::string& name, LifeWorld& world);
/// The names of the situations in the list, in German dictionary order with numbers by their value, so that
/// "Blinkende Punkte 10" follows "Blinkende Punkte 9".
std::vector<std::string> situationNames(const std::vector<std::string>& list);

}  // namespace topics::simulations
