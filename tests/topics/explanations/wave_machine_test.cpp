#include "topics/explanations/explanation/wave_machine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace topics::explanations {
namespace {

class WaveMachineTest : public testing::Test {
 protected:
  WaveMachineTest() {
    WaveMachine::phase = 0.3;
    WaveMachine::front = 500;
  }
  ~WaveMachineTest() override { WaveMachine::phase = WaveMachine::front = 0; }
};

TEST_F(WaveMachineTest, HalfAPeriodOfShiftCancelsEveryWaveform) {
  for (const Waveform form : {Waveform::Sine, Waveform::Triangle, Waveform::Square}) {
    WaveMachine machine(100);
    machine.update({.frequency1 = 0.5, .frequency2 = 0.5, .phaseShift = 180, .opposite = false, .form = form});
    for (int k = 0; k < 100; ++k) EXPECT_NEAR(machine.wave1(k) + machine.wave2(k), 0, 1e-9) << k;
  }
}

TEST_F(WaveMachineTest, TheWavesReachOnlyAsFarAsTheFront) {
  WaveMachine machine(200);
  machine.update({});
  EXPECT_NE(machine.wave1(99), 0);   // x = 495
  EXPECT_EQ(machine.wave1(100), 0);  // x = 500
  // The second wave runs the other way and so has entered from the right.
  EXPECT_NE(machine.wave2(199 - 99), 0);
  EXPECT_EQ(machine.wave2(199 - 100), 0);
  machine.step(80);
  EXPECT_DOUBLE_EQ(WaveMachine::front, 501);
  EXPECT_DOUBLE_EQ(WaveMachine::phase, 0.31);
}

TEST(Waveforms, TheFourierSumsComeCloseToTriangleAndSquare) {
  // At a quarter period the first terms of the series 8/π² · Σ 1/(2n+1)² = 1 and 2/π · Σ (-1)^n/(2n+1) = 1/2.
  constexpr double pi = std::numbers::pi;
  EXPECT_NEAR(waveValue(Waveform::Triangle, 0.5), (1 + 1 / 9.0 + 1 / 25.0) * 8 / (pi * pi), 1e-12);
  EXPECT_NEAR(waveValue(Waveform::Square, 0.5), (1 - 1 / 3.0 + 1 / 5.0 - 1 / 7.0) * 2 / pi, 1e-12);
  EXPECT_NEAR(waveValue(Waveform::Sine, std::numbers::pi / 2), 1, 1e-15);
  EXPECT_NEAR(waveValue(Waveform::Triangle, 2.5), waveValue(Waveform::Triangle, 0.5), 1e-12);
}

}  // namespace
}  // namespace topics::explanations
