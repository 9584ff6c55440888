#include <gmock/gmock.h>

#include <cstdio>

#include "platform/clock.h"
#include "platform/compress.h"
#include "platform/files.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "platform/ui/image_file.h"
#include "platform/ui/launch.h"
#include "platform/ui/metafile.h"
#include "platform/ui/printer.h"
#include "platform/ui/sound.h"

namespace ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string outputOf(const std::string& command) {
  std::string output;
  FILE* const pipe = popen(command.c_str(), "r");
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += static_cast<char>(c);
  EXPECT_EQ(pclose(pipe), 0) << command;
  return output;
}

/// Red on the left and navy on the right, with an odd width so that rows need padding.
Bitmap flag() {
  Bitmap bitmap(33, 16, kRed);
  bitmap.canvas().fillRect({16, 0, 33, 16}, kNavy);
  return bitmap;
}

void expectNear(Color actual, Color expected) {
  EXPECT_LE(std::abs(actual.red() - expected.red()) + std::abs(actual.green() - expected.green()) +
                std::abs(actual.blue() - expected.blue()),
            6)
      << std::hex << actual.rgb() << " for " << expected.rgb();
}

TEST(ImageFile, ImageMagickAndWeReadEveryFormat) {
  const platform::TemporaryFolder folder;
  for (const auto& [format, type] : {std::pair{ImageFormat::Bmp, "bmp"},
                                     {ImageFormat::Bmp16, "bmp"},
                                     {ImageFormat::Jpeg, "jpg"},
                                     {ImageFormat::Gif, "gif"},
                                     {ImageFormat::Png, "png"}}) {
    SCOPED_TRACE(type);
    const std::string path = folder.path("bild");
    saveImage(flag(), path, format);
    const std::string rgb = outputOf(std::string("convert ") + type + ":'" + path + "' -depth 8 rgb:-");
    ASSERT_EQ(rgb.size(), 33 * 16 * 3);
    const auto foreign = [&rgb](int x) { return Color(rgb[3 * x] & 255, rgb[3 * x + 1] & 255, rgb[3 * x + 2] & 255); };
    expectNear(foreign(0), kRed);
    expectNear(foreign(32), kNavy);
    expectNear(loadImage(path).pixel(32, 15), kNavy);
  }
  EXPECT_EQ(encodeImage(flag(), ImageFormat::Bmp16)[28], 4) << "bits a pixel";
  const Color gray = decodeImage(encodeImage(flag(), ImageFormat::GrayJpeg)).pixel(0, 0);
  EXPECT_EQ(gray.red(), gray.blue());
}

TEST(ImageFile, GifKeepsLargeAreasExactAmongManyColors) {
  Bitmap bitmap(100, 100, kCream);
  for (int i = 0; i < 2000; ++i) bitmap.setPixel(i % 100, i / 100, Color::fromHsv(i * 0.18, 1, 1));
  const Bitmap read = decodeImage(encodeImage(bitmap, ImageFormat::Gif));
  EXPECT_EQ(read.pixel(50, 50), kCream);
  for (int x = 0; x < 100; ++x) expectNear(read.pixel(x, 7), bitmap.pixel(x, 7));
}

TEST(ImageFile, ReadsAnimations) {
  const std::string foreign = outputOf("convert -size 4x3 -delay 7 xc:red -delay 30 xc:blue gif:-");
  for (const std::string& file : {foreign, encodeAnimation(decodeAnimation(foreign))}) {
    const auto frames = decodeAnimation(file);
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0].picture, Bitmap(4, 3, kRed));
    EXPECT_EQ(frames[1].picture, Bitmap(4, 3, kBlue));
    EXPECT_EQ(frames[0].milliseconds, 70);
    EXPECT_EQ(frames[1].milliseconds, 300);
  }
}

