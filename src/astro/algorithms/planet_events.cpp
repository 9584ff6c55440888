#include "astro/algorithms/planet_events.h"

#include <span>

#include "astro/algorithms/phenomena_terms.h"
#include "astro/positional/time_scales.h"

namespace astro {
namespace {

using namespace series;
using Harmonics = std::span<const HarmonicRow>;

constexpr Harmonics kCorrections[] = {kMercuryEvents, kVenusEvents,  kMarsEvents,   kJupiterEvents,
                                      kSaturnEvents,  kUranusEvents, kNeptuneEvents};

constexpr Harmonics kElongations[2][2] = {{kMercuryEastElongation, kMercuryWestElongation},
                                          {kVenusEastElongation, kVenusWestElongation}};

/// A long-period pull of the other giant planets, in days.
struct GiantTerm {
  Body planet;
  Linear argument;
  Quadratic sine, cosine;
};

constexpr GiantTerm kGiantTerms[] = {
    {Body::Jupiter, {82.74, 40.76}, {0, 0.0144, -0.00008}, {0.3642, -0.0019, -0.00029}},
    {Body::Saturn, {82.74, 40.76}, {0, -0.0337, 0.00018}, {-0.851, 0.0044, 0.00068}},
    {Body::Saturn, {29.86, 1181.36}, {0, -0.0064, 0.00004}, {0.2397, -0.0012, -0.00008}},
    {Body::Saturn, {14.13, 590.68}, {0, -0.001}, {0.1245, 0.0006}},
    {Body::Saturn, {220.02, 1262.87}, {0, 0.0024, -0.00003}, {0.0477, -0.0005, -0.00006}},
    {Body::Uranus, {207.83, 8.51}, {}, {0.885}},
    {Body::Uranus, {108.84, 419.96}, {}, {0.2153}},
    {Body::Neptune, {207.83, 8.51}, {}, {-0.5964}},
    {Body::Neptune, {276.74, 209.98}, {}, {0.0728}},
};

/// The planet's row in the tables, which leave out the Earth.
int rowOf(Body planet, Body last = Body::Neptune) {
  if (planet < Body::Mercury || planet > last || planet == Body::Earth) {
    throw platform::Error("Dieser Himmelskörper hat keine solche Stellung zur Sonne.");
  }
  return static_cast<int>(planet) - (planet < Body::Earth ? 1 : 2);
}

int columnOf(int event) { return event == 0 ? 0 : 1; }

double fourierSum(Harmonics rows, int column, const MeanEvent& mean) {
  const double t = JulianCenturies2000(mean.jde);
  const auto coefficient = [&](std::size_t row) { return polynomial(rows[row].column[column], t); };
  double sum = coefficient(0);
  for (std::size_t j = 1; 2 * j < rows.size(); ++j) {
    const double angle = static_cast<double>(j) * mean.anomaly;
    sum += coefficient(2 * j - 1) * SinDeg(angle) + coefficient(2 * j) * CosDeg(angle);
  }
  return sum;
}

}  // namespace

int PlanetEventCycle(int year, Body planet, int event) {
  const MeanPlanetEvent& mean = kMeanPlanetEvents[rowOf(planet)];
  return platform::truncToInt((365.2425 * year + 1721060 - mean.epoch[columnOf(event)]) / mean.period);
}

MeanEvent PlanetEventMean(Body planet, int event, int k) {
  const MeanPlanetEvent& mean = kMeanPlanetEvents[rowOf(planet)];
  return {mean.epoch[columnOf(event)] + k * mean.period, mean.anomaly[columnOf(event)] + k * mean.anomalyStep};
}

double ConjunctionOppositionJDE(Body planet, int event, int k) {
  const MeanEvent mean = PlanetEventMean(planet, event, k);
  const double t = JulianCenturies2000(mean.jde);
  double jde = mean.jde + fourierSum(kCorrections[rowOf(planet)], columnOf(event), mean);
  for (const GiantTerm& term : kGiantTerms) {
    if (term.planet != planet) continue;
    const double angle = term.argument.at(t);
    jde += polynomial(term.sine, t) * SinDeg(angle) + polynomial(term.cosine, t) * CosDeg(angle);
  }
  return jde;
}

GreatestElongation GreatestElongationJDE(Body planet, int side, int k) {
  const Harmonics rows = kElongations[rowOf(planet, Body::Venus)][columnOf(side)];
  const MeanEvent mean = PlanetEventMean(planet, kInferiorConjunction, k);
  return {mean.jde + fourierSum(rows, 0, mean), fourierSum(rows, 1, mean)};
}

}  // namespace astro
