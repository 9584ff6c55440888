#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/ui/driver.h"
#include "platform/ui/sound.h"
#include "topics/simulations/piano/piano_music.h"
#include "topics/simulations/piano/piano_window.h"

namespace topics::simulations {
namespace {

TEST(PianoMusic, FrequenciesNotesAndLengths) {
  EXPECT_DOUBLE_EQ(noteFrequency(69), 440);
  EXPECT_NEAR(noteFrequency(60), 261.6256, 1e-4);  // middle C
  EXPECT_EQ(noteOfFrequency(450), 69);
  EXPECT_EQ(noteOfFrequency(880), 81);
  EXPECT_EQ(noteOfFrequency(65), 36);
  EXPECT_TRUE(isBlackKey(37));
  EXPECT_FALSE(isBlackKey(36));
  EXPECT_FALSE(isBlackKey(64));
  const std::pair<char, int> lengths[] = {{'D', 1280}, {'3', 960}, {'4', 160}, {'8', 80},
                                          {'H', 320},  {'V', 640}, {'x', 640}};
  for (const auto& [code, ms] : lengths) EXPECT_EQ(notenlaenge(code, 640), ms) << code;
}

TEST(PianoMusic, PiSoundsItsDigitsFromNote61On) {
  const std::vector<MelodyStep> steps = piMelody(200);
  ASSERT_EQ(steps.size(), 100u);
  const int expected[] = {64, 62, 65, 62, 66};  // 3, 1, 4, 1, 5
  for (int i = 0; i < 5; ++i) EXPECT_EQ(steps[std::size_t(2 * i)].starts.at(0).note, expected[i]);
}

TEST(PianoMusic, MelodyLinesBecomeSteps) {
  const std::vector<MelodyStep> steps = parseMelody({"2H60,64", "PV", "T-", "N167", "1V72", "N067", "xyz", "1"}, 640);
  ASSERT_GE(steps.size(), 4u);
  EXPECT_EQ(steps[0].starts.size(), 2u);
  EXPECT_EQ(steps[0].starts[0].milliseconds, 320);
  EXPECT_EQ(steps[0].waitMs, 320);
  // The pause joins the release of the chord; the held 67 sounds for the quarter of the faster base, 560 ms.
  EXPECT_EQ(steps[1].stops, (std::vector<int>{60, 64}));
  EXPECT_EQ(steps[1].waitMs, 640);
  bool held = false;
  for (const MelodyStep& step : steps)
    for (const MelodyStep::Start& start : step.starts)
      if (start.note == 67) {
        held = true;
        EXPECT_EQ(start.milliseconds, 560);
      }
  EXPECT_TRUE(held);
}

TEST(PianoMusic, BalanceAndTheSound) {
  EXPECT_DOUBLE_EQ(loudness(65535, 65535).left, 1);
  EXPECT_DOUBLE_EQ(loudness(65535, 65535).right, 1);
  EXPECT_DOUBLE_EQ(loudness(65535, 0).right, 0);
  EXPECT_DOUBLE_EQ(loudness(65535, 131070).left, 0);
  EXPECT_NEAR(loudness(32768, 98302).left, 0.25, 1e-4);
  const ui::Sound sound = synthesize({69}, 0, 100, {1, 0});
  EXPECT_EQ(sound.channels, 2);
  EXPECT_NEAR(sound.seconds(), 0.1, 1e-3);
  int loudLeft = 0, loudRight = 0;
  for (std::size_t i = 0; i < sound.samples.size(); i += 2) {
    loudLeft = std::max(loudLeft, std::abs(int(sound.samples[i])));
    loudRight = std::max(loudRight, std::abs(int(sound.samples[i + 1])));
  }
  EXPECT_GT(loudLeft, 1000);
  EXPECT_EQ(loudRight, 0);
}

/// The loudness of a stretch of the left channel, as the root of the mean square.
double rms(const ui::Sound& sound, double fromSeconds, double toSeconds) {
  const std::size_t from = std::size_t(fromSeconds * sound.sampleRate), to = std::size_t(toSeconds * sound.sampleRate);
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += std::pow(double(sound.samples[2 * i]), 2);
  return std::sqrt(sum / double(to - from));
}

/// Whether the tone has faded to less than half by its end, as a struck or plucked one does.
bool fades(const ui::Sound& sound) { return rms(sound, 0.85, 0.95) < 0.5 * rms(sound, 0.1, 0.2); }

const std::set<std::string> kStruck = {"Klavier",      "Glocken",  "Schlagzeug", "Gitarre",
                                       "Glockenspiel", "Clavinet", "Xylophone",  "Kontrabass"};

TEST(PianoMusic, EveryInstrumentHasItsOwnProgramAndSound) {
  // The radio group fills its three columns one after the other, so that its rows read as the table of instruments:
  // Klavier, Panflöte, Saxophon in the first, Synthesizer, Trompete, Kontrabass in the last.
  const std::pair<const char*, int> programs[] = {
      {"Klavier", 0},       {"Orgel", 48},     {"Glocken", 9},     {"Viola", 41},   {"Klarinette", 71},
      {"Synthesizer", 50},  {"Panflöte", 75},  {"Schlagzeug", 17}, {"Gitarre", 24}, {"Akkordeon", 23},
      {"Glockenspiel", 14}, {"Trompete", 57},  {"Saxophon", 66},   {"Flöte", 72},   {"Clavinet", 7},
      {"Tuba", 58},         {"Xylophone", 13}, {"Kontrabass", 42},
  };
  std::set<std::vector<std::int16_t>> sounds;
  for (std::size_t k = 0; k < kInstruments.size(); ++k) {
    EXPECT_EQ(kInstruments[k].name, programs[k].first);
    EXPECT_EQ(kInstruments[k].program, programs[k].second);
    const ui::Sound sound = synthesize({57}, int(k), 1000, {1, 1});
    sounds.insert(sound.samples);
    EXPECT_EQ(fades(sound), kStruck.contains(std::string(kInstruments[k].name))) << kInstruments[k].name;
  }
  EXPECT_EQ(sounds.size(), kInstruments.size());
}

TEST(PianoWindow, TheChosenInstrumentIsTheOneThatSounds) {
  ui::Driver driver;
  driver.open<TFMus>();
  for (const auto& [name, struck] : {std::pair{"Xylophone", true},
                                     {"Orgel", false},
                                     {"Glocken", true},
                                     {"Flöte", false},
                                     {"Kontrabass", true},
                                     {"Saxophon", false}}) {
    driver.click(name);
    driver.click("Ton ausgeben");
    EXPECT_EQ(fades(ui::lastPlayedSound()), struck) << name;
  }
}

TEST(PianoWindow, KeysSoundAndAMelodyPlaysToTheEnd) {
  ui::Driver driver;
  driver.open<TFMus>();
  const int before = ui::playedSoundCount();
  driver.set("Ton (Hz)", 450);
  driver.click("Ton ausgeben");
  EXPECT_EQ(driver.text("Frequenz"), "440 Hz");
  EXPECT_EQ(ui::playedSoundCount(), before + 1);
  driver.mouse("Klaviatur", {512, 110});  // a white key in the middle
  EXPECT_EQ(ui::playedSoundCount(), before + 2);
  driver.select("Melodie", 4);
  driver.click("Melodie spielen");
  EXPECT_EQ(ui::playedSoundCount(), before + 52);
  EXPECT_EQ(driver.text("Melodie spielen"), "Melodie spielen");
  driver.click("M");
  EXPECT_EQ(driver.info("Volume").content, "0");
  driver.click("M");
  EXPECT_EQ(driver.info("Volume").content, "65535");
}

}  // namespace
}  // namespace topics::simulations