/// A valid PNG of one bit a pixel, all black: small in the file, however many pixels it has.
std::string blackPng(std::uint32_t width, std::uint32_t height) {
  const auto crc = [](std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFF;
    for (const char byte : bytes) {
      c ^= static_cast<unsigned char>(byte);
      for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ (0xEDB88320 & (0 - (c & 1)));
    }
    return ~c;
  };
  const auto big = [](std::uint32_t n) {
    return std::string{char(n >> 24), char(n >> 16 & 0xFF), char(n >> 8 & 0xFF), char(n & 0xFF)};
  };
  const auto chunk = [&](std::string_view type, const std::string& data) {
    const std::string typed = std::string(type) + data;
    return big(static_cast<std::uint32_t>(data.size())) + typed + big(crc(typed));
  };
  std::string rows;
  for (std::uint32_t y = 0; y < height; ++y) rows += std::string(1 + (width + 7) / 8, '\0');
  const std::string header = big(width) + big(height) + std::string{1, 0, 0, 0, 0};
  return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("IDAT", platform::compress(rows)) + chunk("IEND", "");
}

// A picture beyond the pixels that a picture may have is refused as too large, with the limit; one below it is read.
TEST(ImageFile, RefusesAPictureTooLargeByItsSize) {
  EXPECT_EQ(decodeImage(blackPng(5000, 6000)).size(), (Size{5000, 6000}));
  try {
    decodeImage(blackPng(6000, 6000));
    ADD_FAILURE() << "taken";
  } catch (const platform::Error& error) {
    EXPECT_STREQ(error.what(),
                 "Die Abbildung ist mit 6000 × 6000 Bildpunkten zu groß: Sie darf höchstens 32 Millionen Bildpunkte "
                 "haben, etwa 5600 × 5600.");
  }
}

TEST(ImageFile, RefusesDamagedFiles) {
  EXPECT_THROW(decodeImage(""), platform::Error);
  EXPECT_THROW(decodeImage(encodeImage(flag(), ImageFormat::Png).substr(0, 40)), platform::Error);
  EXPECT_THROW(decodeAnimation("GIF89a"), platform::Error);
}

TEST(Metafile, IsAChainOfRecordsThatTheHeaderCounts) {
  Metafile metafile(96, 48);
  metafile.canvas().circle({20, 20}, 10);
  metafile.canvas().clipTo({0, 0, 50, 40});
  metafile.canvas().textOut(2, 2, "π");
  metafile.canvas().draw(0, 30, flag());
  const std::string file = metafile.encode();
  const auto word = [&file](std::size_t at) { return *reinterpret_cast<const std::uint32_t*>(file.data() + at); };
  std::vector<std::uint32_t> types;
  for (std::size_t at = 0; at < file.size(); at += word(at + 4)) types.push_back(word(at));

  EXPECT_EQ(file.substr(40, 4), " EMF");
  EXPECT_NEAR(word(32), 2540, 1) << "one inch wide";
  EXPECT_EQ(word(48), file.size());
  EXPECT_EQ(word(52), types.size());
  EXPECT_THAT(types, testing::IsSupersetOf({3, 4, 81, 84})) << "polygon, polyline, bitmap, text";
  EXPECT_EQ(types.back(), 14);
}

TEST(Printer, PrintsPagesAtScreenSizeIntoAPdf) {
  ASSERT_TRUE(printer::printDialog(2));
  Point offset;
  {
    PrintJob job("Zorvanix", PageOrientation::Landscape);
    offset = job.metrics().offset;
    job.canvas().textOut(10, 10, "Größe");
    job.newPage();
    job.canvas().draw(100, 50, flag());
    job.canvas().circle({300, 300}, 40);
    job.canvas().brush = kLime;
    job.canvas().floodFill({300, 300}, kBlack, FillMode::Border);
  }
  EXPECT_EQ(printer::orientation(), PageOrientation::Portrait);
  const std::string pdf = "'" + printer::printedFiles().back() + "'";
  EXPECT_THAT(outputOf("pdftotext -l 1 " + pdf + " -"), HasSubstr("Größe"));
  const Bitmap page = decodeImage(outputOf("pdftoppm -f 2 -r 96 -png " + pdf));
  EXPECT_NEAR(page.width(), millimetersToPixels(297), 2);
  const auto at = [&](int x, int y) { return page.canvas().pixel(offset + Point{x, y}); };
  EXPECT_THAT((std::vector{at(103, 58), at(130, 58), at(136, 58), at(300, 300), at(260, 260)}),
              ElementsAre(kRed, kNavy, kWhite, kLime, kWhite));
}

