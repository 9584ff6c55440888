#include "platform/ui/sound.h"

#include <QApplication>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/checked.h"
#include "platform/ui/qt/gui_session.h"

namespace ui {
namespace {

constexpr double kFadeSeconds = 0.005;
constexpr double kLongestTone = 600;  // seconds
constexpr std::uint32_t kPcm = 1;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFormatChunk = 16;

struct Player {
  QList<QPointer<QAudioSink>> sinks;
  int count = 0;
  Sound last;
};

Player& player() {
  static Player instance;
  return instance;
}

[[noreturn]] void throwUnreadable() {
  throw platform::Error("Die Tondatei ist beschädigt oder hat ein unbekanntes Format.");
}

std::uint32_t readLittleEndian(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::string littleEndian(std::size_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

std::string chunk(const char* name, const std::string& contents) {
  return name + littleEndian(contents.size(), 4) + contents;
}

std::string_view findChunk(std::string_view chunks, std::string_view name) {
  while (chunks.size() >= kChunkHeader) {
    const std::size_t size = readLittleEndian(chunks, 4, 4);
    if (chunks.starts_with(name)) return chunks.substr(kChunkHeader, size);
    chunks.remove_prefix(std::min(kChunkHeader + size + size % 2, chunks.size()));
  }
  throwUnreadable();
}

}  // namespace

Sound sineTone(double hertz, double seconds, double volume) {
  Sound sound;
  const int count = platform::roundToInt(std::clamp(seconds, 0.0, kLongestTone) * sound.sampleRate);
  for (int i = 0; i < count; ++i) {
    const double fade = std::min(std::min(i, count - 1 - i) / (kFadeSeconds * sound.sampleRate), 1.0);
    const double level =
        std::clamp(volume, 0.0, 1.0) * fade * std::sin(2 * std::numbers::pi * hertz * i / sound.sampleRate);
    sound.samples.push_back(static_cast<std::int16_t>(platform::roundToInt(level * INT16_MAX)));
  }
  return sound;
}

Sound decodeWave(std::string_view fileContents) {
  if (fileContents.size() < 12 || !fileContents.starts_with("RIFF") || fileContents.substr(8, 4) != "WAVE") {
    throwUnreadable();
  }
  const std::string_view format = findChunk(fileContents.substr(12), "fmt ");
  const std::string_view data = findChunk(fileContents.substr(12), "data");
  if (format.size() < kFormatChunk || readLittleEndian(format, 0, 2) != kPcm) throwUnreadable();
  Sound sound{static_cast<int>(readLittleEndian(format, 4, 4)), static_cast<int>(readLittleEndian(format, 2, 2)), {}};
  const int bits = static_cast<int>(readLittleEndian(format, 14, 2));
  if (sound.sampleRate <= 0 || sound.channels <= 0 || (bits != 8 && bits != 16)) throwUnreadable();

  for (std::size_t at = 0; at + bits / 8 <= data.size(); at += bits / 8) {
    const std::uint32_t sample = readLittleEndian(data, at, bits / 8);
    // Eight-bit samples have no sign; their silence is 128.
    sound.samples.push_back(static_cast<std::int16_t>(bits == 8 ? (sample - 128) << 8 : sample));
  }
  return sound;
}

std::string encodeWave(const Sound& sound) {
  const int frameBytes = 2 * sound.channels;
  const std::string format = littleEndian(kPcm, 2) + littleEndian(sound.channels, 2) +
                             littleEndian(sound.sampleRate, 4) + littleEndian(sound.sampleRate * frameBytes, 4) +
                             littleEndian(frameBytes, 2) + littleEndian(16, 2);
  std::string data;
  for (const std::int16_t sample : sound.samples) data += littleEndian(sample, 2);
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

void playSound(const Sound& sound, Playback playback) {
  ++player().count;
  player().last = sound;
  if (playback == Playback::Replace) stopSounds();
  if (withoutDisplay() || sound.samples.empty()) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;

  QAudioFormat format;
  format.setSampleRate(sound.sampleRate);
  format.setChannelCount(sound.channels);
  format.setSampleFormat(QAudioFormat::Int16);
  auto* const sink = new QAudioSink(device, format, qApp);
  auto* const data = new QBuffer(sink);
  // A sink falls idle when it has taken the last sample, not when that has been heard; so silence follows.
  data->setData(QByteArray(reinterpret_cast<const char*>(sound.samples.data()), 2 * std::ssize(sound.samples)) +
                QByteArray(format.bytesForDuration(500'000), 0));
  data->open(QIODevice::ReadOnly);
  QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink, data](QAudio::State state) {
    if (state == QAudio::StoppedState || (state == QAudio::IdleState && data->atEnd())) sink->deleteLater();
  });
  player().sinks.removeAll(nullptr);
  player().sinks.append(sink);
  sink->start(data);
}

void stopSounds() {
  for (const QPointer<QAudioSink>& sink : std::exchange(player().sinks, {})) {
    if (!sink) continue;
    sink->stop();
    sink->deleteLater();
  }
}

void beep() {
  if (!withoutDisplay()) QApplication::beep();
}

int playedSoundCount() { return player().count; }

const Sound& lastPlayedSound() { return player().last; }

}  // namespace ui
