#include "topics/simulations/piano/piano_music.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "base/number_text.h"
#include "platform/random.h"
#include "platform/text.h"

namespace topics::simulations {
namespace {

constexpr int kRate = 22050;
constexpr std::string_view kPiDigits = "31415926535897932384626433832795028841971693993751";
constexpr std::array<double, 10> kPiFrequencies = {275, 297, 309, 330, 352, 367, 396, 413, 440, 458};
constexpr int kTempoStep = 80;

}  // namespace

const std::array<Instrument, 18> kInstruments = {{
    {"Klavier", 0, {{1, 0.5, 0.3, 0.15, 0.08, 0.04}, 5, 2.2}},
    {"Orgel", 48, {{1, 0.8, 0.6, 0.5, 0.3, 0.2}, 20, 0}},
    {"Glocken", 9, {{1, 0.6, 0.4, 0.3, 0.2, 0.1}, 2, 1.2, 0.12}},
    {"Viola", 41, {{1, 0.7, 0.5, 0.35, 0.25, 0.15}, 60, 0, 0, 0, 5}},
    {"Klarinette", 71, {{1, 0, 0.6, 0, 0.35, 0}, 30, 0}},
    {"Synthesizer", 50, {{1, 0.5, 0.33, 0.25, 0.2, 0.17}, 10, 0.3}},
    {"Panflöte", 75, {{1, 0.1, 0.05, 0, 0, 0}, 40, 0.2, 0, 0.15}},
    {"Schlagzeug", 17, {{1, 0.3, 0.1, 0, 0, 0}, 1, 12, 0, 0.8}},
    {"Gitarre", 24, {{1, 0.6, 0.35, 0.2, 0.1, 0.05}, 2, 3}},
    {"Akkordeon", 23, {{1, 0.9, 0.7, 0.6, 0.4, 0.3}, 25, 0, 0, 0, 3}},
    {"Glockenspiel", 14, {{1, 0, 0.2, 0, 0.1, 0}, 1, 4, 0.05}},
    {"Trompete", 57, {{1, 0.9, 0.8, 0.6, 0.4, 0.3}, 30, 0.2}},
    {"Saxophon", 66, {{1, 0.8, 0.5, 0.4, 0.3, 0.2}, 35, 0.1, 0, 0.03, 4}},
    {"Flöte", 72, {{1, 0.15, 0.05, 0, 0, 0}, 40, 0, 0, 0.04, 4}},
    {"Clavinet", 7, {{1, 0.8, 0.7, 0.5, 0.4, 0.3}, 1, 5}},
    {"Tuba", 58, {{1, 0.6, 0.2, 0.1, 0, 0}, 40, 0.3}},
    {"Xylophone", 13, {{1, 0, 0.3, 0, 0.1, 0}, 1, 9, 0.02}},
    {"Kontrabass", 42, {{1, 0.5, 0.2, 0.1, 0, 0}, 3, 1.5}},
}};

double noteFrequency(int note) { return 440 * std::pow(2.0, (note - 69) / 12.0); }

int noteOfFrequency(double hertz) {
  if (!(hertz > 0)) return 69;
  return int(std::nearbyint(12 * std::log2(hertz / 440) + 69));
}

bool isBlackKey(int note) {
  constexpr bool kBlack[12] = {false, true, false, true, false, false, true, false, true, false, true, false};
  return kBlack[((note % 12) + 12) % 12];
}

int notenlaenge(char code, int base) {
  switch (code) {
    case 'D': return 2 * base;
    case '3': return base / 2 * 3;
    case '4': return base / 4;
    case '8': return base / 8;
    case 'H': return base / 2;
    default: return base;
  }
}

std::vector<MelodyStep> parseMelody(const std::vector<std::string>& lines, int base) {
  std::vector<MelodyStep> steps;
  // Where each held note began: its step and the time then.
  std::map<int, std::pair<std::size_t, long>> held;
  long now = 0;
  const auto step = [&]() -> MelodyStep& {
    if (steps.empty() || steps.back().waitMs != 0) steps.emplace_back();
    return steps.back();
  };
  const auto release = [&](int note) {
    const auto it = held.find(note);
    if (it == held.end()) return;
    for (MelodyStep::Start& start : steps[it->second.first].starts)
      if (start.note == note && start.milliseconds < 0) start.milliseconds = int(now - it->second.second);
    held.erase(it);
    step().stops.push_back(note);
  };
  for (const std::string& line : lines) {
    if (line.size() < 2) continue;
    const char kind = line[0];
    if (kind >= '1' && kind <= '6') {
      const int length = std::max(0, notenlaenge(line[1], base));
      MelodyStep& chord = step();
      std::vector<int> notes;
      for (const std::string& part : platform::split(line.substr(2), ','))
        if (const auto note = base::ganzzahlgeprueft(part); note && *note >= 0 && *note <= 127)
          notes.push_back(int(*note));
      for (int note : notes) chord.starts.push_back({note, length});
      chord.waitMs = length;
      now += length;
      MelodyStep& after = step();
      for (int note : notes) after.stops.push_back(note);
    } else if (kind == 'N') {
      const auto note = base::ganzzahlgeprueft(line.substr(2, 20));
      if (!note || *note < 0 || *note > 127) continue;
      if (line[1] == '1') {
        release(int(*note));
        step().starts.push_back({int(*note), -1});
        held[int(*note)] = {steps.size() - 1, now};
      } else {
        release(int(*note));
      }
    } else if (kind == 'P') {
      const int length = std::max(0, notenlaenge(line[1], base));
      step().waitMs += length;
      now += length;
    } else if (kind == 'T') {
      base = std::max(kTempoStep, base + (line[1] == '-' ? -kTempoStep : kTempoStep));
    }
  }
  while (!held.empty()) release(held.begin()->first);
  return steps;
}

std::vector<MelodyStep> piMelody(int ms) {
  std::vector<MelodyStep> steps;
  for (char digit : kPiDigits) {
    const int note = noteOfFrequency(kPiFrequencies[std::size_t(digit - '0')]);
    steps.push_back({{{note, ms}}, {}, ms});
    steps.push_back({{}, {note}, 0});
  }
  return steps;
}

Loudness loudness(int volume, int balance) {
  double left = volume, right = volume;
  if (balance < 65535) right = std::round(double(balance) * volume / 65535);
  if (balance > 65534) left = std::round((131070.0 - balance) * volume / 65535);
  return {std::clamp(left / 65535, 0.0, 1.0), std::clamp(right / 65535, 0.0, 1.0)};
}

ui::Sound synthesize(const std::vector<int>& notes, int instrument, int milliseconds, Loudness gain) {
  const Timbre& timbre = kInstruments[std::size_t(std::clamp(instrument, 0, 17))].timbre;
  ui::Sound sound{.sampleRate = kRate, .channels = 2, .samples = {}};
  const int count = std::max(0, milliseconds) * kRate / 1000;
  sound.samples.resize(std::size_t(count) * 2);
  if (notes.empty() || count == 0) return sound;
  platform::Random random(std::uint64_t(notes.front()) * 7919 + std::uint64_t(instrument));
  const double fade = 0.004 * kRate, attack = std::max(1.0, timbre.attackMs / 1000 * kRate);
  double norm = 0;
  for (double p : timbre.partials) norm += p;
  const double perNote = 0.6 / (norm * double(notes.size()));
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    double value = 0;
    for (int note : notes) {
      const double f = noteFrequency(note) * (1 + timbre.vibrato / 1000 * std::sin(2 * std::numbers::pi * 5.5 * t));
      for (std::size_t n = 0; n < timbre.partials.size(); ++n) {
        const double k = double(n + 1) * (1 + timbre.stretch * double(n));
        if (timbre.partials[n] == 0 || f * k > kRate / 2.0) continue;
        value += timbre.partials[n] * std::sin(2 * std::numbers::pi * f * k * t);
      }
    }
    value = value * (1 - timbre.noise) + timbre.noise * norm * (random.real() * 2 - 1);
    double envelope = std::min(1.0, i / attack) * std::exp(-timbre.decayPerSecond * t);
    envelope *= std::min(1.0, std::min(double(i), double(count - 1 - i)) / fade);
    const double sample = 32767 * perNote * envelope * value;
    sound.samples[std::size_t(i) * 2] = std::int16_t(std::clamp(sample * gain.left, -32767.0, 32767.0));
    sound.samples[std::size_t(i) * 2 + 1] = std::int16_t(std::clamp(sample * gain.right, -32767.0, 32767.0));
  }
  return sound;
}

}  // namespace topics::simulations
