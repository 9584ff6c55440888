#pragma once

#include "astro/positional/geocentric.h"

/// Conjunctions, oppositions and greatest elongations of Mercury to Neptune, as Julian ephemeris days. Cycle k = 0
/// is the first event of the year 2000 or soon after. A body that has no such event throws `platform::Error`.
namespace astro {

/// The outer planets stand in opposition where the inner ones have their inferior conjunction.
enum PlanetEvent { kInferiorConjunction = 0, kOpposition = 0, kSuperiorConjunction = 1, kConjunction = 1 };

enum ElongationSide { kEastern, kWestern };

/// The cycle of an event next to the start of the year.
int PlanetEventCycle(int year, Body planet, int event);

struct MeanEvent {
  double jde = 0;
  double anomaly = 0;  ///< degrees
};

MeanEvent PlanetEventMean(Body planet, int event, int k);

double ConjunctionOppositionJDE(Body planet, int event, int k);

struct GreatestElongation {
  double jde = 0;
  double elongation = 0;  ///< degrees
};

/// For Mercury and Venus: the elongation before (`kEastern`) or after (`kWestern`) inferior conjunction `k`.
GreatestElongation GreatestElongationJDE(Body planet, int side, int k);

}  // namespace astro
