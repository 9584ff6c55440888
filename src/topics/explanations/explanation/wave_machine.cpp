#include "topics/explanations/explanation/wave_machine.h"

#include <cmath>
#include <numbers>

namespace topics::explanations {
namespace {

constexpr double pi = std::numbers::pi;

}  // namespace

double waveValue(Waveform form, double u) {
  using std::sin;
  switch (form) {
    case Waveform::Sine: return sin(u);
    case Waveform::Triangle: return (sin(pi * u) - sin(3 * pi * u) / 9 + sin(5 * pi * u) / 25) * 8 / (pi * pi);
    case Waveform::Square:
      return (sin(pi * u) + sin(3 * pi * u) / 3 + sin(5 * pi * u) / 5 + sin(7 * pi * u) / 7) * 2 / pi;
  }
  return 0;
}

double wavePeriod(Waveform form) { return form == Waveform::Sine ? 2 * pi : 2; }

WaveMachine::WaveMachine(int samples) : wave1_(samples), wave2_(samples) {}

void WaveMachine::step(int speed) {
  phase += speed / 8000.0;
  if (phase >= 360) phase -= 360;
  front += speed / 80.0;
}

void WaveMachine::update(const WaveParameters& p) {
  const int n = samples();
  // The shift is a part of a period, whatever the period of the waveform's argument.
  const double shift = p.phaseShift / 360.0 * wavePeriod(p.form);
  for (int k = 0; k < n; ++k) {
    const double x = kSampleStep * k;
    if (x >= front) break;
    const double a = (phase - (x + front) / 200) * 2 * pi;
    wave1_[k] = p.amplitude1 * waveValue(p.form, p.frequency1 * a);
    wave2_[p.opposite ? n - 1 - k : k] = p.amplitude2 * waveValue(p.form, p.frequency2 * a + shift);
  }
}

}  // namespace topics::explanations
