#include "topics/explanations/fourteen_topics/bertrand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace topics::explanations {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

ui::Vec2 onCircle(double angle) { return {std::cos(angle), std::sin(angle)}; }

/// The chord at distance d from the centre, perpendicular to the radius at angle t.
Chord chordAt(double t, double d) {
  const double u = std::acos(std::clamp(d, 0.0, 1.0));
  return {onCircle(t - u), onCircle(t + u)};
}

}  // namespace

bool Chord::long_() const { return std::hypot(to.x - from.x, to.y - from.y) > std::sqrt(3.0); }

Chord randomChord(ChordMethod method, platform::Random& random) {
  switch (method) {
    case ChordMethod::EndPoints: {
      const double t1 = kTwoPi * random.real(), t2 = kTwoPi * random.real();
      return {onCircle(t1), onCircle(t2)};
    }
    case ChordMethod::Radius: {
      const double t = kTwoPi * random.real();
      return chordAt(t, random.real());
    }
    case ChordMethod::Midpoint:
    default: {
      double x = 0, y = 0, d = 1;
      do {
        x = 2 * random.real() - 1;
        y = 2 * random.real() - 1;
        d = std::hypot(x, y);
      } while (d >= 1);
      return chordAt(std::atan2(y, x), d);
    }
  }
}

void BertrandExperiment::trial(platform::Random& random) {
  ++trials_;
  for (int m = 0; m < kChordMethods; ++m) {
    const Chord chord = randomChord(static_cast<ChordMethod>(m), random);
    if (chord.long_()) ++hits_[m];
    if (chords_[m].size() < kDrawnChords) chords_[m].push_back(chord);
    const ui::Vec2 middle = chord.middle();
    const int i = std::clamp(static_cast<int>((middle.x + 1) / 2 * kGrid), 0, kGrid - 1);
    const int j = std::clamp(static_cast<int>((middle.y + 1) / 2 * kGrid), 0, kGrid - 1);
    midpoints_[m][j * kGrid + i] = true;
  }
}

}  // namespace topics::explanations
