#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// PCM sound with 16 bits a sample; the samples of several channels alternate.
struct Sound {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;

  double seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

/// A sine tone that fades in and out within a few milliseconds, so that it does not click. Volume is 0 … 1.
Sound sineTone(double hertz, double seconds, double volume = 0.5);

/// Reads a WAV file with 8 or 16 bits a sample; throws `platform::Error` for anything else.
Sound decodeWave(std::string_view fileContents);
std::string encodeWave(const Sound& sound);

enum class Playback {
  Replace,  ///< stops whatever is playing
  Mix,      ///< sounds together with it
};

/// Starts playing and returns at once. Without a sound device or a display it stays silent.
void playSound(const Sound& sound, Playback playback = Playback::Replace);
void stopSounds();
/// The desktop's warning sound.
void beep();

/// For tests: how many sounds have been asked for, heard or not, and the latest of them.
int playedSoundCount();
const Sound& lastPlayedSound();

}  // namespace ui
