#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace topics::explanations {

enum class AbacusKind {
  European,  ///< an upper part of two beads worth 5 (one of them fixed), a lower part of five worth 1
  Soroban,   ///< one bead worth 5 above the beam, four worth 1 below
  Schoty,    ///< ten beads worth 1 on each rod; rod 7 has four and stands for quarters, not for a digit
};

/// The beads of a counting frame of ten rods; rod 1 is the leftmost, array index 0.
struct Abacus {
  static constexpr int kRods = 10;
  static constexpr int kQuarterRod = 7;  ///< of the schoty

  AbacusKind kind = AbacusKind::European;
  /// The lower beads pushed to the beam (European), the rod's value 0 to 9 (soroban), or the beads pushed up (schoty).
  std::array<int, kRods> perlen{};
  /// European only: the upper beads lowered to the beam, 0, 1 or 2.
  std::array<int, kRods> oberperlen{};

  /// One digit a rod, the last on rod 10; digits beyond the rods are dropped, and a minus sign too.
  void lay(std::int64_t number);
  /// A click on a rod (1 to 10) at a row of the picture's own coordinates.
  void click(int rod, int y);

  /// What each rod shows, with carries to the left where the kind has them; none for the schoty's rod 7.
  std::array<std::optional<int>, kRods> digits() const;
  /// The European frame's carry out of rod 1, shown left of it.
  int carry() const;
};

}  // namespace topics::explanations