// What the probe reads of a printout: the texts of all pages of the last document, and none of one discarded.
TEST(Printer, KeepsTheTextsOfTheLastDocumentWhereDrawnTextsAreRead) {
  Bitmap::logTexts(true);
  {
    PrintJob job("Zorvanix");
    job.canvas().textOut(10, 10, "Seite 1");
    job.newPage();
    job.canvas().textOut(10, 10, "0,25");
    job.pictureCanvas({200, 100}, 2).textOut(5, 5, "Bild");
  }
  EXPECT_THAT(printer::printedTexts(), ElementsAre("Seite 1", "0,25", "Bild"));
  {
    PrintJob job("Zorvanix");
    job.canvas().textOut(10, 10, "verworfen");
    job.abort();
  }
  EXPECT_THAT(printer::printedTexts(), testing::IsEmpty());
  Bitmap::logTexts(false);
}

TEST(Clipboard, HoldsTextOrPicture) {
  clipboard::setText("α ≤ β");
  EXPECT_EQ(clipboard::text(), "α ≤ β");
  EXPECT_FALSE(clipboard::bitmap());
  clipboard::setBitmap(flag());
  EXPECT_EQ(clipboard::bitmap(), flag());
  clipboard::setMetafile(Metafile(5, 4));
  EXPECT_EQ(clipboard::bitmap(), Bitmap(5, 4));
}

TEST(Sound, ToneSurvivesTheWaveFormat) {
  const Sound tone = sineTone(441, 0.1, 1);
  ASSERT_EQ(tone.samples.size(), 4410);
  EXPECT_EQ(tone.samples[1025], 32767) << "a quarter into the eleventh period";
  const std::string file = encodeWave(tone);
  EXPECT_EQ(file.size(), 44 + 2 * 4410);
  playSound(decodeWave(file));
  EXPECT_EQ(lastPlayedSound().samples, tone.samples);
  EXPECT_THROW(decodeWave(file.substr(0, 30)), platform::Error);
}

TEST(Launch, AcceptsOnlyWebAddressesAndExistingFiles) {
  EXPECT_TRUE(openWebAddress("example.org/a b"));
  EXPECT_EQ(recordedLaunches().back(), "https://example.org/a b");
  EXPECT_FALSE(openWebAddress("file:///etc/passwd"));
  EXPECT_FALSE(openWebAddress(""));
  EXPECT_FALSE(startProgram("/bin/true; /bin/false"));
  EXPECT_FALSE(openDocument("/no/such/file.pdf"));
  EXPECT_TRUE(startProgram("/bin/false"));
}

TEST(Launch, ReportsAnOpenerThatCannotStartOrFindsNoProgram) {
  Driver driver;
  for (const auto& [opener, fails] : {std::pair{"/bin/false", true}, {"/no/such/opener", true}, {"/bin/true", false}}) {
    setDesktopOpener(opener);
    int failures = 0;
    ASSERT_TRUE(openWebAddress("example.org", [&] { ++failures; }));
    // Long enough for a failure to arrive; a success is only given the time that /bin/true needs many times over.
    const std::int64_t deadline = platform::realTicks() + (fails ? 5000 : 500);
    while (failures == 0 && platform::realTicks() < deadline) driver.waitUntil([&] { return failures > 0; });
    EXPECT_EQ(failures, fails ? 1 : 0) << opener;
  }
  setDesktopOpener("");
}

}  // namespace
}  // namespace ui
