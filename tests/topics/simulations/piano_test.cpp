#include <gtest/gtest.h>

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
