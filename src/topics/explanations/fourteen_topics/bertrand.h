#pragma once

#include <array>
#include <vector>

#include "platform/random.h"
#include "platform/ui/geometry.h"

namespace topics::explanations {

/// Bertrand's three ways of choosing a random chord of the unit circle: two random end points, a random distance on a
/// random radius, a random midpoint in the disc.
enum class ChordMethod { EndPoints, Radius, Midpoint };
inline constexpr int kChordMethods = 3;

struct Chord {
  ui::Vec2 from, to;  ///< on the unit circle
  ui::Vec2 middle() const { return (from + to) * 0.5; }
  /// Longer than the side √3 of the inscribed equilateral triangle.
  bool long_() const;
};

Chord randomChord(ChordMethod method, platform::Random& random);

/// The run of the experiment: the trials so far, each method's hits, its first chords and where its midpoints fell.
class BertrandExperiment {
 public:
  static constexpr int kDrawnChords = 999;
  /// The midpoints are kept as the cells of a grid over the disc, which the picture shows as pixels at any size.
  static constexpr int kGrid = 400;

  void trial(platform::Random& random);

  long trials() const { return trials_; }
  long hits(ChordMethod m) const { return hits_[static_cast<int>(m)]; }
  /// The share of long chords in percent; nothing before the first trial.
  double frequency(ChordMethod m) const { return trials_ ? 100.0 * hits(m) / trials_ : 0; }
  const std::vector<Chord>& chords(ChordMethod m) const { return chords_[static_cast<int>(m)]; }
  /// Whether a midpoint fell into grid cell (i, j), i from the left, j from the bottom.
  bool midpointIn(ChordMethod m, int i, int j) const { return midpoints_[static_cast<int>(m)][j * kGrid + i]; }

 private:
  long trials_ = 0;
  std::array<long, kChordMethods> hits_{};
  std::array<std::vector<Chord>, kChordMethods> chords_;
  std::array<std::vector<bool>, kChordMethods> midpoints_ = {
      std::vector<bool>(kGrid * kGrid), std::vector<bool>(kGrid* kGrid), std::vector<bool>(kGrid* kGrid)};
};

}  // namespace topics::explanations
