#include "topics/explanations/explanation/pendulum_chain.h"

#include <gmock/gmock.h>

#include <cmath>

namespace topics::explanations {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

TEST(PendulumChain, EqualBallsPassOnAsManyAsStruck) {
  const std::vector<double> equal(8, 1);
  EXPECT_THAT(collisionSpeeds(equal, 1), ElementsAre(0, 0, 0, 0, 0, 0, 0, 1));
  EXPECT_THAT(collisionSpeeds(equal, 3), ElementsAre(0, 0, 0, 0, 0, 1, 1, 1));
}

TEST(PendulumChain, AHeavyBallSendsTheLastOneOutFasterAndMomentumAndEnergyStay) {
  const std::vector<double> m = {100, 1, 1};
  const std::vector<double> v = collisionSpeeds(m, 1);
  EXPECT_GT(v[2], 1);
  double p = 0, e = 0;
  for (int i = 0; i < 3; ++i) {
    p += m[i] * v[i];
    e += m[i] * v[i] * v[i];
  }
  EXPECT_NEAR(p, 100, 1e-6);
  EXPECT_NEAR(e, 100, 1e-6);
  // Two balls: the textbook result of an elastic collision with a ball at rest.
  EXPECT_THAT(collisionSpeeds({3, 1}, 1), ElementsAre(DoubleNear(0.5, 1e-12), DoubleNear(1.5, 1e-12)));
}

TEST(PendulumChain, MassesAreKeptBetweenOneAndAHundred) {
  EXPECT_EQ(chainMass(0), 1);
  EXPECT_EQ(chainMass(-4), 1);
  EXPECT_EQ(chainMass(std::nan("")), 1);
  EXPECT_EQ(chainMass(250), 100);
  EXPECT_EQ(chainMass(HUGE_VAL), 100);
  EXPECT_EQ(chainMass(2.5), 2.5);
}

}  // namespace
}  // namespace topics::explanations
