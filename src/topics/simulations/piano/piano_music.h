#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/sound.h"

namespace topics::simulations {

inline constexpr int kLowestKey = 36;
inline constexpr int kHighestKey = 96;

/// How an instrument of our own synthesiser sounds: the strength of the first six partials, how fast it fades, and
/// whether its partials are stretched like those of a bell or blurred by noise like a drum.
struct Timbre {
  std::array<double, 6> partials;
  double attackMs;
  double decayPerSecond;  ///< 0 holds the tone
  double stretch = 0;     ///< inharmonic partials: n·(1 + stretch·n)
  double noise = 0;
  double vibrato = 0;
};

/// An instrument of the radio group, with the number that General MIDI gives a like sound and the timbre that our
/// synthesiser plays in its place.
struct Instrument {
  std::string_view name;
  int program;
  Timbre timbre;
};
/// In the order of the radio group, which fills its three columns one after the other.
extern const std::array<Instrument, 18> kInstruments;

/// round(440 · 2^((note − 69)/12)) Hz, and back: round(12 · log2(f/440) + 69), halves to even.
double noteFrequency(int note);
int noteOfFrequency(double hertz);
bool isBlackKey(int note);

/// The length of a melody step by its code: "D" twice the base, "3" one and a half, "4" a quarter, "8" an eighth,
/// "H" half, anything else the base.
int notenlaenge(char code, int base);

/// Sounds that start together, notes whose key is let go, and the time to the next step.
struct MelodyStep {
  struct Start {
    int note;
    int milliseconds;  ///< how long it sounds
  };
  std::vector<Start> starts;
  std::vector<int> stops;
  int waitMs = 0;
};

/// Reads a melody list: "1" to "6" a chord (length code, then the notes with "," between), "N1"/"N0" a single note
/// on and off, "P" a pause, "T-"/"T+" a base 80 ms shorter or longer; other lines are skipped. A note held by "N1" and
/// never let go sounds to the end.
std::vector<MelodyStep> parseMelody(const std::vector<std::string>& lines, int base);

/// The first fifty digits of π, each sounding for `ms` at the frequency of its digit.
std::vector<MelodyStep> piMelody(int ms);

/// What the loudspeakers get: volume 0 … 65535 and balance 0 … 131070 (65535 in the middle), as left and right.
struct Loudness {
  double left = 1;
  double right = 1;
};
Loudness loudness(int volume, int balance);

/// Notes of one instrument for so many milliseconds, in stereo; a fade at both ends keeps them from clicking.
ui::Sound synthesize(const std::vector<int>& notes, int instrument, int milliseconds, Loudness loudness);

}  // namespace topics::simulations
