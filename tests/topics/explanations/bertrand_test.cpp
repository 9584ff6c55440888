#include "topics/explanations/fourteen_topics/bertrand.h"

#include <gmock/gmock.h>

#include <cmath>

namespace topics::explanations {
namespace {

TEST(Bertrand, TheThreeMethodsGiveTheirThreeProbabilities) {
  platform::Random random(2024);
  BertrandExperiment experiment;
  for (int i = 0; i < 200000; ++i) experiment.trial(random);
  // 1/3, 1/2 and 1/4; the standard error at 200000 trials is about 0.1 percentage points
  EXPECT_NEAR(experiment.frequency(ChordMethod::EndPoints), 100.0 / 3, 0.5);
  EXPECT_NEAR(experiment.frequency(ChordMethod::Radius), 50, 0.5);
  EXPECT_NEAR(experiment.frequency(ChordMethod::Midpoint), 25, 0.5);
  EXPECT_EQ(experiment.chords(ChordMethod::Radius).size(), 999u);
}

TEST(Bertrand, ChordsEndOnTheCircleAndAreLongBeyondTheTrianglesSide) {
  platform::Random random(7);
  for (int m = 0; m < kChordMethods; ++m) {
    for (int i = 0; i < 100; ++i) {
      const Chord chord = randomChord(static_cast<ChordMethod>(m), random);
      EXPECT_NEAR(std::hypot(chord.from.x, chord.from.y), 1, 1e-12);
      EXPECT_NEAR(std::hypot(chord.to.x, chord.to.y), 1, 1e-12);
    }
  }
  EXPECT_TRUE((Chord{{1, 0}, {-1, 0}}.long_()));                          // a diameter
  EXPECT_FALSE((Chord{{1, 0}, {std::cos(2.0), std::sin(2.0)}}.long_()));  // 2 < 2π/3: shorter than the side
  EXPECT_TRUE((Chord{{1, 0}, {std::cos(2.2), std::sin(2.2)}}.long_()));
}

}  // namespace
}  // namespace topics::explanations
