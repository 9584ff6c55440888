#pragma once

#include <vector>

namespace topics::explanations {

enum class Waveform { Sine, Triangle, Square };

/// The waveform at u: a sine of period 2π, or a triangle or square wave of period 2 from its first Fourier terms.
double waveValue(Waveform form, double u);
/// The length of one period of the waveform's argument.
double wavePeriod(Waveform form);

/// What the two waves are made of. Amplitudes in pixels; frequencies as the spin value divided by 100.
struct WaveParameters {
  double amplitude1 = 40, amplitude2 = 40;
  double frequency1 = 0.6, frequency2 = 0.5;
  int speed = 100;
  int phaseShift = 0;  ///< degrees: the part of a period by which wave 2 is shifted
  bool opposite = true;
  Waveform form = Waveform::Sine;
};

/// Two travelling waves sampled every 5 pixels. They enter the picture from the left: samples beyond the front keep
/// their displacement.
class WaveMachine {
 public:
  static constexpr int kSampleStep = 5;

  explicit WaveMachine(int samples);

  int samples() const { return static_cast<int>(wave1_.size()); }
  /// Advances the phase and the front by one step of the simulation.
  void step(int speed);
  /// Recomputes the displacements of the samples that the front has passed.
  void update(const WaveParameters& p);
  double wave1(int k) const { return wave1_[k]; }
  double wave2(int k) const { return wave2_[k]; }

  /// Kept from one showing of the page to the next.
  static inline double phase = 0, front = 0;

 private:
  std::vector<double> wave1_, wave2_;
};

}  // namespace topics::explanations
