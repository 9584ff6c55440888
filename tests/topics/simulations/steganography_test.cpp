#include "topics/simulations/nine_topics/steganography.h"

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"
#include "topics/simulations/nine_topics/steganography_page.h"

namespace topics::simulations {
namespace {

TEST(Steganography, TheLetterAChangesTheSecondAndEighthPixel) {
  const ui::Bitmap source(12, 3, ui::Color{100, 150, 200});
  ui::Bitmap coded = source;
  EXPECT_EQ(hideByte(coded, 'A', 0), 8U);  // 65 = 0100 0001
  for (int x = 0; x < 12; ++x) {
    const bool changed = x == 1 || x == 7;
    EXPECT_EQ(coded.pixel(x, 0), changed ? ui::Color(101, 150, 200) : source.pixel(x, 0)) << x;
  }
  EXPECT_EQ(coded.pixel(7, 0).red() ^ 1, 100);
}

TEST(Steganography, ReadsBackWhatItHidAcrossRows) {
  const ui::Bitmap source(10, 8, ui::Color{7, 8, 9});
  ui::Bitmap coded = source;
  std::size_t position = 0;
  for (const char c : std::string("Zorn\r\n")) position = hideByte(coded, static_cast<unsigned char>(c), position);
  HiddenBytes hidden;
  for (int y = 0; y < source.height(); ++y) hidden.readRow(source, coded, y);
  EXPECT_EQ(hidden.bytes.substr(0, 6), "Zorn\r\n");
  EXPECT_EQ(hidden.bytes.size(), steganographyCapacity(source));
  HiddenBytes itself;
  for (int y = 0; y < source.height(); ++y) itself.readRow(source, source, y);
  EXPECT_EQ(itself.bytes, std::string(10, '\0'));
  // An empty text leaves an exact copy, and the change picture shows no yellow pixel.
  EXPECT_TRUE(changedPixels(source, source) == source);
}

TEST(Steganography, PixelsBeyondASmallerCodedPictureReadAsOnes) {
  const ui::Bitmap source(8, 2, ui::kWhite), coded(8, 1, ui::kWhite);
  HiddenBytes hidden;
  hidden.readRow(source, coded, 0);
  hidden.readRow(source, coded, 1);
  EXPECT_EQ(hidden.bytes, std::string("\0\xFF", 2));
}

class SteganographyWindow : public testing::Test {
 protected:
  SteganographyWindow() {
    const support::Override<int> preselection(base::seitenwahl, TFphy::kSteganography);
    window = &driver.open<TFphy>();
  }
  SteganographyPage& page() { return static_cast<SteganographyPage&>(window->page()); }
  ui::Driver driver;
  TFphy* window = nullptr;
};

TEST_F(SteganographyWindow, CodesTheMemoAndDecodesItAgain) {
  driver.click("Dekodieren");
  EXPECT_EQ(driver.text("Text"),
            std::string(sampleHiddenText().substr(0, 46)) + "\n" + std::string(sampleHiddenText().substr(48)));
  driver.set("Text", "Grüße\nan alle");
  driver.click("Kodieren");
  EXPECT_FALSE(page().coded() == page().source());
  driver.set("Text", "");
  driver.click("Dekodieren");
  EXPECT_EQ(driver.text("Text"), "Grüße\nan alle");
  EXPECT_EQ(driver.text("Fortschritt"), "100 %");
}

TEST_F(SteganographyWindow, RefusesATextLongerThanThePictureHolds) {
  const ui::Bitmap before = page().coded();
  driver.set("Text", std::string(320 * 240 / 8 + 1, 'x'));
  driver.click("Kodieren");
  EXPECT_NE(driver.message().find("nur 9600 aufnehmen"), std::string::npos);
  driver.key("Enter");
  EXPECT_TRUE(page().coded() == before);
}

/// The memo takes a text file of up to 50,000 bytes; a larger one is refused with that limit, whatever its size.
TEST_F(SteganographyWindow, LoadsATextOfUpTo50000Bytes) {
  const platform::TemporaryFolder folder;
  for (const std::size_t size : {50'001, 60'000, 2'000'000}) {
    const std::string before = driver.text("Text");
    platform::writeFile(folder.path("lang.txt"), std::string(size, 'x'));
    driver.answerFileDialog(folder.path("lang.txt"));
    driver.click("Text laden");
    EXPECT_NE(driver.message().find("höchstens 50.000 Bytes"), std::string::npos) << size << driver.message();
    driver.key("Enter");
    EXPECT_EQ(driver.text("Text"), before);
  }
  platform::writeFile(folder.path("genau.txt"), std::string(50'000, 'x'));
  driver.answerFileDialog(folder.path("genau.txt"));
  driver.click("Text laden");
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(driver.text("Text").size(), 50'000u);
}

}  // namespace
}  // namespace topics::simulations
