#include "topics/simulations/playful/visual_cryptography.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/ui/controls.h"
#include "platform/ui/driver.h"
#include "platform/ui/image_file.h"
#include "support/override.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {
namespace {

int blackIn(const ui::Bitmap& picture, int x, int y) {
  int black = 0;
  for (int dy = 0; dy < 2; ++dy) {
    for (int dx = 0; dx < 2; ++dx) black += picture.pixel(x + dx, y + dy) == ui::kBlack;
  }
  return black;
}

TEST(VisualCryptography, SharesLaidTogetherAreBlackExactlyUnderTheSecret) {
  platform::Random random(7);
  const ui::Bitmap first = randomShare(random);
  ui::Bitmap secret(kSecretWidth, kSecretHeight);
  for (int y = 0; y < kSecretHeight; ++y) {
    for (int x = 0; x < kSecretWidth; ++x) {
      if ((x / 10 + y / 10) % 2 == 0) secret.setPixel(x, y, ui::kBlack);
    }
  }
  const ui::Bitmap second = secondShare(first, secret);
  const ui::Bitmap both = overlay(first, second);
  for (int y = 0; y < kSecretHeight; ++y) {
    for (int x = 0; x < kSecretWidth; ++x) {
      ASSERT_EQ(blackIn(first, 2 * x, 2 * y), 2);
      ASSERT_EQ(blackIn(second, 2 * x, 2 * y), 2);
      const bool hidden = secret.pixel(x, y) == ui::kBlack && x >= 3 && y >= 3;
      ASSERT_EQ(blackIn(both, 2 * x, 2 * y), hidden ? 4 : 2) << x << " " << y;
    }
  }
  // Without a secret the second share is a copy of the first.
  EXPECT_TRUE(secondShare(first, ui::Bitmap(kSecretWidth, kSecretHeight)) == first);
}

TEST(VisualCryptography, TextLinesFollowEachOtherByTheFontSizeAndSix) {
  ui::Font font;
  font.size = 11;
  const std::vector<std::string> lines =
      secretLines("A mathematician is a machine for turning coffee into theorems.", font);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 2), "A ");
  const ui::Bitmap picture = secretPicture({"I", "I"}, font);
  std::vector<int> rows;
  for (int y = 0; y < kSecretHeight; ++y) {
    bool black = false;
    for (int x = 0; x < kSecretWidth; ++x) black |= picture.pixel(x, y) == ui::kBlack;
    if (black && (rows.empty() || rows.back() != y - 1)) rows.push_back(y);
    if (black && !rows.empty() && rows.back() == y - 1) rows.back() = y;
  }
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1] - rows[0], 17);
  for (int y = 0; y < kSecretHeight; ++y) {
    for (int x = 0; x < kSecretWidth; ++x) {
      const ui::Color c = picture.pixel(x, y);
      ASSERT_TRUE(c == ui::kBlack || c == ui::kWhite);
    }
  }
}

TEST(VisualCryptographyWindow, LoadsAndSavesTheSecondShareAndRefusesADamagedFile) {
  const support::Override<int> page(base::seitenwahl, 8);
  ui::Driver driver;
  driver.open<TForm10>();
  platform::TemporaryFolder folder;
  const std::string saved = folder.path() + "/geheim.bmp";
  driver.click("Beispiel");
  EXPECT_EQ(driver.text("Text"), "");
  driver.answerFileDialog(saved);
  driver.menu("Datei > Geheimbild 2 speichern");
  const ui::Bitmap share = ui::loadImage(saved);
  EXPECT_EQ(share.width(), kShareWidth);
  EXPECT_EQ(share.height(), kShareHeight);

  driver.set("Text", "Hallo");
  const std::string damaged = folder.path() + "/kaputt.bmp";
  platform::writeFile(damaged, "BM kein Bild");
  driver.answerFileDialog(damaged);
  driver.menu("Datei > Geheimbild 2 laden");
  EXPECT_FALSE(driver.message().empty());
  driver.key("Enter");
  EXPECT_EQ(driver.text("Text"), "Hallo") << "nothing changed";

  driver.answerFileDialog(saved);
  driver.menu("Datei > Geheimbild 2 laden");
  EXPECT_EQ(driver.text("Text"), "");
}

}  // namespace
}  // namespace topics::simulations
