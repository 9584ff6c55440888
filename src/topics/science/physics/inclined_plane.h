#pragma once

namespace topics::science {

/// The forces on a block of weight W (newtons) on a plane inclined by φ (radians).
struct InclinedPlane {
  double downhill, normal;  ///< W sin φ and W cos φ
  double staticFriction;    ///< the largest: μ_H · W cos φ
  double slidingFriction;   ///< μ_G · W cos φ
  bool slides, tips;        ///< the downhill force beats static friction; the block's centre passes its edge
};

/// The block is 50 units wide along the slope and W units high, so it tips when tan φ ≥ 50 / W.
InclinedPlane inclinedPlane(double phi, double weight, double staticCoefficient, double slidingCoefficient);

}  // namespace topics::science
