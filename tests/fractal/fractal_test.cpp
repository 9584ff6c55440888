#include <gmock/gmock.h>

#include "base/packed_file.h"
#include "base/resources.h"
#include "fractal/decompressor.h"
#include "fractal/main_window.h"
#include "generators/fractal/motifs.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "platform/ui/image_file.h"

namespace fractal {
namespace {

using platform::Lines;

TMonochromeImage decoded(const TFractalImageModel& model, int blockSize) {
  TFractalDecompressor decompressor(model, blockSize);
  for (int pass = 0; pass < TFractalDecompressor::kPasses; ++pass) decompressor.Iterate();
  return decompressor.image();
}

/// The peak signal-to-noise ratio in decibels, over the area of `copy`.
double psnr(const TMonochromeImage& picture, const TMonochromeImage& copy) {
  double sum = 0;
  forEachPoint(copy.size(), [&](ui::Point at) { sum += std::pow(picture.PixelAt(at) - copy.PixelAt(at), 2); });
  return 10 * std::log10(255.0 * 255 * copy.size().width * copy.size().height / sum);
}

TEST(Blocks, AreCroppedAveragedAndTurned) {
  const TMonochromeImage white(ui::Size{101, 75}, 255);
  EXPECT_EQ(white.CropToBlocks(3).size(), (ui::Size{96, 72}));
  EXPECT_EQ(white.CropToBlocks(4).size(), (ui::Size{100, 72}));
  EXPECT_EQ(white.referenceImage().PixelAt({0, 0}), 191);
  EXPECT_EQ(SourcePixel(5, {0, 0}, 2), (ui::Point{1, 0}));  // a turn to the left brings the top right to the top left
  EXPECT_EQ(SourcePixel(6, {0, 0}, 2), (ui::Point{0, 1}));
}

TEST(Compressor, TakesTheFirstOfEqualCopiesAndRefusesTinyPictures) {
  const auto model = TFractalCompressor(TMonochromeImage(ui::Size{16, 12}, 100), 4).Compress();
  EXPECT_THAT(model->codes, testing::AllOf(testing::SizeIs(12), testing::Each(TFractalCode{{0, 0}, 0, 25})));
  EXPECT_THROW(TFractalCompressor(TMonochromeImage(ui::Size{7, 40}), 4), platform::Error);
}

TEST(Compressor, APictureComesBackFromItsFileAtEveryBlockSize) {
  const platform::TemporaryFolder folder;
  const TMonochromeImage picture =
      tools::motifs::render(tools::motifs::mountains, {126, 102});  // odd block counts at 2, 4 and 6
  for (int size = kMinBlockSize; size <= kMaxBlockSize; ++size) {
    TFractalCompressor(picture, size).Compress()->SaveToFile(folder.path("a.fci"));
    const auto model = TFractalImageModel::LoadFromList(base::stringsverpacktladen(folder.path("a.fci")));
    const double quality = psnr(picture, decoded(model, size));
    RecordProperty("psnr" + std::to_string(size), std::to_string(quality));
    EXPECT_GT(quality, 28) << size;
  }
}

TEST(Decompressor, EnlargesAnOddNumberOfColumnsWithoutShearing) {
  const auto ramp = [](ui::Vec2 p) { return 0.5 + 0.3 * p.x; };
  const auto model = TFractalCompressor(tools::motifs::render(ramp, {42, 42}), 2).Compress();
  for (const int size : {3, 5})
    EXPECT_GT(psnr(tools::motifs::render(ramp, {21 * size, 21 * size}), decoded(*model, size)), 28);
}

/// One pass written out as the formulas of the decoder say, in extended precision: a reference pixel is
/// Trunc(0.75 · (sum of four) / 4 + 0.49), a domain at x is taken from Trunc(x · s / block size + 0.49), at most the
/// last domain.
std::vector<int> passByTheFormulas(const TFractalImageModel& model, int s, const std::vector<int>& image) {
  const int width = model.columns * s, height = model.rows * s, half = width / 2;
  std::vector<int> reference(static_cast<std::size_t>(half * (height / 2)));
  for (int j = 0; j < height / 2; ++j) {
    for (int i = 0; i < half; ++i) {
      const auto at = [&](int x, int y) { return image[static_cast<std::size_t>(y * width + x)]; };
      const long double sum = at(2 * i, 2 * j) + at(2 * i + 1, 2 * j) + at(2 * i, 2 * j + 1) + at(2 * i + 1, 2 * j + 1);
      reference[static_cast<std::size_t>(j * half + i)] = static_cast<int>(0.75L * sum / 4 + 0.49L);
    }
  }
  const long double scale = static_cast<long double>(s) / model.blockSize;
  const int domainColumns = half - s + 1, domainRows = height / 2 - s + 1;
  std::vector<int> next(image.size());
  for (int block = 0; block < model.columns * model.rows; ++block) {
    const TFractalCode& code = model.codes[static_cast<std::size_t>(block)];
    const int cx = std::min(static_cast<int>(code.domain.x * scale + 0.49L), domainColumns - 1);
    const int cy = std::min(static_cast<int>(code.domain.y * scale + 0.49L), domainRows - 1);
    forEachPoint({s, s}, [&](ui::Point target) {
      const ui::Point from = ui::Point{cx, cy} + SourcePixel(code.transform, target, s);
      const int grey = reference[static_cast<std::size_t>(from.y * half + from.x)] + code.offset;
      const int x = block % model.columns * s + target.x, y = block / model.columns * s + target.y;
      next[static_cast<std::size_t>(y * width + x)] = std::clamp(grey, 0, 255);
    });
  }
  return next;
}

TEST(Decompressor, FollowsItsFormulasAtEveryBlockSize) {
  const auto model = TFractalImageModel::LoadFromList(base::loadTextResource("qindorf", "F1"));
  for (int s = kMinBlockSize; s <= kMaxBlockSize; ++s) {
    std::vector<int> expected(static_cast<std::size_t>(model.columns * s * model.rows * s), 127);
    for (int pass = 0; pass < TFractalDecompressor::kPasses; ++pass) expected = passByTheFormulas(model, s, expected);
    const TMonochromeImage image = decoded(model, s);
    std::vector<int> actual;
    forEachPoint(image.size(), [&](ui::Point at) { actual.push_back(image.PixelAt(at)); });
    EXPECT_TRUE(actual == expected) << s;
  }
  // A plain grey 100 is coded with the offset 100 - 75; from 127 the passes come down to 101, which these formulas
  // keep, since Trunc(0.75 · 101 + 0.49) = 76.
  const auto grey = TFractalCompressor(TMonochromeImage(ui::Size{16, 12}, 100), 4).Compress();
  EXPECT_EQ(decoded(*grey, 4).PixelAt({5, 5}), 101);
}

TEST(CodeFile, PacksTwoNumbersALineAndRefusesAnythingUnsound) {
  // Four columns and two rows of 4 × 4 pixels: the reference picture is 8 × 4, so a domain starts at x 0 to 4, y 0.
  const TFractalImageModel model{4, 2, 4, std::vector<TFractalCode>(8, {{1, 0}, 3, -1})};
  Lines text{"4", "2", "8", "4"};
  for (int i = 0; i < 8; ++i) text.insert(text.end(), {"65536", "-65533"});
  EXPECT_EQ(model.lines(), text);
  EXPECT_EQ(TFractalImageModel::LoadFromList(text), model);
  const std::string codes = platform::join(Lines(text.begin() + 4, text.end()), " ");
  for (const std::string& bad : std::vector<std::string>{
           "", "1 1 2 4 0 0 0 0", "1 1 1 7 0 0", "1 1 1 4 0 8", "1 1 1 4 0", "-1 -1 1 4 0 0", "1 1 1 4 x 0",
           "65536 65536 0 4", "1 1 1 4 0 0",          // no block of the reference picture is as large as a range block
           "4 2 8 4 327680 0 " + codes.substr(12),    // a domain at x 5
           "4 2 8 4 1 0 " + codes.substr(12),         // and at y 1
           "4 2 8 4 0 16777216 " + codes.substr(12),  // a grey moved by 256
           "4 2 8 4 " + codes + " 0"}) {              // a line after the codes
    EXPECT_THROW(TFractalImageModel::LoadFromList(platform::splitWords(bad)), platform::Error) << bad;
  }
}

TEST(Window, EncodesSavesLoadsAndKeepsItsCodesWhenAFileIsBad) {
  const platform::TemporaryFolder folder;
  ui::saveImage(tools::motifs::render(tools::motifs::shell, {40, 32}).toBitmap(), folder.path("a.bmp"),
                ui::ImageFormat::Bmp);
  ui::Driver driver;
  driver.open<TfMForm>();
  const auto clickWithFile = [&](const char* button, const char* name) {
    driver.answerFileDialog(folder.path(name));
    driver.click(button);
    driver.finish();
  };
  clickWithFile("Bild wählen", "a.bmp");
  clickWithFile("Umwandeln", "a.fci");
  EXPECT_TRUE(driver.has("Berechnungsfortschritt: 100 %"));
  driver.set("Beispiel", "3");
  EXPECT_EQ(driver.items("Codes").size(), 59'674u);

  clickWithFile("Fraktalbild laden", "a.fci");
  clickWithFile("Fraktalbild laden", "a.bmp");
  EXPECT_NE(driver.message(), "");
  driver.click("OK");
  EXPECT_EQ(driver.items("Codes").size(), 4 + 2 * 20 * 16u);
  driver.start("Entpacken");
  EXPECT_FALSE(driver.info("Fraktalbild laden").enabled);
  driver.finish();
  EXPECT_TRUE(driver.has("Iterationen: 16"));
  // The picture is saved as it was decoded, without the white around it on the screen.
  clickWithFile("Bild speichern", "b.bmp");
  const auto codes = TFractalImageModel::LoadFromList(TFractalImageModel::LinesOfFile(folder.path("a.fci")));
  EXPECT_TRUE(ui::loadImage(folder.path("b.bmp")) == decoded(codes, 2).toBitmap());
  EXPECT_EQ(remainingTimeText(25, 120), "Zeitbedarf: 6 min 0 s");
}

TEST(Window, AsksBeforeItLetsGoOfCodesWhoseSavingWasCancelled) {
  const platform::TemporaryFolder folder;
  ui::saveImage(tools::motifs::render(tools::motifs::shell, {40, 32}).toBitmap(), folder.path("a.bmp"),
                ui::ImageFormat::Bmp);
  ui::Driver driver;
  driver.open<TfMForm>();
  for (const bool keep : {true, false}) {
    driver.answerFileDialog(folder.path("a.bmp"));
    driver.click("Bild wählen");
    driver.click("Umwandeln");
    driver.finish();  // the save dialog, unanswered, counts as cancelled
    EXPECT_THAT(driver.message(), testing::HasSubstr("nicht gespeichert"));
    if (keep) {
      driver.answerFileDialog(folder.path("a.fci"));
      driver.key("Enter");  // "Nein" offers the dialog again
      EXPECT_EQ(driver.message(), "");
      EXPECT_TRUE(platform::fileExists(folder.path("a.fci")));
      EXPECT_EQ(driver.items("Codes").size(), 4 + 2 * 20 * 16u);
    } else {
      driver.click("Ja");
      EXPECT_EQ(driver.message(), "");
    }
    EXPECT_FALSE(driver.info("Umwandeln").enabled);
  }
}

// A write that fails, here into a folder that does not exist, says why and keeps the codes for another try.
TEST(Window, KeepsItsCodesWhenTheirFileCannotBeWritten) {
  const platform::TemporaryFolder folder;
  ui::saveImage(tools::motifs::render(tools::motifs::shell, {40, 32}).toBitmap(), folder.path("a.bmp"),
                ui::ImageFormat::Bmp);
  ui::Driver driver;
  driver.open<TfMForm>();
  driver.answerFileDialog(folder.path("a.bmp"));
  driver.click("Bild wählen");
  driver.answerFileDialog(folder.path("fehlt/a.fci"));
  driver.click("Umwandeln");
  driver.finish();
  EXPECT_THAT(driver.message(), testing::HasSubstr("kann nicht geschrieben werden"));
  EXPECT_THAT(driver.message(), testing::HasSubstr("nicht gespeichert"));
  driver.answerFileDialog(folder.path("a.fci"));
  driver.click("Nein");
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(driver.items("Codes").size(), 4 + 2 * 20 * 16u);
  driver.answerFileDialog(folder.path("a.fci"));
  driver.click("Fraktalbild laden");
  EXPECT_EQ(driver.items("Codes").size(), 4 + 2 * 20 * 16u);
  EXPECT_TRUE(driver.info("Entpacken").enabled);
}

TEST(Window, StopsAndClosesInMidSearch) {
  const platform::TemporaryFolder folder;
  ui::saveImage(tools::motifs::render(tools::motifs::shell, {600, 600}).toBitmap(), folder.path("a.bmp"),
                ui::ImageFormat::Bmp);
  ui::Driver driver;
  driver.open<TfMForm>();
  driver.answerFileDialog(folder.path("a.bmp"));
  driver.click("Bild wählen");
  driver.click("Umwandeln");
  driver.tick(3);
  EXPECT_FALSE(driver.info("Bild wählen").enabled);
  driver.click("Abbruch");
  EXPECT_THAT(driver.items("Codes"), testing::IsEmpty());
  driver.click("Umwandeln");
  driver.close();
  EXPECT_EQ(driver.windowCount(), 0);
}

}  // namespace
}  // namespace fractal
