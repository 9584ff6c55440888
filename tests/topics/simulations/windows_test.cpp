#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "topics/simulations/check_digits/check_digits_window.h"
#include "topics/simulations/doppler/doppler_spectrum.h"
#include "topics/simulations/lyapunov/lyapunov_window.h"

namespace topics::simulations {
namespace {

TEST(CheckDigitsWindow, FillsTheGroupsAndTheWholeLine) {
  ui::Driver driver;
  driver.open<Tfpersonal>();
  driver.set("BKZ", "T220");
  driver.set("AWN", "00129");
  driver.set("GülDat", "201031");
  driver.click("Ausweisnummer berechnen");
  EXPECT_EQ(driver.text("PZ AWN"), "3");
  EXPECT_EQ(driver.text("PZ GebDat"), "5");
  EXPECT_EQ(driver.text("PZ GülDat"), "5");
}

TEST(CheckDigitsWindow, ABadCharacterIsNamedAndLeavesNoCheckDigitsOfTheLastLine) {
  ui::Driver driver;
  driver.open<Tfpersonal>();
  EXPECT_EQ(driver.text("PZ AWN"), "4");
  driver.set("GebDat", "64.08.12");
  driver.set("AWN", "00128");
  driver.click("Ausweisnummer berechnen");
  EXPECT_NE(driver.message().find("GebDat"), std::string::npos);
  driver.click("OK");
  for (const char* digit : {"PZ AWN", "PZ GebDat", "PZ GülDat", "PZ gesamt"})
    EXPECT_EQ(driver.text(digit), "") << digit;
  EXPECT_EQ(driver.text("Berechnung"), "");
}

TEST(DopplerSpectra, NoSpeedGivesThreeEqualBandsAndSpeedShiftsThem) {
  ui::Bitmap picture(561, 300);
  drawDopplerSpectra(picture.canvas(), {.speed = 0, .values = false});
  for (int x = 0; x < picture.width(); ++x) {
    EXPECT_EQ(picture.pixel(x, 50), picture.pixel(x, 150)) << x;
    EXPECT_EQ(picture.pixel(x, 250), picture.pixel(x, 150)) << x;
  }
  // One pixel is one nanometre: 300 nm at the left, 860 nm at the right, black outside 380 to 780 nm.
  EXPECT_EQ(picture.pixel(79, 150), ui::kBlack);
  EXPECT_NE(picture.pixel(80, 150), ui::kBlack);
  EXPECT_NE(picture.pixel(480, 150), ui::kBlack);
  EXPECT_EQ(picture.pixel(481, 150), ui::kBlack);
  // Moving away at c/2, 600 nm arrive from 400 nm; approaching, 400 nm arrive from 800 nm, which is not seen.
  drawDopplerSpectra(picture.canvas(), {.speed = kLightSpeed / 2, .values = false});
  EXPECT_EQ(picture.pixel(300, 50), picture.pixel(100, 150));
  EXPECT_EQ(picture.pixel(100, 250), ui::kBlack);
}

TEST(LyapunovWindow, RangesAreBoundedAndPresetsFillTheFields) {
  ui::Driver driver;
  driver.open<TFLyapunov>();
  driver.tick();  // the first preset is computed at once
  EXPECT_FALSE(driver.info("Fortsetzen").enabled);
  driver.select("Parameter", 3);
  EXPECT_EQ(driver.text("Folge"), "ba");
  EXPECT_EQ(driver.text("a von"), "2");
  EXPECT_EQ(driver.text("b bis"), "4");
  driver.select("Abbildungsgröße", 0);
  driver.set("a von", "5");
  driver.set("a bis", "6");
  driver.click("Start");
  std::string from = driver.text("a von");
  std::replace(from.begin(), from.end(), ',', '.');
  EXPECT_EQ(from, "3.46");  // 4 and 4 are no range
  EXPECT_EQ(driver.text("a bis"), "4");
  driver.set("Folge", "");
  driver.click("Start");
  EXPECT_NE(driver.message().find("Folge"), std::string::npos);
  driver.click("OK");
  driver.set("Folge", "ab1/0");  // pasted past the key filter
  driver.click("Start");
  EXPECT_EQ(driver.message(), "„ab1/0“ ist keine Folge der Buchstaben a und b.");
  driver.click("OK");
  driver.set("Folge", "ab");
  // A range that is no number is named, and no map of the last one is left to start.
  driver.set("a von", "abc");
  driver.click("Start");
  EXPECT_EQ(driver.message(), "„abc“ ist für a von keine Zahl.");
  driver.click("OK");
  EXPECT_FALSE(driver.info("Start").enabled);
  EXPECT_EQ(driver.info("Berechnung").content, "");
  driver.set("a von", "3,5");
  driver.click("Zurücksetzen");
  EXPECT_TRUE(driver.info("Start").enabled);
}

}  // namespace
}  // namespace topics::simulations
