// Tones with overtones, and the dual tones of a telephone's keys.

#include "calculators/support/tone_output.h"

#include <cmath>
#include <numbers>

#include "calculators/frame/calculator.h"

namespace calculators {
namespace {

constexpr int kChordRate = 44100;
constexpr int kDialRate = 11025;

double sineAt(int frame, double frequency, int sampleRate) {
  return std::sin(2 * std::numbers::pi * frequency * frame / sampleRate);
}

int toneSample(int frame, double frequency) {
  constexpr int kAmplitude = 3200;
  int sample = 0;
  for (const int harmonic : {1, 2, 3}) {
    sample += platform::roundToInt(kAmplitude * sineAt(frame, harmonic * frequency, kChordRate)) / (2 * harmonic);
  }
  return sample;
}

void singleTone(TRechenkontext& k) {
  const int frequency = k.eingabeganz(1, 200, 6000);
  k.ausgabezeile("Ton mit einer Frequenz von");
  k.ausgabezeile("{} Hz", k.text(1));
  tonspielen(100, frequency);
}

void dialTones(TRechenkontext& k) {
  constexpr int kToneMilliseconds = 150;
  constexpr int kVolume = 80;
  constexpr int kPauseSamples = kDialRate / 20;  // keeps equal keys apart
  ui::Sound sequence{kDialRate, 1, {}};
  for (const char key : k.text(1)) {
    const std::optional<DualTone> tone = dualToneOf(key);
    if (!tone) continue;
    k.checkpoint();
    k.ausgabezeile("{}\t{} Hz / {} Hz", key, tone->row, tone->column);
    const ui::Sound sound = dtmfton(key, kToneMilliseconds, kVolume);
    sequence.samples.insert(sequence.samples.end(), sound.samples.begin(), sound.samples.end());
    sequence.samples.resize(sequence.samples.size() + kPauseSamples);
  }
  if (sequence.samples.empty())
    return k.ausgabezeile("{}: erlaubt sind die Tasten 0 bis 9, *, # und A bis D.", k.eingabename(1));
  ui::playSound(sequence);
}

const Registration registration{
    {55, singleTone},
    {502, dialTones},
};

}  // namespace

void klangspielen(int dauer, std::initializer_list<double> frequencies) {
  ui::Sound sound{kChordRate, 2, {}};
  for (int frame = 0; frame < dauer * (kChordRate / 100); ++frame) {
    int chord = 0;
    int tone = 0;
    double previous = 0;
    for (const double frequency : frequencies) {
      if (frequency == 0) break;
      if (frequency != previous) tone = toneSample(frame, frequency);
      previous = frequency;
      chord += tone;
    }
    sound.samples.insert(sound.samples.end(), sound.channels, static_cast<std::int16_t>(chord));
  }
  ui::playSound(sound);
}

void tonspielen(int dauer, double frequency) {
  const double f = frequency;
  klangspielen(dauer, {f, f, f, f, f, f, f, f});
}

std::optional<DualTone> dualToneOf(char taste) {
  constexpr std::string_view kKeypad = "123A456B789C*0#D";
  constexpr int kRows[] = {697, 770, 852, 941};
  constexpr int kColumns[] = {1209, 1336, 1477, 1633};
  const std::size_t position = kKeypad.find(taste);
  if (position == kKeypad.npos) return std::nullopt;
  return DualTone{kRows[position / 4], kColumns[position % 4]};
}

ui::Sound dtmfton(char taste, int milliseconds, int lautstaerke) {
  const auto [row, column] = dualToneOf(taste).value_or(DualTone{});
  ui::Sound sound{kDialRate, 1, {}};
  for (int frame = 0; frame < milliseconds * kDialRate / 1000; ++frame) {
    const double level = (sineAt(frame, row, kDialRate) + sineAt(frame, column, kDialRate)) / 2;
    sound.samples.push_back(static_cast<std::int16_t>(platform::roundToInt(256 * lautstaerke * level)));
  }
  return sound;
}

}  // namespace calculators
